#include "common/tool_tips.h"

#include <QStringList>

namespace Common {
namespace {

QString descriptionTemplate()
{
    const QString indent(23, ' ');
    const QString deeper(5, ' ');
    const QStringList lines = {
        "<html>", "<head>",   "<style>", "p.small {", deeper + "margin: 10px;", deeper + "line-height: 1.2;",
        "}",      "</style>", "</head>", "<body>",    "<p class=\"small\">",    "%1",
        "</p>",   "</body>",  "</html>"};
    return lines.join(indent);
}

QString titleAndDescriptionTemplate()
{
    return QStringLiteral("<html><head><style>"
                          "p.tooltip {margin: 5px 10px 10px 10px;line-height: 1.2;}"
                          "p.title {margin: 10px 10px 5px 10px;line-height: 1.2;white-space:nowrap;}"
                          "</style></head><body>"
                          "<p class=\"title\"><b>%1</b></p><p class=\"tooltip\">%2</p>"
                          "</body></html>");
}

} // namespace

QString toolTipHtml(const QString& title, QString description)
{
    description.replace('\n', QLatin1String("<br>"));
    // Both values go in at once, so that a "%2" in the title stays as it is.
    if (!title.isEmpty())
        return titleAndDescriptionTemplate().arg(title, description);
    return description.isEmpty() ? QString() : descriptionTemplate().arg(description);
}

QString ConstructToolTip(QString title, const QString& description, const QKeySequence& shortcut)
{
    if (!title.isEmpty() && !shortcut.isEmpty())
        title = QStringLiteral("%1 (%2)").arg(title, shortcut.toString(QKeySequence::PortableText));
    title.replace('<', QLatin1String("&lt;")).replace('>', QLatin1String("&gt;")).remove('\n');
    return toolTipHtml(title, description);
}

} // namespace Common
