#include "devhost/pdf/watermarks.h"

#include "devhost/pdf/document.h"
#include "devhost/pdf/objects.h"
#include "devhost/pdf/page.h"
#include "devhost/pdf/streams.h"

#include <QScopedValueRollback>

#include <optional>
#include <utility>

namespace devhost::pdf {
namespace {

/// Has MuPDF write a page's operators out again, and takes back those of each watermark when its end is reached.
class WatermarkCutter
{
public:
    explicit WatermarkCutter(const Page& page)
        : m_page(page)
        , m_buffer(page.engine().make(fz_new_buffer, 0))
    {}

    void cut()
    {
        const QScopedValueRollback cutting(current, this);
        const Engine& engine = m_page.engine();
        const Ref<pdf_processor> writer = engine.make(pdf_new_buffer_processor, m_buffer, false);
        m_write = *writer;
        writer->op_BMC = onBegin;
        writer->op_BDC = onBeginWithProperties;
        writer->op_EMC = onEnd;
        m_page.processContents(writer);

        if (m_found) {
            engine.call(pdf_dict_put, m_page.dictionary()->value, PDF_NAME(Contents),
                        addStream(*m_page.document(), bytesOf(*m_buffer)));
        }
    }

private:
    /// MuPDF's processor has no room for a pointer of ours.
    static inline thread_local WatermarkCutter* current = nullptr;

    // MuPDF's errors jump out of these three, so they hold nothing that has to be destroyed.
    static void onBegin(fz_context* context, pdf_processor* writer, const char* tag)
    {
        ++current->m_depth;
        current->m_write.op_BMC(context, writer, tag);
    }

    static void onBeginWithProperties(fz_context* context, pdf_processor* writer, const char* tag, pdf_obj* raw,
                                      pdf_obj* properties)
    {
        const bool isWatermark =
            qstrcmp(tag, "Artifact") == 0
            && qstrcmp(pdf_dict_get_name(context, properties, PDF_NAME(Subtype)), "Watermark") == 0;
        if (isWatermark && !current->m_open)
            current->m_open = Watermark{current->m_depth, current->m_buffer->len};
        ++current->m_depth;
        current->m_write.op_BDC(context, writer, tag, raw, properties);
    }

    static void onEnd(fz_context* context, pdf_processor* writer)
    {
        current->m_write.op_EMC(context, writer);
        --current->m_depth;
        if (current->m_open && current->m_open->depth == current->m_depth) {
            current->m_buffer->len = std::exchange(current->m_open, std::nullopt)->start;
            current->m_found = true;
        }
    }

    struct Watermark {
        int depth;
        std::size_t start;
    };

    const Page& m_page;
    Ref<fz_buffer> m_buffer;
    pdf_processor m_write{};
    int m_depth = 0;
    std::optional<Watermark> m_open;
    bool m_found = false;
};

} // namespace

bool removeWatermarks(Document& document)
{
    bool allRead = true;
    for (int index = 0; index < document.pageCount(); ++index) {
        const Page page(document, index);
        allRead = attempt([&page] { WatermarkCutter(page).cut(); }) && allRead;
    }
    return allRead;
}

} // namespace devhost::pdf
