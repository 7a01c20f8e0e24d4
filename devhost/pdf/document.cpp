#include "devhost/pdf/document.h"

#include "devhost/pdf/engine.h"
#include "devhost/pdf/file.h"
#include "devhost/pdf/objects.h"
#include "devhost/pdf/page_tree.h"

#include <QFileInfo>
#include <QSaveFile>

using namespace devhost::pdf;

namespace {

constexpr quint32 kAllPermissions = 0xFFFFFFFF;
/// In the answer of pdf_authenticate_password().
constexpr int kOwnerAccess = 4;
/// Higher levels would renumber the objects of the open document.
constexpr int kOmitUnusedObjects = 1;

/// The file remembers a failed write, and then refuses to commit.
Ref<fz_output> outputTo(const Engine& engine, QSaveFile& file)
{
    const auto write = [](fz_context*, void* state, const void* bytes, size_t size) {
        static_cast<QSaveFile*>(state)->write(static_cast<const char*>(bytes), static_cast<qint64>(size));
    };
    constexpr int kBufferSize = 64 << 10;
    Ref<fz_output> output = engine.make(fz_new_output, kBufferSize, &file, write, nullptr, nullptr);
    output->tell = [](fz_context*, void* state) -> int64_t { return static_cast<QSaveFile*>(state)->pos(); };
    return output;
}

void write(const Engine& engine, pdf_document* document, QSaveFile& file, Encryption encryption)
{
    pdf_write_options options = pdf_default_write_options;
    options.do_compress = true;
    options.do_garbage = kOmitUnusedObjects;
    options.do_encrypt = encryption == Encryption::Keep ? PDF_ENCRYPT_KEEP : PDF_ENCRYPT_NONE;

    const Ref<fz_output> output = outputTo(engine, file);
    engine.call(pdf_write_document, document, output, &options);
    engine.call(fz_close_output, output);
}

} // namespace

struct _t_ZPD_Document::Private {
    explicit Private(const QString& filePath)
        : path(filePath)
        , native(path.isEmpty() ? engine.make(pdf_create_document)
                                : engine.make(pdf_open_document, QFile::encodeName(path).constData()))
        , hasFile(file.open(path))
    {}

    QString path;
    Engine engine;
    Ref<pdf_document> native;
    ObjectTable objects{engine, native};
    PageTree pageTree{engine, native};
    _t_ZT_FileRead file;
    bool hasFile;
    quint32 permissions = kAllPermissions;
    Parser ownParser;
    Parser* parser = &ownParser;
};

_t_ZPD_Document::_t_ZPD_Document(const QString& path)
    : d(std::make_unique<Private>(path))
{
    d->ownParser.document = this;
}

_t_ZPD_Document::~_t_ZPD_Document() = default;

std::unique_ptr<Document> Document::open(const QString& path, const QByteArray& password, OpenError* error)
{
    OpenError outcome = OpenError::Unreadable;
    auto opened = attempt([&]() -> std::unique_ptr<Document> {
        if (!QFileInfo(path).isFile())
            return nullptr;
        std::unique_ptr<Document> document(new Document(path));
        const Engine& engine = document->engine();
        const int access = engine.call(pdf_authenticate_password, document->native(), password.constData());
        if (!access) {
            outcome = OpenError::WrongPassword;
            return nullptr;
        }
        if (!engine.call(pdf_is_dict, document->pageTree().root()))
            return nullptr;
        if (document->isEncrypted() && !(access & kOwnerAccess))
            document->d->permissions = static_cast<quint32>(engine.call(pdf_document_permissions, document->native()));
        return document;
    });
    if (error)
        *error = opened ? OpenError::None : outcome;
    return opened;
}

std::unique_ptr<Document> Document::create()
{
    return attempt([] { return std::unique_ptr<Document>(new Document(QString())); });
}

bool Document::save(const QString& path, Encryption encryption)
{
    // The new file takes the old one's name only when it is complete, and the engine goes on reading the old one.
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) && attempt([&] {
                           const auto trailer = [this] { return engine().call(pdf_trailer, native()); };
                           const Ref<pdf_obj> keys =
                               engine().make(pdf_keep_obj, engine().call(pdf_dict_get, trailer(), PDF_NAME(Encrypt)));
                           const bool written = attempt([&] { write(engine(), native(), file, encryption); });
                           // Writing a copy without encryption takes this entry from the open document too.
                           if (keys)
                               engine().call(pdf_dict_put, trailer(), PDF_NAME(Encrypt), keys);
                           // commit() overlooks a failure to write what is still in the file's buffer.
                           return written && file.flush() && file.commit();
                       });
    if (saved && QFileInfo(path) == QFileInfo(d->path))
        d->hasFile = d->file.open(d->path);
    return saved;
}

QString Document::path() const
{
    return d->path;
}

bool Document::isEncrypted() const
{
    return d->native->crypt != nullptr;
}

quint32 Document::permissions() const
{
    return d->permissions;
}

int Document::pageCount() const
{
    return attempt([this] { return d->pageTree.count(); });
}

Object* Document::pageDictionary(int index) const
{
    return attempt([&] { return d->objects.indirect(d->pageTree.objectNumber(index)); });
}

bool Document::deletePage(int index)
{
    return attempt([&] { d->pageTree.remove(index); });
}

bool Document::importPages(int index, const Document& source, const std::vector<int>& sourceIndexes)
{
    return attempt([&] { d->pageTree.import(index, source.pageTree(), sourceIndexes); });
}

Parser* Document::parser() const
{
    return d->parser;
}

void Document::setParser(Parser* parser)
{
    d->parser = parser;
}

_t_ZT_FileRead* Document::file() const
{
    return d->hasFile ? &d->file : nullptr;
}

const Engine& Document::engine() const
{
    return d->engine;
}

pdf_document* Document::native() const
{
    return d->native;
}

ObjectTable& Document::objects() const
{
    return d->objects;
}

PageTree& Document::pageTree() const
{
    return d->pageTree;
}
