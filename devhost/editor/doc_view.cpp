/*
 * Holds the current page, zoom and layout of a document's view, clamps the first two and signals
 * the window that shows it.
 */
#include "devhost/editor/doc_view.h"

#include "devhost/editor/document.h"

#include <utility>

namespace {

constexpr qreal kSmallestZoom = 0.2;
constexpr qreal kLargestZoom = 4;

} // namespace

_t_ZK_PageView* _t_ZK_DocView::pageView(int index)
{
    devhost::Page* page = m_document.page(index);
    return page ? page->view() : nullptr;
}

void _t_ZK_DocView::setCurrentPage(int index)
{
    // In a document of ten pages, 12 becomes 9 and -3 becomes 0.
    index = qBound(0, index, m_document.pageCount() - 1);
    if (std::exchange(m_currentPage, index) != index)
        Q_EMIT currentPageChanged();
}

void _t_ZK_DocView::goToPage(int index)
{
    setCurrentPage(index);
    // Sent even when the page number stays the same, unlike currentPageChanged().
    Q_EMIT pageWanted(m_currentPage);
}

void _t_ZK_DocView::setZoom(qreal zoom)
{
    m_zoom = qBound(kSmallestZoom, zoom, kLargestZoom);
    Q_EMIT arrangementChanged();
}

void _t_ZK_DocView::setLayout(Layout layout)
{
    m_organizing = layout == Layout::Organizer;
    // The organizer leaves m_readingLayout alone, so that leaveOrganizer() can return to it.
    if (!m_organizing)
        m_readingLayout = layout;
    Q_EMIT arrangementChanged();
}
