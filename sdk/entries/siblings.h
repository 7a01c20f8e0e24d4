#pragma once

/// \file
/// The tables of the host's other plug-ins.

#include "sdk/entries/xml.h"
#include "sdk/extension.h"

#include <QString>

class QWidget;

/// The login plug-in, which owns the user's account.
inline constexpr Extension LoginExt{"login", 102, nullptr};
/// The token is empty while nobody is signed in.
inline constexpr ExtensionEntry<LoginExt, 0, void(QString* user, QString* token)> LoginExtGetUserToken;
/// Modal; non-zero when the user signed in.
inline constexpr ExtensionEntry<LoginExt, 2, int(const QString* text)> LoginExtOpenSignInDlg;
inline constexpr ExtensionEntry<LoginExt, 5, void(bool* out)> LoginExtIsAutoSignIn;
/// Non-zero on success. The callbacks arrive on the user-interface thread and cannot be withdrawn.
inline constexpr ExtensionEntry<LoginExt, 6, int(void (*onSignIn)(const QString*))> LoginExtRegisterSignInEvent;
inline constexpr ExtensionEntry<LoginExt, 7, int(void (*onSignOut)())> LoginExtRegisterSignOutEvent;
inline constexpr ExtensionEntry<LoginExt, 26, void(QString* out)> LoginExtGetCurHostUrl;
inline constexpr ExtensionEntry<LoginExt, 27, void(QString domain, QString name, QString* out)>
    LoginExtGetWebServiceUrlByDomain;
inline constexpr ExtensionEntry<LoginExt, 28, void(QString* out)> LoginExtGetRecordHostUrl;
inline constexpr ExtensionEntry<LoginExt, 39, void(QString endPoint, QString user, QString key, QString* out)>
    LoginExtGetRegionApiListHost;

inline constexpr Extension OcrExt{"OCRRecognition extension HFT", 1, L"ZorvoInnerPluginOCRRecognition"};
/// True when recognition of the active document was started.
inline constexpr ExtensionEntry<OcrExt, 1, bool(QWidget* mainFrame, int, int)> OcrExtRecognize;
/// Why the last start failed.
inline constexpr ExtensionEntry<OcrExt, 13, int()> OcrExtGetLastError;

inline constexpr Extension PageFormatExt{"PageFormat Extension HFT", 1, L"ZorvoInnerPluginPageformat"};
/// Zero on success.
inline constexpr ExtensionEntry<PageFormatExt, 8, int(_t_ZPD_Document*, const char*)> PageFormatExtRemoveWatermark;

inline constexpr Extension DocProcessExt{"ZorvoDocProcess extension HFT", 1, L"ZorvoInnerPluginDocProcess"};
inline constexpr ExtensionEntry<DocProcessExt, 40, void(_t_ZK_Document*, const char* key, _t_ZT_WideString** out)>
    DocProcessExtGetDocProperty;

namespace sdk {

/// The action wizard may give other numbers too. As a verdict, any other counts as Accepted.
enum class WizardVerdict : int { Unavailable = 0, Refused = 1, Accepted = 2 };
enum class WizardOutcome : int { Failed = 0, Done = 2, Cancelled = 3 };

} // namespace sdk

/// The action wizard, which carries out a command on the active document. The command stays the caller's:
/// \code
/// <Command name="DeletePages" …><Items><Item name="PageArray" type="text" value="2-3"/></Items></Command>
/// \endcode
inline constexpr Extension ActionWizardExt{"ActionWizard extension HFT", 1, L"ZorvoInnerPluginActionWizard"};
inline constexpr ExtensionEntry<ActionWizardExt, 1, sdk::WizardOutcome(_t_ZT_XmlElement* command)> ActionWizardExtRun;
/// Asked before the command is run.
inline constexpr ExtensionEntry<ActionWizardExt, 2, sdk::WizardVerdict(_t_ZT_XmlElement* command)>
    ActionWizardExtEntry2;
