#include "devhost/host.h"
#include "devhost/sample.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>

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

/// The options, read from the application's arguments. Asked for help or given a wrong option, it ends the program.
struct CommandLine {
    explicit CommandLine(const QCoreApplication& application)
    {
        parser.setApplicationDescription("Stands in for the PDF editor, with the assistant plug-in loaded.");
        parser.addHelpOption();
        parser.addOptions({profile, assistantUrl, signedIn, openAssistant});
        parser.addPositionalArgument("files", "The PDFs to open; without any, a sample.", "[FILE.pdf...]");
        parser.process(application);
    }

    const QCommandLineOption profile{"profile", "Keep settings and the temporary folder under <dir>.", "dir"};
    const QCommandLineOption assistantUrl{"assistant-url", "Load the assistant's page from <url>.", "url"};
    const QCommandLineOption signedIn{"signed-in", "Start with a user signed in."};
    const QCommandLineOption openAssistant{"open-assistant", "Press the assistant's ribbon button once it is there."};
    QCommandLineParser parser;
};

/// Qt takes the platform from its environment, or from "-platform NAME" (or "--platform NAME") among the arguments;
/// without, from the display's.
bool hasDisplay(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    return std::any_of(argv + 1, argv + argc, [](const char* argument) {
        return qstrcmp(argument, "-platform") == 0 || qstrcmp(argument, "--platform") == 0;
    });
}

/// Without a display, the help is all that can be shown. Qt's own message would advise reinstalling.
int explainTheMissingDisplay(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const CommandLine commandLine(application);
    std::fputs("The development host opens windows, so it needs a display, and there is none here.\n"
               "On a machine without one, run it on a virtual display: xvfb-run -a ./dev run\n",
               stderr);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!hasDisplay(argc, argv))
        return explainTheMissingDisplay(argc, argv);

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // The plug-in's web view is a native window; what floats over the pages must not become one with it.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    const QApplication application(argc, argv);
    const CommandLine commandLine(application);
    const QCommandLineParser& parser = commandLine.parser;

    try {
        devhost::Host host({parser.value(commandLine.profile), parser.value(commandLine.assistantUrl),
                            parser.isSet(commandLine.signedIn)});
        if (parser.isSet(commandLine.openAssistant))
            pressAssistantButtonWhenAdded(host.desktop().currentWindow().ribbon());
        host.startPlugin(devhost::Plugin::loadLibrary(host.pluginPath()));
        openDocuments(host, parser.positionalArguments());
        return QApplication::exec();
    } catch (const std::exception& failure) {
        qCritical("%s", failure.what());
        return 1;
    }
}
