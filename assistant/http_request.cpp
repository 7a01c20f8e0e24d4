/*
 * Makes a network request look synchronous by running a local event loop until the reply finishes.
 * The waiting thread owns the reply and publishes it under the mutex, so that Abort() on another
 * thread can reach it.
 */
#include "assistant/http_request.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr char kUserAgent[] = "Zorvo Meridan";

void abortOnItsOwnThread(QNetworkReply* reply)
{
    // A reply belongs to the thread that made it, so the abort is queued there and takes effect
    // when that thread's event loop runs.
    if (reply)
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

} // namespace

std::wstring CAiAsstHttpRequest::HttpGet(const std::wstring& url, const std::string& /*unused*/)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(QString::fromStdWString(url), QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::UserAgentHeader, kUserAgent);

    const QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(manager.get(request));
    if (!reply) {
        qDebug("Failed to create QNetworkReply");
        return {};
    }

    waitFor(reply.get());
    // An aborted reply ends up here too, with an error set.
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << reply->error();
        return {};
    }
    return QString::fromUtf8(reply->readAll().constData()).toStdWString();
}

void CAiAsstHttpRequest::AsyncHttpGet(const std::wstring& /*url*/, const std::string& /*unused*/,
                                      void (* /*callback*/)(const ZQHttpResponse&))
{}

void CAiAsstHttpRequest::Abort()
{
    const std::lock_guard lock(m_mutex);
    m_aborted = true;
    abortOnItsOwnThread(m_pending);
}

void CAiAsstHttpRequest::waitFor(QNetworkReply* reply)
{
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, reply, &QNetworkReply::abort);

    // Published before the loop starts: if Abort() came earlier, setPending() queues the abort
    // itself and the loop then handles it.
    setPending(reply);
    loop.exec();
    // Withdrawn while the reply still exists, so a later Abort() finds null instead of a deleted
    // object.
    setPending(nullptr);

    // The loop also ends when its thread is told to quit, and half a body is no answer.
    if (!reply->isFinished())
        reply->abort();
}

void CAiAsstHttpRequest::setPending(QNetworkReply* reply)
{
    const std::lock_guard lock(m_mutex);
    m_pending = reply;
    if (m_aborted)
        abortOnItsOwnThread(m_pending);
}
