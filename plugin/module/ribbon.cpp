/*
 * Puts the assistant's and the support center's buttons into the host's ribbon and watches the
 * page organizer's switch. LoadRibbonUI() adds buttons for a main window, while
 * OnRibbonPageCreated() reacts to single pages. Both ways can lead to AddSupportCenterBtn(), which
 * waits for the Help group and adds its button once, so either may come first.
 */
#include "sdk/entries/ribbon.h"

#include "common/localised_texts.h"
#include "plugin/application.h"
#include "plugin/ball_button.h"
#include "plugin/module.h"
#include "plugin/ribbon_pages.h"
#include "sdk/entries/app.h"

#include <QAction>

namespace {

const QString kHelpPage = QStringLiteral("Ribbon_Page_Help");
const QString kHelpGroup = QStringLiteral("Ribbon_Group_Help_Help");
const QString kSupportCenterAction = QStringLiteral("Ribbon_Action_SupportCenter");
const QString kOrganizePage = QStringLiteral("Ribbon_Page_Organize");
const QString kOrganizeGroup = QStringLiteral("Ribbon_Group_Organize_Page");
const QString kOrganizerAction = QStringLiteral("Ribbon_Action_PPOAction");

void watchPageOrganizer(CAiAsstModule* module)
{
    const QAction* organizer = HostRibbonFindAction(&kOrganizerAction, &kOrganizeGroup, &kOrganizePage);
    if (!organizer)
        return;
    // The module is also the connection's context object: Qt disconnects when it is destroyed, so
    // the captured pointer is not used after that.
    QObject::connect(organizer, &QAction::triggered, module, [module](bool on) {
        if (on)
            module->RemoveAITextInfo(HostAppGetActiveDocument());
    });
}

} // namespace

void OnRibbonPageCreated(void* /*client*/, const wchar_t* page)
{
    if (!theApp || theApp->isInert() || !page)
        return;
    const QString name = QString::fromWCharArray(page);
    if (name == kOrganizePage)
        watchPageOrganizer(assistantModule());
    else if (name == kHelpPage && theApp->isAvailable())
        assistantModule()->AddSupportCenterBtn();
}

void CAiAsstModule::LoadRibbonUI(void* mainWindow)
{
    AddRibbonBtns(mainWindow);
    if (!m_aiDisabled && HostAppGetRibbonBar(static_cast<QWidget*>(mainWindow)))
        AddRibbonBtnsToFloaty();
}

void CAiAsstModule::AddRibbonBtns(void* mainWindow)
{
    // This return skips the support center's button too. With the assistant disabled, that button
    // comes from OnRibbonPageCreated() instead.
    if (m_aiDisabled)
        return;

    _ZK_ActionInfo_ action;
    action.name = QStringLiteral("Ribbon_Action_AI");
    action.title = localisedText(L"IDS_AI_BALL_BTN_TITLE");
    action.toolTip = localisedText(L"IDS_STR_RIBBON_BTN_AI_ASSISTANT_DES");
    action.receiver = this;
    // The leading 1 is what Qt's SLOT() macro puts before a signature. The slot is found by this
    // text at run time, so renaming OpenAiChat() without changing it still compiles but breaks the
    // button.
    action.slot = "1OpenAiChat()";
    HostRibbonItemAddAction(0, action, 1, static_cast<QWidget*>(mainWindow));
    AddSupportCenterBtn();
}

void CAiAsstModule::AddSupportCenterBtn()
{
    if (m_supportCenterDisabled)
        return;
    _t_ZK_RibbonPage* page = HostRibbonFindPage(&kHelpPage);
    _t_ZK_RibbonGroup* group = page ? HostRibbonFindGroup(page, &kHelpGroup) : nullptr;
    // Without the group there is nowhere to put the button yet; with the action already there, a
    // second call would add it twice.
    if (!group || HostRibbonFindAction(&kSupportCenterAction, &kHelpGroup, &kHelpPage))
        return;

    _ZK_RibbonActionInfo_ action;
    action.name = kSupportCenterAction;
    action.title = localisedText(L"IDS_AI_BALL_BTN_SUPPORT_CENTER");
    action.toolTip = localisedText(L"IDS_HELP_SUPPORT_CENTER_TOOLTIP");
    action.receiver = this;
    action.slot = "1OpenSupportCenter()";
    HostRibbonAddAction(group, action, 0, 1);
    HostRibbonItemEntry13(&kHelpPage, &kHelpGroup);
}

void CAiAsstModule::AddMenuBallBtn()
{
    // Only when both features are disabled is there no ball button. With the assistant off and the
    // support center on, it is still made.
    if (!m_aiDisabled || !m_supportCenterDisabled)
        m_ballButton = std::make_unique<CAiAsstBallBtn>();
}
