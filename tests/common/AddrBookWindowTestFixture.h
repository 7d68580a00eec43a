#ifndef ADDRBOOKWINDOWTESTFIXTURE_H
#define ADDRBOOKWINDOWTESTFIXTURE_H

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QTreeWidgetItem>

#include "AddrBookDlg.h"
#include "AddrBookTableWidget.h"
#include "AddrBookTestRecorders.h"
#include "AddrBookTestService.h"
#include "AddrBookUIService.h"
#include "AddrBookWindowTestEnv.h"
#include "HostInterfaceIds.h"
#include "PBTreeWidget.h"
#include "Startup.h"

// What the window test programs share: the simulated device and phonebook (m_env), the
// window the phonebook service builds (m_pWindow), the host's notify service recorder
// (m_notify, registered by the programs that read it) and what the tests read off the window.
// A test class derives from QObject and from this; its initTestCase, init and cleanup call
// setUpWindowTests, resetWindowTest and endWindowTest.
class AddrBookWindowTestFixture
{
protected:
    explicit AddrBookWindowTestFixture(AddrBookTestNotifyService::Recording enRecording =
                                           AddrBookTestNotifyService::PushesAndBroadcasts)
        : m_notify(enRecording)
    {
    }

    // Once: the device's and the host's folders.
    bool setUpWindowTests() { return m_env.SetUp(); }

    // The recorder as the host's notify service.
    bool registerNotifyService()
    {
        return Startup::DefaultPluginContainer()->RegisterPlugin(
            QString::fromLatin1(HostPluginId::NotifyService), &m_notify,
            HostPluginFlags::NotifyService);
    }

    // Before every test: empty phonebooks, the default device, no faults, no window,
    // nothing recorded.
    void resetWindowTest()
    {
        m_env.Reset();
        m_pWindow = nullptr;
        m_notify.m_listMessages.clear();
    }

    // After every test: the service and with it the window go.
    void endWindowTest() { m_env.DestroyService(); }

    // The window the service builds, once its first fill has ended; nullptr when there is
    // none or the fill does not end.
    AddrBookDlg* buildWindow()
    {
        CAddrBookUIService* pService = CAddrBookUIService::instance();
        m_pWindow = pService ? pService->GetWindow() : nullptr;
        return m_pWindow && waitForFill() ? m_pWindow : nullptr;
    }

    // Until what is queued has been handled (a click or a drop ends in queued calls that
    // may start a fill), the running fill has ended and what it queued was handled.
    bool waitForFill()
    {
        QCoreApplication::sendPostedEvents();
        return AddrBookTestService::WaitForFill(m_pWindow);
    }

    // A click on the node, and the fill it starts.
    void clickNode(QTreeWidgetItem* pitem)
    {
        emit m_pWindow->m_ptreePhonebook->itemClicked(pitem, 0);
        waitForFill();
    }

    QTreeWidgetItem* groupNode(const QString& strName) const
    {
        const QList<QTreeWidgetItem*> listItems = m_pWindow->m_ptreePhonebook->findItems(
            strName, Qt::MatchExactly | Qt::MatchRecursive);
        return listItems.isEmpty() ? nullptr : listItems.first();
    }

    // The names the table shows, top to bottom.
    QStringList tableNames() const
    {
        QStringList listNames;
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        for (int r = 0; r < ptable->rowCount(); ++r)
            listNames.append(ptable->item(r, 0) ? ptable->item(r, 0)->text() : QString());
        return listNames;
    }

    QAbstractButton* button(int iId) const
    {
        return m_pWindow->m_pbuttonGroupToolBar ? m_pWindow->m_pbuttonGroupToolBar->button(iId)
                                                : nullptr;
    }

    // The toolbar button with the id is there and enabled.
    bool toolEnabled(int iId) const
    {
        for (const ToolItem& item : m_pWindow->m_listToolItems) {
            if (item.m_iId == iId && item.m_pButton)
                return item.m_pButton->isEnabled();
        }
        return false;
    }

    // The table menu's entry with the text id.
    QAction* tableAction(const char* pszId) const
    {
        return m_pWindow->getAction(QString::fromLatin1(pszId), m_pWindow->m_listTableMenuActions);
    }

    AddrBookWindowTestEnv m_env;
    AddrBookTestNotifyService m_notify;
    AddrBookDlg* m_pWindow = nullptr;
};

#endif
