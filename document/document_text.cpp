#include "common/host_strings.h"
#include "common/json_param.h"
#include "common/json_text.h"
#include "common/pdf_pages.h"
#include "document/services.h"
#include "document/text_ids.h"
#include "sdk/entries/app.h"
#include "sdk/entries/document.h"
#include "sdk/entries/pdf_document.h"
#include "sdk/entries/pdf_page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>

namespace {

constexpr int kToTheEnd = -1;
constexpr std::size_t kMaxListedPages = 1'000'000;
constexpr std::uint64_t kNoSelection = ~std::uint64_t(0);

/// The text goes into \p text, which every page reuses.
std::optional<std::wstring> textOfPage(_t_ZPD_Document* pdf, int index, sdk::WideString& text)
{
    const sdk::PdfPage page = loadPage(pdf, index);
    // The options are made only for a page that can be parsed.
    if (HostPdfPageGetParseState(page) != sdk::kPageNotParsed)
        return std::nullopt;
    const sdk::PdfParseOptions textOnly(HostPdfParseOptionsNew(true, 0, 0, 0));
    HostPdfPageParseContents(page, textOnly);

    const sdk::TextPage textPage(HostTextPageNew(page, 0));
    if (HostTextPageEntry3(textPage) != 0)
        return std::nullopt;
    HostTextPageParse(textPage);
    HostTextPageGetText(textPage, 0, kToTheEnd, text.out());
    return text.text();
}

/// Both ends are included.
Json::Value textOfPages(_t_ZPD_Document* pdf, int first, int last)
{
    std::wstring content;
    Json::Value offsets(Json::arrayValue);
    sdk::WideString pageText;
    for (int index = first; index <= last; ++index) {
        const std::optional<std::wstring> text = textOfPage(pdf, index, pageText);
        if (!text)
            continue;
        Json::Value& span = offsets.append(Json::arrayValue);
        span.append(Json::UInt64(content.size()));
        content += *text;
        span.append(Json::UInt64(content.size()));
    }
    return jsonObject({{"content", Common::ToString(content)}, {"offsets", offsets}});
}

template<typename Number>
int nearestInt(Number value)
{
    return static_cast<int>(
        std::clamp<Number>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The number that the text begins with.
std::optional<int> leadingNumber(const std::string& text)
{
    char* end = nullptr;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    return end == text.c_str() ? std::nullopt : std::optional(nearestInt(number));
}

_t_ZK_TextSelection* activeSelection()
{
    _t_ZK_Document* document = HostAppGetActiveDocument();
    return document ? HostDocumentGetTextSelection(document) : nullptr;
}

std::vector<__ZT_FloatRect__> rectsOnFirstPage(_t_ZK_TextSelection* selection)
{
    int firstPage = 0;
    int pageCount = 0;
    HostTextSelectionGetPageRange(selection, &firstPage, &pageCount);
    int count = 0;
    if (!HostTextSelectionGetRects(selection, firstPage, nullptr, &count) || count <= 0)
        return {};

    std::vector<__ZT_FloatRect__> rects(static_cast<std::size_t>(count));
    __ZT_FloatRect__* array = rects.data();
    HostTextSelectionGetRects(selection, firstPage, &array, &count);
    return rects;
}

/// Coordinates come from the PDF, and so may be anything.
std::uint64_t packedCoordinate(float coordinate)
{
    return static_cast<std::uint32_t>(std::isnan(coordinate) ? 0 : nearestInt<double>(coordinate));
}

} // namespace

std::string CAiAsstUtils::getDocText(const std::string& params)
{
    const std::optional<Json::Value> request = parseJson(params);
    _t_ZPD_Document* pdf = request ? activePdf() : nullptr;
    if (!pdf)
        return GetReturnJson(false);

    const int pageCount = HostPdfDocumentGetPageCount(pdf);
    const int startPage = JsonParam(*request)["startPage"].integer();
    const int endPage = JsonParam(*request)["endPage"].as<int>().value_or(pageCount);
    // The end page is included, and yet the first page cannot be asked for alone.
    if (startPage < 0 || startPage >= pageCount || endPage <= 0)
        return GetReturnJson(false);

    const auto [first, last] = std::minmax(startPage, endPage);
    return WrapperReturnJson(textOfPages(pdf, first, std::min(last, pageCount - 1)));
}

std::vector<int> CAiAsstUtils::parseStringToIntVector(const std::string& text)
{
    std::vector<int> indexes;
    std::istringstream items(text);
    for (std::string item; std::getline(items, item, ',');) {
        const std::size_t dash = item.find('-');
        const std::optional<int> first = leadingNumber(item.substr(0, dash));
        const std::optional<int> last = dash == std::string::npos ? first : leadingNumber(item.substr(dash + 1));
        if (!first || !last)
            continue;
        for (int index = *first - 1; index < *last && indexes.size() < kMaxListedPages; ++index)
            indexes.push_back(index);
    }
    return indexes;
}

std::wstring CAiAsstUtils::getSelectedText()
{
    _t_ZK_TextSelection* selection = activeSelection();
    return selection ? sdk::wideResult(HostTextSelectionGetText, selection) : std::wstring();
}

std::uint64_t CAiAsstUtils::getSelectedRectLeftTop()
{
    _t_ZK_TextSelection* selection = activeSelection();
    if (!selection)
        return kNoSelection;
    const std::vector<__ZT_FloatRect__> rects = rectsOnFirstPage(selection);
    if (rects.empty())
        return kNoSelection;

    float left = rects.front().left;
    for (const __ZT_FloatRect__& rect : rects)
        left = std::min(left, rect.left);
    return packedCoordinate(rects.front().top) << 32 | packedCoordinate(left);
}

std::string CAiAsstUtils::GetTextID(const std::string& /*unused*/)
{
    return TextIds::shared().next();
}
