#include "common/files.h"

#include "toolkit/core/strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QThread>
#include <QTime>

#include <dlfcn.h>

using VUVUre::toQString;

namespace Common {
namespace {

constexpr qint64 kBytesPerMiB = 1024 * 1024;
constexpr int kRemovalChecks = 1000;
constexpr int kRemovalPauseMs = 10;

QString unusedNameBeside(const QString& path)
{
    for (int number = QTime::currentTime().msecsSinceStartOfDay();; ++number) {
        QString candidate = path + '.' + QString::number(number) + QFileInfo(path).fileName();
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

bool moveOver(const QString& source, const QString& destination)
{
    const QString temporary = unusedNameBeside(destination);
    if (!QFile::rename(source, temporary))
        return false;
    if (QFileInfo::exists(destination) && !QFile::remove(destination))
        return false;

    // A network volume may go on showing a removed file for a while.
    for (int check = 0; check < kRemovalChecks && QFileInfo::exists(destination); ++check)
        QThread::msleep(kRemovalPauseMs);
    return QFile::rename(temporary, destination);
}

} // namespace

void Getwsplitpaths(const std::wstring& path, std::wstring& folder, std::wstring& name, std::wstring& extension)
{
    const QFileInfo file(toQString(path));
    folder = folderOf(path);
    name = file.completeBaseName().toStdWString();
    extension = L'.' + file.suffix().toStdWString();
}

std::wstring folderOf(const std::wstring& path)
{
    const QString folder = QFileInfo(toQString(path)).absolutePath();
    return folder.toStdWString() + (folder.endsWith('/') ? L"" : L"/");
}

std::wstring fileNameOf(const std::wstring& path)
{
    return path.substr(path.rfind(L'/') + 1);
}

bool PathFileExists(const std::wstring& path)
{
    return QFileInfo::exists(toQString(path));
}

bool PathIsDirectory(const std::wstring& path)
{
    return QFileInfo(toQString(path)).isDir();
}

bool CreateDirectory(const std::wstring& path)
{
    return QDir().mkpath(toQString(path));
}

bool DeleteFile(const std::wstring& path)
{
    return QFile::remove(toQString(path));
}

bool CopyFile(const std::wstring& source, const std::wstring& destination, bool failIfExists)
{
    return CopyFile(toQString(source), toQString(destination), failIfExists);
}

bool CopyFile(const QString& source, const QString& destination, bool failIfExists)
{
    if (!failIfExists && QFileInfo::exists(destination)) {
        // Removing the destination must not take the source with it, or leave nothing in its place.
        const QString original = QFileInfo(source).canonicalFilePath();
        if (original.isEmpty() || original == QFileInfo(destination).canonicalFilePath() || !QFile::remove(destination))
            return false;
    }
    return QFile::copy(source, destination);
}

bool SafeCopyFile(const std::wstring& source, const std::wstring& destination, bool copy)
{
    return copy ? CopyFile(source, destination, true) : moveOver(toQString(source), toQString(destination));
}

sdk::FileStream GetFilestream(const std::wstring& path)
{
    QFile file(toQString(path));
    if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        file.remove();
    return sdk::FileStream(HostFileStreamOpen(path.c_str(), 0, nullptr));
}

std::wstring GetTempPath()
{
    return QDir::tempPath().toStdWString() + L'/';
}

std::wstring GetTempFileName(const std::wstring& folder, const std::wstring& prefix, unsigned /*unused*/)
{
    QTemporaryFile file(toQString(folder + prefix + L"XXXXXX"));
    return file.open() ? file.fileName().toStdWString() : std::wstring();
}

double GetAvailMem()
{
    const qint64 freeMiB = QStorageInfo(QDir::homePath()).bytesFree() / kBytesPerMiB;
    return static_cast<double>(freeMiB);
}

bool CheckSpace(double /*size*/)
{
    return true;
}

void SetFileAttributes(const std::wstring& /*path*/, unsigned /*attributes*/) {}

std::wstring GetLongPathName(const std::wstring& path)
{
    return path;
}

int freeLibrary(void* handle)
{
    return dlclose(handle);
}

} // namespace Common
