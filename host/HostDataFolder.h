#ifndef HOSTDATAFOLDER_H
#define HOSTDATAFOLDER_H

#include <QString>

// The host's own data folder (settings) and the simulated device's folder below it.
class HostDataFolder
{
public:
    // Creates the folders and points the SDK at the device folder unless KRVO_DATA_DIR is
    // already set. Must run before the first SDK call. Returns the host's data folder.
    static QString Prepare();
    // The folder the simulated device keeps its phonebooks and device.ini in.
    static QString DeviceFolder();

private:
    static void seedDefaultSettings();
};

#endif
