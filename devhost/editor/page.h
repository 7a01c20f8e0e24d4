#pragma once

#include "devhost/core/live_objects.h"
#include "devhost/pdf/page.h"
#include "sdk/handles.h"

#include <QPointF>

/// A page as a view shows it. The editor's views show every page, so each has one.
struct _t_ZK_PageView {
    _t_ZK_Page* page;
};

/// A page of an open document, known in the host as devhost::Page. It lasts as long as the document does, also once
/// it has been deleted from it.
struct _t_ZK_Page : devhost::Counted<_t_ZK_Page> {
    static constexpr int kDeleted = -1;

    explicit _t_ZK_Page(_t_ZK_Document& document)
        : m_document(document)
    {}

    _t_ZK_Document* document() const { return &m_document; }
    int index() const { return m_index; }
    _t_ZK_PageView* view() { return &m_view; }
    devhost::pdf::Page* pdfPage() { return &m_pdfPage; }

    /// As it is shown, in points. Never empty, even for a damaged page.
    QSizeF size() const { return m_pdfPage.size().expandedTo({1, 1}); }
    const devhost::pdf::PageText& text() { return m_pdfPage.text(); }
    /// The place between characters that is nearest to a point of PDF space.
    int positionAt(QPointF point);

    /// Has the page drawn again.
    void invalidate();

private:
    friend struct _t_ZK_Document;

    _t_ZK_Document& m_document;
    int m_index = kDeleted;
    _t_ZK_PageView m_view{this};
    devhost::pdf::Page m_pdfPage;
};

namespace devhost {

using Page = _t_ZK_Page;

} // namespace devhost
