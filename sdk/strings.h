#pragma once

/// \file
/// Host strings that convert to and from the standard library's.

#include "sdk/entries/strings.h"
#include "sdk/owned.h"

#include <string>
#include <string_view>

namespace sdk {

/// A copy of the string's characters; empty for null. Throws std::length_error when the host gives a negative length.
std::wstring copyText(_t_ZT_WideString* string);
std::string copyText(_t_ZT_ByteString* string);

/// A host string of 32-bit characters.
class WideString : public Owned<_t_ZT_WideString, HostWideStringDestroy>
{
public:
    WideString();
    explicit WideString(std::wstring_view text);

    std::wstring text() const { return copyText(get()); }
};

/// A host string of bytes.
class ByteString : public Owned<_t_ZT_ByteString, HostByteStringDestroy>
{
public:
    ByteString();
    explicit ByteString(std::string_view bytes);

    std::string text() const { return copyText(get()); }
};

/// Calls an entry whose last argument is a wide string to fill, and answers that text.
/// \code
/// const std::wstring path = sdk::wideResult(HostDocumentGetFilePath, document);
/// \endcode
template<typename Function, typename... Arguments>
std::wstring wideResult(const Function& entry, const Arguments&... arguments)
{
    WideString result;
    entry(arguments..., result.out());
    return result.text();
}

/// The same for an entry that fills a byte string.
template<typename Function, typename... Arguments>
std::string byteResult(const Function& entry, const Arguments&... arguments)
{
    ByteString result;
    entry(arguments..., result.out());
    return result.text();
}

} // namespace sdk
