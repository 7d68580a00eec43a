/*
 * Keeps the host's settings as "group/key" entries of one INI file in the data folder. GetSettings
 * and SetSettings each open a new QSettings under a shared mutex, so no values are held here
 * between calls. The path is worked out anew each time and follows the environment variable.
 */
#include "CommonUtils.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>

namespace {
QMutex& settingsMutex()
{
    static QMutex mutex;
    return mutex;
}

QString settingsKey(const QString& group, const QString& key)
{
    return group + QLatin1Char('/') + key;
}
}  // namespace

QString CommonUtils::GetHostDataPath()
{
    const QString fromEnvironment = qEnvironmentVariable("ADDRBOOK_HOST_DATA_DIR");
    if (!fromEnvironment.isEmpty()) {
        return QDir::cleanPath(fromEnvironment);
    }
    return QDir::homePath() + QStringLiteral("/.local/share/addrbook-host");
}

QString CommonUtils::GetSettingsFilePath()
{
    return GetHostDataPath() + QStringLiteral("/settings.ini");
}

QString CommonUtils::GetSettings(const QString& group, const QString& key)
{
    if (group.isEmpty() || key.isEmpty()) {
        return QString();
    }
    QMutexLocker locker(&settingsMutex());
    QSettings settings(GetSettingsFilePath(), QSettings::IniFormat);
    return settings.value(settingsKey(group, key)).toString();
}

void CommonUtils::SetSettings(const QString& group, const QString& key, const QString& value)
{
    if (group.isEmpty() || key.isEmpty()) {
        qWarning("CommonUtils::SetSettings: empty group or key");
        return;
    }
    QMutexLocker locker(&settingsMutex());
    // The folder may not exist before the first write; mkpath also succeeds when it is already
    // there.
    QDir().mkpath(GetHostDataPath());
    QSettings settings(GetSettingsFilePath(), QSettings::IniFormat);
    // An empty value counts as unset, so it is stored as no value at all.
    if (value.isEmpty()) {
        settings.remove(settingsKey(group, key));
    } else {
        settings.setValue(settingsKey(group, key), value);
    }
    // Writes the file now, so that status() below reports this write; left to the destructor, a
    // failure would go unnoticed.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qWarning("CommonUtils::SetSettings: cannot write %s", qUtf8Printable(GetSettingsFilePath()));
    }
}
