#include "assistant/login.h"
#include "common/host_strings.h"
#include "common/json_param.h"
#include "common/json_text.h"
#include "document/device.h"
#include "document/services.h"
#include "sdk/entries/app.h"

std::string CAiAsstUtils::getUser()
{
    const std::wstring token = CAiAsstLogin::GetUserToken();
    if (token.empty())
        return GetReturnJson(false);

    return WrapperReturnJson(jsonObject({
        {"token", Common::ToString(token)},
        {"enterpriseId", Common::ToString(CAiAsstLogin::GetEnterpriseID())},
        {"uuid", GetHardwareUUID()},
        {"supportCommand", HostAppIsContinuousMode()},
    }));
}

std::string CAiAsstUtils::changeWindow(const std::string& params, const std::function<void(int, int)>& resize)
{
    const Json::Value request = parseJson(params).value_or(Json::Value());
    const int width = JsonParam(request)["width"].integer();
    const int height = JsonParam(request)["height"].integer();
    if (width <= 0 || height <= 0)
        return GetReturnJson(false);

    resize(width, height);
    return GetReturnJson(true);
}

std::string CAiAsstUtils::isShowAi(const std::string& params, bool& show)
{
    const std::optional<Json::Value> request = parseJson(params);
    if (!request)
        return GetReturnJson(false);

    show = JsonParam(*request)["showAi"].flag();
    return GetReturnJson(show);
}

bool CAiAsstUtils::isIPRestricion(const std::string& reply)
{
    const std::optional<Json::Value> answer = parseJson(reply);
    return answer && !JsonParam(*answer)["data"]["support"].flag();
}
