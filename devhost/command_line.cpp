#include "devhost/command_line.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace devhost {
namespace {

/// An option that Qt takes out of the arguments itself, with one dash or two, before the program reads them.
struct QtOption {
    const char* name;
    bool takesValue; ///< As the next argument, unless it follows a "=".
};

// Those of Qt 5.15's applications with widgets, and of its X11 platform.
// clang-format off
constexpr QtOption kQtOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true},
    {"geometry", true}, {"icon", true}, {"title", true}, {"display", true}, {"name", true}, {"visual", true},
    {"session", true}, {"style", true}, {"stylesheet", true}, {"qmljsdebugger", true},
    {"reverse", false}, {"testability", false}, {"widgetcount", false}, {"nograb", false}, {"dograb", false},
    {"qdevel", false}, {"qdebug", false},
};
// clang-format on

const QtOption* qtOption(const QString& argument)
{
    if (!argument.startsWith('-'))
        return nullptr;
    const QString name = argument.mid(argument.startsWith("--") ? 2 : 1).section('=', 0, 0);
    const auto* const found = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                           [&name](const QtOption& option) { return name == option.name; });
    return found == std::end(kQtOptions) ? nullptr : found;
}

/// The arguments as the program gets them once Qt has taken out its own.
QStringList withoutQtOptions(int argc, char* argv[])
{
    QStringList kept{QString::fromLocal8Bit(argv[0])};
    for (int index = 1; index < argc; ++index) {
        const QString argument = QString::fromLocal8Bit(argv[index]);
        if (argument == "--") {
            while (index < argc)
                kept << QString::fromLocal8Bit(argv[index++]);
            break;
        }
        const QtOption* const option = qtOption(argument);
        if (!option)
            kept << argument;
        else if (option->takesValue && !argument.contains('='))
            ++index;
    }
    return kept;
}

/// As Qt names the program in its messages: the last part of its path, as it was started.
QString programName(const char* path)
{
    return QString::fromLocal8Bit(path).section('/', -1);
}

} // namespace

CommandLine::CommandLine()
{
    parser.setApplicationDescription("Stands in for the PDF editor, with the assistant plug-in loaded.");
    parser.addHelpOption();
    m_questionMark.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({profile, assistantUrl, signedIn, openAssistant, m_questionMark});
    parser.addPositionalArgument("files", "The PDFs to open; without any, a sample.", "[FILE.pdf...]");
}

void CommandLine::process(const QCoreApplication& application)
{
    parser.process(application);
    if (parser.isSet(m_questionMark))
        parser.showHelp(EXIT_SUCCESS);
}

bool CommandLine::asksForHelp() const
{
    return parser.isSet("help") || parser.isSet("help-all") || parser.isSet(m_questionMark);
}

bool asksForHelp(int argc, char* argv[])
{
    CommandLine commandLine;
    return commandLine.parser.parse(withoutQtOptions(argc, argv)) && commandLine.asksForHelp();
}

bool isPlatformOption(const char* argument)
{
    return qstrcmp(argument, "-platform") == 0 || qstrcmp(argument, "--platform") == 0;
}

QString wrongOptions(int argc, char* argv[])
{
    CommandLine commandLine;
    if (commandLine.parser.parse(withoutQtOptions(argc, argv)))
        return {};
    return programName(argv[0]) + ": " + commandLine.parser.errorText() + '\n';
}

} // namespace devhost
