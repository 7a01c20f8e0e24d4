#include "extractor/records.h"
#include "tests/document/open_document_test.h"

namespace {

using namespace aiass_extrator;

using LayoutElements = OpenDocumentTest;

ElementData element(ElementType type, std::initializer_list<const wchar_t*> runs = {})
{
    ElementData made;
    made.type = type;
    float left = 0;
    for (const wchar_t* run : runs)
        made.text.texts.push_back({{left += 10, 20, 30.5, 40}, 0, run, {}});
    return made;
}

TEST_F(LayoutElements, RunsAndTablesAreWrittenAndSectionsAreFlattened)
{
    ElementData table = element(ElementType::Table);
    table.table.box = {1, 2, 3, 4};
    table.table.rows.resize(2);
    table.table.rows[0].cells.push_back({{5, 6, 7, 8}, true, 2, 2, L"Ячейка", {}});
    ElementData inner = element(ElementType::Section);
    inner.children = {table, element(ElementType::List, {L"not written"})};
    ElementData outer = element(ElementType::Section);
    outer.children = {element(ElementType::Heading2, {L"one", L"two"}), inner};

    EXPECT_EQ(CAiAsstUtils::getPageInfoFromChatWithDocJson({outer, element(ElementType::Table)}), parseJson(R"([
        {"is_table": false, "text_content": "one", "rect": {"left": 10.0, "bottom": 20.0, "right": 30.5, "top": 40.0}},
        {"is_table": false, "text_content": "two", "rect": {"left": 20.0, "bottom": 20.0, "right": 30.5, "top": 40.0}},
        {"is_table": true, "rect": {"left": 1.0, "bottom": 2.0, "right": 3.0, "top": 4.0}, "table_data": [
            {"cells": [{"content": "Ячейка", "rect": {"left": 5.0, "bottom": 6.0, "right": 7.0, "top": 8.0}}]},
            {"cells": null}]},
        {"is_table": true, "rect": {"left": 0.0, "bottom": 0.0, "right": 0.0, "top": 0.0}, "table_data": null}])"));
}

TEST_F(LayoutElements, AnEmptyPageHasNoEntryAndAPageOfPicturesAnEmptyOne)
{
    EXPECT_EQ(CAiAsstUtils::getDocInfoFromChatWithDocJson(), "{\"data\":[]}\n") << "No document";

    open(test::PdfBuilder().page({"First"}).page().page().picture({9, 9, 99, 99}).page({"Last"}));
    const Json::Value reply = parseJson(CAiAsstUtils::getDocInfoFromChatWithDocJson()).value();

    ASSERT_EQ(reply["data"].size(), 3U);
    EXPECT_EQ(reply["data"][0][0]["text_content"], "First");
    EXPECT_EQ(reply["data"][1], Json::Value(Json::arrayValue));
    EXPECT_EQ(reply["data"][2][0]["text_content"], "Last");
}

} // namespace
