#pragma once

#include <QCommandLineParser>

namespace devhost {

/// The program's options.
///
///     CommandLine commandLine;
///     commandLine.process(application);
///     const bool signedIn = commandLine.parser.isSet(commandLine.signedIn);
struct CommandLine {
    CommandLine();

    /// Reads the application's arguments. Asked for help, or given a wrong option, it ends the program.
    void process(const QCoreApplication& application);
    /// Whether the arguments that the parser has read ask for help.
    bool asksForHelp() const;

    const QCommandLineOption profile{"profile", "Keep settings and the temporary folder under <dir>.", "dir"};
    const QCommandLineOption assistantUrl{"assistant-url", "Load the assistant's page from <url>.", "url"};
    const QCommandLineOption signedIn{"signed-in", "Start with a user signed in."};
    const QCommandLineOption openAssistant{"open-assistant", "Press the assistant's ribbon button once it is there."};
    QCommandLineParser parser;

private:
    QCommandLineOption m_questionMark{"?"}; ///< Asks for help as "-h" does; the help does not list it.
};

/// Whether the arguments ask for help, which is then all that the program shows. An option's value, as in
/// "--profile -h", or an argument after "--", asks for nothing, nor do options with a wrong one among them.
bool asksForHelp(int argc, char* argv[]);

/// Qt takes the platform from "-platform NAME" (or "--platform NAME") among the arguments, before its environment.
bool isPlatformOption(const char* argument);

/// Says what Qt would say of a wrong option among the arguments, before any application exists to say it: the
/// program's name and the fault, on a line. Empty when the options are right. Qt's own options count as right.
QString wrongOptions(int argc, char* argv[]);

} // namespace devhost
