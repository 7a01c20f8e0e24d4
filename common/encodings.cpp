#include "common/encodings.h"

#include <QByteArray>

#include <optional>
#include <stdexcept>

namespace util {
namespace {

/// By the number of continuation bytes: the marker bits of the lead byte, and the lowest code point that needs so many.
constexpr unsigned char kLeadMarker[] = {0x00, 0xC0, 0xE0, 0xF0};
constexpr char32_t kLowestCodePoint[] = {0, 0x80, 0x800, 0x10000};

constexpr std::size_t kBytesPerBase64Line = 57;

bool isScalarValue(char32_t codePoint)
{
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

/// Takes one well-formed sequence off the front of \p bytes.
std::optional<char32_t> takeCodePoint(std::string_view& bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    const std::size_t continuations = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if ((lead & 0xC0) == 0x80 || bytes.size() <= continuations)
        return std::nullopt;

    char32_t codePoint = lead - kLeadMarker[continuations];
    for (std::size_t i = 1; i <= continuations; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    if (codePoint < kLowestCodePoint[continuations] || !isScalarValue(codePoint))
        return std::nullopt;

    bytes.remove_prefix(continuations + 1);
    return codePoint;
}

} // namespace

std::string unicode_to_utf8(std::wstring_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const wchar_t character : text) {
        const auto codePoint = static_cast<char32_t>(character);
        if (!isScalarValue(codePoint))
            throw std::range_error("The text holds a character that UTF-8 cannot encode");

        int continuations = 3;
        while (codePoint < kLowestCodePoint[continuations])
            --continuations;
        bytes += static_cast<char>(kLeadMarker[continuations] | codePoint >> (6 * continuations));
        while (continuations-- > 0)
            bytes += static_cast<char>(0x80 | (codePoint >> (6 * continuations) & 0x3F));
    }
    return bytes;
}

std::wstring utf8_to_unicode(std::string_view bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::optional<char32_t> codePoint = takeCodePoint(bytes);
        if (!codePoint)
            throw std::range_error("The bytes are not well-formed UTF-8");
        text += static_cast<wchar_t>(*codePoint);
    }
    return text;
}

bool isWellFormedUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        if (!takeCodePoint(bytes))
            return false;
    }
    return true;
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
