#ifndef KRVO_SDK_CONTEXT_H
#define KRVO_SDK_CONTEXT_H

#include "KrvoDevice.h"
#include "KrvoStore.h"

#include <QString>

#include <atomic>
#include <mutex>

// The data folder and what lives in it: the phonebook database and the simulated device.
// The default folder ($KRVO_DATA_DIR or ~/.local/share/krvo-sim) is opened only when the
// SDK is used before any KRVO_Sim_SetDataDirectory call, so choosing another folder first
// never touches the default one.
class KrvoSdkContext {
public:
    static KrvoSdkContext& Instance();

    int SetDataDirectory(const QString& folder);
    QString DataDirectory();
    // A sub-folder of the data folder, created when missing, ending with "/"; empty on failure.
    QString SubFolder(const QString& name);

    KrvoStore& Store()
    {
        ensureOpen();
        return m_store;
    }
    KrvoDevice& Device()
    {
        ensureOpen();
        return m_device;
    }

private:
    KrvoSdkContext() = default;
    void ensureOpen();
    int openLocked(const QString& folder);

    std::mutex m_mutex;
    std::atomic<bool> m_bOpened{false};
    QString m_folder;
    KrvoStore m_store;
    KrvoDevice m_device;
};

#endif
