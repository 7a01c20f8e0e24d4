#include "common/host_strings.h"

namespace Common {

std::string ToString(std::wstring_view text)
{
    return sdk::byteResult(HostWideStringEncodeUtf8, sdk::WideString(text));
}

std::wstring ToWString(std::string_view utf8)
{
    return sdk::wideResult(HostByteStringDecodeUtf8, sdk::ByteString(utf8));
}

std::wstring FromLocalString(std::string_view bytes)
{
    return sdk::wideResult(HostWideStringDecodeLocal, bytes.data(), static_cast<int>(bytes.size()));
}

std::wstring WideStringFormat(const std::wstring& format, const std::wstring& argument)
{
    const sdk::WideString result;
    HostWideStringFormat(result, format.c_str(), argument.c_str());
    return result.text();
}

sdk::WideString CreateZTWideString(const std::wstring& text)
{
    return text.empty() ? sdk::WideString() : sdk::WideString(text.c_str());
}

sdk::ByteString CreateZTByteString(const std::string& bytes)
{
    return bytes.empty() ? sdk::ByteString() : sdk::ByteString(bytes.c_str());
}

sdk::WideStringArray CreateZTWideStringArray()
{
    return sdk::WideStringArray(HostWideStringArrayNew());
}

sdk::WordArray CreateZTWordArray()
{
    return sdk::WordArray(HostWordArrayNew());
}

std::wstring ZTWideStringToWstring(_t_ZT_WideString* string)
{
    return !string || HostWideStringIsEmpty(string) ? std::wstring() : sdk::copyText(string);
}

} // namespace Common
