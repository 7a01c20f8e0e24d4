/*
 * Adds the support center's action to the menu of the host's ball. The action keeps no pointer to
 * the module but looks it up at each click, and does nothing when there is none.
 */
#include "plugin/ball_button.h"

#include "common/localised_texts.h"
#include "document/services.h"
#include "plugin/application.h"
#include "sdk/callbacks.h"
#include "sdk/entries/ribbon.h"

namespace {

void openSupportCenter(void* /*client*/)
{
    if (CAiAsstModule* module = assistantModule()) {
        CAiAsstUtils::CollectSupportCenterButtonData();
        module->OnSupportCenterProc();
    }
}

} // namespace

CAiAsstBallBtn::CAiAsstBallBtn()
{
    // Decided once, at construction: a later change of the setting does not add the entry.
    const CAiAsstModule* module = assistantModule();
    if (!module || module->isSupportCenterDisabled())
        return;

    _ZK_ActionInfo_ action;
    action.name = QStringLiteral("AIBall_SupportCenter");
    action.title = localisedText(L"IDS_AI_BALL_BTN_SUPPORT_CENTER");
    action.toolTip = action.title;
    action.execute = sdk::callback<openSupportCenter>;
    action.ballIconName = QStringLiteral("Menuball_Support Center_24");
    HostBallMenuAddAction(action);
}
