#include "assistant/web/trusted_origin.h"

#include "assistant/web/log.h"

namespace {

constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;

/// Empty for an address that has no origin of its own, such as "data:" or "about:blank".
QString originOf(QUrl url)
{
    if (url.isLocalFile())
        return QStringLiteral("file://");
    if (url.host().isEmpty())
        return {};

    if (url.port() == (url.scheme() == QLatin1String("https") ? kHttpsPort : kHttpPort))
        url.setPort(-1);
    return url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace

void TrustedOrigin::trust(const QUrl& url)
{
    m_origin = originOf(url);
    m_following = !m_origin.isEmpty();
}

bool TrustedOrigin::includes(const QUrl& url) const
{
    return !m_origin.isEmpty() && originOf(url) == m_origin;
}

void TrustedOrigin::interceptRequest(QWebEngineUrlRequestInfo& request)
{
    using Request = QWebEngineUrlRequestInfo;
    if (!m_following || request.resourceType() != Request::ResourceTypeMainFrame)
        return;

    // Our load stays "typed" through the server's redirects. What is called a redirect here is a document's own, and
    // the lack of an initiator proves nothing: a sandboxed or "data:" document has none to show.
    m_following = request.navigationType() == Request::NavigationTypeTyped && request.initiator().isEmpty();
    if (m_following && !includes(request.requestUrl())) {
        const QString elsewhere = originOf(request.requestUrl());
        qCWarning(webLog).noquote() << "The assistant's address" << m_origin << "was redirected to"
                                    << (elsewhere.isEmpty() ? request.requestUrl().scheme() + ':' : elsewhere)
                                    << "which the bridge does not serve";
        m_following = false;
    }
}
