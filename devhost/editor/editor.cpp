/*
 * Keeps the lists of shown and hidden documents, makes at most one active and tells the plug-in of
 * each step through m_events. A handler may close a document or activate another, so the methods
 * look at the lists again after calling out. A shown document comes in through add() and
 * activate() and leaves through close(), while a hidden one only enters and leaves its list. Page
 * deletion checks, notifies, deletes and notifies again.
 */
#include "devhost/editor/editor.h"

#include "devhost/core/containers.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <utility>

namespace devhost {
namespace {

// Compares addresses without following the given pointer, so that may be null or belong to a
// document that is gone.
template<typename List>
auto find(List& documents, const Document* document)
{
    return std::find_if(documents.begin(), documents.end(), [document](auto& open) { return open.get() == document; });
}

/// Each index once, in ascending order.
std::vector<int> sortedOnce(std::vector<int> indexes)
{
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

} // namespace

Document* Editor::open(const QString& path, const QByteArray& password, Visibility visibility)
{
    const QFileInfo file(path);
    for (const std::shared_ptr<Document>& shown : m_shown) {
        if (visibility == Visibility::Hidden || !shown->isFrom(file))
            continue;
        // The pointer is taken out of the list first, and the loop ends here, because activate()
        // can change m_shown and with it what the loop variable refers to.
        Document* document = shown.get();
        activate(document);
        return isShown(document) ? document : nullptr;
    }
    std::unique_ptr<pdf::Document> pdf = pdf::Document::open(file.absoluteFilePath(), password);
    return pdf ? add(std::make_shared<Document>(std::move(pdf)), visibility) : nullptr;
}

Document* Editor::add(std::shared_ptr<Document> document, Visibility visibility)
{
    Document* handle = document.get();
    if (visibility == Visibility::Hidden) {
        m_hidden.push_back(document);
        return handle;
    }

    // The document parameter keeps the object alive to the end, even if a handler closes it on the
    // way.
    m_events.notify(&DocumentEvents::OnDocWillOpen, handle);
    m_shown.push_back(document);
    Q_EMIT opened(handle);
    activate(handle);
    if (isShown(handle))
        m_events.notify(&DocumentEvents::OnDocDidOpen, handle);
    return isShown(handle) ? handle : nullptr;
}

void Editor::close(Document* document)
{
    if (!isOpen(document))
        return;
    // Erasing it from its list may drop the last other reference, yet the document is still needed
    // for the signal and the event.
    const std::shared_ptr<Document> keepAlive = document->shared_from_this();
    if (!isShown(document)) {
        m_hidden.erase(find(m_hidden, document));
        return;
    }

    // Taken off the list before any handler runs, so that closing it again from within one does
    // nothing.
    m_shown.erase(find(m_shown, document));
    if (m_active == document)
        activate(nullptr);
    document->history().clear();
    Q_EMIT closed(document);
    m_events.notify(&DocumentEvents::OnDocDidClose, document);
}

bool Editor::isShown(const Document* document) const
{
    return find(m_shown, document) != m_shown.end();
}

bool Editor::isOpen(const Document* document) const
{
    return isShown(document) || find(m_hidden, document) != m_hidden.end();
}

void Editor::activate(Document* document)
{
    if (document == m_active)
        return;
    // m_active is cleared before the event, so a handler that closes the previous document does
    // not deactivate it twice. The temporary shared pointer lives until notify() returns.
    if (Document* previous = std::exchange(m_active, nullptr))
        m_events.notify(&DocumentEvents::OnDocDeactivate, previous->shared_from_this().get());

    // The handlers may have closed the document, or made another one active.
    if (m_active || !isShown(document))
        return;
    m_active = document;
    Q_EMIT activated(document);
    m_events.notify(&DocumentEvents::OnDocActivate, document->shared_from_this().get());
}

bool Editor::mayDeletePages(const Document& document, std::vector<int> indexes, int pagesToCome)
{
    indexes = sortedOnce(std::move(indexes));
    const int count = document.pageCount();
    // After sorting, the first and last index stand for all. Deleting three pages of three fails 3
    // < 3, but passes 3 < 4 with one page to come.
    return !indexes.empty() && indexes.front() >= 0 && indexes.back() < count
           && static_cast<int>(indexes.size()) < count + pagesToCome
           && indexes.back() <= std::numeric_limits<quint16>::max() && document.allows(sdk::kPermissionAssemble);
}

bool Editor::deletePages(Document& document, std::vector<int> indexes)
{
    indexes = sortedOnce(std::move(indexes));
    if (!mayDeletePages(document, indexes))
        return false;

    const std::shared_ptr<Document> keepAlive = document.shared_from_this();
    _t_ZT_WordArray words;
    words.items.assign(indexes.begin(), indexes.end());
    m_events.notify(&OrganizerEvents::OnBeforeDeletePages, &document, &words);
    if (!isOpen(&document))
        return false;
    const int pagesBefore = document.pdf()->pageCount();
    // Goes from the back, so that the lower indexes still fit: of 1 and 3, page 3 goes first. It
    // stops at the first failure, so some pages may be gone although the result is false.
    const bool deleted =
        std::all_of(indexes.rbegin(), indexes.rend(), [&](int index) { return document.pdf()->deletePage(index); });
    // A page tree that the engine cannot rewrite keeps every page, and the document stays as it was.
    if (document.pdf()->pageCount() != pagesBefore) {
        document.reloadPages();
        document.setModified();
    }
    m_events.notify(&OrganizerEvents::OnAfterDeletePages, &document, &words);
    return deleted;
}

void Editor::forgetPlugin()
{
    m_events.clear();
    // A copy that shares ownership, so that the loop holds even if the lists change while steps
    // are released.
    auto documents = m_shown;
    documents.insert(documents.end(), m_hidden.begin(), m_hidden.end());
    for (const std::shared_ptr<Document>& document : documents)
        document->history().clear();
}

} // namespace devhost
