#include "sdk/entries/document.h"
#include "sdk/entries/files.h"
#include "tests/document/open_document_test.h"
#include "tests/support/call_log.h"
#include "tests/support/files.h"

#include <QCryptographicHash>

using test::PdfBuilder;

namespace {

class DocumentInfo : public OpenDocumentTest
{
protected:
    Json::Value info() { return dataOf(CAiAsstUtils::getDocInfo("", m_textLimit)); }

    unsigned m_textLimit = 7;
};

TEST_F(DocumentInfo, DescribesTheActiveDocument)
{
    open(PdfBuilder().pages(1));
    for (const int size : {5000, 2 << 20, (2 << 20) + 1}) {
        const QString name = QStringLiteral("отчёт %1.pdf").arg(size);
        const QString path = open(PdfBuilder().pages(3).padTo(size), name)->path();
        const QByteArray hash = QCryptographicHash::hash(test::readFile(path), QCryptographicHash::Md5).toHex();
        const QString expected =
            R"({"data":{"fileName":"%1","fileSize":%2,"hash":"%3","id":"%4","pageCount":3,"permission":{"copy":true,)"
            R"("extract":true,"modify":true,"permissionStatus":4294967295},"protect":false},"ret":0})"
            "\n";
        EXPECT_EQ(CAiAsstUtils::getDocInfo("not JSON", m_textLimit),
                  expected.arg(name, QString::number(size), hash, path).toStdString());
        EXPECT_EQ(dataOf(CAiAsstUtils::getMetaData("")),
                  jsonObject({{"fileName", name.toStdString()}, {"pageCount", 3}}));
    }
}

TEST_F(DocumentInfo, WithoutADocumentOnlyTheTextLimitIsTaken)
{
    EXPECT_EQ(CAiAsstUtils::getMetaData("{}"), "");
    EXPECT_FALSE(CAiAsstUtils::IsCurrentDocHasExecCmdPermissons());

    const std::pair<const char*, unsigned> cases[] = {
        {"{", 7}, {"[]", 7}, {R"({"textLimit":[1]})", 7}, {R"({"textLimit":500})", 500}, {"{}", 500}};
    for (const auto& [params, limit] : cases) {
        EXPECT_EQ(CAiAsstUtils::getDocInfo(params, m_textLimit), kFailed);
        EXPECT_EQ(m_textLimit, limit) << params;
    }
}

TEST_F(DocumentInfo, ReportsWhatThePermissionsAllow)
{
    const struct {
        quint32 denied;
        bool copy, modify, commands;
    } cases[] = {
        {0, true, true, true},
        {sdk::kPermissionCopy, false, true, false},
        {sdk::kPermissionAnnotate, true, false, false},
        {sdk::kPermissionModify, true, true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.denied);
        open(PdfBuilder().pages(1).encrypt("", row.denied));
        const Json::Value data = info();
        EXPECT_EQ(data["protect"], true);
        EXPECT_EQ(data["permission"]["copy"], row.copy);
        EXPECT_EQ(data["permission"]["extract"], row.copy);
        EXPECT_EQ(data["permission"]["modify"], row.modify);
        EXPECT_EQ(CAiAsstUtils::IsCurrentDocHasExecCmdPermissons(), row.commands);
    }

    entries().answer<HostDocumentEntry46>(sdk::kDocumentRestricted);
    EXPECT_EQ(info()["permission"]["copy"], false);
    EXPECT_EQ(info()["permission"]["modify"], false);
}

TEST_F(DocumentInfo, UnreadableFileHasNoHashAndNoSize)
{
    open(PdfBuilder().pages(2));
    entries().answer<HostFileReadReadBlock>(false);
    const Json::Value data = info();
    EXPECT_EQ(data["hash"], "");
    EXPECT_EQ(data["fileSize"], 0);
    EXPECT_EQ(data["pageCount"], 2);
}

TEST_F(DocumentInfo, DescribingWithoutTheHashReadsNoFile)
{
    open(PdfBuilder().pages(2));
    const test::CallLog log(entries());
    EXPECT_EQ(CAiAsstUtils::getFileDocInfoWithoutHash().pageCount, 2);
    EXPECT_THAT(log.calls("HostFileRead"), testing::IsEmpty());
}

TEST_F(DocumentInfo, FileNameKeepsItsDotsAndGainsNone)
{
    EXPECT_EQ(CAiAsstUtils::GetFileName(L"/a.b/report.final.pdf"), "report.final.pdf");
    EXPECT_EQ(CAiAsstUtils::GetFileName(L"/a.b/report"), "report");
}

} // namespace
