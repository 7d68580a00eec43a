// The main window's table menu with its enable rules, its toolbar with tooltips and the
// search box, and its keyboard shortcuts, through the real service and SDK.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "AddrBookTableWidget.h"
#include "AddrBookTestRawRecord.h"
#include "AddrBookWindowTestFixture.h"
#include "Change.h"
#include "ExtendDialog.h"
#include "HostInterfaceIds.h"
#include "PBTreeWidget.h"
#include "SearchLineEdit.h"
#include "TableRowData.h"
#include "Startup.h"

using EntryStates = QMap<QString, bool>;

// QObject has to be the first base for moc. The fixture supplies the window, its environment and
// helpers such as buildWindow, waitForFill, button and tableNames. Most tests store records first,
// build the window next, and then set its members or call its handlers directly, so the order of
// these steps inside a test matters.
class TestAddrBookMenus : public QObject, public AddrBookWindowTestFixture
{
    Q_OBJECT

private:
    // Both enumerations travel through the data tables as int and are cast back in the test.
    enum Node { NodeLocal, NodeGroup, NodeSim, NodeNv };
    enum Click { ClickRow, ClickEmptyArea, ClickHeader };

    // Plain objects stand in for the host's plug-ins. They are members, so they outlive the window
    // of each test, and cleanup empties the container that points to them.
    QObject m_smsPlugin;
    QObject m_mmsPlugin;
    QObject m_voicePlugin;
    QObject m_videoPlugin;
    // The host's main window; the search dialog lives on it.
    QWidget* m_pMainWindow = nullptr;

    static PluginContainer* container() { return Startup::DefaultPluginContainer(); }

    void registerPlugin(const char* pszId, QObject* pPlugin, int iFlags)
    {
        container()->RegisterPlugin(QString::fromLatin1(pszId), pPlugin, iFlags);
    }

    // Widgets get the keyboard focus only in an active window, so tests that wait for hasFocus or
    // send shortcut keys call this first. False when the window did not become active in time.
    bool showAndActivate()
    {
        m_pWindow->resize(800, 600);
        m_pWindow->show();
        m_pWindow->activateWindow();
        return QTest::qWaitForWindowActive(m_pWindow);
    }

    // Hides the fixture's method of the same name and adds the waiting.
    void clickNode(QTreeWidgetItem* pitem)
    {
        AddrBookWindowTestFixture::clickNode(pitem);
        // The tree's queued selection handling runs before the test goes on.
        QCoreApplication::processEvents();
        // The result is dropped here; a test that depends on a finished fill checks waitForFill
        // itself.
        waitForFill();
    }

    // The nodes exist once buildWindow has run.
    QTreeWidgetItem* node(Node enNode) const
    {
        switch (enNode) {
        case NodeLocal: return m_pWindow->m_pitemLocalRoot;
        // The first group below Local, which is Friends after seedMemories. Without a group this
        // is null, so menuOnOpening checks the node before it clicks.
        case NodeGroup: return m_pWindow->m_pitemLocalRoot->child(0);
        case NodeSim: return m_pWindow->m_pitemSimRoot;
        case NodeNv: return m_pWindow->m_pitemNvRoot;
        }
        return nullptr;
    }

    QAction* action(const char* pszId) const { return tableAction(pszId); }

    // Replaces the selection with whole rows. setRangeSelected adds to what is selected, hence the
    // clearing first. With iLast below iFirst the loop does not run and nothing stays selected.
    void selectRows(int iFirst, int iLast)
    {
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        ptable->clearSelection();
        for (int r = iFirst; r <= iLast; ++r)
            ptable->setRangeSelected(
                QTableWidgetSelectionRange(r, 0, r, ptable->columnCount() - 1), true);
    }

    // A point of the table's viewport in the window's coordinates.
    QPoint windowPoint(const QPoint& pointViewport) const
    {
        // openMenu hands its event to the window and not to the table, so the point has to be in
        // the window's coordinates.
        return m_pWindow->m_ptableContacts->viewport()->mapTo(m_pWindow, pointViewport);
    }

    // Sends a right-click menu event at the point; while the menu is open, records the
    // enabled state of every entry and closes it. False when no menu opened.
    bool openMenu(const QPoint& pointWindow, EntryStates& states)
    {
        // The menu blocks inside contextMenuEvent, so its state can only be read from a timer that
        // fires in the menu's own event loop. The lambda holds references to the locals of this
        // call and must therefore have run before the method returns.
        bool bOpened = false;
        QTimer::singleShot(0, this, [&]() {
            QMenu* pmenu = m_pWindow->m_pmenuTable;
            // No menu on the screen: bOpened stays false and states stays as it was.
            if (!pmenu || !pmenu->isVisible())
                return;
            bOpened = true;
            // Goes through the window's list and not the visible menu, so entries of submenus and
            // entries not shown are recorded too.
            for (const MENU::QActionInfo& info : std::as_const(m_pWindow->m_listTableMenuActions))
                states.insert(info.m_strId, info.m_pAction->isEnabled());
            // Ends the menu's event loop, which lets contextMenuEvent return.
            pmenu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, pointWindow,
                                m_pWindow->mapToGlobal(pointWindow));
        m_pWindow->contextMenuEvent(&event);
        // If no menu opened, the timer is still waiting. It has to fire here, while bOpened and
        // states exist.
        QCoreApplication::processEvents();
        return bOpened;
    }

    // Three Local contacts, one in the group Friends; one SIM and one card contact.
    void seedMemories()
    {
        // Other tests build on these counts. With Dora and Eve below, Local holds five records,
        // and Anna and Eve are in Friends; the SIM holds two and PB_MEM_ME two. A Local capacity
        // of 5 or a SIM capacity of 2 is therefore exactly full.
        const int iAnna = m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111", "211"});
        m_env.AddRecord(PB_MEM_LOCAL, {"Ben", "222"});
        m_env.AddRecord(PB_MEM_LOCAL, {"Carl", "333"});
        m_env.AddRecord(PB_MEM_SIM, {"Sim1", "444"});
        m_env.AddRecord(PB_MEM_SIM, {"Sim2", "445"});
        m_env.AddRecord(PB_MEM_ME, {"Card1", "555"});
        m_env.AddRecord(PB_MEM_ME, {"Card2", "556"});
        const int iGroup = m_env.AddGroup("Friends", 0);
        AddrBookLogic::Instance()->AddAddrToGroup(PB_MEM_LOCAL, iAnna, iGroup);
        m_env.AddRecord(PB_MEM_LOCAL, {"Dora", "666"});
        // A second member gives the group node two rows, which menuOnOpening requires and its
        // two-row case selects.
        AddrBookLogic::Instance()->AddAddrToGroup(PB_MEM_LOCAL,
                                                  m_env.AddRecord(PB_MEM_LOCAL, {"Eve", "777"}),
                                                  iGroup);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setUpWindowTests());
    }
    void init()
    {
        resetWindowTest();
        // The container is shared by all tests, so it is emptied before the plug-ins are
        // registered. A test that needs one missing takes it out again before it builds the
        // window.
        container()->Clear();
        // Some tests switch to Arabic, and the expected texts and keys are looked up in the
        // current language.
        Change::LoadLanguage("en");
        registerPlugin(HostPluginId::SMS, &m_smsPlugin, HostPluginFlags::SMS);
        registerPlugin(HostPluginId::MMS, &m_mmsPlugin, HostPluginFlags::MMS);
        registerPlugin(HostPluginId::VoiceCall, &m_voicePlugin, HostPluginFlags::Loaded);
        registerPlugin(HostPluginId::VideoCall, &m_videoPlugin, HostPluginFlags::Loaded);
        // The call entries are left out of the menu unless this setting is on.
        CommonUtils::SetSettings("callui", "callvoice", "1");
        // Created for every test but made known to CommonUtils only by the search tests;
        // searchWithoutMainWindowShowsNothing depends on its absence.
        m_pMainWindow = new QWidget;
    }
    void cleanup()
    {
        // Undoes menuWithoutPluginContainer, which sets a null container.
        Startup::SetPluginContainer(container());
        // The hook of deleteAndEditKeysFollowFocus must not answer message boxes in later tests.
        CommonUtils::SetMessageBoxHook({});
        // Forgotten before it is deleted, so that no pointer to a dead widget stays behind.
        CommonUtils::SetMainWindow(nullptr);
        // The search dialog lives on the main window, so the window under test is ended while that
        // widget still exists.
        endWindowTest();
        delete m_pMainWindow;
        m_pMainWindow = nullptr;
        container()->Clear();
        Change::LoadLanguage("en");
    }

    // ---- Context menu ----------------------------------------------------------------

    void menuOnOpening_data()
    {
        // The expected map names just the entries a row is about; others may have either state.
        // The two calls to a mobile and a work number are compared in the test for each menu that
        // opens.
        QTest::addColumn<int>("nodeKind");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("lastRow");  // -1: nothing selected
        QTest::addColumn<int>("click");
        QTest::addColumn<bool>("networkUp");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<EntryStates>("expected");

        // The video call is expected off even with a row selected and its plug-in registered.
        const EntryStates selectionOn{{"IDS_PMMENU_DETAIL", true},      {"IDS_PMMENU_DELETE", true},
                                      {"IDS_PMMENU_DELETE_ALL", true},  {"IDS_EXPORT_PHONEBOOKSEL", true},
                                      {"IDS_PMMENU_COPY_TO", true},     {"IDS_PMMENU_MOVEALL_TO", true},
                                      {"IDS_EXPORT_PHONEBOOK", true},   {"IDS_PMMENU_VIDEO_CALL", false}};
        const EntryStates selectionOff{{"IDS_PMMENU_DETAIL", false},     {"IDS_PMMENU_DELETE", false},
                                       {"IDS_PMMENU_DELETE_ALL", false}, {"IDS_EXPORT_PHONEBOOKSEL", false},
                                       {"IDS_PMMENU_COPY_TO", false},    {"IDS_PMMENU_MOVE_TO", false},
                                       {"IDS_PMMENU_COPYALL_TO", false}, {"IDS_PMMENU_MOVEALL_TO", false},
                                       {"IDS_PMMENU_SEND", false},       {"IDS_PMMENU_CALL", false},
                                       {"IDS_PMMENU_REMFRGRP", false}};
        // Takes the first map by value and lets the second win for entries in both, so a shared
        // base map is never changed.
        auto with = [](EntryStates states, const EntryStates& more) {
            for (auto it = more.begin(); it != more.end(); ++it)
                states.insert(it.key(), it.value());
            return states;
        };
        // Rows from Local may go to the SIM but not to Local itself; toLocalOnly is the mirror
        // image for the SIM.
        const EntryStates toSimOnly{{"IDS_PMMENU_COPYTO_SIM", true},     {"IDS_PMMENU_MOVEALLTO_SIM", true},
                                    {"IDS_PMMENU_COPYTO_LOCAL", false},  {"IDS_PMMENU_MOVEALLTO_LOCAL", false}};
        const EntryStates toLocalOnly{{"IDS_PMMENU_COPYTO_SIM", false},   {"IDS_PMMENU_MOVETO_SIM", false},
                                      {"IDS_PMMENU_COPYTO_LOCAL", true},  {"IDS_PMMENU_MOVEALLTO_LOCAL", true}};
        // Card contacts can be transferred neither to the SIM nor to Local.
        const EntryStates noTransfer{{"IDS_PMMENU_COPYTO_SIM", false},    {"IDS_PMMENU_COPYALLTO_SIM", false},
                                     {"IDS_PMMENU_MOVETO_SIM", false},    {"IDS_PMMENU_MOVEALLTO_SIM", false},
                                     {"IDS_PMMENU_COPYTO_LOCAL", false},  {"IDS_PMMENU_COPYALLTO_LOCAL", false},
                                     {"IDS_PMMENU_MOVETO_LOCAL", false},  {"IDS_PMMENU_MOVEALLTO_LOCAL", false}};

        QTest::newRow("Local, one row") << int(NodeLocal) << 0 << 0 << int(ClickRow) << true << true
            << with(with(selectionOn, toSimOnly), {{"IDS_PMMENU_SEND", true}, {"IDS_PMMENU_CALL", true},
                                                   {"IDS_PMMENU_REMFRGRP", false}});
        // A message can go to two contacts, a call cannot.
        QTest::newRow("Local, two rows") << int(NodeLocal) << 0 << 1 << int(ClickRow) << true << true
            << with(selectionOn, {{"IDS_PMMENU_SEND", true}, {"IDS_PMMENU_CALL", false}});
        QTest::newRow("group, one row") << int(NodeGroup) << 0 << 0 << int(ClickRow) << true << true
            << with(selectionOn, {{"IDS_PMMENU_SEND", true}, {"IDS_PMMENU_CALL", true},
                                  {"IDS_PMMENU_REMFRGRP", true}});
        // Losing the network switches off sending and calling; everything else the selection
        // allows stays on.
        QTest::newRow("network down") << int(NodeLocal) << 0 << 0 << int(ClickRow) << false << true
            << with(selectionOn, {{"IDS_PMMENU_SEND", false}, {"IDS_PMMENU_CALL", false}});
        // A right click beside the rows drops the selection first, so the menu opens with these
        // entries off although two rows were selected.
        QTest::newRow("empty area, two rows selected") << int(NodeGroup) << 0 << 1
            << int(ClickEmptyArea) << true << true << selectionOff;
        QTest::newRow("group, empty area") << int(NodeGroup) << 0 << 0 << int(ClickEmptyArea)
            << true << true << selectionOff;
        // Over the header the menu opens only if something was selected; the next row has one
        // selected and gets the menu, with the selection dropped.
        QTest::newRow("header, nothing selected") << int(NodeLocal) << 0 << -1 << int(ClickHeader)
            << true << false << EntryStates();
        QTest::newRow("header, one row selected") << int(NodeLocal) << 0 << 0 << int(ClickHeader)
            << true << true << selectionOff;
        QTest::newRow("SIM node") << int(NodeSim) << 0 << 0 << int(ClickRow) << true << true
            << with(with(selectionOn, toLocalOnly), {{"IDS_PMMENU_REMFRGRP", false}});
        QTest::newRow("card node") << int(NodeNv) << 0 << 0 << int(ClickRow) << true << true
            << with(selectionOn, noTransfer);
    }

    void menuOnOpening()
    {
        QFETCH(int, nodeKind);
        QFETCH(int, firstRow);
        QFETCH(int, lastRow);
        QFETCH(int, click);
        QFETCH(bool, networkUp);
        QFETCH(bool, opens);
        QFETCH(EntryStates, expected);
        // Stored before the window is built, so that the groups are in its tree from the start.
        seedMemories();
        QVERIFY(buildWindow());
        QVERIFY(showAndActivate());
        QTreeWidgetItem* pitem = node(Node(nodeKind));
        QVERIFY(pitem);
        clickNode(pitem);
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        // The two-row case needs row 1, and a table that failed to fill would make the other cases
        // meaningless.
        QVERIFY(ptable->rowCount() >= 2);
        // Written after the node was clicked, so that nothing the window does while filling can
        // replace the row's values.
        m_pWindow->m_bNetworkUp = networkUp;
        m_pWindow->m_bRadioOff = false;
        if (lastRow >= 0)
            selectRows(firstRow, lastRow);
        ptable->setFocus();
        // The table must have the focus before the click: treeHasNoMenu gives it to the tree and
        // gets no menu.
        QTRY_VERIFY(ptable->hasFocus());

        QPoint pointViewport;
        if (click == ClickRow)
            pointViewport = ptable->visualRect(ptable->model()->index(firstRow, 0)).center();
        else if (click == ClickEmptyArea)
            pointViewport = QPoint(5, ptable->viewport()->height() - 3);
        else
            pointViewport = QPoint(5, -2);
        // Guards the two other kinds of click: if the point hit a row after all, the case would
        // test the wrong thing.
        QVERIFY(click == ClickRow || !ptable->indexAt(pointViewport).isValid());

        EntryStates states;
        QCOMPARE(openMenu(windowPoint(pointViewport), states), opens);
        // Checks presence first, because value would give false for an unknown id and let a
        // mistyped entry pass as disabled.
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            QVERIFY2(states.contains(it.key()), qPrintable(it.key()));
            QVERIFY2(states.value(it.key()) == it.value(), qPrintable(it.key()));
        }
        if (opens) {
            // These two follow what the window knows of the contact, whatever the rest of the row
            // expects.
            QCOMPARE(states.value("IDS_PMMENU_CALL_MOBILE"), m_pWindow->m_bContactHasMobile);
            QCOMPARE(states.value("IDS_PMMENU_CALL_WORK"), m_pWindow->m_bContactHasWork);
        }
        // A click off the rows must also have cleared the selection and put the text for no
        // selected record into the preview.
        if (opens && click != ClickRow) {
            QVERIFY(!ptable->selectionModel()->hasSelection());
            QVERIFY(m_pWindow->m_bPreviewEmpty);
            QVERIFY(m_pWindow->m_ptextPreview->toHtml().contains(
                Change::tr("IDS_NORECORDSELECT", "AddrBookUIPlugin")));
        }
    }

    // The SIM counts as full at its capacity and when its capacity cannot be read; the way to
    // Local stays open from the SIM even with Local full.
    void copyMoveFollowsCapacity_data()
    {
        // The last two columns give the state expected of all four entries leading to the SIM and
        // of all four leading to Local.
        QTest::addColumn<int>("nodeKind");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("fillSim");
        QTest::addColumn<bool>("fillLocal");
        QTest::addColumn<bool>("toSim");
        QTest::addColumn<bool>("toLocal");
        QTest::newRow("Local, SIM has room") << int(NodeLocal) << "" << false << false << true << false;
        QTest::newRow("Local, SIM full") << int(NodeLocal) << "" << true << false << false << false;
        QTest::newRow("Local, SIM capacity unreadable") << int(NodeLocal)
            << "KRVO_PBSrv_GetCapacity" << false << false << false << false;
        // Local at its limit does not block this direction, unlike a full SIM in the second row.
        QTest::newRow("SIM, Local full") << int(NodeSim) << "" << false << true << false << true;
    }

    void copyMoveFollowsCapacity()
    {
        QFETCH(int, nodeKind);
        QFETCH(QString, fault);
        QFETCH(bool, fillSim);
        QFETCH(bool, fillLocal);
        QFETCH(bool, toSim);
        QFETCH(bool, toLocal);
        seedMemories();
        // The two SIM contacts fill a capacity of 2, and the five Local ones below a capacity of
        // 5.
        if (fillSim)
            KRVO_Sim_SetCapacity(PB_MEM_SIM, 2);
        if (fillLocal)
            KRVO_Sim_SetCapacity(PB_MEM_LOCAL, 5);
        QVERIFY(buildWindow());
        clickNode(node(Node(nodeKind)));
        // Set after the window was built and the node clicked, so that updateSIMLocalMenu is the
        // call that meets it.
        if (!fault.isEmpty())
            KRVO_Sim_SetFault(fault.toLatin1().constData(), KRVO_ERR_FAILED, -1);
        m_pWindow->updateSIMLocalMenu(nodeKind == NodeLocal);
        // Cleared at once, before the checks, so that the rest of the test and its cleanup find a
        // working SDK.
        KRVO_Sim_ClearFaults();
        // The null check comes first, so a missing entry fails with its name instead of crashing.
        for (const char* pszId : {"IDS_PMMENU_COPYTO_SIM", "IDS_PMMENU_COPYALLTO_SIM",
                                  "IDS_PMMENU_MOVETO_SIM", "IDS_PMMENU_MOVEALLTO_SIM"})
            QVERIFY2(action(pszId) && action(pszId)->isEnabled() == toSim, pszId);
        for (const char* pszId : {"IDS_PMMENU_COPYTO_LOCAL", "IDS_PMMENU_COPYALLTO_LOCAL",
                                  "IDS_PMMENU_MOVETO_LOCAL", "IDS_PMMENU_MOVEALLTO_LOCAL"})
            QVERIFY2(action(pszId) && action(pszId)->isEnabled() == toLocal, pszId);
    }

    // Copy and move act on the rows: the rows' memory decides the entries, also when the
    // tree's current node is another memory's (as a drag over the tree leaves it).
    void copyMoveFollowsTheRowsMemory()
    {
        seedMemories();
        QVERIFY(buildWindow());
        QVERIFY(showAndActivate());
        clickNode(node(NodeSim));
        {
            // With the tree's signals blocked the current node changes while the table keeps its
            // SIM rows, which is the mismatch this test is about. The braces end the blocking
            // before the menu is opened.
            const QSignalBlocker blocker(m_pWindow->m_ptreePhonebook);
            m_pWindow->m_ptreePhonebook->setCurrentItem(node(NodeLocal));
        }
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        selectRows(0, 0);
        ptable->setFocus();
        QTRY_VERIFY(ptable->hasFocus());

        EntryStates states;
        const QPoint pointRow = ptable->visualRect(ptable->model()->index(0, 0)).center();
        QVERIFY(openMenu(windowPoint(pointRow), states));
        // The rows come from the SIM, so Local is the way out; judged by the current node, Local,
        // the four values would be the other way round.
        QCOMPARE(states.value("IDS_PMMENU_COPYTO_LOCAL"), true);
        QCOMPARE(states.value("IDS_PMMENU_MOVETO_LOCAL"), true);
        QCOMPARE(states.value("IDS_PMMENU_COPYTO_SIM"), false);
        QCOMPARE(states.value("IDS_PMMENU_MOVETO_SIM"), false);
    }

    void callEntriesNeedSettingAndPlugins_data()
    {
        // The two plug-in columns say what is registered, the two others which entries the menu
        // must contain.
        QTest::addColumn<QString>("callvoice");
        QTest::addColumn<bool>("voicePlugin");
        QTest::addColumn<bool>("videoPlugin");
        QTest::addColumn<bool>("callShown");
        QTest::addColumn<bool>("videoShown");
        QTest::newRow("switched on") << "1" << true << true << true << true;
        // A value of 10 counts as on just as 1 does, while 0 and an empty value count as off. The
        // row also leaves out the video plug-in.
        QTest::newRow("value beginning with 1") << "10" << true << false << true << false;
        QTest::newRow("switched off") << "0" << true << true << false << false;
        QTest::newRow("setting empty") << "" << true << true << false << false;
        // The entries depend on their own plug-in each, so the video call stays without the voice
        // plug-in; the setting is needed for both.
        QTest::newRow("voice plug-in missing") << "1" << false << true << false << true;
    }

    void callEntriesNeedSettingAndPlugins()
    {
        QFETCH(QString, callvoice);
        QFETCH(bool, voicePlugin);
        QFETCH(bool, videoPlugin);
        QFETCH(bool, callShown);
        QFETCH(bool, videoShown);
        // Setting and plug-ins are arranged before buildWindow, because the test looks at the menu
        // as the window has built it.
        CommonUtils::SetSettings("callui", "callvoice", callvoice);
        if (!voicePlugin)
            container()->UnregisterPlugin(QString::fromLatin1(HostPluginId::VoiceCall));
        if (!videoPlugin)
            container()->UnregisterPlugin(QString::fromLatin1(HostPluginId::VideoCall));
        QVERIFY(buildWindow());
        // An entry that is not offered is absent from the menu, not disabled; its action can still
        // be looked up by id.
        const QList<QAction*> listShown = m_pWindow->m_pmenuTable->actions();
        QCOMPARE(listShown.contains(action("IDS_PMMENU_CALL")), callShown);
        QCOMPARE(listShown.contains(action("IDS_PMMENU_VIDEO_CALL")), videoShown);
    }

    void mmsEntryNeedsPlugin_data()
    {
        QTest::addColumn<bool>("mmsPlugin");
        QTest::newRow("present") << true;
        QTest::newRow("missing") << false;
    }

    void mmsEntryNeedsPlugin()
    {
        QFETCH(bool, mmsPlugin);
        if (!mmsPlugin)
            container()->UnregisterPlugin(QString::fromLatin1(HostPluginId::MMS));
        QVERIFY(buildWindow());
        // The entry for sending is the heading of a submenu, and the MMS entry is looked for in
        // there.
        QMenu* pmenuSend = action("IDS_PMMENU_SEND")->menu<QMenu*>();
        QVERIFY(pmenuSend);
        QCOMPARE(pmenuSend->actions().contains(action("IDS_PMMENU_SEND_MMS")), mmsPlugin);
        // Sending a text message stays on offer whether or not the MMS plug-in is there.
        QVERIFY(pmenuSend->actions().contains(action("IDS_PMMENU_SEND_MSG")));
    }

    // Every entry with an operation triggers a slot of the window; the submenu headings and
    // the video call trigger nothing.
    void menuEntriesWired()
    {
        QVERIFY(buildWindow());
        // Headings only open their submenu. An entry added to the menu without a slot has to be
        // listed here, or the loop reports it.
        const QStringList listUnwired{"IDS_PMMENU_SEND", "IDS_PMMENU_VIDEO_CALL", "IDS_PMMENU_COPY_TO",
                                      "IDS_PMMENU_MOVE_TO", "IDS_PMMENU_COPYALL_TO",
                                      "IDS_PMMENU_MOVEALL_TO"};
        // Counts every entry of the list, submenus included, so adding or removing one means
        // changing this number.
        QCOMPARE(m_pWindow->m_listTableMenuActions.size(), 31);
        for (const MENU::QActionInfo& info : std::as_const(m_pWindow->m_listTableMenuActions)) {
            // Disconnecting with no slot named removes all connections from this signal to the
            // window and tells whether there was one. It serves as the test, and it leaves the
            // menu dead, so nothing may use the entries afterwards.
            const bool bWired = QObject::disconnect(info.m_pAction, &QAction::triggered, m_pWindow,
                                                    nullptr);
            QVERIFY2(bWired == !listUnwired.contains(info.m_strId), qPrintable(info.m_strId));
        }
    }

    void menuTextsAndKeysFromLanguage()
    {
        QVERIFY(buildWindow());
        // The loop would pass without checking anything if the list were empty.
        QVERIFY(!m_pWindow->m_listTableMenuActions.isEmpty());
        for (const MENU::QActionInfo& info : std::as_const(m_pWindow->m_listTableMenuActions)) {
            QString strText;
            QKeySequence key;
            // This overload fills both the text and the key for one id, the same source the menu
            // is expected to use.
            Change::tr(info.m_strId, "AddrBookUIPlugin", strText, key);
            QCOMPARE(info.m_pAction->text(), strText);
            QCOMPARE(info.m_pAction->shortcut(), key);
        }
        QCOMPARE(action("IDS_PMMENU_ADD")->shortcut(), QKeySequence("Ctrl+N"));
        QVERIFY(Change::LoadLanguage("ar"));
        // Loading a language does not by itself prove the entries updated; this call carries the
        // new texts over to the existing actions.
        m_pWindow->setMenuShortCuts();
        // Every language keeps the English keys; the texts follow the language.
        QCOMPARE(action("IDS_PMMENU_ADD")->text(), QString::fromUtf8("جهة اتصال جديدة"));
        QCOMPARE(action("IDS_PMMENU_ADD")->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(action("IDS_PMMENU_DETAIL")->shortcut(), QKeySequence("Ctrl+E"));
    }

    // Two rows can share a text message, but a business card is one contact's, so that entry needs
    // a single row. Switched off by the caller, both stay off even for one row.
    void cardEntryNeedsExactlyOneRow_data()
    {
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("message");
        QTest::addColumn<bool>("card");
        QTest::newRow("one row") << 0 << true << true << true;
        QTest::newRow("two rows") << 1 << true << true << false;
        QTest::newRow("one row, switched off") << 0 << false << false << false;
    }

    void cardEntryNeedsExactlyOneRow()
    {
        QFETCH(int, lastRow);
        QFETCH(bool, enable);
        QFETCH(bool, message);
        QFETCH(bool, card);
        seedMemories();
        QVERIFY(buildWindow());
        selectRows(0, lastRow);
        // Called after the selection, since the number of selected rows decides about the card
        // entry.
        m_pWindow->updateTableSend(enable);
        QCOMPARE(action("IDS_PMMENU_SEND_MSG")->isEnabled(), message);
        QCOMPARE(action("IDS_PMMENU_SEND_CARD")->isEnabled(), card);
    }

    // Without a plug-in container the entries the opening rules set keep their states, while
    // the copy and move entries still follow the node and the menu still opens.
    void menuWithoutPluginContainer()
    {
        // The window is built with the container in place and loses it only before the menu opens,
        // so just the rules at opening are affected.
        seedMemories();
        QVERIFY(buildWindow());
        QVERIFY(showAndActivate());
        clickNode(node(NodeSim));
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        // Switched off by hand as a marker. With a row selected the opening rules would switch the
        // detail and export entries on again, so finding them still off shows that the rules did
        // not run.
        for (const char* pszId : {"IDS_PMMENU_DETAIL", "IDS_PMMENU_SEND", "IDS_EXPORT_PHONEBOOK"})
            action(pszId)->setEnabled(false);
        selectRows(0, 0);
        ptable->setFocus();
        QTRY_VERIFY(ptable->hasFocus());
        // From here on the container is null; cleanup puts it back.
        Startup::SetPluginContainer(nullptr);
        EntryStates states;
        QVERIFY(openMenu(windowPoint(ptable->visualRect(ptable->model()->index(0, 0)).center()),
                         states));
        QCOMPARE(states.value("IDS_PMMENU_DETAIL"), false);
        QCOMPARE(states.value("IDS_PMMENU_SEND"), false);
        QCOMPARE(states.value("IDS_EXPORT_PHONEBOOK"), false);
        // The copy entries are still worked out afresh: from the SIM to Local, not to the SIM.
        QCOMPARE(states.value("IDS_PMMENU_COPYTO_LOCAL"), true);
        QCOMPARE(states.value("IDS_PMMENU_COPYTO_SIM"), false);
    }

    void treeHasNoMenu()
    {
        seedMemories();
        QVERIFY(buildWindow());
        QVERIFY(showAndActivate());
        // With the focus in the tree a right-click event at the window must open nothing. The
        // selection is of no account here.
        m_pWindow->m_ptreePhonebook->setFocus();
        QTRY_VERIFY(m_pWindow->m_ptreePhonebook->hasFocus());
        EntryStates states;
        QVERIFY(!openMenu(windowPoint(QPoint(5, 5)), states));
    }

    // ---- Toolbar -----------------------------------------------------------------------

    void toolBarFollowsSelection_data()
    {
        // Editing needs exactly one row and deleting at least one. Sending needs network, radio
        // and a number as well, and calling needs permission on top of these.
        QTest::addColumn<int>("lastRow");  // -1: nothing selected
        QTest::addColumn<bool>("networkUp");
        QTest::addColumn<bool>("radioOff");
        QTest::addColumn<bool>("hasNumber");
        QTest::addColumn<bool>("callPermitted");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("call");
        QTest::addColumn<bool>("sms");
        QTest::newRow("one row, reachable") << 0 << true << false << true << true
                                            << true << true << true << true;
        QTest::newRow("one row, calls not permitted") << 0 << true << false << true << false
                                                      << true << true << false << true;
        QTest::newRow("one row, network down") << 0 << false << false << true << true
                                               << true << true << false << false;
        QTest::newRow("one row, radio off") << 0 << true << true << true << true
                                            << true << true << false << false;
        QTest::newRow("one row, no number") << 0 << true << false << false << true
                                            << true << true << false << false;
        // Unlike the call entry of the context menu, the call button stays on for two rows.
        QTest::newRow("two rows, reachable") << 1 << true << false << true << true
                                             << false << true << true << true;
        QTest::newRow("two rows, network down") << 1 << false << false << true << true
                                                << false << true << false << false;
    }

    void toolBarFollowsSelection()
    {
        QFETCH(int, lastRow);
        QFETCH(bool, networkUp);
        QFETCH(bool, radioOff);
        QFETCH(bool, hasNumber);
        QFETCH(bool, callPermitted);
        QFETCH(bool, edit);
        QFETCH(bool, remove);
        QFETCH(bool, call);
        QFETCH(bool, sms);
        seedMemories();
        QVERIFY(buildWindow());
        // 9001 edits, 9002 deletes, 9003 calls and 9005 sends a message. All start disabled, so an
        // enabled button was enabled by updateActionItem or by the selection before it.
        for (int iId : {9001, 9002, 9003, 9005})
            m_pWindow->disableItem(iId);
        // After the selection: its handlers set the contact's flags of their own.
        selectRows(0, lastRow);
        m_pWindow->m_bNetworkUp = networkUp;
        m_pWindow->m_bRadioOff = radioOff;
        m_pWindow->m_bContactHasNumber = hasNumber;
        m_pWindow->m_bCallPermitted = callPermitted;
        // Run by hand once the flags are in place, because the handlers ran with the window's own
        // values during the selection.
        m_pWindow->updateActionItem();
        QCOMPARE(button(9001)->isEnabled(), edit);
        QCOMPARE(button(9002)->isEnabled(), remove);
        QCOMPARE(button(9003)->isEnabled(), call);
        QCOMPARE(button(9005)->isEnabled(), sms);
        // The menu entry for a message has to agree with the toolbar button.
        QCOMPARE(action("IDS_PMMENU_SEND_MSG")->isEnabled(), sms);
    }

    void emptyAreaClickDisablesSelectionButtons()
    {
        seedMemories();
        QVERIFY(buildWindow());
        // Enabled beforehand, so that a disabled button at the end is the work of the handler.
        for (int iId : {9001, 9002, 9003, 9005})
            m_pWindow->enableItem(iId);
        selectRows(0, 0);
        // As long as a row is selected the handler leaves the edit button on; only the second
        // call, with the selection gone, switches everything off.
        m_pWindow->OnTableEmptyAreaRightClicked();
        QVERIFY(button(9001)->isEnabled());
        m_pWindow->m_ptableContacts->clearSelection();
        m_pWindow->OnTableEmptyAreaRightClicked();
        for (int iId : {9001, 9002, 9003, 9005})
            QVERIFY(!button(iId)->isEnabled());
        QVERIFY(!action("IDS_PMMENU_SEND_MSG")->isEnabled());
        QVERIFY(!action("IDS_PMMENU_CALL")->isEnabled());
    }

    // The clients are asked where the window sets the buttons and entries: at start-up and
    // at every selection change, with nothing clicked before.
    void importButtonsFollowOutlookAndRoom_data()
    {
        // The first two columns say which client has contacts to offer, the last two what must be
        // on after SetImportBtnState for the given memory.
        QTest::addColumn<bool>("outlook");
        QTest::addColumn<bool>("outlookExpress");
        QTest::addColumn<int>("memory");
        QTest::addColumn<bool>("fillLocal");
        QTest::addColumn<bool>("moo");
        QTest::addColumn<bool>("moe");
        QTest::newRow("both installed") << true << true << int(PB_MEM_LOCAL) << false << true << true;
        QTest::newRow("only Outlook") << true << false << int(PB_MEM_LOCAL) << false << true << false;
        QTest::newRow("only Outlook Express") << false << true << int(PB_MEM_LOCAL) << false << false << true;
        QTest::newRow("none installed") << false << false << int(PB_MEM_LOCAL) << false << false << false;
        // The five seeded contacts fill Local, so there is no room to import into although both
        // clients are there.
        QTest::newRow("Local full") << true << true << int(PB_MEM_LOCAL) << true << false << false;
        QTest::newRow("SIM memory") << true << true << int(PB_MEM_SIM) << false << false << false;
    }

    void importButtonsFollowOutlookAndRoom()
    {
        QFETCH(bool, outlook);
        QFETCH(bool, outlookExpress);
        QFETCH(int, memory);
        QFETCH(bool, fillLocal);
        QFETCH(bool, moo);
        QFETCH(bool, moe);
        // Lives to the end of the test, so the file stays readable for as long as the window may
        // ask for it.
        QTemporaryDir dirContacts;
        QVERIFY(dirContacts.isValid());
        const QString strContacts = dirContacts.filePath(QStringLiteral("contacts.csv"));
        QFile file(strContacts);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("First Name,Mobile Phone\r\nOla,1\r\n");
        // Closed so that the text is on disk before the file is read by its path.
        file.close();
        // An empty path stands for a client that is not installed. This has to come before
        // buildWindow, which asks for the clients itself.
        KRVO_Sim_SetOutlookContactsFile("Outlook", outlook ? strContacts.toUtf8().constData() : "");
        KRVO_Sim_SetOutlookContactsFile("Outlook Express",
                                        outlookExpress ? strContacts.toUtf8().constData() : "");
        seedMemories();
        if (fillLocal)
            KRVO_Sim_SetCapacity(PB_MEM_LOCAL, 5);
        QVERIFY(buildWindow());
        // Button and menu entry have to be on together; the result is false as soon as one of them
        // is off.
        const auto offered = [this](int iId, const char* pszEntry) {
            return button(iId)->isEnabled() && action(pszEntry)->isEnabled();
        };
        // The window itself sets them for Local.
        QCOMPARE(offered(9008, "IDS_PMMENU_IMPORT_FROM_MOO"), outlook && !fillLocal);
        QCOMPARE(offered(9007, "IDS_PMMENU_IMPORT_FROM_MOE"), outlookExpress && !fillLocal);
        // A changed selection makes the window decide again, and the result for Local must be the
        // same as at start-up.
        selectRows(1, 1);
        QCOMPARE(offered(9008, "IDS_PMMENU_IMPORT_FROM_MOO"), outlook && !fillLocal);
        QCOMPARE(offered(9007, "IDS_PMMENU_IMPORT_FROM_MOE"), outlookExpress && !fillLocal);

        m_pWindow->SetImportBtnState(static_cast<ADDRBOOK_TYPE>(memory));
        // The two flags record what is installed, independent of room and memory: for the SIM they
        // stay true while the buttons go off.
        QCOMPARE(m_pWindow->m_bOutlookInstalled, outlook);
        QCOMPARE(m_pWindow->m_bOutlookExpressInstalled, outlookExpress);
        QCOMPARE(offered(9008, "IDS_PMMENU_IMPORT_FROM_MOO"), moo);
        QCOMPARE(offered(9007, "IDS_PMMENU_IMPORT_FROM_MOE"), moe);
        // Switches one entry by its button id: 9008 belongs to Outlook and 9007 to Outlook
        // Express. The third call names the message button and must leave both entries alone.
        m_pWindow->enableOutlookMenu(true, 9008);
        m_pWindow->enableOutlookMenu(false, 9007);
        m_pWindow->enableOutlookMenu(false, 9005);
        QVERIFY(action("IDS_PMMENU_IMPORT_FROM_MOO")->isEnabled());
        QVERIFY(!action("IDS_PMMENU_IMPORT_FROM_MOE")->isEnabled());
    }

    void toolTipsCarryShortcutKeys_data()
    {
        // The id is the toolbar button's, and textId names the text its tooltip starts with.
        QTest::addColumn<bool>("voicePlugin");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("textId");
        QTest::addColumn<QString>("key");  // "" = no key in the tooltip
        QTest::newRow("search") << true << 9006 << "IDS_PMTOOLBAR_SEARCH" << "Ctrl+F";
        QTest::newRow("new") << true << 9000 << "IDS_PMBTN_ADD" << "Ctrl+N";
        QTest::newRow("delete") << true << 9002 << "IDS_PMBTN_DELETE" << "Del";
        QTest::newRow("Outlook, no key") << true << 9008 << "IDS_PMBTN_IMPORT_FROM_MOO" << "";
        QTest::newRow("call") << true << 9003 << "IDS_PMBTN_CALL" << "Ctrl+D";
        // Without the voice plug-in the call key is taken away (see callShortcutNeedsVoicePlugin),
        // so the tooltip must not promise it.
        QTest::newRow("call, no voice plug-in") << false << 9003 << "IDS_PMBTN_CALL" << "";
    }

    void toolTipsCarryShortcutKeys()
    {
        QFETCH(bool, voicePlugin);
        QFETCH(int, id);
        QFETCH(QString, textId);
        QFETCH(QString, key);
        if (!voicePlugin)
            container()->UnregisterPlugin(QString::fromLatin1(HostPluginId::VoiceCall));
        QVERIFY(buildWindow());
        // The key follows the text after two blanks, in brackets and in the platform's own
        // notation, so the expected string is built with NativeText and not written out.
        const QString strText = Change::tr(textId, "AddrBookUIPlugin");
        const QString strExpected = key.isEmpty()
            ? strText
            : strText + "  (" + QKeySequence(key).toString(QKeySequence::NativeText) + ")";
        QCOMPARE(button(id)->toolTip(), strExpected);
    }

    // ---- Search box --------------------------------------------------------------------

    void searchDialogShownOnEveryToggle()
    {
        // The dialog needs the host's main window; without one nothing is shown (see
        // searchWithoutMainWindowShowsNothing).
        CommonUtils::SetMainWindow(m_pMainWindow);
        QVERIFY(buildWindow());
        // The dialog is created at the first use, not with the window.
        QVERIFY(!m_pWindow->m_pdlgSearch);
        // Emitted on the button group, which takes the same way as a click on the search button.
        emit m_pWindow->m_pbuttonGroupToolBar->idClicked(9006);
        QVERIFY(m_pWindow->m_pdlgSearch);
        QVERIFY(m_pWindow->m_pdlgSearch->isVisible());
        QVERIFY(m_pWindow->m_bSearchMode);
        // The search field has been moved into the dialog; it is one field and not a second copy.
        QCOMPARE(m_pWindow->m_pSearchEdit->window(), m_pWindow->m_pdlgSearch);
        QCOMPARE(m_pWindow->m_pdlgSearch->windowTitle(),
                 Change::tr("IDS_DIALOG_SEARCH", "AddrBookUIPlugin"));
        m_pWindow->m_pdlgSearch->hide();
        // The second toggle turns the search mode off and still shows the dialog, so the mode flag
        // says nothing about whether the dialog can be seen.
        emit m_pWindow->m_pbuttonGroupToolBar->idClicked(9006);
        QVERIFY(m_pWindow->m_pdlgSearch->isVisible());
        QVERIFY(!m_pWindow->m_bSearchMode);
    }

    // showSearchBox must cope with an unknown main window: no dialog is made and the field stays
    // hidden.
    void searchWithoutMainWindowShowsNothing()
    {
        QVERIFY(buildWindow());
        m_pWindow->showSearchBox();
        QVERIFY(!m_pWindow->m_pdlgSearch);
        QVERIFY(!m_pWindow->m_pSearchEdit->isVisible());
    }

    // Narrowing a text filters the rows in place; anything else re-reads the node filtered
    // by the new text. Matches ignore case and include hidden columns.
    void searchFiltersTable()
    {
        CommonUtils::SetMainWindow(m_pMainWindow);
        QList<QString> listNames;
        AddrBookLogic::Instance()->GetFieldNames(PB_MEM_LOCAL, listNames);
        // The column is found by name, so the test does not depend on the order of the profile.
        // Name is at 0, which is why anything above 0 is a hit.
        const int iEmail = listNames.indexOf("ID_STR_EMAIL");
        QVERIFY(iEmail > 0);
        QList<QString> listBob{"Bob", "900"};
        // Empty values fill the gap, so that the address ends up in the e-mail column.
        while (listBob.size() < iEmail)
            listBob.append(QString());
        listBob.append("bob@ALPHA.org");
        m_env.AddRecord(PB_MEM_LOCAL, {"Alice", "100"});
        // The four contacts cover the cases for al: Alice at the start, malcolm in the middle, Bob
        // only through the capitals in his address, and Zed not at all.
        m_env.AddRecord(PB_MEM_LOCAL, {"malcolm", "200"});
        m_env.AddRecord(PB_MEM_LOCAL, listBob);
        m_env.AddRecord(PB_MEM_LOCAL, {"Zed", "300"});
        QVERIFY(buildWindow());
        QCOMPARE(tableNames().size(), 4);
        m_pWindow->showSearchBox();
        SearchLineEdit* pedit = m_pWindow->m_pSearchEdit;

        QTest::keyClicks(pedit, "AL");
        QVERIFY(waitForFill());
        QCOMPARE(tableNames(), (QStringList{"Alice", "malcolm", "Bob"}));

        // The pointer to the reading thread shows whether the table was read again: the same
        // pointer means the rows were filtered in place.
        AddrBookThread* pReader = m_pWindow->m_pReadThread;
        // Turns al into ali, which can only remove rows, so no reading is needed. Alice alone
        // contains it.
        QTest::keyClicks(pedit, "i");
        QCOMPARE(m_pWindow->m_pReadThread, pReader);
        QCOMPARE(tableNames(), QStringList{"Alice"});

        // Going back to al has to bring back rows that were taken out of the table, and these can
        // only come from a new read.
        QTest::keyClick(pedit, Qt::Key_Backspace);
        QVERIFY(m_pWindow->m_pReadThread != pReader);
        QVERIFY(waitForFill());
        QCOMPARE(tableNames(), (QStringList{"Alice", "malcolm", "Bob"}));
        QCOMPARE(m_pWindow->m_enReadOperation, ADDRBOOK_OPERATION_NONE);

        // Reopening empties the field but keeps the table filtered.
        m_pWindow->showSearchBox();
        QCOMPARE(pedit->text(), QString());
        // The three rows still match the former text although the field is empty again.
        QCOMPARE(tableNames().size(), 3);

        // An x does not continue the former al, so the node is read again and no contact matches.
        QTest::keyClicks(pedit, "x");
        QVERIFY(waitForFill());
        QCOMPARE(tableNames(), QStringList());
        // An empty text filters nothing, and all four contacts return.
        QTest::keyClick(pedit, Qt::Key_Backspace);
        QVERIFY(waitForFill());
        QCOMPARE(tableNames().size(), 4);
    }

    // A search typed as a number finds the numbers the phonebook stores as digits, and
    // still the ones stored with blanks, whether the rows are narrowed in place or read
    // again; any other text is matched as typed.
    void searchTypedAsANumber_data()
    {
        // The names are listed in alphabetical order because the test sorts what the table shows.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        // The blank is dropped for the comparison: +49171 is found in Anna's digits and in the +49
        // 171 555 of Ben. Carl has 49171 but no plus before it.
        QTest::newRow("international number with a blank")
            << "+49 171" << QStringList{"Anna", "Ben"};
        // Now 49171 also fits inside Carl's 0491710, and Dora is found through her name, which
        // holds the text exactly as typed.
        QTest::newRow("without its plus") << "49 171" << QStringList{"Anna", "Ben", "Carl", "Dora 49 171"};
        // Becomes 1711234, which is part of Anna's number.
        QTest::newRow("hyphen and no-break space")
            << QString::fromUtf8("171-12\u00A034") << QStringList{"Anna"};
        // Becomes 03055, Carl's work number.
        QTest::newRow("brackets") << "(030) 55" << QStringList{"Carl"};
        // One letter is enough to switch off the treatment as a number; the blank then counts, and
        // Dora's name has it.
        QTest::newRow("letters: as typed") << "Dora 49" << QStringList{"Dora 49 171"};
    }

    void searchTypedAsANumber()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        CommonUtils::SetMainWindow(m_pMainWindow);
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "+491711234567"});
        // Stored with blanks by another program.
        QVERIFY(AddrBookTestRawRecord::Add(PB_MEM_LOCAL, {{"Name", "Ben"}, {"mobile", "+49 171 555"}}) > 0);
        m_env.AddRecord(PB_MEM_LOCAL, {"Carl", "0491710", "03055"});
        m_env.AddRecord(PB_MEM_LOCAL, {"Dora 49 171", "300"});
        QVERIFY(buildWindow());
        m_pWindow->showSearchBox();
        SearchLineEdit* pedit = m_pWindow->m_pSearchEdit;

        // Narrowed in place, a typed character at a time.
        QTest::keyClicks(pedit, text);
        QVERIFY(waitForFill());
        // Sorted so that the comparison does not depend on the order in which the rows arrive.
        QStringList listShown = tableNames();
        listShown.sort();
        QCOMPARE(listShown, names);

        // Read again for a text that does not narrow the last one.
        QTest::keyClicks(pedit, "q");
        QVERIFY(waitForFill());
        // setText does not emit textEdited, so the signal is sent by hand. Going from the text
        // with a q to the text without it is no narrowing and forces a new read, where the same
        // names must come out.
        pedit->setText(text);
        emit pedit->textEdited(text);
        QVERIFY(waitForFill());
        listShown = tableNames();
        listShown.sort();
        QCOMPARE(listShown, names);
    }

    // Text typed while the table still fills filters the rows still to come as well.
    void searchDuringFillFiltersLaterRows()
    {
        // 600 contacts, so that the fill is still under way when the typing begins.
        for (int i = 0; i < 300; ++i) {
            m_env.AddRecord(PB_MEM_LOCAL, {QStringLiteral("Anna %1").arg(i), "100"});
            m_env.AddRecord(PB_MEM_LOCAL, {QStringLiteral("Ben %1").arg(i), "200"});
        }
        QVERIFY(buildWindow());
        m_pWindow->showSearchBox();
        // With no last clicked node remembered, UpdateTableRecords is to begin a new fill for
        // Local.
        m_pWindow->m_pitemLastClicked = nullptr;
        m_pWindow->UpdateTableRecords(m_pWindow->m_pitemLocalRoot);
        // Without a running fill the test would only filter finished rows, which
        // searchFiltersTable covers already.
        QVERIFY(m_pWindow->m_bFillRunning);
        QTest::keyClicks(m_pWindow->m_pSearchEdit, "an");
        QVERIFY(waitForFill());
        const QStringList listNames = tableNames();
        // All 300 named Anna and none named Ben: no late row was let through unfiltered, and none
        // was lost.
        QCOMPARE(listNames.size(), 300);
        for (const QString& strName : listNames)
            QVERIFY2(strName.startsWith(QLatin1String("Anna")), qPrintable(strName));
    }

    // Every cell frees its own row record, whichever way the cells go (LeakSanitizer tells);
    // the cells left keep naming their records.
    void cellsFreeTheirRecords_data()
    {
        // Each row takes cells away by another route, because records attached to cells must be
        // freed on all of them, not just where the window removes rows itself.
        QTest::addColumn<QString>("removal");
        QTest::newRow("in-place filter, then no columns") << "filter";
        QTest::newRow("columns removed") << "columns";
        QTest::newRow("one row removed") << "row";
        QTest::newRow("table cleared by Qt") << "clear";
        QTest::newRow("cell replaced") << "replace";
    }

    void cellsFreeTheirRecords()
    {
        QFETCH(QString, removal);
        seedMemories();
        QVERIFY(buildWindow());
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        QVERIFY(ptable->columnCount() > 1);
        // The names expected to remain; each branch below brings the list in line with what it
        // removes.
        QStringList listLeft = tableNames();
        if (removal == "filter") {
            m_pWindow->updateTable("an");
            QCOMPARE(tableNames(), QStringList{"Anna"});
            listLeft = tableNames();
            // A table without columns has no cell to match against, and updateTable must still
            // cope with it: it is expected to remove the row.
            ptable->setColumnCount(0);
            m_pWindow->updateTable("an");
            QCOMPARE(ptable->rowCount(), 0);
            listLeft.clear();
        } else if (removal == "columns") {
            // Column 0 stays, so the rows can still be traced to their records by its cells.
            ptable->setColumnCount(1);
        } else if (removal == "row") {
            ptable->removeRow(0);
            listLeft.removeFirst();
        } else if (removal == "clear") {
            // QTableWidget::clear deletes the items and keeps the rows. The list is emptied, so
            // the loop below does not look for data in cells that are gone.
            ptable->clear();
            QCOMPARE(ptable->item(0, 0), nullptr);
            listLeft.clear();
        } else {
            // The table deletes the item it replaces. Column 1 is used, so column 0 still carries
            // the data read below.
            ptable->setItem(0, 1, new QTableWidgetItem("other"));
        }
        for (int r = 0; r < ptable->rowCount() && !listLeft.isEmpty(); ++r) {
            // The remaining cells must still lead to the right contact: the id kept with the cell
            // is read from the phonebook and the name compared with the one shown.
            const TableRowData* pData = GetTableRowData(ptable->item(r, 0));
            QVERIFY(pData);
            QCOMPARE(pData->iMemory, int(PB_MEM_LOCAL));
            QList<QString> listValues;
            QCOMPARE(AddrBookLogic::Instance()->GetRecord(PB_MEM_LOCAL, pData->iRecordId, listValues), 0);
            QCOMPARE(listValues.value(0), listLeft.at(r));
        }
    }

    // ---- Shortcuts ---------------------------------------------------------------------

    void shortcutKeysFromLanguage_data()
    {
        // The member is given by name and turned into a pointer in the test, because the window
        // and its shortcuts do not exist yet when the data is set up.
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("key");
        QTest::newRow("send SMS") << "m_pshortcutSendSMS" << "Ctrl+M";
        QTest::newRow("send MMS") << "m_pshortcutSendMMS" << "Ctrl+Shift+M";
        QTest::newRow("new contact") << "m_pshortcutNewContact" << "Ctrl+N";
        QTest::newRow("edit contact") << "m_pshortcutEditContact" << "Ctrl+E";
        QTest::newRow("delete") << "m_pshortcutDelete" << "Del";
        QTest::newRow("search") << "m_pshortcutSearch" << "Ctrl+F";
        QTest::newRow("call") << "m_pshortcutCall" << "Ctrl+D";
        QTest::newRow("new group") << "m_pshortcutNewGroup" << "Ctrl+G";
        QTest::newRow("rename group") << "m_pshortcutRenameGroup" << "F2";
        QTest::newRow("business card") << "m_pshortcutSendCard" << "Ctrl+R";
    }

    void shortcutKeysFromLanguage()
    {
        QFETCH(QString, member);
        QFETCH(QString, key);
        QVERIFY(buildWindow());
        // Filled after buildWindow, since the pointers are copied at this moment.
        const QMap<QString, QShortcut*> shortcuts{
            {"m_pshortcutSendSMS", m_pWindow->m_pshortcutSendSMS},
            {"m_pshortcutSendMMS", m_pWindow->m_pshortcutSendMMS},
            {"m_pshortcutNewContact", m_pWindow->m_pshortcutNewContact},
            {"m_pshortcutEditContact", m_pWindow->m_pshortcutEditContact},
            {"m_pshortcutDelete", m_pWindow->m_pshortcutDelete},
            {"m_pshortcutSearch", m_pWindow->m_pshortcutSearch},
            {"m_pshortcutCall", m_pWindow->m_pshortcutCall},
            {"m_pshortcutNewGroup", m_pWindow->m_pshortcutNewGroup},
            {"m_pshortcutRenameGroup", m_pWindow->m_pshortcutRenameGroup},
            {"m_pshortcutSendCard", m_pWindow->m_pshortcutSendCard}};
        // An unknown name gives null, which the check below turns into a failure.
        QShortcut* pshortcut = shortcuts.value(member);
        QVERIFY(pshortcut);
        QCOMPARE(pshortcut->key(), QKeySequence(key));
        // Connected to a slot of the window.
        QVERIFY(QObject::disconnect(pshortcut, &QShortcut::activated, m_pWindow, nullptr));
    }

    void languageChangeReplacesKeysOnly()
    {
        QVERIFY(buildWindow());
        // Counted before and after, to show that a change of language gives the existing shortcuts
        // new keys and adds none. Doubled shortcuts would be ambiguous, and Qt then activates
        // neither as usual.
        const int iShortcuts = m_pWindow->findChildren<QShortcut*>().size();
        QVERIFY(button(9006)->toolTip().endsWith("(Ctrl+F)"));
        QVERIFY(Change::LoadLanguage("ar"));
        // Carries the loaded language to the menu, the tooltips and the shortcuts at once.
        m_pWindow->SetLanguage();
        QCOMPARE(m_pWindow->findChildren<QShortcut*>().size(), iShortcuts);
        QCOMPARE(action("IDS_PMMENU_ADD")->shortcut(), QKeySequence("Ctrl+N"));
        // The tooltip takes the new language's text and keeps the key.
        QCOMPARE(button(9006)->toolTip(), QString::fromUtf8("بحث") + "  (Ctrl+F)");
        QCOMPARE(m_pWindow->m_pshortcutNewContact->key(), QKeySequence("Ctrl+N"));
        QCOMPARE(m_pWindow->m_pshortcutEditContact->key(), QKeySequence("Ctrl+E"));
        QCOMPARE(m_pWindow->m_pshortcutSearch->key(), QKeySequence("Ctrl+F"));
        QCOMPARE(m_pWindow->m_pshortcutSendCard->key(), QKeySequence("Ctrl+R"));
    }

    void callShortcutNeedsVoicePlugin()
    {
        container()->UnregisterPlugin(QString::fromLatin1(HostPluginId::VoiceCall));
        QVERIFY(buildWindow());
        // An empty sequence: the shortcut object exists but no key can trigger it.
        QCOMPARE(m_pWindow->m_pshortcutCall->key(), QKeySequence());
    }

    void searchKeyTogglesSearch()
    {
        CommonUtils::SetMainWindow(m_pMainWindow);
        QVERIFY(buildWindow());
        QVERIFY(showAndActivate());
        // A real key press, unlike the emitted signal in searchDialogShownOnEveryToggle, so the
        // way from the key through the shortcut is tested as well. Shortcuts need the active
        // window.
        QTest::keyClick(m_pWindow, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(m_pWindow->m_bSearchMode);
        QVERIFY(m_pWindow->m_pdlgSearch && m_pWindow->m_pdlgSearch->isVisible());
    }

    // The delete key removes a group while the tree has the focus and asks to delete
    // contacts while the table has it; the edit key asks to edit one selected row.
    void deleteAndEditKeysFollowFocus()
    {
        seedMemories();
        QVERIFY(buildWindow());
        QVERIFY(showAndActivate());
        // A group node has to be current, as the delete key in the tree is expected to act on it.
        clickNode(node(NodeGroup));
        // The tree's own selection handling may rebuild the table once more.
        QCoreApplication::processEvents();
        QVERIFY(waitForFill());
        QSignalSpy spyDeleteGroup(m_pWindow->m_ptreePhonebook, &PBTreeWidget::deleteGroup);
        // Answers every message box with Cancel. No box can block the test, and the contacts and
        // the group are still there for the steps that follow.
        CommonUtils::SetMessageBoxHook([](const MessageBoxCall&) { return int(QMessageBox::Cancel); });

        m_pWindow->m_ptreePhonebook->setFocus();
        QTRY_VERIFY(m_pWindow->m_ptreePhonebook->hasFocus());
        QTest::keyClick(m_pWindow->m_ptreePhonebook, Qt::Key_Delete);
        QCOMPARE(spyDeleteGroup.size(), 1);
        // Lets whatever the key set off finish before rows are selected; a late fill would throw
        // the selection away.
        QCoreApplication::processEvents();
        QVERIFY(waitForFill());

        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        QSignalSpy spyDeleteContact(ptable, &AddrBookTableWidget::deleteContact);
        QSignalSpy spyEditContact(ptable, &AddrBookTableWidget::editContact);
        selectRows(0, 0);
        ptable->setFocus();
        QTRY_VERIFY(ptable->hasFocus());
        // The same key now goes to the table. The group spy must stay at 1, which shows that the
        // tree did not react a second time.
        QTest::keyClick(ptable, Qt::Key_Delete);
        QCOMPARE(spyDeleteContact.size(), 1);
        QCOMPARE(spyDeleteGroup.size(), 1);
        QTest::keyClick(ptable, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(spyEditContact.size(), 1);
        // With two rows selected the edit key must do nothing, so the count stays at 1.
        selectRows(0, 1);
        QTest::keyClick(ptable, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(spyEditContact.size(), 1);
    }

    // Keys reaching the window go to the table first, except M.
    void windowHandsKeysToTableButM()
    {
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "1"});
        m_env.AddRecord(PB_MEM_LOCAL, {"Mary", "2"});
        m_env.AddRecord(PB_MEM_LOCAL, {"Bob", "3"});
        QVERIFY(buildWindow());
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        // Starts at Anna, so a move to another row can be seen.
        ptable->setCurrentCell(0, 0);
        // Typing a letter in a Qt item view jumps to the next entry beginning with it. Passed on,
        // this M would move the table to Mary; the current row must stay 0.
        QKeyEvent eventM(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, "m");
        m_pWindow->keyPressEvent(&eventM);
        QCOMPARE(ptable->currentRow(), 0);
        // The B is passed on, and the table jumps to Bob. The events go straight to keyPressEvent,
        // without the focus or an active window.
        QKeyEvent eventB(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
        m_pWindow->keyPressEvent(&eventB);
        QCOMPARE(ptable->item(ptable->currentRow(), 0)->text(), QString("Bob"));
    }
};

QTEST_MAIN(TestAddrBookMenus)
#include "tst_menus.moc"
