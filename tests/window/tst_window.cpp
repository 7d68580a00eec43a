// The main window as the phonebook service builds it: layout, tree, table fills.
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSplitter>
#include <QTextBrowser>
#include <QtTest>

#include "AddrBookTableWidget.h"
#include "AddrBookUICommon.h"
#include "AddrBookWindowTestFixture.h"
#include "Change.h"
#include "PBTreeWidget.h"
#include "TableRowData.h"
#include "TreeNodeData.h"

// Drives the real main window, built by the phonebook service on a simulated device, and reads its
// members directly to check the tree, the table and the reader thread behind them. Phonebook
// contents, capacities and PIN state are prepared before buildWindow(), because the window reads
// them while it starts; faults come afterwards when only a later call should fail. Clicking
// another node replaces both the table and the reader, so tests fetch the table pointer again and
// call waitForFill() before they look at rows.
class TestAddrBookWindow : public QObject, public AddrBookWindowTestFixture
{
    Q_OBJECT

private:
    // The ids are assigned by the device, so seedLocal() stores them here for later comparison.
    // The test object outlives the single test, and they are valid only after seedLocal() was
    // called in the same test.
    int m_iFamilyId = -1;
    int m_iCousinsId = -1;
    QList<int> m_listFamilyMembers;

    // Five Local contacts (two in the group Family, one of them in its sub-group Cousins).
    void seedLocal()
    {
        const int iAnna = m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111"});
        const int iBen = m_env.AddRecord(PB_MEM_LOCAL, {"Ben", "222"});
        // The sixth value, in column 5, is not shown in the table. The search test finds Carol
        // through it, in spite of the capitals.
        m_env.AddRecord(PB_MEM_LOCAL, {"Carol", "333", "", "", "", "xAByz"});
        // The line feed sits in column 5 as well; the fill test expects it to appear as a blank.
        m_env.AddRecord(PB_MEM_LOCAL, {"Dave", "444", "", "", "", "a\nb"});
        m_env.AddRecord(PB_MEM_LOCAL, {"Zed", "555"});
        // Family must exist before Cousins, which needs its id as parent. Work stays without
        // members, so the tree test also covers an empty group.
        m_iFamilyId = m_env.AddGroup("Family", 0);
        m_env.AddGroup("Work", 0);
        m_iCousinsId = m_env.AddGroup("Cousins", m_iFamilyId);
        AddrBookLogic::Instance()->AddAddrToGroup(PB_MEM_LOCAL, iAnna, m_iFamilyId);
        AddrBookLogic::Instance()->AddAddrToGroup(PB_MEM_LOCAL, iBen, m_iFamilyId);
        // Ben is a member of the group and of its sub-group, yet a fill of Family must list him
        // once.
        AddrBookLogic::Instance()->AddAddrToGroup(PB_MEM_LOCAL, iBen, m_iCousinsId);
        m_listFamilyMembers = {iAnna, iBen};
    }

    // Only the click: these tests look at the fill it starts, and wait for it themselves.
    void clickNode(QTreeWidgetItem* pitem)
    {
        // Emitting the signal runs the window's handler at once but, unlike a mouse press, does
        // not make the item current. Tests that check currentItem() afterwards therefore check the
        // handler's own work.
        emit m_pWindow->m_ptreePhonebook->itemClicked(pitem, 0);
    }

private slots:
    void initTestCase() { QVERIFY(setUpWindowTests()); }
    void init() { resetWindowTest(); }
    void cleanup() { endWindowTest(); }

    void builtWindowHasItsNamedPartsAndHidesThePreview()
    {
        QVERIFY(buildWindow());
        QCOMPARE(m_pWindow->objectName(), QStringLiteral("AddrBookUIPlugin_MainWidget"));
        // The object name begins with "vlayout", but the layout looked up must be a horizontal
        // one; a search for QVBoxLayout would not find it.
        QVERIFY(m_pWindow->findChild<QHBoxLayout*>("AddrBookUIPlugin_vlayoutCentral"));
        for (const char* pszName : {"AddrBookUIPlugin_splitterMain", "AddrBookUIPlugin_splitterPreview",
                                    "AddrBookUIPlugin_widgetSplitter", "AddrBookUIPlugin_labelPreview",
                                    "AddrBookUIPlugin_TreeWidget", "AddrBookUIPlugin_ContactTable",
                                    "AddrBookUIPlugin_widgetleft"})
            QVERIFY2(m_pWindow->findChild<QWidget*>(pszName), pszName);
        QTextBrowser* pPreview = m_pWindow->findChild<QTextBrowser*>("AddrBookUIPlugin_labelPreview");
        // Until a window is shown its children count as hidden anyway. Only after show() does
        // isHidden() tell that the preview was hidden on purpose.
        m_pWindow->show();
        QVERIFY(pPreview->isHidden());
        QVERIFY(pPreview->toHtml().contains(Change::tr("IDS_NORECORDSELECT", "AddrBookUIPlugin")));
        // A table rebuild empties the preview several times: the text shown is not set again.
        QSignalSpy spyText(pPreview, &QTextEdit::textChanged);
        // The same text is already displayed, so this call must not touch the document; setting it
        // again would emit textChanged.
        m_pWindow->setNoRecordPreview();
        QCOMPARE(spyText.count(), 0);
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        QVERIFY(!ptable->isColumnHidden(0));
        QVERIFY(ptable->columnWidth(0) > 0);
    }

    void startUpTree_data()
    {
        QTest::addColumn<int>("nvCapacity");
        QTest::addColumn<int>("nvRecords");
        QTest::addColumn<QString>("nvCounts");
        QTest::newRow("12 of 500") << 500 << 12 << "(12/500)";
        QTest::newRow("empty of 500") << 500 << 0 << "(0/500)";
        // With a capacity of 0 there is no meaningful fill level, so the caption has no brackets
        // at all, not "(0/0)".
        QTest::newRow("capacity 0") << 0 << 0 << "";
    }

    void startUpTree()
    {
        QFETCH(int, nvCapacity);
        QFETCH(int, nvRecords);
        QFETCH(QString, nvCounts);
        seedLocal();
        for (int i = 0; i < nvRecords; ++i)
            m_env.AddRecord(PB_MEM_ME, {"card" + QString::number(i), "9"});
        // Has to come before buildWindow(): the first caption check looks at what the window read
        // during its start, ahead of any repaint.
        KRVO_Sim_SetCapacity(PB_MEM_ME, nvCapacity);
        QVERIFY(buildWindow());

        PBTreeWidget* ptree = m_pWindow->m_ptreePhonebook;
        // The order at start-up is SIM, Local, card. Clicks can change it later, so tests find the
        // nodes through the window's own pointers.
        QCOMPARE(ptree->topLevelItemCount(), 3);
        QTreeWidgetItem* pitemSim = ptree->topLevelItem(0);
        QTreeWidgetItem* pitemLocal = ptree->topLevelItem(1);
        QTreeWidgetItem* pitemNv = ptree->topLevelItem(2);
        QCOMPARE(pitemSim, m_pWindow->m_pitemSimRoot);
        QCOMPARE(pitemLocal, m_pWindow->m_pitemLocalRoot);
        QCOMPARE(pitemNv, m_pWindow->m_pitemNvRoot);

        // The SIM and card nodes show their fill level, and keep it on every repaint.
        const QString strSimCaption = AddrBookUICommon::GetNodeText(PB_MEM_SIM) + "(0/250)";
        const QString strNvCaption = Change::tr("IDS_NV", "AddrBookUIPlugin") + nvCounts;
        QCOMPARE(pitemLocal->text(0), Change::tr("IDS_LOCAL_PHONEBOOKUI", "AddrBookUIPlugin"));
        QCOMPARE(pitemSim->text(0), strSimCaption);
        QCOMPARE(pitemNv->text(0), strNvCaption);
        // No caption shows a record count, so the repaint reads no memory's record list: a
        // failure set up for the next list read is still waiting for it afterwards.
        KRVO_Sim_SetFault("KRVO_PBSrv_GetAddrRecList", KRVO_ERR_FAILED, 1);
        m_pWindow->rePaintTree();
        KRVO_HANDLE hSet = nullptr;
        // This call is the probe: it uses up the one fault. Had the repaint read a record list,
        // the fault would already be gone and this would succeed.
        const int iListRead = KRVO_PBSrv_GetAddrRecList(PB_MEM_LOCAL, &hSet);
        KRVO_Sim_ClearFaults();
        // A set exists only if the probe succeeded against expectation. It is released before the
        // result is compared, because a failing QCOMPARE leaves the function.
        if (hSet)
            KRVO_PBSrv_AddrRecordSet_Release(hSet);
        QCOMPARE(iListRead, int(KRVO_ERR_FAILED));
        QCOMPARE(pitemSim->text(0), strSimCaption);
        QCOMPARE(pitemNv->text(0), strNvCaption);
        QCOMPARE(pitemLocal->text(0), Change::tr("IDS_LOCAL_PHONEBOOKUI", "AddrBookUIPlugin"));

        QVERIFY(pitemLocal->isExpanded());
        QVERIFY(!pitemSim->isExpanded());
        QVERIFY(pitemSim->flags() & Qt::ItemIsEnabled);
        QVERIFY(m_pWindow->m_bSimConnected);
        QCOMPARE(ptree->currentItem(), pitemLocal);
        // The tree remembers what the table shows as item, memory and group id. Group id 0 means
        // the memory itself and not one of its groups.
        QCOMPARE(ptree->m_pitemShown, pitemLocal);
        QCOMPARE(int(ptree->m_enShownMemory), int(PB_MEM_LOCAL));
        QCOMPARE(ptree->m_iShownGroupId, 0);

        // Two children and not three: Cousins hangs under Family, because its parent id is
        // Family's id.
        QCOMPARE(pitemLocal->childCount(), 2);
        QCOMPARE(pitemLocal->child(0)->text(0), QStringLiteral("Family"));
        QCOMPARE(pitemLocal->child(1)->text(0), QStringLiteral("Work"));
        QCOMPARE(pitemLocal->child(0)->childCount(), 1);
        QCOMPARE(pitemLocal->child(0)->child(0)->text(0), QStringLiteral("Cousins"));
        // The node carries its group, so both the id and the parent id must have survived the
        // building of the tree.
        const TreeNodeData* pData = GetTreeNodeData(pitemLocal->child(0)->child(0));
        QVERIFY(pData && pData->Group());
        QCOMPARE(pData->Group()->m_iID, m_iCousinsId);
        QCOMPARE(pData->Group()->m_iParentID, m_iFamilyId);
    }

    void nodeCaption_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("used");
        QTest::addColumn<QString>("expected");
        QTest::newRow("12 of 500") << 0 << 500 << 12 << "NV(12/500)";
        // A successful read with capacity 0 still gives the bare caption.
        QTest::newRow("both zero") << 0 << 0 << 0 << "NV";
        // A negative fill is shown as 0, so -3 of 200 becomes "NV(0/200)" and no minus sign
        // reaches the user.
        QTest::newRow("negative used") << 0 << 200 << -3 << "NV(0/200)";
        // A result other than 0 overrules the numbers, even though 5 of 200 would be plausible.
        QTest::newRow("read failed") << 1 << 200 << 5 << "NV";
        QTest::newRow("capacity below 1") << -1 << 0 << -1 << "NV";
    }

    void nodeCaption()
    {
        QFETCH(int, result);
        QFETCH(int, capacity);
        QFETCH(int, used);
        QFETCH(QString, expected);
        // NodeCaption() is static and works on its arguments alone, so no window is built for this
        // test.
        QCOMPARE(AddrBookDlg::NodeCaption("NV", result, capacity, used), expected);
    }

    void unreadableCapacityGivesTheBareCaption()
    {
        QVERIFY(buildWindow());
        // Set after the window was built, so the nodes made at start-up are not affected and only
        // the node added here meets the failure.
        KRVO_Sim_SetFault("KRVO_PBSrv_GetSize", KRVO_ERR_FAILED, -1);
        QTreeWidgetItem* pitem = nullptr;
        // Adds a second card node beside the one from start-up and returns it through the pointer.
        // It is taken out again at the end, with the invisible root as the parent of top-level
        // items.
        m_pWindow->addTreeNode(&pitem, PB_MEM_ME);
        QVERIFY(pitem);
        QCOMPARE(pitem->text(0), Change::tr("IDS_NV", "AddrBookUIPlugin"));
        m_pWindow->removeTreeItem(m_pWindow->m_ptreePhonebook->invisibleRootItem(), pitem);
    }

    void treeCapacityCache_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("cachedCapacity");
        QTest::addColumn<int>("cachedUsed");
        QTest::addColumn<bool>("full");
        QTest::newRow("room") << 3 << 2 << "" << 3 << 2 << false;
        QTest::newRow("full") << 2 << 2 << "" << 2 << 2 << true;
        // A capacity of 0 is cached as -1, meaning unknown, and so 0 of 0 does not count as full.
        QTest::newRow("capacity 0") << 0 << 0 << "" << -1 << -1 << false;
        // The memory really is full with 2 of 2, but without a readable size the tree must not
        // claim so. Both values go to -1 together, also in the row where it is the capacity that
        // cannot be read.
        QTest::newRow("size unreadable") << 2 << 2 << "KRVO_PBSrv_GetSize" << -1 << -1 << false;
        QTest::newRow("capacity unreadable") << 2 << 2 << "KRVO_PBSrv_GetCapacity" << -1 << -1 << false;
    }

    // The tree caches what the logic read; unwritten outputs are never taken for counts.
    void treeCapacityCache()
    {
        QFETCH(int, capacity);
        QFETCH(int, records);
        QFETCH(QString, fault);
        QFETCH(int, cachedCapacity);
        QFETCH(int, cachedUsed);
        QFETCH(bool, full);
        for (int i = 0; i < records; ++i)
            m_env.AddRecord(PB_MEM_ME, {"card" + QString::number(i), "9"});
        KRVO_Sim_SetCapacity(PB_MEM_ME, capacity);
        QVERIFY(buildWindow());
        // The window has started without the fault, so values left over from start-up would show
        // up here in place of the expected -1.
        if (!fault.isEmpty())
            KRVO_Sim_SetFault(fault.toLatin1().constData(), KRVO_ERR_FAILED, -1);
        PBTreeWidget* ptree = m_pWindow->m_ptreePhonebook;
        // This call fills the cache that the next two lines look at, so it has to come first.
        QCOMPARE(ptree->getMaxCapacity(PB_MEM_ME), cachedCapacity);
        QCOMPARE(ptree->m_iCacheNvCapacity, cachedCapacity);
        QCOMPARE(ptree->m_iCacheNvUsed, cachedUsed);
        QCOMPARE(ptree->isMaxContactsPresent(PB_MEM_ME), full);
    }

    // Removing a node cuts only the table's connections to the window, and restores them.
    void removingANodeKeepsTheTablesOwnConnections()
    {
        seedLocal();
        QVERIFY(buildWindow());
        m_pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
        QTreeWidgetItem* pitemNv = m_pWindow->m_pitemNvRoot;
        QVERIFY(pitemNv);
        // The current memory is set by hand to the card, without a click, so that the node removed
        // next is the one isSimorDeviceNodeExist() looks for.
        m_pWindow->m_enCurrentMemory = PB_MEM_ME;
        QVERIFY(m_pWindow->isSimorDeviceNodeExist());

        m_pWindow->removeTreeItem(m_pWindow->m_ptreePhonebook->invisibleRootItem(), pitemNv);
        // The window's pointer is cleared here by the test, as removeTreeItem() was given only the
        // item and its parent. After that the node must count as gone.
        m_pWindow->m_pitemNvRoot = nullptr;
        QVERIFY(!m_pWindow->isSimorDeviceNodeExist());
        QCOMPARE(m_pWindow->m_ptreePhonebook->topLevelItemCount(), 2);
        QVERIFY(!m_pWindow->m_bRemovingTreeItem);

        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        QSignalSpy spySelection(ptable, &QTableWidget::itemSelectionChanged);
        // Row 1 is Ben, after Anna in row 0. Exactly one selection signal shows that the table's
        // signals are not left blocked after the removal.
        ptable->selectRow(1);
        QCOMPARE(spySelection.size(), 1);
        QCOMPARE(ptable->selectedItems().first()->text(), QStringLiteral("Ben"));
        // The table turns its own clicked() into itemClicked() through a connection to itself.
        QSignalSpy spyItemClicked(ptable, &QTableWidget::itemClicked);
        emit ptable->clicked(ptable->model()->index(1, 0));
        QCOMPARE(spyItemClicked.size(), 1);

        // The header click has to travel from the table to the window, so it proves that the cut
        // connection is back. Its effect is stored in the data of the current tree node: sorted by
        // the user, column 2.
        emit ptable->horizontalHeader()->sectionClicked(2);
        const TreeNodeData* pData = GetTreeNodeData(m_pWindow->m_ptreePhonebook->currentItem());
        QVERIFY(pData->bSortedByUser);
        QCOMPARE(pData->iSortColumn, 2);
    }

    void clicksSwapSimAndLocal()
    {
        seedLocal();
        m_env.AddRecord(PB_MEM_SIM, {"Sim1", "1"});
        QVERIFY(buildWindow());
        PBTreeWidget* ptree = m_pWindow->m_ptreePhonebook;
        QTreeWidgetItem* pitemSim = m_pWindow->m_pitemSimRoot;
        QTreeWidgetItem* pitemLocal = m_pWindow->m_pitemLocalRoot;

        AddrBookThread* pReaderBefore = m_pWindow->m_pReadThread;
        clickNode(pitemSim);
        // A different reader object means that a new read was started, and the table is being
        // filled again.
        QVERIFY(m_pWindow->m_pReadThread != pReaderBefore);
        // The clicked SIM node changes places with Local: Local moves to position 0 and the SIM to
        // position 1. The clicked one opens and the other closes.
        QCOMPARE(ptree->topLevelItem(0), pitemLocal);
        QCOMPARE(ptree->topLevelItem(1), pitemSim);
        QVERIFY(pitemSim->isExpanded());
        QVERIFY(!pitemLocal->isExpanded());
        QCOMPARE(ptree->currentItem(), pitemSim);
        QCOMPARE(int(ptree->m_enShownMemory), int(PB_MEM_SIM));
        QCOMPARE(ptree->m_pitemShown, pitemSim);
        // Rows arrive from the reader through the event loop, so names can be compared only once
        // the fill has ended.
        QVERIFY(waitForFill());
        QCOMPARE(tableNames(), QStringList{"Sim1"});

        AddrBookThread* pReaderSim = m_pWindow->m_pReadThread;
        // A second click on the node already shown must change nothing: the reader stays the same
        // object and the two nodes do not swap back.
        clickNode(pitemSim);
        QCOMPARE(m_pWindow->m_pReadThread, pReaderSim);
        QCOMPARE(ptree->topLevelItem(1), pitemSim);

        clickNode(pitemLocal);
        QVERIFY(m_pWindow->m_pReadThread != pReaderSim);
        QCOMPARE(ptree->topLevelItem(0), pitemSim);
        QCOMPARE(ptree->topLevelItem(1), pitemLocal);
        QVERIFY(pitemLocal->isExpanded());
        // Moving the Local node within the tree must not lose its group nodes or add them twice.
        QCOMPARE(pitemLocal->childCount(), 2);
        QCOMPARE(int(ptree->m_enShownMemory), int(PB_MEM_LOCAL));
        QVERIFY(waitForFill());
        QCOMPARE(m_pWindow->m_ptableContacts->rowCount(), 5);
    }

    // A click made by code records the clicked node, not the one that was current.
    void codeClickRecordsTheClickedGroup()
    {
        seedLocal();
        QVERIFY(buildWindow());
        QTreeWidgetItem* pitemFamily = groupNode("Family");
        QVERIFY(pitemFamily);
        // Makes sure that the current node differs from the one clicked next. If they were the
        // same, the test could not tell which of them was recorded.
        QCOMPARE(m_pWindow->m_ptreePhonebook->currentItem(), m_pWindow->m_pitemLocalRoot);
        m_pWindow->OnTreeClicked(pitemFamily);
        QCOMPARE(int(m_pWindow->m_ptreePhonebook->m_enShownMemory), int(PB_MEM_LOCAL));
        QCOMPARE(m_pWindow->m_ptreePhonebook->m_iShownGroupId, m_iFamilyId);
        QCOMPARE(m_pWindow->m_ptreePhonebook->currentItem(), pitemFamily);
    }

    void disabledSimIgnoresClicks()
    {
        seedLocal();
        // The PIN state is set, and its events are waited for, before the window is built, so the
        // SIM node is already disabled at start-up.
        KRVO_Sim_SetPinState(KRVO_PIN_REQUIRED);
        KRVO_Sim_WaitForEvents();
        QVERIFY(buildWindow());
        QTreeWidgetItem* pitemSim = m_pWindow->m_pitemSimRoot;
        QVERIFY(!(pitemSim->flags() & Qt::ItemIsEnabled));
        QVERIFY(!m_pWindow->m_bSimConnected);
        QCOMPARE(m_pWindow->m_ptreePhonebook->topLevelItem(0), pitemSim);

        AddrBookThread* pReader = m_pWindow->m_pReadThread;
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        // Qt does not send clicks for disabled items by itself, but the emitted signal gets past
        // that. So the window's handler has to turn the click down on its own.
        clickNode(pitemSim);
        QCOMPARE(m_pWindow->m_pReadThread, pReader);
        // The same table object, the same shown node and the same tree order: the click must not
        // even begin a rebuild, and the five Local rows stay.
        QCOMPARE(m_pWindow->m_ptableContacts, ptable);
        QCOMPARE(m_pWindow->m_ptreePhonebook->m_pitemShown, m_pWindow->m_pitemLocalRoot);
        QCOMPARE(m_pWindow->m_ptreePhonebook->topLevelItem(0), pitemSim);
        QCOMPARE(ptable->rowCount(), 5);
    }

    // A field other than the name never shows beside it: after start-up, after switching to
    // the SIM and back, and after a restart the only column with room is the name, which
    // spans the table.
    void onlyTheNameShows_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("start-up") << "start-up";
        QTest::newRow("SIM and back to Local") << "switch";
        QTest::newRow("restart") << "restart";
    }

    void onlyTheNameShows()
    {
        QFETCH(QString, path);
        // A long path in the seventh field. If that column ever gained width, the text would be
        // visible next to the name.
        const QString strPicture = QStringLiteral("/home/user/photo/2026_12_30_08_00_00_000.bmp");
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111", "222", "333", "a@example.org", "note",
                                       strPicture});
        m_env.AddRecord(PB_MEM_SIM, {"Sim1", "1"});
        QVERIFY(buildWindow());
        if (path == "switch") {
            clickNode(m_pWindow->m_pitemSimRoot);
            QVERIFY(waitForFill());
            clickNode(m_pWindow->m_pitemLocalRoot);
            QVERIFY(waitForFill());
        } else if (path == "restart") {
            // Only the service and its window go; the settings file stays, since it is Reset()
            // that removes it. The new window thus starts with whatever the first one saved.
            m_env.DestroyService();
            QVERIFY(buildWindow());
        }
        m_pWindow->resize(800, 600);
        m_pWindow->show();
        // Column widths are settled by the layout of a visible window, so they are measured only
        // after it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));

        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        QCOMPARE(tableNames(), QStringList{"Anna"});
        QVERIFY(ptable->columnCount() > 1);
        for (int c = 1; c < ptable->columnCount(); ++c) {
            // A column counts as showing only if it is neither hidden nor of width 0; either way
            // of keeping it out of sight is accepted.
            const bool bShown = !ptable->isColumnHidden(c) && ptable->columnWidth(c) > 0;
            // Checked ahead of the general rule so that a visible picture path is reported with
            // its column number. The next line then refuses any other visible field.
            QVERIFY2(!bShown || ptable->item(0, c)->text() != strPicture, qPrintable(QString::number(c)));
            QVERIFY2(!bShown, qPrintable(ptable->item(0, c)->text()));
        }
        // The name column must take the full width of the viewport, leaving no empty strip beside
        // it.
        QCOMPARE(ptable->columnWidth(0), ptable->viewport()->width());
    }

    // With sort-preserve (the default) the widths of one table reappear in the next table of
    // any memory, for as many columns as both have.
    void widthsCarriedToNextTable_data()
    {
        QTest::addColumn<QString>("node");
        QTest::newRow("Local to SIM") << "SIM";
        QTest::newRow("Local to group") << "Family";
    }

    void widthsCarriedToNextTable()
    {
        QFETCH(QString, node);
        seedLocal();
        m_env.AddRecord(PB_MEM_SIM, {"Sim1", "1"});
        QVERIFY(buildWindow());
        QVERIFY(m_pWindow->m_bSortPreserve);
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        // A stretched section ignores setColumnWidth(), so column 0 is made interactive before it
        // is given its test width.
        ptable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
        // Two odd widths that a default layout is unlikely to produce, so finding them in the next
        // table means they were carried over.
        ptable->setColumnWidth(0, 77);
        ptable->setColumnWidth(1, 33);

        clickNode(node == "SIM" ? m_pWindow->m_pitemSimRoot : groupNode(node));
        QVERIFY(waitForFill());
        // The click has replaced the table, so the pointer taken earlier no longer refers to the
        // one on display.
        ptable = m_pWindow->m_ptableContacts;
        QVERIFY(ptable->columnCount() >= 2);
        QCOMPARE(ptable->columnWidth(0), 77);
        QCOMPARE(ptable->columnWidth(1), 33);
    }

    void tableFill_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("memory");
        QTest::addColumn<bool>("group");
        QTest::newRow("Local") << "Local" << QStringList{"Anna", "Ben", "Carol", "Dave", "Zed"}
                               << int(PB_MEM_LOCAL) << false;
        QTest::newRow("group") << "Family" << QStringList{"Anna", "Ben"} << int(PB_MEM_LOCAL) << true;
        QTest::newRow("SIM") << "SIM" << QStringList{"S1", "S2"} << int(PB_MEM_SIM) << false;
        QTest::newRow("card") << "NV" << QStringList{"N1"} << int(PB_MEM_ME) << false;
    }

    void tableFill()
    {
        QFETCH(QString, node);
        QFETCH(QStringList, names);
        QFETCH(int, memory);
        QFETCH(bool, group);
        seedLocal();
        m_env.AddRecord(PB_MEM_SIM, {"S1", "1"});
        m_env.AddRecord(PB_MEM_SIM, {"S2", "2"});
        m_env.AddRecord(PB_MEM_ME, {"N1", "3"});
        QVERIFY(buildWindow());

        QTreeWidgetItem* pitem = node == "Local" ? m_pWindow->m_pitemLocalRoot
                                 : node == "SIM" ? m_pWindow->m_pitemSimRoot
                                 : node == "NV"  ? m_pWindow->m_pitemNvRoot
                                                 : groupNode(node);
        QVERIFY(pitem);
        // Local is already shown after start-up, and a click on the shown node starts no new read.
        // Calling UpdateTableRecords() directly gets a fill for this row all the same.
        if (pitem == m_pWindow->m_pitemLocalRoot)
            m_pWindow->UpdateTableRecords(pitem);
        else
            clickNode(pitem);
        QVERIFY(waitForFill());

        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        QCOMPARE(tableNames(), names);
        int iFields = 0;
        // The expected column count is asked from the window for this memory and not written down
        // here, because the memories differ in their fields.
        m_pWindow->getColumnCount(static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(memory), iFields);
        QCOMPARE(ptable->columnCount(), iFields);
        for (int r = 0; r < ptable->rowCount(); ++r) {
            QCOMPARE(ptable->rowHeight(r), 16);
            for (int c = 0; c < ptable->columnCount(); ++c) {
                QTableWidgetItem* pcell = ptable->item(r, c);
                QVERIFY(pcell);
                QVERIFY(!(pcell->flags() & Qt::ItemIsEditable));
                // In Qt's alignment flags 0x41 is AlignLeft (0x01) together with AlignBottom
                // (0x40).
                QCOMPARE(pcell->data(Qt::TextAlignmentRole).toInt(), 0x41);
                const TableRowData* pData = GetTableRowData(pcell);
                QVERIFY(pData);
                QCOMPARE(pData->iMemory, memory);
                // Cells keep the group they were read for. Rows of a whole memory carry 0, even
                // for contacts that belong to a group.
                QCOMPARE(pData->iGroupId, group ? m_iFamilyId : 0);
                if (group)
                    QVERIFY(m_listFamilyMembers.contains(pData->iRecordId));
            }
        }
        // Line feeds are shown as blanks.
        if (node == "Local")
            QCOMPARE(ptable->item(3, 5)->text(), QStringLiteral("a b"));
    }

    void replacedFillLeavesNoStaleRows()
    {
        // A large number of records keeps the reader busy long enough to be replaced while it is
        // at work.
        m_env.AddLocalRecords(3000, "bulk");
        m_env.AddRecord(PB_MEM_ME, {"N1", "3"});
        m_env.AddRecord(PB_MEM_ME, {"N2", "4"});
        QVERIFY(buildWindow());
        AddrBookTableWidget* ptableBefore = m_pWindow->m_ptableContacts;

        // A fresh read of Local, replaced by the card's before it can end.
        m_pWindow->m_pitemLastClicked = nullptr;
        m_pWindow->UpdateTableRecords(m_pWindow->m_pitemLocalRoot);
        // QPointer turns null when the thread object is deleted, so it can be asked later without
        // touching freed memory.
        QPointer<AddrBookThread> pReplaced = m_pWindow->m_pReadThread;
        // Rows pile up in the queue while this thread is busy.
        QThread::msleep(20);
        // Fetched after UpdateTableRecords(), which has already put a new table in place; the last
        // check confirms that it differs from the first one.
        AddrBookTableWidget* ptableReplaced = m_pWindow->m_ptableContacts;
        clickNode(m_pWindow->m_pitemNvRoot);
        QVERIFY(m_pWindow->m_pReadThread != pReplaced);
        // When the click handler returns, the old reader must have ended already, whether or not
        // its object has been deleted yet.
        QVERIFY(pReplaced.isNull() || pReplaced->isFinished());
        QVERIFY(waitForFill());
        // Deleting the object may need the event loop, so this is retried for a while instead of
        // being checked once.
        QTRY_VERIFY(pReplaced.isNull());

        // Only the two card names may appear. A row of the replaced read still waiting in the
        // queue would show up here as one of the "bulk" names, or below as a cell with the wrong
        // memory.
        QCOMPARE(tableNames(), (QStringList{"N1", "N2"}));
        for (int r = 0; r < m_pWindow->m_ptableContacts->rowCount(); ++r)
            QCOMPARE(GetTableRowData(m_pWindow->m_ptableContacts->item(r, 0))->iMemory, int(PB_MEM_ME));
        // The replaced table is kept, detached, until the next rebuild.
        QCOMPARE(m_pWindow->m_ptablePrevious, ptableReplaced);
        QVERIFY(!ptableReplaced->parent());
        QVERIFY(ptableBefore != ptableReplaced);
    }

    void searchFill_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        // "ab" matches "xAByz" in Carol's hidden column. Dave's "a\nb" does not match, because a
        // line feed stands between the letters.
        QTest::newRow("hidden column, any case") << "ab" << QStringList{"Carol"};
        QTest::newRow("name, any case") << "ZE" << QStringList{"Zed"};
        // "22" is part of Ben's "222" and of no other number, so a partial match is enough.
        QTest::newRow("number") << "22" << QStringList{"Ben"};
        QTest::newRow("empty text") << "" << QStringList{"Anna", "Ben", "Carol", "Dave", "Zed"};
        QTest::newRow("no match") << "qqq" << QStringList{};
    }

    void searchFill()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        seedLocal();
        QVERIFY(buildWindow());
        m_pWindow->m_strSearchText = text;
        // Text and operation are both set before UpdateTableRecords(), which starts the reader
        // with them.
        m_pWindow->m_enReadOperation = ADDRBOOK_OPERATION_SEARCH_TABLE;
        m_pWindow->UpdateTableRecords(m_pWindow->m_pitemLocalRoot);
        QVERIFY(waitForFill());
        QCOMPARE(tableNames(), names);
        // The search applies to one fill only. The operation must be back at none, or the next
        // click would search again.
        QCOMPARE(int(m_pWindow->m_enReadOperation), int(ADDRBOOK_OPERATION_NONE));
    }

    void nameEditorLimits_data()
    {
        QTest::addColumn<_KRVO_EN_PHONEBOOK_MEMORY>("memory");
        QTest::addColumn<int>("limit");
        QTest::newRow("SIM") << PB_MEM_SIM << 14;
        QTest::newRow("Local") << PB_MEM_LOCAL << 48;
        QTest::newRow("card") << PB_MEM_ME << 48;
    }

    void nameEditorLimits()
    {
        QFETCH(_KRVO_EN_PHONEBOOK_MEMORY, memory);
        QFETCH(int, limit);
        QVERIFY(buildWindow());
        m_pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
        // The limit follows the window's current memory and not the row: the row below is added as
        // a Local one in each case, and still the SIM limit of 14 has to apply.
        m_pWindow->m_enCurrentMemory = memory;
        AddrBookRecord record;
        record.m_iID = 7;
        record.m_listData = {"", "1"};
        int iRow = -1;
        // The record is not stored on the device; it only gives the table a row with an empty
        // name. Unlike the cells of a normal fill, its name cell must be editable.
        m_pWindow->addContactToTable(PB_MEM_LOCAL, record, 0, iRow);
        QCOMPARE(iRow, 0);
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        QVERIFY(ptable->item(0, 0)->flags() & Qt::ItemIsEditable);
        ptable->editItem(ptable->item(0, 0));
        // Qt creates the cell editor as a child of the viewport, which is how the test gets hold
        // of it.
        QLineEdit* pEditor = ptable->viewport()->findChild<QLineEdit*>();
        QVERIFY(pEditor);
        QCOMPARE(pEditor->maxLength(), limit);
        QCOMPARE(pEditor->size(), QSize(125, 20));
        QCOMPARE(pEditor->contextMenuPolicy(), Qt::NoContextMenu);

        // One key more than allowed is typed, so 15 for the SIM, and the last must be dropped.
        QTest::keyClicks(pEditor, QString(limit + 1, QChar('x')));
        QCOMPARE(pEditor->text().length(), limit);
        pEditor->clear();
        // The double quote is refused while typing and the letters around it are kept, so "ab"
        // remains.
        QTest::keyClicks(pEditor, "a\"b");
        // Tab normally commits the value and closes a cell editor. Here the same editor must stay
        // open and visible with its text unchanged.
        QTest::keyClick(pEditor, Qt::Key_Tab);
        QCOMPARE(pEditor->text(), QStringLiteral("ab"));
        QCOMPARE(ptable->viewport()->findChild<QLineEdit*>(), pEditor);
        QVERIFY(pEditor->isVisible());
    }

    void destroyingTheWindowWhileAReaderRuns()
    {
        m_env.AddLocalRecords(3000, "bulk");
        QVERIFY(buildWindow());
        m_pWindow->m_pitemLastClicked = nullptr;
        m_pWindow->UpdateTableRecords(m_pWindow->m_pitemLocalRoot);
        QPointer<AddrBookThread> pReader = m_pWindow->m_pReadThread;
        QVERIFY(pReader);
        // A short pause gives the reader time to get going, so that the window is destroyed in the
        // middle of a read.
        QThread::msleep(5);
        m_env.DestroyService();
        // No event loop runs between the destruction and this check, so the reader must have been
        // ended and deleted within DestroyService() itself. A deletion left for later would still
        // show a live object here.
        QVERIFY(pReader.isNull());
        QVERIFY(!CAddrBookUIService::existingInstance());
    }
};

// In a widgets build the macro supplies the QApplication the window needs. The .moc include after
// it holds the meta-object code for the class declared in this .cpp file.
QTEST_MAIN(TestAddrBookWindow)
#include "tst_window.moc"
