// The bridge functions that no other test of the loaded library calls on purpose.

#include "build_settings.h"
#include "tests/support/browser.h"
#include "tests/support/files.h"
#include "tests/support/modal_user.h"
#include "tests/support/running_plugin.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using testing::ElementsAre;

/// Whether every member that \p part names is in \p whole, with the same value.
bool holds(const QJsonValue& whole, const QJsonValue& part)
{
    if (!part.isObject())
        return whole == part;
    const QJsonObject members = part.toObject();
    for (auto member = members.begin(); member != members.end(); ++member) {
        if (!holds(whole[member.key()], member.value()))
            return false;
    }
    return true;
}

using Bridge = test::AssistantTest;

TEST_F(Bridge, EachFunctionAnswersTheLoadedPage)
{
    const QString id = editor().activeDocument()->path();
    const QString chosen = test::PdfBuilder().pages(1).write(scratchPath("chosen.pdf"));
    const test::ModalUser user(chosen, {});
    const test::Browser browser;
    const QJsonObject yes{{"data", true}, {"ret", 0}};

    const struct {
        const char* name;
        QString params;
        QJsonValue reply; ///< Undefined for an empty reply; an object names only the members that matter.
    } cases[] = {
        {"getDocInfo", "{}", QJsonObject{{"data", QJsonObject{{"fileName", "three pages.pdf"}, {"pageCount", 3}}}}},
        {"getDocumentChunkBase64", QJsonDocument(QJsonObject{{"id", id}, {"offset", 1}, {"size", 3}}).toJson(),
         QJsonObject{{"data", "UERG"}, {"ret", 0}}},
        // An offset that is no count reads as 0.
        {"getDocumentChunkBase64", QJsonDocument(QJsonObject{{"id", id}, {"offset", -1}, {"size", 3}}).toJson(),
         QJsonObject{{"data", "JVBE"}, {"ret", 0}}},
        {"getDocumentBufferBase64", '"' + id + '"',
         QJsonObject{{"data", QString(test::readFile(id).toBase64())}, {"ret", 0}}},
        {"isDocNeedOcr", "", QJsonObject{{"data", false}}},
        // The development host's recognition has no engine, and says so.
        {"triggerOcr", "", QJsonObject{{"data", QJsonObject{{"reason", 1}, {"result", false}}}, {"ret", 999}}},
        {"openPlugin", "", QJsonObject{{"ret", 0}}},
        {"changeWindow", R"({"width":400,"height":600})", QJsonObject{{"ret", 0}}},
        {"changeWindow", R"({"width":400,"height":0})", QJsonObject{{"ret", 999}}},
        {"onPasteExceedLimitConfirm", "", yes},
        {"toLogin", "", QJsonObject{{"ret", 0}}},
        {"userPlanUpgrade", "", QJsonValue::Undefined},
        {"openDocFromChatWithDoc", "", yes},
        {"popupTipOnOk", "", QJsonValue::Undefined}, // Last: the page goes, and the pane shows a new one.
    };
    for (const auto& [name, params, reply] : cases) {
        const QString answer = page().call(name, params);
        const QJsonDocument parsed = QJsonDocument::fromJson(answer.toUtf8());
        EXPECT_TRUE(reply.isUndefined() ? answer.isEmpty() : holds(parsed.object(), reply))
            << name << " answered " << qPrintable(answer);
    }
    EXPECT_THAT(browser.opened, ElementsAre(QUrl(build_settings::kStoreUrl)));
    EXPECT_EQ(editor().activeDocument()->path(), chosen);
    EXPECT_TRUE(test::waitUntil([this] { return !page().engine(); }));
    EXPECT_EQ(taskPanes().shownPane(), "AiAssistant");
}

} // namespace
