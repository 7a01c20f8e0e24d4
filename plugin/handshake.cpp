/*
 * Introduces the plug-in to the host in two steps. PISetupSDK() stores the host's function manager
 * and names PIMakeToken() and PIHandshake(); PIHandshake() then hands over the functions for
 * start, user interface and unloading. Both return 0 for a version other than
 * sdk::kHandshakeVersion and 1 when done.
 */
#include "sdk/records/handshake.h"

#include "build_settings.h"
#include "plugin/entry_points.h"
#include "plugin/ribbon_pages.h"
#include "sdk/callbacks.h"
#include "sdk/entries/codecs.h"

#include <cstring>

namespace {

_zk_pluginui_callbacks_ userInterfaceCallbacks()
{
    _zk_pluginui_callbacks_ callbacks;
    callbacks.LoadMenuBarUI = PILoadMenuBarUI;
    callbacks.ReleaseMenuBarUI = PIReleaseMenuBarUI;
    callbacks.LoadToolBarUI = PILoadToolBarUI;
    callbacks.ReleaseToolBarUI = PIReleaseToolBarUI;
    callbacks.LoadRibbonUI = PILoadRibbonUI;
    callbacks.LoadStatusBarUI = PILoadStatusBarUI;
    // The same function serves both entries, so loading the ribbon has to bear being asked for
    // more than once.
    callbacks.LoadRibbonUIAgain = PILoadRibbonUI;
    callbacks.OnRibbonPageCreated = sdk::callback<OnRibbonPageCreated>;
    return callbacks;
}

} // namespace

int PISetupSDK(int version, void* record)
{
    // The version is checked before the record is touched, because the cast below is right for
    // this version alone.
    if (version != sdk::kHandshakeVersion)
        return 0;

    auto* setup = static_cast<PISetupSDKData*>(record);
    _gpCoreHFTMgr = setup->GetCoreHFTMgr(version, setup);
    setup->SetMakeTokenProc(setup, PIMakeToken);
    setup->SetHandshakeProc(setup, PIHandshake);
    setup->SetSDKVersion(setup, sdk::kSdkVersion);
    setup->SetPluginVersion(setup, build_settings::kPluginVersion);
    return 1;
}

int PIHandshake(int version, void* record)
{
    if (version != sdk::kHandshakeVersion)
        return 0;

    auto* handshake = static_cast<PIHandshakeData_V0100*>(record);
    const _zk_pluginui_callbacks_ callbacks = userInterfaceCallbacks();
    handshake->SetPluginNames(handshake, "ZorvoInnerPluginAiAssistant", L"AiAssistant");
    handshake->SetExportHFTsProc(handshake, PIExportHFTs);
    handshake->SetImportReplaceAndRegisterProc(handshake, PIImportReplaceAndRegister);
    handshake->SetInitProc(handshake, PIInit);
    handshake->SetUICallbacks(handshake, &callbacks);
    handshake->SetUnloadProc(handshake, PIUnload);
    return 1;
}

// Copies the source to the target and has the host encrypt it there, so the source stays as it
// was. The length counts bytes, not characters: 8 covers four wchar_t where these take two bytes.
int PIMakeToken(const wchar_t* source, void* target, int length)
{
    // A negative length would turn into a huge size in the cast.
    if (length > 0)
        std::memcpy(target, source, static_cast<std::size_t>(length));
    // The size less one leaves out the terminator of the key's text; this works only while
    // kTokenKey is an array of single bytes, not a pointer.
    return HostCryptoCryptBlock(target, length, build_settings::kTokenKey, sizeof(build_settings::kTokenKey) - 1);
}

int PIExportHFTs()
{
    return 1;
}

int PIImportReplaceAndRegister()
{
    return 1;
}

// The empty functions from here on only fill their places in the record; the plug-in's interface
// is loaded through the ribbon entries.
void PILoadMenuBarUI(void* /*mainWindow*/) {}

void PIReleaseMenuBarUI(void* /*mainWindow*/) {}

void PILoadToolBarUI(void* /*mainWindow*/) {}

void PIReleaseToolBarUI(void* /*mainWindow*/) {}

void PILoadStatusBarUI(void* /*mainWindow*/) {}
