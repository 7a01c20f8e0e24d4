#include "sdk/entries/files.h"
#include "tests/document/open_document_test.h"
#include "tests/support/files.h"

namespace {

constexpr int kMiB = 1 << 20;
constexpr int kFileSize = 5 * kMiB / 2;

class FileContents : public OpenDocumentTest
{
protected:
    FileContents() { open(test::PdfBuilder().pages(1)); } // Another document is the active one.

    Json::Value chunk(const Json::Value& offset, const Json::Value& size) const
    {
        return dataOf(CAiAsstUtils::GetDocumentChunkBase64(
            writeJson(jsonObject({{"id", m_path.toStdString()}, {"offset", offset}, {"size", size}}))));
    }

    Json::Value whole() const { return dataOf(CAiAsstUtils::GetDocumentBufferBase64(writeJson(m_path.toStdString()))); }

    static QByteArray decoded(const Json::Value& data) { return QByteArray::fromBase64(data.asCString()); }

    const QString m_path = open(test::PdfBuilder().pages(1).padTo(kFileSize))->path();
    const QByteArray m_bytes = test::readFile(m_path);
};

TEST_F(FileContents, ChunksPutTogetherAreTheFile)
{
    constexpr int kChunk = kMiB + 7;
    QByteArray joined;
    for (int offset = 0; offset < kFileSize; offset += kChunk)
        joined += decoded(chunk(offset, std::min(kChunk, kFileSize - offset)));
    EXPECT_TRUE(joined == m_bytes);
    EXPECT_TRUE(whole().asString() == m_bytes.toBase64().toStdString());
    EXPECT_TRUE(decoded(chunk(10, Json::nullValue)) == m_bytes.mid(10));
    EXPECT_TRUE(decoded(chunk(" 4 bytes on", 2.9)) == m_bytes.mid(4, 2)) << "A text or a fraction gives its count";
}

TEST_F(FileContents, RangeOutsideTheFileGivesNothing)
{
    const std::pair<Json::Value, Json::Value> cases[] = {
        {1, kFileSize},
        {kFileSize, 0},
        {kFileSize + 1, 0},
        {0xFFFFFFFFU, 2},
        {2, 0xFFFFFFFFU},
        // A text keeps the low 32 bits of its number, so "-1" is the largest count.
        {"-1", 2},
        {2, "-1"},
    };
    for (const auto& [offset, size] : cases)
        EXPECT_EQ(chunk(offset, size), "") << writeJson(offset) << writeJson(size);
}

TEST_F(FileContents, AnOffsetOrSizeThatIsNoCountReadsAsZero)
{
    const Json::Value beyondCounts = Json::Int64(1) << 32;
    const struct {
        Json::Value offset;
        Json::Value size;
        QByteArray bytes;
    } cases[] = {
        {-1, 3, m_bytes.left(3)},
        {beyondCounts, 3, m_bytes.left(3)},
        {Json::arrayValue, 3, m_bytes.left(3)},
        {Json::objectValue, 3, m_bytes.left(3)},
        {4, -1, m_bytes.mid(4)},
        {4, beyondCounts, m_bytes.mid(4)},
        {4, Json::arrayValue, m_bytes.mid(4)},
        {-4, -4, m_bytes},
    };
    for (const auto& [offset, size, bytes] : cases)
        EXPECT_TRUE(decoded(chunk(offset, size)) == bytes) << writeJson(offset) << writeJson(size);
}

TEST_F(FileContents, FailedReadGivesNothingRatherThanAPart)
{
    entries().replace<HostFileReadReadBlock>(
        [](_t_ZT_FileRead*, void*, quint32 offset, quint32) { return offset == 0; });
    EXPECT_EQ(whole(), "");
}

TEST_F(FileContents, UnknownDocumentShowsOnlyInTheData)
{
    for (const char* params : {R"({"id":"/not/open.pdf"})", R"("/not/open.pdf")", "[]", "{"}) {
        EXPECT_EQ(CAiAsstUtils::GetDocumentChunkBase64(params), "{\"data\":null,\"ret\":0}\n") << params;
        EXPECT_EQ(CAiAsstUtils::GetDocumentBufferBase64(params), "{\"data\":\"\",\"ret\":0}\n") << params;
    }
}

} // namespace
