/*
 * Ties an open PDF to its file, title and page handles. reloadPages() rebuilds the page list from
 * the PDF, at construction and whenever the pages have changed, while the Page objects stay in
 * m_knownPages so that pointers to them hold.
 */
#include "devhost/editor/document.h"

#include "devhost/pdf/file.h"
#include "devhost/pdf/page_layout.h"

#include <QFileInfo>

#include <utility>

using namespace devhost;

_t_ZK_Document::_t_ZK_Document(std::unique_ptr<pdf::Document> pdf)
    : m_pdf(std::move(pdf))
    , m_path(m_pdf->path())
    , m_fileTime(QFileInfo(m_path).lastModified())
    , m_title(QFileInfo(m_path).fileName())
{
    reloadPages();
    if (pdf::wantsTwoColumns(*m_pdf))
        m_view.setLayout(DocView::Layout::TwoColumns);
}

bool _t_ZK_Document::isFrom(const QFileInfo& file) const
{
    return file.exists() && file == QFileInfo(m_path) && file.lastModified() == m_fileTime;
}

void _t_ZK_Document::setTitle(const QString& title)
{
    m_title = title;
    Q_EMIT changed();
}

void _t_ZK_Document::setModified()
{
    m_modified = true;
    Q_EMIT changed();
}

bool _t_ZK_Document::saveAs(const QString& path)
{
    if (!m_pdf->save(path))
        return false;
    // A plain save keeps a title given by setTitle().
    if (path != m_path)
        m_title = QFileInfo(path).fileName();
    m_path = path;
    // Without the new time, isFrom() would take this save for a change by someone else.
    m_fileTime = QFileInfo(path).lastModified();
    if (_t_ZT_FileRead* file = m_pdf->file()) // The plug-in reads the file that the document goes by.
        file->open(path);
    m_modified = false;
    Q_EMIT changed();
    return true;
}

Page* _t_ZK_Document::page(int index) const
{
    return index >= 0 && index < pageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

void _t_ZK_Document::reloadPages()
{
    m_selection.clear();
    m_history.clear();
    // All are marked deleted first, and those still in the PDF get an index again. With B removed
    // from A, B, C, page A gets 0, C gets 1 and B stays deleted.
    for (Page* page : std::exchange(m_pages, {}))
        page->m_index = Page::kDeleted;

    for (int index = 0, count = m_pdf->pageCount(); index < count; ++index) {
        pdf::Object* dictionary = m_pdf->pageDictionary(index);
        Page& page = m_knownPages.try_emplace(dictionary, *this).first->second;
        page.m_index = index;
        page.m_pdfPage.load(m_pdf.get(), dictionary);
        m_pages.push_back(&page);
    }
    // The current page may now lie past the end: with 9 current and 8 pages left it becomes 7,
    // before pagesChanged() goes out.
    m_view.setCurrentPage(m_view.currentPage());
    Q_EMIT pagesChanged();
}
