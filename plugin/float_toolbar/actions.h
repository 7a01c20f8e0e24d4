#pragma once

/// \file
/// What the assistant can do with selected text, and which of it the user has pinned to the floating toolbar.

#include "assistant/dialog.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

struct AiAction {
    const char* name;
    const wchar_t* textId;
    const char* iconName;
    CAiAsstDlg::AIUrlType kind;
    const char* request; ///< What the page knows the action by.
    bool pinnedAtFirst = false;
    bool keepsDoubledAmpersand = false; ///< For a text that says "&", which a button needs written as "&&".
};

/// In the order of the menu.
inline constexpr AiAction kAiActions[] = {
    {"AI_FloatBar_Summarize", L"IDS_STR_FLOTYBAR_SUMMARIZE", "AI_Summarize_16", CAiAsstDlg::kSummarize,
     "summarize_text", true},
    {"AI_FloatBar_EnhanceWriting", L"IDS_STR_FLOTYBAR_ENHANCE_WRITING", "AI_Write_16", CAiAsstDlg::kEnhanceWriting,
     "enhance", true},
    {"AI_FloatBar_Translate", L"IDS_STR_FLOTYBAR_TRANSLATE", "AI_Translate_16", CAiAsstDlg::kTranslate, "translate"},
    {"AI_FloatBar_FixSpelling", L"IDS_STR_FLOTYBAR_FIX_SPELLING", "AI_Fix spelling & grammar_16",
     CAiAsstDlg::kFixSpelling, "spelling", false, true},
    {"AI_FloatBar_Explain", L"IDS_STR_FLOTYBAR_EXPLAIN", "AI_Explain_16", CAiAsstDlg::kExplain, "explain"},
};

/// An action as the user sees it.
struct AiActionData {
    QString menuText;
    QString name;
    QString toolTipText;
    QString iconName;

    QString toolTip() const;
};

/// The actions by name; empty until loadAiActions().
extern std::map<QString, std::unique_ptr<AiActionData>> s_mapActionData;

/// Fills s_mapActionData in the host's language.
void loadAiActions();

/// Null for a name that is no action.
AiActionData* findAiAction(const QString& name);

/// The names of the pinned actions, in the order of their buttons, as the host keeps them.
bool RegPinActionsExisted();
QStringList RegGetPinActions();
void RegSetPinActions(const QStringList& names);

/// The same list. When there is none yet, it is made of the actions that are pinned at first.
QStringList pinnedActions();

/// A tool-tip as rich text. The title, without its line breaks, is followed by the shortcut if there is one.
QString ConstructToolTip(QString title, QString description, QKeySequence shortcut);
