#pragma once

#include "devhost/editor/document.h"

#include <QTextBrowser>
#include <QTimer>

#include <vector>

namespace devhost {

/// The navigation panel in which a document's comments are read. Each has a link to its page.
///
/// Changes to the pages are shown once the event loop is reached again, so that a run of them, such as many notes
/// added at once, costs one update. Only the pages that changed are read again.
class CommentsPanel : public QTextBrowser
{
public:
    explicit CommentsPanel(Document& document);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void pageChanged(int index);
    void pagesChanged();
    /// Does nothing while the panel is hidden: it would take a look at every page that changed.
    void refresh();

    Document& m_document;
    /// The comments of each page, as shown; empty for a page that has none.
    std::vector<QString> m_pages;
    /// For each page, whether its comments are to be read again.
    std::vector<bool> m_stale;
    bool m_changed = false;
    QTimer m_pendingRefresh;
};

} // namespace devhost
