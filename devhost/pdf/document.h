#pragma once

#include "devhost/core/live_objects.h"
#include "devhost/pdf/extras.h"
#include "devhost/pdf/native.h"

#include <QString>

#include <memory>
#include <vector>

namespace devhost::pdf {

enum class OpenError { None, Unreadable, WrongPassword };
enum class Encryption { Keep, Remove };

} // namespace devhost::pdf

/// An open PDF file, known in the host as devhost::pdf::Document.
///
/// One thread at a time may use a document and what belongs to it, and its pages must go before it does.
/// Failures are results; only the members "for devhost/pdf/" lead to code that throws.
struct _t_ZPD_Document : devhost::Counted<_t_ZPD_Document> {
    /// Null on failure. A damaged file is repaired as far as it can be.
    static std::unique_ptr<_t_ZPD_Document> open(const QString& path, const QByteArray& password = {},
                                                 devhost::pdf::OpenError* error = nullptr);
    /// A document without pages and without a file.
    static std::unique_ptr<_t_ZPD_Document> create();
    ~_t_ZPD_Document();

    /// Writes the document whole or not at all. \p path may be the file that is open.
    bool save(const QString& path, devhost::pdf::Encryption encryption = devhost::pdf::Encryption::Keep);

    /// The file that it was opened from.
    QString path() const;
    bool isEncrypted() const;
    /// The flags of sdk::Permission. All are set without encryption, and for the owner's password.
    quint32 permissions() const;

    int pageCount() const;
    /// Null outside the document.
    devhost::pdf::Object* pageDictionary(int index) const;
    bool deletePage(int index);
    /// Inserts copies of the pages of \p source with these indexes, with their comments. On failure nothing changes.
    bool importPages(int index, const _t_ZPD_Document& source, const std::vector<int>& sourceIndexes);

    /// The parser that opened the document. One that was opened without a parser has its own.
    devhost::pdf::Parser* parser() const;
    void setParser(devhost::pdf::Parser* parser);
    /// Null without a file.
    _t_ZT_FileRead* file() const;

    /// The document's one \p T, which is made from a reference to the document and goes with it.
    template<typename T>
    T& extra()
    {
        return m_extras.get<T>(*this);
    }

    /// \name For devhost/pdf/
    /// @{
    const devhost::pdf::Engine& engine() const;
    pdf_document* native() const;
    devhost::pdf::ObjectTable& objects() const;
    devhost::pdf::PageTree& pageTree() const;
    /// @}

private:
    struct Private;
    explicit _t_ZPD_Document(const QString& path);

    std::unique_ptr<Private> d;
    devhost::pdf::Extras m_extras;
};

struct _t_ZPD_Parser : devhost::Counted<_t_ZPD_Parser> {
    devhost::pdf::Document* document = nullptr;
    std::unique_ptr<devhost::pdf::Document> opened; ///< The same document, when this parser opened it.
};
