#pragma once

#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

/// The one origin that a page's bridge serves: that of the address which the plug-in loads.
///
/// The engine follows a server's redirects, but the trust stays behind: a load that the server sends to another
/// origin arrives at a page that is not served. It watches the page's requests to say so in the log, once for each
/// load, because only there can the server's redirects be told from a document that sends itself elsewhere.
class TrustedOrigin : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    /// To be called just before \p url is loaded. Its origin is trusted from now on, and no other.
    void trust(const QUrl& url);

    /// As scripts see it in location.origin; empty while nothing is trusted.
    QString text() const { return m_origin; }
    bool includes(const QUrl& url) const;

    void interceptRequest(QWebEngineUrlRequestInfo& request) override;

private:
    QString m_origin;
    bool m_following = false;
};
