#include "devhost/pdf/binding.h"
#include "devhost/pdf/document.h"
#include "devhost/pdf/objects.h"
#include "devhost/pdf/page_tree.h"
#include "sdk/entries/pdf_document.h"

#include <numeric>

struct _t_ZPD_Saver : devhost::Counted<_t_ZPD_Saver> {
    devhost::pdf::Document* document = nullptr;
    devhost::pdf::Encryption encryption = devhost::pdf::Encryption::Keep;
};

namespace devhost::pdf {
namespace {

Object* catalogOf(Document* document)
{
    const Engine& engine = document->engine();
    pdf_obj* trailer = engine.call(pdf_trailer, document->native());
    return document->objects().resolved(engine.call(pdf_dict_get, trailer, PDF_NAME(Root)));
}

bool importAllPages(Document* document, int index, Document* source, int)
{
    if (!source)
        return false;
    std::vector<int> all(static_cast<std::size_t>(source->pageCount()));
    std::iota(all.begin(), all.end(), 0);
    return document->importPages(index, *source, all);
}

void closeFile(Parser* parser, int)
{
    if (!parser->opened)
        return;
    parser->document = nullptr;
    parser->opened.reset();
}

int openFile(Parser* parser, const wchar_t* path, int)
{
    OpenError error = OpenError::None;
    parser->opened = Document::open(QString::fromWCharArray(path), {}, &error);
    parser->document = parser->opened.get();
    if (parser->document)
        parser->document->setParser(parser);
    return static_cast<int>(error);
}

void bindDocument(EntryTable& table)
{
    bindGuarded<HostPdfDocumentOpen>(table, [](const wchar_t* path, const char* password) {
        return Document::open(QString::fromWCharArray(path), password).release();
    });
    table.bind<HostPdfDocumentClose>(destroy<Document>);
    bindGuarded<HostPdfDocumentSaveAs>(table, [](Document* document, const wchar_t* path, int, int) {
        return document->save(QString::fromWCharArray(path));
    });
    bindGuarded<HostPdfDocumentGetParser>(table, [](Document* document) { return document->parser(); });
    bindGuarded<HostPdfDocumentGetRoot>(table, catalogOf);
    bindGuarded<HostPdfDocumentGetIndirectObject>(table, [](Document* document, quint32 number) {
        return document->objects().indirect(static_cast<int>(number));
    });

    bindGuarded<HostPdfDocumentGetPageCount>(table, [](Document* document) { return document->pageCount(); });
    bindGuarded<HostPdfDocumentGetPage>(table,
                                        [](Document* document, int index) { return document->pageDictionary(index); });
    bindGuarded<HostPdfDocumentDeletePage>(table, [](Document* document, int index) { document->deletePage(index); });
    bindGuarded<HostPdfDocumentImportPages>(table, importAllPages);
    bindGuarded<HostPdfDocumentEntry38>(table, [](Document* document) { document->pageTree().forget(); });
}

void bindParser(EntryTable& table)
{
    table.bind<HostPdfParserNew>(create<Parser>);
    table.bind<HostPdfParserDestroy>(destroy<Parser>);
    table.bind<HostPdfParserOpen>(openFile);
    bindGuarded<HostPdfParserCloseFile>(table, closeFile);
    bindGuarded<HostPdfParserGetDocument>(table, [](Parser* parser) { return parser->document; });
    bindGuarded<HostPdfParserGetFileStream>(
        table, [](Parser* parser) { return parser->document ? parser->document->file() : nullptr; });
}

void bindSaver(EntryTable& table)
{
    bindGuarded<HostPdfSaverNew>(table, [](Document* document) {
        _t_ZPD_Saver* saver = create<_t_ZPD_Saver>();
        saver->document = document;
        return saver;
    });
    table.bind<HostPdfSaverDestroy>(destroy<_t_ZPD_Saver>);
    bindGuarded<HostPdfSaverEntry7>(table, [](_t_ZPD_Saver* saver) { saver->encryption = Encryption::Remove; });
    bindGuarded<HostPdfSaverSave>(table, [](_t_ZPD_Saver* saver, const wchar_t* path, quint32) {
        return saver->document->save(QString::fromWCharArray(path), saver->encryption);
    });
}

} // namespace

void bindDocuments(EntryTable& table)
{
    bindDocument(table);
    bindParser(table);
    bindSaver(table);
}

} // namespace devhost::pdf
