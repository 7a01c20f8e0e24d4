#pragma once

#include <string>

/// The plug-in's entries in the host's settings, each with the value that it has until it is first written.
/// \code
/// if (settings::kShowHelp.read() == 1)
///     settings::kShowHelp.write(0);
/// \endcode
namespace settings {

inline constexpr wchar_t kSection[] = L"AiAssistant";

struct Integer {
    const wchar_t* section;
    const wchar_t* key;
    int fallback;

    int read() const;
    void write(int value) const;
};

struct Text {
    const wchar_t* section;
    const wchar_t* key;

    std::wstring read() const;
    void write(const std::wstring& value) const;
};

inline constexpr Integer kDisableAssistant{kSection, L"bDisableAIAssistant", 0};
inline constexpr Integer kDisableSupportCenter{kSection, L"bDisableSupportCenter", 0};
inline constexpr Integer kCheckClient{kSection, L"bIPCheck", 1};

// Each of these is 1 until what it names has been offered once.
inline constexpr Integer kShowFirstUseTip{kSection, L"bFirst", 1};
inline constexpr Integer kShowCommonOpenTip{kSection, L"bShowCommonOpenTip", 1};
inline constexpr Integer kShowSelectionTip{kSection, L"bShowSelectionTip", 1};
inline constexpr Integer kShowHelp{kSection, L"bShowHelp", 1};

inline constexpr Integer kCutLongTextUnasked{kSection, L"bTextLimitNotShowAgagin", 0};
inline constexpr Text kAiVersion{kSection, L"aiVersion"};
inline constexpr Text kLocalStorage{kSection, L"bAILocalStorage"};

} // namespace settings
