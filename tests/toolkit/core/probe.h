#pragma once

#include "toolkit/core/control_impl.h"
#include "toolkit/core/factory.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace test {

/// The least that makes a control, for testing the foundation with any kind of widget.
template<typename Widget, VUVUre::ControlType kType = VUVUre::ControlType::NotSet>
class Probe : public VUVUre::BaseGUIObject
{
public:
    using impl = VUVUre::ControlImpl<Probe, Widget>;

    Probe()
        : BaseGUIObject(kType)
        , d(*this)
    {}

    /// Lets forms use the control, and gives back the class name. Throws when another kind of control has the name: the
    /// factory keeps the first creator of a name, so which one forms got would depend on the order of the tests.
    static const char* registerAs(const char* className)
    {
        auto& factory = VUVUre::VUVUreObjectFactory::Instance();
        factory.Register(className, std::make_shared<VUVUre::Creator<Probe>>());
        const std::shared_ptr<VUVUre::BaseGUIObject> made = factory.Create(className);
        const std::unique_ptr<QWidget> widget(made ? made->GetPlatformWindow() : nullptr);
        if (!std::dynamic_pointer_cast<Probe>(made))
            throw std::logic_error(std::string("Another kind of control is registered as ") + className);
        return className;
    }

    std::shared_ptr<VUVUre::BaseImplQt> GetBaseImpl() const override { return d.base(); }

    VUVUre::ImplPtr<impl> d;
};

} // namespace test
