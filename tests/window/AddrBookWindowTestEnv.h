#ifndef ADDRBOOKWINDOWTESTENV_H
#define ADDRBOOKWINDOWTESTENV_H

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "AddrBookDlg.h"
#include "AddrBookLogic.h"
#include "AddrBookUIService.h"
#include "CommonUtils.h"
#include "krvo_sdk.h"
#include "krvo_sim_control.h"

// A simulated device and host settings in a temporary folder; phonebook contents written
// through the logic before the window is built by the phonebook service.
class AddrBookWindowTestEnv
{
public:
    bool SetUp()
    {
        if (!m_dir.isValid())
            return false;
        qputenv("ADDRBOOK_HOST_DATA_DIR", QDir(m_dir.path()).filePath("host").toUtf8());
        return KRVO_Sim_SetDataDirectory(QDir(m_dir.path()).filePath("sdk").toUtf8().constData())
            == KRVO_OK;
    }

    // Before every test: empty phonebooks, the default device, no faults, no window.
    void Reset()
    {
        KRVO_Sim_ClearFaults();
        KRVO_Sim_ResetAll();
        KRVO_Sim_WaitForEvents();
        CommonUtils::SetShuttingDown(false);
        QFile::remove(CommonUtils::GetSettingsFilePath());
    }

    // The host's order: callbacks off, then the service (and with it the window) goes.
    static void DestroyService()
    {
        if (CAddrBookUIService* pService = CAddrBookUIService::existingInstance())
            pService->unSDKRegisterEvent();
        CAddrBookUIService::Destroy();
        KRVO_Sim_ClearFaults();
        AddrBookLogic::Destroy();
    }

    // The values are padded with empty ones to the memory's field count.
    static int AddRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, const QList<QString>& listValues)
    {
        QList<AddrBookField> listFields;
        AddrBookLogic::Instance()->GetAllFields(listFields, enType);
        QList<QString> listPadded = listValues;
        while (listPadded.size() < listFields.size())
            listPadded.append(QString());
        int iId = -1;
        if (AddrBookLogic::Instance()->AddRecord(enType, listPadded, iId) != 0)
            return -1;
        return iId;
    }

    // Local records "<prefix><n>" in one transaction; their ids.
    static QList<int> AddLocalRecords(int iCount, const QString& strPrefix)
    {
        QList<int> listIds;
        KRVO_PBSrv_BeginTransaction(PB_MEM_LOCAL);
        for (int i = 0; i < iCount; ++i)
            listIds.append(AddRecord(PB_MEM_LOCAL, {strPrefix + QString::number(i), "123"}));
        KRVO_PBSrv_EndTransaction(PB_MEM_LOCAL);
        return listIds;
    }

    static int AddGroup(const QString& strName, int iParentId)
    {
        int iId = -1;
        if (AddrBookLogic::Instance()->AddGroup(PB_MEM_LOCAL, strName, iParentId, iId) != 0)
            return -1;
        return iId;
    }

private:
    QTemporaryDir m_dir;
};

#endif
