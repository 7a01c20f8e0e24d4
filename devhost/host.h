#pragma once

#include "devhost/core/entry_table.h"
#include "devhost/core/facts.h"
#include "devhost/core/plugin.h"
#include "devhost/core/profile.h"
#include "devhost/editor/editor.h"
#include "devhost/service/service.h"
#include "devhost/siblings/login.h"
#include "devhost/ui/desktop.h"

#include <QString>

#include <memory>

namespace devhost {

struct Options {
    QString profile;           ///< Where settings and the temporary folder go; empty for the usual places.
    QString assistantUrl = {}; ///< The assistant page to load; empty for the service's own.
    bool signedIn = false;
};

/// The development host: it stands in for the editor, and for all else that the plug-in needs around it.
/// The program and the tests use this same class. A process has one at a time.
class Host
{
public:
    /// Throws std::runtime_error when the profile cannot be used.
    explicit Host(const Options& options);
    ~Host();
    Q_DISABLE_COPY_MOVE(Host)

    EntryTable& entries() { return m_entries; }
    Facts& facts() { return m_facts; }
    Editor& editor() { return m_editor; }
    Desktop& desktop() { return m_desktop; }
    Service& service() { return m_service; }
    Login& login() { return m_login; }

    /// Where the build puts the plug-in's library.
    QString pluginPath() const;

    /// Shakes hands with a Qt plug-in instance and starts it; see Plugin::loadLibrary(). Throws as Plugin does.
    /// It is then handed each main window, those that open later included.
    Plugin& startPlugin(QObject* instance);
    /// Documents and windows stay, without what the plug-in added to them.
    void unloadPlugin();

private:
    void handOver(MainWindow* window);

    Profile m_profile;
    Facts m_facts;
    EntryTable m_entries;
    Editor m_editor;
    Desktop m_desktop{m_editor, m_facts};
    Service m_service;
    Login m_login;
    std::unique_ptr<Plugin> m_plugin;
};

} // namespace devhost
