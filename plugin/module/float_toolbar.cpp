/*
 * Puts the assistant's buttons on the host's toolbar for selected text and runs what they stand
 * for. AddRibbonBtnsToFloaty() prepares texts and menu once and attaches a handler; the host then
 * calls OnBuildFloatToolBar(), which adds the assistant, the pinned actions and the menu button.
 * The action buttons carry the address of their name as client, and FloatyBtnExec() looks that
 * name up in kAiActions.
 */
#include "sdk/entries/float_toolbar.h"

#include "common/localised_texts.h"
#include "plugin/application.h"
#include "plugin/float_toolbar/actions.h"
#include "plugin/float_toolbar/menu.h"
#include "plugin/module.h"
#include "sdk/callbacks.h"
#include "sdk/entries/app.h"
#include "sdk/entries/document.h"
#include "sdk/strings.h"

#include <QToolButton>

#include <utility>

namespace {

constexpr char kAssistantButton[] = "AI_FloatBar_AIAssistant";

void addButton(_t_ZK_FloatToolbar* toolbar, const _ZK_ActionInfo_& action, int position)
{
    // The host's usage statistics count the button under this name.
    if (QToolButton* button = HostFloatToolbarAddButton(toolbar, action, position))
        button->setProperty("ButtonNameForCollect", button->objectName());
}

void openAssistant(void* /*client*/)
{
    if (CAiAsstModule* module = assistantModule())
        module->OnAiAsstExecuteProc();
}

_ZK_ActionInfo_ assistantButton()
{
    // Static, because the button keeps its address as client after this function has returned.
    static QString name = QString::fromLatin1(kAssistantButton);
    _ZK_ActionInfo_ button;
    button.name = name;
    button.iconName = QStringLiteral("AI_ai assistant_16");
    button.toolTip = ConstructToolTip(localisedText(L"IDS_AI_BALL_BTN_TITLE"),
                                      localisedText(L"IDS_STR_RIBBON_BTN_AI_ASSISTANT_DES"), {});
    button.client = &name;
    button.execute = sdk::callback<openAssistant>;
    return button;
}

// Takes the stored entry by reference, since the client points into it; the address of a copy's
// name would dangle as soon as the copy went.
_ZK_ActionInfo_ actionButton(AiActionData& action)
{
    _ZK_ActionInfo_ button;
    button.name = action.name;
    button.iconName = action.iconName;
    button.toolTip = action.toolTip();
    button.client = &action.name;
    button.execute = sdk::callback<CAiAsstModule::FloatyBtnExec>;
    return button;
}

void addMoreButton(_t_ZK_FloatToolbar* toolbar, int position)
{
    _ZK_ActionInfo_ more;
    more.name = QStringLiteral("AI_FloatBar_More");
    more.iconName = QStringLiteral("AI_more_16");
    if (QToolButton* button = HostFloatToolbarAddButton(toolbar, more, position)) {
        button->setPopupMode(QToolButton::InstantPopup);
        button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{ width:0px };"));
        // setMenu() does not take ownership, so the one menu can serve each toolbar that is built
        // and is left to destroyAiMenu().
        button->setMenu(s_pAiMenu);
    }
}

// Adds nothing without an active document or when its text may not be copied. Otherwise the
// assistant has position 0 and the pinned actions follow from 1: with the first two pinned, they
// take 1 and 2 and the menu button 3.
void OnBuildFloatToolBar(void* /*client*/, _t_ZK_FloatToolbar* toolbar)
{
    CAiAsstModule* module = assistantModule();
    _t_ZK_Document* document = HostAppGetActiveDocument();
    if (!module || !document || !HostDocumentCheckPermission(document, sdk::kPermissionCopy))
        return;

    const QStringList pinned = pinnedActions();
    addButton(toolbar, assistantButton(), 0);
    for (int i = 0; i < pinned.size(); ++i) {
        // A name that is no action leaves its position unused.
        if (AiActionData* action = findAiAction(pinned[i]))
            addButton(toolbar, actionButton(*action), i + 1);
    }
    addMoreButton(toolbar, pinned.size() + 1);
    HostFloatToolbarEntry6(toolbar);
    module->OnShowAiFloatyBar(document, nullptr, nullptr);
}

void OnFloatToolBarNotify(void* /*client*/, _t_ZK_FloatToolbar* /*toolbar*/) {}

} // namespace

void CAiAsstModule::AddRibbonBtnsToFloaty()
{
    // The ribbon is loaded for each main window, but this may happen only once: a second run would
    // free the names that existing buttons point to, and lose the first menu. The flag is set
    // before the work begins.
    if (std::exchange(m_floatToolbarSetUp, true))
        return;
    loadAiActions();
    createAiMenu();

    _zk_floattoolbar_callbacks_ callbacks;
    callbacks.OnBuildFloatToolBar = sdk::callback<OnBuildFloatToolBar>;
    callbacks.OnFloatToolBarNotify = OnFloatToolBarNotify;
    _t_ZK_FloatToolbar* toolbar = HostFloatToolbarMgrGetToolbar(HostFloatToolbarMgrGet(), L"textselection");
    HostFloatToolbarAttachHandler(toolbar, HostFloatToolbarHandlerNew(&callbacks));
}

void CAiAsstModule::FloatyBtnExec(void* name)
{
    // The name goes with the module, which may go before a button does, or while the user signs in.
    if (!assistantModule() || !IsLogin(true) || !assistantModule())
        return;

    // Read only after the last check above, and copied, so that the comparisons no longer depend
    // on the caller's string.
    const sdk::ByteString pressed(static_cast<const QString*>(name)->toStdString());
    if (HostByteStringEqualText(pressed, kAssistantButton))
        return assistantModule()->OnAiAsstExecuteProc();
    // For "AI_FloatBar_Translate" this calls OnCallAI() with kTranslate and "translate". A name
    // that is not in the table does nothing.
    for (const AiAction& action : kAiActions) {
        if (HostByteStringEqualText(pressed, action.name))
            return assistantModule()->OnCallAI(action.kind, action.request);
    }
}
