#include "common/files.h"
#include "common/text.h"
#include "document/services.h"
#include "sdk/entries/app.h"
#include "sdk/strings.h"
#include "toolkit/core/strings.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr wchar_t kFolderName[] = L"AIAssistant";

std::wstring hostTemporaryFolder()
{
    std::wstring folder = sdk::wideResult(HostAppGetTempFolder);
    if (!Common::WStrendsWith(folder, L"/") && !Common::WStrendsWith(folder, L"\\"))
        folder += L'/';
    return folder;
}

QString canonicalPath(const std::wstring& path)
{
    return QFileInfo(VUVUre::toQString(path)).canonicalFilePath();
}

} // namespace

std::wstring CAiAsstUtils::GetZQTempFolder(bool trailingSlash)
{
    return hostTemporaryFolder() + kFolderName + (trailingSlash ? L"/" : L"");
}

std::wstring CAiAsstUtils::GetZQTempPath()
{
    const std::wstring parent = GetZQTempFolder(true);
    Common::CreateDirectory(parent);

    const std::wstring folder = Common::GetTempFileName(parent, L"FAI", 0);
    if (folder.empty())
        return {};
    Common::DeleteFile(folder);
    return Common::CreateDirectory(folder) ? folder + L'/' : std::wstring();
}

void CAiAsstUtils::DeleteDir(const std::wstring& path)
{
    // Our folder's own name is not resolved: were it a link, what it points at would not be ours to delete.
    const QString hostFolder = canonicalPath(hostTemporaryFolder());
    const QString ownFolder = QDir(hostFolder).filePath(VUVUre::toQString(kFolderName));
    const QString target = canonicalPath(path);
    if (!hostFolder.isEmpty() && (target == ownFolder || target.startsWith(ownFolder + '/')))
        QDir(target).removeRecursively();
}
