#pragma once

/// \file
/// The functions that the host calls, besides the two of Qt's plug-in mechanism. sdk/records/handshake.h gives their
/// order. Those that answer an int answer 1 for success.

#include <QtGlobal>

extern "C" {

/// Keeps the host's core manager, and registers PIMakeToken() and PIHandshake() with a PISetupSDKData.
Q_DECL_EXPORT int PISetupSDK(int version, void* record);

/// Names the plug-in, and registers the functions below with a PIHandshakeData_V0100.
Q_DECL_EXPORT int PIHandshake(int version, void* record);

/// Fills \p target with \p length bytes of \p source, enciphered with the key that the host knows too.
Q_DECL_EXPORT int PIMakeToken(const wchar_t* source, void* target, int length);

/// The plug-in exports no table and replaces nothing.
Q_DECL_EXPORT int PIExportHFTs();
Q_DECL_EXPORT int PIImportReplaceAndRegister();

/// Makes the application object and starts the client check. Answers 0 when the host's gate refuses.
Q_DECL_EXPORT int PIInit();
Q_DECL_EXPORT int PIUnload();

/// Gives a main window the assistant's entries, as soon as the client check allows it.
Q_DECL_EXPORT void PILoadRibbonUI(void* mainWindow);

/// These do nothing: the assistant lives on the ribbon.
Q_DECL_EXPORT void PILoadMenuBarUI(void* mainWindow);
Q_DECL_EXPORT void PIReleaseMenuBarUI(void* mainWindow);
Q_DECL_EXPORT void PILoadToolBarUI(void* mainWindow);
Q_DECL_EXPORT void PIReleaseToolBarUI(void* mainWindow);
Q_DECL_EXPORT void PILoadStatusBarUI(void* mainWindow);
}
