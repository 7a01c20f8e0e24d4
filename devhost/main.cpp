#include "devhost/host.h"
#include "devhost/sample.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>

namespace {

void openDocuments(devhost::Host& host, QStringList paths)
{
    if (paths.isEmpty()) {
        paths << host.facts().temporaryFolder + "/A Short Guide to the Tides.pdf";
        devhost::writeSample(paths.first());
    }
    for (const QString& path : qAsConst(paths))
        host.desktop().currentWindow().openFile(path);
}

/// The plug-in adds its button only once its client check has passed.
void pressAssistantButtonWhenAdded(devhost::Ribbon& ribbon)
{
    QObject::connect(&ribbon, &devhost::Ribbon::cornerActionAdded, [](QAction* action) {
        if (action->objectName() == "Ribbon_Action_AI")
            QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // The plug-in's web view is a native window; what floats over the pages must not become one with it.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    const QApplication application(argc, argv);

    const QCommandLineOption profile("profile", "Keep settings and the temporary folder under <dir>.", "dir");
    const QCommandLineOption assistantUrl("assistant-url", "Load the assistant's page from <url>.", "url");
    const QCommandLineOption signedIn("signed-in", "Start with a user signed in.");
    const QCommandLineOption openAssistant("open-assistant", "Press the assistant's ribbon button once it is there.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for the PDF editor, with the assistant plug-in loaded.");
    parser.addHelpOption();
    parser.addOptions({profile, assistantUrl, signedIn, openAssistant});
    parser.addPositionalArgument("files", "The PDFs to open; without any, a sample.", "[FILE.pdf...]");
    parser.process(application);

    try {
        devhost::Host host({parser.value(profile), parser.value(assistantUrl), parser.isSet(signedIn)});
        if (parser.isSet(openAssistant))
            pressAssistantButtonWhenAdded(host.desktop().currentWindow().ribbon());
        host.startPlugin(devhost::Plugin::loadLibrary(host.pluginPath()));
        openDocuments(host, parser.positionalArguments());
        return QApplication::exec();
    } catch (const std::exception& failure) {
        qCritical("%s", failure.what());
        return 1;
    }
}
