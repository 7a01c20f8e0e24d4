#include "devhost/sample.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextDocument>

#include <cmath>
#include <stdexcept>

namespace devhost {
namespace {

// In pixels, of which there are 96 to the inch.
constexpr int kResolution = 96;
constexpr int kMargin = 76;
constexpr QSize kPictureSize(640, 210);

constexpr char kStyleSheet[] = R"(
h1 { color: #27306b; margin-bottom: 4px; }
h2 { color: #27306b; margin-top: 20px; margin-bottom: 6px; }
p, li { color: #252833; line-height: 135%; margin-top: 0; margin-bottom: 10px; }
.note { color: #6b7180; }
)";

constexpr const char* kPages[] = {
    R"(<h1>A Short Guide to the Tides</h1>
<p class="note">Select any passage to try the assistant on it.</p>
<div><img src="coast" width="668" height="219"></div>
<h2>Why the sea rises and falls</h2>
<p>Twice a day the sea climbs up the shore and draws back again. The cause is the Moon, which pulls a little harder on
the side of the Earth that faces it than on the side that faces away. That small difference stretches the oceans, and
as the planet turns, every coast passes through high water and low water in turn.</p>
<p>The Moon moves on in its orbit meanwhile, so the Earth needs about fifty minutes more than a day to catch up with it.
This is why high water comes later each day, and why a tide table is only good for the date printed on it.</p>
<h2>Springs and neaps</h2>
<p>The Sun raises tides too, a little less than half as strong. At new moon and at full moon the two work together and
give spring tides, with the highest highs and the lowest lows. A week later they pull at right angles, and the gentle
neap tides follow. The name has nothing to do with the season: spring tides come every fortnight, all year round.</p>
<h2>Every coast has its own rhythm</h2>
<p>In the open ocean the water rises by less than a metre. Near land the shape of the sea bed takes over: a bay that
narrows like a funnel can pile the same tide up to the height of a house, while an almost enclosed sea hardly stirs.</p>)",

    R"(<h1>Life Between the Tides</h1>
<p>The strip between high and low water is among the hardest places to live. It is flooded and dried out, baked and
chilled, all within a few hours. Its plants and animals settle in bands, each at the height that it can bear.</p>
<h2>Four zones of a rocky shore</h2>
<ul>
<li>The splash zone is only ever wetted by spray. Lichens paint it black and orange.</li>
<li>The upper shore is dry for most of the day. Periwinkles seal their shells and wait.</li>
<li>The middle shore is covered half of the time, and crowded with barnacles and mussels.</li>
<li>The lower shore shows only at spring tides, with its kelp, sponges and starfish.</li>
</ul>
<h2>Rock pools</h2>
<p>A rock pool looks calm, but it changes faster than the sea that fills it. Sunshine warms it and makes it saltier, rain
dilutes it, and its weeds load it with oxygen by day and use that up by night. Sit still beside one for five minutes,
and what seemed to be pebbles will begin to walk.</p>)",

    R"(<h1>Planning a Walk on the Shore</h1>
<p>The tide does not rise evenly. It starts slowly, gains half of its height in the third and fourth hours, and eases off
again. Over level sand it can then advance faster than a person walks.</p>
<h2>Before you set out</h2>
<ol>
<li>Look up the time of low water for that day and that very beach.</li>
<li>Start two hours earlier, and follow the water out.</li>
<li>Turn back as soon as the tide does.</li>
<li>Put every stone back the way you found it.</li>
</ol>
<h2>From a walker's notebook</h2>
<p class="note">This entry is left as it was written, mistakes and all.</p>
<p>We got their much to late and the water was allready coming in, so we didnt see alot of the pools. Next time we
definately checks the table first.</p>)",
};

/// A moonlit sea.
QImage coast()
{
    QImage picture(kPictureSize * 2, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(2, 2);

    QLinearGradient sky(0, 0, 0, 140);
    sky.setStops({{0, QColor(0x27306b)}, {0.6, QColor(0x8a7cc4)}, {1, QColor(0xf6c0a4)}});
    painter.fillRect(QRect({}, kPictureSize), sky);
    for (const auto& [radius, alpha] : {std::pair(46, 18), {35, 30}, {25, 255}}) {
        painter.setBrush(QColor(255, 247, 226, alpha));
        painter.drawEllipse(QPoint(490, 60), radius, radius);
    }

    int row = 0;
    for (const QRgb color : {0x7f9fd8, 0x5a7fc6, 0x3d5ca8, 0x27306b}) {
        QPainterPath wave(QPointF(0, kPictureSize.height()));
        for (int x = 0; x <= kPictureSize.width(); x += 2)
            wave.lineTo(x, 128 + 20 * row + (3 + 2 * row) * std::sin(x / (26.0 + 11 * row) + 2 * row));
        wave.lineTo(kPictureSize.width(), kPictureSize.height());
        painter.fillPath(wave, QColor(color));
        ++row;
    }
    return picture;
}

void drawPage(QPainter& painter, const char* html)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    font.setStyleStrategy(QFont::PreferNoShaping); // No ligatures, so that the text reads back as it was written.

    QTextDocument text;
    text.documentLayout()->setPaintDevice(painter.device());
    text.setDefaultFont(font);
    text.setDefaultStyleSheet(kStyleSheet);
    text.setDocumentMargin(kMargin);
    text.setTextWidth(painter.device()->width());
    text.addResource(QTextDocument::ImageResource, QUrl("coast"), coast());
    text.setHtml(html);
    text.drawContents(&painter);
}

} // namespace

void writeSample(const QString& path)
{
    QPdfWriter writer(path);
    writer.setTitle("A Short Guide to the Tides");
    writer.setResolution(kResolution);
    writer.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, {}});

    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error("The sample could not be written to " + path.toStdString());
    for (const char* page : kPages) {
        if (page != kPages[0])
            writer.newPage();
        drawPage(painter, page);
    }
}

} // namespace devhost
