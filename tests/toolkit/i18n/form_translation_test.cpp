#include "tests/support/qt.h"
#include "tests/toolkit/i18n/language_folder.h"

#include <gtest/gtest.h>

namespace VUVUre {
namespace {

QString location(const QString& line, const QString& form = "../forms/form.ui")
{
    return QString(R"(<location filename="%1" line="%2"/>)").arg(form, line);
}

QString message(const QString& locations, const QString& translation)
{
    return QString("<message>%1<source>x</source><translation>%2</translation></message>").arg(locations, translation);
}

QString message(int line, const QString& translation)
{
    return message(location(QString::number(line)), translation);
}

QString translationFile(const QString& messages, const QString& language = "de-DE")
{
    return QString(R"(<?xml version="1.0"?><!DOCTYPE TS><TS language="%1"><context><name>C</name>%2</context></TS>)")
        .arg(language, messages);
}

class FormTranslation : public test::LanguageFolder
{
protected:
    static void load(const QString& file, const std::wstring& prefix = L"App")
    {
        write(GetTranslationFilePath(prefix), file);
        translator().LoadStrings(prefix);
    }

    static QString translated(const QString& form, const std::wstring& name = L"form.ui.zq")
    {
        write(GetUiDirPath(L"App") + name, form);
        return QString::fromStdWString(translator().TranslateUIFile(GetUiDirPath(L"App") + name));
    }
};

TEST_F(FormTranslation, ReplacesWholeStringElementsAndJoinsTheLines)
{
    load(translationFile(message(2, "A &amp; B &lt;\"第一页\"&gt;") + message(3, "") + message(5, "lang")
                         + message(8, "roh")));

    EXPECT_EQ(translated("<ui>\n"
                         "  <string extracomment=\"a/b\">one</string><!-- lost -->\n"
                         "<string>un\nfinished</string>\n"
                         "<string>over\nthree\nlines</string>\n"
                         "<string><![CDATA[<b>raw</b>]]></string>\n"
                         "</ui>\n"),
              "<ui><string>A &amp; B &lt;\"第一页\"&gt;</string><string>unfinished</string><string>lang</string>"
              "<string>roh</string></ui>");
}

TEST_F(FormTranslation, StaleLineStopsTheWorkAndBlanksNothing)
{
    load(translationFile(message(1, "eins") + message(2, "zwei") + message(4, "vier")));

    for (const QString stale : {"<widget>", "<string/>", "<string notr=\"true\" />", "<stringlist>",
                                "<stringlist><string>item</string>", "<string>no end tag"}) {
        EXPECT_EQ(translated("<string>one</string>\n" + stale + "\n<markup/>\n<string>four</string>"),
                  "<string>eins</string>" + stale + "<markup/><string>four</string>");
    }
    EXPECT_EQ(translated("<string>one</string>\n<string>cut\noff"), "<string>eins</string><string>cutoff");
    EXPECT_EQ(translated("<string>one</string>"), "<string>eins</string>");
}

TEST_F(FormTranslation, LineZeroStopsAllAndANegativeLineNothing)
{
    load(translationFile(message(-1, "x") + message(1, "eins")
                         + message(location("0", "zero.ui") + location("1", "zero.ui"), "x")));

    EXPECT_EQ(translated("<string>one</string>"), "<string>eins</string>");
    EXPECT_EQ(translated("<string>one</string>", L"zero.ui.zq"), "<string>one</string>");
}

TEST_F(FormTranslation, FirstMessageForALineWinsAcrossSections)
{
    const QString form = "<string>one</string>\n<string>two</string>";
    load(translationFile(
        "<message/>" + message(R"(<location line="x"/><location filename="form.ui"/>)", "nirgends")
        + message("<translation>alt</translation>" + location(" +1st") + location("2", "other.ui"), "erste")
        + message(1, "zweite")));
    load(translationFile(message(1, "dritte") + message(2, "zwei")), L"Extra");

    EXPECT_EQ(translated(form), "<string>erste</string><string>zwei</string>");
    EXPECT_EQ(translated(form, L"other.ui.zq"), "<string>one</string><string>erste</string>");
    EXPECT_EQ(translated(form, L"unknown.ui.zq"), "");
    EXPECT_EQ(translator().TranslateUIFile(L"/missing/form.ui.zq"), L"");
}

TEST_F(FormTranslation, BadFileContributesNothing)
{
    const QString good = translationFile(message(1, "eins"));
    for (const QString& bad : {translationFile(message(1, "one"), "en-US"), QString(good).replace("TS", "Other"),
                               QString(good).remove(R"( language="de-DE")"), good.chopped(3),
                               translationFile(message(1, "eins") + message(location("two"), "zwei")),
                               translationFile(message(1, "eins") + message(location("99999999999"), "zwei"))}) {
        translator().ResetStringsTable();
        load(bad);
        EXPECT_EQ(translated("<string>one</string>"), "") << bad.toStdString();
    }

    load(good);
    EXPECT_EQ(translated("<string>one</string>"), "") << "each file gets one try";
    translator().ResetStringsTable();
    load(good);
    EXPECT_EQ(translated("<string>one</string>"), "<string>eins</string>");
}

TEST_F(FormTranslation, EnglishFormsAreNeverTranslated)
{
    SetCurrentLanguage(L"en-US", true);
    load(translationFile(message(1, "changed"), "en-US"));
    EXPECT_EQ(translated("<string>one</string>"), "");
}

} // namespace
} // namespace VUVUre
