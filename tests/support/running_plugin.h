#pragma once

/// \file
/// Fixtures in which the plug-in runs in the development host.

#include "tests/support/test_host.h"
#include "tests/support/web_page.h"

#include <optional>

namespace test {

/// Which copy of the plug-in a test runs. Only the linked-in one can be reached through theApp.
enum class PluginCopy { Library, LinkedIn };

/// A host with a main window and a signed-in user, in which the plug-in has yet to start.
/// The tips count as seen, and the service's pages are blank: the test is the only one to call the bridge.
class PluginTest : public HostTest
{
protected:
    explicit PluginTest(PluginCopy copy = PluginCopy::Library);

    /// Returns as soon as the client check has begun.
    devhost::Plugin& loadPlugin();
    /// Returns once the assistant's button is on the ribbon.
    void startPlugin();

    /// Presses that button. Answers the pane's page, once it has loaded and reported ready.
    WebPage openAssistant();

    /// The content of a pane of the current window; null until the pane has been shown.
    QWidget* pane(const char* name = "AiAssistant") { return taskPanes().paneWidget(name); }
    devhost::TaskPanes& taskPanes() { return desktop().currentWindow().taskPanes(); }
    QAction* ribbonAction(const QString& name) { return desktop().currentWindow().ribbon().findAction(name); }
    devhost::HttpServer& server() { return host().service().server(); }

    /// Has the three tips offered, as after a fresh installation.
    static void forgetTipsWereSeen();

private:
    PluginCopy m_copy;
};

/// The same, gone on to where the user works: the plug-in started, a document of three pages open, and the assistant's
/// pane showing a page that is ready.
/// \code
/// TEST_F(Reading, TheTextOfAPage)
/// {
///     open(test::PdfBuilder().page({"Hello"}), "hello.pdf");
///     EXPECT_EQ(page().callJson("getMetaData")["data"]["fileName"], "hello.pdf");
/// }
/// \endcode
class AssistantTest : public PluginTest
{
protected:
    using PluginTest::PluginTest;

    void SetUp() override;

    WebPage& page() { return *m_page; }

private:
    std::optional<WebPage> m_page;
};

} // namespace test
