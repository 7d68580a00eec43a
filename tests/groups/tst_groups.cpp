// Creating, renaming and deleting Local groups in the window's tree, through the phonebook
// service's window and the real device SDK.
#include <QLineEdit>
#include <QtTest>

#include "AddrBookGroupsTestEnv.h"
#include "AddrBookTableWidget.h"
#include "Change.h"
#include "PBTreeWidget.h"
#include "TreeNodeData.h"

namespace {

// Resolves a message id through Change::tr in the AddrBookUIPlugin context, so the tests hold ids
// and compare against whatever wording that call gives in this run.
QString text(const char* pszId)
{
    return Change::tr(QString::fromLatin1(pszId), QStringLiteral("AddrBookUIPlugin"));
}

// Tells how many transactions were begun on the Local memory since the counters were last reset.
// The call reports begins and ends together, and the ends are dropped. The rename test uses it to
// see whether a commit reached the phonebook at all.
int transactionBegins()
{
    int iBegins = 0;
    int iEnds = 0;
    KRVO_Sim_GetTransactionCounts(PB_MEM_LOCAL, &iBegins, &iEnds);
    return iBegins;
}

} // namespace

// Each test starts from emptied phonebooks, fills them and builds the window through buildWindow,
// then works the tree's or the window's slots and the name editor. The outcome is compared in up
// to three places that must agree: the recorded message boxes, the tree's nodes with their data,
// and the groups read back from the phonebook. The window lives for one test only, so no node or
// editor pointer may be carried into the next.
class TestAddrBookGroups : public QObject
{
    Q_OBJECT

private:
    AddrBookGroupsTestEnv m_env;
    // Set by buildWindow, together with m_ptree, and put back to null by init. Neither may be used
    // after cleanup, which ends the service the window comes from.
    AddrBookDlg* m_pWindow = nullptr;
    PBTreeWidget* m_ptree = nullptr;
    // The id the phonebook gave Family, kept because Cousins needs it as its parent. It is -1
    // until the first buildWindow and is not reset between tests.
    int m_iFamilyId = -1;

    // Local contacts, the groups Family and Work under Local and Cousins under Family, and
    // any further top-level groups; then the window.
    bool buildWindow(const QStringList& listMoreGroups = {})
    {
        // Both contacts go into Local and into no group, which deleteGroup relies on: the table
        // has 0 rows for Family and 2 for Local. Everything is stored before the window is built,
        // so that its first fill finds it.
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111"});
        m_env.AddRecord(PB_MEM_LOCAL, {"Ben", "222"});
        // Family has to be added before Cousins, whose parent id it supplies; parent id 0 makes a
        // top-level group. With Work that gives three stored groups, the number later checks start
        // from.
        m_iFamilyId = m_env.AddGroup("Family", 0);
        m_env.AddGroup("Work", 0);
        m_env.AddGroup("Cousins", m_iFamilyId);
        for (const QString& strName : listMoreGroups)
            m_env.AddGroup(strName, 0);
        m_pWindow = AddrBookGroupsTestEnv::BuildWindow();
        if (!m_pWindow)
            return false;
        m_ptree = m_pWindow->m_ptreePhonebook;
        return AddrBookTestService::ShowWindow(m_pWindow, m_ptree);
    }

    // Searches the whole tree for the exact caption and takes the first match, or null. It goes by
    // the text shown: a node whose name editor is open is found under an empty caption, not its
    // old name, so tests fetch a node before they open its editor.
    QTreeWidgetItem* node(const QString& strCaption) const
    {
        const QList<QTreeWidgetItem*> listItems =
            m_ptree->findItems(strCaption, Qt::MatchExactly | Qt::MatchRecursive);
        return listItems.isEmpty() ? nullptr : listItems.first();
    }

    // Null means that the node carries no line edit, which the tests read as "not being named".
    QLineEdit* editorOf(QTreeWidgetItem* pitem) const
    {
        return qobject_cast<QLineEdit*>(m_ptree->itemWidget(pitem, 0));
    }

    // Opens the new-group editor on the current node through the tree's shortcut slot.
    QLineEdit* startNewGroup(QTreeWidgetItem* pitemCurrent)
    {
        // The slot acts on the current node, so the node has to be made current first.
        m_ptree->setCurrentItem(pitemCurrent);
        m_ptree->OnShortKeyNewGroup();
        // The slot opens the editor before it returns and leaves the node being named in
        // m_pitemEditedGroup. If the request was not taken that pointer is null, and so is the
        // result.
        return m_pWindow->m_pitemEditedGroup ? editorOf(m_pWindow->m_pitemEditedGroup) : nullptr;
    }

    // Types the text and presses Return, as the user would.
    bool commit(QLineEdit* pEditor, const QString& strText)
    {
        // A missing editor counts as a failed commit, so callers can pass the result of
        // startNewGroup or editorOf without checking it.
        if (!pEditor)
            return false;
        pEditor->setText(strText);
        QTest::keyClick(pEditor, Qt::Key_Return);
        // True means that naming has ended within five seconds, not that the name was saved: a
        // blank or repeated name closes the editor too. Callers have to check the messages and the
        // stored groups for the outcome.
        return QTest::qWaitFor([this]() { return !m_pWindow->m_pitemEditedGroup; }, 5000);
    }

    // Keeps the order in which the boxes were raised, so one comparison covers their number, order
    // and wording.
    QStringList messageTexts() const
    {
        QStringList listTexts;
        for (const MessageBoxCall& call : m_env.m_listMessages)
            listTexts.append(call.text);
        return listTexts;
    }

    // An empty id stands for "no message". Otherwise the list has exactly one entry, so a second,
    // unexpected box makes the comparison with messageTexts fail as well.
    QStringList expectedMessages(const QString& strId) const
    {
        return strId.isEmpty() ? QStringList() : QStringList{text(strId.toLatin1().constData())};
    }

private slots:
    // The message box hook is installed once for the whole run; init only clears what it has
    // recorded.
    void initTestCase() { QVERIFY(m_env.SetUp()); }
    void cleanupTestCase() { m_env.TearDown(); }
    void init()
    {
        m_env.Reset();
        m_pWindow = nullptr;
        m_ptree = nullptr;
    }
    // Qt Test runs this after a failed test too, so a check that returns early does not leave its
    // window to the next test.
    void cleanup() { AddrBookGroupsTestEnv::DestroyService(); }

    void newGroup_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("messageId");
        QTest::addColumn<bool>("stored");

        QTest::newRow("fresh name") << "Crew" << "" << true;
        QTest::newRow("only blanks") << "   " << "IDS_GROUP_NAME_NULL" << false;
        // Family already lies directly under Local, where the new group would go. The "Cousins"
        // row below is the counterpart: that name exists only under Family, so it is accepted,
        // because names have to differ among siblings only.
        QTest::newRow("name of a sibling") << "Family" << "IDS_GROUP_NAME_REPEAT" << false;
        QTest::newRow("name of a group under another parent") << "Cousins" << "" << true;
    }

    void newGroup()
    {
        QFETCH(QString, typed);
        QFETCH(QString, messageId);
        QFETCH(bool, stored);
        QVERIFY(buildWindow());
        QTreeWidgetItem* pitemLocal = m_pWindow->GetLocalRoot();
        // Counted before the editor adds its node. The new node is appended, so the old count is
        // also its index: with 2 children before, it is child(2).
        const int iChildren = pitemLocal->childCount();

        QLineEdit* pEditor = startNewGroup(pitemLocal);
        QVERIFY(pEditor);
        QCOMPARE(pEditor->text(), QString());
        QCOMPARE(m_pWindow->m_pitemEditedGroup->parent(), pitemLocal);
        QVERIFY(commit(pEditor, typed));

        QCOMPARE(messageTexts(), expectedMessages(messageId));
        // The node appears as soon as the editor opens. A refused name has to take it away again,
        // which brings the count back to where it was.
        QCOMPARE(pitemLocal->childCount(), iChildren + (stored ? 1 : 0));
        QCOMPARE(m_ptree->currentItem(), pitemLocal);
        const QMultiMap<QString, int> mapGroups = AddrBookGroupsTestEnv::StoredGroups();
        // Three groups come from buildWindow; an accepted name makes four.
        QCOMPARE(mapGroups.size(), 3 + (stored ? 1 : 0));
        if (!stored)
            return;
        // The pair of name and parent is checked, not just the name: in the "Cousins" row the map
        // holds that name twice, once under Family's id and once under 0, and only the second is
        // the new group.
        QVERIFY(mapGroups.contains(typed, 0));
        QTreeWidgetItem* pitemNew = pitemLocal->child(iChildren);
        QCOMPARE(pitemNew->text(0), typed);
        QVERIFY(!(pitemNew->flags() & Qt::ItemIsEditable));
        const AddrBookGroup* pGroup = GetTreeNodeData(pitemNew)->Group();
        QVERIFY(pGroup);
        // The node's own data must describe the stored group, with a real id. Zero would not do,
        // as it is the parent id of top-level groups.
        QVERIFY(pGroup->m_iID > 0);
        QCOMPARE(pGroup->m_iParentID, 0);
        QCOMPARE(pGroup->m_strName, typed);
    }

    // The window's own shortcut slot acts only while the tree has the keyboard focus.
    void newGroupShortcutNeedsTreeFocus()
    {
        QVERIFY(buildWindow());
        // A widget has the keyboard focus only in the active window, so without this wait the
        // focus checks below would not depend on the slot under test.
        m_pWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_pWindow));
        m_ptree->setCurrentItem(m_pWindow->GetLocalRoot());
        // Local stays the current node and would allow a new group, so the missing focus is the
        // only reason left for the slot to do nothing.
        m_pWindow->GetContactTable()->setFocus();
        QTRY_VERIFY(!m_ptree->hasFocus());
        m_pWindow->OnShortKeyNewGroup();
        QVERIFY(!m_pWindow->m_pitemEditedGroup);

        m_ptree->setFocus();
        QTRY_VERIFY(m_ptree->hasFocus());
        m_pWindow->OnShortKeyNewGroup();
        QVERIFY(m_pWindow->m_pitemEditedGroup);
        QVERIFY(commit(editorOf(m_pWindow->m_pitemEditedGroup), "Crew"));
        QVERIFY(AddrBookGroupsTestEnv::StoredGroups().contains("Crew"));
    }

    // The last two columns separate the checks made on the typed text alone from those that need
    // the phonebook. A blank or unchanged name is settled without a transaction, while the name of
    // a sibling is refused only after the phonebook was asked.
    void rename_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed"); // null: the offered text is committed unchanged
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("messageId");
        QTest::addColumn<bool>("phonebookAsked");

        QTest::newRow("new name") << "Work" << "Team" << "Work" << "Team" << "Team" << "" << true;
        QTest::newRow("name of a sibling")
            << "Work" << "Family" << "Work" << "Work" << "Work" << "IDS_GROUP_NAME_REPEAT" << true;
        // The null QString differs from an empty one: it makes the test commit the offered text,
        // where an empty string would be typed as a blank name.
        QTest::newRow("its own name") << "Work" << QString() << "Work" << "Work" << "Work" << "" << false;
        QTest::newRow("only blanks")
            << "Work" << "  " << "Work" << "Work" << "Work" << "IDS_GROUP_NAME_NULL" << false;
        QTest::newRow("blanks around the new name")
            << "Work" << "  Team  " << "Work" << "Team" << "Team" << "" << true;
        // Blanks are cut off before the comparison with the stored name: " Work " becomes "Work",
        // which is no change, so nothing is written and no message comes.
        QTest::newRow("blanks around its own name")
            << "Work" << " Work " << "Work" << "Work" << "Work" << "" << false;
        // Parentheses belong to the name: it is edited and stored whole.
        QTest::newRow("parentheses, new ones typed")
            << "Team (A)" << "Team (B)" << "Team (A)" << "Team (B)" << "Team (B)" << "" << true;
        QTest::newRow("parentheses typed away")
            << "Team (A)" << "Crew" << "Team (A)" << "Crew" << "Crew" << "" << true;
        QTest::newRow("parentheses, unchanged")
            << "Team (A)" << QString() << "Team (A)" << "Team (A)" << "Team (A)" << "" << false;
    }

    void rename()
    {
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(QString, offered);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QFETCH(QString, messageId);
        QFETCH(bool, phonebookAsked);
        // buildWindow makes Work itself. Any other caption, such as "Team (A)", is added as a
        // fourth group, while adding Work again would give node() two nodes to choose from.
        QVERIFY(buildWindow(caption == "Work" ? QStringList() : QStringList{caption}));
        QTreeWidgetItem* pitem = node(caption);
        QVERIFY(pitem);
        m_ptree->setCurrentItem(pitem);
        // The group's own reading is over before the phonebook's use is counted.
        QVERIFY(AddrBookGroupsTestEnv::WaitForFill(m_pWindow));
        m_ptree->OnShortKeyRenameGroup();

        QLineEdit* pEditor = editorOf(pitem);
        QVERIFY(pEditor);
        QCOMPARE(pEditor->text(), offered);
        // The whole name is selected, so the first key a user types replaces it.
        QCOMPARE(pEditor->selectedText(), offered);
        // Reset after the editor has opened and right before the commit, so that only what the
        // commit does is counted.
        KRVO_Sim_ResetTransactionCounts();
        QVERIFY(commit(pEditor, typed.isNull() ? offered : typed));

        QCOMPARE(messageTexts(), expectedMessages(messageId));
        // Only whether there was a transaction matters, not how many a rename takes.
        QCOMPARE(transactionBegins() > 0, phonebookAsked);
        QCOMPARE(pitem->text(0), shown);
        QCOMPARE(GetTreeNodeData(pitem)->Group()->m_strName, stored);
        // A node that is not being named cannot be edited by a double click.
        QVERIFY(!(pitem->flags() & Qt::ItemIsEditable));
        const QMultiMap<QString, int> mapGroups = AddrBookGroupsTestEnv::StoredGroups();
        // The new name has to be there and, if it differs, the old one gone: a rename must not
        // leave a second group behind.
        QVERIFY(mapGroups.contains(stored));
        if (stored != caption)
            QVERIFY(!mapGroups.contains(caption));
        // A repaint shows the stored name.
        m_pWindow->rePaintTree();
        QCOMPARE(pitem->text(0), stored);
    }

    // However the name editor is left, the typed name is checked and saved: a blank one
    // gets its message and the node shows the stored name again, a new group's node goes.
    void nameEditorLeftAnyWay_data()
    {
        QTest::addColumn<bool>("newGroup");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("typed");
        // These strings name the rows and also choose the branch in the test. The last branch
        // there takes whatever the others do not match, so a new way needs a branch of its own or
        // it would only repaint the tree.
        const QStringList listWays{"Return", "Escape", "arrow key", "focus to the table",
                                   "click on another node", "current node changed",
                                   "tree repainted"};
        // Seven ways with a blank and a valid name give 14 rename rows; the two ways below give 4
        // more for a new group.
        for (const QString& strHow : listWays) {
            QTest::addRow("rename, blank, %s", qPrintable(strHow)) << false << strHow << "";
            QTest::addRow("rename, Team, %s", qPrintable(strHow)) << false << strHow << "Team";
        }
        for (const QString& strHow : {QStringLiteral("current node changed"),
                                      QStringLiteral("tree repainted")}) {
            QTest::addRow("new group, blank, %s", qPrintable(strHow)) << true << strHow << " ";
            QTest::addRow("new group, Crew, %s", qPrintable(strHow)) << true << strHow << "Crew";
        }
    }

    void nameEditorLeftAnyWay()
    {
        QFETCH(bool, newGroup);
        QFETCH(QString, how);
        QFETCH(QString, typed);
        QVERIFY(buildWindow());
        m_pWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_pWindow));
        QTreeWidgetItem* pitemLocal = m_pWindow->GetLocalRoot();
        QTreeWidgetItem* pitemWork = node("Work");
        const int iChildren = pitemLocal->childCount();
        m_ptree->setFocus();
        QTRY_VERIFY(m_ptree->hasFocus());
        QLineEdit* pEditor = nullptr;
        if (newGroup) {
            pEditor = startNewGroup(pitemLocal);
        } else {
            // The emitted signal stands for a mouse click on Work. The fill it starts has to end
            // before the editor opens, so that it cannot interfere with the naming.
            emit m_ptree->itemClicked(pitemWork, 0);
            m_ptree->setCurrentItem(pitemWork);
            QVERIFY(AddrBookGroupsTestEnv::WaitForFill(m_pWindow));
            m_ptree->OnShortKeyRenameGroup();
            pEditor = editorOf(pitemWork);
        }
        QVERIFY(pEditor);
        // The editor must own the focus first, or moving the focus to the table would take nothing
        // from it.
        QTRY_VERIFY(pEditor->hasFocus());
        pEditor->setText(typed);

        // Escape does not cancel here. The expectations below do not depend on the way taken, so
        // Escape with "Team" typed has to store Team just as Return does.
        if (how == "Return" || how == "Escape" || how == "arrow key") {
            QTest::keyClick(pEditor, how == "Return" ? Qt::Key_Return
                                     : how == "Escape" ? Qt::Key_Escape : Qt::Key_Down);
        } else if (how == "focus to the table") {
            m_pWindow->GetContactTable()->setFocus();
        } else if (how == "click on another node") {
            // Item views receive mouse events on their viewport, and visualItemRect gives its
            // coordinates, so the click lands in the middle of Family's row.
            QTest::mouseClick(m_ptree->viewport(), Qt::LeftButton, {},
                              m_ptree->visualItemRect(node("Family")).center());
        } else if (how == "current node changed") {
            // As an arrow key does while the tree holds the keyboard focus.
            m_ptree->setCurrentItem(node("Family"));
        } else {
            m_pWindow->rePaintTree();
        }
        // Some ways may end the naming only once pending events are handled, so this waits instead
        // of checking at once.
        QTRY_VERIFY(!m_pWindow->m_pitemEditedGroup);

        // Both "" and " " become empty here, which is the blank case for every expectation that
        // follows.
        const QString strStored = typed.trimmed();
        QCOMPARE(messageTexts(), expectedMessages(strStored.isEmpty() ? "IDS_GROUP_NAME_NULL" : ""));
        const QMultiMap<QString, int> mapGroups = AddrBookGroupsTestEnv::StoredGroups();
        if (newGroup) {
            QCOMPARE(pitemLocal->childCount(), iChildren + (strStored.isEmpty() ? 0 : 1));
            QCOMPARE(mapGroups.size(), strStored.isEmpty() ? 3 : 4);
            if (!strStored.isEmpty())
                QVERIFY(node(strStored));
            // Work was not touched in the new-group rows, so the checks on its node do not apply.
            return;
        }
        // A blank rename falls back to the old name, and a rename in either case keeps the number
        // of groups at three.
        const QString strShown = strStored.isEmpty() ? QStringLiteral("Work") : strStored;
        QCOMPARE(pitemWork->text(0), strShown);
        QVERIFY(!(pitemWork->flags() & Qt::ItemIsEditable));
        QVERIFY(mapGroups.contains(strShown));
        QCOMPARE(mapGroups.size(), 3);
    }

    void renameShortcutOnlyOnGroups()
    {
        QVERIFY(buildWindow());
        // Local is a memory and not a group, so there is nothing to rename: neither an edited node
        // nor an editor may appear.
        m_ptree->setCurrentItem(m_pWindow->GetLocalRoot());
        m_ptree->OnShortKeyRenameGroup();
        QVERIFY(!m_pWindow->m_pitemEditedGroup);
        QVERIFY(!editorOf(m_pWindow->GetLocalRoot()));
    }

    void deleteGroup_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("phonebookFails");
        QTest::addColumn<bool>("deleted");

        QTest::newRow("confirmed") << int(QMessageBox::Ok) << false << true;
        QTest::newRow("cancelled") << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("phonebook refuses") << int(QMessageBox::Ok) << true << false;
    }

    void deleteGroup()
    {
        QFETCH(int, answer);
        QFETCH(bool, phonebookFails);
        QFETCH(bool, deleted);
        QVERIFY(buildWindow());
        QTreeWidgetItem* pitemFamily = node("Family");
        QVERIFY(pitemFamily);
        emit m_ptree->itemClicked(pitemFamily, 0);
        QVERIFY(AddrBookGroupsTestEnv::WaitForFill(m_pWindow));
        // Family has no contacts of its own. The empty table here is what makes the two rows at
        // the end proof that Local was filled again.
        QCOMPARE(m_pWindow->GetContactTable()->rowCount(), 0);
        if (phonebookFails)
            KRVO_Sim_SetFault("KRVO_PBSrv_DelGroup", KRVO_ERR_FAILED, -1);
        // Has to be set before the slot runs, since the hook returns it while the question is
        // being asked.
        m_env.m_iAnswer = answer;

        m_ptree->OnShortKeyDelGroup();

        // The question, and an error box when the phonebook kept the group.
        QCOMPARE(m_env.m_listMessages.size(), phonebookFails ? 2 : 1);
        const MessageBoxCall call = m_env.m_listMessages.first();
        QCOMPARE(call.icon, QMessageBox::Question);
        QCOMPARE(call.caption, text("IDS_PROMPT_CAPTION"));
        QCOMPARE(call.text, text("IDS_DELETE_GROUP"));
        // The recorded call holds its buttons as ids, unlike its caption and text, which are
        // compared translated.
        QCOMPARE(call.buttons, QStringList({"IDS_OK", "IDS_CANCEL"}));
        if (phonebookFails) {
            const MessageBoxCall error = m_env.m_listMessages.at(1);
            QCOMPARE(error.icon, QMessageBox::Critical);
            QCOMPARE(error.caption, text("IDS_ERROR_CAPTION"));
            QCOMPARE(error.text, text("IDS_DELETE_GROUP_FAILED"));
            QCOMPARE(error.buttons, QStringList({"IDS_OK"}));
        }
        // Cleared before the groups are read back, so that the check sees the phonebook without
        // any fault.
        KRVO_Sim_ClearFaults();

        const QMultiMap<QString, int> mapGroups = AddrBookGroupsTestEnv::StoredGroups();
        QCOMPARE(!mapGroups.contains("Family"), deleted);
        // Deleting a group takes its sub-groups along, and a refused or cancelled deletion keeps
        // both levels, in the phonebook as in the tree.
        QCOMPARE(!mapGroups.contains("Cousins"), deleted);
        QCOMPARE(!node("Family"), deleted);
        QCOMPARE(!node("Cousins"), deleted);
        QVERIFY(node("Work"));
        if (!deleted) {
            QCOMPARE(m_ptree->currentItem(), pitemFamily);
            return;
        }
        // Local is shown again, with all its contacts.
        QCOMPARE(m_ptree->currentItem(), m_pWindow->GetLocalRoot());
        // This pointer named Family's node, which is gone now, so it has to move on with the
        // current node.
        QCOMPARE(m_pWindow->m_pitemLastClicked, m_pWindow->GetLocalRoot());
        QVERIFY(AddrBookGroupsTestEnv::WaitForFill(m_pWindow));
        QCOMPARE(m_pWindow->GetContactTable()->rowCount(), 2);
    }

    void subGroups_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("throughShortcut");
        QTest::addColumn<QString>("parent"); // empty: no group is made

        // The tree's shortcut does nothing on a group when sub-groups are not allowed. The
        // window's own new-group command, used in the last row, makes a sibling in the same
        // situation.
        QTest::newRow("not allowed") << false << "Family" << true << "";
        QTest::newRow("allowed") << true << "Family" << true << "Family";
        QTest::newRow("allowed under a sub-group") << true << "Cousins" << true << "Cousins";
        // Without sub-groups a request on a group makes a sibling, stored where it is shown.
        QTest::newRow("sibling of a sub-group") << false << "Cousins" << false << "Family";
    }

    void subGroups()
    {
        QFETCH(bool, allowed);
        QFETCH(QString, current);
        QFETCH(bool, throughShortcut);
        QFETCH(QString, parent);
        QVERIFY(buildWindow());
        // Set on the tree after buildWindow, because the tree exists only from then on.
        m_ptree->m_bSubGroupsAllowed = allowed;
        m_ptree->setCurrentItem(node(current));
        if (throughShortcut)
            m_ptree->OnShortKeyNewGroup();
        else
            m_pWindow->OnNewGroupClicked();
        if (parent.isEmpty()) {
            QVERIFY(!m_pWindow->m_pitemEditedGroup);
            return;
        }
        QVERIFY(m_pWindow->m_pitemEditedGroup);
        QCOMPARE(m_pWindow->m_pitemEditedGroup->parent(), node(parent));
        QVERIFY(commit(editorOf(m_pWindow->m_pitemEditedGroup), "Kids"));
        QVERIFY(m_env.m_listMessages.isEmpty());

        QTreeWidgetItem* pitemKids = node("Kids");
        QVERIFY(pitemKids);
        QCOMPARE(pitemKids->parent(), node(parent));
        // Three records of the parent have to agree: the place in the tree, the parent id in the
        // node's data, and the one stored. If Kids were not stored, value() would give -1, which
        // is no group's id.
        const int iParentId = GetTreeNodeData(node(parent))->Group()->m_iID;
        QCOMPARE(GetTreeNodeData(pitemKids)->Group()->m_iParentID, iParentId);
        QCOMPARE(AddrBookGroupsTestEnv::StoredGroups().value("Kids", -1), iParentId);
    }

    // Hiding or re-translating the window commits an open name editor.
    void closeEditorCommits_data()
    {
        QTest::addColumn<QString>("renamed"); // empty: a new group is named
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: nothing new is stored
        QTest::addColumn<QString>("by"); // "close", or the host hides the page or changes language

        QTest::newRow("new group") << "" << "Crew" << "Crew" << "close";
        QTest::newRow("new group, blank") << "" << " " << "" << "close";
        QTest::newRow("rename") << "Work" << "Team" << "Team" << "close";
        QTest::newRow("new group, page hidden") << "" << "Crew" << "Crew" << "hide";
        QTest::newRow("new group, language") << "" << "Crew" << "Crew" << "language";
        QTest::newRow("new group, blank, language") << "" << " " << "" << "language";
        QTest::newRow("rename, language") << "Work" << "Team" << "Team" << "language";
    }

    void closeEditorCommits()
    {
        QFETCH(QString, renamed);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, by);
        QVERIFY(buildWindow());
        QTreeWidgetItem* pitemLocal = m_pWindow->GetLocalRoot();
        // The node whose contacts the table shows: Local after the window is built, or the clicked
        // group in the rename rows.
        QTreeWidgetItem* pitemShown = pitemLocal;
        QLineEdit* pEditor = nullptr;
        if (renamed.isEmpty()) {
            pEditor = startNewGroup(pitemLocal);
        } else {
            pitemShown = node(renamed);
            emit m_ptree->itemClicked(pitemShown, 0);
            QVERIFY(AddrBookGroupsTestEnv::WaitForFill(m_pWindow));
            m_ptree->OnShortKeyRenameGroup();
            pEditor = editorOf(pitemShown);
        }
        QVERIFY(pEditor);
        pEditor->setText(typed);
        // Remembered now, because closing the editor clears the window's pointer. It is used only
        // where a name was stored, since a blank new group loses its node.
        QTreeWidgetItem* pitemEdited = m_pWindow->m_pitemEditedGroup;

        if (by == "hide")
            CAddrBookUIService::instance()->Hide();
        else if (by == "language")
            m_pWindow->SetLanguage();
        else
            m_pWindow->CloseEditor();

        // Checked without waiting: the name has to be saved by the time the call returns, as the
        // page may be gone right after it.
        QVERIFY(!m_pWindow->m_pitemEditedGroup);
        QVERIFY(!m_pWindow->m_bClosingEditor);
        const QMultiMap<QString, int> mapGroups = AddrBookGroupsTestEnv::StoredGroups();
        if (!stored.isEmpty())
            QVERIFY(mapGroups.contains(stored));
        else
            QCOMPARE(mapGroups.size(), 3);
        if (by == "language") {
            // The tree is repainted and its current node shown again.
            QVERIFY(AddrBookGroupsTestEnv::WaitForFill(m_pWindow));
            // Captions are compared because the repaint sets them anew. With a blank name the
            // current node is Local again, otherwise the group just named.
            QCOMPARE(m_ptree->currentItem()->text(0),
                     stored.isEmpty() ? pitemLocal->text(0) : stored);
            QCOMPARE(m_pWindow->m_pitemLastClicked, m_ptree->currentItem());
            return;
        }
        // A new group closed this way becomes the current node, unlike one committed with Return,
        // where newGroup expects Local to stay current.
        QCOMPARE(m_ptree->currentItem(), stored.isEmpty() ? pitemLocal : pitemEdited);
        // The node last shown is still the one the table shows.
        QCOMPARE(m_pWindow->m_pitemLastClicked, pitemShown);
    }

    // The report is written on the first group name saved after a new-group request, which
    // may be a rename after a failed attempt.
    void usageReportAfterNewGroupRequest()
    {
        // Reset removes this folder, and the report lies beneath it, so it is made anew for this
        // test.
        QVERIFY(m_env.MakeAgentFolder());
        QVERIFY(buildWindow());
        QTreeWidgetItem* pitemLocal = m_pWindow->GetLocalRoot();
        QVERIFY(commit(startNewGroup(pitemLocal), "Crew"));
        QVERIFY(QFile::exists(m_env.ReportFile()));
        QVERIFY(!m_pWindow->m_bNewGroupPending);

        QVERIFY(QFile::remove(m_env.ReportFile()));
        // Family exists beside it, so nothing is saved: the editor closes, the request stays
        // pending and no report is written. The old report was removed first, so a file found
        // later must be a new one.
        QVERIFY(commit(startNewGroup(pitemLocal), "Family"));
        QVERIFY(m_pWindow->m_bNewGroupPending);
        QVERIFY(!QFile::exists(m_env.ReportFile()));

        m_ptree->setCurrentItem(node("Work"));
        m_ptree->OnShortKeyRenameGroup();
        // While the editor is open the node's own caption is empty, so Work is found as node("")
        // here.
        QVERIFY(commit(editorOf(node("")), "Team"));
        QVERIFY(QFile::exists(m_env.ReportFile()));
        QVERIFY(!m_pWindow->m_bNewGroupPending);

        QVERIFY(QFile::remove(m_env.ReportFile()));
        // No request is pending any more, so this second rename must not write a report.
        m_ptree->setCurrentItem(node("Team"));
        m_ptree->OnShortKeyRenameGroup();
        QVERIFY(commit(editorOf(node("")), "Office"));
        QVERIFY(!QFile::exists(m_env.ReportFile()));
    }
};

// Supplies main with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestAddrBookGroups)
#include "tst_groups.moc"
