#pragma once

/// \file
/// The three ways to write the file types that a file dialog offers:
///
/// | form    | example                                       |
/// |---------|-----------------------------------------------|
/// | MFC     | `Images (*.png;*.jpg)|*.png;*.jpg|Text|*.txt` |
/// | default | `Images*.png&*.jpg|Text*.txt`                 |
/// | Qt      | `Images (*.png *.jpg);;Text (*.txt)`          |

#include <string>
#include <vector>

namespace VUVUre {

/// Whether every second piece, and at least one, begins with "*.".
bool IsMFCfilterFormat(const std::wstring& filter);

/// A last description without patterns is dropped.
std::wstring HelperConvertFilterMFCToQT(const std::wstring& filter);
/// One item in Qt's form from a pair in the MFC form. The description loses the patterns and its last bracket.
std::wstring HelperCreateQTfilterItem(const std::wstring& description, const std::wstring& patterns);

/// Items without "*." are dropped; descriptions are kept exactly, spaces included.
std::wstring HelperConvertFilterDefaultToQT(const std::wstring& filter);
std::wstring HelperConvertFilterDefaultToMFC(const std::wstring& filter);

/// The pieces between the separators, without the empty ones.
std::vector<std::wstring> WStringSplit(const std::wstring& text, wchar_t separator);
/// The text without any of those characters at either end.
std::wstring TrimString(const std::wstring& text, const std::wstring& characters);
/// The same as TrimString: despite its name, it trims both ends.
std::wstring TailString(const std::wstring& text, const std::wstring& characters);

} // namespace VUVUre
