#pragma once

#include "toolkit/core/base_impl_qt.h"
#include "toolkit/core/signal.h"

#include <QPointer>

#include <memory>
#include <utility>

namespace VUVUre {

/// The way from a widget, a delegate or a closure back to a control that may have died.
///
/// A widget that derives from it is linked when its impl is made. Anything else is handed a copy of `link()`.
///
///     void SliderQt::mouseReleaseEvent(QMouseEvent* event)
///     {
///         if (fire(&Slider::Released))
///             QSlider::mouseReleaseEvent(event);
///     }
template<typename Control>
class ControlLink
{
public:
    /// A link that leads nowhere.
    ControlLink() = default;
    explicit ControlLink(ControlTie* tie)
        : m_tie(tie)
    {}

    ControlLink link() const { return *this; }

    /// The control, or null when it is gone. Ask again after anything that may have run a handler.
    Control* owner() const { return m_tie ? static_cast<Control*>(&m_tie->control) : nullptr; }

    /// The control's impl, or null when the control is gone. It stays valid for as long as the result is held.
    auto ownerImpl() const
    {
        return std::static_pointer_cast<typename Control::impl>(m_tie ? m_tie->impl.weak_from_this().lock() : nullptr);
    }

    /// Emits one of the control's Signals; nothing happens when the control is gone.
    /// False when the widget is gone afterwards: a widget must then not touch itself any more.
    template<typename Class, typename... Params, typename... Args>
    bool fire(Signal<Params...> Class::*signal, Args&&... args) const
    {
        Control* control = owner();
        if (!control)
            return true;
        const QPointer<QWidget> widget = m_tie->impl.GetPtr();
        (control->*signal)(std::forward<Args>(args)...);
        return !widget.isNull();
    }

private:
    QPointer<ControlTie> m_tie;
};

} // namespace VUVUre
