#pragma once

#include "sdk/entries/xml.h"
#include "sdk/handles.h"

#include <json/value.h>

#include <functional>
#include <set>
#include <string>
#include <unordered_map>

class QWidget;

/// The smart commands: the features of the editor that the assistant's page may run by keyword.
///
/// A command is {"function":"go-to","args":{"PageIndex":2}}, a request is {"list":[command, …]}, and a reply is
/// {"data":{"reason":0,"tip":""},"ret":0}. A command has run when the reason is 0 and the tip is empty.
///
/// A handler is given the whole command. With `check` set it runs nothing, and only gives the question, if any, that
/// the page should put to the user first. To add a command, add a row to the table in table.cpp.
///
/// Narrow texts are UTF-8, and all of it runs on the user-interface thread. Each group below is implemented in the
/// file that it names.
class CAsstSmartCmd
{
public:
    /// The "reason" of a reply. Only page commands give any but the first.
    enum Reason : int {
        kUnknownOutcome = -1,
        kSeeTip = 0, ///< The command ran, unless the tip says why it did not.
        kCancelled = 1,
        kUnavailable = 4,
        kNeedsFile = 5,
        kNeedsFolder = 6,
    };

    CAsstSmartCmd() = default;
    Q_DISABLE_COPY_MOVE(CAsstSmartCmd)

    /// Fills the tables with the commands of the host's edition (table.cpp). Call it once, before all else.
    void InitSmartCmdFun();

    /// \name Requests, replies and arguments (requests.cpp)
    /// @{

    /// Which set of commands this is, and the address of the AI service.
    std::string GetCmdConfig() const;
    /// Runs the first command of the request whose keyword is known, and no other.
    std::string ExecuteCmd(const std::string& params) const;
    static std::string GetReturnCmdDataJson(int reason, const std::string& tip);

    /// For an argument that is missing or of another type, these answer an empty text, true and -1.
    static std::string GetSmartCmdKeyVal(const Json::Value& command, const std::string& key);
    static bool GetSmartCmdKeyBoolVal(const Json::Value& command, const std::string& key);
    static int GetSmartCmdKeyIntVal(const Json::Value& command, const std::string& key);
    /// False, with \p value left alone, unless the argument is a text.
    static bool GetSmartCmdKeyVal(const std::string& commandText, const std::string& key, std::string& value);

    /// @}
    /// \name The question before a command (check_tips.cpp)
    /// @{

    /// The reply for one command. Its tip is empty when there is nothing to ask, and for a command without "args".
    std::string GetCmdCheckTip(const std::string& params) const;
    /// The question for a page command, with a backslash before each double quote.
    std::string GetCmdCheckTip(const Json::Value& command) const;

    /// @}
    /// \name Handlers that press a button of the ribbon (ribbon_commands.cpp)
    /// These and the next group answer a tip: empty when the command ran, else why it did not.
    /// @{

    /// An action of the host's ribbon. An empty page or group stands for any.
    struct _smart_pdf_cmd_ribbon_data_ {
        std::string page;
        std::string group;
        std::string action;
        std::wstring tipId = {}; ///< Empty when there is nothing to ask.
    };

    std::string DoRibbonExecuteProc(const _smart_pdf_cmd_ribbon_data_& button, bool check) const;
    /// For the commands that take no arguments and stand for one button each.
    std::string DoCmdExecuteProc(const Json::Value& command, bool check) const;
    std::string Layout(const Json::Value& command, bool check) const;
    std::string ShowComments(const Json::Value& command, bool check) const;
    std::string ActiveSpeech(const Json::Value& command, bool check) const;
    std::string ActiveFillSign(const Json::Value& command, bool check) const;
    std::string EditObject(const Json::Value& command, bool check) const;

    /// @}
    /// \name Handlers that call the host directly (editor_commands.cpp)
    /// @{

    std::string OpenFormPreference(const Json::Value& command, bool check) const;
    /// "PageIndex" counts from 1.
    std::string GoToPage(const Json::Value& command, bool check) const;
    std::string DoPluginInterfaceProc(const Json::Value& command, bool check) const;
    std::string OpenLeftPanelByName(const Json::Value& command, bool check, const char* panel) const;
    /// A page of the active document, counted from 0, with its contents parsed; null when there is none.
    _t_ZPD_Page* GetActivePage(int index) const;

    /// @}
    /// \name Page commands, which the host's action wizard carries out (page_commands.cpp)
    /// @{

    /// Answers the whole reply, not only its tip.
    std::string ActionWizardCmd(const Json::Value& command, bool check) const;
    /// The command in the action wizard's terms. The document is also written to standard output.
    static sdk::XmlElement ai_text2commandJson2XML(const std::string& commandText);

    /// @}
    /// \name The file "DIText" and the folder "ZQFolder" of a page command (paths.cpp)
    /// @{

    /// Has the user choose a file or a folder, and runs the request with it. Cancelling answers a plain true.
    std::string NeedFile(const std::string& params, QWidget* parent) const;
    static bool IsParamNeedFolder(const std::string& params);
    /// The request, with the path written into the "args" of the command that ExecuteCmd() would run, in place of any
    /// path that it names already. Unchanged when no command would run, when that command has "args" that are no
    /// object, or when the path is empty.
    std::string AmendPathParam(const std::string& request, bool isFolder, std::string path) const;
    /// A file that does not exist, but has the name of an open document, is replaced with that document's path.
    static bool CheckPathParamValid(std::string& commandText);
    static bool CheckFolderParamValid(const std::string& commandText);
    /// The first file that a command of the request names. False, with \p path left alone, when none does.
    static bool GetSmartCmdDITextPath(const std::string& request, std::string& path);

    /// @}

private:
    using Handler = std::function<std::string(const Json::Value& command, bool check)>;

    /// Empty unless the command's "function" is a text.
    static std::string keywordOf(const Json::Value& command);
    /// The localised text of that id.
    static std::string tip(const std::wstring& id);
    static std::string notSupportedTip() { return tip(L"IDS_AI_SMART_COMMAND_NOT_SUPPORT"); }
    static std::string failedTip() { return tip(L"IDS_AI_SMART_COMMAND_EXECUTE_FAILD"); }

    bool knows(const std::string& keyword) const;
    /// The command of a request that ExecuteCmd() runs: the first whose keyword is known. The search ends at an item
    /// that has no text as its "function"; null when it finds none.
    const Json::Value* commandToRun(const Json::Value& request) const;
    /// The reply of a command that the tables know.
    std::string callHandler(const Json::Value& command, bool check) const;

    std::unordered_map<std::string, Handler> m_commands;
    std::unordered_map<std::string, Handler> m_pageCommands;
    std::set<std::string> m_needPermission;
};
