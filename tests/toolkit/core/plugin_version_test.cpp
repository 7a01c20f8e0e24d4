/*
 * Checks how version details are read from an XML file into a record of four strings. The fixture
 * writes each text to a file in a temporary folder and reads it into a record that starts out as
 * "old" throughout, so a field left alone can be told from one that was emptied.
 */
#include "tests/support/files.h"
#include "tests/support/qt.h"
#include "toolkit/core/plugin_version.h"

#include <QTemporaryDir>

using testing::FieldsAre;

class PluginVersion : public testing::Test
{
protected:
    bool read(const QByteArray& xml)
    {
        test::writeFile(folder.filePath("version.xml"), xml);
        return VUVUreUtils::GetPluginVersionInfo(folder.filePath("version.xml").toStdWString(), info);
    }

    QTemporaryDir folder;
    VUVUre::PluginVersionInfo info{L"old", L"old", L"old", L"old"};
};

TEST_F(PluginVersion, ReadsAllFourValues)
{
    ASSERT_TRUE(read("<?xml version='1.0'?><Lumen language='zh-CN' version='1.2'><Version>"
                     "<VerDes name='d' value='一个助手'/><VerLeg name='l' value='&#169; us'/></Version></Lumen>"));

    EXPECT_THAT(info, FieldsAre(L"1.2", L"zh-CN", L"一个助手", L"© us"));
}

TEST_F(PluginVersion, MissingValuesAndAValueBeforeItsNameReadAsEmpty)
{
    // Attribute order matters: the value comes before the name here and is dropped. Fields that
    // the file lacks are emptied, not left at "old".
    ASSERT_TRUE(read("<Lumen version='3'><Version><VerDes value='early' name='d'/></Version></Lumen>"));

    EXPECT_THAT(info, FieldsAre(L"3", L"", L"", L""));
}

TEST_F(PluginVersion, FailureLeavesTheRecordAlone)
{
    EXPECT_FALSE(VUVUreUtils::GetPluginVersionInfo(folder.filePath("missing.xml").toStdWString(), info));
    EXPECT_FALSE(read("<lumen version='1'/>"));
    EXPECT_FALSE(read("<Lumen><Version/></Lumen>"));
    EXPECT_FALSE(read("<Lumen version='\xFF'/>"));
    // Unfinished XML throws where the cases above return false, but the record must survive both.
    EXPECT_THROW(read("<Lumen version='1'"), std::exception);

    EXPECT_THAT(info, FieldsAre(L"old", L"old", L"old", L"old"));
}
