#pragma once

#include "assistant/web/web_view.h"
#include "devhost/core/strings.h"
#include "tests/support/test_host.h"
#include "tests/support/web_page.h"

#include <functional>
#include <memory>
#include <optional>

/// A visible web view on the host's loopback service, with the test as its handler.
class WebViewTest : public test::HostTest, public IAiAsstWebView
{
protected:
    WebViewTest()
    {
        server().serve("/blank", {test::WebPage::kBlank});
        openView();
    }

    devhost::HttpServer& server() { return host().service().server(); }

    void openView()
    {
        view.reset();
        view = std::make_unique<WebViewInQt>(nullptr);
        view->setHandler(this);
        view->show();
        page.emplace(view.get());
    }

    void load(const QString& url)
    {
        const int before = endedLoads;
        view->loadRequest(url);
        ASSERT_TRUE(test::waitUntil([&] { return endedLoads > before; }));
    }

    void loadBlank() { load(server().url("/blank")); }
    void push(const QString& message) { view->postJavascript("window.__dispatchFun(" + message + "\n);"); }

    void OnDispatchFun(const wchar_t* /*module*/, const wchar_t* name, const wchar_t* params,
                       _t_ZT_WideString** out) override
    {
        calls.append(QString::fromWCharArray(name));
        devhost::assign(out, answer(calls.last(), QString::fromWCharArray(params)));
    }

    void OnAsyncDispatchFun(const wchar_t* /*module*/, const wchar_t* name, const wchar_t* params,
                            const wchar_t* callback) override
    {
        calls.append(QString::fromWCharArray(name));
        const QString reply = answer(calls.last(), QString::fromWCharArray(params));
        view->postJavascript(QString::fromWCharArray(callback) + '(' + reply + ");");
    }

    void OnWebPageDidOpen(QWidget*, const wchar_t*, int*) override { ++endedLoads; }
    void OnWebPageError(QWidget*, const wchar_t*, const wchar_t*, unsigned) override { ADD_FAILURE(); }

    /// Makes the replies; at first, each is the call's parameters.
    std::function<QString(const QString& name, const QString& params)> answer = [](auto&, auto& params) {
        return params;
    };
    QStringList calls;
    int endedLoads = 0;
    std::unique_ptr<WebViewInQt> view;
    std::optional<test::WebPage> page;
};
