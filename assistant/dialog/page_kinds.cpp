/*
 * Maps a page's type to its role, query, size and title flag by searching a fixed table from the
 * top.
 */
#include "assistant/dialog/page_kinds.h"

namespace {

using Role = PageKind::Role;

// Entries that stop after the query take the defaults: an invalid QSize, which is -1 by -1, and no
// title.
constexpr PageKind kPageKinds[] = {
    {CAiAsstDlg::kFirstUseTip, Role::Tip, L"?type=first&pageSwitch=self", {290, 365}, true},
    {CAiAsstDlg::kCommonOpenTip, Role::Tip, L"?type=commonOpenTip&pageSwitch=self", {290, 190}, true},
    {CAiAsstDlg::kSelectionTip, Role::Tip, L"?type=selectionTip&pageSwitch=self", {290, 190}, true},
    {CAiAsstDlg::kAssistant, Role::Assistant, L"?type=aiDialog", {360, 609}, true},
    {CAiAsstDlg::kSummarize, Role::Assistant, L"?type=summarizeText"},
    {CAiAsstDlg::kEnhanceWriting, Role::Assistant, L"?type=enhance"},
    {CAiAsstDlg::kTranslate, Role::Assistant, L"?type=aiDialog"},
    {CAiAsstDlg::kFixSpelling, Role::Assistant, L"?type=aiDialog"},
    {CAiAsstDlg::kExplain, Role::Assistant, L"?type=aiDialog"},
    {CAiAsstDlg::kSupportCenter, Role::SupportCenter, L"?type=chatbot"},
};

} // namespace

PageKind pageKind(CAiAsstDlg::AIUrlType type)
{
    for (const PageKind& kind : kPageKinds) {
        if (kind.type == type)
            return kind;
    }
    // The type asked for is kept in the answer, and the role makes the pane name "AiAssistant".
    return {type, Role::Assistant, L""};
}
