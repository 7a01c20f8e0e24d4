#include "common/environment.h"
#include "common/host_strings.h"
#include "document/device.h"
#include "document/services.h"
#include "sdk/entries/app.h"
#include "sdk/entries/codecs.h"

#include <QByteArray>

namespace {

void reportButtonPressed(const wchar_t* buttonId, const wchar_t* description, const wchar_t* buttonName)
{
    const sdk::WideString idText(buttonId);
    const sdk::WideString kindText(L"event");
    const sdk::WideString descriptionText(description);
    const sdk::WideString detailText;
    HostWideStringFormat(detailText, LR"({"Button":"%ls"})", buttonName);

    sdk::UsageEvent event;
    event.buttonId = idText;
    event.kind = kindText;
    event.description = descriptionText;
    event.detail = detailText;
    HostAppReportEvent(event);
}

} // namespace

std::wstring CAiAsstUtils::GetProductLanguage()
{
    const std::wstring language = sdk::wideResult(HostLocaleGetLanguage);
    return language.empty() ? L"en-US" : language;
}

std::string CAiAsstUtils::GetProductName()
{
    return "Zorvo Lumen for mac";
}

std::wstring CAiAsstUtils::GetProductVersion()
{
    return sdk::wideResult(HostAppGetVersion);
}

std::wstring CAiAsstUtils::GetAppTitle()
{
    return Common::GetAppTitle();
}

bool CAiAsstUtils::IsDarkMode()
{
    return Common::IsDarkMode();
}

bool CAiAsstUtils::IsNetworkConnected()
{
    return true;
}

void CAiAsstUtils::CollectSupportCenterButtonData()
{
    // The statistics know the button by this spelling.
    reportButtonPressed(L"AIBall_SupportCenter", L"Enter the Support Center via robot",
                        L"AI_Entrance_SupportCentertBtn");
}

void CAiAsstUtils::CollectAiBallButtonData()
{
    reportButtonPressed(L"AIBall_AIAssistant", L"Enter the AI Assistant via robot", L"AI_Entrance_AssistantBtn");
}

std::string CAiAsstUtils::GetServiceID()
{
    return CAiAsstDevice().GetServiceID();
}

std::string CAiAsstUtils::GetDeviceID()
{
    return Common::ToString(CAiAsstDevice().GetDeviceID());
}

std::string CAiAsstUtils::GetDistributeID()
{
    return {};
}

std::string CAiAsstUtils::GetSignatureInfo(const std::string& device, const std::string& distribute)
{
    const std::string text = "distribute=" + distribute + "&device=" + device;
    sdk::Digest digest{};
    HostCryptoDigest(text.data(), static_cast<quint32>(text.size()), &digest);
    return QByteArray(reinterpret_cast<const char*>(digest.data()), digest.size()).toHex().toUpper().toStdString();
}
