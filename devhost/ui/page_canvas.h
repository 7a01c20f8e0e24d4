#pragma once

#include "devhost/editor/document.h"
#include "devhost/ui/page_layout.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QImage>

#include <memory>
#include <optional>

namespace devhost {

/// Shows the pages of a document, and lets the mouse select text on them. Only pages in sight are rendered.
class PageCanvas : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit PageCanvas(std::shared_ptr<Document> document);

    /// Where a rectangle of a page's PDF space is in the viewport.
    QRectF toViewport(int pageIndex, Rect rect) const;
    /// Around the part of the selection that is in sight, in the viewport; empty when none is.
    QRect selectionBounds() const;

    /// Zooms so that the columns fill the width.
    void fitWidth();

Q_SIGNALS:
    /// The user has let go of the mouse over a selection.
    void selectionMade();
    /// The selection, or its place in the viewport, is no longer what it was.
    void selectionMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Picture {
        QImage image;
        qreal scale;
    };

    DocView& view() const { return *m_document->view(); }
    bool isOrganizing() const { return view().layout() == DocView::Layout::Organizer; }
    QPoint scrollOffset() const;
    QRect pageRect(int index) const { return m_layout.rect(index).translated(-scrollOffset()); }
    std::pair<int, int> pagesInSight() const;
    QTransform pageToViewport(int index) const;
    TextPosition positionAt(QPoint point) const;

    void arrange();
    void scrollTo(int y);
    void scrollToPage(int index);
    void revealSelection();
    void paintPage(QPainter& painter, int index);
    QImage pictureOf(int index);

    std::shared_ptr<Document> m_document;
    PageLayout m_layout;
    QCache<int, Picture> m_pictures;
    std::optional<TextPosition> m_anchor; ///< Where the drag began.
    bool m_scrollingItself = false;
};

} // namespace devhost
