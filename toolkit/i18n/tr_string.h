#pragma once

#include <string>

namespace VUVUre {

/// A localised text: in the current language, failing that in the default language, failing that the fallback.
/// An empty text counts as missing. The section must have been loaded with Translator::LoadStrings.
///
/// \code
/// const std::wstring title = TrString(L"Settings", L"IDS_TITLE", L"Settings");
/// \endcode
class TrString
{
public:
    TrString(const std::wstring& prefix, const std::wstring& id, const std::wstring& fallback);

    operator std::wstring() const { return m_text.empty() ? m_fallback : m_text; }

private:
    std::wstring m_text;
    std::wstring m_fallback;
};

} // namespace VUVUre
