/*
 * Fetches the selected text for the page and holds it to the dialog's limit. getSelectText()
 * passes the text through IsTextOverflow(), which may ask the user, then converts it, derives an
 * id and gives that to the module before the JSON is built.
 */
#include "assistant/dialog.h"
#include "common/host_strings.h"
#include "common/localised_texts.h"
#include "common/settings.h"
#include "plugin/application.h"
#include "sdk/entries/app.h"
#include "sdk/entries/message_box.h"

namespace {

bool userAgreesToCut(unsigned limit)
{
    if (settings::kCutLongTextUnasked.read() != 0)
        return true;

    const std::wstring question =
        Common::WideStringFormat(CAiAsstAui::GetXmlString(L"IDS_STR_TEXT_LIMIT"), std::to_wstring(limit));
    const std::wstring label = CAiAsstAui::GetXmlString(L"IDS_STR_NOTSHOWAGAIN");
    sdk::MessageCheckBox dontAskAgain;
    dontAskAgain.label = label.c_str();
    const sdk::MessageAnswer answer =
        HostMessageBoxShow(question.c_str(), sdk::MessageButtons::YesNo, sdk::MessageIcon::Question,
                           CAiAsstUtils::GetAppTitle().c_str(), &dontAskAgain, HostAppGetMainFrame());
    if (answer != sdk::MessageAnswer::Yes)
        return false;

    // Saved after a Yes only; a tick beside a No is forgotten, and the question comes back.
    if (dontAskAgain.checked)
        settings::kCutLongTextUnasked.write(1);
    return true;
}

} // namespace

bool CAiAsstDlg::IsTextOverflow(std::wstring& text)
{
    // A copy, since the dialog may be gone by the time the user has answered.
    const unsigned limit = m_textLimit;
    // Line breaks shrink before the count: with a limit of 5, "abc\r\ndef" goes from 8 characters
    // to 7, and consent then cuts it to "abc\nd".
    CAiAsstUtils::wstr_replace(text, L"\r\n", L"\n");
    if (text.size() <= limit)
        return false;
    // True means that the user refused, not merely that the text was too long; after a cut the
    // answer is false and the caller goes on.
    if (!userAgreesToCut(limit))
        return true;
    text.resize(limit);
    return false;
}

std::string CAiAsstDlg::getSelectText()
{
    std::wstring text = CAiAsstUtils::getSelectedText();
    if (IsTextOverflow(text))
        return {};

    CAiAsstUtils::TextInfo info;
    info.contents = Common::ToString(text);
    info.textId = CAiAsstUtils::GetTextID(info.contents);
    if (CAiAsstModule* module = assistantModule())
        module->SetAITextInfo(info.textId);
    return CAiAsstUtils::ai_getSelectTextJson(info);
}
