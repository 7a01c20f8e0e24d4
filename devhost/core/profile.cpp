#include "devhost/core/profile.h"

#include "devhost/core/entry_table.h"
#include "devhost/core/facts.h"
#include "devhost/core/strings.h"
#include "sdk/entries/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace devhost {
namespace {

/// The temporary folders of the profiles that exist. Those that are still here when the program ends go with them: Qt
/// ends it with exit() when it loses its display, and the profiles, which live on the stack of main(), are left
/// behind then. Plain system calls remove them, since Qt may have gone already.
class LeftAtExit
{
public:
    static LeftAtExit& instance()
    {
        static LeftAtExit folders;
        return folders;
    }

    void add(const QString& path)
    {
        struct stat status {
        };
        const QByteArray name = QFile::encodeName(path);
        if (::lstat(name.constData(), &status) != 0)
            return;
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_folders.push_back({name.toStdString(), status.st_dev, status.st_ino});
    }

    void remove(const QString& path)
    {
        const std::string name = QFile::encodeName(path).toStdString();
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_folders.erase(std::remove_if(m_folders.begin(), m_folders.end(),
                                       [&name](const Folder& folder) { return folder.path == name; }),
                        m_folders.end());
    }

    ~LeftAtExit()
    {
        // A child that was forked and ended through exit() has copies of its parent's folders, which are not its own.
        if (::getpid() != m_process)
            return;
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (const Folder& folder : m_folders)
            removeIfSame(folder);
    }

    Q_DISABLE_COPY_MOVE(LeftAtExit)

private:
    LeftAtExit() = default;

    struct Folder {
        std::string path;
        dev_t device;
        ino_t inode;
    };

    /// Nothing else that came to have the folder's name, and nothing outside it that a link inside points to.
    static void removeIfSame(const Folder& folder)
    {
        struct stat status {
        };
        if (::lstat(folder.path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_dev != folder.device
            || status.st_ino != folder.inode)
            return;
        constexpr int kOpenFolders = 16;
        ::nftw(folder.path.c_str(), removeEntry, kOpenFolders, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
    }

    /// Goes on when an entry cannot be removed: the rest can.
    static int removeEntry(const char* entry, const struct stat* /*status*/, int kind, FTW* /*place*/)
    {
        const bool isFolder = kind == FTW_DP || kind == FTW_DNR;
        [[maybe_unused]] const int failed = isFolder ? ::rmdir(entry) : ::unlink(entry);
        return 0;
    }

    std::mutex m_mutex;
    std::vector<Folder> m_folders;
    const pid_t m_process = ::getpid();
};

QString temporaryFolderTemplate(const QString& folder)
{
    const QDir parent(folder.isEmpty() ? QDir::tempPath() : folder);
    parent.mkpath(QStringLiteral("."));
    return parent.absoluteFilePath(QStringLiteral("devhost-XXXXXX"));
}

/// QSettings takes a backslash for a slash and drops a final one, so registry keys and empty keys fit too.
QString keyOf(const wchar_t* section, const wchar_t* key)
{
    return QString::fromWCharArray(section) + '/' + QString::fromWCharArray(key);
}

bool write(const QString& key, const QVariant& value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
    // The page's stored data is in there.
    QFile::setPermissions(settings.fileName(), QFile::ReadOwner | QFile::WriteOwner);
    return settings.status() == QSettings::NoError;
}

QString modeGroup(const Facts& facts)
{
    return facts.continuousMode ? QStringLiteral("Continuous") : QStringLiteral("Classic");
}

} // namespace

Profile::Profile(const QString& folder)
    : m_temporaryFolder(temporaryFolderTemplate(folder))
{
    if (!m_temporaryFolder.isValid())
        throw std::runtime_error("Cannot make a temporary folder: " + m_temporaryFolder.errorString().toStdString());
    LeftAtExit::instance().add(m_temporaryFolder.path());

    QCoreApplication::setOrganizationName(QStringLiteral("AiAssistant"));
    QCoreApplication::setApplicationName(QStringLiteral("devhost"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    if (!folder.isEmpty())
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir(folder).absolutePath());
}

Profile::~Profile()
{
    LeftAtExit::instance().remove(m_temporaryFolder.path());
}

void bindSettings(EntryTable& table, const Facts& facts)
{
    using Text = const wchar_t*;
    table.bind<HostConfigWriteInt>([](Text section, Text key, int value) { return write(keyOf(section, key), value); });
    table.bind<HostConfigWriteString>(
        [](Text section, Text key, Text value) { return write(keyOf(section, key), QString::fromWCharArray(value)); });
    table.bind<HostConfigReadInt>(
        [](Text section, Text key, int fallback) { return QSettings().value(keyOf(section, key), fallback).toInt(); });
    table.bind<HostConfigReadString>([](Text section, Text key, Text fallback, _t_ZT_WideString** out) {
        assign(out, QSettings().value(keyOf(section, key), QString::fromWCharArray(fallback)).toString());
    });
    table.bind<HostAppReadRegistryString>([](Text key, Text name, _t_ZT_WideString** out) {
        assign(out, QSettings().value(keyOf(key, name)).toString());
    });

    table.bind<HostAppWriteSetting>([&facts](const QString& section, const QString& key, const QVariant& value) {
        // The plug-in enters the group "Continuous" only when there is also a key of that name.
        if (facts.continuousMode)
            write(modeGroup(facts), true);
        write(modeGroup(facts) + '/' + section + '/' + key, value);
    });
    table.bind<HostAppReadSetting>([&facts](const QString& section, const QString& key, const QVariant& fallback) {
        return QSettings().value(modeGroup(facts) + '/' + section + '/' + key, fallback);
    });
}

} // namespace devhost
