/*
 * Checks the toolkit's signal: its order of calls, blocking, exceptions, nesting, threads and
 * posted handlers. Handlers connected without a receiver run during the emission, one after the
 * other. Those connected with a receiver wait for the event loop, so the tests with receivers call
 * flushEvents before they expect such a handler to have run.
 */
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "toolkit/controls/buttons/check_box.h"
#include "toolkit/core/signal.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

namespace VUVUre {
namespace {

using testing::ElementsAre;

TEST(Signal, CallsHandlersInOrderUnlessBlocked)
{
    Signal<std::string> signal;
    std::string calls;
    // Takes its text by value and changes it; the second handler must still see "a".
    signal.connect([&](std::string text) { calls += "1" + std::exchange(text, "changed"); });
    EXPECT_EQ(signal.connect(nullptr), ConnectionId::None);
    signal.connect([&](const std::string& text) { calls += "2" + text; });

    signal("a");
    {
        const auto outer = signal.blockScoped();
        {
            // The end of the inner block must restore the blocked state it found, not unblock the
            // signal: "b" below is still dropped.
            const auto inner = signal.blockScoped();
        }
        signal("b");
    }
    signal("c");
    signal.setBlocked(true);
    signal("d");
    EXPECT_EQ(calls, "1a2a1c2c");
}

TEST(Signal, AThrowingHandlerEndsOnlyThatEmission)
{
    Signal<bool> signal;
    int later = 0;
    signal.connect([](bool fail) {
        if (fail)
            throw std::runtime_error("failed");
    });
    signal.connect([&](bool) { ++later; });

    signal(true);
    EXPECT_EQ(later, 0);
    // It takes another thread to notice: handlers may emit again on their own thread, so an
    // emission from here could pass a lock that was still held.
    std::thread([&] { signal(false); }).join(); // Would hang if the lock were still held.
    EXPECT_EQ(later, 1);
}

TEST(Signal, HandlersMayEmitConnectAndDisconnect)
{
    Signal<int> signal;
    std::vector<std::string> calls;
    const auto recorder = [&](const char* name) {
        return [&, name](int value) { calls.push_back(name + std::to_string(value)); };
    };
    // Declared ahead because the first handler refers to it, and filled in only after that handler
    // is connected.
    ConnectionId dropped{};
    // Emitting 1 runs this handler first. It removes itself and "dropped", adds "added" and emits
    // 2, which reaches "kept" and "added". Back in the outer emission only "kept" gets 1, because
    // "added" joined after that emission began.
    const ConnectionId once = signal.connect([&](int) {
        signal.disconnect(once);
        signal.disconnect(dropped);
        signal.connect(recorder("added"));
        signal(2);
    });
    dropped = signal.connect(recorder("dropped"));
    signal.connect(recorder("kept"));

    signal(1);
    EXPECT_THAT(calls, ElementsAre("kept2", "added2", "kept1"));
}

TEST(Signal, EmissionsOfSeveralThreadsTakeTurns)
{
    constexpr int kEmissions = 2000;
    Signal<> signal;
    int count = 0;
    // Reading, yielding and writing back would lose counts if two emissions overlapped; only
    // strict turns reach 4000.
    signal.connect([&] {
        const int before = count;
        std::this_thread::yield();
        count = before + 1;
    });
    const auto emitAll = [&] {
        for (int i = 0; i < kEmissions; ++i)
            signal();
    };

    std::thread other(emitAll);
    emitAll();
    other.join();
    EXPECT_EQ(count, 2 * kEmissions);
}

TEST(Signal, APostedHandlerRunsLaterOnItsOwnCopies)
{
    const test::Form form(test::widgetXml("QCheckBox", "box"));
    auto signal = std::make_unique<Signal<std::vector<int>&>>();
    std::vector<int> seen;
    // Gets a copy of {1}, taken before the next handler appends 2 to the caller's vector. Emptying
    // that copy later leaves the caller's {1, 2} alone.
    signal->connect(form.control("box").get(), [&](std::vector<int>& items) { seen = std::exchange(items, {}); });
    signal->connect([](std::vector<int>& items) { items.push_back(2); });

    std::vector<int> items{1};
    (*signal)(items);
    // The pending call must outlive the signal that posted it.
    signal.reset();
    EXPECT_TRUE(seen.empty());

    test::flushEvents();
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_THAT(items, ElementsAre(1, 2));
}

TEST(Signal, APostedHandlerNeedsAReceiverThatIsAliveAndWatched)
{
    test::Form form({test::widgetXml("QCheckBox", "before"), test::widgetXml("QCheckBox", "after")});
    test::Placed<CheckBox> unwatched;
    test::Placed<CheckBox> dead;
    Signal<> signal;
    // None of these receivers may be called, each for a different reason, and none may stop the
    // emission before its last handler.
    for (const BaseGUIObject* receiver :
         std::vector<BaseGUIObject*>{form.control("before").get(), form.control("after").get(), unwatched.control.get(),
                                     dead.control.get(), nullptr})
        signal.connect(receiver, [] { ADD_FAILURE(); });
    bool reachedTheEnd = false;
    signal.connect([&] { reachedTheEnd = true; });

    dead.control.reset();
    delete form.widget("before");
    signal();
    // Deleted between emission and delivery, so the call already posted has to be dropped.
    delete form.widget("after");
    test::flushEvents();
    EXPECT_TRUE(reachedTheEnd);
}

} // namespace
} // namespace VUVUre
