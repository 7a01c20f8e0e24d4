#include "common/json_text.h"
#include "sdk/entries/layout.h"
#include "tests/extractor/fixture.h"
#include "tests/support/call_log.h"

namespace test {
namespace {

using namespace aiass_extrator;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = ElementType;

class Structure : public ExtractorTest
{
protected:
    LayoutNode item(const std::wstring& label, std::vector<LayoutNode> further = {})
    {
        further.insert(further.begin(), node(Type::ListLabel, {text(label)}));
        return node(Type::ListItem, further);
    }

    LayoutNode tableOf(const LayoutNode& content)
    {
        return node(Type::Table, {node(Type::TableRow, {node(Type::TableDataCell, {content})})});
    }

    static std::vector<std::wstring> textsOf(const std::vector<TextElement>& elements)
    {
        std::vector<std::wstring> texts;
        texts.reserve(elements.size());
        for (const TextElement& element : elements)
            texts.push_back(element.texts.at(0).text);
        return texts;
    }
};

TEST_F(Structure, KeepsKnownElementsAndDissolvesOtherGroupings)
{
    const auto kind = [this](Type type) { return node(type, {text(L"x")}); };
    const std::pair<std::vector<LayoutNode>, const char*> cases[] = {
        {{kind(Type::TextBlock), kind(Type::Caption), kind(Type::Heading), kind(Type::Heading3), kind(Type::HeadingN)},
         "paragraph(x) caption(x) header(x) header3(x) headerN(x)"},
        {{paragraph(L"a"), node(Type::Part, {paragraph(L"b"), node(Type(0x777), {paragraph(L"c")})}), paragraph(L"d")},
         "paragraph(a) paragraph(b) paragraph(c) paragraph(d)"},
        {{node(Type::Document, {node(Type::ListItem, {paragraph(L"stray")}), text(L"loose")})},
         "sections(paragraph(stray))"},
        {{node(Type::Section, {paragraph(L""), kind(Type::List), kind(Type::Table)}), node(Type::Figure, {text(L"")})},
         ""},
        {{node(Type::Paragraph, {text(L"a"), node(Type::Figure, {text(L"b")}), tableOf(text(L"c"))})},
         "paragraph(a b c)"},
        {{node(Type::Figure, {text(L"label"), picture({}, {0, 0, 9, 9}), picture({}, {9, 9, 19, 19})})},
         "figure(image() image() paragraph(label))"},
        {{node(Type::List,
               {item(L"1.", {paragraph(L"one"), node(Type::List, {item(L"a")}), node(Type::List, {item(L"b")})}),
                paragraph(L"no item"), node(Type::ListItem, {node(Type::List, {item(L"c")})}),
                node(Type::ListItem, {text(L"no part")})})},
         "list((1. one(a) (b)) ((c)))"},
    };
    for (const auto& [elements, outline] : cases) {
        recogniseAs(elements);
        EXPECT_EQ(outlineOf(json()), outline);
    }
}

TEST_F(Structure, SectionThatHoldsOnlyASectionIsReplacedByIt)
{
    const LayoutNode inner = node(Type::Section, {paragraph(L"a")});
    recogniseAs({node(Type::Section, {inner, paragraph(L"")})});

    const std::vector<ElementData> elements = extractor().ExtratorPageStructure();

    ASSERT_EQ(elements.size(), 1U);
    EXPECT_THAT(elements[0].sectionBox, isBox(inner.box));
    EXPECT_EQ(elements[0].children.at(0).type, Type::Paragraph);
}

TEST_F(Structure, SublistSpansItsNestedLists)
{
    const LayoutNode first = node(Type::List, {item(L"a")});
    const LayoutNode second = node(Type::List, {item(L"b")});
    recogniseAs({node(Type::List, {item(L"1.", {first, second})})});

    EXPECT_THAT(extractor().ExtratorPageStructure().at(0).list.items.at(0).sublist.box,
                isBox(devhost::united(first.box, second.box)));
}

TEST_F(Structure, WritesTablesListsAndPicturesInTheirExactForm)
{
    const Rect box{10, 20, 30, 40};
    LayoutNode header = node(Type::TableHeaderCell, {text(L"Größe", box)});
    header.attributes = {{sdk::ElementAttribute::RowSpan, 2}, {sdk::ElementAttribute::ColumnSpan, 3}};
    const LayoutNode emptyCell = node(Type::TableDataCell, {text(L"", box)});
    recogniseAs(
        {node(Type::Table, {node(Type::TableRow, {header, emptyCell}), node(Type::TableRow, {text(L"x", box)})}),
         node(Type::List, {node(Type::ListItem, {node(Type::ListBody, {text(L"a", box)})})}),
         node(Type::Figure, {picture({}, box)})});

    const QString expected = QString(R"([
        {"type": "table", "rect": BOX, "data": {"rows": [{"cells": [
            {"rect": BOX, "kind": "columnHeader", "rowspan": 2, "colspan": 3, "content": "Größe"},
            {"rect": BOX, "kind": "column", "rowspan": -1, "colspan": -1, "content": ""}]}]}},
        {"type": "list", "rect": BOX, "data": {"listItems": [{"rect": BOX, "content": "a", "sublist": null}]}},
        {"type": "figure", "rect": BOX, "data": {"elements": [
            {"type": "image", "rect": BOX, "data": {"content": "", "dicId": "0"}}]}}])")
                                 .replace("BOX", "[40.0, 20.0, 10.0, 30.0]");
    EXPECT_EQ(extractor().ExtratorPageStructureToJson(), writeJson(parseJson(expected.toStdString()).value()));
}

TEST_F(Structure, ViewsFindTheirKindAtAnyDepth)
{
    recogniseAs({node(Type::Section, {node(Type::Heading1, {text(L"title")}), node(Type::TextBlock, {text(L"block")}),
                                      tableOf(node(Type::Caption, {text(L"caption")}))}),
                 node(Type::List, {item(L"1.", {paragraph(L"one")})})});

    EXPECT_THAT(textsOf(extractor().ExtratorPageText()), ElementsAre(L"title", L"block", L"caption", L"1. one"));
    EXPECT_THAT(textsOf(extractor().ExtratorPageParagraph()), ElementsAre(L"block", L"one"));
    EXPECT_THAT(textsOf(extractor().ExtratorPageCaption()), ElementsAre(L"caption"));
    EXPECT_EQ(extractor().ExtratorPageTable().at(0).rows.at(0).cells.at(0).text, L"caption");
}

TEST_F(Structure, RegionDropsWholeSubtreesAndClipsBoxes)
{
    LayoutNode outside = node(Type::Section, {node(Type::Paragraph, {text(L"reaches in", Rect{0, 0, 50, 50})})});
    outside.box = {0, 500, 50, 550};
    recogniseAs({outside, node(Type::Paragraph, {text(L"kept", Rect{0, 80, 50, 110})})});
    para.region = {0, 0, 600, 100};

    const std::vector<ElementData> elements = extractor().ExtratorPageStructure();

    ASSERT_EQ(elements.size(), 1U);
    EXPECT_THAT(elements[0].text.box, isBox({0, 80, 50, 100}));
    EXPECT_THAT(elements[0].text.texts.at(0).box, isBox({0, 80, 50, 110}));
}

TEST_F(Structure, FindsNothingWithoutAPageAfterAFailureOrOnAPause)
{
    EXPECT_FALSE(extractor().SetExtratorPara(para));
    EXPECT_EQ(extractor().ExtratorPageStructureToJson(), "null\n");

    recogniseAs({paragraph(L"a")});
    bool paused = true;
    sdk::PauseRecord record;
    record.client = &paused;
    record.NeedToPause = [](void* flag) { return *static_cast<bool*>(flag); };
    const sdk::PauseHandler handler(HostPauseHandlerNew(record));
    para.pauseHandler = handler;
    EXPECT_EQ(extractor().ExtratorPageStructureToJson(), "null\n");
    EXPECT_THAT(extractor().ExtratorPageText(), IsEmpty());

    paused = false;
    EXPECT_EQ(outlineOf(json()), "paragraph(a)");

    entries().answer<HostLayoutRecognizerContinue>(sdk::RecognitionStatus(3));
    EXPECT_THAT(extractor().ExtratorPageStructure(), IsEmpty());
    EXPECT_EQ(devhost::liveObjects().count("_t_ZPD_LR_Context"), 0U);
}

TEST_F(Structure, SetsTheOptionsAndContinuesUntilTheHostHasFinished)
{
    recogniseAs({paragraph(L"a")});
    QStringList options;
    const auto record = [&options](auto*, const char* name, auto value) {
        options << QStringLiteral("%1=%2").arg(name).arg(value);
    };
    entries().replace<HostRecognitionOptionsSetBool>(record);
    entries().replace<HostRecognitionOptionsSetInt>(record);
    entries().replace<HostRecognitionOptionsSetString>(record);
    const auto finish = entries().replace<HostLayoutRecognizerContinue>(nullptr);
    entries().replace<HostLayoutRecognizerContinue>([finish, steps = 0](auto* context, auto* handler) mutable {
        return ++steps < 2 ? sdk::RecognitionStatus::ToBeContinued : finish(context, handler);
    });
    const CallLog log(entries());

    EXPECT_EQ(outlineOf(json()), "paragraph(a)");

    EXPECT_EQ(options.join(' ').toStdString(),
              "RecognizeDivision=1 UsePageMatrix=1 EnableLayoutAnalyze=1 Version=20602 Profile=ddee");
    EXPECT_THAT(log.calls("HostLayoutRecognizer"),
                ElementsAre("HostLayoutRecognizerNew", "HostLayoutRecognizerGetOptions", "HostLayoutRecognizerStart",
                            "HostLayoutRecognizerContinue", "HostLayoutRecognizerContinue",
                            "HostLayoutRecognizerGetRoot", "HostLayoutRecognizerReleaseTree",
                            "HostLayoutRecognizerDestroy"));
}

} // namespace
} // namespace test
