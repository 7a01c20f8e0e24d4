#include "features/commands/smart_commands.h"
#include "sdk/entries/app.h"

namespace {

using Commands = CAsstSmartCmd;

enum Needs : unsigned {
    kNothing = 0,
    kEditing = 1,    ///< Only the editing edition knows the command.
    kPermission = 2, ///< In the editing edition, the active document has to allow it.
};

struct Command {
    const char* keyword;
    std::string (Commands::*handler)(const Json::Value&, bool) const;
    unsigned needs = kNothing;
};

struct PanelCommand {
    const char* keyword;
    const char* panel;
    unsigned needs = kNothing;
};

constexpr Command kCommands[] = {
    {"layout", &Commands::Layout},
    {"import-comment-from-pdf", &Commands::DoCmdExecuteProc, kPermission},
    {"auto-scroll-page", &Commands::DoCmdExecuteProc},
    {"toggle-comment-visible", &Commands::ShowComments},
    {"active-marquee", &Commands::DoCmdExecuteProc},
    {"active-loupe", &Commands::DoCmdExecuteProc},
    {"read-current-page-only", &Commands::ActiveSpeech},
    {"read-from-current-page-to-end", &Commands::ActiveSpeech},
    {"stop-reading", &Commands::ActiveSpeech},
    {"append-form-data", &Commands::DoCmdExecuteProc, kPermission},
    {"combine-form-data", &Commands::DoCmdExecuteProc},
    {"reset-form", &Commands::DoCmdExecuteProc, kPermission},
    {"print", &Commands::DoCmdExecuteProc},
    {"show-properties", &Commands::DoCmdExecuteProc},
    {"active-fill-sign", &Commands::ActiveFillSign},
    {"open-form-preference", &Commands::OpenFormPreference},
    {"go-to", &Commands::GoToPage},
    {"full-screen-mode", &Commands::DoPluginInterfaceProc},
    {"edit-object", &Commands::EditObject, kEditing | kPermission},
    {"edit-text", &Commands::DoCmdExecuteProc, kEditing | kPermission},
    {"quick-ocr", &Commands::DoCmdExecuteProc, kEditing | kPermission},
    {"edit-static-xfa", &Commands::DoCmdExecuteProc, kEditing | kPermission},
    {"add-form-tooltip", &Commands::DoCmdExecuteProc, kEditing | kPermission},
    {"add-certificate", &Commands::DoCmdExecuteProc, kEditing},
    {"remove-security", &Commands::DoCmdExecuteProc, kEditing},
    {"create-blank-pdf", &Commands::DoCmdExecuteProc, kEditing},
};

constexpr PanelCommand kPanelCommands[] = {
    {"toggle-attachment", "ShowHideFileAttachment"},
    {"toggle-bookmarks", "ShowHideBookmarks"},
    {"toggle-layers", "ShowHideOptCont"},
    {"toggle-articles", "ShowHideArticle"},
    {"open-form-order", "ShowHideForms", kEditing},
};

/// Only the editing edition knows these. It is the action wizard that minds the document's permissions.
constexpr const char* kPageCommands[] = {
    "delete-page", "extract-page", "replace-page", "rotate-pages", "insert-page-with-blank", "insert-page-from-file",
};

} // namespace

void CAsstSmartCmd::InitSmartCmdFun()
{
    const bool editing = HostAppIsEditingEdition();
    const auto offered = [editing](unsigned needs) { return editing || !(needs & kEditing); };

    m_commands.clear();
    for (const Command& row : kCommands) {
        if (!offered(row.needs))
            continue;
        m_commands[row.keyword] = [this, &row](const Json::Value& command, bool check) {
            return (this->*row.handler)(command, check);
        };
        if (editing && (row.needs & kPermission))
            m_needPermission.insert(row.keyword);
    }
    for (const PanelCommand& row : kPanelCommands) {
        if (!offered(row.needs))
            continue;
        m_commands[row.keyword] = [this, &row](const Json::Value& command, bool check) {
            return OpenLeftPanelByName(command, check, row.panel);
        };
    }
    if (!editing)
        return;
    for (const char* keyword : kPageCommands)
        m_pageCommands[keyword] = [this](const Json::Value& command, bool check) {
            return ActionWizardCmd(command, check);
        };
}

bool CAsstSmartCmd::knows(const std::string& keyword) const
{
    return m_commands.count(keyword) != 0 || m_pageCommands.count(keyword) != 0;
}

std::string CAsstSmartCmd::callHandler(const Json::Value& command, bool check) const
{
    const std::string keyword = keywordOf(command);
    if (const auto found = m_commands.find(keyword); found != m_commands.end())
        return GetReturnCmdDataJson(kSeeTip, found->second(command, check));
    return m_pageCommands.at(keyword)(command, check);
}
