#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <map>
#include <vector>

namespace devhost {

/// Answers GET requests on a free loopback port with fixed responses, while its thread runs an event loop.
class HttpServer
{
public:
    struct Response {
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8";
        int status = 200;
        QByteArrayList headers = {}; ///< Further ones, each as "Name: value".
    };

    struct Request {
        QByteArray target; ///< The path and the query, as they were sent.
        QByteArrayList headers;
    };

    /// Listens on \p address, a loopback one. Throws std::runtime_error when there is no port to be had.
    explicit HttpServer(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost));

    /// \p path is empty or begins with "/".
    QString url(const QString& path = {}) const;

    /// Sets the answer for a path, whatever the query. Paths without one are not found.
    void serve(const QString& path, const Response& response);

    /// Keeps requests for the path waiting, until release() gives them the answer that is set by then.
    void hold(const QString& path);
    void release(const QString& path);

    /// All that have come in for the path, held ones too.
    std::vector<Request> requests(const QString& path) const;

private:
    struct Route {
        Response response{"Not found", "text/plain", 404};
        bool held = false;
        std::vector<QPointer<QTcpSocket>> waiting;
        std::vector<Request> requests;
    };

    void acceptConnections();
    void readRequest(QTcpSocket* socket);

    std::map<QString, Route> m_routes;
    QTcpServer m_listener;
};

} // namespace devhost
