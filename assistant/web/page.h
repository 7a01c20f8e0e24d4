#pragma once

#include "assistant/web/page_dialogs.h"
#include "assistant/web/trusted_origin.h"

#include <QPointer>
#include <QStringList>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <functional>
#include <memory>
#include <optional>

class WebViewInQt;

namespace scripts {
struct Call;
}

/// A share in the engine profile of all our pages, which writes nothing to disk and goes with the last of them.
struct SharedProfile {
    SharedProfile();

    std::shared_ptr<QWebEngineProfile> engineProfile;
};

/// The engine's side of a WebViewInQt: it carries the page's calls, and decides how links open.
///
/// A handler may delete the view while the engine is still inside this object. So it is not the view's child, and
/// the view lets go of it with release().
class CustomAiWebView : private SharedProfile, public QWebEnginePage
{
public:
    explicit CustomAiWebView(WebViewInQt* target);

    /// Cuts the page off from its view, and deletes it as soon as that is safe.
    void release();

    /// True during a call or a dialog of any page. The engine then does nothing else, even if an event loop runs.
    static bool isEngineBusy();

    void loadAndTrust(const QUrl& url);
    const TrustedOrigin& trustedOrigin() const { return *m_trustedOrigin; }

    // These three run a script if the document is of the trusted origin. Its result is invalid otherwise.
    void post(const QString& script);
    void run(const QString& script, QWebEngineScript::ScriptWorldId world,
             const std::function<void(const QVariant&)>& takeResult);
    /// Waits for the result, for a limited time.
    QVariant evaluate(const QString& script, QWebEngineScript::ScriptWorldId world);

protected:
    void javaScriptAlert(const QUrl& origin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
    /// The page's own prompts ask the user; those of the bridge carry its calls.
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                          QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    ~CustomAiWebView() override = default;

    void installBridge();
    void forwardLoadEvents();
    /// What the user accepted of a dialog of the page's; see PageDialogs::ask().
    std::optional<QString> askUser(PageDialog::Kind kind, const QUrl& origin, const QString& message,
                                   const QString& value = {});
    QString answer(const scripts::Call& call);
    /// Runs \p work, which leads to the handler, with the page kept alive.
    void enterView(const std::function<void()>& work);

    QPointer<WebViewInQt> pTarget;
    TrustedOrigin* m_trustedOrigin;
    PageDialogs m_dialogs;
    int m_depthInView = 0;
    bool m_collectsPushes = false;
    QString m_unsentAnswer;
    QStringList m_pushes; ///< Made during the running call; they travel with its reply.
};
