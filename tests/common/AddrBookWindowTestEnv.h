#ifndef ADDRBOOKWINDOWTESTENV_H
#define ADDRBOOKWINDOWTESTENV_H

#include <QDir>
#include <QFile>
#include <QtTest>

#include "AddrBookDlg.h"
#include "AddrBookLogic.h"
#include "AddrBookTestFolders.h"
#include "AddrBookTestPhonebook.h"
#include "AddrBookTestService.h"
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
        return m_folders.SetUp();
    }

    // Before every test: empty phonebooks, the default device, no faults, no window.
    void Reset()
    {
        AddrBookTestFolders::ResetDevice();
    }

    static void DestroyService() { AddrBookTestService::DestroyService(); }

    static int AddRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, const QList<QString>& listValues)
    {
        return AddrBookTestPhonebook::AddRecord(enType, listValues);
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
        return AddrBookTestPhonebook::AddGroup(strName, iParentId);
    }

    QString SdkFolder() const { return m_folders.SdkFolder(); }

private:
    AddrBookTestFolders m_folders;
};

#endif
