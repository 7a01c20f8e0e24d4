#include "devhost/core/profile.h"

#include "devhost/core/entry_table.h"
#include "devhost/core/facts.h"
#include "devhost/core/strings.h"
#include "sdk/entries/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace devhost {
namespace {

/// The temporary folders of the profiles that exist, and how they go: with their profiles, or when the program ends
/// through exit() first. Qt ends it so when it loses its display, and the profiles, which live on the stack of main(),
/// are left behind then. Plain system calls remove them, since Qt may have gone already.
///
/// A folder goes with what it holds and nothing else: not another folder that came to have its name, nothing that a
/// link inside points to, and nothing of a file system mounted inside, even where that is a folder of the same one.
class OwnFolders
{
public:
    static OwnFolders& instance()
    {
        static OwnFolders folders;
        return folders;
    }

    /// Whether the folder is there to be added.
    bool add(const QString& path)
    {
        const std::optional<Folder> folder = Folder::at(QFile::encodeName(path).toStdString());
        if (!folder)
            return false;
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_folders.push_back(*folder);
        return true;
    }

    /// Removes the folder now, when it is still the one that was added.
    void remove(const QString& path)
    {
        const std::string name = QFile::encodeName(path).toStdString();
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = std::find_if(m_folders.begin(), m_folders.end(),
                                        [&name](const Folder& folder) { return folder.path == name; });
        if (found == m_folders.end())
            return;
        removeIfSame(*found);
        m_folders.erase(found);
    }

    ~OwnFolders()
    {
        // A child that was forked and ended through exit() has copies of its parent's folders, which are not its own.
        if (::getpid() != m_process)
            return;
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (const Folder& folder : m_folders)
            removeIfSame(folder);
    }

    Q_DISABLE_COPY_MOVE(OwnFolders)

private:
    OwnFolders() = default;

    struct Folder {
        std::string path;
        dev_t device;
        ino_t inode;
        std::optional<uint64_t> mount;

        static std::optional<Folder> at(const std::string& path)
        {
            struct stat status {
            };
            if (::lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
                return std::nullopt;
            return Folder{path, status.st_dev, status.st_ino, mountOf(path.c_str())};
        }

        bool isSame(const Folder& other) const { return device == other.device && inode == other.inode; }
    };

    /// The mount that \p path is on, which tells a folder bound inside apart from its own file system; none when the
    /// system does not say.
    static std::optional<uint64_t> mountOf(const char* path)
    {
        struct statx status {
        };
        if (::statx(AT_FDCWD, path, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_MNT_ID, &status) != 0
            || !(status.stx_mask & STATX_MNT_ID))
            return std::nullopt;
        return status.stx_mnt_id;
    }

    static void removeIfSame(const Folder& folder)
    {
        const std::optional<Folder> now = Folder::at(folder.path);
        if (!now || !now->isSame(folder))
            return;
        constexpr int kOpenFolders = 16;
        t_removing = &folder;
        ::nftw(folder.path.c_str(), removeEntry, kOpenFolders, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
        t_removing = nullptr;
    }

    /// Goes on when an entry cannot be removed: the rest can. A folder that holds a mount stays, as it cannot go.
    static int removeEntry(const char* entry, const struct stat* /*status*/, int kind, FTW* /*place*/)
    {
        if (t_removing->mount && mountOf(entry) != t_removing->mount)
            return 0;
        const bool isFolder = kind == FTW_DP || kind == FTW_DNR;
        [[maybe_unused]] const int failed = isFolder ? ::rmdir(entry) : ::unlink(entry);
        return 0;
    }

    /// The folder that removeEntry() is removing from.
    static inline thread_local const Folder* t_removing = nullptr;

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
    // Qt would remove whatever has the name by then, with what is mounted inside.
    m_temporaryFolder.setAutoRemove(!OwnFolders::instance().add(m_temporaryFolder.path()));

    QCoreApplication::setOrganizationName(QStringLiteral("AiAssistant"));
    QCoreApplication::setApplicationName(QStringLiteral("devhost"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    if (!folder.isEmpty())
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir(folder).absolutePath());
}

Profile::~Profile()
{
    OwnFolders::instance().remove(m_temporaryFolder.path());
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
