/*
 * Writes inputs as enciphered language files into a temporary working folder and has the toolkit
 * load them. One target compares the loaded strings with a direct reading of the same table; the
 * other translates a form and looks for added markup. Both reload the shared translator after
 * writing.
 */
#include "tests/fuzz/targets.h"
#include "tests/support/enciphered_files.h"
#include "toolkit/config/config.h"
#include "toolkit/config/utf8.h"
#include "toolkit/i18n/string_table.h"
#include "toolkit/i18n/tr_string.h"
#include "toolkit/i18n/translator.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fuzz {
namespace {

using namespace VUVUre;

constexpr wchar_t kSection[] = L"App";

/// A working folder for the toolkit, whose language is German.
class LanguageFile : public Target
{
protected:
    LanguageFile()
    {
        SetWorkingDirPath(m_folder.path().toStdWString() + L'/');
        SetCurrentLanguage(L"de-DE", true);
    }

    static void write(const std::wstring& path, const QByteArray& text)
    {
        test::writeEncipheredFile(QString::fromStdWString(path), text);
    }

    // The translator is a single shared object, so the strings of the previous input are dropped
    // before the new ones are loaded.
    static Translator& reload()
    {
        Translator& translator = *Translator::GetInstance();
        translator.ResetStringsTable();
        translator.LoadStrings(kSection);
        return translator;
    }

private:
    QTemporaryDir m_folder;
};

class StringTable : public LanguageFile
{
public:
    void run(const QByteArray& input) override
    {
        const std::wstring path = GetStringsFilePath(kSection, false);
        write(path, input);
        reload();

        TranslationStringTable::Strings strings;
        TranslationStringTable::AppendStringTable(path, strings);
        for (const auto& [id, text] : strings) {
            EXPECT_TRUE(encodeUtf8(text)) << "A text is not Unicode";
            // An empty text counts as missing, so the lookup gives the fallback.
            EXPECT_EQ(std::wstring(TrString(kSection, id, L"none")), text.empty() ? L"none" : text);
        }
    }
};

class TranslationFile : public LanguageFile
{
public:
    void run(const QByteArray& input) override
    {
        // A form feed parts the translations from the form. Without one, value(1) is empty and so
        // is the form; anything after a second one is ignored.
        const QByteArrayList files = input.split('\f');
        const std::wstring form = GetUiDirPath(kSection) + L"form.ui.zq";
        write(GetTranslationFilePath(kSection), files.value(0));
        write(form, files.value(1));

        const std::optional<std::string> translated = encodeUtf8(reload().TranslateUIFile(form));
        ASSERT_TRUE(translated) << "The form is not Unicode";
        // Translated text may not bring in a "<" of its own, so their number must not grow.
        EXPECT_LE(QByteArray::fromStdString(*translated).count('<'), files.value(1).count('<'))
            << "A translation added markup";
    }
};

} // namespace

std::unique_ptr<Target> stringTable()
{
    return std::make_unique<StringTable>();
}

std::unique_ptr<Target> translationFile()
{
    return std::make_unique<TranslationFile>();
}

} // namespace fuzz
