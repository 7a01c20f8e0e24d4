#include "devhost/service/service.h"

#include "sdk/cloud.h"

#include <QCoreApplication>
#include <QDir>
#include <QVariant>

// Resources in a static library have to be asked for, and from outside any namespace.
static void loadPageResources()
{
    Q_INIT_RESOURCE(service_page);
}

namespace devhost {
namespace {

HttpServer::Response pageFile(const QFileInfo& file)
{
    const QByteArray subtype = file.suffix() == QLatin1String("js") ? "javascript" : file.suffix().toLatin1();
    QFile content(file.filePath());
    content.open(QIODevice::ReadOnly);
    return {content.readAll(), "text/" + subtype + "; charset=utf-8"};
}

} // namespace

Service::Service(const QString& assistantUrl)
{
    servePage();
    setClientSupported(true);

    setAddress(sdk::cloud::kAssistantUrlKey, assistantUrl.isEmpty() ? m_server.url(kAssistantPath) : assistantUrl);
    setAddress(sdk::cloud::kChatbotUrlKey, m_server.url(kChatbotPath));
    setAddress(sdk::cloud::kCheckUrlKey, m_server.url(kCheckPath));
}

Service::~Service()
{
    for (const QString& key : m_addresses.keys())
        setAddress(key, {});
}

void Service::servePage()
{
    loadPageResources();
    const QDir folder(QStringLiteral(":/devhost/page"));
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files))
        m_server.serve('/' + file.fileName(), pageFile(file));

    // One page is both: the "type" in its query tells it what to show.
    for (const char* path : {kAssistantPath, kChatbotPath})
        m_server.serve(path, pageFile({folder, QStringLiteral("index.html")}));
}

void Service::setClientSupported(bool supported)
{
    const QByteArray answer = supported ? R"({"data":{"support":true}})" : R"({"data":{"support":false}})";
    m_server.serve(kCheckPath, {answer, "application/json"});
}

void Service::setAddress(const QString& key, const QString& url)
{
    m_addresses[key] = url;
    qApp->setProperty(qUtf8Printable(key), url);
}

} // namespace devhost
