#include "common/plugin_info.h"
#include "tests/support/enciphered_files.h"
#include "tests/support/test_host.h"
#include "tests/toolkit/support/toolkit_state.h"
#include "toolkit/config/config.h"

namespace Common {
namespace {

class PluginInfoTest : public test::HostTest
{
    test::ToolkitState m_toolkit;

protected:
    PluginInfoTest()
    {
        facts().appFolder = scratchPath("editor");
        facts().language = "de-DE";
        VUVUre::SetCurrentLanguage(L"de-DE", true);
    }

    void install(const QByteArray& xml)
    {
        test::writeEncipheredFile(facts().appFolder + "/Resources/lang/de-DE/Tool_strings_de-DE.xml.zq", xml);
    }
};

TEST_F(PluginInfoTest, WhatTheFileLacksStaysAsItIs)
{
    std::wstring description = L"old";
    std::wstring copyright = L"old";
    // Without a file the call fails and leaves both texts alone.
    EXPECT_FALSE(GetAuiXmlInfo(L"Tool", description, copyright));

    // Once a file exists the call succeeds, even if the file is broken, has no version entry or
    // has an empty value.
    for (const char* xml : {"<broken", "<Strings/>", "<Strings><Version><a value=''/></Version></Strings>"}) {
        install(xml);
        EXPECT_TRUE(GetAuiXmlInfo(L"Tool", description, copyright)) << xml;
        EXPECT_EQ(description + copyright, L"oldold") << xml;
    }
}

TEST_F(PluginInfoTest, HostGetsTextsThatOutliveTheCall)
{
    install("<Strings><StringTable/><Version><a value='Für alle'/><b value='© Wir'/></Version>"
            "<Version><a value='Later'/></Version></Strings>");
    // Static, so that the lambda can reach it without a capture and still convert to a function
    // pointer.
    static ZT_PluginInfo received;
    PIHandshakeData_V0100 handshake;
    handshake.SetPluginInfo = [](PIHandshakeData_V0100*, ZT_PluginInfo info) { received = info; };

    ZT_PluginInfo info;
    SetAuiPluginInfo(&handshake, info, L"Tool", L"A tool of some kind");
    EXPECT_STREQ(received.text, L"A tool of some kind");
    EXPECT_STREQ(received.description, L"Für alle");
    EXPECT_STREQ(received.copyright, L"© Wir");
    // Compares pointers: the host gets the same storage that info refers to.
    EXPECT_EQ(info.copyright, received.copyright);
}

} // namespace
} // namespace Common
