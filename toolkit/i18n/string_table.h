#pragma once

#include "toolkit/core/xml_fwd.h"
#include "toolkit/i18n/optional.h"

#include <string>
#include <unordered_map>

/// The texts of any number of strings files, kept apart by path. A file that is missing, damaged, or in neither the
/// current nor the default language gives no texts; of two texts with one id, the first stays.
///
/// \code{.xml}
/// <Strings language="de-DE">
///     <Font><PreFont FaceName="Verdana" Height="90" Charset="0"/></Font> <!-- optional: the default font -->
///     <StringTable>
///         <string id="IDS_TITLE">Titel</string>
///     </StringTable>
/// </Strings>
/// \endcode
class TranslationStringTable
{
public:
    using Strings = std::unordered_map<std::wstring, std::wstring>;

    /// Reads the file, unless it has given texts before.
    void LoadStringTable(const std::wstring& path);

    /// Adds the texts of the file at \a path to those kept under \a key.
    void AppendStringTable(const std::wstring& key, const std::wstring& path);

    zqcpp17::optional<std::wstring> GetText(const std::wstring& path, const std::wstring& id) const;

    /// These add the texts of a file to \a strings, and make the font it names the toolkit's default.
    static void AppendStringTable(const std::wstring& path, Strings& strings);
    static void ParseDocAndSaveStringTable(const rapidxml::xml_document<char>& doc, Strings& strings);

private:
    std::unordered_map<std::wstring, Strings> m_files;
};
