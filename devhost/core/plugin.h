#pragma once

#include "sdk/records/handshake.h"

#include <QString>

class QWidget;

namespace devhost {

/// A plug-in that has shaken hands with the host. Everything that the host knows of it came through that exchange.
class Plugin
{
public:
    /// Loads a library, which stays loaded until the process ends, and answers its Qt plug-in instance.
    /// Throws std::runtime_error when it cannot.
    static QObject* loadLibrary(const QString& path);

    /// Runs set-up and handshake, and checks the plug-in's token. Throws std::runtime_error when one of them fails.
    explicit Plugin(QObject* instance);
    /// Unloads the plug-in, if it was started.
    ~Plugin();
    Q_DISABLE_COPY_MOVE(Plugin)

    /// False when the plug-in chose to stay inactive.
    bool start();
    void loadRibbon(QWidget* mainWindow) const;
    void ribbonPageCreated(const QString& page) const;

    /// What the plug-in registered.
    struct Registration {
        QString version;
        QString internalName;
        QString displayName;
        int sdkVersion = 0;
        sdk::StageProc handshake = nullptr;
        sdk::MakeTokenProc makeToken = nullptr;
        sdk::LifecycleProc exportTables = nullptr;
        sdk::LifecycleProc importTables = nullptr;
        sdk::LifecycleProc init = nullptr;
        sdk::LifecycleProc unload = nullptr;
        _zk_pluginui_callbacks_ userInterface;
    };
    const Registration& registration() const { return m_registration; }

private:
    Registration m_registration;
    bool m_started = false;
};

} // namespace devhost
