#include "toolkit/i18n/string_table.h"

#include "toolkit/config/config.h"
#include "toolkit/core/xml.h"
#include "toolkit/i18n/language_file.h"

#include <string_view>
#include <utility>

using namespace VUVUre;

namespace {

bool isInUsableLanguage(const XmlNode& root)
{
    const std::optional<std::wstring> language = attributeOf(root, "language");
    return language == GetCurrentLanguage() || language == GetDefaultLanguage();
}

/// Applies the attributes in their order, up to the first bad number.
void applyFont(const XmlNode& description, logFont& font)
{
    for (const auto* attribute = description.first_attribute(); attribute; attribute = attribute->next_attribute()) {
        const std::string_view name = attribute->name();
        if (name == "FaceName") {
            font.faceName = textOf(*attribute);
        } else if (name == "Height" || name == "Charset") {
            const std::optional<int> number = integerOf(*attribute);
            if (!number)
                return;
            if (name == "Height")
                font.height = *number;
            else
                font.charSet = static_cast<std::uint8_t>(*number);
        }
    }
}

} // namespace

void TranslationStringTable::LoadStringTable(const std::wstring& path)
{
    if (m_files.count(path))
        return;

    Strings strings;
    AppendStringTable(path, strings);
    if (!strings.empty())
        m_files.emplace(path, std::move(strings));
}

void TranslationStringTable::AppendStringTable(const std::wstring& key, const std::wstring& path)
{
    AppendStringTable(path, m_files[key]);
}

zqcpp17::optional<std::wstring> TranslationStringTable::GetText(const std::wstring& path, const std::wstring& id) const
{
    const auto file = m_files.find(path);
    if (file == m_files.end())
        return std::nullopt;
    const auto text = file->second.find(id);
    if (text == file->second.end())
        return std::nullopt;
    return text->second;
}

void TranslationStringTable::AppendStringTable(const std::wstring& path, Strings& strings)
{
    parseLanguageFile(path, [&](const XmlDocument& doc) { ParseDocAndSaveStringTable(doc, strings); });
}

void TranslationStringTable::ParseDocAndSaveStringTable(const XmlDocument& doc, Strings& strings)
{
    const XmlNode* root = doc.first_node();
    if (!root || !isInUsableLanguage(*root))
        return;
    const XmlNode* table = root->first_node("StringTable");
    if (!table)
        return;

    for (const XmlNode* entry = table->first_node("string"); entry; entry = entry->next_sibling()) {
        if (const std::optional<std::wstring> id = attributeOf(*entry, "id"))
            strings.try_emplace(*id, textOf(*entry));
    }

    const XmlNode* fonts = root->first_node("Font");
    if (const XmlNode* font = fonts ? fonts->first_node("PreFont") : nullptr)
        applyFont(*font, *GetFontInfo());
}
