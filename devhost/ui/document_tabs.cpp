/*
 * Keeps three things in step for one main window: the tab bar, the list of documents and the stack
 * of their windows. A document's place in m_documents is also its tab's index, which current(),
 * setCurrent() and refresh() rely on. Changes made by the code block the tab bar's signals and
 * then call refresh() themselves, so picked() is left for the user's choices. Closing is only
 * requested here; remove() is called from outside.
 */
#include "devhost/ui/document_tabs.h"

#include "devhost/ui/icons.h"
#include "devhost/ui/widgets.h"

#include <QStackedLayout>
#include <QTabBar>

#include <algorithm>

namespace devhost {

DocumentTabs::DocumentTabs()
    : m_tabs(new QTabBar)
{
    setObjectName("documentArea");
    m_tabs->setObjectName("documentTabs");
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setElideMode(Qt::ElideMiddle);
    m_tabs->setFocusPolicy(Qt::TabFocus);
    connect(m_tabs, &QTabBar::currentChanged, this, &DocumentTabs::refresh);
    // Connected after refresh(), and Qt calls slots in the order of connection, so whoever hears
    // picked() finds the right document window already in front.
    connect(m_tabs, &QTabBar::currentChanged, this, &DocumentTabs::picked);

    auto* strip = new QFrame;
    strip->setObjectName("tabStrip");
    QBoxLayout* stripLayout = tightLayout(QBoxLayout::LeftToRight, strip);
    stripLayout->setContentsMargins(8, 0, 8, 0);
    stripLayout->addWidget(m_tabs);

    QLabel* hint = styledLabel("hint", "Open a PDF to begin (Ctrl+O)");
    hint->setAlignment(Qt::AlignCenter);
    m_emptyHint = hint;

    // In a widget of its own, so that raising a document's window leaves what floats over it on top.
    auto* body = new QWidget;
    m_windows = new QStackedLayout(body);
    m_windows->addWidget(m_emptyHint);
    QBoxLayout* layout = tightLayout(QBoxLayout::TopToBottom, this);
    layout->addWidget(strip);
    layout->addWidget(body, 1);
}

void DocumentTabs::add(Document& document)
{
    auto* window = new DocumentWindow(document);
    m_windows->addWidget(window);
    m_documents.push_back(&document);

    QToolButton* close = closeButton();
    // With the window as context, the connection ends when the window is deleted, and so does the
    // use of the captured document.
    connect(close, &QToolButton::clicked, window, [this, &document] { Q_EMIT closeRequested(&document); });
    {
        // The first tab added becomes the current one, which would otherwise be reported as
        // picked.
        const QSignalBlocker notPicked(m_tabs);
        m_tabs->setTabButton(m_tabs->addTab(icon("document"), {}), QTabBar::RightSide, close);
    }

    connect(&document, &Document::changed, this, &DocumentTabs::refresh);
    connect(&document, &Document::pagesChanged, this, &DocumentTabs::changed);
    connect(&document.history(), &UndoHistory::changed, this, &DocumentTabs::changed);
    connect(document.selection(), &TextSelection::changed, this, &DocumentTabs::changed);
    connect(document.view(), &DocView::arrangementChanged, this, &DocumentTabs::changed);
    connect(document.view(), &DocView::currentPageChanged, this, &DocumentTabs::changed);
    refresh();
}

void DocumentTabs::remove(Document& document)
{
    const int index = indexOf(&document);
    if (index < 0)
        return;
    // The list and the tab bar must lose the same index before refresh() runs: with three
    // documents, removing index 1 moves the last from 2 to 1 in both. The blocked signals keep
    // refresh() from running between the two steps.
    m_documents.erase(m_documents.begin() + index);
    {
        const QSignalBlocker notPicked(m_tabs);
        m_tabs->removeTab(index);
    }

    // The window may be in the middle of the very event that closed its document.
    QWidget* window = document.window();
    // From here on DocumentWindow::of() gives null for this document, although its window lives on
    // until the event loop deletes it.
    document.setWindow(nullptr);
    m_windows->removeWidget(window);
    window->deleteLater();
    refresh();
}

Document* DocumentTabs::current() const
{
    return m_documents.empty() ? nullptr : m_documents.at(static_cast<std::size_t>(m_tabs->currentIndex()));
}

void DocumentTabs::setCurrent(const Document* document)
{
    {
        const QSignalBlocker notPicked(m_tabs);
        // A document that is not here has index -1, which the tab bar ignores.
        m_tabs->setCurrentIndex(indexOf(document));
    }
    refresh();
}

int DocumentTabs::indexOf(const Document* document) const
{
    const auto found = std::find(m_documents.begin(), m_documents.end(), document);
    return found == m_documents.end() ? -1 : static_cast<int>(found - m_documents.begin());
}

void DocumentTabs::refresh()
{
    int tab = 0;
    for (const Document* document : m_documents) {
        // A single "&" would mark a shortcut key, so "R&D" is passed as "R&&D" to be shown as
        // "R&D".
        m_tabs->setTabText(tab, document->title().replace('&', "&&") + (document->isModified() ? " *" : ""));
        m_tabs->setTabToolTip(tab++, document->path());
    }
    m_windows->setCurrentWidget(current() ? current()->window() : m_emptyHint);
    Q_EMIT changed();
}

} // namespace devhost
