#include "devhost/host.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);

    const QCommandLineOption profile("profile", "Keep settings and the temporary folder under <dir>.", "dir");
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for the PDF editor, with the assistant plug-in loaded.");
    parser.addHelpOption();
    parser.addOptions({profile});
    parser.process(application);

    try {
        devhost::Host host({parser.value(profile)});
        host.startPlugin(devhost::Plugin::loadLibrary(host.pluginPath()));
        return 0;
    } catch (const std::exception& failure) {
        qCritical("%s", failure.what());
        return 1;
    }
}
