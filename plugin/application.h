#pragma once

#include "plugin/module.h"

#include <QObject>
#include <QPointer>
#include <QVector>

#include <atomic>

class QThread;

/// The plug-in's one application object. It holds the module, and starts it once the service has let this client in.
///
/// That check runs on a thread of its own. Main windows that arrive before a positive answer wait for it; after a
/// negative one, the next window starts another check.
class CAiAssistantApp : public QObject
{
public:
    CAiAssistantApp() = default;
    /// Ends a check that is still running.
    ~CAiAssistantApp() override;

    /// Serves the host's main frame. False, and inert for good, when the host's gate refuses.
    bool OnInit();
    /// Ends a check that is still running, and stops the module. No window is served afterwards.
    void OnUnInit();

    /// Gives a main window the assistant's entries: now, or once the check allows it.
    void InitPluginUIAndEventHandler(void* mainWindow);

    CAiAsstModule* GetAiAsstModule() { return &m_module; }

    /// Whether the check has passed and the module has started.
    bool isAvailable() const { return m_state == State::Available; }
    /// Whether the host's gate refused, or the plug-in is being unloaded: it then touches nothing of the host's.
    bool isInert() const { return m_state == State::Inert; }

    /// Whether the host's gate lets the plug-in start.
    bool CheckAvailable();
    /// Starts the module without a check.
    bool OnInit2();
    void OnLoadRibbonUI(void* mainWindow) { m_module.LoadRibbonUI(mainWindow); }
    virtual bool InitInstance() { return true; }
    bool IsIPRestriction() { return false; }

private:
    enum class State { Waiting, Available, Inert };

    void startCheck();
    void finishCheck();
    void abortCheck();

    CAiAsstModule m_module;
    State m_state = State::Waiting;
    QThread* m_checkThread = nullptr;
    std::atomic<bool> m_checkPassed = false;
    bool m_signEventsRegistered = false;
    QVector<QPointer<QWidget>> m_pendingWindows;
    qreal m_devicePixelRatio = 1;
};

extern "C" {
/// Exists from PIInit() to PIUnload().
extern Q_DECL_EXPORT CAiAssistantApp* theApp;
}

/// The module of theApp, or null. Ask again after anything modal: the host may have unloaded the plug-in meanwhile.
inline CAiAsstModule* assistantModule()
{
    return theApp ? theApp->GetAiAsstModule() : nullptr;
}
