#pragma once

/// \file
/// What the extractor is asked for, and what it finds on a page.
///
/// These are plain values. The host handles in them are borrowed, and valid only while their page is loaded.
/// Boxes are in the space of the page as it is shown, the one in which the assistant's page cites them back.

#include "sdk/handles.h"
#include "sdk/records/geometry.h"
#include "sdk/records/layout.h"

#include <string>
#include <vector>

namespace aiass_extrator {

using sdk::ElementType;

struct ExtratorPara {
    std::string profile = "ddee"; ///< Passed on to the host's recognition.
    _t_ZPD_Page* page = nullptr;  ///< Loaded and parsed.
    _t_ZT_PauseHandler* pauseHandler = nullptr;
    __ZT_FloatRect__ region;         ///< The area of interest; an empty one restricts nothing.
    bool collectPageObjects = false; ///< Whether texts list the objects that they were read from.
    bool includeImageData = false;   ///< Whether pictures are encoded.
};

struct PageInfo {
    qint32 rotate = 0; ///< In degrees, from 0 to 359.
    qint32 width = 0;  ///< As the page is shown.
    qint32 height = 0;
    _t_ZPD_Object* resources = nullptr;
    std::vector<_t_ZPD_PageObject*> formObjects;
    float originX = 0; ///< The lower left corner of the visible box, in page space.
    float originY = 0;
};

/// A run of items of one page object, as the recognition found it under an element.
struct ContentElementInfo {
    __ZT_FloatRect__ box;
    float rotation = 0;
    qint32 itemStart = 0;
    qint32 itemCount = 0;
    _t_ZPD_PageObject* pageObject = nullptr;
};

/// Text that was joined from one or more text objects.
struct TextData {
    __ZT_FloatRect__ box;
    qint32 spaceWidth = 0; ///< In the font's units. Set only for the text of a single object.
    std::wstring text;
    std::vector<_t_ZPD_PageObject*> pageObjects;
};

struct ImageData {
    __ZT_FloatRect__ box;
    quint32 objectNumber = 0; ///< 0 for a picture without a stream.
    std::wstring data;        ///< Base64; empty unless it was asked for and could be made.
};

struct TextElement {
    __ZT_FloatRect__ box;
    std::vector<TextData> texts;
};

struct ListItemData;

struct ListElement {
    __ZT_FloatRect__ box;
    std::vector<ListItemData> items;
};

struct ListItemData {
    __ZT_FloatRect__ box;
    std::vector<TextData> texts; ///< One for each child that is no list, even when it has no text.
    ListElement sublist;         ///< All the nested lists as one.
};

struct TableCellData {
    __ZT_FloatRect__ box;
    bool isHeader = false;
    qint32 rowSpan = 0; ///< -1 when the host gives none.
    qint32 colSpan = 0;
    std::wstring text;
    std::vector<_t_ZPD_PageObject*> pageObjects;
};

struct TableRowData {
    __ZT_FloatRect__ box;
    std::vector<TableCellData> cells;
};

struct TableElement {
    __ZT_FloatRect__ box;
    std::vector<TableRowData> rows;
};

/// One element of a page. Only the fields of its type are filled, and they are never without content.
struct ElementData {
    ElementType type = ElementType::None;

    // Section
    __ZT_FloatRect__ sectionBox;
    std::vector<ElementData> children;

    // Paragraph, the headings and Caption
    TextElement text;

    // Figure
    __ZT_FloatRect__ figureBox;
    std::vector<ImageData> images;
    std::vector<TextData> figureTexts;

    ListElement list;
    TableElement table;
};

} // namespace aiass_extrator
