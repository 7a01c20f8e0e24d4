/*
 * Checks which service addresses CAiAsstUrl reports and when it calls the client restricted. Tests
 * first set the host's cloud library, region or sign-in, then read the getters and compare them
 * with addresses of the host's own HTTP server. For the check, the answer served decides the
 * expected result, and the server's record of requests shows whether one was sent. Tests of
 * aborting and quitting hold that answer back and act while a second thread waits for it.
 */
#include "assistant/cloud_library.h"
#include "assistant/endpoints.h"
#include "assistant/http_request.h"
#include "common/settings.h"
#include "sdk/cloud.h"
#include "sdk/entries/siblings.h"
#include "tests/support/test_host.h"

#include <QDir>
#include <QLibrary>
#include <QLibraryInfo>
#include <QTimer>

#include <future>

using devhost::Service;
using testing::IsEmpty;

namespace {

class Endpoints : public test::HostTest
{
protected:
    devhost::HttpServer& server() { return host().service().server(); }
    std::wstring url(const QString& path) { return server().url(path).toStdWString(); }

    // The hold is set before the thread starts, or the request could be answered at once. The
    // future is returned once the server has recorded a check request; one recorded earlier in the
    // test would end the wait too soon.
    template<typename Work>
    auto startHeldCheck(Work work)
    {
        server().hold(Service::kCheckPath);
        // The policy matters: a deferred task would run only in get(), and the wait below would
        // see no request.
        auto result = std::async(std::launch::async, work);
        EXPECT_TRUE(test::waitUntil([&] { return !server().requests(Service::kCheckPath).empty(); }));
        return result;
    }
};

TEST_F(Endpoints, DefaultsComeFromTheCloudLibrary)
{
    host().service().setAddress(sdk::cloud::kChatbotUrlKey, {});
    const CAiAsstUrl endpoints;
    EXPECT_EQ(endpoints.GetAiUrl(), url(Service::kAssistantPath));
    EXPECT_EQ(endpoints.GetAiCheckUrl(), url(Service::kCheckPath));
    EXPECT_EQ(endpoints.GetChatbotUrl(), L"");

    // Without a folder "zqplugins", the library is looked for in the host's folder itself.
    facts().appFolder += "/zqplugins";
    EXPECT_EQ(CAiAsstUrl().GetAiUrl(), url(Service::kAssistantPath));
}

TEST_F(Endpoints, WithoutTheLibraryThereAreNoneAndTheClientIsRestricted)
{
    facts().appFolder = scratchPath({});
    CAiAsstUrl endpoints;
    EXPECT_EQ(endpoints.GetAiUrl() + endpoints.GetAiCheckUrl() + endpoints.GetChatbotUrl(), L"");
    EXPECT_TRUE(endpoints.IsIPRestriction());
}

TEST_F(Endpoints, TheLibraryIsAlsoLookedForThreeLevelsAboveTheProgram)
{
    // Three levels up from Editor/Contents/Programs is the scratch folder itself, where the link
    // below puts the library.
    const QString programFolder = scratchPath("Editor/Contents/Programs");
    ASSERT_TRUE(QDir().mkpath(programFolder));
    const auto hasPlatform = [&](const QString& hostFolder) {
        QLibrary library;
        return loadCloudPlatform(library, hostFolder, programFolder) != nullptr;
    };
    const QString bareHost = scratchPath("Editor");
    EXPECT_FALSE(hasPlatform(bareHost));
    ASSERT_TRUE(QFile::link(facts().appFolder + "/zqplugins/libzqcsdk.so", scratchPath("libzqcsdk.so")));
    EXPECT_TRUE(hasPlatform(bareHost));

    // The first library that loads is taken, though it lacks the function.
    const QString otherLibrary = QLibraryInfo::location(QLibraryInfo::LibrariesPath) + "/libQt5Core.so.5";
    ASSERT_TRUE(QFile::link(otherLibrary, scratchPath("Editor/Contents/libzqcsdk.so")));
    EXPECT_FALSE(hasPlatform(scratchPath("Editor/Contents")));
}

TEST_F(Endpoints, AFailingStepOfTheLibraryLeavesNone)
{
    for (const QByteArray step : {"platform", "ticket", "status", "client", "config", "none"}) {
        // Whichever step fails, all three addresses are empty. "none" is the control that yields
        // some, and as the last value it also stays set after the loop.
        qApp->setProperty("failingCloudStep", step);
        const CAiAsstUrl endpoints;
        EXPECT_EQ((endpoints.GetAiUrl() + endpoints.GetAiCheckUrl() + endpoints.GetChatbotUrl()).empty(),
                  step != "none")
            << step.toStdString();
    }
}

TEST_F(Endpoints, SigningInSwitchesToRegionalHostsOnlyInFurtherRegions)
{
    host().login().signIn("ada");
    entries().replace<LoginExtGetCurHostUrl>([](QString*) {});
    entries().replace<LoginExtGetRecordHostUrl>([](QString* out) { *out = "recorded"; });
    entries().replace<LoginExtGetRegionApiListHost>(
        [](QString endPoint, QString user, QString key, QString* out) { *out = endPoint + '/' + user + '/' + key; });

    CAiAsstUrl endpoints;
    const std::wstring usual = url(Service::kAssistantPath);
    // -1 counts as a further region, so the rule is "neither 0 nor 1", not "greater than 1".
    for (const int region : {0, 1, 2, -1}) {
        facts().region = region;
        endpoints.UpdateApiURL(true);
        const bool regional = region != 0 && region != 1;
        EXPECT_EQ(endpoints.GetAiUrl(), regional ? L"recorded/ada/zvd_ai_assistant_url" : usual);
        EXPECT_EQ(endpoints.GetAiCheckUrl() == L"recorded/ada/zvd_ai_assistant_check", regional);
        EXPECT_EQ(endpoints.GetChatbotUrl(), url(Service::kChatbotPath));
        endpoints.UpdateApiURL(false);
        EXPECT_EQ(endpoints.GetAiUrl(), usual);
    }

    // The region is still -1 from the last pass, so the regional address is due; without the
    // plug-in it is empty, and the usual one does not take its place.
    entries().remove(LoginExt);
    endpoints.UpdateApiURL(true);
    EXPECT_EQ(endpoints.GetAiUrl(), L"");
}

TEST_F(Endpoints, TheServicesAnswerDecidesTheCheck)
{
    // Text that is not JSON passes, but JSON without a true "support" does not, nor does status
    // 500 with a supporting body. The length 11 keeps the leading zero byte and the ten characters
    // after it; without it the QByteArray would end at the zero byte and repeat the empty case.
    const struct {
        int status;
        QByteArray body;
        bool restricted;
    } cases[] = {
        {200, R"({"data":{"support":true}})", false},
        {200, R"({"data":{"support":false}})", true},
        {200, R"({"data":1})", true},
        {200, "{}", true},
        {200, "Plain text", false},
        {200, "", true},
        {200, QByteArray("\0Plain text", 11), true},
        {500, R"({"data":{"support":true}})", true},
    };
    CAiAsstUrl endpoints;
    for (const auto& [status, body, restricted] : cases) {
        server().serve(Service::kCheckPath, {body, "application/json", status});
        EXPECT_EQ(endpoints.IsIPRestriction(), restricted) << status << ' ' << body.toStdString();
    }

    const devhost::HttpServer::Request request = server().requests(Service::kCheckPath).at(0);
    EXPECT_EQ(request.target, "/check?an=Zorvo%20Lumen%20for%20mac&av=1.0.0&sys=mac");
    EXPECT_THAT(request.headers, testing::Contains("User-Agent: Zorvo Meridan"));
}

TEST_F(Endpoints, TheCheckIsSkippedInRegionZeroAndWhenSwitchedOff)
{
    // The service would refuse this client, so a false result means that its answer was not used.
    host().service().setClientSupported(false);
    facts().region = sdk::kRegionChina;
    EXPECT_FALSE(CAiAsstUrl().IsIPRestriction());

    facts().region = sdk::kRegionGlobal;
    settings::kCheckClient.write(0);
    EXPECT_FALSE(CAiAsstUrl().IsIPRestriction());
    EXPECT_THAT(server().requests(Service::kCheckPath), IsEmpty());
}

TEST_F(Endpoints, AnotherThreadCanAbortTheCheckWhileOrBeforeItRuns)
{
    CAiAsstUrl endpoints;
    auto restricted = startHeldCheck([&] { return endpoints.IsIPRestriction(); });
    endpoints.AbortCheck();
    EXPECT_TRUE(restricted.get());
    // The abort outlasts the call it ended: a later check on the same object is restricted too.
    EXPECT_TRUE(endpoints.IsIPRestriction());
}

TEST_F(Endpoints, QuittingTheApplicationEndsAPendingRequest)
{
    auto body =
        startHeldCheck([address = url(Service::kCheckPath)] { return CAiAsstHttpRequest().HttpGet(address, {}); });
    // quit() has no effect before exec() runs, so it is queued for the event loop.
    QTimer::singleShot(0, &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_EQ(body.get(), L"");
}

} // namespace
