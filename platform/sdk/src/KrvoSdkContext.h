#ifndef KRVO_SDK_CONTEXT_H
#define KRVO_SDK_CONTEXT_H

#include "KrvoDevice.h"
#include "KrvoStore.h"

#include <QString>

#include <mutex>

// The data folder and what lives in it: the phonebook database and the simulated device.
// Set up on the first SDK call from $KRVO_DATA_DIR or ~/.local/share/krvo-sim.
class KrvoSdkContext {
public:
    static KrvoSdkContext& Instance();

    int SetDataDirectory(const QString& folder);
    QString DataDirectory();
    // A sub-folder of the data folder, created when missing, ending with "/"; empty on failure.
    QString SubFolder(const QString& name);

    KrvoStore& Store() { return m_store; }
    KrvoDevice& Device() { return m_device; }

private:
    KrvoSdkContext();
    int openLocked(const QString& folder);

    std::mutex m_mutex;
    QString m_folder;
    KrvoStore m_store;
    KrvoDevice m_device;
};

#endif
