#include "document/messages.h"

#include "common/json_text.h"

std::string pushMessage(const char* name, const Json::Value& data)
{
    Json::Value message = jsonObject({{"name", name}});
    if (!data.isNull())
        message["data"] = data;
    return writeJson(message);
}

Json::Value describeDocument(const CAiAsstUtils::DocInfo& info)
{
    const Json::Value permission = jsonObject({{"copy", info.copy},
                                               {"extract", info.copy},
                                               {"modify", info.modify},
                                               {"permissionStatus", info.permissionStatus}});
    return jsonObject(
        {{"fileName", info.fileName}, {"id", info.id}, {"pageCount", info.pageCount}, {"permission", permission}});
}
