#include "toolkit/config/file_filters.h"

#include <algorithm>
#include <utility>

namespace VUVUre {
namespace {

constexpr wchar_t kPatternStart[] = L"*.";

struct FileType {
    std::wstring description;
    std::wstring patterns;
};

std::vector<FileType> parseMfcForm(const std::wstring& filter)
{
    const std::vector<std::wstring> pieces = WStringSplit(filter, L'|');
    std::vector<FileType> types;
    for (std::size_t i = 1; i < pieces.size(); i += 2)
        types.push_back({pieces[i - 1], pieces[i]});
    return types;
}

std::vector<FileType> parseDefaultForm(const std::wstring& filter, wchar_t newPatternSeparator)
{
    std::vector<FileType> types;
    for (const std::wstring& item : WStringSplit(filter, L'|')) {
        const std::size_t start = item.find(kPatternStart);
        if (start == std::wstring::npos)
            continue;
        std::wstring patterns = item.substr(start);
        std::replace(patterns.begin(), patterns.end(), L'&', newPatternSeparator);
        types.push_back({item.substr(0, start), std::move(patterns)});
    }
    return types;
}

std::wstring labelOf(const FileType& type)
{
    return type.description + L" (" + type.patterns + L')';
}

void appendQtItem(std::wstring& filter, const std::wstring& item)
{
    filter += filter.empty() ? item : L";;" + item;
}

} // namespace

bool IsMFCfilterFormat(const std::wstring& filter)
{
    const std::vector<FileType> types = parseMfcForm(filter);
    return !types.empty() && std::all_of(types.begin(), types.end(), [](const FileType& type) {
        return TrimString(type.patterns, L" ").rfind(kPatternStart, 0) == 0;
    });
}

std::wstring HelperConvertFilterMFCToQT(const std::wstring& filter)
{
    std::wstring result;
    for (const FileType& type : parseMfcForm(filter))
        appendQtItem(result, HelperCreateQTfilterItem(type.description, type.patterns));
    return result;
}

std::wstring HelperCreateQTfilterItem(const std::wstring& description, const std::wstring& patterns)
{
    std::wstring name = description;
    std::wstring patternList;
    for (const std::wstring& piece : WStringSplit(patterns, L';')) {
        const std::wstring pattern = TrimString(piece, L" ");
        patternList += pattern + L' ';
        if (const std::size_t found = name.find(pattern); found != std::wstring::npos)
            name.erase(found, pattern.size());
    }
    if (patternList.size() > 1)
        patternList.pop_back();
    return labelOf({TrimString(name.substr(0, name.rfind(L'(')), L" "), patternList});
}

std::wstring HelperConvertFilterDefaultToQT(const std::wstring& filter)
{
    std::wstring result;
    for (const FileType& type : parseDefaultForm(filter, L' '))
        appendQtItem(result, labelOf(type));
    return result;
}

std::wstring HelperConvertFilterDefaultToMFC(const std::wstring& filter)
{
    std::wstring result;
    for (const FileType& type : parseDefaultForm(filter, L';'))
        result += labelOf(type) + L'|' + type.patterns + L'|';
    return result;
}

std::vector<std::wstring> WStringSplit(const std::wstring& text, wchar_t separator)
{
    std::vector<std::wstring> pieces;
    for (std::size_t start = text.find_first_not_of(separator); start != std::wstring::npos;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separator, end);
    }
    return pieces;
}

std::wstring TrimString(const std::wstring& text, const std::wstring& characters)
{
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::wstring TailString(const std::wstring& text, const std::wstring& characters)
{
    return TrimString(text, characters);
}

} // namespace VUVUre
