#include "common/settings.h"

#include "sdk/entries/settings.h"
#include "sdk/strings.h"

namespace settings {

int Integer::read() const
{
    return HostConfigReadInt(section, key, fallback);
}

void Integer::write(int value) const
{
    HostConfigWriteInt(section, key, value);
}

std::wstring Text::read() const
{
    return sdk::wideResult(HostConfigReadString, section, key, L"");
}

void Text::write(const std::wstring& value) const
{
    HostConfigWriteString(section, key, value.c_str());
}

} // namespace settings
