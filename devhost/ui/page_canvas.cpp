#include "devhost/ui/page_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <cmath>

namespace devhost {
namespace {

constexpr qreal kPixelsPerPoint = 96.0 / 72;
constexpr int kPageGap = 20;
constexpr int kThumbnailGap = 36;
constexpr int kThumbnailSide = 190;
constexpr int kLargestPageSide = 20'000;
/// A page that would take more is rendered smaller and stretched.
constexpr qreal kLargestPicturePixels = 16e6;
constexpr int kPictureCacheKilobytes = 192 * 1024;
constexpr QRgb kSelectionColor = 0xbcc6ff;

} // namespace

PageCanvas::PageCanvas(std::shared_ptr<Document> document)
    : m_document(std::move(document))
    , m_pictures(kPictureCacheKilobytes)
{
    setObjectName("pageCanvas");
    setFrameShape(NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(kPageGap);
    verticalScrollBar()->setSingleStep(2 * kPageGap);

    connect(&view(), &DocView::pageWanted, this, &PageCanvas::scrollToPage);
    connect(&view(), &DocView::currentPageChanged, viewport(), qOverload<>(&QWidget::update));
    connect(&view(), &DocView::arrangementChanged, this, &PageCanvas::arrange);
    connect(m_document.get(), &Document::pagesChanged, this, [this] {
        m_pictures.clear();
        arrange();
    });
    connect(m_document.get(), &Document::pageInvalidated, this, [this](int index) {
        m_pictures.remove(index);
        viewport()->update();
    });
    connect(m_document->selection(), &TextSelection::changed, this, &PageCanvas::selectionMoved);
    connect(m_document->selection(), &TextSelection::revealWanted, this, &PageCanvas::revealSelection);
    connect(this, &PageCanvas::selectionMoved, viewport(), qOverload<>(&QWidget::update));
    arrange();
}

QRectF PageCanvas::toViewport(int pageIndex, Rect rect) const
{
    return pageToViewport(pageIndex).mapRect(QRectF(QPointF(rect.left, rect.bottom), QPointF(rect.right, rect.top)));
}

QRect PageCanvas::selectionBounds() const
{
    QRectF bounds;
    for (auto [index, end] = pagesInSight(); index < end; ++index) {
        for (const Rect rect : m_document->selection()->rects(index))
            bounds |= toViewport(index, rect);
    }
    return bounds.toAlignedRect() & viewport()->rect();
}

void PageCanvas::fitWidth()
{
    const int gaps = kPageGap * (view().layout() == DocView::Layout::TwoColumns ? 3 : 2);
    if (!isOrganizing() && m_layout.size().width() > gaps)
        view().setZoom(view().zoom() * (viewport()->width() - gaps - 2) / (m_layout.size().width() - gaps));
}

QPoint PageCanvas::scrollOffset() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

std::pair<int, int> PageCanvas::pagesInSight() const
{
    return m_layout.pagesBetween(scrollOffset().y(), scrollOffset().y() + viewport()->height());
}

QTransform PageCanvas::pageToViewport(int index) const
{
    Page& page = *m_document->page(index);
    const QRect rect = pageRect(index);
    const qreal scale = rect.width() / page.size().width();
    return page.pdfPage()->toView() * QTransform(scale, 0, 0, scale, rect.left(), rect.top());
}

TextPosition PageCanvas::positionAt(QPoint point) const
{
    const int index = m_layout.nearestPage(point + scrollOffset());
    Page* page = m_document->page(index);
    return page ? TextPosition{index, page->positionAt(pageToViewport(index).inverted().map(QPointF(point)))}
                : TextPosition();
}

void PageCanvas::arrange()
{
    // What is at the top of the viewport stays there, as a fraction of the current page.
    const QRect before = m_layout.rect(view().currentPage());
    const qreal fraction = before.isEmpty() ? 0 : qreal(scrollOffset().y() - before.top()) / before.height();
    const bool atStart = scrollOffset().y() == 0 && view().currentPage() == 0;

    std::vector<QSize> sizes;
    for (int i = 0; i < m_document->pageCount(); ++i) {
        const QSizeF size = m_document->page(i)->size();
        const qreal side = std::max(size.width(), size.height());
        const qreal scale =
            isOrganizing() ? kThumbnailSide / side : std::min(view().zoom() * kPixelsPerPoint, kLargestPageSide / side);
        sizes.push_back((size * scale).toSize().expandedTo({1, 1}));
    }
    const QSize room = viewport()->size();
    const int columns = isOrganizing() ? (room.width() - kThumbnailGap) / (kThumbnailSide + kThumbnailGap)
                                       : (view().layout() == DocView::Layout::TwoColumns ? 2 : 1);
    m_layout = PageLayout(sizes, columns, isOrganizing() ? kThumbnailGap : kPageGap, room.width());

    const QScopedValueRollback scrolling(m_scrollingItself, true);
    horizontalScrollBar()->setRange(0, m_layout.size().width() - room.width());
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setRange(0, std::max(0, m_layout.size().height() - room.height()));
    verticalScrollBar()->setPageStep(room.height());
    const QRect after = m_layout.rect(view().currentPage());
    scrollTo(atStart ? 0 : after.top() + qRound(fraction * after.height()));
    viewport()->setCursor(isOrganizing() ? Qt::ArrowCursor : Qt::IBeamCursor);
    Q_EMIT selectionMoved();
}

void PageCanvas::scrollTo(int y)
{
    const QScopedValueRollback scrolling(m_scrollingItself, true);
    verticalScrollBar()->setValue(y);
}

void PageCanvas::scrollToPage(int index)
{
    scrollTo(m_layout.rect(index).top() - kPageGap);
}

void PageCanvas::revealSelection()
{
    const TextSelection& selection = *m_document->selection();
    if (selection.isEmpty())
        return;
    const int index = selection.ranges().begin()->first;
    view().setCurrentPage(index);
    const std::vector<Rect> rects = selection.rects(index);
    const QRect first = rects.empty() ? pageRect(index) : toViewport(index, rects.front()).toAlignedRect();
    if (viewport()->rect().contains(first))
        return;
    horizontalScrollBar()->setValue(scrollOffset().x() + first.left() - kPageGap);
    scrollTo(scrollOffset().y() + first.top() - viewport()->height() / 3);
}

void PageCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().dark());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (auto [index, end] = pagesInSight(); index < end; ++index)
        paintPage(painter, index);
}

void PageCanvas::paintPage(QPainter& painter, int index)
{
    const QRect rect = pageRect(index);
    for (int spread = 1; spread <= 3; ++spread)
        painter.fillRect(rect.adjusted(-spread, 1 - spread, spread, 1 + spread), QColor(0, 0, 0, 9));
    if (isOrganizing()) {
        if (index == view().currentPage())
            painter.fillRect(rect.adjusted(-3, -3, 3, 3), palette().link());
        painter.drawText(QRect(rect.bottomLeft(), QSize(rect.width(), kThumbnailGap - 6)), Qt::AlignCenter,
                         QString::number(index + 1));
    }
    painter.fillRect(rect, Qt::white);
    // Rounding may make a picture a pixel larger than its page, and squeezing that in would blur it.
    const QImage picture = pictureOf(index);
    const QRect pixels(QPoint(), rect.size() * devicePixelRatioF());
    painter.drawImage(rect, picture, picture.rect() & pixels);

    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    for (const Rect selected : m_document->selection()->rects(index))
        painter.fillRect(toViewport(index, selected), QColor(kSelectionColor));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QImage PageCanvas::pictureOf(int index)
{
    QSizeF wanted = QSizeF(m_layout.rect(index).size()) * devicePixelRatioF();
    wanted *= std::min(1.0, std::sqrt(kLargestPicturePixels / (wanted.width() * wanted.height())));
    Page& page = *m_document->page(index);
    const qreal scale = wanted.width() / page.size().width();
    if (const Picture* cached = m_pictures.object(index); cached && qFuzzyCompare(cached->scale, scale))
        return cached->image;

    QImage image = page.pdfPage()->render(scale);
    m_pictures.insert(index, new Picture{image, scale}, static_cast<int>(image.sizeInBytes() / 1024));
    return image;
}

void PageCanvas::resizeEvent(QResizeEvent*)
{
    arrange();
}

void PageCanvas::scrollContentsBy(int, int dy)
{
    if (dy != 0 && !m_scrollingItself && !isOrganizing())
        view().setCurrentPage(m_layout.nearestPage(scrollOffset() + QPoint(0, viewport()->height() / 2)));
    Q_EMIT selectionMoved();
}

void PageCanvas::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier)
        view().setZoom(view().zoom() * std::pow(1.001, event->angleDelta().y()));
    else
        QAbstractScrollArea::wheelEvent(event);
}

void PageCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_document->selection()->clear();
    view().setCurrentPage(m_layout.nearestPage(event->pos() + scrollOffset()));
    if (!isOrganizing())
        m_anchor = positionAt(event->pos());
}

void PageCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_anchor)
        return;
    const int beyondEdge = event->y() - qBound(0, event->y(), viewport()->height());
    verticalScrollBar()->setValue(scrollOffset().y() + beyondEdge);
    m_document->selection()->select(*m_anchor, positionAt(event->pos()));
}

void PageCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_anchor.reset();
    if (!m_document->selection()->isEmpty())
        Q_EMIT selectionMade();
}

void PageCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (isOrganizing()) {
        view().leaveOrganizer();
        view().goToPage(view().currentPage());
        return;
    }

    if (m_document->pageCount() == 0)
        return;
    TextPosition start = positionAt(event->pos());
    TextPosition end = start;
    const std::wstring& text = m_document->page(start.page)->text().characters();
    const auto isInWord = [&text](int i) {
        const auto index = static_cast<std::size_t>(i);
        return index < text.size() && QChar::isLetterOrNumber(static_cast<uint>(text[index]));
    };
    while (isInWord(start.character - 1))
        --start.character;
    while (isInWord(end.character))
        ++end.character;
    m_document->selection()->select(start, end);
}

} // namespace devhost
