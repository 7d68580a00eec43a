#ifndef ADDRBOOKTESTFOLDERS_H
#define ADDRBOOKTESTFOLDERS_H

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CommonUtils.h"
#include "krvo_sdk.h"
#include "krvo_sim_control.h"

// A temporary folder holding the simulated device's data ("sdk") and the host's
// settings ("host"); both are pointed at it by SetUp.
class AddrBookTestFolders
{
public:
    bool SetUp()
    {
        if (!m_dir.isValid())
            return false;
        qputenv("ADDRBOOK_HOST_DATA_DIR", QDir(m_dir.path()).filePath("host").toUtf8());
        return KRVO_Sim_SetDataDirectory(SdkFolder().toUtf8().constData()) == KRVO_OK;
    }

    // Empty phonebooks, the default device, no faults, no settings.
    static void ResetDevice()
    {
        KRVO_Sim_ClearFaults();
        KRVO_Sim_ResetAll();
        KRVO_Sim_WaitForEvents();
        CommonUtils::SetShuttingDown(false);
        QFile::remove(CommonUtils::GetSettingsFilePath());
    }

    QString Path() const { return m_dir.path(); }
    QString SdkFolder() const { return QDir(m_dir.path()).filePath("sdk"); }

private:
    QTemporaryDir m_dir;
};

#endif
