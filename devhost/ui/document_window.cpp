/*
 * Puts a document's navigation panels beside its page canvas and registers the widget with the
 * document, which is how of() finds it again.
 */
#include "devhost/ui/document_window.h"

#include "devhost/ui/attachments_panel.h"
#include "devhost/ui/comments_panel.h"
#include "devhost/ui/icons.h"
#include "devhost/ui/nav_panels.h"
#include "devhost/ui/page_canvas.h"
#include "devhost/ui/widgets.h"

namespace devhost {

// The document must already be owned by a shared pointer, or shared_from_this() throws.
DocumentWindow::DocumentWindow(Document& document)
    : m_document(document)
    , m_navPanels(new NavPanels)
    , m_canvas(new PageCanvas(document.shared_from_this()))
{
    QBoxLayout* layout = tightLayout(QBoxLayout::LeftToRight, this);
    layout->addWidget(m_navPanels);
    layout->addWidget(m_canvas, 1);
    m_navPanels->add("ShowHideAnnotManager", "Comments", icon("comment"), new CommentsPanel(document));
    addAttachmentsPanel(*m_navPanels, document);
    setFocusProxy(m_canvas);
    document.setWindow(this);
    // The queued call runs from the event loop, after the code that is now adding the tab has
    // returned.
    if (document.view()->layout() == DocView::Layout::TwoColumns) // Once the canvas has its size.
        QMetaObject::invokeMethod(m_canvas, &PageCanvas::fitWidth, Qt::QueuedConnection);
}

DocumentWindow* DocumentWindow::of(const Document* document)
{
    // The document stores its window as a more general type, so the cast also gives null for a
    // window of another class.
    return document ? qobject_cast<DocumentWindow*>(document->window()) : nullptr;
}

} // namespace devhost
