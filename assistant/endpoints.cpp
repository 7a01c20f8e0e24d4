/*
 * Reads the service addresses from the cloud library at construction, hands them out and runs the
 * client check against one of them. Two sets are kept: the defaults, and the current ones, which a
 * sign-in may replace with regional addresses and a sign-out puts back. One mutex guards the
 * addresses, the request and the abort flag; it is not held during the slow network call, so
 * another thread can abort that call.
 */
#include "assistant/endpoints.h"

#include "assistant/cloud_library.h"
#include "assistant/http_request.h"
#include "assistant/login.h"
#include "common/host_strings.h"
#include "common/settings.h"
#include "document/services.h"
#include "sdk/cloud.h"
#include "sdk/entries/app.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

_ZVD_CLIENT_INFO_ clientInfo()
{
    _ZVD_CLIENT_INFO_ info;
    info.language = QString::fromStdWString(CAiAsstUtils::GetProductLanguage());
    info.clientVersion = QStringLiteral("2.0.0.0");
    info.productName = QString::fromStdString(CAiAsstUtils::GetProductName());
    info.productVersion = QString::fromStdWString(CAiAsstUtils::GetProductVersion());
    return info;
}

void readValue(VdocConfig& config, const char* key, std::wstring& field)
{
    std::wstring value;
    config.VdocConfigGetValue(key, &value);
    // An empty value leaves the field as it was, so a key without a value does not wipe an earlier
    // address.
    if (!value.empty())
        field = value;
}

} // namespace

CAiAsstUrl::CAiAsstUrl()
{
    InitAiURL();
}

CAiAsstUrl::~CAiAsstUrl() = default;

void CAiAsstUrl::InitAiURL()
{
    QLibrary library;
    VdocPlatform* platform = loadCloudPlatform(library, QString::fromStdWString(sdk::wideResult(HostAppGetAppFolder)),
                                               QCoreApplication::applicationDirPath());
    // This return and the two below leave the current addresses unchanged.
    if (!platform)
        return;

    std::wstring ticket;
    platform->VdocPlatformEntry5(&ticket);
    if (ticket.empty())
        return;

    std::wstring client;
    if (platform->VdocPlatformInitClient(ticket, clientInfo(), &client) == 0 && !client.empty()) {
        VdocConfig* config = platform->VdocPlatformGetConfig(client);
        if (!config)
            return;
        readDefaults(*config);
    }
    // readDefaults() has copied the addresses by now; platform and its configuration must not be
    // used after the unload.
    library.unload();
    // Reached even if the client was not initialised; the defaults are then those from before.
    ResetApiURL();
}

void CAiAsstUrl::readDefaults(VdocConfig& config)
{
    const std::lock_guard lock(m_mutex);
    readValue(config, sdk::cloud::kAssistantUrlKey, m_defaults.assistant);
    readValue(config, sdk::cloud::kCheckUrlKey, m_defaults.check);
    readValue(config, sdk::cloud::kChatbotUrlKey, m_chatbot);
}

std::wstring CAiAsstUrl::GetAiUrl() const
{
    const std::lock_guard lock(m_mutex);
    return m_current.assistant;
}

std::wstring CAiAsstUrl::GetAiCheckUrl() const
{
    const std::lock_guard lock(m_mutex);
    return m_current.check;
}

std::wstring CAiAsstUrl::GetChatbotUrl() const
{
    const std::lock_guard lock(m_mutex);
    return m_chatbot;
}

void CAiAsstUrl::UpdateApiURL(bool signedIn)
{
    if (!signedIn) {
        ResetApiURL();
        return;
    }

    const int region = HostAppExGetRegion();
    // In these two regions a sign-in changes nothing, and the addresses in use stay.
    if (region == sdk::kRegionChina || region == sdk::kRegionGlobal)
        return;

    const std::wstring endPoint = CAiAsstLogin::GetEndPoint();
    Addresses regional;
    regional.check = CAiAsstLogin::GetRegionApiListHost(endPoint, sdk::cloud::kCheckUrlKey);
    regional.assistant = CAiAsstLogin::GetRegionApiListHost(endPoint, sdk::cloud::kAssistantUrlKey);

    // Even empty ones count: the user's data must not go to another region's service.
    const std::lock_guard lock(m_mutex);
    m_current = regional;
}

void CAiAsstUrl::ResetApiURL()
{
    const std::lock_guard lock(m_mutex);
    // The chatbot's address lies outside both sets, so neither a sign-in nor a reset alters it.
    m_current = m_defaults;
}

bool CAiAsstUrl::IsIPRestriction()
{
    if (settings::kCheckClient.read() == 0 || HostAppExGetRegion() == sdk::kRegionChina)
        return false;

    // For a product P at version 13.1 the address ends in ?an=P&av=13.1&sys=mac.
    const std::wstring url = GetAiCheckUrl() + L"?an=" + Common::ToWString(CAiAsstUtils::GetProductName()) + L"&av="
                             + CAiAsstUtils::GetProductVersion() + L"&sys=mac";
    const std::wstring answer = newRequest()->HttpGet(url, {});
    ResetHttpRequest();
    return answer.empty() || CAiAsstUtils::isIPRestricion(Common::ToString(answer));
}

std::shared_ptr<CAiAsstHttpRequest> CAiAsstUrl::newRequest()
{
    const std::lock_guard lock(m_mutex);
    m_request = std::make_shared<CAiAsstHttpRequest>();
    // Covers an abort that came before this request existed, when there was nothing to stop.
    if (m_aborted)
        m_request->Abort();
    // The caller's shared pointer keeps the request alive while it runs, even if
    // ResetHttpRequest() drops the member.
    return m_request;
}

void CAiAsstUrl::AbortCheck()
{
    const std::lock_guard lock(m_mutex);
    m_aborted = true;
    if (m_request)
        m_request->Abort();
}

void CAiAsstUrl::ResetHttpRequest()
{
    const std::lock_guard lock(m_mutex);
    m_request.reset();
}
