#include "toolkit/i18n/language_file.h"

#include "toolkit/config/config.h"
#include "toolkit/config/encrypter.h"
#include "toolkit/config/file_contents.h"
#include "toolkit/config/utf8.h"

#include <memory>
#include <stdexcept>

namespace VUVUre {

std::wstring readLanguageFile(const std::wstring& path)
{
    if (ExpectsEncryptedLanguageFiles())
        return Encrypter::ReadAndDecryptFile(path);
    return decodeUtf8(readFileContents(path).value_or("")).value_or(L"");
}

void parseLanguageFile(const std::wstring& path, const std::function<void(const XmlDocument&)>& read)
{
    try {
        // The document points into the text, and is too large for the stack.
        std::string text = encodeUtf8(readLanguageFile(path)).value();
        const auto document = std::make_unique<XmlDocument>();
        document->parse<rapidxml::parse_default>(text.data());
        read(*document);
    } catch (const std::exception&) {
        // Texts that a bad file would have given fall back to the default language.
    }
}

std::wstring textOf(const rapidxml::xml_base<char>& item)
{
    return decodeUtf8({item.value(), item.value_size()}).value_or(L"");
}

std::optional<std::wstring> attributeOf(const XmlNode& element, const char* name)
{
    const XmlAttribute* attribute = element.first_attribute(name);
    return attribute ? std::optional(textOf(*attribute)) : std::nullopt;
}

std::optional<int> integerOf(const XmlAttribute& attribute)
{
    try {
        return std::stoi(attribute.value());
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

} // namespace VUVUre
