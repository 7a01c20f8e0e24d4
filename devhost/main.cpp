#include "devhost/command_line.h"
#include "devhost/host.h"
#include "devhost/sample.h"
#include "devhost/ui/quit.h"

#include <QAction>
#include <QApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

/// How the program ends when it cannot show its windows.
constexpr int kNoDisplay = 1;

/// What tells Qt where to show its windows.
constexpr std::array<const char*, 3> kDisplayVariables{"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};

/// Stops at a signal: a file that cannot be opened has a message wait for an answer, and the signal closes it.
void openDocuments(devhost::Host& host, QStringList paths, const devhost::QuitOnSignals& quitOnSignals)
{
    if (paths.isEmpty()) {
        paths << host.facts().temporaryFolder + "/A Short Guide to the Tides.pdf";
        devhost::writeSample(paths.first());
    }
    for (const QString& path : qAsConst(paths)) {
        if (quitOnSignals.signalled())
            return;
        host.desktop().currentWindow().openFile(path);
    }
}

/// The plug-in adds its button only once its client check has passed.
void pressAssistantButtonWhenAdded(devhost::Ribbon& ribbon)
{
    QObject::connect(&ribbon, &devhost::Ribbon::cornerActionAdded, [](QAction* action) {
        if (action->objectName() == "Ribbon_Action_AI")
            QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    });
}

/// Qt takes the platform from the arguments or its environment; without, from the display's.
bool hasDisplay(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    return std::any_of(argv + 1, argv + argc, devhost::isPlatformOption);
}

/// Has Qt draw off screen, whatever platform the environment or the arguments name.
void drawOffScreen(int argc, char* argv[])
{
    static char offscreen[] = "offscreen";
    qputenv("QT_QPA_PLATFORM", offscreen);
    for (int index = 1; index + 1 < argc; ++index) {
        if (devhost::isPlatformOption(argv[index]))
            argv[++index] = offscreen;
    }
}

/// Without a display there is nothing to show. Qt's own message would advise reinstalling.
int explainTheMissingDisplay()
{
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
    if (devhost::asksForHelp(argc, argv)) {
        drawOffScreen(argc, argv); // The help is all that the program shows then, so it needs no display.
    } else if (const QString wrong = devhost::wrongOptions(argc, argv); !wrong.isEmpty()) {
        std::fputs(qPrintable(wrong), stderr); // The display, if there is a fault with it too, comes next.
        return EXIT_FAILURE;
    } else if (!hasDisplay(argc, argv)) {
        return explainTheMissingDisplay();
    }

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // The plug-in's web view is a native window; what floats over the pages must not become one with it.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    const std::unique_ptr<QApplication> application = startWindowing(argc, argv);
    devhost::CommandLine commandLine;
    commandLine.process(*application);
    const QCommandLineParser& parser = commandLine.parser;

    try {
        // Before the host makes its temporary folder, so that a signal cannot leave it behind.
        devhost::QuitOnSignals quitOnSignals;
        devhost::Host host({parser.value(commandLine.profile), parser.value(commandLine.assistantUrl),
                            parser.isSet(commandLine.signedIn)});
        if (parser.isSet(commandLine.openAssistant))
            pressAssistantButtonWhenAdded(host.desktop().currentWindow().ribbon());
        host.startPlugin(devhost::Plugin::loadLibrary(host.pluginPath()));
        openDocuments(host, parser.positionalArguments(), quitOnSignals);
        return quitOnSignals.exec();
    } catch (const std::exception& failure) {
        qCritical("%s", failure.what());
        return 1;
    }
}
