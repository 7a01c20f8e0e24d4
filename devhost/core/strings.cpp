#include "devhost/core/strings.h"

#include "devhost/core/entry_table.h"
#include "sdk/entries/formatting.h"
#include "sdk/entries/strings.h"

#include <algorithm>

namespace devhost {
namespace {

template<typename String, typename Char>
String* createFrom(const Char* text, int length)
{
    auto* string = create<String>();
    if (text)
        string->text.assign(text, length < 0 ? std::char_traits<Char>::length(text) : static_cast<std::size_t>(length));
    return string;
}

// Qt drops a leading byte-order mark. A character in front keeps it safe.

std::string toUtf8(const std::wstring& text)
{
    return QString::fromStdWString(L' ' + text).toUtf8().toStdString().substr(1);
}

std::wstring fromUtf8(const std::string& bytes)
{
    return QString::fromStdString(' ' + bytes).toStdWString().substr(1);
}

/// The format comes from a language file, so it is not handed to printf.
std::wstring formatText(const wchar_t* format, const wchar_t* const* values, int count)
{
    std::wstring text = format;
    const std::wstring_view placeholder = L"%ls";
    std::size_t at = text.find(placeholder);
    for (int i = 0; i < count && at != std::wstring::npos; ++i) {
        const std::wstring_view value = values[i];
        text.replace(at, placeholder.size(), value);
        at = text.find(placeholder, at + value.size());
    }
    return text;
}

void bindWideStrings(EntryTable& table)
{
    using String = _t_ZT_WideString;
    table.bind<HostWideStringNew>(create<String>);
    table.bind<HostWideStringNewFromText>(createFrom<String, wchar_t>);
    table.bind<HostWideStringDestroy>(destroy<String>);
    table.bind<HostWideStringGetBuffer>([](String* string) { return string->text.c_str(); });
    table.bind<HostWideStringGetLength>([](String* string) { return static_cast<int>(string->text.size()); });
    table.bind<HostWideStringIsEmpty>([](String* string) { return string->text.empty(); });
    table.bind<HostWideStringCompare>([](String* a, String* b) { return a->text.compare(b->text); });
    table.bind<HostWideStringCompareAlt>([](String* a, const wchar_t* b) { return a->text.compare(b); });
    table.bind<HostWideStringSetText>([](String* string, const wchar_t* text) { string->text = text; });
    table.bind<HostWideStringAppendText>([](String* string, const wchar_t* text) { string->text += text; });
    table.bind<HostWideStringGetRight>([](String* string, int count, String** out) {
        const int length = static_cast<int>(string->text.size());
        assign(out, string->text.substr(static_cast<std::size_t>(length - std::clamp(count, 0, length))));
    });
    table.bind<HostWideStringFormat>([](String* string, const wchar_t* format, const wchar_t* argument) {
        string->text = formatText(format, &argument, 1);
    });
    table.bind<HostLocaleFormat>([](String** out, const wchar_t* format, const wchar_t* const* values, int count) {
        assign(out, formatText(format, values, count));
    });
    table.bind<HostWideStringEncodeUtf8>(
        [](String* string, _t_ZT_ByteString** out) { assign(out, toUtf8(string->text)); });
    table.bind<HostWideStringDecodeLocal>(
        [](const char* bytes, int length, String** out) { assign(out, QString::fromLocal8Bit(bytes, length)); });
}

void bindByteStrings(EntryTable& table)
{
    using String = _t_ZT_ByteString;
    table.bind<HostByteStringNew>(create<String>);
    table.bind<HostByteStringNewFromData>(createFrom<String, char>);
    table.bind<HostByteStringDestroy>(destroy<String>);
    table.bind<HostByteStringGetBuffer>([](String* string) { return string->text.c_str(); });
    table.bind<HostByteStringGetLength>([](String* string) { return static_cast<int>(string->text.size()); });
    table.bind<HostByteStringIsEmpty>([](String* string) { return string->text.empty(); });
    table.bind<HostByteStringEqual>([](String* a, String* b) { return a->text == b->text; });
    table.bind<HostByteStringEqualText>([](String* a, const char* b) { return a->text == b; });
    table.bind<HostByteStringSetText>([](String* string, const char* text) { string->text = text; });
    table.bind<HostByteStringFormat>([](String* string, const char* format, unsigned argument) {
        string->text = QString::asprintf(format, argument).toStdString();
    });
    table.bind<HostByteStringDecodeUtf8>(
        [](String* string, _t_ZT_WideString** out) { assign(out, fromUtf8(string->text)); });
}

} // namespace

void bindStrings(EntryTable& table)
{
    bindWideStrings(table);
    bindByteStrings(table);
}

void assign(_t_ZT_WideString** out, const QString& text)
{
    assign(out, text.toStdWString());
}

void assign(_t_ZT_WideString** out, std::wstring text)
{
    (*out)->text = std::move(text);
}

void assign(_t_ZT_ByteString** out, std::string bytes)
{
    (*out)->text = std::move(bytes);
}

} // namespace devhost
