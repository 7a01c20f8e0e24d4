#pragma once

#include <QtGlobal>

#include <memory>
#include <utility>

namespace VUVUre {

class BaseImplQt;

/// The part of ImplPtr that does not depend on the impl's class.
class ImplPtrBase
{
public:
    Q_DISABLE_COPY_MOVE(ImplPtrBase)

    /// What the control's GetBaseImpl() answers.
    const std::shared_ptr<BaseImplQt>& base() const { return m_impl; }

protected:
    explicit ImplPtrBase(std::shared_ptr<BaseImplQt> impl)
        : m_impl(std::move(impl))
    {}
    ~ImplPtrBase();

private:
    const std::shared_ptr<BaseImplQt> m_impl;
};

/// A control's hold on its impl. Its destructor cuts the widget off from the control, so it is the control's last
/// member: nothing can reach the Signals and the other members while they are destroyed.
template<typename Impl>
class ImplPtr : public ImplPtrBase
{
public:
    /// Makes `Impl(owner, args...)`.
    template<typename Control, typename... Args>
    explicit ImplPtr(Control& owner, Args&&... args)
        : ImplPtrBase(std::make_shared<Impl>(owner, std::forward<Args>(args)...))
    {}

    std::shared_ptr<Impl> shared() const { return std::static_pointer_cast<Impl>(base()); }

    /// Keeps the impl alive to the end of the statement, even if a handler destroys the control meanwhile. An operation
    /// that goes on after a step that may run handlers therefore belongs in the impl.
    std::shared_ptr<Impl> operator->() const { return shared(); }
};

} // namespace VUVUre
