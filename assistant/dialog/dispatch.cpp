/*
 * Routes the page's calls to C++ handlers by name. Both entry points mark a call in progress; the
 * synchronous one looks the name up in a constant table, runs the handler and writes its reply to
 * the host's string. The asynchronous one reuses that path and then passes the reply to the page's
 * callback, except for "getDocContent", which starts a chat worker instead. Since a handler may
 * run an event loop, code that follows one must not assume that the dialog still exists.
 */
#include "assistant/dialog.h"
#include "assistant/dialog/call_scope.h"
#include "common/host_strings.h"
#include "features/commands/smart_commands.h"
#include "features/translation/engine.h"
#include "sdk/callbacks.h"
#include "sdk/strings.h"

#include <string_view>

namespace {

struct Call {
    CAiAsstDlg& dialog;
    // Refers to a temporary string made in dispatch(), which lives until the handler returns. A
    // handler that needs the text for longer must copy it.
    const std::string& params;
};

struct BridgeFunction {
    std::wstring_view name;
    // A plain function pointer, so the lambdas in the table cannot capture anything. What a
    // handler needs has to come through Call.
    std::string (*run)(const Call&);
};

using Utils = CAiAsstUtils;

/// Runs a handler that has nothing to answer.
template<void (CAiAsstDlg::*handler)()>
std::string withoutReply(const Call& call)
{
    (call.dialog.*handler)();
    return {};
}

// Takes the member function as a template argument, which makes every translation entry an
// ordinary function that fits the table. The engine is made when the first of them is called.
template<std::string (CAsstTranslate::*handler)(const std::string&)>
std::string translation(const Call& call)
{
    return (call.dialog.GetAsstTranslate()->*handler)(call.params);
}

/// The functions that the page may call. A handler may ask the user, close the document or close the dialog.
// clang-format off
constexpr BridgeFunction kBridgeFunctions[] = {
    // The window and the user
    {L"onReady", [](const Call& call) { return call.dialog.onReady(); }},
    {L"changeWindow", [](const Call& call) { return call.dialog.changeWindow(call.params); }},
    {L"popupTipOnOk", withoutReply<&CAiAsstDlg::openChatPanel>},
    {L"onPasteExceedLimitConfirm", [](const Call& call) { return call.dialog.onPasteExceedLimitConfirm(); }},
    {L"getUser", [](const Call&) { return Utils::getUser(); }},
    {L"toLogin", [](const Call& call) { return call.dialog.toLogin(); }},
    {L"userPlanUpgrade", [](const Call& call) { return call.dialog.userPlanUpgrade(); }},

    // The document
    {L"getDocInfo", [](const Call& call) { return call.dialog.getDocInfo(call.params); }},
    {L"getDocText", [](const Call& call) { return Utils::getDocText(call.params); }},
    {L"getMetaData", [](const Call& call) { return Utils::getMetaData(call.params); }},
    {L"getDocumentChunkBase64", [](const Call& call) { return Utils::GetDocumentChunkBase64(call.params); }},
    {L"getDocumentBufferBase64", [](const Call& call) { return Utils::GetDocumentBufferBase64(call.params); }},
    {L"openDocFromChatWithDoc", [](const Call& call) { return call.dialog.openDocFromChatWithDoc(); }},

    // Chat with a document; called with a callback, "getDocContent" starts a worker instead
    {L"getDocContent", [](const Call&) { return Utils::getDocInfoFromChatWithDocJson(); }},
    {L"getDocInfoFromChatWithDoc", [](const Call&) { return Utils::getDocInfoFromChatWithDocJson(); }},
    {L"getAttachmentsInfo", [](const Call& call) { return call.dialog.getAttachmentsInfo(); }},
    {L"getAttachmentsDocInfoFromChatWithDoc",
     [](const Call& call) { return Utils::ai_getAttachmentsDocInfoFromChatWithDoc(call.params); }},

    // Notes and citations
    {L"addToNote", [](const Call& call) { return call.dialog.addNote(call.params); }},
    {L"clickDocumentQAReference", [](const Call& call) { return call.dialog.clickDocumentQAReference(call.params); }},

    // Translation
    {L"translateDoc", translation<&CAsstTranslate::translateDoc>},
    {L"translateBatchCallback", translation<&CAsstTranslate::translateBatchCallback>},
    {L"cancelTranslate", translation<&CAsstTranslate::cancelTranslate>},
    {L"continueTranslate", translation<&CAsstTranslate::continueTranslate>},
    {L"viewTranslation", translation<&CAsstTranslate::viewTranslation>},

    // Smart commands
    {L"getCmdConfig", [](const Call& call) { return call.dialog.GetAsstSmartCmd()->GetCmdConfig(); }},
    {L"getCmdCheckTip", [](const Call& call) { return call.dialog.GetAsstSmartCmd()->GetCmdCheckTip(call.params); }},
    {L"executeCmd", [](const Call& call) { return call.dialog.GetAsstSmartCmd()->ExecuteCmd(call.params); }},
    {L"needFile", [](const Call& call) { return call.dialog.GetAsstSmartCmd()->NeedFile(call.params, nullptr); }},

    // Text recognition
    {L"isDocNeedOcr", [](const Call&) { return Utils::ai_isDocNeedOcr(); }},
    {L"triggerOcr", [](const Call&) { return Utils::ai_triggerOcr(); }},
    {L"openPlugin", [](const Call&) { return Utils::ai_openPlugin(); }},
};
// clang-format on

std::string dispatch(CAiAsstDlg& dialog, std::wstring_view name, const wchar_t* params)
{
    // Exceptions stop here, so that the caller still gets a reply. A handler that throws is
    // reported and answers false, whereas an unknown name falls out of the loop and answers with
    // an empty string.
    try {
        for (const BridgeFunction& function : kBridgeFunctions) {
            if (function.name == name)
                return function.run({dialog, Common::ToString(params)});
        }
        return {};
    } catch (...) {
        sdk::reportCurrentException();
        return Utils::GetReturnJson(false);
    }
}

} // namespace

void CAiAsstDlg::OnDispatchFun(const wchar_t* /*module*/, const wchar_t* name, const wchar_t* params,
                               _t_ZT_WideString** out)
{
    // Declared first so that it ends last. A dialog disposed of by the handler is then deleted
    // only after this method has finished with it.
    const CallScope scope(this);
    // No member is used once dispatch() has returned, because the host may have destroyed the
    // dialog in the meantime. The reply goes to the caller's string alone.
    HostWideStringSetText(*out, Common::ToWString(dispatch(*this, name, params)).c_str());
}

void CAiAsstDlg::OnAsyncDispatchFun(const wchar_t* module, const wchar_t* name, const wchar_t* params,
                                    const wchar_t* callback)
{
    // OnDispatchFun() below opens a second scope. In an outermost call the count goes from 1 to 2
    // and back to 1, so a dialog disposed of by the handler is still there for the callback.
    const CallScope scope(this);
    if (std::wstring_view(name) == L"getDocContent") {
        // No reply is sent from here on success: the callback is kept with the request and run
        // when the worker's result arrives.
        startChat(params, callback);
        return;
    }

    sdk::WideString reply;
    OnDispatchFun(module, name, params, reply.out());
    // The scope puts off dispose(), but not the host's destruction of the parent window. Running
    // the callback after that would use a dead object.
    if (scope.dialogExists())
        RunAsyncReturnJS(callback, reply.text());
}

CAsstTranslate* CAiAsstDlg::GetAsstTranslate()
{
    // The dialog keeps ownership, and the caller gets a bare pointer that is valid only as long as
    // the dialog.
    if (!m_translation)
        m_translation = std::make_unique<CAsstTranslate>(this);
    return m_translation.get();
}

std::shared_ptr<CAsstSmartCmd> CAiAsstDlg::GetAsstSmartCmd()
{
    if (!m_smartCommands) {
        m_smartCommands = std::make_shared<CAsstSmartCmd>();
        m_smartCommands->InitSmartCmdFun();
    }
    // The returned copy lives to the end of the full expression in the table's entry, which covers
    // the whole of a long NeedFile() call.
    return m_smartCommands;
}
