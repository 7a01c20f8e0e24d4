#include "common/encodings.h"

#include "toolkit/config/utf8.h"

#include <QByteArray>
#include <QList>

#include <optional>
#include <stdexcept>
#include <utility>

namespace util {
namespace {

constexpr std::size_t kBytesPerBase64Line = 57;

} // namespace

std::string unicode_to_utf8(std::wstring_view text)
{
    if (std::optional<std::string> bytes = VUVUre::encodeUtf8(text))
        return std::move(*bytes);
    throw std::range_error("The text holds a character that UTF-8 cannot encode");
}

std::wstring utf8_to_unicode(std::string_view bytes)
{
    if (std::optional<std::wstring> text = VUVUre::decodeUtf8(bytes))
        return std::move(*text);
    throw std::range_error("The bytes are not well-formed UTF-8");
}

bool isWellFormedUtf8(std::string_view bytes)
{
    return VUVUre::decodeUtf8(bytes).has_value();
}

std::string encode_base64(const void* data, std::size_t length)
{
    return encode_base64({static_cast<const char*>(data), length});
}

std::string encode_base64(std::string_view bytes)
{
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += kBytesPerBase64Line) {
        const std::string_view line = bytes.substr(start, kBytesPerBase64Line);
        text += QByteArray::fromRawData(line.data(), static_cast<int>(line.size())).toBase64().toStdString();
        if (line.size() == kBytesPerBase64Line)
            text += "\r\n";
    }
    return text;
}

std::string decode_base64(const char* data, std::size_t length)
{
    return decode_base64({data, length});
}

std::string decode_base64(std::string_view text)
{
    // Qt would read on across padding, out of step with the groups that follow.
    std::string bytes;
    for (const QByteArray& run : QByteArray::fromRawData(text.data(), static_cast<int>(text.size())).split('='))
        bytes += QByteArray::fromBase64(run).toStdString();
    return bytes;
}

} // namespace util
