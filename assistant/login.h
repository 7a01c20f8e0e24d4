#pragma once

#include <string>

/// The bridge to the host's login plug-in, which owns the user's account.
///
/// That plug-in is looked up anew each time. Without it, or without the function in question, the answer is an empty
/// text, false or 0. Call these on the user-interface thread.
class CAiAsstLogin
{
public:
    CAiAsstLogin() = delete;

    /// Empty while nobody is signed in.
    static std::wstring GetUserToken();
    /// Modal; non-zero when the user signed in.
    static int OpenSignInDlg(const std::wstring& text);
    static bool IsAutoSignIn(const std::wstring& unused);

    static std::wstring GetCurHostURL();
    static std::wstring GetRecordHostUrl();
    /// The current host, or else the recorded one.
    static std::wstring GetEndPoint();
    /// The address of a service in the signed-in user's region; the keys are in sdk/cloud.h.
    static std::wstring GetRegionApiListHost(const std::wstring& endPoint, const std::string& key);
    static std::wstring GetWebServiceURLByDomain(const std::wstring& domain, const std::string& name);

    /// Have the module told of each sign-in, or sign-out, from now on. They cannot be withdrawn.
    static bool RegisterSignInEvent();
    static bool RegisterSignOutEvent();

    /// The user's enterprise tenant, from the host's settings; empty when there is none.
    static std::wstring GetEnterpriseID();
    /// Puts the host's major version, as in "13.0", in the place of "%1".
    static std::wstring ReplaceVersion(std::wstring path);
};
