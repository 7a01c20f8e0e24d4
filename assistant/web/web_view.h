#pragma once

#include "assistant/web/handler.h"

#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class CustomAiWebView;

/// Shows a web page, and lets it call a handler:
/// \code
/// const reply = window.external.DispatchFun(module, name, params);
/// window.external.DispatchFunAsync(module, name, params, "nameOfCallback");
/// \endcode
///
/// The page may navigate anywhere, but only the origin of the address that loadRequest() is given is served, even
/// when the server redirects that load elsewhere. Any other gets "{ ret:999 }" for its calls, no script is run in it,
/// its storage is left alone, and its dialogs are answered without asking the user. Links to mail addresses and into
/// new windows open outside the view, if they are web addresses, or mail addresses without headers but a subject, a
/// body, cc and bcc, and without line breaks or other controls but in the body.
class WebViewInQt : public QWidget
{
    Q_OBJECT

public:
    explicit WebViewInQt(QWidget* parent);
    /// Loads \p url at once, and gives up when that stands still for 15 seconds.
    WebViewInQt(const QString& url, QWidget* parent);
    ~WebViewInQt() override;

    /// While it is null, as at first, calls are refused and the end of a load is not reported.
    void setHandler(IAiAsstWebView* handler) { m_handler = handler; }

    void loadRequest(const QString& url);

    /// \name Scripts
    /// @{

    /// Runs a script without waiting for it: the way to send pushes and replies.
    /// A push, "window.__dispatchFun(JSON);", that is made during a call reaches the page before that call's reply.
    void postJavascript(const QString& script);

    /// Waits for the script's result, for a few seconds at most, handling events other than input meanwhile.
    /// Empty when there is none. The engine stands still during a call, so then the script is only posted.
    [[nodiscard]] QString runJavascript(const QString& script);

    /// @}
    /// \name The page's local storage, as one JSON object
    /// It lives in memory, and is shared by the views that exist together.
    /// @{

    /// Waits like runJavascript(). Empty, rather than "{}", when the storage could not be read.
    QString GetStorageData();
    /// Adds the object's members, without waiting. Any other text adds nothing.
    void SetStorageData(const QString& json);
    /// Whether a SetStorageData() has reached the origin that is served now, which it doesn't after a failed load.
    /// Ask after GetStorageData(), which waits for it.
    bool isStorageRestored() const;

    /// @}
    /// \name What the page calls
    /// A call in which any text holds a zero gets the failure reply, and reaches nobody.
    /// @{

    QVariant DispatchFun(const QString& module, const QString& name, const QString& params);
    QVariant DispatchFunAsync(const QString& module, const QString& name, const QString& params,
                              const QString& callback);

    void loadStart();
    void loadFinish(const QString& url, const QString& html);
    void loadError();
    void decidePolicyForNavigationAction(const QString& url);

    /// @}

    QString GetNavigateEndURL() const { return m_navigateEndUrl; }
    void SetNavigateEndURL(const QString& url) { m_navigateEndUrl = url; }

    // These do nothing.
    void urlChanged(const QString& /*url*/) {}
    void DragFile(const QString& /*path*/) {}
    void ExtractCookies(const QString& /*url*/, const QString& /*cookies*/) {}

public Q_SLOTS:
    /// Does nothing.
    void accpetNavigationRequest(const QString& /*url*/) {}

Q_SIGNALS:
    void Signals_LoadStart();
    void SignalAcceptNatigationRequest(QString url);
    // These two are never emitted: the handler is told instead.
    void Signals_LoadFinish(QString strUrl, QString strHtml);
    void Signals_LoadError();

private:
    void reportEndOfLoad();

    struct ReleasePage {
        void operator()(CustomAiWebView* page) const;
    };

    std::unique_ptr<CustomAiWebView, ReleasePage> m_page;
    IAiAsstWebView* m_handler = nullptr;
    QString m_navigateEndUrl;
    QString m_restoredOrigin;
};
