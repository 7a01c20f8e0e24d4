/*
 * Forwards questions about the account to the login plug-in's function table and turns its QString
 * answers into std::wstring. The text queries share askForText(), while the enterprise tenant is
 * read from the host's registry settings under a key that depends on the product version.
 */
#include "assistant/login.h"

#include "document/services.h"
#include "sdk/entries/settings.h"
#include "sdk/entries/siblings.h"
#include "sdk/strings.h"

namespace {

constexpr wchar_t kServerSettingsKey[] =
    LR"(HKEY_CURRENT_USER\SOFTWARE\Zorvo Software\Zorvo Meridan %1\plugins\VDOCServer)";

/// Calls a function of the login plug-in whose last argument is a text to fill, and answers that text.
template<typename Function, typename... Arguments>
std::wstring askForText(const Function& entry, const Arguments&... arguments)
{
    QString text;
    if (const auto function = entry.in(sdk::findTable(LoginExt)))
        function(arguments..., &text);
    return text.toStdWString();
}

} // namespace

std::wstring CAiAsstLogin::GetUserToken()
{
    // The function gives out two texts; askForText() answers the last, the token, and this one is
    // discarded.
    QString user;
    return askForText(LoginExtGetUserToken, &user);
}

int CAiAsstLogin::OpenSignInDlg(const std::wstring& text)
{
    const auto open = LoginExtOpenSignInDlg.in(sdk::findTable(LoginExt));
    const QString message = QString::fromStdWString(text);
    return open ? open(&message) : 0;
}

bool CAiAsstLogin::IsAutoSignIn(const std::wstring& /*unused*/)
{
    bool automatic = false;
    if (const auto isAutomatic = LoginExtIsAutoSignIn.in(sdk::findTable(LoginExt)))
        isAutomatic(&automatic);
    return automatic;
}

std::wstring CAiAsstLogin::GetCurHostURL()
{
    return askForText(LoginExtGetCurHostUrl);
}

std::wstring CAiAsstLogin::GetRecordHostUrl()
{
    return askForText(LoginExtGetRecordHostUrl);
}

std::wstring CAiAsstLogin::GetEndPoint()
{
    const std::wstring current = GetCurHostURL();
    // The recorded host is asked for only when the current one is empty.
    return current.empty() ? GetRecordHostUrl() : current;
}

std::wstring CAiAsstLogin::GetRegionApiListHost(const std::wstring& endPoint, const std::string& key)
{
    // askForText() would return the token alone, and here the user is needed, so the function is
    // called directly.
    const auto getUser = LoginExtGetUserToken.in(sdk::findTable(LoginExt));
    if (!getUser)
        return {};

    QString user;
    QString token;
    getUser(&user, &token);
    // The user is passed on as the plug-in gave it, even when empty.
    return askForText(LoginExtGetRegionApiListHost, QString::fromStdWString(endPoint), user,
                      QString::fromStdString(key));
}

std::wstring CAiAsstLogin::GetWebServiceURLByDomain(const std::wstring& domain, const std::string& name)
{
    return askForText(LoginExtGetWebServiceUrlByDomain, QString::fromStdWString(domain), QString::fromStdString(name));
}

std::wstring CAiAsstLogin::GetEnterpriseID()
{
    // Held in a variable because the host is handed a bare pointer into it.
    const std::wstring key = ReplaceVersion(kServerSettingsKey);
    return sdk::wideResult(HostAppReadRegistryString, key.c_str(), L"EnterpriseTenantID");
}

std::wstring CAiAsstLogin::ReplaceVersion(std::wstring path)
{
    // Version 13.1.2 gives "13", so "%1" in the path becomes "13.0"; the minor version plays no
    // part.
    const QString major = QString::fromStdWString(CAiAsstUtils::GetProductVersion()).section('.', 0, 0);
    return QString::fromStdWString(path).arg(major + QStringLiteral(".0")).toStdWString();
}
