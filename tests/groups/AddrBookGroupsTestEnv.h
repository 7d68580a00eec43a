#ifndef ADDRBOOKGROUPSTESTENV_H
#define ADDRBOOKGROUPSTESTENV_H

#include <QDir>
#include <QFile>
#include <QList>
#include <QPointer>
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

// A simulated device and host settings in a temporary folder, the window built by the
// phonebook service, and every message box answered by a hook that records it.
class AddrBookGroupsTestEnv
{
public:
    bool SetUp()
    {
        if (!m_folders.SetUp())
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
        AddrBookTestFolders::ResetDevice();
        QDir(QDir(SdkFolder()).filePath("OnlineUpdate")).removeRecursively();
        m_listMessages.clear();
        m_iAnswer = QMessageBox::Ok;
    }

    QString SdkFolder() const { return m_folders.SdkFolder(); }
    QString ReportFile() const
    {
        return QDir(SdkFolder()).filePath("OnlineUpdate/UpdateInfo/kpi-pb.dat");
    }
    // The update agent's own folder, as the host makes it at start.
    bool MakeAgentFolder() const { return QDir(SdkFolder()).mkpath("OnlineUpdate"); }

    static void DestroyService() { AddrBookTestService::DestroyService(); }

    // The window once its first table fill has ended.
    static AddrBookDlg* BuildWindow() { return AddrBookTestService::BuildWindow(); }

    static bool WaitForFill(AddrBookDlg* pWindow) { return AddrBookTestService::WaitForFill(pWindow); }

    static int AddRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, const QList<QString>& listValues)
    {
        return AddrBookTestPhonebook::AddRecord(enType, listValues);
    }

    static int AddGroup(const QString& strName, int iParentId)
    {
        return AddrBookTestPhonebook::AddGroup(strName, iParentId);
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
    AddrBookTestFolders m_folders;
};

#endif
