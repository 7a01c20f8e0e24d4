/*
 * Passes the host's application, document and page organizer events on to the module. Each
 * InitCallbacks() fills a record with callbacks, gives it the handler itself as the client and
 * registers it with the host; an event reaches the module only if its callback is set there. Most
 * methods merely forward, while resizing, leaving full screen, closing a document and deleting
 * pages need steps of their own.
 */
#include "plugin/event_handlers.h"

#include "assistant/task_pane.h"
#include "plugin/application.h"
#include "sdk/callbacks.h"
#include "sdk/entries/app.h"
#include "sdk/entries/containers.h"
#include "sdk/entries/document.h"

#include <utility>

namespace {

/// It owns the handlers, so it exists whenever they run.
CAiAsstModule& module()
{
    return *assistantModule();
}

} // namespace

void CAiAsstAppEventHandler::InitCallbacks()
{
    using Self = CAiAsstAppEventHandler;
    // The callbacks are bound to member functions, and this is the object they run on.
    m_callbacks.client = this;
    m_callbacks.OnActivate = sdk::callback<&Self::OnActivate>;
    m_callbacks.OnEnterFullScreen = sdk::callback<&Self::OnEnterFullScreen>;
    m_callbacks.OnExitFullScreen = sdk::callback<&Self::OnExitFullScreen>;
    m_callbacks.OnShowRibbonFilePage = sdk::callback<&Self::OnShowRibbonFilePage>;
    m_callbacks.OnCloseRibbonFilePage = sdk::callback<&Self::OnCloseRibbonFilePage>;
    m_callbacks.MainFrameOnSize = sdk::callback<&Self::MainFrameOnSize>;
    m_callbacks.OnSkinChange = sdk::callback<&Self::OnSkinChange>;
    m_callbacks.OnWindowStateChanged = sdk::callback<&Self::OnWindowStateChanged>;
    HostAppRegisterAppEventHandler(&m_callbacks);
}

void CAiAsstAppEventHandler::OnEnterFullScreen()
{
    module().OnFullScreen(true);
}

void CAiAsstAppEventHandler::OnExitFullScreen()
{
    // Not OnFullScreen(false): that follows from OnWindowStateChanged(), once the window has
    // reported its new state.
    module().onFullScreenLeft();
}

void CAiAsstAppEventHandler::OnShowRibbonFilePage()
{
    module().OnRibbonFilePage(true);
}

void CAiAsstAppEventHandler::OnCloseRibbonFilePage()
{
    module().OnRibbonFilePage(false);
}

void CAiAsstAppEventHandler::MainFrameOnSize()
{
    // Null when there is no dialog to use; the panes below are handled either way.
    if (CAiAsstDlg* dialog = module().usableDialog())
        dialog->OnReSize(false);

    for (const CAiAsstPanel* pane : {module().GetAiPanel(), module().GetChatbotPanel()}) {
        CAiAsstDlg* dialog = pane ? pane->GetAiDialog() : nullptr;
        // Skipped before the height is compared, so a hidden pane does not overwrite the
        // remembered one.
        if (!dialog || !dialog->isVisible())
            continue;
        // A pane that was only moved gets no resize event, and its native window needs this to follow.
        if (std::exchange(m_paneHeight, dialog->height()) == dialog->height()) {
            dialog->hide();
            dialog->show();
        }
    }
    module().OnMainFrameSize();
}

void CAiAsstAppEventHandler::OnSkinChange(int /*unused*/)
{
    module().OnSkinChange();
}

void CAiAsstAppEventHandler::OnWindowStateChanged(_ZK_WindowState_ state)
{
    // The module has to hear of the state before it is asked, in the next line, whether it has
    // left full screen.
    module().OnWindowStateChanged(state);
    if (state == kWindowLeftFullScreen && module().hasLeftFullScreen())
        module().OnFullScreen(false);
}

void CAiAsstDocEventHandler::InitCallbacks()
{
    using Self = CAiAsstDocEventHandler;
    m_callbacks.client = this;
    m_callbacks.OnDocWillOpen = sdk::callback<&Self::OnDocWillOpen>;
    m_callbacks.OnDocDidOpen = sdk::callback<&Self::OnDocDidOpen>;
    m_callbacks.OnDocActivate = sdk::callback<&Self::OnDocActivate>;
    m_callbacks.OnDocDeactivate = sdk::callback<&Self::OnDocDeactivate>;
    m_callbacks.OnDocDidClose = sdk::callback<&Self::OnDocDidClose>;
    m_callbacks.OnOtherDocActivate = sdk::callback<&Self::OnOtherDocActivate>;
    m_callbacks.OnOtherDocDeactivate = sdk::callback<&Self::OnOtherDocDeactivate>;
    // The record has to be filled before it is registered here.
    HostAppRegisterDocEventHandler(&m_callbacks);
}

void CAiAsstDocEventHandler::OnDocDidOpen(_t_ZK_Document* document)
{
    module().OnDocDidOpen(document);
}

void CAiAsstDocEventHandler::OnDocActivate(_t_ZK_Document* document)
{
    module().OnDocActivate(document);
}

void CAiAsstDocEventHandler::OnDocDeactivate(_t_ZK_Document* document)
{
    module().OnDocDeactivate(document);
}

void CAiAsstDocEventHandler::OnDocDidClose(_t_ZK_Document* document)
{
    // The text information kept for the document goes first, before the module handles the closing
    // itself.
    module().RemoveAITextInfo(document);
    module().OnCloseDoc(document);
    // When this answers zero, the module gets an activation with a null document, so its
    // OnDocActivate() must cope with null.
    if (!HostAppEntry158())
        module().OnDocActivate(nullptr);
}

void CAiAsstDocEventHandler::OnOtherDocActivate()
{
    module().OnOtherDocActivate();
}

void CAiAsstDocEventHandler::OnOtherDocDeactivate()
{
    module().OnOtherDocDeactivate();
}

void CAiAsstDocEventHandler::OnWillShowFloatyBar(_t_ZK_Document* document, const char* contextName,
                                                 _t_ZT_WideStringArray* buttonNames)
{
    module().OnShowAiFloatyBar(document, contextName, buttonNames);
}

void CAiAsstPPOEventHandler::InitCallbacks()
{
    m_callbacks.client = this;
    m_callbacks.OnBeforeDeletePages = sdk::callback<&CAiAsstPPOEventHandler::OnBeforeDeletePages>;
    m_callbacks.OnAfterDeletePages = sdk::callback<&CAiAsstPPOEventHandler::OnAfterDeletePages>;
    HostAppRegisterPageOrganizerEventHandler(&m_callbacks);
}

// Has to run before the deletion, while the indexes still lead to the pages that are about to go.
// Each page is fetched from the document and its text information removed from the module. An
// array of three is handled as entries 2, 1 and 0; for an empty one the loop starts at -1 and does
// nothing.
void CAiAsstPPOEventHandler::OnBeforeDeletePages(_t_ZK_Document* document, _t_ZT_WordArray* pageIndexes)
{
    for (int i = HostWordArrayGetSize(pageIndexes) - 1; i >= 0; --i)
        module().RemoveAITextInfo(HostDocumentGetPage(document, HostWordArrayGetAt(pageIndexes, i)));
}
