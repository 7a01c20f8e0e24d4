/*
 * Tests signing in through the host's login plug-in and the JSON replies that the assistant's
 * helpers build. The Login tests remove plug-in entries or sign a user in, then read the answers
 * of CAiAsstLogin and getUser. The WindowRequests tests need no host, as they only hand parameter
 * strings to changeWindow and isShowAi. Replies are compared as whole strings, so the order of
 * keys and the closing newline count.
 */
#include "assistant/login.h"
#include "common/settings.h"
#include "document/device.h"
#include "document/services.h"
#include "sdk/entries/siblings.h"
#include "tests/support/test_host.h"

#include <QDialog>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr char kFailure[] = "{\"ret\":999}\n";
constexpr char kSuccess[] = "{\"ret\":0}\n";

using Login = test::HostTest;

TEST_F(Login, TheDialogSignsInUnlessItIsCancelled)
{
    // Escape comes first, since after Return the user is signed in and the token would no longer
    // be empty.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        // Queued beforehand, as OpenSignInDlg does not return until the dialog closes; the timer
        // fires in the dialog's own event loop, when it is the active modal widget.
        QTimer::singleShot(0, [key] {
            auto* name = QApplication::activeModalWidget()->findChild<QLineEdit*>();
            QTest::keyClicks(name, "Ada");
            QTest::keyClick(name, key);
        });
        EXPECT_EQ(CAiAsstLogin::OpenSignInDlg({}) != 0, key == Qt::Key_Return);
        EXPECT_EQ(CAiAsstLogin::GetUserToken().empty(), key == Qt::Key_Escape);
    }
    EXPECT_EQ(host().login().user(), "Ada");
}

TEST_F(Login, AMissingFunctionOrPluginGivesEmptyAnswers)
{
    host().login().signIn();
    entries().remove<LoginExtGetUserToken>();
    EXPECT_EQ(CAiAsstLogin::GetUserToken(), L"");
    EXPECT_EQ(CAiAsstLogin::GetRegionApiListHost(L"host", "zvd_ai_assistant_url"), L"");
    EXPECT_NE(CAiAsstLogin::GetEndPoint(), L"");

    entries().remove(LoginExt);
    EXPECT_EQ(CAiAsstLogin::OpenSignInDlg({}), 0);
    EXPECT_FALSE(CAiAsstLogin::IsAutoSignIn({}));
    EXPECT_EQ(CAiAsstLogin::GetEndPoint(), L"");
}

TEST_F(Login, GetUserDescribesOnlyASignedInUser)
{
    EXPECT_EQ(CAiAsstUtils::getUser(), kFailure);

    host().login().signIn();
    facts().continuousMode = true;
    settings::Text{LR"(HKEY_CURRENT_USER\SOFTWARE\Zorvo Software\Zorvo Meridan 13.0\plugins\VDOCServer)",
                   L"EnterpriseTenantID"}
        .write(L"tenant-é");
    // Both versions find the setting stored under 13.0, so the minor number 2 of the first plays
    // no part in the key.
    for (const char* version : {"13.2.1.45", "13"}) {
        facts().version = version;
        EXPECT_EQ(CAiAsstUtils::getUser(), R"({"data":{"enterpriseId":"tenant-é","supportCommand":1,"token":")"
                                               + host().login().token().toStdString() + R"(","uuid":")"
                                               + GetHardwareUUID() + "\"},\"ret\":0}\n");
    }
}

TEST(WindowRequests, OnlyAPositiveSizeResizes)
{
    const std::pair<const char*, QSize> cases[] = {
        {R"({"width":300,"height":200})", {300, 200}},
        {R"({"width":"300","height":"200"})", {300, 200}},
        {R"({"width":0,"height":200})", {}},
        {R"({"width":300,"height":-1})", {}},
        {R"({"width":[300],"height":1e30})", {}},
        {"[300,200]", {}},
        {"no JSON", {}},
    };
    for (const auto& [params, expected] : cases) {
        // A default QSize is -1 by -1 and invalid, so it still equals the empty expectation if the
        // callback was not called.
        QSize size;
        const std::string reply = CAiAsstUtils::changeWindow(params, [&](int w, int h) { size = {w, h}; });
        EXPECT_EQ(size, expected) << params;
        EXPECT_EQ(reply, expected.isValid() ? kSuccess : kFailure) << params;
    }
}

TEST(WindowRequests, ShowAiKeepsTheFlagWhenTheParametersDoNotParse)
{
    bool show = false;
    EXPECT_EQ(CAiAsstUtils::isShowAi(R"({"showAi":true})", show), kSuccess);
    EXPECT_EQ(CAiAsstUtils::isShowAi("{", show), kFailure);
    EXPECT_TRUE(show);
    // This parses but lacks showAi, so it fails as well and, unlike the broken text before it,
    // resets the flag.
    EXPECT_EQ(CAiAsstUtils::isShowAi("{}", show), kFailure);
    EXPECT_FALSE(show);
}

} // namespace
