#pragma once

/// \file
/// The description and the copyright that the host shows for a plug-in.

#include "sdk/records/handshake.h"

#include <string>

namespace Common {

/// Reads both from the "Version" element of the section's enciphered string table, in the host's language.
/// A text that the file lacks stays as it is. Answers whether the file exists, readable or not.
bool GetAuiXmlInfo(const std::wstring& prefix, std::wstring& description, std::wstring& copyright);

/// Fills `info` with the text and those two, and gives it to the host. Its texts live until the next call.
void SetAuiPluginInfo(PIHandshakeData_V0100* handshake, ZT_PluginInfo& info, const std::wstring& prefix,
                      const std::wstring& text);

} // namespace Common
