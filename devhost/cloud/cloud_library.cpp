/// \file
/// Stands in for the cloud platform's client library. Its configuration is the application object's properties, where
/// devhost::Service leaves its addresses.

#include "sdk/cloud.h"

#include <QCoreApplication>
#include <QVariant>

#include <type_traits>

namespace {

constexpr wchar_t kTicket[] = L"ticket";
constexpr wchar_t kClient[] = L"client";
constexpr int kRefused = 1;

class Config final : public VdocConfig
{
public:
    void VdocConfigGetValue(const std::string& key, std::wstring* value) override
    {
        *value = qApp->property(key.c_str()).toString().toStdWString();
    }
};

/// Insists on the steps of the set-up being taken in their order.
class Platform final : public VdocPlatform
{
public:
    void VdocPlatformEntry5(std::wstring* ticket) override { *ticket = kTicket; }

    int VdocPlatformInitClient(std::wstring ticket, const _ZVD_CLIENT_INFO_& info, std::wstring* client) override
    {
        if (ticket != kTicket || info.clientVersion.isEmpty() || info.productName.isEmpty())
            return kRefused;
        *client = kClient;
        return 0;
    }

    VdocConfig* VdocPlatformGetConfig(std::wstring client) override { return client == kClient ? &m_config : nullptr; }

private:
    Config m_config;
};

} // namespace

extern "C" Q_DECL_EXPORT VdocPlatform* ZVD_GetVDOCPlatform()
{
    static Platform platform;
    return &platform;
}

static_assert(std::is_same_v<decltype(ZVD_GetVDOCPlatform), sdk::cloud::GetPlatform>);
