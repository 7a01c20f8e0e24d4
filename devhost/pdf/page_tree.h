#pragma once

#include "devhost/pdf/engine.h"

#include <optional>
#include <vector>

namespace devhost::pdf {

/// A document's pages in order. MuPDF walks the tree for each page that it is asked for; this walks it once.
/// Its members throw Error, also for an index outside the document.
class PageTree
{
public:
    PageTree(const Engine& engine, pdf_document* document);

    pdf_obj* root() const;
    int count();
    int objectNumber(int index);
    /// Negative for an object that is no page of the document.
    int indexOf(int objectNumber);

    /// \p page is a reference to a page dictionary of this document.
    void insert(int index, pdf_obj* page);
    void remove(int index);
    void import(int index, PageTree& source, const std::vector<int>& sourceIndexes);

    /// To be called when the tree was changed in any other way.
    void forget();

private:
    std::vector<int>& pages();
    std::vector<int> walk() const;
    Ref<pdf_obj> reference(int objectNumber) const;
    Ref<pdf_obj> parentReference() const;
    pdf_obj* flatKids();
    void storeCount();
    Ref<pdf_obj> copyPage(pdf_graft_map* copies, pdf_obj* page) const;
    void copyComments(pdf_graft_map* copies, pdf_obj* page, pdf_obj* target) const;

    const Engine& m_engine;
    pdf_document* m_document;
    std::optional<std::vector<int>> m_pages; ///< Object numbers.
    bool m_isFlat = false;
};

} // namespace devhost::pdf
