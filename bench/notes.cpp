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

/// The assistant adds so many notes to one page in a row, and the comments panel catches up with them.
bench::Ratio::Work addNotes(int count)
{
    return [count](benchmark::State& state) {
        test::TestHost host;
        host.desktop().openWindow();
        const RememberedSelections none;
        devhost::Document* document = nullptr;
        for ([[maybe_unused]] auto round : state) {
            state.PauseTiming();
            host.editor().close(document);
            document = host.open(PdfBuilder().page());
            QCoreApplication::processEvents();
            state.ResumeTiming();

            for (int note = 0; note < count; ++note)
                addAnswerAsNote(none, {}, "An answer of a few words", {});
            QCoreApplication::processEvents();
            if (!listsComments(*document, count)) {
                state.SkipWithError("The comments panel does not list the notes");
                break;
            }
        }
    };
}

/// The user undoes, one by one, so many notes that the assistant added to one page, with the comments shown.
bench::Ratio::Work undoNotes(int count)
{
    return [count](benchmark::State& state) {
        test::TestHost host;
        host.desktop().openWindow();
        const RememberedSelections none;
        devhost::Document* document = nullptr;
        for ([[maybe_unused]] auto round : state) {
            state.PauseTiming();
            host.editor().close(document);
            document = host.open(PdfBuilder().page());
            for (int note = 0; note < count; ++note)
                addAnswerAsNote(none, {}, "An answer of a few words", {});
            QCoreApplication::processEvents();
            state.ResumeTiming();

            while (document->history().canUndo())
                document->history().undo();
            QCoreApplication::processEvents();
            if (!listsComments(*document, 0)) {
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

const bench::Ratio notes("devhost/notes on one page with the comments shown, 2,000 to 200", 15, addNotes(2000),
                         addNotes(200));
const bench::Ratio undoing("devhost/notes on one page undone one by one with the comments shown, 2,000 to 200", 15,
                           undoNotes(2000), undoNotes(200));
const bench::Ratio attachments("devhost/opening by ids that the document lacks, 3,000 attachments to 300", 15,
                               openForeignAttachments(3000), openForeignAttachments(300));

} // namespace
