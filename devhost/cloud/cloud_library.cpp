/// \file
/// Stands in for the cloud platform's client library. Its configuration is the application object's properties, where
/// devhost::Service leaves its addresses. The property "failingCloudStep" names a step of the set-up that is to fail.

#include "sdk/cloud.h"

#include <QCoreApplication>
#include <QVariant>

#include <type_traits>

namespace {

constexpr wchar_t kTicket[] = L"ticket";
constexpr wchar_t kClient[] = L"client";
constexpr int kRefused = 1;

bool fails(const char* step)
{
    return qApp->property("failingCloudStep").toByteArray() == step;
}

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
    void VdocPlatformEntry5(std::wstring* ticket) override { *ticket = fails("ticket") ? L"" : kTicket; }

    int VdocPlatformInitClient(std::wstring ticket, const _ZVD_CLIENT_INFO_& info, std::wstring* client) override
    {
        if (ticket != kTicket || info.clientVersion.isEmpty() || info.productName.isEmpty())
            return kRefused;
        *client = fails("client") ? L"" : kClient;
        return fails("status") ? kRefused : 0;
    }

    VdocConfig* VdocPlatformGetConfig(std::wstring client) override
    {
        return client == kClient && !fails("config") ? &m_config : nullptr;
    }

private:
    Config m_config;
};

} // namespace

extern "C" Q_DECL_EXPORT VdocPlatform* ZVD_GetVDOCPlatform()
{
    static Platform platform;
    return fails("platform") ? nullptr : &platform;
}

static_assert(std::is_same_v<decltype(ZVD_GetVDOCPlatform), sdk::cloud::GetPlatform>);
