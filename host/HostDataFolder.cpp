#include "HostDataFolder.h"

#include <QDir>

#include "CommonUtils.h"

QString HostDataFolder::Prepare()
{
    const QString strDataFolder = CommonUtils::GetHostDataPath();
    QDir().mkpath(strDataFolder);
    if (qEnvironmentVariableIsEmpty("KRVO_DATA_DIR")) {
        const QString strDevice = strDataFolder + QStringLiteral("/device");
        QDir().mkpath(strDevice);
        qputenv("KRVO_DATA_DIR", QFile::encodeName(strDevice));
    }
    seedDefaultSettings();
    qDebug("host data folder: %s, device folder: %s", qUtf8Printable(strDataFolder),
           qUtf8Printable(DeviceFolder()));
    return strDataFolder;
}

QString HostDataFolder::DeviceFolder()
{
    return QDir::cleanPath(qEnvironmentVariable("KRVO_DATA_DIR"));
}

void HostDataFolder::seedDefaultSettings()
{
    // This host has a voice-call plug-in, so calls are offered unless the user turned
    // them off.
    if (CommonUtils::GetSettings(QStringLiteral("callui"), QStringLiteral("callvoice")).isEmpty())
        CommonUtils::SetSettings(QStringLiteral("callui"), QStringLiteral("callvoice"),
                                 QStringLiteral("1"));
}
