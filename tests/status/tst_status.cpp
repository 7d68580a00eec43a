// The main window following the device, the SIM, the network and the host's notifications,
// and what it tells the host's notify service, through the real service and SDK.
#include <QButtonGroup>
#include <QLoggingCategory>
#include <QPointer>
#include <QtTest>

#include "AddrBookEditDlg.h"
#include "AddrBookTableWidget.h"
#include "AddrBookWaitingDlg.h"
#include "AddrBookWindowTestFixture.h"
#include "ZOLEamilLineEdit.h"
#include "ZOLNewContactLineEdit.h"
#include "HostInterfaceIds.h"
#include "ILayoutPlugin.h"
#include "IMainFrameUIService.h"
#include "INotifyService.h"
#include "PBTreeWidget.h"
#include "Startup.h"

// Records every message the address book sends, as "broadcast 291 1 0" or "push 288 4 5".
using RecordingNotifyService = AddrBookTestNotifyService;

// The main frame and the page switcher, writing what they were asked into one call list.
using RecordingMainFrame = AddrBookTestMainFrame;
using RecordingLayout = AddrBookTestLayout;

// Test slots put the simulated device into a state, call buildWindow(), cause a change through
// KRVO_Sim_* calls, service()->Notify() or a window slot, and then compare the window's private
// members and the recorded messages. Device changes need settle() before the window is checked.
// m_notify.Take() returns what was recorded and empties the recorder, so a bare call before the
// step under test drops earlier messages. Slots ending in _data supply the rows that the slot of
// the same name fetches.
class TestAddrBookStatus : public QObject, public AddrBookWindowTestFixture
{
    Q_OBJECT

private:
    // Data tables carry these values as int, and the tests cast them back with Node(...) before
    // asking node() for the tree item.
    enum Node { NodeLocal, NodeSim, NodeNv, NodeGroup };

    static QString notifyId() { return QString::fromLatin1(HostPluginId::NotifyService); }
    static PluginContainer* container() { return Startup::DefaultPluginContainer(); }
    // The tests call this after buildWindow() and use the result without a null check, so a new
    // test has to build the window before it notifies the service.
    static CAddrBookUIService* service() { return CAddrBookUIService::existingInstance(); }

    // Every SDK event fired so far has reached the window and every table fill it caused
    // has ended.
    bool settle()
    {
        // The order matters. The simulator first finishes its events, then the calls queued for
        // this thread's objects are delivered, and only then can a table fill they started be
        // waited for. With the steps swapped, a test could look at the window before the change
        // had arrived.
        if (KRVO_Sim_WaitForEvents() != 0)
            return false;
        QCoreApplication::sendPostedEvents();
        return waitForFill();
    }

    // One contact in each memory and a Local group, so every node has something to show.
    void seedMemories()
    {
        // Call this before buildWindow(), as the tests here do. The names differ per memory, so
        // tableNames() alone tells which memory the table was filled from.
        m_env.AddRecord(PB_MEM_LOCAL, {"Local1", "111"});
        m_env.AddRecord(PB_MEM_SIM, {"Sim1", "222"});
        m_env.AddRecord(PB_MEM_ME, {"Card1", "333"});
        // This group becomes child 0 of the Local root, which is what NodeGroup stands for in
        // node().
        m_env.AddGroup("Friends", 0);
    }

    // Looks the item up in the window at the time of the call, because the roots change: the
    // card's root becomes null when the device is lost, and a system mode change clears the SIM's
    // as well. NodeGroup needs the group from seedMemories(); without it child(0) is null.
    QTreeWidgetItem* node(Node enNode) const
    {
        switch (enNode) {
        case NodeLocal: return m_pWindow->m_pitemLocalRoot;
        case NodeSim: return m_pWindow->m_pitemSimRoot;
        case NodeNv: return m_pWindow->m_pitemNvRoot;
        case NodeGroup: return m_pWindow->m_pitemLocalRoot->child(0);
        }
        // Reached only when an int outside the enum was cast to Node.
        return nullptr;
    }

    // Null counts as disabled, so a removed node and a greyed one give the same answer. Tests that
    // must tell them apart also check the pointer or isNodePresentInTree().
    static bool isEnabled(QTreeWidgetItem* pitem)
    {
        return pitem && (pitem->flags() & Qt::ItemIsEnabled);
    }

    // The window's SIM flag says what the tree shows.
    bool simFlagMatchesTree() const
    {
        // Shown here means that the item exists, is in the tree and is enabled. A hidden item
        // still counts, which multiModeCard() relies on.
        QTreeWidgetItem* pitemSim = m_pWindow->m_pitemSimRoot;
        const bool bShown = pitemSim && m_pWindow->isNodePresentInTree(pitemSim) && isEnabled(pitemSim);
        // True when flag and tree agree in either direction. After a device loss, for example, the
        // node is in the tree but disabled, so the flag has to be false for this to hold.
        return m_pWindow->m_bSimConnected == bShown;
    }

    // Local is what the tree has current and what the table shows.
    void verifyLocalShown()
    {
        // The current item and m_pitemShown are separate: moving through the tree with the keys
        // changes the first while the table still shows the second. Both have to be Local, and the
        // table must hold exactly the one record from seedMemories(). A failing QCOMPARE leaves
        // only this helper; the failure is recorded, but the calling test runs on.
        QCOMPARE(m_pWindow->m_ptreePhonebook->currentItem(), m_pWindow->m_pitemLocalRoot);
        QCOMPARE(m_pWindow->m_ptreePhonebook->m_pitemShown, m_pWindow->m_pitemLocalRoot);
        QCOMPARE(tableNames(), QStringList{"Local1"});
    }

    // Values for a Local record: the name, then the given numbers in the profile's phone
    // fields, in profile order.
    static AddrBookRecord localRecord(int iId, const QStringList& listNumbers)
    {
        // Field names give the order of the values in a record, and the phone IDs tell which of
        // those fields take a number.
        QList<QString> listNames;
        QList<QString> listPhoneIds;
        AddrBookLogic::Instance()->GetFieldNames(PB_MEM_LOCAL, listNames);
        AddrBookLogic::Instance()->GetPhoneFieldLangID(PB_MEM_LOCAL, listPhoneIds);
        AddrBookRecord record;
        record.m_iID = iId;
        int iNumber = 0;
        for (int j = 0; j < listNames.size(); ++j) {
            QString strValue;
            // Field 0 takes the name. Every later phone field uses up one given number, even a
            // blank one: {"", "777"} leaves the first phone field blank and puts 777 in the
            // second. Numbers beyond the last phone field are dropped.
            if (j == 0)
                strValue = QStringLiteral("Name%1").arg(iId);
            else if (listPhoneIds.contains(listNames.at(j)) && iNumber < listNumbers.size())
                strValue = listNumbers.at(iNumber++);
            // Fields without a value are appended too, so that position j in the record stays
            // field j of the profile.
            record.m_listData.append(strValue);
        }
        return record;
    }

    // Toolbar and table menu agree on send and call, and say what is expected.
    void verifySendCall(bool bSend, bool bCall)
    {
        // Send and call each exist twice, as a toolbar button found by its ID and as a table menu
        // entry found by its text ID. Both copies are compared with the same expected value, so
        // one that was not switched along with the other fails the test.
        const QAbstractButton* pbuttonSend = button(9005);
        const QAbstractButton* pbuttonCall = button(9003);
        const QAction* pactionSend = tableAction("IDS_PMMENU_SEND_MSG");
        const QAction* pactionCall = tableAction("IDS_PMMENU_CALL");
        // Checked before the comparisons below, which would otherwise dereference a null pointer
        // when the toolbar or menu was not built.
        QVERIFY2(pbuttonSend && pbuttonCall,
                 "no send or call button: the toolbar was not built (plug-in data files missing?)");
        QVERIFY2(pactionSend && pactionCall,
                 "no send or call entry: the table menu was not built (plug-in data files missing?)");
        QCOMPARE(pbuttonSend->isEnabled(), bSend);
        QCOMPARE(pactionSend->isEnabled(), bSend);
        QCOMPARE(pbuttonCall->isEnabled(), bCall);
        QCOMPARE(pactionCall->isEnabled(), bCall);
    }

    // Gives send and call a known starting state, so that a test can tell a slot that switches
    // them from one that leaves them as they were.
    void setSendCall(bool bEnable)
    {
        m_pWindow->switchSend(bEnable);
        m_pWindow->switchCall(bEnable);
    }

    // Selects the first iCount rows over their full width. setRangeSelected() adds to the
    // selection, so the old one is cleared first and the rows then pile up. With 0 nothing is
    // selected. The table needs at least iCount rows.
    void selectRows(int iCount)
    {
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        ptable->clearSelection();
        for (int r = 0; r < iCount; ++r)
            ptable->setRangeSelected(QTableWidgetSelectionRange(r, 0, r, ptable->columnCount() - 1),
                                     true);
    }

    // The window as while a batch runs: its progress dialog up and the run flagged.
    AddrBookWaitingDlg* showBatchRunning()
    {
        // No batch is started; only the state the window looks at is set. On a null return the
        // window is left untouched, so callers check the result before going on. endBatchRunning()
        // undoes the state.
        AddrBookWaitingDlg* pWaiting = AddrBookWaitingDlg::GetWaitingDlgInstance(m_pWindow);
        if (!pWaiting)
            return nullptr;
        pWaiting->ShowAnimation(QStringLiteral("IDS_COPY_STATUS"), 10);
        m_pWindow->m_pWaitingDlg = pWaiting;
        m_pWindow->m_bOperationRunning = true;
        return pWaiting;
    }
    void endBatchRunning()
    {
        // The window lets go of the run and of its dialog pointer before Destroy(), so the pointer
        // does not outlast the dialog.
        m_pWindow->m_bOperationRunning = false;
        m_pWindow->m_pWaitingDlg = nullptr;
        AddrBookWaitingDlg::Destroy();
    }

private slots:
    // A failure here makes QtTest skip all the test slots, since none could run without the window
    // set-up and the recorder in the container.
    void initTestCase()
    {
        QVERIFY(setUpWindowTests());
        QVERIFY(registerNotifyService());
    }
    // Runs before every data row and builds no window. The tests do that themselves, because many
    // must first set the device state that the window finds at start-up.
    void init() { resetWindowTest(); }
    // Runs after every row, also after a failed one, when the test's local objects are already
    // gone. Whatever a test left pointing at them has to be replaced here.
    void cleanup()
    {
        // Tests take the container or the recorder away.
        Startup::SetPluginContainer(container());
        // Follows the container's return, because the recorder has to be registered in it again.
        // notifyServiceUnreachable() removes the recorder or registers something else under its
        // ID, in one row a local object.
        registerNotifyService();
        // launchAddrBook() sets both of these to objects on its own stack, so they must not stay
        // set for the window's teardown or for the next row.
        CommonUtils::SetLayoutPlugin(nullptr);
        CommonUtils::SetMainWindow(nullptr);
        endWindowTest();
    }

    // In the messages, 291 speaks for the SIM node and 292 for the card's node, followed by 1 when
    // the node is there to use and 0 when it is lost. A node that is not usable at start-up is not
    // announced at all.
    void startUpAnnouncesNodes_data()
    {
        QTest::addColumn<int>("pinState");
        QTest::addColumn<bool>("cardReady");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("simEnabled");
        QTest::addColumn<bool>("nvPresent");
        QTest::addColumn<QStringList>("messages");
        const QString sim1 = "broadcast 291 1 0";
        const QString nv1 = "broadcast 292 1 0";
        QTest::newRow("all there") << int(KRVO_PIN_READY) << true << "" << true << true
                                   << QStringList{sim1, nv1};
        // A card whose PIN is switched off counts as usable, just like one that is ready.
        QTest::newRow("PIN disabled") << int(KRVO_PIN_DISABLED) << true << "" << true << true
                                      << QStringList{sim1, nv1};
        QTest::newRow("PIN required") << int(KRVO_PIN_REQUIRED) << true << "" << false << true
                                      << QStringList{nv1};
        // The two nodes differ while not usable: the card's node is missing altogether, whereas
        // the SIM's can be in the tree but disabled.
        QTest::newRow("card phonebook loading") << int(KRVO_PIN_READY) << false << "" << true
                                                << false << QStringList{sim1};
        QTest::newRow("memory list unreadable") << int(KRVO_PIN_READY) << true
                                                << "KRVO_PBSrv_PBGetMemoryListType" << false
                                                << false << QStringList{};
        // A PIN state that cannot be read counts as not usable. The card's node does not depend on
        // it and is announced as normal.
        QTest::newRow("SIM check fails") << int(KRVO_PIN_READY) << true << "KRVO_DevSrv_GetPinStatus"
                                         << false << true << QStringList{nv1};
    }

    void startUpAnnouncesNodes()
    {
        QFETCH(int, pinState);
        QFETCH(bool, cardReady);
        QFETCH(QString, fault);
        QFETCH(bool, simEnabled);
        QFETCH(bool, nvPresent);
        QFETCH(QStringList, messages);
        KRVO_Sim_SetPinState(pinState);
        KRVO_Sim_SetPhonebookReady(PB_MEM_ME, cardReady);
        // Lets the events of the two changes above pass before the window exists, so that it meets
        // them as its starting state and not as later changes.
        KRVO_Sim_WaitForEvents();
        if (!fault.isEmpty())
            KRVO_Sim_SetFault(fault.toLatin1().constData(), KRVO_ERR_FAILED, 1);
        QVERIFY(buildWindow());
        // Cleared right after the build, so that a fault that was not used up cannot touch the
        // checks below.
        KRVO_Sim_ClearFaults();

        // The whole list is compared, so the SIM has to be announced before the card, and any
        // extra message fails the row.
        QCOMPARE(m_notify.Take(), messages);
        QCOMPARE(isEnabled(m_pWindow->m_pitemSimRoot), simEnabled);
        QCOMPARE(m_pWindow->m_pitemNvRoot != nullptr, nvPresent);
        QVERIFY(simFlagMatchesTree());
    }

    // The radio is off as soon as one of the two switches is 0.
    void radioAtStartUp_data()
    {
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("software");
        QTest::addColumn<bool>("fault");
        QTest::addColumn<bool>("radioOff");
        QTest::newRow("on") << 1 << 1 << false << false;
        QTest::newRow("switched off") << 1 << 0 << false << true;
        QTest::newRow("hardware off") << 0 << 1 << false << true;
        // Both switches are 0 here, which would mean off if they were read. The expected false
        // shows that a failed read leaves the radio counted as on.
        QTest::newRow("unreadable") << 0 << 0 << true << false;
    }

    // The network is expected up in every row, so at start-up the radio switch has no say in the
    // window's network flag.
    void radioAtStartUp()
    {
        QFETCH(int, hardware);
        QFETCH(int, software);
        QFETCH(bool, fault);
        QFETCH(bool, radioOff);
        KRVO_Sim_SetRFSwitch(hardware, software);
        KRVO_Sim_WaitForEvents();
        if (fault)
            KRVO_Sim_SetFault("KRVO_DevSrv_GetRFSwitch", KRVO_ERR_FAILED, 1);
        QVERIFY(buildWindow());
        QCOMPARE(m_pWindow->IsRadioOff(), radioOff);
        // The service reads the network once the window is built.
        QVERIFY(m_pWindow->IsNetworkUp());
    }

    // Starts with the software switch off, turns it on, then turns the hardware switch off, so
    // that both switches and both directions are covered with one window.
    void radioSwitchFromDevice()
    {
        KRVO_Sim_SetRFSwitch(1, 0);
        KRVO_Sim_WaitForEvents();
        QVERIFY(buildWindow());
        QVERIFY(m_pWindow->IsRadioOff());

        // The card reports the radio through the network state; the window reads the switch
        // again, so a radio that was off at start-up does not stay off for the window.
        KRVO_Sim_SetRFSwitch(1, 1);
        QVERIFY(settle());
        QVERIFY(m_pWindow->IsNetworkUp());
        QVERIFY(!m_pWindow->IsRadioOff());

        // With the window running, switching off takes both flags down: the reported network state
        // clears the network flag, and the switch read again sets the radio flag.
        KRVO_Sim_SetRFSwitch(0, 1);
        QVERIFY(settle());
        QVERIFY(!m_pWindow->IsNetworkUp());
        QVERIFY(m_pWindow->IsRadioOff());
    }

    void deviceLostAndBack_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("clicked");
        QTest::newRow("Local shown") << int(NodeLocal) << true;
        QTest::newRow("SIM shown") << int(NodeSim) << true;
        QTest::newRow("card shown") << int(NodeNv) << true;
        // Moved to with the keys: current, while the table still shows Local.
        QTest::newRow("SIM current, Local shown") << int(NodeSim) << false;
    }

    void deviceLostAndBack()
    {
        QFETCH(int, current);
        QFETCH(bool, clicked);
        seedMemories();
        QVERIFY(buildWindow());
        // A click makes the node current and fills the table from it. setCurrentItem() only moves
        // the current item, which gives the state where the tree and the table disagree.
        if (clicked)
            clickNode(node(Node(current)));
        else
            m_pWindow->m_ptreePhonebook->setCurrentItem(node(Node(current)));
        // Kept to show below that the loss disables this very item and does not replace it. The
        // card's root is not kept, because it is removed.
        QTreeWidgetItem* pitemSim = m_pWindow->m_pitemSimRoot;
        m_notify.Take();

        // Losing the device treats the two nodes differently. The SIM's stays in the tree but
        // disabled, the card's is taken out, and the view falls back to Local from wherever it
        // was.
        KRVO_Sim_SetDevicePresent(false);
        QVERIFY(settle());
        verifyLocalShown();
        QCOMPARE(m_pWindow->m_pitemSimRoot, pitemSim);
        QVERIFY(m_pWindow->isNodePresentInTree(pitemSim));
        QVERIFY(!isEnabled(pitemSim));
        QVERIFY(!m_pWindow->m_pitemNvRoot);
        // The disabled SIM node and Local are left. The group is a child of Local and is not
        // counted here.
        QCOMPARE(m_pWindow->m_ptreePhonebook->topLevelItemCount(), 2);
        QCOMPARE(m_notify.Take(), (QStringList{"broadcast 291 0 0", "broadcast 292 0 0"}));
        QVERIFY(!m_pWindow->IsNetworkUp());
        QVERIFY(simFlagMatchesTree());

        KRVO_Sim_SetDevicePresent(true);
        QVERIFY(settle());
        QVERIFY(isEnabled(pitemSim));
        QVERIFY(m_pWindow->isNodePresentInTree(m_pWindow->m_pitemNvRoot));
        QCOMPARE(m_pWindow->m_ptreePhonebook->topLevelItemCount(), 3);
        // Only the presence of the two messages is required, not their order or number, unlike the
        // exact list checked at the loss.
        const QStringList listMessages = m_notify.Take();
        QVERIFY(listMessages.contains("broadcast 291 1 0"));
        QVERIFY(listMessages.contains("broadcast 292 1 0"));
        QVERIFY(m_pWindow->IsNetworkUp());
        QVERIFY(m_pWindow->IsSimConnected());
        QVERIFY(simFlagMatchesTree());

        // The card's node was made anew, so a click has to show that it is tied to its memory and
        // can fill the table.
        clickNode(m_pWindow->m_pitemNvRoot);
        QCOMPARE(tableNames(), QStringList{"Card1"});
    }

    // The device comes back with a SIM that cannot be used yet: the node stays disabled and
    // the window must not count the SIM as connected, or it could never be enabled again.
    void deviceBackWithUnusableSim()
    {
        QVERIFY(buildWindow());
        KRVO_Sim_SetDevicePresent(false);
        QVERIFY(settle());
        // Set while the device is away, so that the card already wants its PIN when the device
        // returns.
        KRVO_Sim_SetPinState(KRVO_PIN_REQUIRED);
        KRVO_Sim_SetDevicePresent(true);
        QVERIFY(settle());
        QVERIFY(!isEnabled(m_pWindow->m_pitemSimRoot));
        QVERIFY(simFlagMatchesTree());

        m_notify.Take();
        // Calls the slot directly while the simulated card still wants its PIN. The window goes by
        // the argument, enables the node and, as the next checks show, also switches the view to
        // the SIM.
        m_pWindow->OnSimStatusChanged(true);
        QVERIFY(isEnabled(m_pWindow->m_pitemSimRoot));
        QCOMPARE(m_pWindow->m_ptreePhonebook->m_pitemShown, m_pWindow->m_pitemSimRoot);
        QCOMPARE(m_notify.Take(), QStringList{"broadcast 291 1 0"});
        QVERIFY(simFlagMatchesTree());
    }

    // Two device reports make a SIM unusable: a PIN that is required and an invalid SIM type. Each
    // runs once from the SIM node and once from Local or a group in it.
    void simInvalid_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("shown");
        QTest::newRow("PIN required, SIM shown") << "pin" << int(NodeSim);
        QTest::newRow("PIN required, Local shown") << "pin" << int(NodeLocal);
        QTest::newRow("invalid SIM type, SIM shown") << "type" << int(NodeSim);
        QTest::newRow("invalid SIM type, group shown") << "type" << int(NodeGroup);
    }

    void simInvalid()
    {
        QFETCH(QString, cause);
        QFETCH(int, shown);
        seedMemories();
        QVERIFY(buildWindow());
        clickNode(node(Node(shown)));
        m_notify.Take();

        if (cause == "pin")
            KRVO_Sim_SetPinState(KRVO_PIN_REQUIRED);
        else
            KRVO_Sim_SetSimType(KRVO_SIM_INVALID);
        QVERIFY(settle());
        QVERIFY(!isEnabled(m_pWindow->m_pitemSimRoot));
        QVERIFY(m_pWindow->isNodePresentInTree(m_pWindow->m_pitemSimRoot));
        // The network flag falls with the SIM, yet only 291 is broadcast: the card's node is not
        // affected.
        QVERIFY(!m_pWindow->IsNetworkUp());
        QCOMPARE(m_notify.Take(), QStringList{"broadcast 291 0 0"});
        QVERIFY(simFlagMatchesTree());
        // From a group the current item has to move up to the Local root. Only that item is
        // checked in this row, not the table.
        if (shown == NodeGroup)
            QCOMPARE(m_pWindow->m_ptreePhonebook->currentItem(), m_pWindow->m_pitemLocalRoot);
        else
            verifyLocalShown();

        // A second report of the same loss tells nobody anything.
        m_pWindow->OnSimStatusChanged(false);
        // The node is already disabled, so the repeated report must not reach the notify service.
        // Without this rule, a loss reported by both device and host would be broadcast twice.
        QCOMPARE(m_notify.Take(), QStringList{});
    }

    // 579 takes the SIM away; 578 and 581 both bring it back, provided the SIM can be used.
    void simDisabledByNotification_data()
    {
        QTest::addColumn<uint>("enableId");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("simUsable");
        QTest::newRow("578, SIM shown") << 578u << int(NodeSim) << true;
        QTest::newRow("581, Local shown") << 581u << int(NodeLocal) << true;
        QTest::newRow("578, card shown") << 578u << int(NodeNv) << true;
        QTest::newRow("581, SIM not usable") << 581u << int(NodeLocal) << false;
    }

    void simDisabledByNotification()
    {
        QFETCH(uint, enableId);
        QFETCH(int, shown);
        QFETCH(bool, simUsable);
        seedMemories();
        QVERIFY(buildWindow());
        clickNode(node(Node(shown)));
        m_notify.Take();

        QCOMPARE(service()->Notify(579, 0, 0), 0);
        QVERIFY(settle());
        QVERIFY(!isEnabled(m_pWindow->m_pitemSimRoot));
        QCOMPARE(m_notify.Take(), QStringList{"broadcast 291 0 0"});
        QVERIFY(simFlagMatchesTree());
        // The card's node is outside the loss, so its table stays as it is. From the SIM or Local
        // the view has to end on Local.
        if (shown == NodeNv)
            QCOMPARE(tableNames(), QStringList{"Card1"});
        else
            verifyLocalShown();

        // The PIN becomes required while the node is already disabled by 579. What that sends is
        // dropped, so that the list compared below belongs to the enabling ID alone.
        if (!simUsable) {
            KRVO_Sim_SetPinState(KRVO_PIN_REQUIRED);
            QVERIFY(settle());
            m_notify.Take();
        }
        // Notify() returns 0 even when the SIM cannot be used. The ID alone does not enable the
        // node: with a required PIN it stays disabled and nothing is broadcast.
        QCOMPARE(service()->Notify(enableId, 0, 0), 0);
        QVERIFY(settle());
        QCOMPARE(isEnabled(m_pWindow->m_pitemSimRoot), simUsable);
        QCOMPARE(m_notify.Take(), simUsable ? QStringList{"broadcast 291 1 0"} : QStringList{});
        QVERIFY(simFlagMatchesTree());
    }

    // 515 carries the state in its first parameter, where any non-zero value means up. 576 and 577
    // carry it in the ID: they are sent with 1 and 0, the opposite of their result, which shows
    // that the parameter does not decide.
    void networkNotifications_data()
    {
        QTest::addColumn<uint>("id");
        QTest::addColumn<uint>("param1");
        QTest::addColumn<bool>("up");
        QTest::newRow("515 up") << 515u << 1u << true;
        QTest::newRow("515 any non-zero") << 515u << 7u << true;
        QTest::newRow("515 down") << 515u << 0u << false;
        QTest::newRow("576") << 576u << 1u << false;
        QTest::newRow("577") << 577u << 0u << true;
    }

    void networkNotifications()
    {
        QFETCH(uint, id);
        QFETCH(uint, param1);
        QFETCH(bool, up);
        QVERIFY(buildWindow());
        // Starts from the opposite state, so a notification that did nothing would fail. There is
        // no settle() here, as the flag has to be right when Notify() returns.
        m_pWindow->OnNetStatusChanged(!up);
        QCOMPARE(service()->Notify(id, param1, 0), 0);
        QCOMPARE(m_pWindow->IsNetworkUp(), up);
    }

    // Only full service counts as up; limited service is treated like none.
    void networkFromDevice_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("up");
        QTest::newRow("no service") << int(KRVO_NET_NO_SERVICE) << false;
        QTest::newRow("limited") << int(KRVO_NET_LIMITED) << false;
    }

    void networkFromDevice()
    {
        QFETCH(int, status);
        QFETCH(bool, up);
        QVERIFY(buildWindow());
        QVERIFY(m_pWindow->IsNetworkUp());
        KRVO_Sim_SetNetStatus(status);
        QVERIFY(settle());
        QCOMPARE(m_pWindow->IsNetworkUp(), up);
        KRVO_Sim_SetNetStatus(KRVO_NET_SERVICE);
        QVERIFY(settle());
        QVERIFY(m_pWindow->IsNetworkUp());
        // A network change leaves the tree alone.
        QVERIFY(isEnabled(m_pWindow->m_pitemSimRoot));
        QVERIFY(m_pWindow->m_pitemNvRoot);
    }

    void networkAtStartUp()
    {
        // Set and waited for before the build, so that the window finds no service at start-up.
        // The second half shows that this first reading is replaced by a later report.
        KRVO_Sim_SetNetStatus(KRVO_NET_NO_SERVICE);
        KRVO_Sim_WaitForEvents();
        QVERIFY(buildWindow());
        QVERIFY(!m_pWindow->IsNetworkUp());
        KRVO_Sim_SetNetStatus(KRVO_NET_SERVICE);
        QVERIFY(settle());
        QVERIFY(m_pWindow->IsNetworkUp());
    }

    void showWindowReadsNetwork_data()
    {
        QTest::addColumn<bool>("fault");
        QTest::addColumn<bool>("up");
        QTest::newRow("service") << false << true;
        QTest::newRow("status unreadable") << true << false;
    }

    // Embedding the window reads the network service again.
    void showWindowReadsNetwork()
    {
        QFETCH(bool, fault);
        QFETCH(bool, up);
        QVERIFY(buildWindow());
        // Puts the wrong value in first, so that the check passes only if ShowWindow() really read
        // the status again. In the fault row the flag goes from up to down: an unreadable network
        // counts as down, whereas an unreadable radio switch counts as on.
        m_pWindow->OnNetStatusChanged(!up);
        if (fault)
            KRVO_Sim_SetFault("KRVO_NetSrv_GetSrvStatus", KRVO_ERR_FAILED, 1);
        // Lives on the stack, and a widget deletes its children when it is destroyed. The embedded
        // window therefore has to be detached before this function ends.
        QWidget page;
        QRect rect(0, 0, 400, 300);
        QVERIFY(service()->ShowWindow(&page, rect));
        QCOMPARE(m_pWindow->IsNetworkUp(), up);
        // The window belongs to the service, not to the page going out of scope.
        m_pWindow->setParent(nullptr);
    }

    void phonebookReady_data()
    {
        QTest::addColumn<int>("memory");
        QTest::newRow("SIM") << int(PB_MEM_SIM);
        QTest::newRow("card") << int(PB_MEM_ME);
    }

    // A phonebook still loading at start-up has no usable node; the ready event brings it.
    void phonebookReady()
    {
        QFETCH(int, memory);
        KRVO_Sim_SetPhonebookReady(memory, false);
        KRVO_Sim_WaitForEvents();
        QVERIFY(buildWindow());
        // The two memories differ while loading: the SIM's node may exist but is not enabled, and
        // the card's has not been created.
        if (memory == PB_MEM_SIM)
            QVERIFY(!isEnabled(m_pWindow->m_pitemSimRoot));
        else
            QVERIFY(!m_pWindow->m_pitemNvRoot);
        m_notify.Take();

        KRVO_Sim_SetPhonebookReady(memory, true);
        QVERIFY(settle());
        const auto enMemory = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(memory);
        QTreeWidgetItem* pitem = memory == PB_MEM_SIM ? m_pWindow->m_pitemSimRoot
                                                      : m_pWindow->m_pitemNvRoot;
        QVERIFY(isEnabled(pitem));
        QVERIFY(m_pWindow->isNodePresentInTree(pitem));
        // The caption is the name with the node's fill level.
        int iCapacity = -1;
        // The expected caption is worked out from the memory's current figures with the window's
        // own NodeCaption(), so no fill level is written into the test.
        int iUsed = -1;
        const int iResult = AddrBookLogic::Instance()->GetAddrCapacity(enMemory, iCapacity, iUsed);
        QCOMPARE(pitem->text(0), AddrBookDlg::NodeCaption(AddrBookUICommon::GetNodeText(enMemory),
                                                          iResult, iCapacity, iUsed));
        // The comparison above would also pass if both sides came without a fill level. The
        // closing bracket shows that one is there.
        QVERIFY(pitem->text(0).endsWith(")"));
        QVERIFY(m_notify.Take().contains(memory == PB_MEM_SIM ? "broadcast 291 1 0"
                                                              : "broadcast 292 1 0"));
        QVERIFY(simFlagMatchesTree());
        // A node that turns up must not pull the user away from what is current.
        QCOMPARE(m_pWindow->m_ptreePhonebook->currentItem(), m_pWindow->m_pitemLocalRoot);
    }

    // Both memories have their own ready event, and each must refresh the table when its node is
    // the one shown.
    void readyEventRereadsShownNode_data()
    {
        QTest::addColumn<int>("memory");
        QTest::newRow("SIM") << int(PB_MEM_SIM);
        QTest::newRow("card") << int(PB_MEM_ME);
    }

    void readyEventRereadsShownNode()
    {
        QFETCH(int, memory);
        const auto enMemory = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(memory);
        m_env.AddRecord(enMemory, {"First", "1"});
        QVERIFY(buildWindow());
        QTreeWidgetItem* pitem = memory == PB_MEM_SIM ? m_pWindow->m_pitemSimRoot
                                                      : m_pWindow->m_pitemNvRoot;
        clickNode(pitem);
        QCOMPARE(tableNames(), QStringList{"First"});

        // Added behind the window's back: the table goes on showing First alone until the event
        // makes it read the memory again.
        m_env.AddRecord(enMemory, {"Second", "2"});
        // Raises the bare event without a change of readiness, so the window has to act although
        // the node is already there and enabled.
        KRVO_Sim_FireEvent(KRVO_CHANNEL_PB, memory == PB_MEM_SIM ? KRVO_EVENT_PBM_EVENT_SIM_READY
                                                                 : KRVO_EVENT_PBM_EVENT_NV_READY);
        QVERIFY(settle());
        QCOMPARE(m_pWindow->m_ptreePhonebook->m_pitemShown, pitem);
        QStringList listNames = tableNames();
        // Sorted because the order of the rows is not what is tested here.
        listNames.sort();
        QCOMPARE(listNames, (QStringList{"First", "Second"}));
    }

    // Both nodes are hidden only when the card is multi-mode and the setting says true. Without a
    // setting, or with a single-mode card, they stay visible.
    void multiModeCard_data()
    {
        QTest::addColumn<bool>("multiMode");
        QTest::addColumn<QString>("hideSetting");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("multi-mode, hide") << true << "true" << true;
        QTest::newRow("multi-mode, show") << true << "false" << false;
        QTest::newRow("multi-mode, no setting") << true << "" << false;
        QTest::newRow("single-mode, hide") << false << "true" << false;
    }

    void multiModeCard()
    {
        QFETCH(bool, multiMode);
        QFETCH(QString, hideSetting);
        QFETCH(bool, hidden);
        KRVO_Sim_SetMultiModeCard(multiMode);
        // Written before the build, since the window's nodes are checked straight after it. The
        // row without a setting skips the call.
        if (!hideSetting.isEmpty())
            CommonUtils::SetSettings("DualModeCard", "HideDoubleModeCardNode", hideSetting);
        QVERIFY(buildWindow());
        QCOMPARE(m_pWindow->m_pitemSimRoot->isHidden(), hidden);
        QCOMPARE(m_pWindow->m_pitemNvRoot->isHidden(), hidden);

        // A SIM that comes back enables its node, which the setting still keeps hidden.
        QCOMPARE(service()->Notify(579, 0, 0), 0);
        // 579 has disabled the node, and the ready event enables it again. Enabled and hidden are
        // independent, so the node can be in use for the SIM flag and still be out of sight.
        KRVO_Sim_FireEvent(KRVO_CHANNEL_PB, KRVO_EVENT_PBM_EVENT_SIM_READY);
        QVERIFY(settle());
        QVERIFY(isEnabled(m_pWindow->m_pitemSimRoot));
        QCOMPARE(m_pWindow->m_pitemSimRoot->isHidden(), hidden);
        QVERIFY(simFlagMatchesTree());
    }

    // 784, 785 and 786 each withdraw the permission to call, and 787 gives it back.
    void callPermission_data()
    {
        QTest::addColumn<uint>("id");
        QTest::addColumn<bool>("permitted");
        QTest::newRow("784") << 784u << false;
        QTest::newRow("785") << 785u << false;
        QTest::newRow("786") << 786u << false;
        QTest::newRow("787") << 787u << true;
    }

    void callPermission()
    {
        QFETCH(uint, id);
        QFETCH(bool, permitted);
        QVERIFY(buildWindow());
        QVERIFY(m_pWindow->IsCallPermitted());
        // Turned to the opposite of the expected value, so that the notification has to change it.
        // For 787 this also undoes the default, which is permitted.
        m_pWindow->setCallPermission(!permitted);
        QCOMPARE(service()->Notify(id, 0, 0), 0);
        QCOMPARE(m_pWindow->IsCallPermitted(), permitted);
    }

    void systemModeChange_data()
    {
        QTest::addColumn<int>("shown");
        QTest::newRow("card shown") << int(NodeNv);
        QTest::newRow("SIM shown") << int(NodeSim);
        QTest::newRow("group shown") << int(NodeGroup);
    }

    void systemModeChange()
    {
        QFETCH(int, shown);
        seedMemories();
        QVERIFY(buildWindow());
        clickNode(node(Node(shown)));
        m_notify.Take();

        // 4101 goes further than a lost device: both nodes are removed, so both root pointers
        // become null and Local is the only top-level item left.
        QCOMPARE(service()->Notify(4101, 0, 0), 0);
        QVERIFY(settle());
        verifyLocalShown();
        QVERIFY(!m_pWindow->m_pitemSimRoot);
        QVERIFY(!m_pWindow->m_pitemNvRoot);
        QCOMPARE(m_pWindow->m_ptreePhonebook->topLevelItemCount(), 1);
        QCOMPARE(m_notify.Take(), (QStringList{"broadcast 291 0 0", "broadcast 292 0 0"}));
        QVERIFY(!m_pWindow->IsSimConnected());
        // Still true with both nodes gone, so the answer does not come from the two root pointers
        // checked above.
        QVERIFY(m_pWindow->isSimorDeviceNodeExist());

        // Both come back with the next look at the card's memories: the SIM node in its
        // place before Local, the card's after it.
        PBTreeWidget* ptree = m_pWindow->m_ptreePhonebook;
        // The SIM's ready event alone brings back both nodes, and both are announced in one go.
        KRVO_Sim_FireEvent(KRVO_CHANNEL_PB, KRVO_EVENT_PBM_EVENT_SIM_READY);
        QVERIFY(settle());
        QCOMPARE(m_notify.Take(), (QStringList{"broadcast 291 1 0", "broadcast 292 1 0"}));
        // The SIM node is already enabled, and the event below finds the card's node in place. The
        // count of 3 shows that neither repeat adds a second node.
        QCOMPARE(service()->Notify(578, 0, 0), 0);
        QVERIFY(settle());
        KRVO_Sim_FireEvent(KRVO_CHANNEL_PB, KRVO_EVENT_PBM_EVENT_NV_READY);
        QVERIFY(settle());
        QCOMPARE(ptree->topLevelItemCount(), 3);
        QCOMPARE(ptree->topLevelItem(0), m_pWindow->m_pitemSimRoot);
        QCOMPARE(ptree->topLevelItem(1), m_pWindow->m_pitemLocalRoot);
        QCOMPARE(ptree->topLevelItem(2), m_pWindow->m_pitemNvRoot);
        QVERIFY(isEnabled(m_pWindow->m_pitemSimRoot));
        QVERIFY(m_pWindow->IsSimConnected());
        verifyLocalShown();
        // The nodes were made anew after the mode change, so each is clicked to show that it still
        // fills the table from its own memory.
        clickNode(m_pWindow->m_pitemSimRoot);
        QCOMPARE(tableNames(), QStringList{"Sim1"});
        clickNode(m_pWindow->m_pitemNvRoot);
        QCOMPARE(tableNames(), QStringList{"Card1"});
        clickNode(m_pWindow->m_pitemLocalRoot);
        QCOMPARE(tableNames(), QStringList{"Local1"});

        // A second change removes both again.
        m_notify.Take();
        // There is no settle() this time: the nodes are gone and the messages sent by the time
        // Notify() returns.
        QCOMPARE(service()->Notify(4101, 0, 0), 0);
        QCOMPARE(m_notify.Take(), (QStringList{"broadcast 291 0 0", "broadcast 292 0 0"}));
        QVERIFY(!m_pWindow->m_pitemSimRoot);
    }

    // The state column is the slot's argument and reads differently for the two: true means up for
    // the network but off for the radio. startEnabled is how send and call stand before the slot
    // runs, and the last two columns are how they must stand after it.
    void sendCallFollowNetworkAndRadio_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("state");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("hasNumber");
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<bool>("startEnabled");
        QTest::addColumn<bool>("send");
        QTest::addColumn<bool>("call");
        QTest::newRow("net up, one row") << "net" << true << 1 << true << true << false << true << true;
        // When the network comes up, send and call are enabled only for a single selected row with
        // a number and with calls permitted. If one of these is missing, both stay off.
        QTest::newRow("net up, two rows") << "net" << true << 2 << true << true << false << false << false;
        QTest::newRow("net up, no number") << "net" << true << 1 << false << true << false << false << false;
        QTest::newRow("net up, calls barred") << "net" << true << 1 << true << false << false << false << false;
        // The network coming up only enables. Two rows would not qualify, but send and call were
        // on already and stay on.
        QTest::newRow("net up leaves enabled") << "net" << true << 2 << true << true << true << true << true;
        QTest::newRow("net down") << "net" << false << 1 << true << true << true << false << false;
        // The radio coming on has looser rules than the network: several rows will do, and barred
        // calls hold back only the call entry, while send is still enabled. A selection and a
        // number are still needed.
        QTest::newRow("radio on, two rows") << "radio" << false << 2 << true << true << false << true << true;
        QTest::newRow("radio on, calls barred") << "radio" << false << 1 << true << false << false << true << false;
        QTest::newRow("radio on, no selection") << "radio" << false << 0 << true << true << false << false << false;
        QTest::newRow("radio on, no number") << "radio" << false << 1 << false << true << false << false << false;
        QTest::newRow("radio off") << "radio" << true << 1 << true << true << true << false << false;
    }

    void sendCallFollowNetworkAndRadio()
    {
        QFETCH(QString, slot);
        QFETCH(bool, state);
        QFETCH(int, rows);
        QFETCH(bool, hasNumber);
        QFETCH(bool, permitted);
        QFETCH(bool, startEnabled);
        QFETCH(bool, send);
        QFETCH(bool, call);
        // Two records, because some rows of the data table select two contacts.
        m_env.AddRecord(PB_MEM_LOCAL, {"Local1", "111"});
        m_env.AddRecord(PB_MEM_LOCAL, {"Local2", "222"});
        QVERIFY(buildWindow());
        QCOMPARE(m_pWindow->m_ptableContacts->rowCount(), 2);
        selectRows(rows);
        // After the selection: its handlers set the flags of their own.
        m_pWindow->m_bContactHasNumber = hasNumber;
        m_pWindow->m_bCallPermitted = permitted;
        // A fixed base with network up and radio on, so that only the slot called below changes a
        // condition.
        m_pWindow->m_bNetworkUp = true;
        m_pWindow->m_bRadioOff = false;
        setSendCall(startEnabled);
        // The slot is called directly, which keeps the simulator's own reports out of the result.
        if (slot == "net")
            m_pWindow->OnNetStatusChanged(state);
        else
            m_pWindow->OnRFStatusChanged(state);
        verifySendCall(send, call);
    }

    void deviceLossResetsForm()
    {
        seedMemories();
        QVERIFY(buildWindow());
        clickNode(node(NodeSim));
        AddrBookEditDlg* pForm = m_pWindow->m_pdlgContactForm;
        AddrBookRecord record;
        record.m_iID = 5;
        record.m_listData = {"Sim1", "222"};
        // Shown for editing: a loss must neither save it nor leave it editable.
        pForm->SetEditContactDetails(record);
        // Confirms that the form really was open for editing, since the check after the loss would
        // otherwise prove nothing.
        QVERIFY(pForm->Editable());

        KRVO_Sim_SetDevicePresent(false);
        QVERIFY(settle());
        verifyLocalShown();
        QVERIFY(!pForm->Editable());
        QVERIFY(!pForm->GetNewRecordInfo().m_listData.contains(QStringLiteral("Sim1")));
        QVERIFY(!pForm->GetNewRecordInfo().m_listData.contains(QStringLiteral("222")));
    }

    // A batch running on a memory that goes away is cancelled through its progress dialog;
    // one on a memory that stays runs on.
    void lostMemoryCancelsBatch_data()
    {
        // A batch is cancelled only if its memory goes away with the event. 579 and a required PIN
        // take the SIM, while a lost device and 4101 take the SIM and the card. Local survives
        // them all.
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("memory");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("579, on the SIM") << "579" << int(PB_MEM_SIM) << true;
        QTest::newRow("579, on Local") << "579" << int(PB_MEM_LOCAL) << false;
        QTest::newRow("579, on the card") << "579" << int(PB_MEM_ME) << false;
        QTest::newRow("device lost, on the SIM") << "device" << int(PB_MEM_SIM) << true;
        QTest::newRow("device lost, on the card") << "device" << int(PB_MEM_ME) << true;
        QTest::newRow("device lost, on Local") << "device" << int(PB_MEM_LOCAL) << false;
        QTest::newRow("system mode, on the SIM") << "4101" << int(PB_MEM_SIM) << true;
        QTest::newRow("system mode, on the card") << "4101" << int(PB_MEM_ME) << true;
        QTest::newRow("system mode, on Local") << "4101" << int(PB_MEM_LOCAL) << false;
        QTest::newRow("SIM unusable, on the SIM") << "pin" << int(PB_MEM_SIM) << true;
        QTest::newRow("SIM unusable, on Local") << "pin" << int(PB_MEM_LOCAL) << false;
    }

    void lostMemoryCancelsBatch()
    {
        QFETCH(QString, event);
        QFETCH(int, memory);
        QFETCH(bool, cancelled);
        seedMemories();
        QVERIFY(buildWindow());
        AddrBookWaitingDlg* pWaiting = showBatchRunning();
        QVERIFY(pWaiting);
        // Set by hand, as no real batch is running: this is the memory the window takes the batch
        // to be working on. The tree goes on showing Local.
        m_pWindow->m_enCurrentMemory = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(memory);

        // Device events come through the simulator and need settle(). For the host's events the
        // row's name is the ID itself, so "4101" becomes 4101, and Notify() has done its work on
        // return.
        if (event == "device") {
            KRVO_Sim_SetDevicePresent(false);
            QVERIFY(settle());
        } else if (event == "pin") {
            KRVO_Sim_SetPinState(KRVO_PIN_REQUIRED);
            QVERIFY(settle());
        } else {
            QCOMPARE(service()->Notify(event.toUInt(), 0, 0), 0);
        }
        // The window asks this at the batch's next result; true also frees the dialog.
        QCOMPARE(pWaiting->GetProgressDlgCancelStatus(), cancelled);
        // pWaiting must not be used from here on, nor after a true answer from the check above,
        // because the dialog may already be gone.
        endBatchRunning();
    }

    // The SDK and the host both report a SIM that went away; a copy between the SIM and
    // Local is cancelled at the first report, whichever it is, and only once.
    void simLossCancelsCopyOnce_data()
    {
        QTest::addColumn<bool>("sdkFirst");
        QTest::addColumn<bool>("toSim");
        QTest::newRow("SDK first, copy to the SIM") << true << true;
        QTest::newRow("host first, copy to the SIM") << false << true;
        QTest::newRow("SDK first, copy from the SIM") << true << false;
        QTest::newRow("host first, copy from the SIM") << false << false;
    }

    void simLossCancelsCopyOnce()
    {
        QFETCH(bool, sdkFirst);
        QFETCH(bool, toSim);
        seedMemories();
        QVERIFY(buildWindow());
        AddrBookWaitingDlg* pWaiting = showBatchRunning();
        QVERIFY(pWaiting);
        // A copy has two memories, so the current one does not tell the whole story. When copying
        // from the SIM, source is the SIM while destination and current are Local, and losing the
        // SIM still has to cancel the run.
        m_pWindow->m_enOperation = ADDRBOOK_OPERATION_COPY;
        m_pWindow->m_enSourceMemory = toSim ? PB_MEM_LOCAL : PB_MEM_SIM;
        m_pWindow->m_enDestinationMemory = toSim ? PB_MEM_SIM : PB_MEM_LOCAL;
        m_pWindow->m_enCurrentMemory = m_pWindow->m_enDestinationMemory;

        // The window's own account of each cancel, counted.
        static int s_iCancels = 0;
        // The counter is static because the message handler below is a plain function pointer and
        // its lambda can capture nothing. Being static, it keeps its value between rows and has to
        // be reset here.
        s_iCancels = 0;
        // The cancel is reported as debug output of this category, so it has to be switched on for
        // the handler to see it.
        QLoggingCategory::setFilterRules(QStringLiteral("addrbook.debug=true"));
        static QtMessageHandler s_previous = nullptr;
        s_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                               const QString& strText) {
            // The count depends on this exact wording, so a change to the window's log line has to
            // be made here too. Matching lines are counted and swallowed, other debug output is
            // dropped, and warnings and errors go on to the previous handler.
            if (strText.contains(QLatin1String("cancelBatchOnMemory CloseWaitingDialog Called")))
                ++s_iCancels;
            else if (type != QtDebugMsg)
                s_previous(type, context, strText);
        });
        // The device's report arrives through events and needs settle(), whereas the host's takes
        // effect inside Notify(). The checks inside these lambdas leave only the lambda, so the
        // handler is put back below even if one fails.
        auto sdkReport = [&]() {
            KRVO_Sim_SetPinState(KRVO_PIN_REQUIRED);
            QVERIFY(settle());
        };
        auto hostReport = [&]() { QCOMPARE(service()->Notify(579, 0, 0), 0); };
        if (sdkFirst)
            sdkReport();
        else
            hostReport();
        // Read between the two reports. A final count of 1 alone could also mean that the first
        // report was missed and the second did the work.
        const int iAfterFirst = s_iCancels;
        if (sdkFirst)
            hostReport();
        else
            sdkReport();
        // Put back before the comparisons, because a failing one returns at once and would leave
        // this test's handler installed for the rest of the run.
        qInstallMessageHandler(s_previous);
        QLoggingCategory::setFilterRules(QString());

        QCOMPARE(iAfterFirst, 1);
        QCOMPARE(s_iCancels, 1);
        QVERIFY(pWaiting->GetProgressDlgCancelStatus());
        endBatchRunning();
    }

    // A push message holds the ID, a value that goes with the current memory (4 for Local, 0 for
    // the SIM in these rows) and the number. One message goes out per number, in the order of the
    // record's fields.
    void contactNumbersPushed_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("currentMemory");
        QTest::addColumn<uint>("id");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("destinationMemory");
        QTest::newRow("mobile and work") << QStringList{"12345", "67890"} << int(PB_MEM_LOCAL)
                                         << 288u
                                         << QStringList{"push 288 4 12345", "push 288 4 67890"} << int(PB_MEM_LOCAL);
        // A copy to the SIM left the SIM as destination: Local deletes still announce every
        // Local number, not only the field the SIM profile shares.
        QTest::newRow("after a copy to the SIM")
            << QStringList{"12345", "67890"} << int(PB_MEM_LOCAL) << 290u
            << QStringList{"push 290 4 12345", "push 290 4 67890"} << int(PB_MEM_SIM);
        // The number itself is not passed on: the message goes out with 0 in its place.
        // 12345678901 is above 4294967295, the largest unsigned 32-bit value.
        QTest::newRow("eleven digits") << QStringList{"12345678901"} << int(PB_MEM_LOCAL) << 290u
                                       << QStringList{"push 290 4 0"} << int(PB_MEM_LOCAL);
        // A number with a character other than a digit is also announced as 0, here with # and in
        // the next row with *.
        QTest::newRow("hash") << QStringList{"12#"} << int(PB_MEM_LOCAL) << 289u
                              << QStringList{"push 289 4 0"} << int(PB_MEM_LOCAL);
        QTest::newRow("star") << QStringList{"*100"} << int(PB_MEM_LOCAL) << 288u
                              << QStringList{"push 288 4 0"} << int(PB_MEM_LOCAL);
        QTest::newRow("SIM current") << QStringList{"5"} << int(PB_MEM_SIM) << 288u
                                     << QStringList{"push 288 0 5"} << int(PB_MEM_LOCAL);
        QTest::newRow("no numbers") << QStringList{} << int(PB_MEM_LOCAL) << 288u << QStringList{} << int(PB_MEM_LOCAL);
        // A blank field is skipped and not sent as 0, so only the second phone field gives a
        // message.
        QTest::newRow("work only") << QStringList{"", "777"} << int(PB_MEM_LOCAL) << 288u
                                   << QStringList{"push 288 4 777"} << int(PB_MEM_LOCAL);
    }

    void contactNumbersPushed()
    {
        QFETCH(QStringList, numbers);
        QFETCH(int, currentMemory);
        QFETCH(uint, id);
        QFETCH(QStringList, messages);
        QFETCH(int, destinationMemory);
        QVERIFY(buildWindow());
        m_notify.Take();
        m_pWindow->m_enCurrentMemory = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(currentMemory);
        m_pWindow->m_enDestinationMemory = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(destinationMemory);
        // The ID 7 links the two steps below: copyContactsForPushNotify() stores the record, and
        // sendNotifyToSMS() sends the stored entries with that ID.
        QList<AddrBookRecord> listRecords{localRecord(7, numbers)};
        m_pWindow->copyContactsForPushNotify(listRecords, PB_MEM_LOCAL);
        m_pWindow->sendNotifyToSMS(7, id);
        QCOMPARE(m_notify.Take(), messages);
        // Entries are removed once sent, so the same contact cannot be announced twice.
        QVERIFY(m_pWindow->m_listPushNotifyRecords.isEmpty());
    }

    void pushEntriesPerRecord()
    {
        QVERIFY(buildWindow());
        m_notify.Take();
        QList<AddrBookRecord> listRecords{localRecord(1, {"11"}), localRecord(2, {"22"}),
                                          localRecord(1, {"33", "44"})};
        m_pWindow->copyContactsForPushNotify(listRecords, PB_MEM_LOCAL);
        // One entry per record, not per number or ID: the record with 33 and 44 is a single entry,
        // and the two records with ID 1 stay apart.
        QCOMPARE(m_pWindow->m_listPushNotifyRecords.size(), 3);

        // No entry has the ID 9, so nothing is sent and the list keeps its three entries for the
        // next call.
        m_pWindow->sendNotifyToSMS(9, 290);
        QCOMPARE(m_notify.Take(), QStringList{});
        // Sends all entries with this ID in list order, with 11 from the first record and 33 and
        // 44 from the third, and removes both. The entry for ID 2 stays behind.
        m_pWindow->sendNotifyToSMS(1, 290);
        QCOMPARE(m_notify.Take(), (QStringList{"push 290 4 11", "push 290 4 33", "push 290 4 44"}));
        QCOMPARE(m_pWindow->m_listPushNotifyRecords.size(), 1);
        m_pWindow->sendNotifyToSMS(1, 290);
        QCOMPARE(m_notify.Take(), QStringList{});

        // A new preparation replaces what an earlier batch left behind.
        QList<AddrBookRecord> listNext{localRecord(3, {"55"})};
        m_pWindow->copyContactsForPushNotify(listNext, PB_MEM_LOCAL);
        // ID 2 was still waiting from the first preparation. That nothing is sent shows that the
        // second one threw it out.
        m_pWindow->sendNotifyToSMS(2, 288);
        QCOMPARE(m_notify.Take(), QStringList{});
        m_pWindow->sendNotifyToSMS(3, 288);
        QCOMPARE(m_notify.Take(), QStringList{"push 288 4 55"});
    }

    // The lookup can fail at four points: there is no container, the ID is unknown, the flag for a
    // notify service is missing, or the object has the flag but not the interface.
    void notifyServiceUnreachable_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("no container") << "none";
        QTest::newRow("not registered") << "absent";
        QTest::newRow("registered without its flags") << "flags";
        QTest::newRow("not a notify service") << "other";
    }

    void notifyServiceUnreachable()
    {
        QFETCH(QString, how);
        QVERIFY(buildWindow());
        m_notify.Take();
        // Registered in the last row as an object with the right ID and flag but no notify
        // interface. cleanup() registers the recorder over it again.
        QObject other;
        if (how == "none")
            Startup::SetPluginContainer(nullptr);
        else if (how == "absent")
            container()->UnregisterPlugin(notifyId());
        else if (how == "flags")
            container()->RegisterPlugin(notifyId(), &m_notify, HostPluginFlags::Loaded);
        else
            container()->RegisterPlugin(notifyId(), &other, HostPluginFlags::NotifyService);

        // Goes through the ways a message is sent here: directly, from a batch's stored records,
        // and in answer to a host notification. None may fail for want of a receiver.
        m_pWindow->pushNotify(288, 4, 1);
        m_pWindow->broadcastMsg(291, 1, 0);
        QList<AddrBookRecord> listRecords{localRecord(1, {"11"})};
        m_pWindow->copyContactsForPushNotify(listRecords, PB_MEM_LOCAL);
        m_pWindow->sendNotifyToSMS(1, 288);
        QCOMPARE(service()->Notify(4101, 0, 0), 0);
        // In the row without its flag the recorder itself is still registered, so an empty list
        // shows that the flag is checked before anything is sent.
        QCOMPARE(m_notify.Take(), QStringList{});
        // The message is dropped, the window's own work is done all the same.
        QVERIFY(!m_pWindow->m_pitemSimRoot);
        // The stored entries are used up although nobody received them, so they do not turn up
        // later.
        QVERIFY(m_pWindow->m_listPushNotifyRecords.isEmpty());
    }

    void pluginLookup()
    {
        QVERIFY(buildWindow());
        QCOMPARE(m_pWindow->getPlugin(notifyId(), HostPluginFlags::NotifyService),
                 static_cast<QObject*>(&m_notify));
        // The same ID with another flag gives null, so the ID alone is not enough to get the
        // object.
        QCOMPARE(m_pWindow->getPlugin(notifyId(), HostPluginFlags::MainFrame), nullptr);
        QVERIFY(m_pWindow->checkPluginLoad(notifyId()));
        QVERIFY(!m_pWindow->checkPluginLoad(QString::fromLatin1(HostPluginId::VoiceCall)));
        Startup::SetPluginContainer(nullptr);
        // Asks for no flags at all, so the null can only come from the missing container.
        QCOMPARE(m_pWindow->getPlugin(notifyId(), 0), nullptr);
        QVERIFY(!m_pWindow->checkPluginLoad(notifyId()));
    }

    // Launching needs both the main frame and the layout plug-in. If either is missing or lacks
    // its interface, neither is called and the expected list is empty.
    void launchAddrBook_data()
    {
        QTest::addColumn<QString>("mainFrame");
        QTest::addColumn<bool>("layout");
        QTest::addColumn<QStringList>("calls");
        const QStringList listAll{"main frame", "page AddrBookUIPlugin"};
        QTest::newRow("both there") << "service" << true << listAll;
        QTest::newRow("no main frame") << "" << true << QStringList{};
        QTest::newRow("no layout plug-in") << "service" << false << QStringList{};
        QTest::newRow("main frame without its interface") << "other" << true << QStringList{};
    }

    void launchAddrBook()
    {
        QFETCH(QString, mainFrame);
        QFETCH(bool, layout);
        QFETCH(QStringList, calls);
        QVERIFY(buildWindow());
        // Both recorders write into this one list, so the comparison also checks that the main
        // frame is called before the page is switched.
        QStringList listCalls;
        RecordingMainFrame frame(&listCalls);
        RecordingLayout pages(&listCalls);
        QObject other;
        const QString strFrameId = QString::fromLatin1(HostPluginId::MainFrame);
        if (mainFrame == "service")
            container()->RegisterPlugin(strFrameId, &frame, HostPluginFlags::MainFrame);
        else if (mainFrame == "other")
            container()->RegisterPlugin(strFrameId, &other, HostPluginFlags::MainFrame);
        // Without this call the layout plug-in stays null, as cleanup() leaves it.
        if (layout)
            CommonUtils::SetLayoutPlugin(&pages);
        QWidget hostWindow;
        CommonUtils::SetMainWindow(&hostWindow);

        m_pWindow->LaunchAddrBookUIPlugin();
        // Taken out before the comparisons: a failing one returns at once, and the container would
        // then keep a pointer to an object on this function's stack.
        container()->UnregisterPlugin(strFrameId);
        QCOMPARE(listCalls, calls);
        // The host's window, hidden and so not active, is brought up before the page.
        QCOMPARE(hostWindow.isVisible(), !calls.isEmpty());
    }
};

// The test class is declared in this .cpp file, so its moc output has to be included below.
// Without it the members that Q_OBJECT declares would have no definition and the program would not
// link.
QTEST_MAIN(TestAddrBookStatus)
#include "tst_status.moc"
