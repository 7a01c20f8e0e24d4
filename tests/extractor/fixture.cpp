/*
 * Supplies the extractor tests with pages, ready-made layout trees and short forms of the results.
 * A test either opens a real file, whose contents are parsed, or builds nodes with text() and
 * picture() and passes them to recogniseAs(), which replaces the recognition. extractor() and
 * json() then run on the current para. The nodes point into m_objects, so they are valid for the
 * life of the fixture.
 */
#include "tests/extractor/fixture.h"

#include "common/json_text.h"
#include "devhost/layout/recognizer.h"
#include "tests/support/files.h"

namespace test {

testing::Matcher<Rect> isBox(Rect expected, float tolerance)
{
    const auto edge = [&](const char* name, float Rect::*member) {
        return testing::Field(name, member, testing::FloatNear(expected.*member, tolerance));
    };
    return testing::AllOf(edge("left", &Rect::left), edge("bottom", &Rect::bottom), edge("right", &Rect::right),
                          edge("top", &Rect::top));
}

LayoutNode node(ElementType type, const std::vector<LayoutNode>& children)
{
    LayoutNode parent;
    parent.type = type;
    for (const LayoutNode& child : children)
        parent.append(child);
    return parent;
}

std::string outlineOf(const Json::Value& elements)
{
    std::string outline;
    for (const Json::Value& element : elements) {
        // Top-level elements keep their members under "data", while nested items hold them
        // directly; the element itself then serves as the default.
        const Json::Value& data = element.get("data", element);
        outline += (outline.empty() ? "" : " ") + element["type"].asString() + '(' + data["content"].asString();
        // A missing key reads as null, which has nothing to iterate over, and that ends the
        // recursion. Two items "a" and "b" without a type, inside a list, give "list((a) (b))".
        for (const char* key : {"elements", "listItems", "sublist", "rows", "cells"})
            outline += outlineOf(data[key]);
        outline += ')';
    }
    return outline;
}

void ExtractorTest::open(const QByteArray& file)
{
    // The old page is let go before document.reset() below closes the document it was loaded from.
    page.reset(HostPdfPageNew());
    const QString path = scratchPath(QStringLiteral("%1.pdf").arg(++m_documentCount));
    writeFile(path, file);
    document.reset(HostPdfDocumentOpen(path.toStdWString().c_str(), nullptr));
    HostPdfPageLoad(page, document, HostPdfDocumentGetPage(document, 0), true);
    HostPdfPageParseContents(page, nullptr);
    para.page = page;
}

void ExtractorTest::recogniseAs(const std::vector<LayoutNode>& elements)
{
    if (!page)
        open(PdfBuilder().page());
    LayoutNode root = node(ElementType::Document, elements);
    // The tree is captured by value, so it outlives this call and answers each later recognition,
    // whichever page is asked about.
    devhost::bindLayoutRecognizer(entries(), [root](_t_ZPD_Page*, const devhost::PauseTest&) { return root; });
}

LayoutNode ExtractorTest::content(sdk::PageObjectType type, Rect box)
{
    LayoutNode leaf;
    leaf.type = devhost::kContentType;
    leaf.box = box;
    // A deque does not move its elements when it grows at the end, so pointers in earlier leaves
    // stay valid. A vector would break them.
    leaf.object = &m_objects.emplace_back();
    leaf.object->type = type;
    leaf.object->box = box;
    return leaf;
}

LayoutNode ExtractorTest::text(const std::wstring& characters, std::optional<Rect> box)
{
    // Lines are 10 high and go down from 700 by the number of objects made so far, pictures
    // included. The first object gets 690 to 700, the second 680 to 690. This has to be computed
    // before content() adds the new object.
    const float top = 700 - 10 * static_cast<float>(m_objects.size());
    LayoutNode leaf = content(sdk::PageObjectType::Text, box.value_or(Rect{100, top - 10, 200, top}));
    leaf.object->text.font = &font;
    for (const wchar_t character : characters)
        leaf.object->text.items.push_back({static_cast<quint32>(character)});
    // Each character gets the box of the whole leaf, so these leaves cannot show where a single
    // character lies.
    leaf.object->text.characterBoxes.assign(characters.size(), leaf.box);
    leaf.itemCount = static_cast<int>(characters.size());
    return leaf;
}

LayoutNode ExtractorTest::picture(const QImage& pixels, Rect box)
{
    LayoutNode leaf = content(sdk::PageObjectType::Image, box);
    leaf.object->image = std::make_shared<_t_ZPD_Image>();
    leaf.object->image->decode = [pixels] { return pixels; };
    return leaf;
}

aiass_extrator::IAIAssExtrator& ExtractorTest::extractor()
{
    // Para is handed over on each call, so a test can change it between two extractions.
    m_extractor->SetExtratorPara(para);
    return *m_extractor;
}

Json::Value ExtractorTest::json()
{
    return parseJson(extractor().ExtratorPageStructureToJson()).value();
}

} // namespace test
