#include "toolkit/controls/popups/balloon_contents.h"

#include <QBuffer>
#include <QTextDocument>

namespace VUVUre {

namespace {

constexpr int kPngQuality = 100;

// Each layout is filled in by a single call of arg(), so that a "%1" in a title or a text stays as it is.

constexpr char kTitleLayout[] = R"(<table ><style>
    p.small { margin: 0px 5px 0px 10px; line-height: 20px; color: #3E75C7; font-size: 18px; font-weight:bold; }
    p.small2 { margin: 0px 5px 0px 10px; line-height: 20px; color: #4A5458; font-size: 12px; font-weight:normal; }
    </style><tr><td><p class="small"><b>%1</b></p></td></tr><tr><td><p class="small2"><b>%2</b></p></td></tr></table>)";

constexpr char kIconAndTitleLayout[] = R"(<table> <style>
    p.small { margin: 0px 5px 0px 10px; line-height: 20px; color: #3E75C7; font-size: 18px; }
    p.small2 { margin: 0px 5px 0px 10px; line-height: 20px; color: #4A5458; font-size: 12px; font-weight:normal; }
    </style>
    <tr><td align="middle" valign="middle"><img height='16' src='data:image/png;base64, %1'></td>
    <td> <p class="small"><b>%2</b> </p></td></tr>
    <tr><td></td><td> <p class="small2"> <b>%3</b> </p></td></tr></table>)";

constexpr char kIconLayout[] = R"(<style> td { text-align: left; vertical-align: top; }
    p.small2 { margin: 5px; color: #4A5458; font-size: 12px; font-weight:normal; }
    </style><table>
    <tr><td><img height='16' src='data:image/png;base64, %1'></td>
    <td> <p class="small2"><b>%2</b> </p></td></tr></table>)";

QString toMarkup(const QString& text)
{
    return Qt::mightBeRichText(text) ? text : text.toHtmlEscaped();
}

QString toBase64Png(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "PNG", kPngQuality);
    return QString::fromLatin1(buffer.data().toBase64());
}

} // namespace

QString BalloonContents::toLabelText() const
{
    // Line breaks are kept only beside an icon; under a title alone they show as blanks.
    if (!icon)
        return title.isEmpty() ? text : QString(kTitleLayout).arg(toMarkup(title), toMarkup(text));

    const QString lines = toMarkup(text).replace('\n', "<br>");
    if (title.isEmpty())
        return QString(kIconLayout).arg(toBase64Png(*icon), lines);
    return QString(kIconAndTitleLayout).arg(toBase64Png(*icon), toMarkup(title), lines);
}

} // namespace VUVUre
