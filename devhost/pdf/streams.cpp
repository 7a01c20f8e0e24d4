#include "devhost/pdf/streams.h"

#include "devhost/pdf/document.h"

namespace devhost::pdf {

QByteArray operands(std::initializer_list<float> numbers)
{
    QByteArray text;
    for (const float number : numbers) {
        char digits[64];
        // Unlike the C library's, this %g writes no exponent and heeds no locale.
        fz_snprintf(digits, sizeof digits, "%g ", number);
        text += digits;
    }
    return text;
}

QByteArray bytesOf(const fz_buffer& buffer)
{
    return {reinterpret_cast<const char*>(buffer.data), static_cast<int>(buffer.len)};
}

Ref<pdf_obj> addStream(Document& document, const QByteArray& bytes)
{
    const Engine& engine = document.engine();
    const Ref<fz_buffer> buffer =
        engine.make(fz_new_buffer_from_copied_data, reinterpret_cast<const unsigned char*>(bytes.constData()),
                    static_cast<size_t>(bytes.size()));
    return engine.make(pdf_add_stream, document.native(), buffer, nullptr, false);
}

} // namespace devhost::pdf
