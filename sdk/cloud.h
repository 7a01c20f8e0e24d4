#pragma once

/// \file
/// The cloud platform's client library, which is installed with the host and knows where the services are.
///
/// Its objects are reached through their virtual tables, so the order of the functions below is fixed. The library
/// owns them: they are never released.

#include <QString>

#include <string>

/// How the plug-in introduces itself.
struct _ZVD_CLIENT_INFO_ {
    QString language;
    QString clientVersion;
    QString productName;
    QString productVersion;
};

class VdocConfig
{
public:
    /// Leaves \p value empty for a key that has none.
    virtual void VdocConfigGetValue(const std::string& key, std::wstring* value) = 0;

protected:
    ~VdocConfig() = default;
};

class VdocPlatform
{
public:
    /// Zero on success, with \p client filled.
    virtual int VdocPlatformInitClient(std::wstring ticket, const _ZVD_CLIENT_INFO_& info, std::wstring* client) = 0;
    virtual void unusedSlot1() {}
    virtual void unusedSlot2() {}
    /// May answer null.
    virtual VdocConfig* VdocPlatformGetConfig(std::wstring client) = 0;
    virtual void unusedSlot4() {}
    /// Gives what VdocPlatformInitClient() asks for; empty when the platform cannot be used.
    virtual void VdocPlatformEntry5(std::wstring* ticket) = 0;

protected:
    ~VdocPlatform() = default;
};

namespace sdk::cloud {

/// Without the suffix, which is the system's own.
inline constexpr char kLibraryName[] = "libzqcsdk";

/// The library's one exported function. It may answer null.
inline constexpr char kGetPlatformSymbol[] = "ZVD_GetVDOCPlatform";
using GetPlatform = VdocPlatform*();

// The keys of the services' addresses. The login plug-in knows its regional ones by the same keys.
inline constexpr char kAssistantUrlKey[] = "zvd_ai_assistant_url";
inline constexpr char kCheckUrlKey[] = "zvd_ai_assistant_check";
inline constexpr char kChatbotUrlKey[] = "zvd_chatbot_url";

} // namespace sdk::cloud
