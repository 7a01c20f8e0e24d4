/*
 * Measures how the time for adding new annotations to a page grows with their number, and what it
 * costs when another dictionary holds each one before the page gets it. Every round starts from a
 * freshly opened blank page, and its result is checked by drawing the page and counting its
 * annotations.
 */
#include "sdk/entries/annotations.h"

#include "bench/ratio.h"
#include "devhost/pdf/annotation.h"
#include "sdk/entries/pdf_objects.h"
#include "sdk/entries/pdf_page.h"
#include "tests/support/test_host.h"

namespace {

using test::PdfBuilder;

/// The plug-in adds so many new square annotations to a blank page, each of them held by another new dictionary
/// first when \p held, and the page is drawn.
bench::Ratio::Work addingAnnotations(int count, bool held)
{
    return [count, held](benchmark::State& state) {
        test::TestHost host;
        devhost::Document* document = nullptr;
        for ([[maybe_unused]] auto round : state) {
            // Closing the last round's document and opening a new one stay out of the measured
            // time. In the first round the pointer is still null.
            state.PauseTiming();
            host.editor().close(document);
            document = host.open(PdfBuilder().page());
            devhost::Page* page = document->page(0);
            state.ResumeTiming();

            for (int index = 0; index < count; ++index) {
                _t_ZPD_Object* created = HostPdfDictNew();
                HostPdfDictSetName(created, "Type", "Annot");
                HostPdfDictSetName(created, "Subtype", "Square");
                if (held)
                    HostPdfDictSetElement(HostPdfDictNew(), "Held", created, nullptr);
                if (!HostPageAddAnnotFromDict(page, created, -1)) {
                    state.SkipWithError("An annotation was not added");
                    return;
                }
            }
            // Drawing and listing are part of the measured time, since the clock is already
            // running again.
            if (page->pdfPage()->render(1).isNull()
                || devhost::pdf::annotationsOf(*page->pdfPage()).size() != static_cast<std::size_t>(count)) {
                state.SkipWithError("The page does not list the annotations");
                return;
            }
        }
    };
}

// With ten times the annotations, linear work gives a ratio near 10, and quadratic work one near
// 100.
const bench::Ratio heldAnnotations("devhost/new annotations that another dictionary holds, 2,000 to 200", 15,
                                   addingAnnotations(2000, true), addingAnnotations(200, true));
const bench::Ratio
    heldToAlone("devhost/2,000 new annotations that another dictionary holds, to as many that none holds", 4,
                addingAnnotations(2000, true), addingAnnotations(2000, false));

} // namespace
