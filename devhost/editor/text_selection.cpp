#include "devhost/editor/text_selection.h"

#include "devhost/editor/document.h"
#include "devhost/pdf/line_ends.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <tuple>
#include <utility>

using namespace devhost;

namespace {

std::vector<sdk::CharRange> tidied(std::vector<sdk::CharRange> ranges, int characterCount)
{
    std::sort(ranges.begin(), ranges.end(), [](auto a, auto b) { return a.first < b.first; });
    std::vector<sdk::CharRange> result;
    for (sdk::CharRange range : ranges) {
        range = {std::max(range.first, 0), std::min(range.last, characterCount - 1)};
        if (range.first > range.last)
            continue;
        if (!result.empty() && range.first <= result.back().last + 1)
            result.back().last = std::max(result.back().last, range.last);
        else
            result.push_back(range);
    }
    return result;
}

/// The lines of a page's text as a reader sees them: a word that a line's end hyphenated is whole again, and every
/// other line keeps its line feed.
std::wstring joinedLines(const std::wstring& text)
{
    const QStringList lines = QString::fromStdWString(text).split('\n');
    QString joined = lines.front();
    for (int i = 1; i < lines.size(); ++i) {
        if (!pdf::joinHyphenated(joined, lines[i]))
            joined += '\n' + lines[i];
    }
    return joined.toStdWString();
}

} // namespace

void _t_ZK_TextSelection::setRanges(const Ranges& ranges)
{
    Ranges kept;
    for (const auto& [index, pageRanges] : ranges) {
        Page* page = m_document.page(index);
        if (!page)
            continue;
        if (auto result = tidied(pageRanges, page->text().count()); !result.empty())
            kept.emplace(index, std::move(result));
    }
    if (kept.empty() && m_ranges.empty())
        return;
    m_ranges = std::move(kept);
    Q_EMIT changed();
}

void _t_ZK_TextSelection::select(TextPosition from, TextPosition to)
{
    if (std::tie(to.page, to.character) < std::tie(from.page, from.character))
        std::swap(from, to);
    Ranges ranges;
    for (int page = from.page; page <= to.page; ++page)
        ranges[page] = {{page == from.page ? from.character : 0, page == to.page ? to.character - 1 : INT_MAX}};
    setRanges(ranges);
}

bool _t_ZK_TextSelection::selectFirst(const std::wstring& text)
{
    for (int page = 0; page < m_document.pageCount(); ++page) {
        const std::size_t start = m_document.page(page)->text().characters().find(text);
        if (start == std::wstring::npos)
            continue;
        select({page, static_cast<int>(start)}, {page, static_cast<int>(start + text.size())});
        return true;
    }
    return false;
}

std::wstring _t_ZK_TextSelection::text() const
{
    std::wstring text;
    for (const auto& [index, ranges] : m_ranges) {
        for (const sdk::CharRange range : ranges) {
            if (!text.empty() && text.back() != L'\n')
                text += L'\n';
            text += joinedLines(m_document.page(index)->text().text(range.first, range.last - range.first + 1));
        }
    }
    return text;
}

std::vector<Rect> _t_ZK_TextSelection::rects(int pageIndex) const
{
    const auto found = m_ranges.find(pageIndex);
    if (found == m_ranges.end())
        return {};

    const pdf::PageText& text = m_document.page(pageIndex)->text();
    std::vector<Rect> rects;
    for (const sdk::CharRange range : found->second) {
        bool newLine = true;
        for (int i = range.first; i <= range.last; ++i) {
            const Rect box = text.box(i);
            if (text.characters()[static_cast<std::size_t>(i)] == L'\n')
                newLine = true;
            else if (devhost::isEmpty(box))
                continue;
            else if (std::exchange(newLine, false))
                rects.push_back(box);
            else
                rects.back() = united(rects.back(), box);
        }
    }
    return rects;
}
