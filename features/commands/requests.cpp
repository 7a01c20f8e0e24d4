/*
 * Takes requests apart, starts the command they ask for and builds the replies. ExecuteCmd() has
 * commandToRun() pick one command, tests the permission that its keyword may need, and leaves the
 * rest to callHandler(). The argument readers, which the handlers use, go through argument() and
 * test the type of a value before they convert it.
 */
#include "assistant/endpoints.h"
#include "common/host_strings.h"
#include "common/json_param.h"
#include "common/json_text.h"
#include "common/localised_texts.h"
#include "document/services.h"
#include "features/commands/smart_commands.h"
#include "plugin/application.h"

namespace {

JsonParam argument(const Json::Value& command, const std::string& key)
{
    return JsonParam(command)["args"][key.c_str()];
}

} // namespace

std::string CAsstSmartCmd::GetCmdConfig() const
{
    CAiAsstModule* module = assistantModule();
    const std::string domain = module ? Common::ToString(module->GetAiAsstUrl()->GetAiUrl()) : std::string();
    return CAiAsstUtils::WrapperReturnJson(
        jsonObject({{"version", "editor_online_cmd_v3"}, {"application", "editor_cloud_online"}, {"domain", domain}}));
}

std::string CAsstSmartCmd::ExecuteCmd(const std::string& params) const
{
    const Json::Value request = CAiAsstUtils::parseJsonFromString(params);
    // The pointer leads into `request`, which must therefore live until the handler has returned.
    const Json::Value* command = commandToRun(request);
    if (!command)
        return GetReturnCmdDataJson(kSeeTip, notSupportedTip());
    // The document's permissions are asked for only when the keyword is listed as needing them.
    if (m_needPermission.count(keywordOf(*command)) != 0 && !CAiAsstUtils::IsCurrentDocHasExecCmdPermissons())
        return GetReturnCmdDataJson(kSeeTip, tip(L"IDS_AI_SMART_COMMAND_NOT_PERMISSIONS"));
    return callHandler(*command, /*check=*/false);
}

const Json::Value* CAsstSmartCmd::commandToRun(const Json::Value& request) const
{
    // The list may also be an object, whose members then come in the order of their names.
    for (const Json::Value& command : JsonParam(request)["list"].value()) {
        // An unknown keyword is stepped over, but an item without a text keyword stops everything:
        // in [{"args":{}},{"function":"print"}] the second command is not reached.
        if (!JsonParam(command)["function"].value().isString())
            return nullptr;
        if (knows(keywordOf(command)))
            return &command;
    }
    return nullptr;
}

std::string CAsstSmartCmd::GetReturnCmdDataJson(int reason, const std::string& tip)
{
    return CAiAsstUtils::WrapperReturnJson(jsonObject({{"reason", reason}, {"tip", tip}}));
}

std::string CAsstSmartCmd::GetSmartCmdKeyVal(const Json::Value& command, const std::string& key)
{
    const JsonParam value = argument(command, key);
    return value.value().isString() ? value.text() : std::string();
}

bool CAsstSmartCmd::GetSmartCmdKeyBoolVal(const Json::Value& command, const std::string& key)
{
    const JsonParam value = argument(command, key);
    // Only a Boolean false gives false; the text "false" and the number 0 both count as true.
    return !value.value().isBool() || value.flag();
}

int CAsstSmartCmd::GetSmartCmdKeyIntVal(const Json::Value& command, const std::string& key)
{
    const JsonParam value = argument(command, key);
    // The second test keeps out whole numbers too large for an int: 3000000000 gives -1.
    return value.isInteger() && value.value().isInt() ? value.integer() : -1;
}

bool CAsstSmartCmd::GetSmartCmdKeyVal(const std::string& commandText, const std::string& key, std::string& value)
{
    const Json::Value command = CAiAsstUtils::parseJsonFromString(commandText);
    const JsonParam found = argument(command, key);
    if (!found.value().isString())
        return false;
    value = found.text();
    return true;
}

std::string CAsstSmartCmd::keywordOf(const Json::Value& command)
{
    const JsonParam keyword = JsonParam(command)["function"];
    return keyword.value().isString() ? keyword.text() : std::string();
}

std::string CAsstSmartCmd::tip(const std::wstring& id)
{
    return Common::ToString(CAiAsstAui::GetXmlString(id));
}
