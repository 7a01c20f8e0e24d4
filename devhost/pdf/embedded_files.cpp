#include "devhost/pdf/embedded_files.h"

#include "devhost/pdf/document.h"
#include "devhost/pdf/engine.h"

#include <QFile>

#include <atomic>
#include <unordered_map>

namespace devhost::pdf {
namespace {

/// Read once, so that the ids last.
struct EmbeddedFileList {
    explicit EmbeddedFileList(const Document& document)
    {
        static std::atomic<quint64> lastId = 0;
        const Engine& engine = document.engine();
        const auto member = [&engine](pdf_obj* dictionary) {
            return engine.call(pdf_dict_geta, dictionary, PDF_NAME(UF), PDF_NAME(F));
        };
        attempt([&] {
            const Ref<pdf_obj> tree = engine.make(pdf_load_name_tree, document.native(), PDF_NAME(EmbeddedFiles));
            for (int index = 0, count = engine.call(pdf_dict_len, tree); index < count; ++index) {
                pdf_obj* description = engine.call(pdf_dict_get_val, tree, index);
                pdf_obj* stream = member(engine.call(pdf_dict_get, description, PDF_NAME(EF)));
                if (!engine.call(pdf_is_stream, stream))
                    continue;
                const QString name = QString::fromUtf8(engine.call(pdf_to_text_string, member(description)));
                files.push_back({name, ++lastId, engine.call(pdf_to_num, stream)});
            }
        });
        for (std::size_t index = 0; index < files.size(); ++index)
            indexById.emplace(files[index].id, index);
    }

    std::vector<EmbeddedFile> files;
    std::unordered_map<quint64, std::size_t> indexById;
};

} // namespace

const std::vector<EmbeddedFile>& embeddedFiles(Document& document)
{
    return document.extra<EmbeddedFileList>().files;
}

const EmbeddedFile* embeddedFile(Document& document, quint64 id)
{
    const EmbeddedFileList& list = document.extra<EmbeddedFileList>();
    const auto found = list.indexById.find(id);
    return found == list.indexById.end() ? nullptr : &list.files[found->second];
}

bool extractFile(const Document& document, const EmbeddedFile& file, const QString& path)
{
    const Engine& engine = document.engine();
    return attempt([&] {
        const Ref<fz_buffer> buffer = engine.make(pdf_load_stream_number, document.native(), file.objectNumber);
        unsigned char* bytes = nullptr;
        const auto size = static_cast<qint64>(engine.call(fz_buffer_storage, buffer, &bytes));
        QFile target(path);
        return target.open(QIODevice::WriteOnly) && target.write(reinterpret_cast<const char*>(bytes), size) == size
               && target.flush();
    });
}

} // namespace devhost::pdf
