#include "devhost/pdf/enhancer/text_starts.h"

#include "devhost/pdf/document.h"

#include <utility>
#include <vector>

namespace devhost::pdf {
namespace {

/// Forms drawn deeper than this inside each other are left as they are, so that no chain of them exhausts the stack.
constexpr int kDeepestForms = 100;

} // namespace

TextStarts::TextStarts(Document& document, pdf_processor& filter)
    : m_document(document)
    , m_engine(document.engine())
    , m_beginFilteredText(std::exchange(filter.op_BT, beginText<&TextStarts::m_beginFilteredText>))
    , m_drawForm(std::exchange(filter.op_Do_form, drawForm))
{}

template<auto original>
void TextStarts::beginText(fz_context* context, pdf_processor* processor)
{
    // MuPDF's errors jump out of here, so it holds nothing that has to be destroyed.
    (current->*original)(context, processor);
    processor->op_Tm(context, processor, 1, 0, 0, 1, 0, 0);
}

void TextStarts::drawForm(fz_context* context, pdf_processor* filter, const char* name, pdf_obj* form,
                          pdf_obj* resources)
{
    pdf_obj* copy = attempt([&] {
        pdf_obj* own = current->m_engine.call(pdf_xobject_resources, form);
        return current->copyOf(form, own ? own : resources, 0);
    });
    current->m_drawForm(context, filter, name, copy ? copy : form, resources);
}

pdf_obj* TextStarts::copyOf(pdf_obj* form, pdf_obj* resources, int depth)
{
    const int number = m_engine.call(pdf_to_num, form);
    if (number == 0 || depth > kDeepestForms)
        return nullptr;
    // A form of no resources of its own is copied for each of those that it is drawn with.
    const auto [copy, isNew] = m_copies.try_emplace({number, m_engine.call(pdf_resolve_indirect, resources)});
    if (!isNew)
        return copy->second;

    // Its place is taken before the forms of its resources are copied: those that draw it draw its copy, as does a
    // form that draws itself, and the resources of a form that has none of its own name the forms beside it.
    pdf_document* document = m_document.native();
    const int copyNumber = m_engine.call(pdf_create_object, document);
    copy->second = m_engine.make(pdf_new_indirect, document, copyNumber, 0);
    pdf_obj* const copied = copy->second.get();
    const bool isCopied = attempt([&] {
        const Ref<fz_buffer> contents = contentsOf(form, resources);
        const Ref<pdf_obj> dictionary = m_engine.make(pdf_copy_dict, form);
        for (pdf_obj* key : {PDF_NAME(Filter), PDF_NAME(DecodeParms)})
            m_engine.call(pdf_dict_del, dictionary, key);
        m_engine.call(pdf_dict_put, dictionary, PDF_NAME(Resources), resourcesWithCopies(resources, depth + 1));
        m_engine.call(pdf_update_object, document, copyNumber, dictionary.get());
        m_engine.call(pdf_update_stream, document, copied, contents.get(), 0);
    });
    if (isCopied)
        return copied;
    // Those that name it already draw it as the form is.
    attempt([&] {
        const Ref<fz_buffer> contents = m_engine.make(pdf_load_raw_stream, form);
        m_engine.call(pdf_update_object, document, copyNumber, m_engine.make(pdf_copy_dict, form).get());
        m_engine.call(pdf_update_stream, document, copied, contents.get(), 1);
    });
    return nullptr;
}

pdf_obj* TextStarts::resourcesWithCopies(pdf_obj* resources, int depth)
{
    // Made once for each, as every form of no resources of its own that they name takes them too.
    const auto [known, isNew] = m_resourceCopies.try_emplace(m_engine.call(pdf_resolve_indirect, resources));
    if (!isNew)
        return known->second;
    pdf_document* document = m_document.native();
    known->second =
        m_engine.make(pdf_add_object, document,
                      resources ? m_engine.make(pdf_copy_dict, resources) : m_engine.make(pdf_new_dict, document, 0));
    pdf_obj* copy = known->second;
    pdf_obj* forms = m_engine.call(pdf_dict_get, copy, PDF_NAME(XObject));
    if (!m_engine.call(pdf_is_dict, forms))
        return copy;

    const Ref<pdf_obj> named = m_engine.make(pdf_copy_dict, forms);
    m_engine.call(pdf_dict_put, copy, PDF_NAME(XObject), named.get());
    std::vector<std::pair<pdf_obj*, pdf_obj*>> copies;
    for (int index = 0; index < m_engine.call(pdf_dict_len, named); ++index) {
        pdf_obj* form = m_engine.call(pdf_dict_get_val, named, index);
        if (!m_engine.call(pdf_name_eq, m_engine.call(pdf_dict_get, form, PDF_NAME(Subtype)), PDF_NAME(Form)))
            continue;
        pdf_obj* own = m_engine.call(pdf_xobject_resources, form);
        if (pdf_obj* formCopy = attempt([&] { return copyOf(form, own ? own : resources, depth); }))
            copies.emplace_back(m_engine.call(pdf_dict_get_key, named, index), formCopy);
    }
    for (const auto& [name, formCopy] : copies)
        m_engine.call(pdf_dict_put, named, name, formCopy);
    return copy;
}

Ref<fz_buffer> TextStarts::contentsOf(pdf_obj* form, pdf_obj* resources)
{
    Ref<fz_buffer> contents = m_engine.make(fz_new_buffer, 0);
    const Ref<pdf_processor> writer = m_engine.make(pdf_new_buffer_processor, contents, false);
    m_beginWrittenText = std::exchange(writer->op_BT, beginText<&TextStarts::m_beginWrittenText>);
    m_engine.call(pdf_process_contents, writer.get(), m_document.native(), resources, form, nullptr);
    m_engine.call(pdf_close_processor, writer.get());
    return contents;
}

} // namespace devhost::pdf
