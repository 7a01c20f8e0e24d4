#include "tests/support/qt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

namespace {

constexpr int kProgramEnd = 60'000;

/// The first display number above the usual ones with no server behind it: Xvfb starts at 99, and each server keeps a
/// lock file while it runs.
QString unreachableDisplay()
{
    for (int number = 99;; ++number) {
        if (!QFile::exists(QString("/tmp/.X%1-lock").arg(number))
            && !QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)))
            return QString(":%1").arg(number);
    }
}

/// This process's environment with none of what tells Qt where to show windows, and with \p display instead.
QProcessEnvironment environmentWith(const QStringList& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(name);
    for (const QString& setting : display)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    return environment;
}

struct Outcome {
    int exitCode = -1;
    QString output;
    QString errors;
};

/// How the program ended, once it has; fails the test when it does not.
Outcome outcomeOf(QProcess& program)
{
    const bool ended = program.waitForFinished(kProgramEnd);
    EXPECT_TRUE(ended) << "still running";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "crashed";
    if (!ended)
        program.kill();
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

/// What the program does with \p arguments, started where \p display is all it has of a display.
Outcome run(const QStringList& arguments, const QStringList& display)
{
    QProcess program;
    program.setProcessEnvironment(environmentWith(display));
    program.start(DEVHOST_PROGRAM, arguments);
    return outcomeOf(program);
}

const QStringList kOffScreen{"QT_QPA_PLATFORM=offscreen"};

/// Stale settings that a shell may hold after its session ended, and none.
std::vector<QStringList> displaysThatCannotBeUsed()
{
    return {{"DISPLAY=" + unreachableDisplay()},
            {"WAYLAND_DISPLAY=wayland-gone", "XDG_RUNTIME_DIR=" + QDir::tempPath()},
            {}};
}

TEST(Program, ExplainsADisplayThatCannotBeUsedAndWhatToDo)
{
    for (const QStringList& display : displaysThatCannotBeUsed()) {
        SCOPED_TRACE(display.join(' ').toStdString());
        const Outcome outcome = run({}, display);
        EXPECT_EQ(outcome.exitCode, 1);
        const QString expected = display.isEmpty() ? "there is none here" : "cannot be reached (" + display.first();
        EXPECT_TRUE(outcome.errors.contains(expected)) << outcome.errors.toStdString();
        EXPECT_TRUE(outcome.errors.contains("xvfb-run -a ./dev run")) << outcome.errors.toStdString();
        EXPECT_FALSE(outcome.errors.contains("Reinstalling")) << outcome.errors.toStdString();
    }
}

TEST(Program, AnswersItsHelpWithoutADisplay)
{
    for (const QStringList& display : displaysThatCannotBeUsed()) {
        SCOPED_TRACE(display.join(' ').toStdString());
        for (const QStringList& help :
             {QStringList{"--signed-in", "--help"}, {"-h"}, {"-?"}, {"--help-all"}, {"-platform", "xcb", "--help"}}) {
            const Outcome outcome = run(help, display);
            EXPECT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
            EXPECT_TRUE(outcome.output.startsWith("Usage: ")) << outcome.output.toStdString();
            EXPECT_TRUE(outcome.output.contains("--profile <dir>")) << outcome.output.toStdString();
        }
    }
}

TEST(Program, TakesWhatLooksLikeTheHelpForAFileOrAValueWhereItIsOne)
{
    const QString display = "DISPLAY=" + unreachableDisplay();
    for (const QStringList& arguments :
         {QStringList{"--", "--help"}, {"--profile", "-?"}, {"--assistant-url", "-h"}, {"-platform", "--help-all"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome outcome = run(arguments, {display});
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_FALSE(outcome.output.contains("Usage: "));
        EXPECT_TRUE(outcome.errors.contains("cannot be reached")) << outcome.errors.toStdString();
    }
}

TEST(Program, NamesAWrongOptionBeforeItsDisplay)
{
    std::vector<QStringList> displays = displaysThatCannotBeUsed();
    displays.push_back(kOffScreen);
    const struct {
        QStringList arguments;
        const char* error;
    } cases[] = {
        {{"--no-such-option"}, "devhost: Unknown option 'no-such-option'."},
        {{"-style", "fusion", "--signed-in", "-x"}, "devhost: Unknown option 'x'."}, // Qt's own options are right.
        {{"--profile"}, "devhost: Missing value after '--profile'."},
    };
    for (const QStringList& display : displays) {
        for (const auto& wrong : cases) {
            SCOPED_TRACE((display + wrong.arguments).join(' ').toStdString());
            const Outcome outcome = run(wrong.arguments, display);
            EXPECT_EQ(outcome.exitCode, 1);
            EXPECT_TRUE(outcome.errors.startsWith(wrong.error)) << outcome.errors.toStdString();
            EXPECT_FALSE(outcome.errors.contains("display")) << outcome.errors.toStdString();
        }
    }
}

/// An environment in which the host runs on \p display. Under the address sanitizer the host looks for no leaks as it
/// ends: the web engine's threads are still ending then, and the leak checker can crash over them. The tests that run
/// the host in their own process look for its leaks.
QProcessEnvironment hostEnvironment(const QStringList& display = kOffScreen)
{
    QProcessEnvironment environment = environmentWith(display);
    const QString options = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS", (options.isEmpty() ? "" : options + ':') + "detect_leaks=0");
    return environment;
}

/// The temporary folders of the hosts that kept their settings in \p profile.
QStringList temporaryFolders(const QTemporaryDir& profile)
{
    return QDir(profile.path()).entryList({"devhost-*"}, QDir::Dirs);
}

/// Whether the process has started another, as the web engine does for a page: the assistant's page opens only once
/// the plug-in's client check has passed, which the event loop hears of.
bool hasChildProcess(qint64 process)
{
    const QDir threads(QString("/proc/%1/task").arg(process));
    const QStringList ids = threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return std::any_of(ids.begin(), ids.end(), [&threads](const QString& thread) {
        QFile children(threads.filePath(thread + "/children"));
        return children.open(QIODevice::ReadOnly) && !children.readAll().trimmed().isEmpty();
    });
}

TEST(Program, EndsOnASignalAsQuitDoesAndRemovesItsTemporaryFolder)
{
    const QStringList assistant{"--signed-in", "--open-assistant"};
    const struct {
        int signal;
        QStringList arguments;
        const char* what;
    } cases[] = {
        {SIGTERM, {}, "as it starts"},
        {SIGINT, {}, "as it starts"},
        {SIGTERM, {"/no/such.pdf"}, "while the start waits on a message"},
        {SIGINT, {"/no/such.pdf"}, "while the start waits on a message"},
        {SIGTERM, {"/no/such.pdf", "/no/other.pdf"}, "while the start waits on the first of two messages"},
        {SIGTERM, assistant, "with the assistant's page open"},
        {SIGINT, assistant, "with the assistant's page open"},
        {SIGHUP, {}, "as it starts"},
        {SIGHUP, {"/no/such.pdf"}, "while the start waits on a message"},
        {SIGHUP, assistant, "with the assistant's page open"},
    };
    for (const auto& ending : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(strsignal(ending.signal), ending.what).toStdString());
        const QTemporaryDir profile;
        QProcess program;
        program.setProcessEnvironment(hostEnvironment());
        program.start(DEVHOST_PROGRAM, QStringList{"--profile", profile.path()} + ending.arguments);
        ASSERT_TRUE(test::waitUntil([&] { return !temporaryFolders(profile).isEmpty(); }));
        if (ending.arguments == assistant) {
            ASSERT_TRUE(test::waitUntil([&] { return hasChildProcess(program.processId()); }));
        }

        ::kill(static_cast<pid_t>(program.processId()), ending.signal);
        const Outcome outcome = outcomeOf(program);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
        EXPECT_EQ(temporaryFolders(profile), QStringList());
    }
}

/// An X server of its own, on a display that it finds free.
class XServer
{
public:
    XServer()
    {
        // It writes the number of its display to standard output once it takes connections.
        m_server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp"});
        if (test::waitUntil([this] { return m_server.canReadLine(); }))
            m_display = ':' + QString::fromLatin1(m_server.readLine().trimmed());
    }
    ~XServer() { stop(); }
    Q_DISABLE_COPY_MOVE(XServer)

    /// Empty when the server did not start.
    QString display() const { return m_display; }

    void stop()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }

private:
    QProcess m_server;
    QString m_display;
};

/// Qt ends the program itself when its connection to the display breaks.
TEST(Program, RemovesItsTemporaryFolderWhenItLosesItsDisplay)
{
    XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
    const QTemporaryDir profile;
    QProcess program;
    program.setProcessEnvironment(hostEnvironment({"DISPLAY=" + server.display()}));
    program.start(DEVHOST_PROGRAM, {"--profile", profile.path()});
    // The sample is written just before the event loop runs.
    ASSERT_TRUE(test::waitUntil([&] {
        const QStringList folders = temporaryFolders(profile);
        return !folders.isEmpty() && !QDir(profile.filePath(folders.first())).isEmpty();
    }));
    // What a link in there points to is not the host's.
    const QString outside = profile.filePath("outside");
    ASSERT_TRUE(QDir().mkpath(outside + "/kept"));
    const QDir folder(profile.filePath(temporaryFolders(profile).first()));
    ASSERT_TRUE(QFile::link(outside, folder.filePath("link")));

    server.stop();
    const Outcome outcome = outcomeOf(program);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.errors.contains("The X11 connection broke")) << outcome.errors.toStdString();
    EXPECT_EQ(temporaryFolders(profile), QStringList());
    EXPECT_TRUE(QFileInfo(outside + "/kept").isDir());
}

} // namespace
