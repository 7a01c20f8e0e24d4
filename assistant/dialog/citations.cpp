/*
 * Turns the passages that an answer cites into a text selection in the active document. Each item
 * is checked and read into a Citation, its areas are mapped from the shown page to page space, and
 * the text page gives the character ranges under them. Those ranges are gathered by page in host
 * containers that receive addresses, so the Passage records must stay alive and in place until the
 * selection is set. A malformed item, or one whose page is not shown, is skipped without failing
 * the others.
 */
#include "assistant/dialog.h"
#include "common/json_param.h"
#include "sdk/entries/app.h"
#include "sdk/entries/containers.h"
#include "sdk/entries/document.h"
#include "sdk/entries/geometry.h"
#include "sdk/entries/panels.h"
#include "sdk/entries/pdf_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <iostream>
#include <limits>
#include <optional>
#include <vector>

namespace {

enum CitationType { kPassages = 1, kAttachment = 2 };

constexpr quint32 kTextPageFlags = 0x1000100;

/// Areas of one page, measured on the page as it is shown.
struct Citation {
    qint32 pageIndex;
    std::vector<__ZT_FloatRect__> areas;
};

/// The characters of one citation. The host is given the addresses of the index and of each range.
struct Passage {
    qint32 pageIndex = 0;
    // A deque, because push_back() leaves its existing elements where they are. A vector could
    // move them as it grows, and the addresses already in rangeList would dangle.
    std::deque<sdk::CharRange> ranges;
    sdk::PtrArray rangeList;
};

/// Takes {left, top, right, bottom} or [top, bottom, left, right]; any other value is a rectangle of zeros.
/// Nothing when an edge is not finite.
std::optional<__ZT_FloatRect__> readArea(JsonParam param)
{
    const std::vector<JsonParam> list = param.elements();
    // Both forms are brought into the order left, bottom, right, top. The list [700, 680, 50, 300]
    // becomes 50, 680, 300, 700.
    const std::array edges = list.size() == 4
                                 ? std::array{list[2], list[1], list[3], list[0]}
                                 : std::array{param["left"], param["bottom"], param["right"], param["top"]};
    const auto number = [](JsonParam edge) { return edge.as<double>().value_or(0); };
    const auto isFinite = [number](JsonParam edge) {
        // Checked as a double, before the narrowing: 1e39 is a finite double but too large for a
        // float. NaN fails the comparison too.
        return std::abs(number(edge)) <= std::numeric_limits<float>::max();
    };
    if (!std::all_of(edges.begin(), edges.end(), isFinite))
        return std::nullopt;
    const auto edge = [&](std::size_t i) { return static_cast<float>(number(edges[i])); };
    return __ZT_FloatRect__{edge(0), edge(1), edge(2), edge(3)};
}

/// Nothing for a malformed item. Without an index it is on the first page.
std::optional<Citation> readCitation(JsonParam item)
{
    // Only an absent index becomes 0. One that is present but cannot be read as an int leaves this
    // empty, and the item is refused below.
    const std::optional<int> pageIndex = item["pageIndex"].isMissing() ? 0 : item["pageIndex"].as<int>();
    const JsonParam rects = item["rects"];
    if (!item.value().isObject() || !pageIndex || !(rects.isMissing() || rects.value().isArray()))
        return std::nullopt;

    Citation citation{*pageIndex, {}};
    for (const JsonParam rect : rects.elements()) {
        const std::optional<__ZT_FloatRect__> area = readArea(rect);
        // One unusable area discards the whole citation, not just that area.
        if (!area)
            return std::nullopt;
        citation.areas.push_back(*area);
    }
    return citation;
}

/// Null unless the document's view shows the page.
_t_ZK_Page* shownPage(_t_ZK_Document* document, int index)
{
    _t_ZK_Page* page = HostDocumentGetPage(document, index);
    _t_ZK_DocView* view = HostDocumentGetCurrentDocView(document);
    return view && HostDocViewGetPageView(view, index) ? page : nullptr;
}

void findPassage(_t_ZK_Page* page, const Citation& citation, Passage& passage)
{
    _t_ZPD_Page* pdfPage = HostPageGetPdfPage(page);
    // The page's matrix leads from page space to the shown page, so its inverse takes the cited
    // areas the other way.
    const __ZT_AffineMatrix__ toPageSpace = HostMatrixInvert(HostPdfPageGetMatrix(pdfPage));
    const sdk::TextPage text(HostTextPageNewWithFlags(pdfPage, kTextPageFlags));
    HostTextPageParse(text);

    passage.pageIndex = citation.pageIndex;
    passage.rangeList.reset(HostPtrArrayNew());
    // Copied, since the transform changes the rectangle in place and the citation is const.
    for (__ZT_FloatRect__ area : citation.areas) {
        HostFloatRectTransform(&area, toPageSpace);
        const int rangeCount = HostTextPageCountRangesInRect(text, area.left, area.top, area.right, area.bottom);
        for (int i = 0; i < rangeCount; ++i) {
            int start = -1;
            int count = 0;
            HostTextPageGetRangeInRect(text, i, &start, &count);
            // Both values keep their initial setting if the host writes nothing, and such a range
            // is skipped.
            if (start < 0 || count <= 0)
                continue;
            // The last index is inclusive: a start of 10 and a count of 5 give 10 to 14.
            passage.ranges.push_back({start, start + count - 1});
            HostPtrArrayAdd(passage.rangeList, &passage.ranges.back());
        }
    }
}

void selectPassages(_t_ZK_Document* document, _t_ZK_TextSelection* selection, const std::vector<JsonParam>& items)
{
    const sdk::Map rangesByPage(HostMapNew(static_cast<int>(items.size())));
    // A deque for the same reason as the ranges: the map is given the address of each record's
    // pageIndex.
    std::deque<Passage> passages;
    for (const JsonParam item : items) {
        const std::optional<Citation> citation = readCitation(item);
        _t_ZK_Page* page = citation ? shownPage(document, citation->pageIndex) : nullptr;
        if (!page)
            continue;
        Passage& passage = passages.emplace_back();
        findPassage(page, *citation, passage);
        HostMapSetAt(rangesByPage, &passage.pageIndex, passage.rangeList.get());
    }
    // A shown page without any matching text still counts as a passage. The present selection is
    // left alone only when no cited page could be used.
    if (passages.empty())
        return;

    HostTextSelectionSetRanges(selection, rangesByPage);
    HostDocumentSetSelection(document, "Text", selection);
    HostDocumentEntry33(document);
}

} // namespace

std::string CAiAsstDlg::clickDocumentQAReference(const std::string& params)
{
    const Json::Value parsed = CAiAsstUtils::parseJsonFromString(params);
    if (parsed.isNull())
        return CAiAsstUtils::GetReturnJson(false);
    _t_ZK_Document* document = HostAppGetActiveDocument();
    if (!document) {
        std::cout << "Failed to get active doc." << std::endl;
        return CAiAsstUtils::GetReturnJson(false);
    }
    _t_ZK_TextSelection* selection = HostDocumentGetTextSelection(document);

    const JsonParam request(parsed);
    // A type that is not an integer is a failure, while an integer that matches neither branch
    // below does nothing and reports success.
    if (!request["type"].isInteger())
        return CAiAsstUtils::GetReturnJson(false);
    const int type = request["type"].integer();
    if (type == kAttachment)
        HostNavPanelShow(HostNavPanelGetManager(HostDocumentGetDocWindow(document)), "ShowHideFileAttachment", true);
    else if (type == kPassages && selection)
        selectPassages(document, selection, request["source"].elements());
    return CAiAsstUtils::GetReturnJson(true);
}
