#pragma once

/// \file
/// What passes between the host and the plug-in as it is loaded.
///
/// The host calls, in this order: IZK_PIMain::PIMain() on the Qt plug-in instance, the set-up function that this hands
/// back, the handshake function that the set-up registers, the init function, the ribbon loader for each main window,
/// OnRibbonPageCreated for each ribbon page, and at last the unload function. All run on its user-interface thread.

#include "sdk/entry.h"

#include <QObject>

#include <cstddef>

namespace sdk {

/// The version of this exchange. The plug-in refuses any other.
inline constexpr int kHandshakeVersion = 0x10000;

/// The version of the function tables that the plug-in was built for.
inline constexpr int kSdkVersion = 0x1000000;

/// The set-up and the handshake function. They answer 1, or 0 for a version that they do not know.
using StageProc = int (*)(int version, void* record);
using MakeTokenProc = int (*)(const wchar_t* source, void* target, int length);
using LifecycleProc = int (*)();
using WindowProc = void (*)(void* mainWindow);

} // namespace sdk

/// What the Qt plug-in instance offers.
class IZK_PIMain
{
public:
    virtual ~IZK_PIMain() = default;
    virtual int PIMain(int* version, sdk::StageProc* setup) = 0;
};

#define IZK_PIMain_iid "ZorvoLumen.plugins.ReplaceWithYourPluginName"
Q_DECLARE_INTERFACE(IZK_PIMain, IZK_PIMain_iid)

/// The record that the set-up function receives.
struct PISetupSDKData {
    void* reserved0[2] = {};
    void (*SetHandshakeProc)(PISetupSDKData*, sdk::StageProc) = nullptr;
    const sdk::CoreManager* (*GetCoreHFTMgr)(int version, PISetupSDKData*) = nullptr;
    void (*SetSDKVersion)(PISetupSDKData*, int) = nullptr;
    void (*SetMakeTokenProc)(PISetupSDKData*, sdk::MakeTokenProc) = nullptr;
    void* reserved48 = nullptr;
    void (*SetPluginVersion)(PISetupSDKData*, const char*) = nullptr;
};
static_assert(offsetof(PISetupSDKData, SetHandshakeProc) == 16);
static_assert(offsetof(PISetupSDKData, SetMakeTokenProc) == 40);
static_assert(offsetof(PISetupSDKData, SetPluginVersion) == 56);

/// How the host has the plug-in add to its user interface. The host copies the record.
struct _zk_pluginui_callbacks_ {
    std::size_t size = sizeof(_zk_pluginui_callbacks_);
    sdk::WindowProc LoadMenuBarUI = nullptr;
    sdk::WindowProc ReleaseMenuBarUI = nullptr;
    sdk::WindowProc LoadToolBarUI = nullptr;
    sdk::WindowProc ReleaseToolBarUI = nullptr;
    sdk::WindowProc LoadRibbonUI = nullptr;
    sdk::WindowProc LoadStatusBarUI = nullptr;
    void* reserved56[2] = {};
    sdk::WindowProc LoadRibbonUIAgain = nullptr;
    void (*OnRibbonPageCreated)(void* client, const wchar_t* page) = nullptr;
};
static_assert(sizeof(_zk_pluginui_callbacks_) == 88);
static_assert(offsetof(_zk_pluginui_callbacks_, LoadRibbonUIAgain) == 72);

/// What the host shows about a plug-in.
struct ZT_PluginInfo {
    const wchar_t* text = nullptr;
    const wchar_t* description = nullptr;
    const wchar_t* copyright = nullptr;
};
static_assert(sizeof(ZT_PluginInfo) == 24);

/// The record that the handshake function receives.
struct PIHandshakeData_V0100 {
    void* reserved0[3] = {};
    void (*SetPluginNames)(PIHandshakeData_V0100*, const char* internalName, const wchar_t* displayName) = nullptr;
    void (*SetExportHFTsProc)(PIHandshakeData_V0100*, sdk::LifecycleProc) = nullptr;
    void (*SetImportReplaceAndRegisterProc)(PIHandshakeData_V0100*, sdk::LifecycleProc) = nullptr;
    void (*SetInitProc)(PIHandshakeData_V0100*, sdk::LifecycleProc) = nullptr;
    void (*SetUnloadProc)(PIHandshakeData_V0100*, sdk::LifecycleProc) = nullptr;
    void (*SetUICallbacks)(PIHandshakeData_V0100*, const _zk_pluginui_callbacks_*) = nullptr;
    void* reserved72 = nullptr;
    void (*SetPluginInfo)(PIHandshakeData_V0100*, ZT_PluginInfo) = nullptr;
};
static_assert(offsetof(PIHandshakeData_V0100, SetPluginNames) == 24);
static_assert(offsetof(PIHandshakeData_V0100, SetUICallbacks) == 64);
static_assert(offsetof(PIHandshakeData_V0100, SetPluginInfo) == 80);
