/*
 * Brings the module up and down, holds its service addresses and passes sign-in changes on.
 * UnInit() lets go of the windows first, then the event handler, then the addresses. The addresses
 * are made at first use behind a mutex, and are made anew if they are asked for after UnInit().
 */
#include "assistant/endpoints.h"
#include "assistant/login.h"
#include "common/localised_texts.h"
#include "plugin/ball_button.h"
#include "plugin/event_handlers.h"
#include "plugin/float_toolbar/actions.h"
#include "plugin/float_toolbar/menu.h"
#include "plugin/module.h"
#include "plugin/module/window_set.h"

#include <utility>

CAiAsstModule::CAiAsstModule() = default;

CAiAsstModule::~CAiAsstModule()
{
    s_mapActionData.clear();
    destroyAiMenu();
}

bool CAiAsstModule::Init()
{
    CAiAsstAui::InitAui();
    m_eventHandler = std::make_unique<CAiAsstEventHandler>();
    m_aiDisabled = settings::kDisableAssistant.read() != 0;
    m_supportCenterDisabled = settings::kDisableSupportCenter.read() != 0;
    return true;
}

bool CAiAsstModule::UnInit()
{
    // Hiding a pane makes the host report events, which must not find windows that are half destroyed.
    std::exchange(m_windows, {}).clear();
    m_eventHandler.reset();
    {
        const std::lock_guard lock(m_endpointsMutex);
        // Pointers that GetAiAsstUrl() gave out end with this reset, so their users must be
        // finished by now. The lock covers making and dropping the object, not its use.
        m_endpoints.reset();
    }
    CAiAsstUtils::DeleteDir(CAiAsstUtils::GetZQTempFolder(true));
    return true;
}

CAiAsstUrl* CAiAsstModule::GetAiAsstUrl()
{
    const std::lock_guard lock(m_endpointsMutex);
    if (!m_endpoints)
        m_endpoints = std::make_unique<CAiAsstUrl>();
    return m_endpoints.get();
}

bool CAiAsstModule::IsIPRestriction()
{
    return GetAiAsstUrl()->IsIPRestriction();
}

bool CAiAsstModule::RegisterSign()
{
    return CAiAsstLogin::RegisterSignInEvent() && CAiAsstLogin::RegisterSignOutEvent();
}

bool CAiAsstModule::IsLogin(bool offer)
{
    if (!CAiAsstLogin::GetUserToken().empty())
        return true;
    // The token is read again after the dialog, so a non-zero answer alone does not count as
    // signed in. Without offer no dialog opens.
    return offer && CAiAsstLogin::OpenSignInDlg({}) != 0 && !CAiAsstLogin::GetUserToken().empty();
}

void CAiAsstModule::OnSignIn(const std::wstring& /*unused*/)
{
    followSignIn(true);
}

void CAiAsstModule::OnSignOut(const std::wstring& /*unused*/)
{
    followSignIn(false);
}

void CAiAsstModule::followSignIn(bool signedIn)
{
    // The addresses change before the panes are told, so a pane that asks for one in OnLogEvent()
    // gets the new one.
    GetAiAsstUrl()->UpdateApiURL(signedIn);
    for (CAiAsstPanel* pane : allPanes(&AIUIData::assistantPane))
        pane->OnLogEvent(signedIn);
}
