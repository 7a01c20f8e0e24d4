#include "toolkit/controls/drawing/draw_element_qt.h"

#include <QMouseEvent>
#include <QPainter>

namespace VUVUre {
namespace {

constexpr int kStrokeWidth = 5;
constexpr QRgb kBorderColor = qRgb(175, 175, 175);
constexpr QPainter::RenderHints kSmooth = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

/// The pixels that a stroke through these points may touch.
QRect inkedArea(const QRectF& points)
{
    return points.normalized().adjusted(-kStrokeWidth, -kStrokeWidth, kStrokeWidth, kStrokeWidth).toAlignedRect();
}

} // namespace

std::unique_ptr<QImage> DrawElementQt::getImage() const
{
    if (!m_hasDrawing)
        return nullptr;

    auto image = std::make_unique<QImage>(size(), QImage::Format_ARGB32);
    image->fill(Qt::white);
    QPainter painter(image.get());
    painter.setRenderHints(kSmooth);
    paintStrokes(painter, rect());
    return image;
}

void DrawElementQt::clearImage()
{
    m_strokes.clear();
    m_drawing = false;
    m_hasDrawing = false;
    m_background = QImage();
    update();
}

void DrawElementQt::setBackground(const QImage& image, QPoint position)
{
    // A real copy: the image may only be a view of the caller's bytes.
    m_background = image.copy();
    m_backgroundPosition = position;
    update();
}

void DrawElementQt::setBorder(bool border)
{
    m_border = border;
    update();
}

void DrawElementQt::recolorStrokes(const QColor& color)
{
    for (PathData& stroke : m_strokes)
        stroke.color = color;
    update();
}

void DrawElementQt::mousePressEvent(QMouseEvent* event)
{
    m_strokes.push_back({QPainterPath(event->pos()), m_lineColor});
    m_drawing = true;
    extendStroke(event->pos());
}

void DrawElementQt::mouseReleaseEvent(QMouseEvent* event)
{
    extendStroke(event->pos());
    m_drawing = false;
    m_hasDrawing = true;
}

void DrawElementQt::mouseMoveEvent(QMouseEvent* event)
{
    extendStroke(event->pos());
}

void DrawElementQt::extendStroke(QPoint to)
{
    if (!m_drawing)
        return;
    QPainterPath& path = m_strokes.back().path;
    update(inkedArea(QRectF(path.currentPosition(), to)));
    path.lineTo(to);
}

void DrawElementQt::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHints(kSmooth);
    painter.drawImage(m_backgroundPosition, m_background);
    if (m_border) {
        painter.setPen(QColor(kBorderColor));
        painter.drawRect(rect());
    }
    paintStrokes(painter, event->rect());
}

void DrawElementQt::paintStrokes(QPainter& painter, const QRect& area) const
{
    for (const auto& [path, color] : m_strokes) {
        if (!inkedArea(path.controlPointRect()).intersects(area))
            continue;
        painter.setPen(QPen(color, kStrokeWidth));
        // Qt paints nothing for a path that never leaves its first point.
        if (path.isEmpty())
            painter.drawPoint(path.currentPosition());
        else
            painter.drawPath(path);
    }
}

} // namespace VUVUre
