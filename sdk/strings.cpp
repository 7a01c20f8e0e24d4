#include "sdk/strings.h"

#include <limits>
#include <stdexcept>

namespace sdk {
namespace {

template<typename Char>
std::basic_string<Char> copyBuffer(const Char* buffer, int length)
{
    if (length < 0)
        throw std::length_error("The host gave a negative string length");
    return buffer ? std::basic_string<Char>(buffer, static_cast<std::size_t>(length)) : std::basic_string<Char>();
}

int hostLength(std::size_t length)
{
    if (length > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("The text is too long for a host string");
    return static_cast<int>(length);
}

} // namespace

std::wstring copyText(_t_ZT_WideString* string)
{
    return string ? copyBuffer(HostWideStringGetBuffer(string), HostWideStringGetLength(string)) : std::wstring();
}

std::string copyText(_t_ZT_ByteString* string)
{
    return string ? copyBuffer(HostByteStringGetBuffer(string), HostByteStringGetLength(string)) : std::string();
}

WideString::WideString()
    : Owned(HostWideStringNew())
{}

WideString::WideString(std::wstring_view text)
    : Owned(HostWideStringNewFromText(text.data(), hostLength(text.size())))
{}

ByteString::ByteString()
    : Owned(HostByteStringNew())
{}

ByteString::ByteString(std::string_view bytes)
    : Owned(HostByteStringNewFromData(bytes.data(), hostLength(bytes.size())))
{}

} // namespace sdk
