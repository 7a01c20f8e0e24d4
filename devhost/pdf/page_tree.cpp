#include "devhost/pdf/page_tree.h"

#include <algorithm>
#include <unordered_set>

namespace devhost::pdf {
namespace {

void checkIndex(int index, int end)
{
    if (index < 0 || index >= end)
        throw Error("No such page");
}

bool isOneOf(pdf_obj* name, std::initializer_list<pdf_obj*> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

PageTree::PageTree(const Engine& engine, pdf_document* document)
    : m_engine(engine)
    , m_document(document)
{}

pdf_obj* PageTree::root() const
{
    return m_engine.call(pdf_dict_getp, m_engine.call(pdf_trailer, m_document), "Root/Pages");
}

int PageTree::count()
{
    return static_cast<int>(pages().size());
}

int PageTree::objectNumber(int index)
{
    checkIndex(index, count());
    return pages()[static_cast<std::size_t>(index)];
}

int PageTree::indexOf(int objectNumber)
{
    const auto found = std::find(pages().begin(), pages().end(), objectNumber);
    return found == pages().end() ? -1 : static_cast<int>(found - pages().begin());
}

void PageTree::insert(int index, pdf_obj* page)
{
    checkIndex(index, count() + 1);
    pdf_obj* kids = flatKids();
    m_engine.call(pdf_dict_put, page, PDF_NAME(Parent), parentReference());
    m_engine.call(pdf_array_insert, kids, page, index);
    pages().insert(pages().begin() + index, m_engine.call(pdf_to_num, page));
    storeCount();
}

void PageTree::remove(int index)
{
    checkIndex(index, count());
    m_engine.call(pdf_array_delete, flatKids(), index);
    pages().erase(pages().begin() + index);
    storeCount();
}

void PageTree::import(int index, PageTree& source, const std::vector<int>& sourceIndexes)
{
    checkIndex(index, count() + 1);
    // This engine reads the other document too. That is safe for plain objects, which no context keeps track of.
    const Ref<pdf_graft_map> copies = m_engine.make(pdf_new_graft_map, m_document);
    std::vector<Ref<pdf_obj>> imported;
    imported.reserve(sourceIndexes.size());
    for (const int sourceIndex : sourceIndexes)
        imported.push_back(copyPage(copies, source.reference(source.objectNumber(sourceIndex))));
    for (const Ref<pdf_obj>& page : imported)
        insert(index++, page);
}

void PageTree::forget()
{
    m_pages.reset();
    m_isFlat = false;
}

std::vector<int>& PageTree::pages()
{
    if (!m_pages)
        m_pages = walk();
    return *m_pages;
}

/// Trusts neither the counts nor the depth, and enters no node twice.
std::vector<int> PageTree::walk() const
{
    std::vector<int> found;
    std::unordered_set<pdf_obj*> entered;
    std::vector<Ref<pdf_obj>> pending;
    pending.push_back(m_engine.make(pdf_keep_obj, root()));
    while (!pending.empty()) {
        const Ref<pdf_obj> node = std::move(pending.back());
        pending.pop_back();
        pdf_obj* kids = m_engine.call(pdf_resolve_indirect_chain, m_engine.call(pdf_dict_get, node, PDF_NAME(Kids)));
        if (!kids) {
            const bool isPage = m_engine.call(pdf_is_indirect, node) && m_engine.call(pdf_is_dict, node)
                                && m_engine.call(pdf_dict_get, node, PDF_NAME(Type)) != PDF_NAME(Pages);
            if (isPage)
                found.push_back(m_engine.call(pdf_to_num, node));
        } else if (entered.insert(kids).second) {
            for (int i = m_engine.call(pdf_array_len, kids) - 1; i >= 0; --i)
                pending.push_back(m_engine.make(pdf_keep_obj, m_engine.call(pdf_array_get, kids, i)));
        }
    }
    return found;
}

Ref<pdf_obj> PageTree::reference(int objectNumber) const
{
    return referenceTo(m_engine, m_document, objectNumber);
}

/// Each page's own: MuPDF counts the holders of an object in 16 bits, and the pages of a long document that all held
/// one would keep it alive for ever.
Ref<pdf_obj> PageTree::parentReference() const
{
    pdf_obj* node = root();
    if (!m_engine.call(pdf_is_indirect, node))
        return m_engine.make(pdf_keep_obj, node);
    return reference(m_engine.call(pdf_to_num, node));
}

/// Hangs every page directly under the root, so that a page's index is its place in the array that is answered.
pdf_obj* PageTree::flatKids()
{
    if (!m_isFlat) {
        const Ref<pdf_obj> kids = m_engine.make(pdf_new_array, m_document, count());
        for (const int number : pages()) {
            const Ref<pdf_obj> page = reference(number);
            m_engine.call(pdf_flatten_inheritable_page_items, page);
            m_engine.call(pdf_dict_put, page, PDF_NAME(Parent), parentReference());
            m_engine.call(pdf_array_push, kids, page);
        }
        m_engine.call(pdf_dict_put, root(), PDF_NAME(Kids), kids);
        // Pages that are inserted later must not inherit these.
        for (pdf_obj* key : {PDF_NAME(CropBox), PDF_NAME(Rotate)})
            m_engine.call(pdf_dict_del, root(), key);
        m_isFlat = true;
    }
    return m_engine.call(pdf_dict_get, root(), PDF_NAME(Kids));
}

void PageTree::storeCount()
{
    m_engine.call(pdf_dict_put_int, root(), PDF_NAME(Count), count());
}

Ref<pdf_obj> PageTree::copyPage(pdf_graft_map* copies, pdf_obj* page) const
{
    Ref<pdf_obj> copy = m_engine.make(pdf_add_new_dict, m_document, 0);
    m_engine.call(pdf_dict_put, copy, PDF_NAME(Type), PDF_NAME(Page));
    for (pdf_obj* key :
         {PDF_NAME(Contents), PDF_NAME(Resources), PDF_NAME(MediaBox), PDF_NAME(CropBox), PDF_NAME(BleedBox),
          PDF_NAME(TrimBox), PDF_NAME(ArtBox), PDF_NAME(Rotate), PDF_NAME(UserUnit), PDF_NAME(Group)}) {
        if (pdf_obj* value = m_engine.call(pdf_dict_get_inheritable, page, key))
            m_engine.call(pdf_dict_put, copy, key, m_engine.make(pdf_graft_mapped_object, copies, value));
    }
    copyComments(copies, page, copy);
    return copy;
}

/// Leaves out whatever points at other pages or at the form, since that would bring the whole source along.
void PageTree::copyComments(pdf_graft_map* copies, pdf_obj* page, pdf_obj* target) const
{
    pdf_obj* annotations = m_engine.call(pdf_dict_get, page, PDF_NAME(Annots));
    const int total = m_engine.call(pdf_array_len, annotations);
    pdf_obj* copied = total > 0 ? m_engine.call(pdf_dict_put_array, target, PDF_NAME(Annots), total) : nullptr;
    for (int i = 0; i < total; ++i) {
        pdf_obj* annotation = m_engine.call(pdf_array_get, annotations, i);
        pdf_obj* subtype = m_engine.call(pdf_dict_get, annotation, PDF_NAME(Subtype));
        if (!subtype || isOneOf(subtype, {PDF_NAME(Link), PDF_NAME(Popup), PDF_NAME(Widget)}))
            continue;
        const Ref<pdf_obj> comment = m_engine.make(pdf_copy_dict, annotation);
        for (const char* key : {"P", "Popup", "IRT"})
            m_engine.call(pdf_dict_dels, comment, key);
        const Ref<pdf_obj> copy = m_engine.make(pdf_graft_mapped_object, copies, comment);
        m_engine.call(pdf_array_push, copied, m_engine.make(pdf_add_object, m_document, copy));
    }
}

} // namespace devhost::pdf
