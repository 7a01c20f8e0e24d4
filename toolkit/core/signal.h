#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QScopeGuard>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace VUVUre {

/// A handler with copies of its arguments, on its way to a control's widget, where the event bridge runs it.
class BoundHandlerWrapper : public QEvent
{
public:
    static constexpr auto kType = static_cast<QEvent::Type>(0x8001);

    explicit BoundHandlerWrapper(std::function<void()> handler)
        : QEvent(kType)
        , m_handler(std::move(handler))
    {}

    void run() const { m_handler(); }

private:
    std::function<void()> m_handler;
};

/// Identifies one connection of a Signal.
enum class ConnectionId : std::uint64_t { None = 0 };

/// A notification that a control publishes, delivered to its handlers in the order in which they were connected.
///
///     box->Clicked.connect([] { save(); });         // called during the emission
///     box->Clicked.connect(&dialog, [] { save(); }); // posted to the dialog, and called from the event loop
///
/// A handler may emit the signal again, connect, disconnect, or destroy the signal with its control. Emissions from
/// several threads take turns.
///
/// A handler that ends its control's dialog calls Done() on it or destroys the Dialog; one that ends a widget calls its
/// deleteLater(). It never deletes the widget, nor a window that holds it, right away: most signals are emitted from
/// inside Qt's handling of a signal or event of that widget, which goes on using it afterwards, as with Qt's own
/// widgets.
template<typename... Args>
class Signal
{
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Q_DISABLE_COPY_MOVE(Signal)
    ~Signal() { disconnectAll(); }

    /// Adds a handler that is called during each later emission. An empty handler is refused.
    ConnectionId connect(Handler handler)
    {
        if (!handler)
            return ConnectionId::None;

        const std::lock_guard lock(m_state->mutex);
        const auto id = static_cast<ConnectionId>(++m_state->lastId);
        auto slotList = std::make_shared<SlotList>(*m_state->slotList);
        slotList->push_back(std::make_shared<Slot>(Slot{id, std::move(handler)}));
        m_state->slotList = std::move(slotList);
        return id;
    }

    /// Adds a handler that is posted, with copies of the arguments, to a dialog or to a control of a dialog's form.
    /// It is skipped once the receiver or its widget is gone.
    template<typename Control>
    ConnectionId connect(const Control* receiver, Handler handler)
    {
        if (!receiver || !handler)
            return ConnectionId::None;

        return connect([target = std::weak_ptr(receiver->GetBaseImpl()), handler = std::move(handler)](Args... args) {
            const auto impl = target.lock();
            if (QWidget* widget = impl ? impl->GetPtr() : nullptr)
                post(widget, handler, args...);
        });
    }

    /// Takes effect at once, also within an emission. What was posted already still arrives.
    void disconnect(ConnectionId id)
    {
        removeIf([id](const Slot& slot) { return slot.id == id; });
    }

    void disconnectAll()
    {
        removeIf([](const Slot&) { return true; });
    }

    bool isBlocked() const { return m_state->blocked; }
    void setBlocked(bool blocked) { m_state->blocked = blocked; }

    /// Blocks the signal until the result goes out of scope, and then restores the flag.
    [[nodiscard]] auto blockScoped()
    {
        return qScopeGuard([state = m_state, before = m_state->blocked.exchange(true)] { state->blocked = before; });
    }

    /// Emits the signal. A handler that throws ends this emission, and the emitter never learns of it.
    void operator()(const Args&... args) const noexcept
    {
        if (isBlocked())
            return;

        // Only these two copies are used from here on, because a handler may destroy the signal.
        const std::shared_ptr<State> state = m_state;
        try {
            const std::lock_guard lock(state->mutex);
            const std::shared_ptr<const SlotList> slotList = state->slotList;
            for (const auto& slot : *slotList) {
                if (slot->connected)
                    slot->handler(args...);
            }
        } catch (...) {
            // Emitters are Qt event handlers, which no exception may cross.
        }
    }

private:
    struct Slot {
        ConnectionId id;
        Handler handler;
        bool connected = true;
    };
    using SlotList = std::vector<std::shared_ptr<Slot>>;

    struct State {
        std::recursive_mutex mutex;
        /// Replaced and never changed, so that an emission can walk it while its handlers connect and disconnect.
        std::shared_ptr<const SlotList> slotList = std::make_shared<SlotList>();
        std::uint64_t lastId = 0;
        std::atomic<bool> blocked = false;
    };

    static void post(QWidget* widget, const Handler& handler, const Args&... args)
    {
        auto bound = [handler, copies = std::tuple<std::decay_t<Args>...>(args...)]() mutable {
            std::apply(handler, copies);
        };
        QCoreApplication::postEvent(widget, new BoundHandlerWrapper(std::move(bound)));
    }

    template<typename Predicate>
    void removeIf(Predicate matches)
    {
        // The removed handlers die last, outside the lock: what they captured may own this signal.
        std::shared_ptr<const SlotList> previous;
        const std::lock_guard lock(m_state->mutex);
        auto kept = std::make_shared<SlotList>();
        for (const auto& slot : *m_state->slotList) {
            if (matches(*slot))
                slot->connected = false;
            else
                kept->push_back(slot);
        }
        previous = std::exchange(m_state->slotList, std::move(kept));
    }

    const std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace VUVUre
