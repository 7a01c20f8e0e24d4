/*
 * Ties a web page to the plug-in's handler. Scripts and storage requests go out through the page
 * object, while the page's calls come in through DispatchFun() and DispatchFunAsync(), which check
 * them, convert the strings and turn exceptions into a failure reply. While the engine is busy
 * with a call, nothing here may wait for a script, so the methods that return a result test for
 * that first. Both outcomes of a load end in the same report to the handler.
 */
#include "assistant/web/web_view.h"

#include "assistant/web/log.h"
#include "assistant/web/page.h"
#include "assistant/web/scripts.h"
#include "document/services.h"
#include "sdk/callbacks.h"
#include "sdk/strings.h"

#include <QStringList>
#include <QSysInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr QSize kInitialSize(300, 300);
constexpr std::chrono::seconds kLoadTimeout(15);

/// Qt cannot convert a longer text, and counts the bytes of a much longer one wrongly.
constexpr std::size_t kLongestReply = 250'000'000;

// Compared with the whole of productVersion(), so "10.15" keeps the engine's own user agent.
constexpr char kSystemWithOwnUserAgent[] = "10.14";
constexpr char kOwnUserAgent[] = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_14_6) AppleWebKit/605.1.15 "
                                 "(KHTML, like Gecko) Version/12.1.2 Safari/605.1.15";

QString failureReply()
{
    return QString::fromStdString(CAiAsstUtils::GetReturnJson(false));
}

/// The handler is given C strings, which a zero would cut short: a call of "getMetaData\0x" would run "getMetaData".
bool holdsZero(const QStringList& texts)
{
    return std::any_of(texts.begin(), texts.end(), [](const QString& text) { return text.contains(QChar(0)); });
}

/// The reply that \p handle gives, or the failure reply when it throws.
template<typename Handle>
QString replyOrFailure(Handle handle)
{
    try {
        return handle();
    } catch (...) {
        // This has to stay inside the catch block, since the exception is current only there.
        sdk::reportCurrentException();
        return failureReply();
    }
}

/// Unlike QString::fromStdWString(), does not take the first character for a byte-order mark.
QString toQString(const std::wstring& text)
{
    if (text.size() > kLongestReply)
        throw std::length_error("The reply is too long for the page");
    // A byte-order mark counts as one only at the very start, so a space takes that place during
    // the conversion and is then removed.
    return QString::fromStdWString(L' ' + text).remove(0, 1);
}

} // namespace

// Replaces delete in the unique_ptr: giving up the page means calling its own release().
void WebViewInQt::ReleasePage::operator()(CustomAiWebView* page) const
{
    page->release();
}

WebViewInQt::WebViewInQt(QWidget* parent)
    : QWidget(parent)
    , m_page(new CustomAiWebView(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(kInitialSize);

    auto* view = new QWebEngineView(this);
    view->setPage(m_page.get());
    // Focus that is given to this widget passes on to the view, which handles the keys.
    setFocusProxy(view);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(view);

    connect(this, &WebViewInQt::SignalAcceptNatigationRequest, this, &WebViewInQt::accpetNavigationRequest);
}

WebViewInQt::WebViewInQt(const QString& url, QWidget* parent)
    : WebViewInQt(parent)
{
    // Set before the load below, so that its first request already carries it.
    if (QSysInfo::productVersion() == kSystemWithOwnUserAgent)
        m_page->profile()->setHttpUserAgent(kOwnUserAgent);

    auto* timeout = new QTimer(this);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, this, [this] { m_page->triggerAction(QWebEnginePage::Stop); });
    // The overload without arguments restarts the same 15 seconds, so progress at second 14 moves
    // the limit to second 29. start(int) would take the progress percentage for milliseconds.
    connect(m_page.get(), &QWebEnginePage::loadProgress, timeout, qOverload<>(&QTimer::start));
    // The limit ends with the first load that finishes; later calls of loadRequest() run without
    // one.
    connect(m_page.get(), &QWebEnginePage::loadFinished, timeout, &QObject::deleteLater);
    timeout->start(kLoadTimeout);

    loadRequest(url);
}

// Members go before the base class deletes the child widgets, so the page is released while its
// view still exists.
WebViewInQt::~WebViewInQt() = default;

void WebViewInQt::loadRequest(const QString& url)
{
    m_page->loadAndTrust(QUrl(url));
}

void WebViewInQt::postJavascript(const QString& script)
{
    m_page->post(script);
}

QString WebViewInQt::runJavascript(const QString& script)
{
    if (CustomAiWebView::isEngineBusy()) {
        postJavascript(script);
        return {};
    }

    // The result is not logged: a script can answer the token, or stored data.
    const QVariant result = m_page->evaluate(script, QWebEngineScript::MainWorld);
    if (!result.isValid())
        qCDebug(webLog) << "JavaScript execution error: the script gave no result";
    // Strings, numbers and booleans become text, but an object or array gives an empty string, so
    // a script has to stringify those itself.
    return result.toString();
}

QString WebViewInQt::GetStorageData()
{
    // Unlike in runJavascript(), nothing is posted instead, as a read whose result nobody receives
    // is of no use.
    if (CustomAiWebView::isEngineBusy())
        return {};
    // The application world shares the document's storage but not its JavaScript objects, so a
    // page that redefines JSON.stringify does not change what is read.
    return m_page->evaluate(scripts::readStorage(), QWebEngineScript::ApplicationWorld).toString();
}

void WebViewInQt::SetStorageData(const QString& json)
{
    m_page->run(scripts::writeStorage(json), QWebEngineScript::ApplicationWorld,
                [self = QPointer(this)](const QVariant& origin) {
                    // The result may come after the widget is gone, hence the QPointer. Without a
                    // valid result, the origin of an earlier write stays recorded.
                    if (self && origin.isValid())
                        self->m_restoredOrigin = origin.toString();
                });
}

bool WebViewInQt::isStorageRestored() const
{
    // Compares origins instead of keeping a flag: after a restore at one origin, a loadRequest()
    // to another makes this false again. Before any write the recorded origin is empty, which
    // matches nothing.
    return m_page->trustedOrigin().includes(QUrl(m_restoredOrigin));
}

QVariant WebViewInQt::DispatchFun(const QString& module, const QString& name, const QString& params)
{
    qCDebug(webLog) << "WebViewInQt::DispatchFun-----strModule = " << module;
    qCDebug(webLog) << "WebViewInQt::DispatchFun-----strFuncName = " << name;
    qCDebug(webLog) << "WebViewInQt::DispatchFun-----strParam = " << params;
    if (!m_handler)
        return scripts::kRefusal;
    if (holdsZero({module, name, params}))
        return failureReply();

    return replyOrFailure([&] {
        sdk::WideString reply;
        // The converted strings live until this statement ends, so the handler must copy what it
        // wants to keep.
        m_handler->OnDispatchFun(module.toStdWString().c_str(), name.toStdWString().c_str(),
                                 params.toStdWString().c_str(), reply.out());
        // Converted inside the lambda, so that the length_error for an overlong reply also becomes
        // the failure reply.
        return toQString(reply.text());
    });
}

QVariant WebViewInQt::DispatchFunAsync(const QString& module, const QString& name, const QString& params,
                                       const QString& callback)
{
    qCDebug(webLog) << "WebViewInQt::DispatchFunAsync-----strModule = " << module;
    qCDebug(webLog) << "WebViewInQt::DispatchFunAsync-----strFuncName = " << name;
    qCDebug(webLog) << "WebViewInQt::DispatchFunAsync-----strParam = " << params;
    qCDebug(webLog) << "WebViewInQt::DispatchFunAsync-----callback = " << callback;
    if (!m_handler)
        return scripts::kRefusal;
    if (holdsZero({module, name, params, callback}))
        return failureReply(); // And no callback is run.

    return replyOrFailure([&] {
        m_handler->OnAsyncDispatchFun(module.toStdWString().c_str(), name.toStdWString().c_str(),
                                      params.toStdWString().c_str(), callback.toStdWString().c_str());
        // Empty means that the handler took the call without throwing; it carries no result.
        return QString();
    });
}

void WebViewInQt::loadStart()
{
    Q_EMIT Signals_LoadStart();
}

void WebViewInQt::loadFinish(const QString& /*url*/, const QString& /*html*/)
{
    reportEndOfLoad();
}

void WebViewInQt::loadError()
{
    reportEndOfLoad();
}

void WebViewInQt::reportEndOfLoad()
{
    // The handler gets the same three nulls after a good load and a failed one, so it cannot tell
    // them apart by this call.
    if (m_handler)
        sdk::guarded([this] { m_handler->OnWebPageDidOpen(nullptr, nullptr, nullptr); });
}

void WebViewInQt::decidePolicyForNavigationAction(const QString& url)
{
    // This merely announces the address: nothing comes back from the signal that could stop the
    // navigation.
    Q_EMIT SignalAcceptNatigationRequest(url);
}
