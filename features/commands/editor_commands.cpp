/*
 * Carries out the commands that call the host directly instead of pressing a ribbon button:
 * preferences, page moves, full screen and the left panels. With `check` set, a handler answers
 * its question or an empty tip and leaves the host alone. Otherwise it tests that its target
 * exists, acts, and answers an empty tip or a localised refusal.
 */
#include "common/localised_texts.h"
#include "document/open_documents.h"
#include "features/commands/smart_commands.h"
#include "sdk/entries/app.h"
#include "sdk/entries/document.h"
#include "sdk/entries/panels.h"
#include "sdk/entries/viewing.h"

std::string CAsstSmartCmd::OpenFormPreference(const Json::Value& /*command*/, bool check) const
{
    if (check)
        return tip(L"IDS_SMART_CMD_OPEN_FORMS_PREFERNCES");
    HostAppShowPreferences(CAiAsstAui::GetXmlString(L"IDS_SMART_CMD_FORMS_PREFTITLE").c_str());
    return {};
}

std::string CAsstSmartCmd::GoToPage(const Json::Value& command, bool check) const
{
    if (check)
        return {};
    const int number = GetSmartCmdKeyIntVal(command, "PageIndex");
    _t_ZK_Document* document = HostAppGetActiveDocument();
    _t_ZK_DocView* view = document ? HostDocumentGetDocView(document, 0) : nullptr;
    // Without this test a missing "PageIndex", which reads as -1, would reach the host. A valid 2
    // becomes the host's index 1.
    if (!view || number < 1 || number > pageCountOf(document))
        return failedTip();
    HostDocViewGotoPage(view, number - 1);
    return {};
}

std::string CAsstSmartCmd::DoPluginInterfaceProc(const Json::Value& command, bool check) const
{
    if (!check && keywordOf(command) == "full-screen-mode")
        HostAppToggleFullScreen();
    return {};
}

std::string CAsstSmartCmd::OpenLeftPanelByName(const Json::Value& command, bool check, const char* panel) const
{
    if (check)
        return {};
    _t_ZK_Document* document = HostAppGetActiveDocument();
    _t_ZK_NavPanelMgr* panels = document ? HostNavPanelGetManager(HostDocumentGetDocWindow(document)) : nullptr;
    if (!panels || !HostNavPanelHasPanel(panels, panel))
        return notSupportedTip();
    // Without a Boolean "Toggle" the panel is shown with true.
    HostNavPanelShow(panels, panel, GetSmartCmdKeyBoolVal(command, "Toggle"));
    return {};
}

_t_ZPD_Page* CAsstSmartCmd::GetActivePage(int index) const
{
    _t_ZK_Document* document = HostAppGetActiveDocument();
    if (index < 0 || index >= pageCountOf(document))
        return nullptr;
    _t_ZK_Page* page = HostDocumentGetPage(document, index);
    // The contents must be parsed before the PDF page is handed out; a page parsed earlier is not
    // parsed again.
    if (!HostPageIsParsed(page))
        HostPageParse(page);
    return HostPageGetPdfPage(page);
}
