#pragma once

#include "devhost/pdf/engine.h"
#include "devhost/pdf/native.h"

#include <QScopedValueRollback>

#include <map>
#include <utility>

namespace devhost::pdf {

/// Makes MuPDF's filter begin every text object where its own operators place it, on the page and in the forms that
/// the page draws. The filter carries the moves of a text that it removed over into the next text object, unless that
/// sets a matrix. So each text object of the page is made to set one as it begins; and as the filter filters each
/// form with a filter of its own, it is given in place of each form a copy whose text objects set one too, as do those
/// of the forms that the copy draws. The copies are new objects that nothing refers to once the page is written, and
/// that saving leaves out.
/// \code
/// const TextStarts starts(document, *filter);
/// page.processContents(filter);
/// \endcode
class TextStarts
{
public:
    /// Prepares \p filter, which must not run once this is gone. One at a time on each thread.
    TextStarts(Document& document, pdf_processor& filter);

private:
    /// Begins a text object as \p original does, and then sets its matrix.
    template<auto original>
    static void beginText(fz_context* context, pdf_processor* processor);
    static void drawForm(fz_context* context, pdf_processor* filter, const char* name, pdf_obj* form,
                         pdf_obj* resources);

    /// Made once for each form and its resources, and null where none can be made. \p resources are those of the form,
    /// or when it has none, those that it is drawn with.
    pdf_obj* copyOf(pdf_obj* form, pdf_obj* resources, int depth);
    /// A copy of \p resources that names a copy of each form where they name the form. Made once for each.
    pdf_obj* resourcesWithCopies(pdf_obj* resources, int depth);
    /// The operators of \p form, each text object of which sets its matrix as it begins.
    Ref<fz_buffer> contentsOf(pdf_obj* form, pdf_obj* resources);

    /// MuPDF's processor has no room for a pointer of ours.
    static inline thread_local TextStarts* current = nullptr;

    Document& m_document;
    const Engine& m_engine;
    QScopedValueRollback<TextStarts*> m_current{current, this};
    decltype(pdf_processor::op_BT) m_beginFilteredText;
    decltype(pdf_processor::op_BT) m_beginWrittenText = nullptr;
    decltype(pdf_processor::op_Do_form) m_drawForm;
    std::map<std::pair<int, pdf_obj*>, Ref<pdf_obj>> m_copies; ///< By the number of the form, and its resources.
    std::map<pdf_obj*, Ref<pdf_obj>> m_resourceCopies;         ///< By the resources.
};

} // namespace devhost::pdf
