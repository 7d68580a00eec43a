#ifndef ADDRBOOKGROUPSTESTENV_H
#define ADDRBOOKGROUPSTESTENV_H

#include <QDir>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QtTest>

#include "AddrBookDlg.h"
#include "AddrBookLogic.h"
#include "AddrBookTestService.h"
#include "AddrBookWindowTestEnv.h"
#include "CommonUtils.h"

// The window tests' device and phonebook, with the update agent's report folder, and every
// message box answered by a hook that records it.
class AddrBookGroupsTestEnv : public AddrBookWindowTestEnv
{
public:
    bool SetUp()
    {
        if (!AddrBookWindowTestEnv::SetUp())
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
        AddrBookWindowTestEnv::Reset();
        QDir(QDir(SdkFolder()).filePath("OnlineUpdate")).removeRecursively();
        m_listMessages.clear();
        m_iAnswer = QMessageBox::Ok;
    }

    QString ReportFile() const
    {
        return QDir(SdkFolder()).filePath("OnlineUpdate/UpdateInfo/kpi-pb.dat");
    }
    // The update agent's own folder, as the host makes it at start.
    bool MakeAgentFolder() const { return QDir(SdkFolder()).mkpath("OnlineUpdate"); }

    // The window once its first table fill has ended.
    static AddrBookDlg* BuildWindow() { return AddrBookTestService::BuildWindow(); }

    static bool WaitForFill(AddrBookDlg* pWindow) { return AddrBookTestService::WaitForFill(pWindow); }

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
};

#endif
