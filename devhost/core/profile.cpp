#include "devhost/core/profile.h"

#include "devhost/core/entry_table.h"
#include "devhost/core/facts.h"
#include "devhost/core/strings.h"
#include "sdk/entries/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <stdexcept>

namespace devhost {
namespace {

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

    QCoreApplication::setOrganizationName(QStringLiteral("AiAssistant"));
    QCoreApplication::setApplicationName(QStringLiteral("devhost"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    if (!folder.isEmpty())
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir(folder).absolutePath());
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
