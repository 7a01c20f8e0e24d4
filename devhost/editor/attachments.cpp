/*
 * Lists the files embedded in a PDF for the plug-in and opens one of them as a document. collect()
 * fills the caller's array with objects that are to go back through release(), while opening goes
 * by id and needs none of them. The chosen file is extracted into a temporary folder, whose
 * ownership passes to the opened PDF.
 */
#include "devhost/editor/attachments.h"

#include "devhost/core/containers.h"
#include "devhost/core/entry_table.h"
#include "devhost/core/facts.h"
#include "devhost/core/strings.h"
#include "devhost/editor/editor.h"
#include "devhost/pdf/embedded_files.h"
#include "sdk/entries/attachments.h"

#include <QDir>
#include <QTemporaryDir>

#include <utility>

struct _t_ZK_Attachment : devhost::Counted<_t_ZK_Attachment> {
    devhost::pdf::EmbeddedFile file;
};

namespace devhost {
namespace {

/// Keeps the folder of an opened attachment for as long as its PDF exists.
struct AttachmentFolder {
    explicit AttachmentFolder(pdf::Document&) {}
    std::unique_ptr<QTemporaryDir> folder;
};

void collect(pdf::Document* document, _t_ZT_PtrArray** out)
{
    if (!document)
        return;
    for (const pdf::EmbeddedFile& file : pdf::embeddedFiles(*document)) {
        _t_ZK_Attachment* attachment = create<_t_ZK_Attachment>();
        attachment->file = file;
        (*out)->items.push_back(attachment);
    }
}

void release(_t_ZT_PtrArray* array)
{
    // The array is emptied first, so a second release finds nothing to destroy.
    for (void* item : std::exchange(array->items, {}))
        destroy(static_cast<_t_ZK_Attachment*>(item));
}

/// The name comes from the document, and must not lead out of the folder.
QString lastElement(QString name)
{
    // Backslashes are turned first because section() splits at slashes only: "a\b/c.pdf" becomes
    // "a/b/c.pdf" and then "c.pdf".
    return name.replace('\\', '/').section('/', -1);
}

Document* open(Editor& editor, pdf::Document& parent, quint64 id, const QDir& temporaryFolder)
{
    const pdf::EmbeddedFile* file = pdf::embeddedFile(parent, id);
    if (!file)
        return nullptr;

    // Until it is moved to the opened PDF, the folder belongs to this function, so a failed step
    // removes it with its contents on return.
    auto folder = std::make_unique<QTemporaryDir>(temporaryFolder.filePath(QStringLiteral("attachment-XXXXXX")));
    if (!folder->isValid())
        return nullptr;
    const QString path = folder->filePath(lastElement(file->name));
    Document* opened =
        pdf::extractFile(parent, *file, path) ? editor.open(path, {}, Editor::Visibility::Hidden) : nullptr;
    if (opened)
        opened->pdf()->extra<AttachmentFolder>().folder = std::move(folder);
    return opened;
}

} // namespace

void bindAttachments(EntryTable& table, Editor& editor, const Facts& facts)
{
    table.bind<HostAppExCollectAttachments>(collect);
    table.bind<HostAppExReleaseAttachments>(release);
    table.bind<HostAppExGetAttachmentName>(
        [](_t_ZK_Attachment* attachment, _t_ZT_WideString** out) { assign(out, attachment->file.name); });
    table.bind<HostAppExGetAttachmentId>([](_t_ZK_Attachment* attachment) { return attachment->file.id; });
    table.bind<HostAppExOpenAttachment>([&editor, &facts](Document* document, quint64 id) {
        // isOpen() only compares pointers, so it may be asked about a document that has been
        // closed already.
        return editor.isOpen(document) ? open(editor, *document->pdf(), id, facts.temporaryFolder) : nullptr;
    });
}

} // namespace devhost
