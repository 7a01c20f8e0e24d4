/*
 * Covers the border between plug-in and host: functions looked up in tables that may lack them,
 * host objects held by owners, and callbacks that the host makes into C++ objects. The tests
 * change the table between calls and use logs to see what really reached it.
 */
#include "devhost/core/live_objects.h"
#include "sdk/callbacks.h"
#include "sdk/entries/app.h"
#include "sdk/entries/siblings.h"
#include "sdk/strings.h"
#include "tests/support/call_log.h"
#include "tests/support/log_lines.h"
#include "tests/support/own_process.h"
#include "tests/support/test_host.h"

namespace {

using Entries = test::HostTest;

TEST_F(Entries, AreLookedUpAtEveryCall)
{
    const test::CallLog log(entries());
    entries().answer<HostAppExGetRegion>(7);
    EXPECT_EQ(HostAppExGetRegion(), 7);
    entries().remove<HostAppExGetRegion>();
    // A missing entry yields a zero value instead of failing, and the attempt is logged like the
    // call before it.
    EXPECT_EQ(HostAppExGetRegion(), 0);
    EXPECT_THAT(log.calls(), testing::ElementsAre("HostAppExGetRegion", "HostAppExGetRegion"));
}

TEST_F(Entries, AMissingOneIsLoggedOnce)
{
    // Other tests in a shared process might have used up the single message already.
    if (!test::isInOwnProcess()) // Once in the life of the process.
        return;
    const test::LogLines log;
    entries().remove<HostAppGetMainFrame>();

    EXPECT_EQ(HostAppGetMainFrame(), nullptr);
    EXPECT_EQ(HostAppGetMainFrame(), nullptr);
    EXPECT_THAT(log.lines(), testing::ElementsAre("The host has no HostAppGetMainFrame (54/36)"));
}

TEST_F(Entries, ASiblingOrItsFunctionMayBeAbsent)
{
    entries().answer<OcrExtGetLastError>(42);
    entries().remove<OcrExtRecognize>();
    EXPECT_EQ(OcrExtGetLastError.in(sdk::findTable(OcrExt))(), 42);
    // in() gives a null pointer for a missing function, so a caller has to test it before the
    // call.
    EXPECT_EQ(OcrExtRecognize.in(sdk::findTable(OcrExt)), nullptr);

    entries().remove(OcrExt);
    EXPECT_EQ(OcrExtGetLastError.in(sdk::findTable(OcrExt)), nullptr);
}

TEST_F(Entries, AnOwnerDestroysItsObjectExactlyOnce)
{
    const test::CallLog log(entries());
    {
        sdk::WideString first(L"first");
        sdk::WideString second(L"second");
        EXPECT_FALSE(devhost::liveObjects().empty());
        // The assignment destroys the object that first held and takes over the other one. The
        // emptied second destroys nothing, so the end of the block adds just one more call.
        first = std::move(second);
        EXPECT_EQ(log.calls("HostWideStringDestroy").size(), 1U);
        EXPECT_EQ(first.text(), L"second");
    }
    EXPECT_EQ(log.calls("HostWideStringDestroy").size(), 2U);
}

TEST(Callbacks, NoExceptionReachesTheHost)
{
    struct Client {
        int divide(int divisor) { return divisor ? value / divisor : throw std::invalid_argument("zero"); }
        int value = 12;
    } client;

    EXPECT_EQ(sdk::callback<&Client::divide>(&client, 4), 3);
    // The exception ends inside callback(), and the host gets 0.
    EXPECT_EQ(sdk::callback<&Client::divide>(&client, 0), 0);
}

} // namespace
