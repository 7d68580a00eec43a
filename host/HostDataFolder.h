#ifndef HOSTDATAFOLDER_H
#define HOSTDATAFOLDER_H

#include <QString>

// The host's own data folder (settings) and the simulated device's folder below it.
class HostDataFolder
{
public:
    // Creates the folders, points the SDK at the device folder unless KRVO_DATA_DIR is
    // already set, lays out the folders the plug-ins write into and seeds the default
    // settings. Must run before the first SDK call. Returns the host's data folder.
    static QString Prepare();
    // The folder the simulated device keeps its phonebooks and device.ini in.
    static QString DeviceFolder();
    // The update agent's folder, beside the SDK's log folder, that the plug-ins' usage
    // reports go into ("<parent of the log folder>/OnlineUpdate/UpdateInfo"); empty when
    // the SDK has no log folder.
    static QString UpdateInfoFolder();

private:
    static void seedDefaultSettings();
    static void seedSetting(const QString& strGroup, const QString& strKey, const QString& strValue);
};

#endif
