#pragma once

#include "toolkit/core/base_impl_qt.h"
#include "toolkit/core/control.h"
#include "toolkit/core/control_link.h"
#include "toolkit/core/exception.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <type_traits>
#include <utility>

namespace VUVUre {

/// The base of a control's impl: it holds the widget, guards every access to it, and connects to its Qt signals.
///
///     bool Edit::IsReadOnly() const { return d->withWidget(&QLineEdit::isReadOnly); }
///     void Edit::SetText(const std::wstring& text) { d->changeWidget(&QLineEdit::setText, toQString(text)); }
///     int TabView::GetPage() const { return d->withWidgetOr(-1, &QTabWidget::currentIndex); }
///
/// An `action` below is a member function of the widget, or anything callable with a reference to the widget.
/// The impl outlives its control while one of its operations runs: owner() is then null and fire() does nothing.
template<typename Control, typename Widget>
class ControlImpl : public BaseImplQt, public ControlLink<Control>
{
public:
    /// Makes the widget, without a parent.
    explicit ControlImpl(Control& owner)
        : ControlImpl(owner, new Widget)
    {}

    /// Takes a widget that was made elsewhere.
    template<typename ActualWidget>
    ControlImpl(Control& owner, ActualWidget* widget)
        : BaseImplQt(owner)
        , ControlLink<Control>(tie())
        , m_widget(widget)
    {
        if constexpr (std::is_base_of_v<ControlLink<Control>, ActualWidget>)
            static_cast<ControlLink<Control>&>(*widget) = this->link();
    }

    /// The widget, or null when it is gone.
    Widget* widget() const
    {
        // The guarded pointer is still set while ~QWidget runs handlers; by then the object is no Widget any more.
        return dynamic_cast<Widget*>(m_widget.data());
    }

    QWidget* GetPtr() const final { return widget(); }

    /// The widget; throws "Control is not valid." when it is gone.
    Widget& requireWidget() const
    {
        Widget* target = widget();
        if (!target)
            throwInvalidControl();
        return *target;
    }

    /// Runs the action. Without a widget the result is false, 0 or empty.
    template<typename Action, typename... Args>
    auto withWidget(Action&& action, Args&&... args) const
    {
        using Result = std::decay_t<std::invoke_result_t<Action, Widget&, Args...>>;
        if (Widget* target = widget())
            return std::invoke(std::forward<Action>(action), *target, std::forward<Args>(args)...);
        return Result();
    }

    /// Runs the action. Without a widget the result is `neutral`.
    template<typename Result, typename Action, typename... Args>
    Result withWidgetOr(Result neutral, Action&& action, Args&&... args) const
    {
        if (Widget* target = widget())
            return std::invoke(std::forward<Action>(action), *target, std::forward<Args>(args)...);
        return neutral;
    }

    /// withWidget() with the programmatic-change flag raised.
    template<typename Action, typename... Args>
    auto changeWidget(Action&& action, Args&&... args)
    {
        const auto change = programmaticChange();
        return withWidget(std::forward<Action>(action), std::forward<Args>(args)...);
    }

protected:
    /// Connects a Qt signal of the widget, or of any other object, to a lambda. The lambda is called only while both
    /// the control and the widget exist, and may capture `this`: the impl lives until the lambda returns.
    template<typename Sender, typename QtSignal, typename Handler>
    QMetaObject::Connection onSignal(const Sender* sender, QtSignal signal, Handler handler)
    {
        return QObject::connect(sender, signal, tie(), guarded(std::function(std::move(handler))));
    }

    /// Emits one of the control's Signals for each emission of a Qt signal of the widget, with its leading arguments.
    template<typename QtSignal, typename... Params>
    QMetaObject::Connection forwardSignal(QtSignal signal, Signal<Params...> Control::*target)
    {
        return onSignal(widget(), signal, [this, target](Params... args) { this->fire(target, args...); });
    }

private:
    template<typename Result, typename... Params>
    auto guarded(std::function<Result(Params...)> handler)
    {
        return [this, handler = std::move(handler)](Params... args) {
            const auto keepAlive = weak_from_this().lock();
            if (widget())
                handler(args...);
        };
    }

    const QPointer<QWidget> m_widget;
};

} // namespace VUVUre
