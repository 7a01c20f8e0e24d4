/*
 * Loads the library as a host would and checks what it reports before any feature runs: its Qt
 * metadata, its registration, its version checks, its token and its exported symbols. Constructing
 * a devhost::Plugin from the instance carries out the registration, and throws when the token does
 * not match, so tests that change the host's entries have to mind when they construct one.
 */
#include "sdk/entries/codecs.h"
#include "tests/support/test_host.h"

#include <QJsonObject>
#include <QPluginLoader>
#include <QProcess>

namespace {

class Handshake : public test::HostTest
{
protected:
    QObject* instance() { return devhost::Plugin::loadLibrary(host().pluginPath()); }
};

TEST_F(Handshake, TheLibraryIntroducesItself)
{
    const QJsonObject metaData = QPluginLoader(host().pluginPath()).metaData();
    EXPECT_EQ(metaData["IID"].toString(), "ZorvoLumen.plugins.ReplaceWithYourPluginName");
    EXPECT_EQ(metaData["className"].toString(), "CZK_PIMain");
    // Asking by the interface's bare name has to lead to the same pointer as the typed cast.
    EXPECT_EQ(instance()->qt_metacast("IZK_PIMain"), qobject_cast<IZK_PIMain*>(instance()));

    const devhost::Plugin plugin(instance());
    const devhost::Plugin::Registration& registered = plugin.registration();
    EXPECT_EQ(registered.internalName, "ZorvoInnerPluginAiAssistant");
    EXPECT_EQ(registered.displayName, "AiAssistant");
    EXPECT_EQ(registered.version, "2024.3.0");
    EXPECT_EQ(registered.sdkVersion, 0x1000000);
    EXPECT_EQ(registered.userInterface.size, 88U);
    EXPECT_NE(registered.userInterface.LoadRibbonUI, nullptr);
    EXPECT_EQ(registered.userInterface.LoadRibbonUI, registered.userInterface.LoadRibbonUIAgain);
}

TEST_F(Handshake, AnotherVersionIsRefusedWithoutTouchingTheRecord)
{
    int version = 0;
    sdk::StageProc setUp = nullptr;
    ASSERT_EQ(qobject_cast<IZK_PIMain*>(instance())->PIMain(&version, &setUp), 1);
    EXPECT_EQ(version, 0x10000);

    // The record is null, so a set-up that touched it before comparing versions would crash here.
    EXPECT_EQ(setUp(0x20000, nullptr), 0);
    EXPECT_EQ(devhost::Plugin(instance()).registration().handshake(0xFFFF, nullptr), 0);
}

TEST_F(Handshake, TheTokenIsTheHostsCipherOverTheSource)
{
    // Registered before the cipher is replaced, since registration fails afterwards, as the last
    // line shows.
    const devhost::Plugin plugin(instance());
    // Ignores the buffers and returns the sum of both lengths, so the 27 below depends on the
    // source and the key being passed.
    entries().replace<HostCryptoCryptBlock>(
        [](void*, int length, const char*, int keyLength) { return length + keyLength; });
    EXPECT_EQ(plugin.registration().makeToken(nullptr, nullptr, 0), 27);

    // With a cipher that leaves the key out, the host no longer recognises the plug-in.
    EXPECT_THROW(devhost::Plugin{instance()}, std::runtime_error);
}

TEST_F(Handshake, OnlyTheEntryPointsAreExported)
{
    QProcess nm;
    nm.start("nm", {"--dynamic", "--defined-only", "--just-symbols", host().pluginPath()});
    ASSERT_TRUE(nm.waitForFinished(-1));

    const QStringList symbols = QString(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The match is exact: a symbol exported by accident fails the test just like a missing one.
    EXPECT_THAT(symbols, testing::UnorderedElementsAreArray<QString>(
                             {"PIExportHFTs", "PIHandshake", "PIImportReplaceAndRegister", "PIInit", "PILoadMenuBarUI",
                              "PILoadRibbonUI", "PILoadStatusBarUI", "PILoadToolBarUI", "PIMakeToken",
                              "PIReleaseMenuBarUI", "PIReleaseToolBarUI", "PISetupSDK", "PIUnload", "_gPID",
                              "_gpCoreHFTMgr", "qt_plugin_instance", "qt_plugin_query_metadata", "theApp"}));
}

} // namespace
