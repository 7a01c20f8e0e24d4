#include "toolkit/config/utf8.h"

#include <algorithm>
#include <iterator>

namespace VUVUre {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char32_t), "A wide character must hold any code point");

/// The shape of a sequence of one length.
struct Form {
    char32_t leadMask;
    char32_t leadMark;
    char32_t smallest;
    int trailBytes;
};

constexpr Form kForms[] = {{0xF8, 0xF0, 0x10000, 3}, {0xF0, 0xE0, 0x800, 2}, {0xE0, 0xC0, 0x80, 1}, {0x80, 0, 0, 0}};
constexpr char32_t kTrailMark = 0x80;
constexpr char32_t kTrailPayload = 0x3F;
constexpr int kBitsInTrail = 6;

bool isScalarValue(char32_t codePoint)
{
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

char32_t takeByte(std::string_view& bytes)
{
    const auto byte = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    return byte;
}

std::optional<char32_t> takeCodePoint(std::string_view& bytes)
{
    const char32_t lead = takeByte(bytes);
    const Form* form = std::find_if(std::begin(kForms), std::end(kForms),
                                    [lead](const Form& each) { return (lead & each.leadMask) == each.leadMark; });
    if (form == std::end(kForms))
        return std::nullopt;

    char32_t codePoint = lead & ~form->leadMask;
    for (int i = 0; i < form->trailBytes; ++i) {
        const char32_t trail = bytes.empty() ? 0 : takeByte(bytes);
        if ((trail & ~kTrailPayload) != kTrailMark)
            return std::nullopt;
        codePoint = codePoint << kBitsInTrail | (trail & kTrailPayload);
    }
    if (codePoint < form->smallest || !isScalarValue(codePoint))
        return std::nullopt;
    return codePoint;
}

} // namespace

std::optional<std::wstring> decodeUtf8(std::string_view bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::optional<char32_t> codePoint = takeCodePoint(bytes);
        if (!codePoint)
            return std::nullopt;
        text += static_cast<wchar_t>(*codePoint);
    }
    return text;
}

std::optional<std::string> encodeUtf8(std::wstring_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const wchar_t character : text) {
        const auto codePoint = static_cast<char32_t>(character);
        if (!isScalarValue(codePoint))
            return std::nullopt;

        const Form* form = std::find_if(std::begin(kForms), std::end(kForms),
                                        [codePoint](const Form& each) { return codePoint >= each.smallest; });
        bytes += static_cast<char>(form->leadMark | codePoint >> (form->trailBytes * kBitsInTrail));
        for (int i = form->trailBytes - 1; i >= 0; --i)
            bytes += static_cast<char>(kTrailMark | (codePoint >> (i * kBitsInTrail) & kTrailPayload));
    }
    return bytes;
}

} // namespace VUVUre
