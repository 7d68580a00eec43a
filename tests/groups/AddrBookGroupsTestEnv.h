#ifndef ADDRBOOKGROUPSTESTENV_H
#define ADDRBOOKGROUPSTESTENV_H

#include <QDir>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include "AddrBookDlg.h"
#include "AddrBookLogic.h"
#include "AddrBookUIService.h"
#include "CommonUtils.h"
#include "krvo_sdk.h"
#include "krvo_sim_control.h"

// A simulated device and host settings in a temporary folder, the window built by the
// phonebook service, and every message box answered by a hook that records it.
class AddrBookGroupsTestEnv
{
public:
    bool SetUp()
    {
        if (!m_dir.isValid())
            return false;
        qputenv("ADDRBOOK_HOST_DATA_DIR", QDir(m_dir.path()).filePath("host").toUtf8());
        if (KRVO_Sim_SetDataDirectory(SdkFolder().toUtf8().constData()) != KRVO_OK)
            return false;
        CommonUtils::SetMessageBoxHook([this](const MessageBoxCall& call) {
            m_listMessages.append(call);
            return m_iAnswer;
        });
        return true;
    }

    void TearDown() { CommonUtils::SetMessageBoxHook({}); }

    // Before every test: empty phonebooks, the default device, no faults, no messages.
    void Reset()
    {
        KRVO_Sim_ClearFaults();
        KRVO_Sim_ResetAll();
        KRVO_Sim_WaitForEvents();
        CommonUtils::SetShuttingDown(false);
        QFile::remove(CommonUtils::GetSettingsFilePath());
        QDir(QDir(SdkFolder()).filePath("OnlineUpdate")).removeRecursively();
        m_listMessages.clear();
        m_iAnswer = QMessageBox::Ok;
    }

    QString SdkFolder() const { return QDir(m_dir.path()).filePath("sdk"); }
    QString ReportFile() const
    {
        return QDir(SdkFolder()).filePath("OnlineUpdate/UpdateInfo/kpi-pb.dat");
    }
    // The update agent's folder, which the plug-in expects to exist.
    bool MakeAgentFolder() const { return QDir(SdkFolder()).mkpath("OnlineUpdate"); }

    // Callbacks off, then the service (and with it the window) goes.
    static void DestroyService()
    {
        if (CAddrBookUIService* pService = CAddrBookUIService::existingInstance())
            pService->unSDKRegisterEvent();
        CAddrBookUIService::Destroy();
        KRVO_Sim_ClearFaults();
        AddrBookLogic::Destroy();
    }

    // The window once its first table fill has ended.
    static AddrBookDlg* BuildWindow()
    {
        CAddrBookUIService* pService = CAddrBookUIService::instance();
        if (!pService || !pService->GetWindow())
            return nullptr;
        AddrBookDlg* pWindow = pService->GetWindow();
        if (!WaitForFill(pWindow))
            return nullptr;
        return pWindow;
    }

    static bool WaitForFill(AddrBookDlg* pWindow)
    {
        QPointer<AddrBookThread> pReader = pWindow->GetReadThread();
        if (!QTest::qWaitFor([&]() { return !pReader || pReader->isFinished(); }, 10000))
            return false;
        QCoreApplication::sendPostedEvents();
        return true;
    }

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

    static int AddGroup(const QString& strName, int iParentId)
    {
        int iId = -1;
        if (AddrBookLogic::Instance()->AddGroup(PB_MEM_LOCAL, strName, iParentId, iId) != 0)
            return -1;
        return iId;
    }

    // The stored Local groups as name -> parent id.
    static QMultiMap<QString, int> StoredGroups()
    {
        QList<AddrBookGroup*> listGroups;
        AddrBookLogic::Instance()->GetGroups(listGroups, PB_MEM_LOCAL);
        QMultiMap<QString, int> mapGroups;
        for (const AddrBookGroup* pGroup : listGroups)
            mapGroups.insert(pGroup->m_strName, pGroup->m_iParentID);
        qDeleteAll(listGroups);
        return mapGroups;
    }

    QList<MessageBoxCall> m_listMessages;
    int m_iAnswer = QMessageBox::Ok;

private:
    QTemporaryDir m_dir;
};

#endif
