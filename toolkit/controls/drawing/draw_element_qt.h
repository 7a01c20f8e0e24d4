#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QWidget>

#include <memory>
#include <vector>

namespace VUVUre {

/// The widget of a DrawElement. It keeps the strokes, and needs nothing of its control.
class DrawElementQt : public QWidget
{
    Q_OBJECT

public:
    std::unique_ptr<QImage> getImage() const;
    void clearImage();
    void setBackground(const QImage& image, QPoint position);

    bool hasBorder() const { return m_border; }
    void setBorder(bool border);

    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor& color) { m_lineColor = color; }
    void recolorStrokes(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct PathData {
        QPainterPath path;
        QColor color;
    };

    void extendStroke(QPoint to);
    void paintStrokes(QPainter& painter, const QRect& area) const;

    std::vector<PathData> m_strokes; ///< Oldest first.
    bool m_drawing = false;          ///< Whether the last stroke is still growing.
    bool m_hasDrawing = false;
    bool m_border = true;
    QColor m_lineColor = Qt::black;
    QImage m_background;
    QPoint m_backgroundPosition;
};

} // namespace VUVUre
