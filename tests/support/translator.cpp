/*
 * Stands in for the web page: the engine pushes messages into OnInvokeWeb(), which sorts them into
 * batches and progress, and replies go back through send().
 */
#include "tests/support/translator.h"

#include "common/json_text.h"

namespace test {

std::map<QChar, int> lettersAndDigitsOf(const QString& text)
{
    std::map<QChar, int> counts;
    // Compatibility normalization turns a raised 2 into a plain one, and the ligature "ffi" into
    // three letters, so "x²2" counts one x and two 2s.
    for (const QChar character : text.normalized(QString::NormalizationForm_KC)) {
        if (character.isLetterOrNumber())
            ++counts[character];
    }
    return counts;
}

int Translator::start(const std::string& pageRange, bool translationOnly, const std::string& id)
{
    const Json::Value request = jsonObject(
        {{"translate_id", id}, {"lang", "fr"}, {"pageRange", pageRange}, {"viewTranslationOnly", translationOnly}});
    return parseJson(engine->translateDoc(writeJson(request))).value()["data"]["code"].asInt();
}

std::string Translator::job(const std::string& id)
{
    return writeJson(jsonObject({{"translate_id", id}}));
}

Json::Value Translator::takeReply()
{
    // A copy, since the next line destroys the original; at() throws on an empty queue.
    const Json::Value batch = batches.at(0);
    batches.pop_front();
    Json::Value reply = jsonObject(
        {{"translate_id", batch["translate_id"]}, {"extra", batch["extra"]}, {"code", 0}, {"message", "success"}});
    for (const Json::Value& text : batch["texts"])
        reply["response"].append(translate(text.asString()));
    return reply;
}

void Translator::send(const Json::Value& reply)
{
    engine->translateBatchCallback(writeJson(reply));
}

void Translator::answerAll()
{
    // Checked afresh after each reply, since a reply can make the engine push another batch.
    while (!batches.empty())
        answer();
}

void Translator::OnInvokeWeb(const std::string& message)
{
    const Json::Value push = parseJson(message).value();
    const Json::Value& data = push["data"];
    if (push["name"] == "translateBatch")
        batches.push_back(data);
    else
        progress.push_back(data["doneCount"].asString() + '/' + data["errorCount"].asString());
}

} // namespace test
