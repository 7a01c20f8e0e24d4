#include "devhost/ui/icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <sstream>

namespace devhost {
namespace {

constexpr qreal kGrid = 24;

/// Two outlines on the grid, one in the colour of text and one in the accent colour. An outline is a list of:
/// "M x y" move, "L x y" line, "Q cx cy x y" curve, "Z" close, "O x y radius" circle, "R x y width height" box.
struct Drawing {
    const char* name;
    const char* ink;
    const char* accent;
};

constexpr char kSheet[] = "M 6 3 L 14 3 L 19 8 L 19 21 L 6 21 Z M 14 3 L 14 8 L 19 8";
constexpr char kLens[] = "O 10.5 10.5 6.5 M 15.5 15.5 L 20.5 20.5";
constexpr char kPin[] = "M 8 4 L 16 4 M 9.5 4 L 9.5 10 L 6.5 14.5 L 17.5 14.5 L 14.5 10 L 14.5 4 M 12 14.5 L 12 21";
constexpr char kSparks[] =
    "M 10 5 Q 11 12 18 13 Q 11 14 10 21 Q 9 14 2 13 Q 9 12 10 5 Z M 19 2.5 L 19 7.5 M 16.5 5 L 21.5 5";
constexpr char kHeadset[] = "M 4 13 Q 4 4 12 4 Q 20 4 20 13 M 19 18 Q 19 21 13 21";
constexpr char kEarCups[] = "R 3 12 4 6 R 17 12 4 6";

constexpr Drawing kDrawings[] = {
    // What the plug-in asks for, and its ribbon buttons, which bring no icon of their own.
    {"AI_ai assistant_16", "", kSparks},
    {"AI_Explain_16", "M 9 16 Q 5.5 13 5.5 9.5 Q 6 3 12 3 Q 18 3 18.5 9.5 Q 18.5 13 15 16 Z", "M 9.5 20.5 L 14.5 20.5"},
    {"AI_Fix spelling & grammar_16", "M 3 15 L 8 3 L 13 15 M 5 11 L 11 11", "M 10 18.5 L 13.5 21.5 L 21 13"},
    {"AI_more_16", "O 5 12 0.8 O 12 12 0.8 O 19 12 0.8", ""},
    {"AI_Summarize_16", "M 4 5 L 20 5 M 4 10 L 20 10", "M 4 15 L 14 15 M 4 20 L 10 20"},
    {"AI_Translate_16", "M 2 6 L 13 6 M 7.5 3 L 7.5 6 M 11 6 Q 9 13 3 15 M 5 9 Q 7 13 10.5 14.5",
     "M 12 21 L 17 10 L 22 21 M 14 17.5 L 20 17.5"},
    {"AI_Write_16", "M 4 20 L 5 15 L 16 4 L 20 8 L 9 19 Z M 13.5 6.5 L 17.5 10.5", "M 14 20.5 L 21 20.5"},
    {"Menuball_Support Center_24", kHeadset, kEarCups},
    {"pin", "", kPin},
    {"pin_cancel", kPin, ""},
    {"Ribbon_Action_AI", "", kSparks},
    {"Ribbon_Action_SupportCenter", kHeadset, kEarCups},

    // The host's own.
    {"about", "O 12 12 9", "M 12 11 L 12 16.5 O 12 7.7 0.3"},
    {"account", "M 4.5 20.5 Q 5 14.5 12 14.5 Q 19 14.5 19.5 20.5", "O 12 7.5 4"},
    {"attachment",
     "M 18 8 L 18 15 Q 18 21 12 21 Q 6 21 6 15 L 6 7 Q 6 3 10 3 Q 14 3 14 7 L 14 15 Q 14 17 12 17 "
     "Q 10 17 10 15 L 10 8",
     ""},
    {"close", "M 7 7 L 17 17 M 17 7 L 7 17", ""},
    {"comment", "M 4 4.5 L 20 4.5 L 20 16.5 L 11 16.5 L 7 20.5 L 7 16.5 L 4 16.5 Z", "M 8 9 L 16 9 M 8 12.5 L 13 12.5"},
    {"copy", "M 5 16 L 4 16 L 4 4 L 15 4 L 15 5", "R 8 8 12 13"},
    {"dark skin", "M 10 3.5 Q 3.5 5.5 3.5 12 Q 4.2 20 12 20.5 Q 18.5 20.5 20.5 14 Q 15 16 11.5 12.5 Q 8 9 10 3.5 Z",
     "M 18 3.5 L 18 8.5 M 15.5 6 L 20.5 6"},
    {"delete page", kSheet, "M 10 12 L 15 17 M 15 12 L 10 17"},
    {"document", kSheet, "M 9.5 13 L 15.5 13 M 9.5 17 L 13.5 17"},
    {"fit width", "M 3 5 L 3 19 M 21 5 L 21 19",
     "M 7 12 L 17 12 M 9.5 9 L 6.5 12 L 9.5 15 M 14.5 9 L 17.5 12 L 14.5 15"},
    {"full screen", "M 4 9 L 4 4 L 9 4 M 15 4 L 20 4 L 20 9 M 20 15 L 20 20 L 15 20 M 9 20 L 4 20 L 4 15", "R 9 9 6 6"},
    {"new window", "R 3 4 18 16 M 3 8.5 L 21 8.5", "M 12 11.5 L 12 17 M 9.25 14.25 L 14.75 14.25"},
    {"next page", "O 12 12 9", "M 8 10.5 L 12 14.5 L 16 10.5"},
    {"one column", "R 6.5 2.5 11 8.5", "R 6.5 13.5 11 8.5"},
    {"open", "M 3 19 L 3 5 L 9 5 L 11 7.5 L 19 7.5 L 19 10.5", "M 3 19 L 6.5 11 L 22 11 L 18.5 19 Z"},
    {"organize", "R 4 3 6.5 8 R 13.5 3 6.5 8 R 4 13.5 6.5 8", "R 13.5 13.5 6.5 8"},
    {"previous page", "O 12 12 9", "M 8 13.5 L 12 9.5 L 16 13.5"},
    {"question", "O 12 12 9", "M 9.2 9.5 Q 9.4 7 12 7 Q 14.8 7 14.8 9.4 Q 14.8 11 12 12.2 L 12 13.5 O 12 16.7 0.3"},
    {"quit", "M 12 4 L 4 4 L 4 20 L 12 20", "M 10 12 L 21 12 M 17 8 L 21 12 L 17 16"},
    {"redo", "M 19 9 L 10 9 Q 4 9 4 14.5 Q 4 20 10 20 L 14 20", "M 15 4.5 L 19.5 9 L 15 13.5"},
    {"save", "M 4 4 L 17 4 L 20 7 L 20 20 L 4 20 Z M 8 4 L 8 8.5 L 14.5 8.5 L 14.5 4",
     "M 8 20 L 8 13.5 L 16 13.5 L 16 20"},
    {"save as", "M 10 20 L 4 20 L 4 4 L 17 4 L 20 7 L 20 9 M 8 4 L 8 8.5 L 14.5 8.5 L 14.5 4",
     "M 13 21 L 13.7 17.8 L 19.5 12 L 22 14.5 L 16.2 20.3 Z"},
    {"two columns", "R 2.5 5 8.5 14", "R 13.5 5 8.5 14"},
    {"undo", "M 5 9 L 14 9 Q 20 9 20 14.5 Q 20 20 14 20 L 10 20", "M 9 4.5 L 4.5 9 L 9 13.5"},
    {"warning", "M 12 3.5 L 21.5 20 L 2.5 20 Z", "M 12 9.5 L 12 13.5 O 12 16.8 0.3"},
    {"zoom in", kLens, "M 7.5 10.5 L 13.5 10.5 M 10.5 7.5 L 10.5 13.5"},
    {"zoom out", kLens, "M 7.5 10.5 L 13.5 10.5"},
};

QPainterPath outline(const char* description)
{
    std::istringstream in(description);
    const auto number = [&in] {
        qreal value = 0;
        in >> value;
        return value;
    };
    const auto point = [&number] { return QPointF{number(), number()}; };

    QPainterPath path;
    for (char command = 0; in >> command;) {
        if (command == 'Z') {
            path.closeSubpath();
            continue;
        }
        const QPointF first = point();
        if (command == 'M') {
            path.moveTo(first);
        } else if (command == 'L') {
            path.lineTo(first);
        } else if (command == 'Q') {
            path.quadTo(first, point());
        } else if (command == 'O') {
            const qreal radius = number();
            path.addEllipse(first, radius, radius);
        } else {
            path.addRoundedRect(QRectF(first, first + point()), 1.5, 1.5);
        }
    }
    return path;
}

class DrawingEngine : public QIconEngine
{
public:
    explicit DrawingEngine(const Drawing& drawing)
        : m_ink(outline(drawing.ink))
        , m_accent(outline(drawing.accent))
    {}

    QIconEngine* clone() const override { return new DrawingEngine(*this); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QApplication::palette();
        const bool disabled = mode == QIcon::Disabled;
        const QColor& ink = palette.color(disabled ? QPalette::Disabled : QPalette::Active, QPalette::Text);
        const auto pen = [](const QColor& color) {
            return QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        };

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / kGrid, rect.height() / kGrid);
        painter->strokePath(m_ink, pen(ink));
        painter->strokePath(m_accent, pen(disabled ? ink : palette.color(QPalette::Link)));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = qMin(size.width(), size.height());
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

private:
    QPainterPath m_ink;
    QPainterPath m_accent;
};

} // namespace

QIcon icon(const QString& name)
{
    for (const Drawing& drawing : kDrawings) {
        if (name == QLatin1String(drawing.name))
            return QIcon(new DrawingEngine(drawing));
    }
    return {};
}

} // namespace devhost
