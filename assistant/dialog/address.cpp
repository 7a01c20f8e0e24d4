/*
 * Builds the page's address from the dialog's kind, the host's state and the stored settings, and
 * reloads the page when the kind changes. Building an address can use up the one-time offer of
 * help, so call GetUrl() only for an address that will be loaded.
 */
#include "assistant/dialog.h"
#include "assistant/dialog/page_kinds.h"
#include "assistant/endpoints.h"
#include "assistant/web/web_view.h"
#include "common/settings.h"
#include "plugin/application.h"
#include "sdk/entries/app.h"

namespace {

std::wstring baseUrl(const PageKind& kind)
{
    CAiAsstModule* module = assistantModule();
    if (!module)
        return {};
    const CAiAsstUrl* endpoints = module->GetAiAsstUrl();
    return kind.role == PageKind::Role::SupportCenter ? endpoints->GetChatbotUrl() : endpoints->GetAiUrl();
}

bool offerHelpOnce()
{
    if (settings::kShowHelp.read() != 1)
        return false;
    settings::kShowHelp.write(0);
    return true;
}

} // namespace

std::wstring CAiAsstDlg::GetUrl() const
{
    const PageKind kind = pageKind(m_kind);
    const bool editingEdition = HostAppIsEditingEdition();

    // Each later parameter starts with "&", so the "?" must already come from the base address or
    // the kind's query.
    std::wstring url = baseUrl(kind) + kind.query;
    url += editingEdition ? L"&platform=MacMeridan" : L"&platform=MacLumen";
    if (const std::wstring aiVersion = settings::kAiVersion.read(); !aiVersion.empty())
        url += L"&aiVersion=" + aiVersion;
    url += L"&version=" + CAiAsstUtils::GetProductVersion();
    url += L"&lang=" + CAiAsstUtils::GetProductLanguage();
    url += CAiAsstUtils::IsDarkMode() ? L"&isBlack=1" : L"&isBlack=0";
    // A tip must not reach offerHelpOnce(), or it would use up the offer meant for a pane.
    if (!kind.isTip())
        url += offerHelpOnce() ? L"&isHelp=1" : L"&isHelp=0";
    if (!editingEdition)
        url += L"&ocr=false";
    if (HostAppExGetRegion() == sdk::kRegionChina)
        url += L"&region=cn";
    return url;
}

void CAiAsstDlg::LoadUrl(AIUrlType kind)
{
    if (kind == kKeepKind || kind == m_kind)
        return;
    // Set before GetUrl(), which reads it. Without a view, the kind is only remembered.
    m_kind = kind;
    if (m_webView)
        m_webView->loadRequest(QString::fromStdWString(GetUrl()));
}
