// A user and a page that act at random. A seed always gives the same steps, though the workers keep their own pace.
// To try other seeds than the suite's: AIASSISTANT_FIRST_SEED=100 ./dev test -R RandomUse

#include "tests/support/chat_workers.h"
#include "tests/support/files.h"
#include "tests/support/modal_user.h"
#include "tests/support/running_plugin.h"
#include "tests/support/user.h"

#include <iostream>
#include <map>
#include <random>

namespace {

using test::PdfBuilder;

constexpr int kSteps = 80;

struct Call {
    const char* name;
    const char* params;
};

constexpr Call kCalls[] = {
    {"getDocInfo", R"({"textLimit":2})"}, // From then on, a selection makes the plug-in ask.
    {"getDocText", R"({"startPage":0})"},
    {"getAttachmentsInfo", ""},
    {"addToNote", R"({"contents":"A note"})"},
    {"clickDocumentQAReference", R"({"type":1,"source":[{"pageIndex":1,"rects":[[792,0,0,612]]}]})"},
    {"executeCmd", R"({"list":[{"function":"delete-page","args":{"PageIndexes":"1"}}]})"},
    {"needFile", R"({"list":[{"function":"insert-page-from-file","args":{"PageIndex":1}}]})"},
    {"openDocFromChatWithDoc", ""},
    {"onPasteExceedLimitConfirm", ""},
    {"toLogin", ""},
    {"popupTipOnOk", ""},
};

/// What the page does with the pushes that it has got.
constexpr char kAnswerBatch[] = R"js({
    const batch = testPushes.filter(push => push.name === 'translateBatch').pop()?.data;
    const reply = {...batch, message: 'success', response: batch?.texts.map(text => 'fr ' + text)};
    external.DispatchFun('', 'translateBatchCallback', JSON.stringify(reply));
})js";
constexpr char kNoteOnSelection[] = R"js({
    const originData = testPushes.filter(push => push.name === 'callAI').pop()?.data.originData;
    external.DispatchFun('', 'addToNote', JSON.stringify({contents: 'An answer', originData}));
})js";
constexpr char kChatWithAttachment[] = R"js({
    const id = JSON.parse(external.DispatchFun('', 'getAttachmentsInfo', '')).data?.[0]?.id;
    external.DispatchFunAsync('', 'getDocContent', JSON.stringify({id}), 'Object');
})js";

class RandomUse : public test::PluginTest, public testing::WithParamInterface<int>
{
protected:
    RandomUse()
    {
        const QByteArray attachment = PdfBuilder().pages(5).bytes();
        addSource("short.pdf", PdfBuilder().pages(2).attach("attached.pdf", attachment));
        addSource("long.pdf", PdfBuilder().pages(12, 10));
        addSource("mixed.pdf", PdfBuilder().pages(1).page().picture({72, 72, 200, 100}).pages(1).rotate(90));
    }

    void takeStep()
    {
        struct Step {
            const char* name;
            unsigned weight;
            std::function<void()> take;
        };
        const Step steps[] = {
            {"open", 6, [this] { editor().open(anySource()); }},
            {"select", 3, [this] { select(); }},
            {"call", 8, [this] { call(anyOf(kCalls)); }},
            {"note", 2, [this] { page().run(kNoteOnSelection); }},
            {"undo", 1, [this] { undo(); }},
            {"chat", 3, [this] { chat(); }},
            {"chat with an attachment", 2, [this] { page().run(kChatWithAttachment); }},
            {"translate", 4, [this] { translate(); }},
            {"answer a batch", 5, [this] { page().run(kAnswerBatch); }},
            {"cancel", 2, [this] { callJob("cancelTranslate"); }},
            {"continue", 1, [this] { callJob("continueTranslate"); }},
            {"view", 3, [this] { callJob("viewTranslation"); }},
            {"change windows", 1, [this] { changeWindows(); }},
            {"sign out", 1, [this] { host().login().signOut(); }},
            {"close", 2, [this] { editor().close(editor().activeDocument()); }},
            {"unload", 1, [this] { unload(); }},
        };
        std::vector<const Step*> lots;
        for (const Step& step : steps)
            lots.insert(lots.end(), step.weight, &step);

        const Step& step = *anyOf(lots);
        std::cout << step.name << std::endl; // So that the way to a crash is on record.
        planForDialogs();
        step.take();
        test::flushEvents();
    }

    /// Closes the documents, and lets the page of each window notice: a pane hears only of its own window's.
    void closeAll()
    {
        while (!editor().documents().empty())
            editor().close(editor().documents().back().get());
        for (auto& [window, page] : m_pages)
            page.call("continueTranslate");
    }

    void unload()
    {
        host().unloadPlugin();
        m_started = false;
    }

    std::map<QString, QByteArray> sources;

private:
    template<typename Choices>
    auto anyOf(const Choices& choices) -> decltype(*std::begin(choices))
    {
        return *std::next(std::begin(choices), static_cast<int>(m_random() % std::size(choices)));
    }
    bool oneIn(unsigned count) { return m_random() % count == 0; }

    void addSource(const QString& name, const PdfBuilder& pdf) { sources[pdf.write(scratchPath(name))] = pdf.bytes(); }
    QString anySource() { return anyOf(sources).first; }

    /// The editor goes on while a dialog is open.
    void planForDialogs()
    {
        const std::function<void()> events[] = {
            [] {},
            [] {},
            [this] { editor().close(editor().activeDocument()); },
            [this] { host().login().signOut(); },
            [this] { unload(); },
        };
        m_user.meanwhile = anyOf(events);
        m_user.agrees = !oneIn(4);
    }

    /// That of the current window, for which the plug-in is started and the pane opened as needed.
    test::WebPage& page()
    {
        if (!std::exchange(m_started, true)) {
            m_pages.clear();
            startPlugin();
        }
        const devhost::MainWindow* window = &desktop().currentWindow();
        if (const auto found = m_pages.find(window); found != m_pages.end() && found->second.engine())
            return found->second;
        host().login().signIn();
        return m_pages.insert_or_assign(window, openAssistant()).first->second;
    }

    void select()
    {
        page();
        if (test::dragOver(desktop(), L"Page"))
            static_cast<void>(test::press(desktop(), "AI_FloatBar_Summarize"));
    }

    void undo()
    {
        if (devhost::Document* document = editor().activeDocument())
            document->history().undo();
    }

    void call(const Call& call)
    {
        std::cout << "    " << call.name << std::endl;
        page().call(call.name, call.params);
    }

    /// Does not wait for the answer.
    void chat()
    {
        page().run(QStringLiteral("external.DispatchFunAsync('', 'getDocContent', JSON.stringify({id: %1}), 'Object')")
                       .arg(test::WebPage::quoted(anySource())));
    }

    void translate()
    {
        m_user.agrees = false; // To save changes, which would rightly change the source.
        const QString request = R"({"translate_id":"%1","lang":"fr","pageRange":"1-3","viewTranslationOnly":%2})";
        const QString job = anyJob();
        page().call("translateDoc", request.arg(job, oneIn(2) ? "true" : "false"));
    }

    QString anyJob() { return oneIn(4) ? "other job" : "job"; }
    void callJob(const char* name) { page().call(name, QString(R"({"translate_id":"%1"})").arg(anyJob())); }

    void changeWindows()
    {
        const auto& windows = desktop().windows();
        if (windows.size() == 1)
            test::openWindow(desktop());
        else
            desktop().makeCurrent(*windows[&desktop().currentWindow() == windows[0].get() ? 1 : 0]);
    }

    std::mt19937 m_random{static_cast<unsigned>(qEnvironmentVariableIntValue("AIASSISTANT_FIRST_SEED") + GetParam())};
    test::ModalUser m_user{scratchPath("short.pdf"), {}};
    bool m_started = false;
    std::map<const devhost::MainWindow*, test::WebPage> m_pages;
};

// The fixture looks for host objects that were never released.
TEST_P(RandomUse, LeavesNothingBehindAndNoSourceChanged)
{
    for (int step = 0; step < kSteps && !HasFailure(); ++step)
        takeStep();

    // Unloading sweeps the temporary folder, which would hide what a job or a chat had left there.
    closeAll();
    EXPECT_TRUE(test::waitUntil([this] { return test::temporaryFiles(*this).isEmpty(); }))
        << qPrintable(test::temporaryFiles(*this).join('\n'));
    unload();
    test::flushEvents();
    EXPECT_THAT(QDir(facts().temporaryFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), testing::IsEmpty());
    for (const auto& [path, bytes] : sources)
        EXPECT_TRUE(test::readFile(path) == bytes) << qPrintable(path);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomUse, testing::Range(0, 3));

} // namespace
