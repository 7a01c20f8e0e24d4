#include "common/text.h"

#include "toolkit/core/strings.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>

namespace Common {
namespace {

template<typename Char>
bool equalIgnoringAsciiCase(std::basic_string_view<Char> a, std::basic_string_view<Char> b)
{
    const auto lower = [](Char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](Char x, Char y) { return lower(x) == lower(y); });
}

} // namespace

std::wstring wstr_format(const wchar_t* format, ...)
{
    // vswprintf() cannot measure its output, but a memory stream grows to fit it.
    wchar_t* buffer = nullptr;
    std::size_t size = 0;
    FILE* stream = format ? open_wmemstream(&buffer, &size) : nullptr;
    if (!stream)
        return {};

    va_list arguments;
    va_start(arguments, format);
    const int length = std::vfwprintf(stream, format, arguments);
    va_end(arguments);
    std::fclose(stream);

    const std::unique_ptr<wchar_t, decltype(&std::free)> owner(buffer, &std::free);
    return length > 0 ? std::wstring(buffer, size) : std::wstring();
}

std::string str_format(const char* format, ...)
{
    if (!format)
        return {};

    char* buffer = nullptr;
    va_list arguments;
    va_start(arguments, format);
    const int length = vasprintf(&buffer, format, arguments);
    va_end(arguments);
    if (length < 0)
        return {};

    const std::unique_ptr<char, decltype(&std::free)> owner(buffer, &std::free);
    return {buffer, static_cast<std::size_t>(length)};
}

void SplitString(const wchar_t* text, std::vector<std::wstring>& pieces, const wchar_t* separator)
{
    std::wstring_view rest = text ? text : L"";
    const std::wstring_view mark = separator ? separator : L"";
    while (!rest.empty()) {
        const std::size_t end = mark.empty() ? rest.size() : std::min(rest.find(mark), rest.size());
        if (end > 0)
            pieces.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + mark.size(), rest.size()));
    }
}

int StrtoInt(std::wstring_view text)
{
    return VUVUre::toQString(text).toInt();
}

bool WStrendsWith(std::wstring_view text, std::wstring_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::wstring Midstr(std::wstring_view text, int position, int count)
{
    const auto size = static_cast<long long>(text.size());
    const long long begin = std::clamp<long long>(position, 0, size);
    const long long end = count < 0 ? size : std::clamp(static_cast<long long>(position) + count, begin, size);
    return {text.begin() + begin, text.begin() + end};
}

std::wstring wstr_TrimLeft(const wchar_t* text, wchar_t character)
{
    std::wstring result = text ? text : L"";
    return result.erase(0, result.find_first_not_of(character));
}

std::wstring wstr_TrimRight(const wchar_t* text, wchar_t character)
{
    std::wstring result = text ? text : L"";
    return result.erase(result.find_last_not_of(character) + 1);
}

std::wstring wstr_left(std::wstring_view text, std::size_t count)
{
    return std::wstring(text.substr(0, count));
}

std::wstring wstr_right(std::wstring_view text, std::size_t count)
{
    return std::wstring(text.substr(text.size() - std::min(count, text.size())));
}

std::wstring wstr_replace(std::wstring text, std::wstring_view search, std::wstring_view replacement)
{
    if (search.empty() || search == replacement)
        return text;

    const bool grows = replacement.size() > search.size();
    for (std::size_t at = text.find(search); at != std::wstring::npos;) {
        text.replace(at, search.size(), replacement);
        at = text.find(search, grows ? at + replacement.size() : 0);
    }
    return text;
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return equalIgnoringAsciiCase(a, b);
}

bool EqualNoCase(std::wstring_view a, std::wstring_view b)
{
    return equalIgnoringAsciiCase(a, b);
}

std::wstring ToWsString(const wchar_t* buffer, std::size_t count)
{
    return {buffer, std::find(buffer, buffer + count, L'\0')};
}

int strncpy_s(char* destination, std::size_t destinationSize, const char* source, std::size_t count)
{
    std::strncpy(destination, source, std::min(destinationSize, count));
    return 8;
}

int wcscpy_s(wchar_t* destination, std::size_t destinationSize, const wchar_t* source, std::size_t count)
{
    std::copy_n(source, std::min(destinationSize, count), destination);
    return 0;
}

} // namespace Common
