#include "HostDataFolder.h"

#include <QDir>

#include "CommonUtils.h"
#include "krvo_sdk.h"

QString HostDataFolder::Prepare()
{
    const QString strDataFolder = CommonUtils::GetHostDataPath();
    QDir().mkpath(strDataFolder);
    if (qEnvironmentVariableIsEmpty("KRVO_DATA_DIR")) {
        const QString strDevice = strDataFolder + QStringLiteral("/device");
        QDir().mkpath(strDevice);
        qputenv("KRVO_DATA_DIR", QFile::encodeName(strDevice));
    }
    const QString strUpdateInfo = UpdateInfoFolder();
    if (strUpdateInfo.isEmpty() || !QDir().mkpath(strUpdateInfo))
        qWarning("the update agent's folder %s could not be made", qUtf8Printable(strUpdateInfo));
    seedDefaultSettings();
    qInfo("host data folder: %s, device folder: %s", qUtf8Printable(strDataFolder),
           qUtf8Printable(DeviceFolder()));
    return strDataFolder;
}

QString HostDataFolder::DeviceFolder()
{
    return QDir::cleanPath(qEnvironmentVariable("KRVO_DATA_DIR"));
}

QString HostDataFolder::UpdateInfoFolder()
{
    char16_t* pszLog = nullptr;
    if (KRVO_GetLogDirectory(&pszLog) != 0 || !pszLog)
        return QString();
    QString strLog = QString::fromUtf16(pszLog);
    delete[] pszLog;
    // The log folder ends with "/": its parent is the text up to the slash before.
    strLog.chop(1);
    const int iSlash = strLog.lastIndexOf(QLatin1Char('/'));
    if (iSlash < 0)
        return QString();
    return strLog.left(iSlash + 1) + QStringLiteral("OnlineUpdate/UpdateInfo");
}

void HostDataFolder::seedDefaultSettings()
{
    // This host has a voice-call plug-in, so calls are offered unless the user turned
    // them off.
    seedSetting(QStringLiteral("callui"), QStringLiteral("callvoice"), QStringLiteral("1"));
    // The word the product uses for its card in the SIM node's caption: "UIM" for
    // product type 1, "SIM" for every other.
    seedSetting(QStringLiteral("customize"), QStringLiteral("simtype"), QStringLiteral("SIM"));
    seedSetting(QStringLiteral("customize"), QStringLiteral("uimtype"), QStringLiteral("UIM"));
}

// Writes the value unless the setting holds one already.
void HostDataFolder::seedSetting(const QString& strGroup, const QString& strKey,
                                 const QString& strValue)
{
    if (CommonUtils::GetSettings(strGroup, strKey).isEmpty())
        CommonUtils::SetSettings(strGroup, strKey, strValue);
}
