/*
 * Shows a document's comments as one HTML text, joined from a stored piece for each page. Signals
 * from the document mark pieces as stale and start a timer of zero length, and refresh() then
 * reads the stale pages again and joins all the pieces. While the panel is hidden the marks just
 * pile up, until showEvent() calls refresh().
 */
#include "devhost/ui/comments_panel.h"

#include "devhost/pdf/annotation.h"

#include <QEvent>
#include <QScrollBar>

namespace devhost {
namespace {

QString describe(const pdf::Annotation& comment, int pageIndex)
{
    // The link carries the index counted from zero and the text counts from one: index 4 gives
    // "#4" and "Page 5". One arg() call fills all four places in a single pass, so a "%1" typed
    // into a comment stays as it is.
    return QStringLiteral("<p style='margin: 8px 0 3px 0'><b>%1</b> &nbsp;<a href='#%2'>Page&nbsp;%3</a></p>"
                          "<p style='margin: 0 0 14px 0; white-space: pre-wrap'>%4</p>")
        .arg(comment.text("T").toHtmlEscaped(), QString::number(pageIndex), QString::number(pageIndex + 1),
             comment.text("Contents").toHtmlEscaped());
}

QString describeComments(Page& page)
{
    QString html;
    for (pdf::Object* dictionary : pdf::annotationsOf(*page.pdfPage())) {
        if (const pdf::Annotation annotation{dictionary}; annotation.isComment())
            html += describe(annotation, page.index());
    }
    return html;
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

    m_pendingRefresh.setSingleShot(true);
    m_pendingRefresh.setInterval(0);
    connect(&m_pendingRefresh, &QTimer::timeout, this, &CommentsPanel::refresh);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { m_document.view()->goToPage(link.fragment().toInt()); });
    connect(&document, &Document::pageInvalidated, this, &CommentsPanel::pageChanged);
    connect(&document, &Document::pagesChanged, this, &CommentsPanel::pagesChanged);
    pagesChanged();
}

void CommentsPanel::showEvent(QShowEvent* event)
{
    QTextBrowser::showEvent(event);
    refresh();
}

void CommentsPanel::changeEvent(QEvent* event)
{
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::StyleChange) { // Links keep the colour of the skin that they were made in.
        pagesChanged();
        refresh();
    }
}

void CommentsPanel::pageChanged(int index)
{
    if (index < 0 || index >= static_cast<int>(m_pages.size()))
        return;
    m_stale[static_cast<std::size_t>(index)] = true;
    m_changed = true;
    m_pendingRefresh.start();
}

void CommentsPanel::pagesChanged()
{
    const auto count = static_cast<std::size_t>(m_document.pageCount());
    m_pages.assign(count, QString());
    m_stale.assign(count, true);
    m_changed = true;
    m_pendingRefresh.start();
}

void CommentsPanel::refresh()
{
    // A hidden panel returns with m_changed still set, so the next showEvent() catches up.
    if (!isVisible() || !m_changed)
        return;
    m_changed = false;
    m_pendingRefresh.stop();
    QString html;
    for (std::size_t index = 0; index < m_pages.size(); ++index) {
        if (Page* page = m_document.page(static_cast<int>(index)); page && m_stale[index])
            m_pages[index] = describeComments(*page);
        m_stale[index] = false;
        html += m_pages[index];
    }
    // setHtml() sends the view back to the top, so the scroll position is put back after it.
    const int position = verticalScrollBar()->value();
    setHtml(html);
    verticalScrollBar()->setValue(position);
}

} // namespace devhost
