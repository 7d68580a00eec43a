// The phonebook tree widget: its group and send shortcuts, its name editor, and contacts
// dragged from the table onto its nodes (in the window built by the phonebook service).
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QtTest>

#include <memory>

#include "AddrBookGroupsTestEnv.h"
#include "AddrBookTestDrag.h"
#include "PBTreeWidget.h"
#include "TreeDelegate.h"
#include "TableRowData.h"
#include "TreeNodeData.h"

// Exercises the phonebook tree both alone and inside the real window. Shortcut and editor tests
// use a tree without a window and count its signals, while drag tests build the window and send Qt
// drag events straight to the tree's viewport. For accepted drags the events are sent from the
// callback of AddrBookTestDrag::DragRows, because the tree takes only data from a drag of the
// window's own table. Results are read from the tree's fields and signals. Memory limits and
// contacts have to be set up before buildWindow.
class TestAddrBookGroups : public QObject
{
    Q_OBJECT

private:
    AddrBookGroupsTestEnv m_env;
    AddrBookDlg* m_pWindow = nullptr;
    PBTreeWidget* m_ptree = nullptr;

    // A tree of its own: the Local and SIM roots and the group Family (id 5) under Local.
    struct StandaloneTree {
        // Declared first and therefore destroyed last, after the group and the node data its items
        // point to; the destructor below makes that order harmless.
        PBTreeWidget tree;
        // Family's node refers to this member by address, so the struct has to stay where it was
        // built.
        AddrBookGroup group;
        // Nodes hold plain pointers to these entries. Each entry is allocated on its own, so its
        // address stays the same when the vector grows.
        std::vector<std::unique_ptr<TreeNodeData>> listData;
        QTreeWidgetItem* pitemLocal = nullptr;
        QTreeWidgetItem* pitemSim = nullptr;
        QTreeWidgetItem* pitemFamily = nullptr;

        StandaloneTree()
        {
            group.m_iID = 5;
            group.m_strName = "Family";
            // A root's key is its memory's constant, whereas a group's key is the address of its
            // AddrBookGroup.
            pitemLocal = node(new QTreeWidgetItem(&tree, {"Local"}), PB_MEM_LOCAL);
            pitemSim = node(new QTreeWidgetItem(&tree, {"SIM"}), PB_MEM_SIM);
            pitemFamily = node(new QTreeWidgetItem(pitemLocal, {"Family"}),
                               reinterpret_cast<quintptr>(&group));
        }
        ~StandaloneTree()
        {
            // Takes the data pointers off the nodes before the members they point to are
            // destroyed, so the tree never holds a dangling one.
            for (QTreeWidgetItemIterator it(&tree); *it; ++it)
                (*it)->setData(0, Qt::UserRole, QVariant());
        }
        // Gives the node data with this key and returns the same node, so that creating and
        // registering fit in one expression. The struct owns the data, and the tree only refers to
        // it.
        QTreeWidgetItem* node(QTreeWidgetItem* pitem, quintptr key)
        {
            listData.push_back(std::make_unique<TreeNodeData>());
            listData.back()->key = key;
            SetTreeNodeData(pitem, listData.back().get());
            return pitem;
        }
        // Any other name, the empty one included, gives null, which setCurrentItem takes as "no
        // current node".
        QTreeWidgetItem* byName(const QString& strName) const
        {
            return strName == "Local" ? pitemLocal : strName == "SIM" ? pitemSim
                 : strName == "Family" ? pitemFamily : nullptr;
        }
    };

    bool buildWindow()
    {
        // Anna is the only Local contact, so she is in row 0, the row that the drag tests pick up.
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111"});
        const int iFamily = m_env.AddGroup("Family", 0);
        m_env.AddGroup("Cousins", iFamily);
        m_pWindow = AddrBookGroupsTestEnv::BuildWindow();
        if (!m_pWindow)
            return false;
        m_ptree = m_pWindow->m_ptreePhonebook;
        return AddrBookTestService::ShowWindow(m_pWindow, m_ptree);
    }

    // The roots are fetched through the window, so tests can call them "Local" and "SIM" whatever
    // captions they show. Groups are found by caption, at any depth.
    QTreeWidgetItem* windowNode(const QString& strName) const
    {
        if (strName == "Local")
            return m_pWindow->GetLocalRoot();
        if (strName == "SIM")
            return m_pWindow->GetSimRoot();
        const QList<QTreeWidgetItem*> listItems =
            m_ptree->findItems(strName, Qt::MatchExactly | Qt::MatchRecursive);
        return listItems.isEmpty() ? nullptr : listItems.first();
    }

    // The point is in viewport coordinates, as the events below need it. The node must be visible:
    // under a collapsed parent its rectangle is empty, so tests expand the parent first.
    QPoint centreOf(QTreeWidgetItem* pitem) const { return m_ptree->visualItemRect(pitem).center(); }

    // Enters over Local whatever the later target is, and tells whether the tree took the drag.
    // Item views handle drag events on their viewport, so the event goes there and not to the tree
    // itself.
    bool sendDragEnter(const QMimeData* pData)
    {
        QDragEnterEvent event(centreOf(m_pWindow->GetLocalRoot()), Qt::CopyAction | Qt::MoveAction,
                              pData, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_ptree->viewport(), &event);
        return event.isAccepted();
    }

    bool sendDragMove(const QPoint& point, const QMimeData* pData)
    {
        QDragMoveEvent event(point, Qt::CopyAction | Qt::MoveAction, pData, Qt::LeftButton,
                             Qt::NoModifier);
        QCoreApplication::sendEvent(m_ptree->viewport(), &event);
        return event.isAccepted();
    }

    // Returns nothing, because whether a drop was taken shows in the tree's pending flag, its list
    // of ids and its signals.
    void sendDrop(const QPoint& point, const QMimeData* pData, Qt::KeyboardModifiers modifiers)
    {
        QDropEvent event(point, Qt::CopyAction | Qt::MoveAction, pData, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(m_ptree->viewport(), &event);
    }

    // SIM memory with as many contacts as it holds.
    void fillSim()
    {
        // One contact in a memory limited to one makes it full. A test calls this before
        // buildWindow, so the window starts with the full SIM.
        KRVO_Sim_SetCapacity(PB_MEM_SIM, 1);
        QVERIFY(m_env.AddRecord(PB_MEM_SIM, {"Sam", "1"}) >= 0);
    }

private slots:
    void initTestCase() { QVERIFY(m_env.SetUp()); }
    void cleanupTestCase() { m_env.TearDown(); }
    void init()
    {
        m_env.Reset();
        m_pWindow = nullptr;
        m_ptree = nullptr;
    }
    void cleanup()
    {
        // The application's drag bookkeeping must not keep a target that is about to go.
        if (m_ptree) {
            QDragLeaveEvent event;
            QCoreApplication::sendEvent(m_ptree->viewport(), &event);
        }
        // Comes after the leave event, which needs the viewport to exist still. Tests with a tree
        // of their own leave m_ptree null and skip that event.
        AddrBookGroupsTestEnv::DestroyService();
    }

    void groupShortcuts_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("subGroupsAllowed");
        QTest::addColumn<bool>("newGroup");
        QTest::addColumn<bool>("renameGroup");
        QTest::addColumn<bool>("deleteGroup");

        // Groups can be made under Local but not under the SIM, and neither root can be renamed or
        // deleted. Allowing sub-groups changes just one answer for a group, whether a new one may
        // be made below it.
        QTest::newRow("Local root") << "Local" << false << true << false << false;
        QTest::newRow("SIM root") << "SIM" << false << false << false << false;
        QTest::newRow("group") << "Family" << false << false << true << true;
        QTest::newRow("group, sub-groups allowed") << "Family" << true << true << true << true;
        // Sub-groups are allowed in this row, so the missing current node is all that stops the
        // new group.
        QTest::newRow("no current node") << "" << true << false << false << false;
    }

    void groupShortcuts()
    {
        QFETCH(QString, current);
        QFETCH(bool, subGroupsAllowed);
        QFETCH(bool, newGroup);
        QFETCH(bool, renameGroup);
        QFETCH(bool, deleteGroup);
        StandaloneTree standalone;
        PBTreeWidget& tree = standalone.tree;
        tree.m_bSubGroupsAllowed = subGroupsAllowed;
        tree.setCurrentItem(standalone.byName(current));
        QSignalSpy spyNew(&tree, &PBTreeWidget::newGroup);
        QSignalSpy spyRename(&tree, &PBTreeWidget::renameGroup);
        QSignalSpy spyDelete(&tree, &PBTreeWidget::deleteGroup);

        // The three slots can run in a row on one tree, since only the spies listen: no window
        // opens an editor or removes the node in between.
        tree.OnShortKeyNewGroup();
        tree.OnShortKeyRenameGroup();
        tree.OnShortKeyDelGroup();

        QCOMPARE(spyNew.count(), newGroup ? 1 : 0);
        QCOMPARE(spyRename.count(), renameGroup ? 1 : 0);
        QCOMPARE(spyDelete.count(), deleteGroup ? 1 : 0);
    }

    void sendShortcutsNeedFocus()
    {
        QWidget window;
        // A second widget that can take the focus away from the tree. The window is the parent of
        // both and deletes them.
        QLineEdit* pOther = new QLineEdit(&window);
        PBTreeWidget* ptree = new PBTreeWidget(&window);
        ptree->move(0, 40);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy spySms(ptree, &PBTreeWidget::sendMessage);
        QSignalSpy spyMms(ptree, &PBTreeWidget::sendMmsMessage);

        pOther->setFocus();
        QTRY_VERIFY(pOther->hasFocus());
        ptree->OnSendSMS();
        ptree->OnSendMMS();
        // The sum is zero only if neither signal was sent. The same two calls are repeated below
        // with the focus on the tree, which shows that the focus made the difference.
        QCOMPARE(spySms.count() + spyMms.count(), 0);

        ptree->setFocus();
        QTRY_VERIFY(ptree->hasFocus());
        ptree->OnSendSMS();
        ptree->OnSendMMS();
        QCOMPARE(spySms.count(), 1);
        QCOMPARE(spyMms.count(), 1);
    }

    void keysIgnoredWhileShuttingDown()
    {
        StandaloneTree standalone;
        PBTreeWidget& tree = standalone.tree;
        // SIM is the second root, so the Up key has a node to move to. The second key press proves
        // that it does move, and that the first was really ignored.
        tree.setCurrentItem(standalone.pitemSim);
        CommonUtils::SetShuttingDown(true);
        QTest::keyClick(&tree, Qt::Key_Up);
        QCOMPARE(tree.currentItem(), standalone.pitemSim);
        CommonUtils::SetShuttingDown(false);
        QTest::keyClick(&tree, Qt::Key_Up);
        QVERIFY(tree.currentItem() != standalone.pitemSim);
    }

    void nameEditorLimits_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("maximumWidth");

        QTest::newRow("left to right") << false << 32;
        // QWIDGETSIZE_MAX is Qt's default maximum, so in a right-to-left layout the editor's width
        // is not limited. The length limit of 32 characters holds in both directions.
        QTest::newRow("right to left") << true << QWIDGETSIZE_MAX;
    }

    void nameEditorLimits()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(int, maximumWidth);
        StandaloneTree standalone;
        TreeDelegate delegate;
        // The layout direction belongs to the whole application. It is set before the editor is
        // created and put back right after, before any check can leave the test and pass it on.
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const QModelIndex index = standalone.tree.indexFromItem(standalone.pitemFamily);
        // No view manages this editor, so the test owns it. Declared after the tree, it is
        // destroyed first and leaves the viewport that is its parent.
        std::unique_ptr<QWidget> pEditor(
            delegate.createEditor(standalone.tree.viewport(), QStyleOptionViewItem(), index));
        QApplication::setLayoutDirection(Qt::LeftToRight);

        QLineEdit* pLineEdit = qobject_cast<QLineEdit*>(pEditor.get());
        QVERIFY(pLineEdit);
        QCOMPARE(pLineEdit->maxLength(), 32);
        QCOMPARE(pLineEdit->maximumWidth(), maximumWidth);
    }

    // The window shows Local; a contact drag from its table hovers over a node.
    void dragOverNode_data()
    {
        // The shown node is the only target refused here. How full the SIM is, or whether that is
        // known, makes no difference while the drag hovers.
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("simFull");
        QTest::addColumn<bool>("capacityRead"); // else the cached capacity is unknown (-1)
        QTest::addColumn<bool>("accepted");

        QTest::newRow("SIM root") << "SIM" << false << true << true;
        QTest::newRow("group") << "Family" << false << true << true;
        QTest::newRow("sub-group") << "Cousins" << false << true << true;
        QTest::newRow("the shown node") << "Local" << false << true << false;
        // Taken, so that the drop can say why it is refused.
        QTest::newRow("full SIM") << "SIM" << true << true << true;
        QTest::newRow("full SIM, capacity not read yet") << "SIM" << true << false << true;
    }

    void dragOverNode()
    {
        QFETCH(QString, target);
        QFETCH(bool, simFull);
        QFETCH(bool, capacityRead);
        QFETCH(bool, accepted);
        if (simFull)
            fillSim();
        QVERIFY(buildWindow());
        QTreeWidgetItem* pitemLocal = m_pWindow->GetLocalRoot();
        QCOMPARE(m_ptree->m_pitemShown, pitemLocal);
        // Brings Cousins into view, so that the drag has a point to hover over.
        windowNode("Family")->setExpanded(true);

        // bEntered and bDropPending start with the opposite of what is expected, so the test fails
        // if the callback never runs.
        bool bEntered = false;
        bool bAccepted = false;
        QTreeWidgetItem* pitemCurrent = nullptr;
        bool bHandleSelection = false;
        bool bDropPending = true;
        QTreeWidgetItem* pitemLastClicked = nullptr;
        // The state during the hover is copied out and compared after the drag, because the end of
        // the drag makes Local current again and a failed check inside the lambda would leave only
        // the lambda.
        AddrBookTestDrag::DragRows(m_pWindow, 0, 0, [&](const QMimeData* pData) {
            bEntered = sendDragEnter(pData);
            if (!capacityRead) {
                // Done between entering and moving, so that it is the move that meets the unknown
                // capacity.
                m_ptree->m_iCacheSimCapacity = -1;
                m_ptree->m_iCacheSimUsed = -1;
            }
            bAccepted = sendDragMove(centreOf(windowNode(target)), pData);
            pitemCurrent = m_ptree->currentItem();
            bHandleSelection = m_ptree->m_bHandleSelection;
            bDropPending = m_ptree->m_bDropPending;
            pitemLastClicked = m_pWindow->m_pitemLastClicked;
        });

        QVERIFY(bEntered);
        QCOMPARE(bAccepted, accepted);
        // An accepted hover makes the target the current node, and selection handling is off
        // meanwhile so that the window does not switch to it. A refused one leaves both as they
        // were.
        QCOMPARE(pitemCurrent, accepted ? windowNode(target) : pitemLocal);
        QCOMPARE(bHandleSelection, !accepted);
        QVERIFY(!bDropPending);
        // The window keeps showing Local while the drag hovers, and after it ended.
        QCOMPARE(pitemLastClicked, pitemLocal);
        QCOMPARE(m_ptree->currentItem(), pitemLocal);
        // Selection handling has to be on again after the drag, or choosing a node would no longer
        // reach the window.
        QVERIFY(m_ptree->m_bHandleSelection);
    }

    // The tree takes part only in drags of the window's own table: data from elsewhere,
    // even in the table's formats, is refused.
    void foreignDragIsRefused_data()
    {
        QTest::addColumn<QByteArray>("ids");
        QTest::addColumn<bool>("withColour");

        QTest::newRow("no formats") << QByteArray() << false;
        QTest::newRow("no colour") << QByteArray("12-1") << false;
        // Every id is followed by "-1", so "12-117" is 12 with its mark and then 17 without one.
        // The next row is well formed and still refused, because of where the drag comes from.
        QTest::newRow("ids without the end mark") << QByteArray("12-117") << true;
        QTest::newRow("the table's formats") << QByteArray("12-1") << true;
    }

    void foreignDragIsRefused()
    {
        QFETCH(QByteArray, ids);
        QFETCH(bool, withColour);
        QVERIFY(buildWindow());
        QMimeData data;
        data.setText("12-1");
        if (!ids.isEmpty())
            data.setData("Text/stringids", ids);
        if (withColour)
            data.setData("Text/colordata", QVariant(QColor(Qt::transparent)).toByteArray());
        // A drop that is taken is announced through this signal, so a count of zero shows that
        // nothing was passed on to the window.
        QSignalSpy spyEntered(m_ptree, &QTreeWidget::itemEntered);
        // Move and drop are sent although the enter was refused, so each of the three handlers has
        // to turn the data away by itself.
        QVERIFY(!sendDragEnter(&data));
        QVERIFY(!sendDragMove(centreOf(m_pWindow->GetSimRoot()), &data));
        sendDrop(centreOf(m_pWindow->GetSimRoot()), &data, Qt::NoModifier);
        QVERIFY(!m_ptree->m_bDropPending);
        QVERIFY(m_ptree->m_listDroppedIds.isEmpty());
        QCOMPARE(spyEntered.count(), 0);
        QCOMPARE(m_ptree->currentItem(), m_pWindow->GetLocalRoot());
    }

    // As far as the window goes without its copy handling: the drop is recorded and
    // announced with the target as the tree's current node; ids that are not all record
    // ids refuse the whole drop.
    void dropOnNode_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("ids"); // null: the ids the table gave
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("droppedIds"); // empty: refused
        QTest::addColumn<bool>("ctrl");

        // Null and not merely empty: the test then leaves the ids the table put into the drag.
        const QByteArray baAsGiven;
        // The word "anna" is replaced in the test with her record id, which is known only once the
        // window is filled.
        QTest::newRow("the dragged contact onto the SIM")
            << "SIM" << baAsGiven << int(Qt::NoModifier) << QStringList{"anna"} << false;
        QTest::newRow("with Ctrl onto a group")
            << "Family" << baAsGiven << int(Qt::ControlModifier) << QStringList{"anna"} << true;
        // Reads as "12", "-1", "17", "-1", which gives the two ids 12 and 17.
        QTest::newRow("two contacts")
            << "SIM" << QByteArray("12-117-1") << int(Qt::NoModifier) << QStringList{"12", "17"} << false;
        // The length of 8 is needed, as the bytes would otherwise be taken only up to the zero:
        // four with the zero itself, then the four of "99-1". Only the 4 before the zero may be
        // recorded.
        QTest::newRow("text ends at its zero byte")
            << "SIM" << QByteArray("4-1\0" "99-1", 8) << int(Qt::NoModifier) << QStringList{"4"} << false;
        // Splits into "4" and "x7". The 4 alone would be valid, but one bad entry refuses them
        // all.
        QTest::newRow("not a number") << "SIM" << QByteArray("4-1x7-1") << int(Qt::NoModifier)
                                      << QStringList{} << false;
        // Splits into "4" and "0", and zero is not accepted as a record id.
        QTest::newRow("zero") << "SIM" << QByteArray("4-10-1") << int(Qt::NoModifier)
                              << QStringList{} << false;
        // 99999999999 is beyond 2147483647, the largest 32-bit int, and has to be refused instead
        // of wrapping to some other record.
        QTest::newRow("too large") << "SIM" << QByteArray("99999999999-1") << int(Qt::NoModifier)
                                   << QStringList{} << false;
        QTest::newRow("blank inside") << "SIM" << QByteArray("4 -1") << int(Qt::NoModifier)
                                      << QStringList{} << false;
        // Two end marks with nothing before them hold no id at all.
        QTest::newRow("separators only") << "SIM" << QByteArray("-1-1") << int(Qt::NoModifier)
                                         << QStringList{} << false;
    }

    void dropOnNode()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, ids);
        QFETCH(int, modifiers);
        QFETCH(QStringList, droppedIds);
        QFETCH(bool, ctrl);
        QVERIFY(buildWindow());
        // Read from the table before the drag, since the dropped ids have to match the record in
        // row 0.
        const QString strAnna =
            QString::number(GetTableRowData(m_pWindow->GetContactTable()->item(0, 0))->iRecordId);
        droppedIds.replaceInStrings("anna", strAnna);
        QTreeWidgetItem* pitemTarget = windowNode(target);
        QSignalSpy spyEntered(m_ptree, &QTreeWidget::itemEntered);

        AddrBookTestDrag::DragRows(m_pWindow, 0, 0, [&](const QMimeData* pData) {
            // The ids are replaced inside the table's own drag, so the tree still accepts its
            // source and only the ids decide the result.
            if (!ids.isNull())
                const_cast<QMimeData*>(pData)->setData("Text/stringids", ids);
            QVERIFY(sendDragEnter(pData));
            QVERIFY(sendDragMove(centreOf(pitemTarget), pData));
            sendDrop(centreOf(pitemTarget), pData, Qt::KeyboardModifiers(modifiers));
        });

        if (droppedIds.isEmpty()) {
            QVERIFY(!m_ptree->m_bDropPending);
            QVERIFY(m_ptree->m_listDroppedIds.isEmpty());
            QCOMPARE(spyEntered.count(), 0);
            // The hover ended with the refused drop: the node shown is current again.
            QVERIFY(m_ptree->m_bHandleSelection);
            QCOMPARE(m_ptree->currentItem(), m_pWindow->GetLocalRoot());
            return;
        }
        // A taken drop waits for the window with its ids and the state of Ctrl recorded. The
        // refused one above has to leave none of this behind.
        QVERIFY(m_ptree->m_bDropPending);
        QCOMPARE(QStringList(m_ptree->m_listDroppedIds), droppedIds);
        QCOMPARE(m_ptree->m_bCtrlAtDrop, ctrl);
        // With the drop the tree gives up its note of the memory and group it shows.
        QCOMPARE(int(m_ptree->m_enShownMemory), ADDRBOOK_MEMORY_NONE);
        QCOMPARE(m_ptree->m_iShownGroupId, ADDRBOOK_GROUP_NONE);
        // One signal per drop, with the target node in it; a second would announce the same drop
        // twice.
        QCOMPARE(spyEntered.count(), 1);
        QCOMPARE(spyEntered.first().at(0).value<QTreeWidgetItem*>(), pitemTarget);
        // The drop is completed by the window; the end of the drag leaves it pending.
        QCOMPARE(m_ptree->currentItem(), pitemTarget);
    }

    // A drop that would add contacts to a full memory is refused and announced, so that the
    // window can say why; nothing is recorded as dropped. Contacts dropped into their own
    // memory add nothing, and go on as any such drop.
    void dropOnFullMemory_data()
    {
        QTest::addColumn<bool>("fromSim");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("refused");
        // Anna would be one more contact for a SIM that already holds its single one. In the last
        // row she stays in Local and only joins a group, so the full memory does not matter.
        QTest::newRow("Local contact onto the full SIM root") << false << "SIM" << true;
        QTest::newRow("SIM contact onto a group of a full Local") << true << "Family" << true;
        QTest::newRow("Local contact onto a group of a full Local") << false << "Family" << false;
    }

    void dropOnFullMemory()
    {
        QFETCH(bool, fromSim);
        QFETCH(QString, target);
        QFETCH(bool, refused);
        // The SIM is filled here. Local is only limited to one contact, and becomes full when
        // buildWindow adds Anna.
        if (target == "SIM")
            fillSim();
        else
            KRVO_Sim_SetCapacity(PB_MEM_LOCAL, 1);
        if (fromSim)
            QVERIFY(m_env.AddRecord(PB_MEM_SIM, {"Sam", "1"}) >= 0);
        QVERIFY(buildWindow());
        if (fromSim) {
            // Shows the SIM, so that row 0 of the table, the one dragged, is Sam and not Anna.
            emit m_ptree->itemClicked(m_pWindow->GetSimRoot(), 0);
            QVERIFY(AddrBookGroupsTestEnv::WaitForFill(m_pWindow));
        }
        // SIM or Local, depending on the row: the node that has to be current again after a
        // refused drop.
        QTreeWidgetItem* pitemShown = m_ptree->currentItem();
        // Family must be visible to have a place to drop on.
        windowNode("Local")->setExpanded(true);
        QSignalSpy spyEntered(m_ptree, &QTreeWidget::itemEntered);
        QSignalSpy spyFull(m_ptree, &PBTreeWidget::dropOnFullMemory);
        AddrBookTestDrag::DragRows(m_pWindow, 0, 0, [&](const QMimeData* pData) {
            // No move is sent, so the drop has to find out by itself that the memory is full.
            QVERIFY(sendDragEnter(pData));
            sendDrop(centreOf(windowNode(target)), pData, Qt::NoModifier);
        });
        QCOMPARE(m_ptree->m_bDropPending, !refused);
        QCOMPARE(m_ptree->m_listDroppedIds.isEmpty(), refused);
        // Exactly one of the two signals is sent, so the window either completes the drop or
        // explains the refusal, never both.
        QCOMPARE(spyEntered.count(), refused ? 0 : 1);
        QCOMPARE(spyFull.count(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(m_ptree->currentItem(), pitemShown);
    }
};

// Supplies main with an application object; the moc file follows because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(TestAddrBookGroups)
#include "tst_tree_widget.moc"
