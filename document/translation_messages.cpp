#include "common/json_param.h"
#include "common/json_text.h"
#include "document/messages.h"
#include "document/services.h"

namespace {

bool reportsSuccess(const JsonParam& reply)
{
    const JsonParam code = reply["code"];
    const JsonParam response = reply["response"];
    return (code.isMissing() || code.as<int>() == 0) && reply["message"].text() == "success"
           && reply["errors"].value().empty() && (response.isMissing() || response.value().isArray());
}

} // namespace

CAiAsstUtils::TranslateInfo CAiAsstUtils::ai_translateDoc(const std::string& params)
{
    const Json::Value parsed = parseJson(params).value_or(Json::Value());
    const JsonParam request(parsed);
    return {request["translate_id"].text(), request["lang"].text(), parseStringToIntVector(request["pageRange"].text()),
            request["viewTranslationOnly"].flag()};
}

std::string CAiAsstUtils::ai_translateBatchReturnJson(int code)
{
    return writeJson(jsonObject({{"data", jsonObject({{"code", code}})}}));
}

std::string CAiAsstUtils::ai_translateBatch(const std::string& id, int pageUsage, const std::vector<std::string>& texts,
                                            const std::string& lang, unsigned long extra,
                                            const std::string& translateId)
{
    Json::Value list(Json::arrayValue);
    for (const std::string& text : texts)
        list.append(text);
    return pushMessage("translateBatch", jsonObject({{"extra", Json::UInt64(extra)},
                                                     {"id", id},
                                                     {"lang", lang},
                                                     {"page_usage", pageUsage},
                                                     {"texts", list},
                                                     {"translate_id", translateId}}));
}

bool CAiAsstUtils::ai_TranslateBatchCallback(const std::string& params, std::string& translateId, unsigned long& extra,
                                             std::vector<std::wstring>& texts)
{
    const Json::Value parsed = parseJsonFromString(params);
    const JsonParam reply(parsed);
    extra = reply["extra"].as<Json::UInt64>().value_or(0);
    translateId = reply["translate_id"].as<std::string>().value_or(translateId);
    if (!reportsSuccess(reply))
        return false;

    // An array or an object in place of a text would otherwise wipe that text off the page.
    std::vector<std::wstring> translated;
    for (const JsonParam& element : reply["response"].elements()) {
        if (element.value().isArray() || element.value().isObject())
            return false;
        translated.push_back(element.as<std::wstring>().value_or(std::wstring()));
    }
    texts.insert(texts.end(), translated.begin(), translated.end());
    return true;
}

std::string CAiAsstUtils::ai_translateProgress(const std::string& id, const std::string& translateId, int doneCount,
                                               int errorCount)
{
    return pushMessage(
        "translateProgress",
        jsonObject({{"doneCount", doneCount}, {"errorCount", errorCount}, {"id", id}, {"translate_id", translateId}}));
}

std::string CAiAsstUtils::ai_updateTranslateInfo(const std::string& lang, int state, bool viewTranslationOnly)
{
    return pushMessage("updateTranslateInfo",
                       jsonObject({{"lang", lang}, {"state", state}, {"viewTranslationOnly", viewTranslationOnly}}));
}

std::string CAiAsstUtils::ai_docIdTranslate(const std::string& params)
{
    const Json::Value request = parseJsonFromString(params);
    return JsonParam(request)["id"].text();
}
