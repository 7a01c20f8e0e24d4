#include "devhost/host.h"

#include "devhost/core/bitmaps.h"
#include "devhost/core/codecs.h"
#include "devhost/core/containers.h"
#include "devhost/core/geometry.h"
#include "devhost/core/strings.h"
#include "devhost/pdf/entries.h"

#include <QCoreApplication>

namespace devhost {

Host::Host(const Options& options)
    : m_profile(options.profile)
{
    m_facts.appFolder = QCoreApplication::applicationDirPath();
    m_facts.temporaryFolder = m_profile.temporaryFolder();

    bindBitmaps(m_entries);
    bindCodecs(m_entries);
    bindContainers(m_entries);
    bindFacts(m_entries, m_facts);
    bindGeometry(m_entries);
    bindPdf(m_entries);
    bindSettings(m_entries, m_facts);
    bindStrings(m_entries);
}

Host::~Host()
{
    unloadPlugin();
}

QString Host::pluginPath() const
{
    return m_facts.appFolder + QStringLiteral("/zqplugins/libAiAssistant.so");
}

Plugin& Host::startPlugin(QObject* instance)
{
    unloadPlugin();
    m_plugin = std::make_unique<Plugin>(instance);
    m_plugin->start();
    return *m_plugin;
}

void Host::unloadPlugin()
{
    m_plugin.reset();
}

} // namespace devhost
