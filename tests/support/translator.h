#pragma once

#include "features/translation/engine.h"
#include "features/translation/handler.h"

#include <QChar>
#include <QString>

#include <json/value.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace test {

/// How often each letter and digit occurs in a text, a raised one counted as itself: a translated page is to show at
/// least as many of each as its source.
std::map<QChar, int> lettersAndDigitsOf(const QString& text);

/// Plays the assistant's page towards a translation engine of its own, with no web view in between.
class Translator : public IAsstTranslateHandler
{
public:
    /// Answers the code.
    int start(const std::string& pageRange, bool translationOnly = false, const std::string& id = "job");
    /// The parameters of the calls that only name a job.
    static std::string job(const std::string& id = "job");

    /// Takes the oldest batch, and makes a good reply to it. Throws when there is none.
    Json::Value takeReply();
    void send(const Json::Value& reply);
    void answer() { send(takeReply()); }
    /// Until no further batch comes.
    void answerAll();

    void OnInvokeWeb(const std::string& message) override;

    std::optional<CAsstTranslate> engine{this};
    std::function<std::string(const std::string&)> translate = [](const std::string& text) { return "fr " + text; };
    /// The data of the batches that are still to be answered.
    std::deque<Json::Value> batches;
    /// "done/errors", for each push of the progress.
    std::vector<std::string> progress;
};

} // namespace test
