#include "assistant/web/page.h"

#include "assistant/web/log.h"
#include "assistant/web/scripts.h"
#include "assistant/web/web_view.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

constexpr std::chrono::seconds kScriptTimeout(10);

/// The headers that a link to a mail address may fill in. Others, such as "attach", would send more than the user sees.
constexpr std::array<QStringView, 4> kMailHeaders{u"subject", u"body", u"cc", u"bcc"};

/// What separates a mail link's headers, and so has no place in its addresses.
constexpr QStringView kNoAddressChars(u"?&;=");

/// The page chooses the names of a mail's headers, so the log shows no more of one than this.
constexpr int kLongestNameInLog = 40;

/// \p name as the log shows it: short, and with no line breaks or other controls, by which the page could write lines
/// of its own.
QString shownInLog(const QString& name)
{
    QString shown = name.left(kLongestNameInLog);
    const auto isControl = [](QChar each) { return each.isSpace() ? each != QLatin1Char(' ') : !each.isPrint(); };
    std::replace_if(shown.begin(), shown.end(), isControl, QChar::ReplacementCharacter);
    return shown;
}

bool engineBusy = false;

constexpr char kHoldsControls[] = "holds a line break or another control character";

/// Whether a mail program could find a line break, or another character that is no text, in \p text.
bool holdsControls(const QString& text)
{
    // A percent-encoded byte that is no UTF-8 is decoded as U+FFFD. A program that reads such bytes otherwise, say as
    // Latin-1, may find a control there, such as U+0085.
    return std::any_of(text.begin(), text.end(), [](QChar each) {
        return each.category() == QChar::Other_Control || each == QChar::LineSeparator
               || each == QChar::ParagraphSeparator || each == QChar::ReplacementCharacter;
    });
}

/// Whether \p text holds a control that shows what follows it in another order, so that an address can pass for
/// another one.
bool holdsReordering(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar each) {
        switch (each.direction()) {
        case QChar::DirLRE:
        case QChar::DirRLE:
        case QChar::DirLRO:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            return false;
        }
    });
}

/// What keeps \p addresses, the decoded path of a mail link or its cc or bcc, from being plain addresses; empty when
/// nothing does.
QString whyNoAddresses(const QString& addresses)
{
    // A mail program may read these in an address as the start of a header, so the address must not hold them, even
    // encoded; a real address never does.
    if (std::any_of(addresses.begin(), addresses.end(), [](QChar each) { return kNoAddressChars.contains(each); }))
        return QStringLiteral("holds a separator of headers");
    if (holdsControls(addresses))
        return kHoldsControls;
    if (holdsReordering(addresses))
        return QStringLiteral("holds a control of the direction of text");
    return {};
}

/// What keeps the desktop from opening \p url; empty when nothing does. Only web addresses, and mail addresses with
/// no authority, no fragment and no headers but kMailHeaders, go there: any other scheme could start any program.
QString whyNotOpened(const QUrl& url)
{
    // Qt reads the scheme of an address that it cannot parse, such as "mailto://[x/", but not what follows "//", so
    // the checks below would pass it, and the desktop's opener would still be handed it.
    if (!url.isValid())
        return QStringLiteral("it is no valid address");

    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return {};
    if (scheme != QLatin1String("mailto"))
        return QStringLiteral("it is no web or mail address");

    // A mail link has no authority and no fragment. What follows "//" reads as a user and a host, which the checks
    // below would not see, and a mail program that splits the link itself may read what follows "#" as headers.
    if (url.toEncoded(QUrl::RemoveScheme).startsWith("//"))
        return QStringLiteral("it has an authority after \"//\"");
    if (url.hasFragment())
        return QStringLiteral("it has a fragment after \"#\"");

    if (const QString fault = whyNoAddresses(url.path(QUrl::FullyDecoded)); !fault.isEmpty())
        return QStringLiteral("its address %1").arg(fault);

    // The names of headers are case-insensitive, and may be encoded.
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        const QString header = name.toLower();
        if (std::find(kMailHeaders.begin(), kMailHeaders.end(), header) == kMailHeaders.end())
            return QStringLiteral("the mail has a header \"%1\"").arg(shownInLog(name));

        // The body alone is text of several lines. A line break anywhere else could start a header of its own.
        QString fault;
        if (header == QLatin1String("cc") || header == QLatin1String("bcc"))
            fault = whyNoAddresses(value);
        else if (header != QLatin1String("body") && holdsControls(value))
            fault = kHoldsControls;
        if (!fault.isEmpty())
            return QStringLiteral("its header \"%1\" %2").arg(header, fault);
    }
    return {};
}

/// Hands a link that the page leaves to the desktop over to the user's browser or mail program, if it is safe.
void openOutside(const QUrl& url)
{
    const QString obstacle = whyNotOpened(url);
    if (obstacle.isEmpty())
        QDesktopServices::openUrl(url);
    else
        qCWarning(webLog).noquote() << "A link to" << url.scheme() + ':' << "was not opened, as" << obstacle;
}

/// Whether the engine loads \p url itself, rather than hand it to the desktop.
bool loadsInThePage(const QUrl& url)
{
    static const QStringList engineSchemes{"http", "https",  "ws",           "wss",        "ftp",        "file",
                                           "data", "blob",   "about",        "filesystem", "javascript", "view-source",
                                           "qrc",  "chrome", "chrome-error", "devtools"};
    return engineSchemes.contains(url.scheme());
}

/// Takes the place of a new window, just long enough to learn where it leads.
///
/// Nobody sees it, so it asks the user nothing: the script of a link to "javascript:" into a new window runs there,
/// and would show the engine's own dialogs, over and over if it liked.
class LinkCatcher : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl& /*origin*/, const QString& /*message*/) override {}
    bool javaScriptConfirm(const QUrl& /*origin*/, const QString& /*message*/) override { return false; }
    bool javaScriptPrompt(const QUrl& /*origin*/, const QString& /*message*/, const QString& /*defaultValue*/,
                          QString* /*result*/) override
    {
        return false;
    }

    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool /*isMainFrame*/) override
    {
        if (type == NavigationTypeLinkClicked)
            openOutside(url);
        deleteLater();
        return false;
    }
};

} // namespace

SharedProfile::SharedProfile()
{
    static std::weak_ptr<QWebEngineProfile> shared;
    engineProfile = shared.lock();
    if (!engineProfile)
        shared = engineProfile = std::make_shared<QWebEngineProfile>();
}

CustomAiWebView::CustomAiWebView(WebViewInQt* target)
    : QWebEnginePage(engineProfile.get())
    , pTarget(target)
    , m_trustedOrigin(new TrustedOrigin(this))
    , m_dialogs(*m_trustedOrigin)
{
    setUrlRequestInterceptor(m_trustedOrigin);
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    installBridge();
    forwardLoadEvents();
}

void CustomAiWebView::installBridge()
{
    QWebEngineScript bridge;
    bridge.setSourceCode(scripts::bridge());
    bridge.setInjectionPoint(QWebEngineScript::DocumentCreation);
    bridge.setWorldId(QWebEngineScript::MainWorld);
    bridge.setRunsOnSubFrames(true);
    scripts().insert(bridge);
}

void CustomAiWebView::forwardLoadEvents()
{
    connect(this, &QWebEnginePage::loadStarted, this, [this] { m_dialogs.startLoad(); });
    connect(this, &QWebEnginePage::loadStarted, pTarget, &WebViewInQt::loadStart);
    connect(this, &QWebEnginePage::urlChanged, pTarget, [this](const QUrl& url) { pTarget->urlChanged(url.url()); });
    connect(this, &QWebEnginePage::loadFinished, pTarget, [this](bool ok) {
        // The engine gives a page's source only later, and nobody reads it.
        enterView([&] { ok ? pTarget->loadFinish(url().url(), {}) : pTarget->loadError(); });
    });
}

void CustomAiWebView::release()
{
    disconnect(this, nullptr, pTarget, nullptr);
    pTarget.clear();
    if (m_depthInView == 0)
        delete this;
}

void CustomAiWebView::enterView(const std::function<void()>& work)
{
    ++m_depthInView;
    work();
    // Had release() asked for this, an event loop of the handler's could have carried it out too early.
    if (--m_depthInView == 0 && !pTarget)
        deleteLater();
}

bool CustomAiWebView::isEngineBusy()
{
    return engineBusy;
}

void CustomAiWebView::loadAndTrust(const QUrl& url)
{
    m_trustedOrigin->trust(url);
    load(url);
}

void CustomAiWebView::post(const QString& script)
{
    // The engine holds scripts back until a call has returned. Pushes behind such a script must not overtake it.
    const std::optional<QString> message = m_collectsPushes ? scripts::pushedMessage(script) : std::nullopt;
    m_collectsPushes = message.has_value();
    if (message) {
        m_pushes.append(*message);
        return;
    }
    for (const QString& piece : scripts::inPieces(script))
        runJavaScript(scripts::onlyAt(m_trustedOrigin->text(), piece));
}

void CustomAiWebView::run(const QString& script, QWebEngineScript::ScriptWorldId world,
                          const std::function<void(const QVariant&)>& takeResult)
{
    runJavaScript(scripts::onlyAt(m_trustedOrigin->text(), script), world,
                  [takeResult](const QVariant& result) { takeResult(result); });
}

QVariant CustomAiWebView::evaluate(const QString& script, QWebEngineScript::ScriptWorldId world)
{
    const auto result = std::make_shared<std::optional<QVariant>>();
    run(script, world, [result](const QVariant& value) { *result = value; });

    // Unlike a QEventLoop, this also waits while the application is quitting. The page may be gone afterwards.
    QTimer timeout;
    timeout.setSingleShot(true);
    timeout.start(kScriptTimeout);
    while (!result->has_value() && timeout.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    return result->value_or(QVariant());
}

void CustomAiWebView::javaScriptAlert(const QUrl& origin, const QString& message)
{
    askUser(PageDialog::Kind::Alert, origin, message);
}

bool CustomAiWebView::javaScriptConfirm(const QUrl& origin, const QString& message)
{
    // The engine asks whether a document may be left as a confirm() with this text of its own. A page that asks the
    // same with confirm() is answered as though it had been that question.
    const QString leave = QCoreApplication::translate(
        "QWebEnginePage", "Are you sure you want to leave this page? Changes that you made may not be saved.");
    const PageDialog::Kind kind = message == leave ? PageDialog::Kind::Leave : PageDialog::Kind::Confirm;
    return askUser(kind, origin, message).has_value();
}

bool CustomAiWebView::javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                                       QString* result)
{
    if (!pTarget)
        return false;
    if (!scripts::isCall(message)) {
        const std::optional<QString> answer = askUser(PageDialog::Kind::Prompt, origin, message, defaultValue);
        if (answer)
            *result = *answer;
        return answer.has_value();
    }

    if (!m_trustedOrigin->includes(origin)) {
        QString refusal = scripts::encodeAnswer(scripts::kRefusal, {});
        *result = scripts::takePiece(refusal);
        return true;
    }

    if (!defaultValue.isEmpty())
        m_unsentAnswer = answer(scripts::decodeCall(defaultValue));
    *result = scripts::takePiece(m_unsentAnswer);
    return true;
}

std::optional<QString> CustomAiWebView::askUser(PageDialog::Kind kind, const QUrl& origin, const QString& message,
                                                const QString& value)
{
    if (!pTarget)
        return std::nullopt;

    // The document stands still until the user answers, so meanwhile scripts can only be posted.
    const QScopedValueRollback busy(engineBusy, true);
    std::optional<QString> answer;
    enterView([&] { answer = m_dialogs.ask(kind, origin, message, value, view()); });
    return answer;
}

QString CustomAiWebView::answer(const scripts::Call& call)
{
    const QScopedValueRollback busy(engineBusy, true);
    const QScopedValueRollback collecting(m_collectsPushes, true);

    QVariant reply;
    enterView([&] {
        reply = call.callback ? pTarget->DispatchFunAsync(call.module, call.name, call.params, *call.callback)
                              : pTarget->DispatchFun(call.module, call.name, call.params);
    });
    return scripts::encodeAnswer(reply.toString(), std::exchange(m_pushes, {}));
}

void CustomAiWebView::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel /*level*/, const QString& message,
                                               int line, const QString& /*source*/)
{
    qCDebug(webLog) << "Console, line" << line << message;
}

bool CustomAiWebView::acceptNavigationRequest(const QUrl& url, NavigationType /*type*/, bool /*isMainFrame*/)
{
    // The engine hands a link of a scheme that it cannot load itself to the desktop once this has accepted it.
    if (!loadsInThePage(url)) {
        openOutside(url);
        return false;
    }

    qCDebug(webLog) << "webView:(WebView *)sender decidePolicyForNavigationAction {}";
    qCDebug(webLog) << "main frame url "
                    << url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (pTarget)
        pTarget->decidePolicyForNavigationAction(url.url());
    return true;
}

QWebEnginePage* CustomAiWebView::createWindow(WebWindowType /*type*/)
{
    qCDebug(webLog) << "webView:(WebView *)sender decidePolicyForNewWindowAction {}";
    return new LinkCatcher(profile(), this);
}
