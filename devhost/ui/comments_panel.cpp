#include "devhost/ui/comments_panel.h"

#include "devhost/pdf/annotation.h"

#include <QEvent>
#include <QScrollBar>

namespace devhost {
namespace {

QString describe(const pdf::Annotation& comment, int pageIndex)
{
    return QStringLiteral("<p style='margin: 8px 0 3px 0'><b>%1</b> &nbsp;<a href='#%2'>Page&nbsp;%3</a></p>"
                          "<p style='margin: 0 0 14px 0; white-space: pre-wrap'>%4</p>")
        .arg(comment.text("T").toHtmlEscaped(), QString::number(pageIndex), QString::number(pageIndex + 1),
             comment.text("Contents").toHtmlEscaped());
}

} // namespace

CommentsPanel::CommentsPanel(Document& document)
    : m_document(document)
{
    setObjectName("comments");
    setFrameShape(NoFrame);
    setOpenLinks(false);
    setPlaceholderText("There are no comments.");
    QTextBrowser::document()->setDocumentMargin(0);

    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { m_document.view()->goToPage(link.fragment().toInt()); });
    connect(&document, &Document::pageInvalidated, this, &CommentsPanel::refresh);
    connect(&document, &Document::pagesChanged, this, &CommentsPanel::refresh);
}

void CommentsPanel::showEvent(QShowEvent* event)
{
    QTextBrowser::showEvent(event);
    refresh();
}

void CommentsPanel::changeEvent(QEvent* event)
{
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::StyleChange) // Links keep the colour of the skin that they were made in.
        refresh();
}

void CommentsPanel::refresh()
{
    if (!isVisible())
        return;
    QString html;
    for (int index = 0; index < m_document.pageCount(); ++index) {
        for (pdf::Object* dictionary : pdf::annotationsOf(*m_document.page(index)->pdfPage())) {
            if (const pdf::Annotation annotation{dictionary}; annotation.isComment())
                html += describe(annotation, index);
        }
    }
    const int position = verticalScrollBar()->value();
    setHtml(html);
    verticalScrollBar()->setValue(position);
}

} // namespace devhost
