#include "tests/support/qt.h"
#include "toolkit/core/style_sheet.h"

TEST(StyleSheet, ReplacesExistingValuesAndNormalisesTheText)
{
    const struct {
        const char *sheet, *selector, *property, *expected;
    } cases[] = {
        {"A{color:red;border:0px}", "A", "color", "A { color: new; border: 0px; } "},
        {"A{color:red}", "A", "border", "A { color: red; } "},
        {"A:hover{x:1} A, B{x:1}", "A", "x", "A:hover { x: 1; } A, B { x: 1; } "},
        {"A{x:1;x:2} A{x:3}", "A", "x", "A { x: new; x: new; } A { x: new; } "},
        {"A{;;x:1;} B{} ", "A", "x", "A { x: new; } B { } "},
        {"A{border}", "A", "border", "A { border: new; } "},
        {"A { B { x: 1 } }", "A", "x", "A { x: new; } "},
        {"color: red", "color: red", "color", "color: red { color: new; } "},
        {"A{image: url(:/a.png)}", "A", "x", "A { image: /a.png); } "},
        {"", "A", "x", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StylesheetUtil::UpdateStylesheetProperty(c.sheet, c.selector, c.property, "new"),
                  QString(c.expected));
}

TEST(StyleSheet, ColonPlaceholderSurvivesEditing)
{
    const QString edited = StylesheetUtil::UpdateStylesheetProperty("A{image:url(\\u3A/a.png);x:1}", "A", "x", "2");

    EXPECT_EQ(StylesheetUtil::ResolveColons(edited), QString("A { image: url(:/a.png); x: 2; } "));
}
