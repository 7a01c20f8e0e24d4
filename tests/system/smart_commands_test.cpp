#include "tests/support/pdf_tools.h"
#include "tests/support/running_plugin.h"
#include "tests/toolkit/support/file_dialogs.h"

#include <QJsonObject>

namespace {

using testing::ElementsAre;

/// Has the user choose a file in whatever file dialog opens while this exists.
class FileChooser : public QTimer
{
public:
    explicit FileChooser(const QString& path)
    {
        callOnTimeout([path] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                test::enter(*dialog, path);
        });
        start(10);
    }
};

using SmartCommands = test::AssistantTest;

TEST_F(SmartCommands, TheConfigurationNamesTheService)
{
    const QJsonObject expected{{"version", "editor_online_cmd_v3"},
                               {"application", "editor_cloud_online"},
                               {"domain", server().url(devhost::Service::kAssistantPath)}};
    EXPECT_EQ(page().callJson("getCmdConfig")["data"], expected);
}

TEST_F(SmartCommands, ThePageAsksRunsAndHasAFileChosen)
{
    devhost::Document* document = editor().activeDocument();
    const QString deletion = R"({"function":"delete-page","args":{"PageIndexes":"2"}})";
    const QJsonObject done{{"reason", 0}, {"tip", ""}};
    EXPECT_TRUE(page().callJson("getCmdCheckTip", deletion)["data"]["tip"].toString().contains("delete-page"));
    EXPECT_EQ(document->pageCount(), 3);
    EXPECT_EQ(page().callJson("executeCmd", R"({"list":[)" + deletion + "]}")["data"], done);

    const QString insertion = R"({"list":[{"function":"insert-page-from-file","args":{"PageIndex":1}}]})";
    EXPECT_EQ(page().callJson("executeCmd", insertion)["data"]["reason"], 5);
    const FileChooser user(test::PdfBuilder().page({"New"}).write(scratchPath("a & <b>.pdf")));
    EXPECT_EQ(page().callJson("needFile", insertion)["data"], done);

    ASSERT_TRUE(document->save());
    EXPECT_EQ(test::pdfProblems(document->path()), "");
    EXPECT_THAT(test::pdfPageTexts(document->path()), ElementsAre("Page 1", "New", "Page 3"));
}

} // namespace
