#pragma once

#include "devhost/editor/doc_view.h"
#include "devhost/editor/page.h"
#include "devhost/editor/text_selection.h"
#include "devhost/editor/undo_history.h"
#include "devhost/pdf/document.h"

#include <QDateTime>
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

/// A PDF that is open in the editor, known in the host as devhost::Document. It is always held by a shared pointer.
struct _t_ZK_Document : QObject, std::enable_shared_from_this<_t_ZK_Document>, devhost::Counted<_t_ZK_Document> {
    Q_OBJECT

public:
    /// Its title is the name of its file.
    explicit _t_ZK_Document(std::unique_ptr<devhost::pdf::Document> pdf);

    devhost::pdf::Document* pdf() const { return m_pdf.get(); }
    QString path() const { return m_path; }
    /// Whether this is the document's file, and nobody else has written to it since.
    bool isFrom(const QFileInfo& file) const;
    QString title() const { return m_title; }
    void setTitle(const QString& title);

    /// Whether every flag of sdk::Permission in \p permission is granted.
    bool allows(quint32 permission) const { return (m_pdf->permissions() & permission) == permission; }

    bool isModified() const { return m_modified; }
    void setModified();
    bool save() { return saveAs(m_path); }
    /// On success the document goes by that path.
    bool saveAs(const QString& path);

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /// Null outside the document.
    devhost::Page* page(int index) const;
    /// To be called when pages of the PDF were added, removed, moved or turned. A page that is still there keeps its
    /// handle. The selection and the undo history are dropped.
    void reloadPages();

    devhost::DocView* view() { return &m_view; }
    devhost::TextSelection* selection() { return &m_selection; }
    devhost::UndoHistory& history() { return m_history; }

    /// Null for a document without a tab.
    QWidget* window() const { return m_window; }
    void setWindow(QWidget* window) { m_window = window; }

Q_SIGNALS:
    /// The title, the path or the modified state did.
    void changed();
    void pagesChanged();
    void pageInvalidated(int index);

private:
    std::unique_ptr<devhost::pdf::Document> m_pdf;
    QString m_path;
    QDateTime m_fileTime;
    QString m_title;
    bool m_modified = false;
    std::map<devhost::pdf::Object*, devhost::Page> m_knownPages; ///< By dictionary, deleted ones included.
    std::vector<devhost::Page*> m_pages;
    devhost::DocView m_view{*this};
    devhost::TextSelection m_selection{*this};
    devhost::UndoHistory m_history;
    QPointer<QWidget> m_window;
};

namespace devhost {

using Document = _t_ZK_Document;

} // namespace devhost
