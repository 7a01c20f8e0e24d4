#include "document/notes.h"

#include "bench/ratio.h"
#include "devhost/ui/desktop.h"
#include "devhost/ui/document_window.h"
#include "document/remembered_selections.h"
#include "sdk/entries/attachments.h"
#include "tests/support/test_host.h"

#include <QTextBrowser>

namespace {

using test::PdfBuilder;

/// Whether the comments panel of \p document, which is shown, lists \p count comments.
bool listsComments(devhost::Document& document, int count)
{
    const auto* panel = devhost::DocumentWindow::of(&document)->findChild<QTextBrowser*>("comments");
    return panel && panel->isVisible() && panel->toPlainText().count(QStringLiteral("Page 1")) == count;
}

/// A window of the host with a document of one blank page, opened anew for each round of a benchmark.
class BlankPage
{
public:
    BlankPage() { host_.desktop().openWindow(); }

    /// Closes the document of the last round and opens a new one.
    devhost::Document& reopen()
    {
        host_.editor().close(document_);
        document_ = host_.open(PdfBuilder().page());
        return *document_;
    }

private:
    test::TestHost host_;
    devhost::Document* document_ = nullptr;
};

/// The assistant adds \p count answers as notes to the active document, one after another.
void addNotes(int count)
{
    const RememberedSelections none;
    for (int note = 0; note < count; ++note)
        addAnswerAsNote(none, {}, "An answer of a few words", {});
}

/// The assistant adds so many notes to one page in a row, and the comments panel catches up with them.
bench::Ratio::Work addingNotes(int count)
{
    return [count](benchmark::State& state) {
        BlankPage page;
        for ([[maybe_unused]] auto round : state) {
            state.PauseTiming();
            devhost::Document& document = page.reopen();
            QCoreApplication::processEvents();
            state.ResumeTiming();

            addNotes(count);
            QCoreApplication::processEvents();
            if (!listsComments(document, count)) {
                state.SkipWithError("The comments panel does not list the notes");
                break;
            }
        }
    };
}

/// The user undoes, one by one, so many notes that the assistant added to one page, with the comments shown.
bench::Ratio::Work undoingNotes(int count)
{
    return [count](benchmark::State& state) {
        BlankPage page;
        for ([[maybe_unused]] auto round : state) {
            state.PauseTiming();
            devhost::Document& document = page.reopen();
            addNotes(count);
            QCoreApplication::processEvents();
            state.ResumeTiming();

            while (document.history().canUndo())
                document.history().undo();
            QCoreApplication::processEvents();
            if (!listsComments(document, 0)) {
                state.SkipWithError("The comments panel still lists notes");
                break;
            }
        }
    };
}

/// Asks the host to open an attachment by an id that the document lacks, once for each of its attachments.
bench::Ratio::Work openForeignAttachments(int count)
{
    return [count](benchmark::State& state) {
        test::TestHost host;
        PdfBuilder pdf = PdfBuilder().page();
        for (int index = 0; index < count; ++index)
            pdf.attach(QStringLiteral("part %1.pdf").arg(index), "%PDF-1.4");
        devhost::Document* document = host.open(pdf);
        constexpr quint64 kForeign = quint64(1) << 62; // Far beyond the ids that any document was given.
        for ([[maybe_unused]] auto round : state) {
            for (int index = 0; index < count; ++index) {
                if (HostAppExOpenAttachment(document, kForeign + static_cast<quint64>(index))) {
                    state.SkipWithError("An attachment that the document lacks was opened");
                    return;
                }
            }
        }
    };
}

const bench::Ratio notes("devhost/notes on one page with the comments shown, 2,000 to 200", 15, addingNotes(2000),
                         addingNotes(200));
const bench::Ratio undoing("devhost/notes on one page undone one by one with the comments shown, 2,000 to 200", 15,
                           undoingNotes(2000), undoingNotes(200));
const bench::Ratio attachments("devhost/opening by ids that the document lacks, 3,000 attachments to 300", 15,
                               openForeignAttachments(3000), openForeignAttachments(300));

} // namespace
