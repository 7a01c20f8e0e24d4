// Each line of an input is a call: the function's name, a blank, and its parameters. Marks may come before the name:
// "&" calls with a callback, and "!" has the user cancel whatever is asked. Words such as $document stand for what
// only the running page would know; see Page::expand().

#include "assistant/dialog.h"
#include "common/host_strings.h"
#include "common/json_text.h"
#include "common/settings.h"
#include "devhost/core/live_objects.h"
#include "devhost/core/xml.h"
#include "plugin/application.h"
#include "plugin/entry_points.h"
#include "sdk/entries/panels.h"
#include "sdk/entries/siblings.h"
#include "sdk/strings.h"
#include "tests/fuzz/json_mutation.h"
#include "tests/fuzz/targets.h"
#include "tests/support/browser.h"
#include "tests/support/chat_workers.h"
#include "tests/support/files.h"
#include "tests/support/modal_user.h"
#include "tests/support/test_host.h"

namespace fuzz {
namespace {

using test::PdfBuilder;

/// More would only make inputs slow.
constexpr int kMostCalls = 12;

/// The assistant's dialog, with us in the place of its page. It is never shown, so it starts no web engine.
class Page : public CAiAsstDlg
{
public:
    explicit Page(const QDir& files)
        : CAiAsstDlg(nullptr, kAssistant, kEmbedded)
        , m_files(files)
    {}

    // Makes a call that answers at once. The reply must be empty or JSON, whatever the parameters
    // were.
    void call(const QByteArray& name, const QByteArray& params)
    {
        sdk::WideString out;
        OnDispatchFun(L"", wide(name).c_str(), wide(expand(params)).c_str(), out.out());
        const std::string reply = Common::ToString(out.text());
        const std::optional<Json::Value> parsed = parseJson(reply);
        EXPECT_TRUE(reply.empty() || parsed) << name.constData() << " answered " << reply;
        // A missing member or element reads as null, and null as an empty text, so an empty list
        // clears the id kept from an earlier call.
        if (name == "getAttachmentsInfo" && parsed)
            m_attachment = (*parsed)["data"][0]["id"].asString().c_str();
    }

    // Nothing is returned here to be checked; what the dialog sends to its page arrives in
    // OnInvokeWeb().
    void callWithCallback(const QByteArray& name, const QByteArray& params)
    {
        OnAsyncDispatchFun(L"", wide(name).c_str(), wide(expand(params)).c_str(), L"callback");
    }

    // Takes the messages meant for the page. The batch's "extra" is kept so that a later line can
    // answer that batch through $batch.
    void OnInvokeWeb(const std::string& message) override
    {
        const std::optional<Json::Value> push = parseJson(message);
        ASSERT_TRUE(push) << message;
        if ((*push)["name"] == "translateBatch")
            m_batch = (*push)["data"]["extra"].asString().c_str();
    }

private:
    // Bytes that are not UTF-8 become replacement characters, so a damaged line still makes a
    // call.
    static std::wstring wide(const QByteArray& text) { return QString::fromUtf8(text).toStdWString(); }

    // The pattern for $batch includes its quotes, so the value goes in bare: with a batch of 7,
    // {"extra":"$batch"} becomes {"extra":7}. The other words are replaced inside their strings
    // and leave the quotes alone.
    QByteArray expand(QByteArray params) const
    {
        return params.replace("$document", m_files.filePath("document.pdf").toUtf8())
            .replace("$other", m_files.filePath("other.pdf").toUtf8())
            .replace("$folder", m_files.path().toUtf8())
            .replace("$attachment", m_attachment)
            .replace("\"$batch\"", m_batch);
    }

    QDir m_files;
    QByteArray m_attachment;  ///< The first that was listed.
    QByteArray m_batch = "0"; ///< The last that was sent.
};

// Plays each input as a whole session of the plugin. The constructor prepares the host once; the
// plugin, the documents and the files are set up by start() and taken down by stop() for every
// input, so that one input does not affect the next.
class Bridge : public Target, test::TestHost
{
public:
    Bridge()
    {
        host().login().signIn();
        desktop().currentWindow().hide(); // Painting it would take most of the time.
        // A tip or the pane would bring the web engine.
        settings::kShowFirstUseTip.write(0);
        settings::kShowCommonOpenTip.write(0);
        entries().ignore<HostAppShowTaskPane>();
        keepCommandsInScratchFolder();
    }

    void run(const QByteArray& input) override
    {
        // Counted before start() and compared after stop(), so an object that the session leaves
        // alive fails the input that caused it.
        const std::map<std::string, long> objectsBefore = devhost::liveObjects();
        start();
        {
            // The block destroys the page before the temporary files are checked and the plugin is
            // unloaded.
            Page page(m_files);
            for (const QByteArray& line : input.split('\n').mid(0, kMostCalls))
                play(page, line);
        }
        // Checked before stop(), so files that go only when the plugin is unloaded count as left
        // behind.
        EXPECT_THAT(test::temporaryFiles(*this), testing::IsEmpty());
        stop();
        EXPECT_EQ(devhost::liveObjects(), objectsBefore);
    }

    // Changes one line, the same way for the same seed. An empty result means that no such change
    // was made, and the caller falls back on libFuzzer's own mutation of the bytes.
    QByteArray mutate(const QByteArray& input, std::uint32_t seed) const override
    {
        std::mt19937 random(seed);
        QByteArrayList lines = input.split('\n');
        const auto anyLine = [&] { return static_cast<int>(random() % static_cast<unsigned>(lines.size())); };

        // Of the six numbers, 0 leaves the change to libFuzzer, 1 repeats a call, and 2 to 5
        // change the parameters' JSON.
        enum Change { kBytes, kRepeatCall, kChoices = 6 };
        const auto change = random() % kChoices;
        QByteArray& line = lines[anyLine()];
        // For "getDocContent {}" this is 14, where the parameters begin. Without a blank indexOf()
        // gives -1, so start is 0 and the whole line is tried as JSON.
        const int start = line.indexOf(' ') + 1;
        if (change == kRepeatCall) {
            // The copy is needed because line refers into the list that insert() rearranges.
            lines.insert(anyLine(), QByteArray(line));
        } else if (auto params = parseJson(line.mid(start).toStdString()); params && change != kBytes) {
            mutateJson(*params, random);
            // A line break left at the end would split the call's line in two.
            line = line.left(start) + QByteArray::fromStdString(writeJson(*params)).trimmed();
        } else {
            return {};
        }
        return lines.join('\n');
    }

private:
    /// The action wizard reads and writes wherever the page says.
    void keepCommandsInScratchFolder()
    {
        // Replacing the entry hands back the former one, which still examines the commands that
        // pass the check on paths.
        const auto examine = entries().replace<ActionWizardExtEntry2>(nullptr);
        entries().replace<ActionWizardExtEntry2>([this, examine](devhost::XmlElement* command) {
            for (const auto& list : command->children) {
                for (const auto& item : list->children) {
                    const bool isPath = item->attribute("name") == "DIText" || item->attribute("name") == "ZQFolder";
                    // The canonical path has links and ".." resolved, and is empty for a path that
                    // does not exist, which is then refused. The added slash lets the folder
                    // itself pass, but not a neighbour such as "files2".
                    const QString path = QFileInfo(item->attribute("value")).canonicalFilePath() + '/';
                    if (isPath && !path.startsWith(m_files.canonicalPath() + '/'))
                        return sdk::WizardVerdict::Refused;
                }
            }
            return examine(command);
        });
    }

    void start()
    {
        theApp = new CAiAssistantApp;
        theApp->OnInit2();

        test::writeFile(m_files.filePath("other.pdf"), m_otherPdf);
        test::writeFile(m_files.filePath("document.pdf"), m_pdf);
        devhost::Document* document = editor().open(m_files.filePath("document.pdf"));
        // The word is on the first page, so the calls find a document with a selection.
        ASSERT_TRUE(document && document->selection()->selectFirst(L"tide"));
        assistantModule()->SetAITextInfo("text");
    }

    void play(Page& page, const QByteArray& line)
    {
        // In "&!getDocContent {}" the head is "&!getDocContent", the name is what remains without
        // the marks, and the parameters are "{}". A line without a blank has empty parameters.
        const QByteArray head = line.split(' ').constFirst();
        const QByteArray name = QByteArray(head).replace('&', "").replace('!', "");
        const QByteArray params = line.mid(head.size() + 1);
        // Set for each line, so a cancelling user lasts for one call.
        m_user.agrees = !head.contains('!');
        if (!head.contains('&')) {
            page.call(name, params);
            return;
        }

        // A chat's worker removes its folder when it is done.
        const auto pluginFiles = [this] { return test::temporaryFiles(*this).filter("AIAssistant/"); };
        const QStringList filesBefore = pluginFiles();
        page.callWithCallback(name, params);
        if (name == "getDocContent") {
            // Waiting keeps the worker's folder out of the check that run() makes after the last
            // line.
            EXPECT_TRUE(test::waitUntil([&] { return pluginFiles() == filesBefore; }));
        }
    }

    // Documents close while the plugin is still loaded, and pending events are handled before
    // run() counts the objects again.
    void stop()
    {
        while (!editor().documents().empty())
            editor().close(editor().documents().back().get());
        host().unloadPlugin();
        PIUnload();
        test::flushEvents();
        m_files.removeRecursively();
    }

    // Members are initialised in the order of their declaration, so this must stay above m_pdf,
    // which attaches it, as m_files must stay above m_user.
    const QByteArray m_otherPdf = PdfBuilder().pages(2).bytes();
    const QByteArray m_pdf = PdfBuilder()
                                 .page({"The tide comes in", "Прилив"})
                                 .page()
                                 .picture({72, 72, 20, 10})
                                 .page({"It goes out again"})
                                 .rotate(90)
                                 .attach("other.pdf", m_otherPdf)
                                 .bytes();
    QDir m_files{scratchPath("files")};
    test::ModalUser m_user{m_files.filePath("other.pdf"), m_files.path()};
    test::Browser m_browser;
};

} // namespace

std::unique_ptr<Target> bridge()
{
    return std::make_unique<Bridge>();
}

} // namespace fuzz
