#include "common/environment.h"

#include "build_settings.h"
#include "common/host_strings.h"
#include "sdk/entries/app.h"
#include "sdk/entries/codecs.h"
#include "sdk/strings.h"

#include <QClipboard>
#include <QGuiApplication>

#include <pwd.h>
#include <unistd.h>

namespace Common {

std::wstring GetClipboardText(QWidget*)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().toStdWString() : std::wstring();
}

void GetUserName(std::wstring& name)
{
    if (const passwd* account = getpwuid(geteuid()))
        name = QString::fromLatin1(account->pw_gecos).toStdWString();
}

bool IsDarkMode()
{
    return HostAppIsDarkSkin();
}

std::wstring GetAppTitle()
{
    return sdk::wideResult(HostAppGetTitle);
}

std::wstring DecodeURLDomain()
{
    const sdk::Base64Decoder decoder(HostBase64DecoderNew(sdk::kBase64Padding));
    const sdk::ByteString encoded(build_settings::kUrlDomainBase64);
    return ToWString(sdk::byteResult(HostBase64DecoderDecode, decoder, encoded));
}

} // namespace Common
