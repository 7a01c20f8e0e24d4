#include "devhost/host.h"
#include "devhost/sample.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

/// How the program ends when it cannot show its windows.
constexpr int kNoDisplay = 1;

/// What QCommandLineParser takes as a request for help.
constexpr std::array<const char*, 4> kHelpOptions{"-h", "--help", "-?", "--help-all"};

/// What tells Qt where to show its windows.
constexpr std::array<const char*, 3> kDisplayVariables{"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};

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

bool isHelpOption(const char* argument)
{
    return std::any_of(kHelpOptions.begin(), kHelpOptions.end(),
                       [argument](const char* help) { return qstrcmp(argument, help) == 0; });
}

/// Qt takes the platform from "-platform NAME" (or "--platform NAME") among the arguments, before its environment.
bool isPlatformOption(const char* argument)
{
    return qstrcmp(argument, "-platform") == 0 || qstrcmp(argument, "--platform") == 0;
}

/// Qt takes the platform from the arguments or its environment; without, from the display's.
bool hasDisplay(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    return std::any_of(argv + 1, argv + argc, isPlatformOption);
}

/// Has Qt draw off screen, whatever platform the environment or the arguments name.
void drawOffScreen(int argc, char* argv[])
{
    static char offscreen[] = "offscreen";
    qputenv("QT_QPA_PLATFORM", offscreen);
    for (int index = 1; index + 1 < argc; ++index) {
        if (isPlatformOption(argv[index]) && !isHelpOption(argv[index + 1]))
            argv[++index] = offscreen;
    }
}

/// The help is all that the program shows then, so it needs no display.
bool asksForHelp(int argc, char* argv[])
{
    char** const options = argv + 1;
    char** const end = std::find_if(options, argv + argc, [](const char* each) { return qstrcmp(each, "--") == 0; });
    return std::any_of(options, end, isHelpOption);
}

/// Without a display there is nothing to show, which is said after a wrong option. Qt's own message would advise
/// reinstalling.
int explainTheMissingDisplay(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const CommandLine commandLine(application);
    std::fputs("The development host opens windows, so it needs a display, and there is none here.\n"
               "On a machine without one, run it on a virtual display: xvfb-run -a ./dev run\n",
               stderr);
    return kNoDisplay;
}

/// The variables by which Qt finds its display, as "NAME=value", of those that are set.
QString displaySettings()
{
    QStringList settings;
    for (const char* name : kDisplayVariables) {
        if (qEnvironmentVariableIsSet(name))
            settings << QString::fromLatin1(name) + '=' + qEnvironmentVariable(name);
    }
    return settings.join(QLatin1String(", "));
}

QtMessageHandler g_usualHandler = nullptr;

/// Qt ends the program when it cannot reach the display, with the advice to reinstall it; this says what is wrong
/// instead. Qt's notices before, which name the platform and the display, still pass.
void explainAnUnreachableDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg)
        return g_usualHandler(type, context, message);
    const QString settings = displaySettings();
    const QString explanation =
        QString("The development host opens windows, but the display that it was given cannot be "
                "reached%1.\nStart it where that display is up, or on a virtual display: "
                "xvfb-run -a ./dev run\n")
            .arg(settings.isEmpty() ? QString() : " (" + settings + ')');
    std::fputs(qPrintable(explanation), stderr);
    std::_Exit(kNoDisplay);
}

/// The application with its windowing, or the end of the program when the display cannot be reached.
std::unique_ptr<QApplication> startWindowing(int& argc, char* argv[])
{
    g_usualHandler = qInstallMessageHandler(explainAnUnreachableDisplay);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(g_usualHandler);
    return application;
}

} // namespace

int main(int argc, char* argv[])
{
    if (asksForHelp(argc, argv))
        drawOffScreen(argc, argv);
    else if (!hasDisplay(argc, argv))
        return explainTheMissingDisplay(argc, argv);

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // The plug-in's web view is a native window; what floats over the pages must not become one with it.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    const std::unique_ptr<QApplication> application = startWindowing(argc, argv);
    const CommandLine commandLine(*application);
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
