#pragma once

#include "devhost/layout/tree.h"
#include "devhost/pdf/content/objects.h"
#include "extractor/extractor.h"
#include "sdk/entries/pdf_document.h"
#include "sdk/entries/pdf_page.h"
#include "tests/support/pdf_builder.h"
#include "tests/support/test_host.h"

#include <json/value.h>

#include <deque>

namespace test {

using devhost::LayoutNode;
using devhost::Rect;
using sdk::ElementType;

/// Matches a box whose edges are all within \p tolerance.
testing::Matcher<Rect> isBox(Rect expected, float tolerance = 0.01F);

/// A structure element around its children.
LayoutNode node(ElementType type, const std::vector<LayoutNode>& children);

/// The JSON of a page in short: `paragraph(text) list(item(sub-item))`, without the boxes.
std::string outlineOf(const Json::Value& elements);

/// An extractor, and a page for it: a real one, whose recognition a ready-made tree can replace.
class ExtractorTest : public HostTest
{
protected:
    /// Loads the document's first page.
    void open(const PdfBuilder& builder) { open(builder.bytes()); }
    void open(const QByteArray& file);

    /// From now on the host finds these elements on any page. Opens an empty page, if none is open.
    void recogniseAs(const std::vector<LayoutNode>& elements);

    /// Content that stands for all of a new object. Text lies on the next free line, unless it is given a box.
    LayoutNode text(const std::wstring& characters, std::optional<Rect> box = {});
    LayoutNode picture(const QImage& pixels, Rect box);
    LayoutNode paragraph(const std::wstring& characters) { return node(ElementType::Paragraph, {text(characters)}); }

    /// The extractor, set up with para.
    aiass_extrator::IAIAssExtrator& extractor();
    Json::Value json();

    sdk::PdfDocument document;
    sdk::PdfPage page;
    aiass_extrator::ExtratorPara para;
    _t_ZPD_Font font;

private:
    LayoutNode content(sdk::PageObjectType type, Rect box);

    std::deque<_t_ZPD_PageObject> m_objects;
    std::unique_ptr<aiass_extrator::IAIAssExtrator> m_extractor = aiass_extrator::ZQ_CreateAIAssExtrator();
    int m_documentCount = 0;
};

} // namespace test
