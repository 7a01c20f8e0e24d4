#pragma once

#include <QTimer>

#include <functional>
#include <utility>

namespace VUVUre {

/// Costly work, such as fitting a column to its contents, that is done once however often it is asked for: from the
/// event loop, or sooner when somebody needs the result.
class CoalescedCall
{
public:
    explicit CoalescedCall(std::function<void()> work)
        : m_work(std::move(work))
    {
        m_timer.callOnTimeout([this] { flush(); });
    }

    void request()
    {
        if (!m_timer.isActive())
            m_timer.start(0);
    }

    /// Does the work now, if it was asked for.
    void flush()
    {
        if (!m_timer.isActive())
            return;
        m_timer.stop();
        m_work();
    }

private:
    std::function<void()> m_work;
    QTimer m_timer;
};

} // namespace VUVUre
