/*
 * Runs commands by triggering actions of the host's ribbon. Constant tables lead from a keyword or
 * an argument to a button, which holds the page, group and action to look for and the id of its
 * question. The handlers choose a button and pass it to DoRibbonExecuteProc(), which either
 * answers the question or finds the action and triggers it. Some prepare the ribbon first:
 * Layout() selects a page, and ActiveSpeech() switches reading aloud on.
 */
#include "features/commands/smart_commands.h"
#include "sdk/entries/ribbon.h"

#include <QAction>

#include <map>

namespace {

using Button = CAsstSmartCmd::_smart_pdf_cmd_ribbon_data_;

/// A group of the host's ribbon.
struct Group {
    const char* page;
    const char* name;

    // Leave the tip id out for a command that runs without a question.
    Button button(const std::string& action, const std::wstring& tipId = {}) const
    {
        return {page, name, action, tipId};
    }
};

constexpr Group kAnywhere{"", ""};
constexpr Group kAutoScroll{"Ribbon_Page_View", "Ribbon_Group_View_AutoScroll"};
constexpr Group kComments{"Ribbon_Page_Comment", "Ribbon_Group_Comment_Manage"};
constexpr Group kConvert{"Ribbon_Page_Convert", "Ribbon_Group_Convert_Convert"};
// Layout() also takes from here the page that it selects before it presses a button.
constexpr Group kDisplay{"Ribbon_Page_View", "Ribbon_Group_View_Display"};
constexpr Group kEdit{"Ribbon_Page_Home", "Ribbon_Group_Home_Edit"};
constexpr Group kFormData{"Ribbon_Page_Form", "Ribbon_Group_Form_Data"};
constexpr Group kFormEdit{"Ribbon_Page_Form", "Ribbon_Group_Form_Edit"};
constexpr Group kHomeConvert{"Ribbon_Page_Home", "Ribbon_Group_Home_Convert"};
constexpr Group kSecurity{"Ribbon_Page_Protect", "Ribbon_Group_Protect_Security"};
constexpr Group kSign{"Ribbon_Page_Protect", "Ribbon_Group_Protect_Sign"};
constexpr Group kSpeech{"Ribbon_Page_View", "Ribbon_Group_View_Speech"};
constexpr Group kViewTools{"Ribbon_Page_View", "Ribbon_Group_View_Assistant"};

// The names of actions are the host's, odd spellings included.
// clang-format off
const std::map<std::string, Button> kPlainButtons{
    {"import-comment-from-pdf", kComments.button("Ribbon_Action_Import", L"IDS_SMART_CMD_IMPORT_COMMENT_FROM_PDF")},
    {"auto-scroll-page", kAutoScroll.button("Ribbon_Action_AutoScroll")},
    {"active-marquee", kViewTools.button("Ribbon_Action_Marquee")},
    {"active-loupe", kViewTools.button("Home_MakePage_Zoom_Loupe")},
    {"quick-ocr", kHomeConvert.button("Ribbon_Action_QuickOcr", L"IDS_SMART_CMD_QUICK_OCR")},
    {"edit-text", kEdit.button("Ribbon_Action_EditText")},
    {"append-form-data", kFormData.button("Ribbon_Menu_Item_FormExportAppend", L"IDS_SMART_CMD_APPEND_FORM_DATA")},
    {"combine-form-data", kFormData.button("Ribbon_Menu_Item_FormExportCombine", L"IDS_SMART_CMD_COMBINE_FORM_DATA")},
    {"reset-form", kFormData.button("Ribbon_Action_ResetForm", L"IDS_SMART_CMD_RESET_FORM")},
    {"print", kAnywhere.button("Ribbon_Action_MenuBar_Print", L"IDS_SMART_CMD_PRINT")},
    {"edit-static-xfa", kFormEdit.button("Ribbon_Action_EditXFAForm", L"IDS_SMART_CMD_EDIT_STATIC_XFA")},
    {"add-form-tooltip", kFormEdit.button("Ribbon_Action_AddTooltip", L"IDS_SMART_CMD_ADD_FORM_TOOLTIP")},
    {"add-certificate", kSecurity.button("Ribbon_Action_Security_Policles", L"IDS_SMART_CMD_ADD_CERTIFICATE")},
    {"remove-security", kSecurity.button("Ribbon_Action_Remove_Security", L"IDS_SMART_CMD_REMOVE_SECURITY")},
    {"create-blank-pdf", kConvert.button("Ribbon_Action_FromBlankPage", L"IDS_SMART_CMD_CREATE_BLANK_PDF")},
    {"show-properties", kAnywhere.button("Ribbon_Action_MenuBar_GeneralInfo")},
};

// ActiveSpeech() looks these up, not DoCmdExecuteProc(), as reading aloud may have to be switched
// on before the button is pressed.
const std::map<std::string, Button> kSpeechButtons{
    {"read-current-page-only", kSpeech.button("Ribbon_Action_Read_CurPage", L"IDS_SMART_CMD_READ_CURRENT_PAGE")},
    {"read-from-current-page-to-end",
        kSpeech.button("Ribbon_Action_Read_FromCurPage", L"IDS_SMART_CMD_READ_CURRENT_PAGE_TO_END")},
    {"stop-reading", kSpeech.button("Ribbon_Action_Read_Stop", L"IDS_SMART_CMD_STOP_READING")},
};
// clang-format on

const std::map<std::string, std::string> kLayoutActions{
    {"single-page-view-mode", "Ribbon_Action_SinglePage"},
    {"continuous-view-mode", "Ribbon_Action_OneColumn"},
    {"facing-page-view-mode", "Ribbon_Action_TwoPages"},
    {"facing-continuous-page-view-mode", "Ribbon_Action_TwoColumns"},
    {"separate-cover-page-view-mode", "Ribbon_Action_SeparateCoverPage"},
    {"h-continuous-view-mode", "Ribbon_Action_HSplit"},
};

// The keys are values of the "Type" argument and must match exactly: "image" finds its own action,
// "Image" gets the fallback of EditObject().
const std::map<std::string, std::string> kObjectActions{
    {"text", "Ribbon_Action_EditPageObject_Text"},
    {"image", "Ribbon_Action_EditPageObject_Image"},
    {"shape", "Ribbon_Action_EditPageObject_Shape"},
    {"shading", "Ribbon_Action_EditPageObject_Shading"},
};

// The fallback covers an absent key as well as an unknown one, since a missing argument arrives as
// an empty text.
std::string actionFor(const std::map<std::string, std::string>& actions, const std::string& key, const char* fallback)
{
    const auto found = actions.find(key);
    return found != actions.end() ? found->second : fallback;
}

// The host takes pointers to the three texts, so they are kept in locals for the length of the
// call. Their order, action first and page last, is the reverse of the one in the button. The
// result may be null, and callers test for it.
QAction* findAction(const Button& button)
{
    const QString action = QString::fromStdString(button.action);
    const QString group = QString::fromStdString(button.group);
    const QString page = QString::fromStdString(button.page);
    return HostRibbonFindAction(&action, &group, &page);
}

} // namespace

std::string CAsstSmartCmd::DoRibbonExecuteProc(const _smart_pdf_cmd_ribbon_data_& button, bool check) const
{
    // This comes before the look-up, so the question is given even when the action is absent or
    // disabled; that shows only when the command runs.
    if (check)
        return button.tipId.empty() ? std::string() : tip(button.tipId);

    HostRibbonEntry41();
    QAction* action = findAction(button);
    // An action that this ribbon lacks is reported as not supported, while one that exists but is
    // disabled now is reported as failed.
    if (!action)
        return notSupportedTip();
    if (!action->isEnabled())
        return failedTip();
    // As with a click, Qt flips the state of a checkable action here.
    action->activate(QAction::Trigger);
    return {};
}

std::string CAsstSmartCmd::DoCmdExecuteProc(const Json::Value& command, bool check) const
{
    const auto row = kPlainButtons.find(keywordOf(command));
    // A keyword without a row answers an empty tip, which reads as a command that ran. Any keyword
    // bound to this handler therefore needs a row in kPlainButtons.
    return row != kPlainButtons.end() ? DoRibbonExecuteProc(row->second, check) : std::string();
}

std::string CAsstSmartCmd::Layout(const Json::Value& command, bool check) const
{
    const std::string option = GetSmartCmdKeyVal(command, "Option");
    if (option.empty() || check) // Without an option, the page is told that the command ran.
        return {};
    HostRibbonBarSelectPage(HostAppGetRibbonBar(nullptr), kDisplay.page);
    // "continuous-view-mode" presses Ribbon_Action_OneColumn, for example. The case of `check` has
    // returned above, so the button is always pressed for real.
    return DoRibbonExecuteProc(kDisplay.button(actionFor(kLayoutActions, option, "")), /*check=*/false);
}

std::string CAsstSmartCmd::ShowComments(const Json::Value& command, bool check) const
{
    // A missing "Visible" counts as true, so the comments are hidden only on a plain false.
    const Button button = GetSmartCmdKeyBoolVal(command, "Visible")
                              ? kComments.button("Ribbon_Menu_Item_ShowAllComment", L"IDS_SMART_CMD_SHOW_COMMENTS")
                              : kComments.button("Ribbon_Menu_Item_HideAllComment", L"IDS_SMART_CMD_HIDE_COMMENTS");
    return DoRibbonExecuteProc(button, check);
}

std::string CAsstSmartCmd::ActiveSpeech(const Json::Value& command, bool check) const
{
    const auto row = kSpeechButtons.find(keywordOf(command));
    if (row == kSpeechButtons.end())
        return {};

    // This action is enabled for as long as reading aloud is switched off, and then there is nothing to stop.
    QAction* switchOn = findAction(kSpeech.button("Ribbon_Action_Read_Activate"));
    // With reading aloud off, "read-current-page-only" triggers two actions: this switch, then its
    // own button below. With it on, only the second is triggered. Under `check` the switch must
    // stay as it is, because the user has not answered yet.
    if (!check && switchOn && switchOn->isEnabled()) {
        // Already silent, so the command counts as done; going on would switch reading on merely
        // to stop it.
        if (row->first == "stop-reading")
            return {};
        switchOn->activate(QAction::Trigger);
    }
    return DoRibbonExecuteProc(row->second, check);
}

std::string CAsstSmartCmd::ActiveFillSign(const Json::Value& /*command*/, bool check) const
{
    // There is no question to give, and returning here keeps a mere check from reaching the
    // ribbon.
    if (check)
        return {};
    HostRibbonEntry41();
    return DoRibbonExecuteProc(kSign.button("Ribbon_Action_FillandSign"), /*check=*/false);
}

std::string CAsstSmartCmd::EditObject(const Json::Value& command, bool check) const
{
    const std::string type = GetSmartCmdKeyVal(command, "Type");
    // Without a known "Type" the action for all objects is used. No tip id is passed, so under
    // `check` the answer is empty.
    return DoRibbonExecuteProc(kEdit.button(actionFor(kObjectActions, type, "Ribbon_Action_EditPageObject_All")),
                               check);
}
