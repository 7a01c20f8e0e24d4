#pragma once

#include "devhost/editor/document.h"

#include <QTextBrowser>

namespace devhost {

/// The navigation panel in which a document's comments are read. Each has a link to its page.
class CommentsPanel : public QTextBrowser
{
public:
    explicit CommentsPanel(Document& document);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// Does nothing while the panel is hidden: it takes a look at every page.
    void refresh();

    Document& m_document;
};

} // namespace devhost
