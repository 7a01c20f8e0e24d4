#pragma once

#include "devhost/editor/document.h"
#include "devhost/editor/events.h"

#include <QObject>

#include <memory>
#include <vector>

namespace devhost {

class EntryTable;

/// The documents that are open, and the events that tell the plug-in about them. The windows follow its signals.
///
/// The plug-in may close a document from within any event. Whoever calls into it and needs the document afterwards
/// holds Document::shared_from_this() meanwhile, and then asks isOpen().
class Editor : public QObject
{
    Q_OBJECT

public:
    /// A hidden document has no tab, raises no events and is not among documents().
    enum class Visibility { Shown, Hidden };

    Events& events() { return m_events; }

    /// Null when the file is no readable PDF. A file that is shown already is activated and answered.
    Document* open(const QString& path, const QByteArray& password = {}, Visibility visibility = Visibility::Shown);
    /// Null when the plug-in closed the document as soon as it heard of it.
    Document* add(std::shared_ptr<Document> document, Visibility visibility = Visibility::Shown);
    /// Without asking to save. Does nothing for a document that is not open.
    void close(Document* document);

    /// In the order in which they were opened.
    const std::vector<std::shared_ptr<Document>>& documents() const { return m_shown; }
    bool isShown(const Document* document) const;
    bool isOpen(const Document* document) const;

    Document* activeDocument() const { return m_active; }
    /// Null leaves no document active.
    void activate(Document* document);

    /// Tells the plug-in, and deletes the pages. False, with nothing changed, when mayDeletePages() would be false;
    /// false also when the engine cannot delete them, the document then modified only if some page went.
    bool deletePages(Document& document, std::vector<int> indexes);
    /// False when an index is outside the document or past what the plug-in's events can name, when no page would be
    /// left once \p pagesToCome more pages are in, or when the document's permissions forbid it.
    static bool mayDeletePages(const Document& document, std::vector<int> indexes, int pagesToCome = 0);

    /// Releases every undo step and drops the event records, so that the plug-in can be unloaded.
    void forgetPlugin();

Q_SIGNALS:
    void opened(_t_ZK_Document* document);
    void activated(_t_ZK_Document* document);
    void closed(_t_ZK_Document* document);

private:
    Events m_events;
    std::vector<std::shared_ptr<Document>> m_shown;
    std::vector<std::shared_ptr<Document>> m_hidden;
    Document* m_active = nullptr;
};

void bindEditor(EntryTable& table, Editor& editor);

} // namespace devhost
