/*
 * Brings the module into service once a check on a worker thread has passed. Windows that arrive
 * earlier are queued, and m_checkThread, while set, marks a running check. The worker only stores
 * its answer and quits; the state, the queue and the ribbon are handled in finishCheck(), which a
 * queued connection brings back to this object's thread.
 */
#include "plugin/application.h"

#include "assistant/endpoints.h"
#include "sdk/callbacks.h"
#include "sdk/entries/app.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <utility>

CAiAssistantApp* theApp = nullptr;

CAiAssistantApp::~CAiAssistantApp()
{
    abortCheck();
}

bool CAiAssistantApp::CheckAvailable()
{
    return HostAppExEntry479(0) == 0;
}

bool CAiAssistantApp::OnInit()
{
    if (!CheckAvailable()) {
        m_state = State::Inert;
        return false;
    }
    InitPluginUIAndEventHandler(HostAppGetMainFrame());
    return true;
}

bool CAiAssistantApp::OnInit2()
{
    for (const QScreen* screen : QGuiApplication::screens())
        m_devicePixelRatio = std::max(m_devicePixelRatio, screen->devicePixelRatio());
    return m_module.Init();
}

void CAiAssistantApp::OnUnInit()
{
    // Set first, so that a window arriving from here on is neither served nor queued.
    m_state = State::Inert;
    // The check uses the endpoints, which the module is about to delete.
    abortCheck();
    m_module.UnInit();
}

void CAiAssistantApp::InitPluginUIAndEventHandler(void* mainWindow)
{
    if (m_state == State::Available) {
        m_module.LoadRibbonUI(mainWindow);
        m_module.AddMenuBallBtn();
    } else if (m_state == State::Waiting) {
        m_pendingWindows.append(static_cast<QWidget*>(mainWindow));
        if (!m_checkThread)
            startCheck();
    }
}

void CAiAssistantApp::startCheck()
{
    auto* thread = new QThread(this);
    m_checkThread = thread;
    // A check may run again after a negative answer, but the registration is made once.
    if (!std::exchange(m_signEventsRegistered, true))
        m_module.RegisterSign();

    const auto check = [this, thread] {
        m_checkPassed = sdk::guarded([this] { return !m_module.IsIPRestriction(); });
        thread->quit();
    };
    const auto finish = [this] { sdk::guarded([this] { finishCheck(); }); };
    // Direct, so that the check runs in the new thread, which emits the signal, and not in the
    // thread of this object.
    connect(thread, &QThread::started, this, check, Qt::DirectConnection);
    connect(thread, &QThread::finished, this, finish, Qt::QueuedConnection);
    thread->start();
}

void CAiAssistantApp::finishCheck()
{
    // A queued call may still arrive after abortCheck() has cleared the pointer.
    if (!m_checkThread)
        return;

    if (m_checkPassed) {
        m_module.Init();
        m_state = State::Available;
        // A window destroyed while it waited has turned null and is skipped. After a negative
        // answer the queue is kept, for the next check to serve.
        for (const QPointer<QWidget>& window : std::exchange(m_pendingWindows, {})) {
            if (window)
                m_module.LoadRibbonUI(window);
        }
        m_module.AddMenuBallBtn();
    }
    std::exchange(m_checkThread, nullptr)->deleteLater();
}

void CAiAssistantApp::abortCheck()
{
    QThread* thread = std::exchange(m_checkThread, nullptr);
    if (!thread)
        return;
    m_module.GetAiAsstUrl()->AbortCheck();
    // The worker uses this object and its module, so neither may go before it has ended.
    thread->wait();
}
