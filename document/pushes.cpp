#include "common/json_text.h"
#include "document/messages.h"
#include "document/services.h"

namespace {

Json::Value originData(const std::string& textId)
{
    return jsonObject({{"textId", textId}});
}

std::string pushWithStatus(const char* name, const Json::Value& data)
{
    return writeJson(jsonObject({{"name", name}, {"data", data}, {"ret", CAiAsstUtils::kSuccess}}));
}

} // namespace

std::string CAiAsstUtils::wakeAIJson(const std::string& contents, const std::string& textId)
{
    return pushMessage("wakeAI", jsonObject({{"contents", contents}, {"originData", originData(textId)}}));
}

std::string CAiAsstUtils::ai_callAIJson(const CallAIInfo& info)
{
    return pushMessage(
        "callAI",
        jsonObject({{"type", info.type}, {"contents", info.contents}, {"originData", originData(info.textId)}}));
}

std::string CAiAsstUtils::ai_changeDocJson(const DocInfo& info)
{
    return pushMessage("changeDoc", info.id.empty() ? Json::Value() : describeDocument(info));
}

std::string CAiAsstUtils::ai_closeDocJson(_t_ZK_Document* document)
{
    const std::string id = GetDocID(document);
    return pushMessage("closeDoc", id.empty() ? Json::Value() : id);
}

std::string CAiAsstUtils::setMode(bool isBlack)
{
    return pushMessage("setMode", jsonObject({{"isBlack", isBlack}}));
}

std::string CAiAsstUtils::ai_updateUserJson(const std::string& eventType, const std::string& token)
{
    return pushWithStatus("updateUser", jsonObject({{"eventType", eventType}, {"token", token}}));
}

std::string CAiAsstUtils::ai_getSelectTextJson(const TextInfo& info)
{
    Json::Value data = jsonObject({{"contents", info.contents}, {"textId", info.textId}});
    if (info.hasCustom)
        data["extra"]["custom"] = info.custom;
    return pushWithStatus("getSelectText", data);
}

std::string CAiAsstUtils::ai_getSummaryJson(const std::string& contents)
{
    return pushMessage("ai_getSummary", jsonObject({{"contents", contents}}));
}

std::string CAiAsstUtils::ai_improveWritingJson(const std::string& contents)
{
    return pushMessage("ai_improveWriting", jsonObject({{"contents", contents}}));
}
