/*
 * Compares a call through the whole bridge with a bare prompt() that is answered at once, so that
 * the ratio shows what the bridge adds. Both sides load the same blank page from the test server,
 * run the same loop of 500 round trips, and must end with the same reply.
 */
#include "assistant/web/web_view.h"
#include "bench/ratio.h"
#include "sdk/entries/strings.h"
#include "tests/support/test_host.h"
#include "tests/support/web_page.h"

#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

/// So many in each script that the cost of running the script itself does not count.
constexpr int kRoundTrips = 500;
constexpr wchar_t kReply[] = L"{\"ret\":0}\n";

// Does next to nothing, so that the time measured is the bridge's and not a handler's.
class QuickHandler final : public IAiAsstWebView
{
    void OnDispatchFun(const wchar_t*, const wchar_t*, const wchar_t*, _t_ZT_WideString** out) override
    {
        HostWideStringSetText(*out, kReply);
    }
    void OnAsyncDispatchFun(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*) override {}
    void OnWebPageDidOpen(QWidget*, const wchar_t*, int*) override {}
    void OnWebPageError(QWidget*, const wchar_t*, const wchar_t*, unsigned) override {}
};

class BarePage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

private:
    // Answers without a dialog and without any encoding, which makes it the baseline.
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString* result) override
    {
        *result = QString::fromWCharArray(kReply);
        return true;
    }
};

QString serveBlankPage(test::TestHost& host)
{
    devhost::HttpServer& server = host.host().service().server();
    server.serve("/blank", {test::WebPage::kBlank});
    return server.url("/blank");
}

void repeat(benchmark::State& state, QWidget& window, const QString& roundTrip)
{
    test::WebPage page(&window);
    page.waitUntilLoaded();
    // The value of a for loop is that of its last pass, so the script's result is the last reply.
    // The call is filled in last, so a "%" in it would not be replaced.
    const QString script = QString("for (let i = 0; i < %1; ++i) %2").arg(kRoundTrips).arg(roundTrip);

    for ([[maybe_unused]] auto round : state) {
        // The tests' way of waiting sleeps between events, and each round trip would pay for that.
        QEventLoop loop;
        // Capturing by reference works because exec() below does not return before this callback
        // has ended the loop.
        page.engine()->runJavaScript(script, [&](const QVariant& lastReply) {
            if (lastReply != QString::fromWCharArray(kReply))
                state.SkipWithError("The page did not get the reply");
            loop.quit();
        });
        loop.exec();
    }
}

void callBridge(benchmark::State& state)
{
    test::TestHost host;
    // Declared before the view, and so destroyed after it, as the view keeps a bare pointer to it.
    QuickHandler handler;
    WebViewInQt view(nullptr);
    view.setHandler(&handler);
    view.loadRequest(serveBlankPage(host));
    repeat(state, view, "external.DispatchFun('assistant', 'onReady', '{}')");
}

void callPrompt(benchmark::State& state)
{
    test::TestHost host;
    // In memory, as the plug-in's pages are, and not shared with any other program on the machine.
    QWebEngineProfile profile;
    // Has to come after the profile: locals go in reverse order, and the page, which the window
    // owns through the view, must be gone before its profile.
    QWidget window;
    auto* view = new QWebEngineView(&window);
    view->setPage(new BarePage(&profile, view));
    view->load(QUrl(serveBlankPage(host)));
    repeat(state, window, "prompt('onReady', '{}')");
}

const bench::Ratio roundTrip("bridge/500 round trips, to as many of a bare prompt()", 2, callBridge, callPrompt);

} // namespace
