#include "toolkit/i18n/ts_loader.h"

#include "toolkit/config/config.h"
#include "toolkit/core/xml.h"
#include "toolkit/i18n/language_file.h"

using namespace VUVUre;

namespace {

/// Unlike QString::toHtmlEscaped, this leaves quotes alone.
std::wstring escapedForXml(const std::wstring& text)
{
    std::wstring escaped;
    for (const wchar_t character : text) {
        if (character == L'&')
            escaped += L"&amp;";
        else if (character == L'<')
            escaped += L"&lt;";
        else if (character == L'>')
            escaped += L"&gt;";
        else
            escaped += character;
    }
    return escaped;
}

std::wstring translationOf(const XmlNode& message)
{
    // RapidXml's last_node must not be called on an empty element.
    const XmlNode* translation = message.first_node() ? message.last_node("translation") : nullptr;
    return translation ? escapedForXml(textOf(*translation)) : std::wstring();
}

/// False when a line is no number.
bool addMessage(const XmlNode& message, TSTranslationUnit& unit)
{
    const std::wstring translation = translationOf(message);
    for (const XmlNode* place = message.first_node("location"); place; place = place->next_sibling("location")) {
        const std::optional<std::wstring> file = attributeOf(*place, "filename");
        const XmlAttribute* line = place->first_attribute("line");
        if (!file || !line)
            continue;

        const std::optional<int> lineNumber = integerOf(*line);
        if (!lineNumber)
            return false;
        unit.AddMessageFromTS(file->substr(file->rfind(L'/') + 1), *lineNumber, translation);
    }
    return true;
}

} // namespace

zqcpp17::optional<TSTranslationUnit> QtTSLoader::LoadTranslationUnit(const std::wstring& path)
{
    zqcpp17::optional<TSTranslationUnit> unit;
    parseLanguageFile(path, [&](const XmlDocument& doc) { unit = ParseDoc(doc); });
    return unit;
}

zqcpp17::optional<TSTranslationUnit> QtTSLoader::ParseDoc(const XmlDocument& doc)
{
    const XmlNode* root = doc.first_node("TS");
    if (!root || attributeOf(*root, "language") != GetCurrentLanguage())
        return std::nullopt;

    TSTranslationUnit unit;
    for (const XmlNode* context = root->first_node("context"); context; context = context->next_sibling()) {
        for (const XmlNode* message = context->first_node("message"); message; message = message->next_sibling()) {
            if (!addMessage(*message, unit))
                return std::nullopt;
        }
    }
    return unit;
}
