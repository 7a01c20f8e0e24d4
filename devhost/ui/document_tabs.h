#pragma once

#include "devhost/ui/document_window.h"

#include <QFrame>

#include <vector>

class QStackedLayout;
class QTabBar;

namespace devhost {

/// The documents of one main window, one to a tab. Widgets that float over them are children of this.
class DocumentTabs : public QFrame
{
    Q_OBJECT

public:
    DocumentTabs();

    void add(Document& document);
    void remove(Document& document);
    /// In the order of the tabs.
    const std::vector<Document*>& documents() const { return m_documents; }
    bool contains(const Document* document) const { return indexOf(document) >= 0; }

    /// Null without a tab.
    Document* current() const;
    void setCurrent(const Document* document);

Q_SIGNALS:
    /// The user has picked another tab.
    void picked();
    void closeRequested(_t_ZK_Document* document);
    /// Another tab is in front, or there is something new to say about a document.
    void changed();

private:
    int indexOf(const Document* document) const;
    void refresh();

    QTabBar* m_tabs;
    QStackedLayout* m_windows;
    QWidget* m_emptyHint;
    std::vector<Document*> m_documents;
};

} // namespace devhost
