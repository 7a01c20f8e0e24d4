#pragma once

/// \file
/// What surrounds the plug-in: the system, the host and the service.

#include <string>

class QWidget;

namespace Common {

/// The text on the system's clipboard. The widget is not used.
std::wstring GetClipboardText(QWidget* widget);

/// The user's full name, its bytes read as Latin-1. It stays as it is for a user without an account entry.
void GetUserName(std::wstring& name);

bool IsDarkMode();
std::wstring GetAppTitle();

/// The domain in the service's host names, from the build setting AIASSISTANT_URL_DOMAIN.
std::wstring DecodeURLDomain();

} // namespace Common
