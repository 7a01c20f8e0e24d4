#pragma once

#include "sdk/handles.h"

#include <QObject>

/// How a document is being looked at. Its window follows this, and reports back which page the user has scrolled to.
struct _t_ZK_DocView : QObject {
    Q_OBJECT

public:
    enum class Layout { OneColumn, TwoColumns, Organizer };

    explicit _t_ZK_DocView(_t_ZK_Document& document)
        : m_document(document)
    {}

    /// Null outside the document.
    _t_ZK_PageView* pageView(int index);
    _t_ZK_PageView* currentPageView() { return pageView(m_currentPage); }

    int currentPage() const { return m_currentPage; }
    /// Without scrolling. An index outside the document stands for its first or last page, here and in goToPage().
    void setCurrentPage(int index);
    void goToPage(int index);

    /// 1 is the pages' own size.
    qreal zoom() const { return m_zoom; }
    void setZoom(qreal zoom);

    Layout layout() const { return m_organizing ? Layout::Organizer : m_readingLayout; }
    void setLayout(Layout layout);
    /// Goes back to the layout that came before the organizer.
    void leaveOrganizer() { setLayout(m_readingLayout); }

Q_SIGNALS:
    void currentPageChanged();
    void pageWanted(int index);
    /// The zoom or the layout changed.
    void arrangementChanged();

private:
    _t_ZK_Document& m_document;
    int m_currentPage = 0;
    qreal m_zoom = 1;
    Layout m_readingLayout = Layout::OneColumn;
    bool m_organizing = false;
};

namespace devhost {

using DocView = _t_ZK_DocView;

} // namespace devhost
