#include "devhost/host.h"

#include "devhost/core/bitmaps.h"
#include "devhost/core/codecs.h"
#include "devhost/core/colors.h"
#include "devhost/core/containers.h"
#include "devhost/core/dates.h"
#include "devhost/core/geometry.h"
#include "devhost/core/strings.h"
#include "devhost/core/xml.h"
#include "devhost/editor/annotations.h"
#include "devhost/editor/attachments.h"
#include "devhost/pdf/entries.h"
#include "devhost/siblings/action_wizard.h"
#include "devhost/siblings/document_process.h"
#include "devhost/siblings/ocr.h"
#include "devhost/siblings/page_format.h"
#include "devhost/ui/account_button.h"

#include <QCoreApplication>

namespace devhost {

Host::Host(const Options& options)
    : m_profile(options.profile)
    , m_service(options.assistantUrl)
    , m_login(m_entries, m_service)
{
    m_facts.appFolder = QCoreApplication::applicationDirPath();
    m_facts.temporaryFolder = m_profile.temporaryFolder();
    if (options.signedIn)
        m_login.signIn();

    bindActionWizard(m_entries, m_editor);
    bindAnnotations(m_entries);
    bindAttachments(m_entries, m_editor, m_facts);
    bindBitmaps(m_entries);
    bindCodecs(m_entries);
    bindColors(m_entries);
    bindContainers(m_entries);
    bindDates(m_entries);
    bindDesktop(m_entries, m_desktop);
    bindDocumentProcess(m_entries);
    bindEditor(m_entries, m_editor);
    bindFacts(m_entries, m_facts);
    bindGeometry(m_entries);
    bindOcr(m_entries);
    bindPageFormat(m_entries);
    bindPdf(m_entries);
    bindSettings(m_entries, m_facts);
    bindStrings(m_entries);
    bindXml(m_entries);

    QObject::connect(&m_desktop, &Desktop::windowOpened, [this](MainWindow* window) {
        addAccountButton(window->ribbon(), m_login);
        handOver(window);
    });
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
    m_desktop.currentWindow(); // The plug-in starts in a window that is there already.
    m_plugin = std::make_unique<Plugin>(instance);
    m_plugin->start();
    for (const std::unique_ptr<MainWindow>& window : m_desktop.windows())
        handOver(window.get());
    return *m_plugin;
}

void Host::unloadPlugin()
{
    m_editor.forgetPlugin();
    m_desktop.forgetPlugin();
    m_plugin.reset();
}

void Host::handOver(MainWindow* window)
{
    if (!m_plugin)
        return;
    m_plugin->loadRibbon(window);
    for (const QString& page : window->ribbon().pageNames())
        m_plugin->ribbonPageCreated(page);
}

} // namespace devhost
