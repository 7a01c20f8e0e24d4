#pragma once

#include "devhost/core/live_objects.h"

#include <QString>

#include <string>
#include <string_view>

struct _t_ZT_WideString : devhost::Counted<_t_ZT_WideString> {
    std::wstring text;
};

struct _t_ZT_ByteString : devhost::Counted<_t_ZT_ByteString> {
    std::string text;
};

namespace devhost {

class EntryTable;

void bindStrings(EntryTable& table);

/// Fill the string that the caller of an entry made for its result.
void assign(_t_ZT_WideString** out, const QString& text);
void assign(_t_ZT_WideString** out, std::wstring text);
void assign(_t_ZT_ByteString** out, std::string bytes);

} // namespace devhost
