#include "tests/support/files.h"
#include "tests/toolkit/i18n/language_folder.h"
#include "toolkit/i18n/tr_string.h"

#include <gtest/gtest.h>

namespace VUVUre {
namespace {

QString stringsFile(const QString& language, const QString& entries, const QString& font = {})
{
    return QString(R"(<Strings language="%1">%2<StringTable>%3</StringTable></Strings>)").arg(language, font, entries);
}

QString entry(const QString& id, const QString& text)
{
    return QString(R"(<string id="%1">%2</string>)").arg(id, text);
}

class StringTables : public test::LanguageFolder
{
protected:
    static void writeGerman(const std::wstring& prefix, const QString& entries, const QString& font = {})
    {
        write(GetStringsFilePath(prefix, false), stringsFile("de-DE", entries, font));
    }

    static void writeEnglish(const std::wstring& prefix, const QString& entries)
    {
        write(GetStringsFilePath(prefix, true), stringsFile("en-US", entries));
    }

    static std::wstring text(const std::wstring& id, const std::wstring& prefix = L"App")
    {
        return TrString(prefix, id, L"fallback");
    }
};

TEST_F(StringTables, TextFallsBackToEnglishAndThenToTheCaller)
{
    writeGerman(L"App", entry("both", "Datei") + entry("empty", "") + entry("nested", "<b>Fett</b>"));
    writeEnglish(L"App", entry("both", "File") + entry("english", "Edit") + entry("empty", "View"));
    translator().LoadStrings(L"App");

    EXPECT_EQ(text(L"both"), L"Datei");
    EXPECT_EQ(text(L"english"), L"Edit");
    EXPECT_EQ(text(L"empty"), L"View");
    EXPECT_EQ(text(L"nested"), L"fallback");
    EXPECT_EQ(text(L"unknown"), L"fallback");
}

TEST_F(StringTables, SectionsStayApartAndTheFirstDefinitionWins)
{
    writeGerman(L"App", R"(<note id="early">x</note>)" + entry("a", "erste") + "<string>no id</string>"
                            + entry("a", "zweite") + R"(<note id="late"> so </note>)");
    writeGerman(L"", entry("a", "eigene") + entry("b", "nur hier"));
    translator().LoadStrings(L"App");

    EXPECT_EQ(text(L"a"), L"erste");
    EXPECT_EQ(text(L"a", L""), L"eigene");
    EXPECT_EQ(text(L"b"), L"fallback");
    EXPECT_EQ(text(L"early"), L"fallback");
    EXPECT_EQ(text(L"late"), L" so ");
}

TEST_F(StringTables, AnyScriptIsReadFromEncipheredAndPlainFiles)
{
    const QByteArray file =
        "\uFEFF<?xml version=\"1.0\"?>\n"
        + stringsFile("en-US", entry("a", "Имя файла") + entry("键", "第一页 &#x4E2D;&amp;&#x1F600;")).toUtf8();
    for (const bool enciphered : {true, false}) {
        SetCurrentLanguage(enciphered ? L"ru-RU" : L"zh-CN", enciphered);
        const std::wstring path = GetStringsFilePath(L"App", false);
        (enciphered ? test::writeEncipheredFile : test::writeFile)(QString::fromStdWString(path), file);
        translator().LoadStrings(L"App");

        EXPECT_EQ(text(L"a"), L"Имя файла");
        EXPECT_EQ(text(L"键"), L"第一页 中&😀");
        EXPECT_EQ(translator().ReadTranslationFile(path).substr(0, 6), L"\uFEFF<?xml");
    }
}

TEST_F(StringTables, BadFileGivesNothingAndIsTriedAgain)
{
    const QString good = stringsFile("de-DE", entry("a", "gut"));
    QStringList badFiles = {stringsFile("it-IT", entry("a", "buono")), QString(good).remove(R"( language="de-DE")"),
                            QString(good).replace("StringTable", "Table"), "words"};
    for (int length = 0; length < good.size(); ++length)
        badFiles << good.left(length);

    for (const QString& bad : badFiles) {
        write(GetStringsFilePath(L"App", false), bad);
        translator().LoadStrings(L"App");
        ASSERT_EQ(text(L"a"), L"fallback") << bad.toStdString();
    }
    write(GetStringsFilePath(L"App", false), good);
    translator().LoadStrings(L"App");
    EXPECT_EQ(text(L"a"), L"gut");
}

TEST_F(StringTables, EndlessNestingIsRefusedButALongFileIsNot)
{
    writeGerman(L"Deep", entry("a", "tief") + QString("<a>").repeated(500'000));
    writeGerman(L"Long", entry("a", "x").repeated(20'000) + entry("last", "Ende"));
    translator().LoadStrings(L"Deep");
    translator().LoadStrings(L"Long");

    EXPECT_EQ(text(L"a", L"Deep"), L"fallback");
    EXPECT_EQ(text(L"last", L"Long"), L"Ende");
}

TEST_F(StringTables, FileIsReadOnceUntilTheLanguageChanges)
{
    writeEnglish(L"App", entry("a", "old"));
    translator().LoadStrings(L"App");
    writeEnglish(L"App", entry("a", "new") + entry("b", "added"));
    translator().LoadStrings(L"App");
    EXPECT_EQ(text(L"a"), L"old");
    EXPECT_EQ(text(L"b"), L"fallback");

    SetCurrentLanguage(L"fr-FR", true);
    EXPECT_EQ(text(L"a"), L"fallback");
    translator().LoadStrings(L"App");
    EXPECT_EQ(text(L"a"), L"new");
}

TEST_F(StringTables, AppendedSectionFillsOnlyTheGaps)
{
    writeGerman(L"App", entry("a", "eigene"));
    writeGerman(L"Extra", entry("a", "fremde") + entry("b", "neue"));
    writeEnglish(L"Extra", entry("c", "English"));
    translator().LoadStrings(L"App");
    translator().AppendStrings(L"App", L"Extra");

    EXPECT_EQ(text(L"a"), L"eigene");
    EXPECT_EQ(text(L"b"), L"neue");
    EXPECT_EQ(text(L"c"), L"English");
    EXPECT_EQ(text(L"b", L"Extra"), L"fallback");
}

TEST_F(StringTables, FontIsAppliedUpToItsFirstBadNumber)
{
    const std::shared_ptr<logFont> font = GetFontInfo();
    const auto attributes = [&] { return std::tuple(font->faceName, font->height, int{font->charSet}); };

    write(GetStringsFilePath(L"None", false), R"(<S language="de-DE"><Font><PreFont Height="1"/></Font></S>)");
    translator().LoadStrings(L"None");
    EXPECT_EQ(attributes(), std::tuple(L"Tahoma", 90, 0));

    writeGerman(L"App", entry("a", "bleibt"), R"(<Font><PreFont FaceName="宋体" Height="tall" Charset="1"/></Font>)");
    translator().LoadStrings(L"App");
    EXPECT_EQ(attributes(), std::tuple(L"宋体", 90, 0));
    EXPECT_EQ(text(L"a"), L"bleibt");

    writeGerman(L"Other", "", R"(<Font><PreFont Other="x" Height=" -12pt" Charset="390"/></Font>)");
    translator().LoadStrings(L"Other");
    EXPECT_EQ(attributes(), std::tuple(L"宋体", -12, 390 - 256));
}

} // namespace
} // namespace VUVUre
