#include "toolkit/i18n/language_file.h"

#include "toolkit/config/config.h"
#include "toolkit/config/encrypter.h"
#include "toolkit/config/file_contents.h"
#include "toolkit/config/utf8.h"

#include <exception>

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
        std::string text = encodeUtf8(readLanguageFile(path)).value();
        read(*parseXml(text));
    } catch (const std::exception&) {
        // Texts that a bad file would have given fall back to the default language.
    }
}

} // namespace VUVUre
