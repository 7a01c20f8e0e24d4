/*
 * Carries out the page's requests that change the window, ask the user something or read the
 * active document. Parsing and the shape of the replies are largely left to CAiAsstUtils, while
 * the methods here supply the dialog's own state, such as its kind and text limit. Choices about
 * tips go to the settings, and opening the assistant's pane or adding a note goes through the
 * module, which may be null.
 */
#include "assistant/dialog.h"
#include "assistant/login.h"
#include "build_settings.h"
#include "common/host_strings.h"
#include "common/json_param.h"
#include "common/localised_texts.h"
#include "common/settings.h"
#include "document/open_documents.h"
#include "plugin/application.h"
#include "sdk/entries/app.h"
#include "sdk/entries/document.h"
#include "toolkit/config/file_dialog.h"

#include <QDesktopServices>
#include <QUrl>

std::string CAiAsstDlg::getDocInfo(const std::string& params)
{
    return CAiAsstUtils::getDocInfo(params, m_textLimit);
}

std::string CAiAsstDlg::changeWindow(const std::string& params)
{
    // A tip takes the size asked for, up to a limit. A pane's width goes through setPaneWidth(),
    // which may choose another one.
    return CAiAsstUtils::changeWindow(params, [this](int width, int height) {
        if (isFollowMainFrmSize())
            ChangeDialogGemotry(width, height);
        else
            changeRightPanelSize(width, height);
    });
}

void CAiAsstDlg::openChatPanel()
{
    // Gives up this tip's page before the pane is shown. Nothing below reads a member of the
    // dialog.
    done(QDialog::Accepted);
    if (CAiAsstModule* module = assistantModule())
        module->ShowAiPanel(kAssistant, true, true);
}

std::string CAiAsstDlg::toLogin()
{
    return CAiAsstUtils::GetReturnJson(CAiAsstLogin::OpenSignInDlg({}) != 0);
}

std::string CAiAsstDlg::addNote(const std::string& params)
{
    const Json::Value parsed = CAiAsstUtils::parseJsonFromString(params);
    const JsonParam request(parsed);
    const JsonParam origin = request["originData"];
    const JsonParam textId = origin["textId"];
    const JsonParam contents = request["contents"];
    const JsonParam from = request["from"];

    // Any of these may be left out, but one of the wrong shape would make an empty or a misplaced note.
    const auto isText = [](JsonParam param) { return param.isMissing() || param.as<std::string>(); };
    // An empty object is refused, although each field may be absent on its own. An object with
    // only "contents" as text passes, while one whose "originData" is a number does not.
    const bool wellFormed = parsed.isObject() && !parsed.empty() && (origin.isMissing() || origin.value().isObject())
                            && isText(textId) && isText(contents) && isText(from);
    const CAiAsstModule* module = assistantModule();
    // The module is asked only when the request is well formed, and its own result decides the
    // reply.
    return CAiAsstUtils::GetReturnJson(wellFormed && module
                                       && module->AddNote(textId.text(), contents.text(), from.text()));
}

std::string CAiAsstDlg::onPasteExceedLimitConfirm()
{
    // The page keeps the pasted text to itself, so the question is asked about one just over the default limit.
    std::wstring overLong(kDefaultTextLimit + 1, L'\0');
    // IsTextOverflow() is true when the user declines, so the negation makes true mean that the
    // paste may go ahead. With a limit of 2000 the text has 2001 characters.
    return CAiAsstUtils::GetReturnDataJson(!IsTextOverflow(overLong));
}

std::string CAiAsstDlg::openDocFromChatWithDoc()
{
    const zqcpp17::path path = VUVUre::FileDialog(HostAppGetMainFrame(), VUVUre::FileDialogType::Open, {}, {},
                                                  CAiAsstAui::GetXmlString(L"IDS_OPEN_ALL_FILES"));
    // A path without a file name is not passed to the host, and the reply is then false.
    const bool opened = !path.filename().empty() && HostDocumentOpenWithParams(path.text().c_str(), {});
    return CAiAsstUtils::GetReturnDataJson(opened);
}

std::string CAiAsstDlg::userPlanUpgrade()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(build_settings::kStoreUrl)));
    return {};
}

std::string CAiAsstDlg::isShowAi(const std::string& params)
{
    // Stays true, and so keeps the tip enabled, if the call below does not change it.
    bool show = true;
    std::string reply = CAiAsstUtils::isShowAi(params, show);
    // Only these two kinds have their answer stored here; for any other kind the reply is all that
    // results.
    if (m_kind == kSelectionTip)
        settings::kShowSelectionTip.write(show);
    else if (m_kind == kCommonOpenTip)
        settings::kShowCommonOpenTip.write(show);
    return reply;
}

std::string CAiAsstDlg::getFileDocInfo()
{
    _t_ZK_Document* document = HostAppGetActiveDocument();
    if (!document)
        return {};
    // A path of /a/b.pdf, 10 pages and the title Plan give "/a/b.pdf 10 Plan".
    return Common::ToString(filePathOf(document) + L' ' + std::to_wstring(pageCountOf(document)) + L' '
                            + sdk::wideResult(HostDocumentGetTitle, document));
}
