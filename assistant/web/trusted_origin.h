#pragma once

#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

/// The one origin that a page's bridge serves: where the plug-in's own load arrived.
///
/// It watches the page's requests, because only there can the server's redirects, which it follows, be told from a
/// document that sends itself elsewhere.
class TrustedOrigin : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    /// To be called just before \p url is loaded.
    void follow(const QUrl& url);

    /// As scripts see it in location.origin; empty while nothing is trusted.
    QString text() const { return m_origin; }
    bool includes(const QUrl& url) const;

    void interceptRequest(QWebEngineUrlRequestInfo& request) override;

private:
    QString m_origin;
    bool m_following = false;
};
