#include "devhost/service/http_server.h"

#include <stdexcept>
#include <utility>

namespace devhost {
namespace {

constexpr qint64 kLongestHead = 64 * 1024;

void send(QTcpSocket* socket, const HttpServer::Response& response)
{
    const QByteArrayList head{
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ',
        "Content-Type: " + response.contentType,
        "Content-Length: " + QByteArray::number(response.body.size()),
        "Cache-Control: no-store",
        "Connection: close",
    };
    socket->write((head + response.headers).join("\r\n") + "\r\n\r\n" + response.body);
    socket->disconnectFromHost();
}

HttpServer::Request parseHead(const QByteArray& head)
{
    QByteArrayList lines = head.trimmed().replace('\r', "").split('\n');
    const QByteArray target = lines.takeFirst().split(' ').value(1);
    return {target, lines};
}

} // namespace

HttpServer::HttpServer(const QHostAddress& address)
{
    if (!m_listener.listen(address))
        throw std::runtime_error("Cannot listen on loopback: " + m_listener.errorString().toStdString());
    QObject::connect(&m_listener, &QTcpServer::newConnection, [this] { acceptConnections(); });
}

QString HttpServer::url(const QString& path) const
{
    return QStringLiteral("http://%1:%2%3")
        .arg(m_listener.serverAddress().toString(), QString::number(m_listener.serverPort()), path);
}

void HttpServer::serve(const QString& path, const Response& response)
{
    m_routes[path].response = response;
}

void HttpServer::hold(const QString& path)
{
    m_routes[path].held = true;
}

void HttpServer::release(const QString& path)
{
    Route& route = m_routes[path];
    route.held = false;
    for (const QPointer<QTcpSocket>& socket : std::exchange(route.waiting, {})) {
        if (socket)
            send(socket, route.response);
    }
}

std::vector<HttpServer::Request> HttpServer::requests(const QString& path) const
{
    const auto route = m_routes.find(path);
    return route == m_routes.end() ? std::vector<Request>() : route->second.requests;
}

void HttpServer::acceptConnections()
{
    while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
        socket->setReadBufferSize(kLongestHead);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { readRequest(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HttpServer::readRequest(QTcpSocket* socket)
{
    if (!socket->peek(kLongestHead).contains("\r\n\r\n"))
        return;

    const Request request = parseHead(socket->readAll());
    Route& route = m_routes[QString(request.target).section('?', 0, 0)];
    route.requests.push_back(request);
    if (route.held)
        route.waiting.emplace_back(socket);
    else
        send(socket, route.response);
}

} // namespace devhost
