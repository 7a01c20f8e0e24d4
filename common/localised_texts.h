#pragma once

#include <QString>

#include <string>

/// The plug-in's texts and resource files, which the host installs under "Resources/" in its application folder.
/// The English texts are in resources/lang/en-US. For the UI thread only.
class CAiAsstAui
{
public:
    CAiAsstAui() = delete;

    /// Gives the toolkit the host's resource folder and language, and loads the texts. Call it before all else here.
    static void InitAui();

    /// The assistant's text of that id in the host's language, failing that in English; empty when there is none.
    static std::wstring GetXmlString(const std::wstring& id);

    /// Where the assistant's form or image of that name lies.
    static std::wstring GetUiFilePath(const std::wstring& name);
    static std::wstring GetImgFilePath(const std::wstring& name);
};

/// CAiAsstAui::GetXmlString for Qt.
inline QString localisedText(const std::wstring& id)
{
    return QString::fromStdWString(CAiAsstAui::GetXmlString(id));
}

namespace Common {

/// The section of the texts that the plug-in shares with the host.
inline constexpr wchar_t kSharedSection[] = L"Globalwnd";

/// CAiAsstAui::GetXmlString for any loaded section.
std::wstring GetRCString(const std::wstring& section, const std::wstring& id);

} // namespace Common
