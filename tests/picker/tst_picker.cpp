// The number picker against the simulated device: the tree it loads, its checks, the
// chosen-number list and the result, pre-selected numbers, live device and phonebook
// changes, and closing while its readers run.

#include <QComboBox>
#include <functional>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QGlyphRun>
#include <QScopeGuard>
#include <QTextLayout>

#include "AddrBookPickerTestEnv.h"
#include "AddrBookSelectContactsDlg.h"
#include "AddrBookUICommon.h"
#include "ExtendDialog.h"

// init() resets the simulated device and phonebooks, a test fills them and calls open(), and the
// picker's readers then fill the tree in the background. Tests therefore wait with waitLoaded() or
// a QTRY macro before they read the tree, and cleanup() checks that the readers have ended.
// Expected trees are strings in the format of AddrBookPickerTestEnv::DumpTree().
class TestPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void treeAfterLoading();
    void groupsBeforeTheirParents();
    void columnFitsTheWidestNode_data();
    void columnFitsTheWidestNode();
    void checksFollowGroupsAndContacts_data();
    void checksFollowGroupsAndContacts();
    void addRemoveAndResult();
    void resultFollowsDisplayedOrder();
    void cancelKeepsNothing();
    void singleModeResult_data();
    void singleModeResult();
    void singleModeContactNumber_data();
    void singleModeContactNumber();
    void preselectedNumbers();
    void preselectedInLocalAndSim();
    void completedRowsKeepTheirCellsTogether();
    void simRemovedAndBack();
    void deviceDisconnected();
    void simStatusFalseWhileListed();
    void cardPhonebookBecomesReady();
    void simNodeReplacedWhileItsReaderRuns_data();
    void simNodeReplacedWhileItsReaderRuns();
    void hideSettingOnMultiModeCard_data();
    void hideSettingOnMultiModeCard();
    void closingWhileReadersRun_data();
    void closingWhileReadersRun();
    void withoutLogic();
    void execAnsweredByTimer();
    void closedFromOutsideDuringExec();
    void numbersReadLeftToRightInArabic();

private:
    void addBaseContacts();
    AddrBookSelectContactsDlg* open(bool bMulti, const QList<QString>& listNumbers = {});
    bool waitLoaded(const QString& strExpected);
    QString local(int iCount) const;
    QString sim(int iCount) const;
    QString device(int iCount) const;

    AddrBookPickerTestEnv m_env;
    AddrBookLogic* m_plogic = nullptr;
    // Owned by the test, as the dialog gets no parent. A test that deletes it early sets it to
    // null, so that cleanup() does not delete it again.
    AddrBookSelectContactsDlg* m_ppicker = nullptr;
    // This label and the next are in the language loaded when init() ran.
    QString m_strMobile;
    QString m_strWork;
    // The dump expected after addBaseContacts() with nothing checked; "|" separates Local, SIM and
    // card memory, in that order.
    QString m_strBaseTree;
};

void TestPicker::initTestCase()
{
    QVERIFY(m_env.SetUp());
}

void TestPicker::init()
{
    m_plogic = m_env.Reset();
    m_strMobile = AddrBookPickerTestEnv::T("ID_STR_MOBILE_PHONE");
    m_strWork = AddrBookPickerTestEnv::T("ID_STR_BUSINESS_PHONE");
}

void TestPicker::cleanup()
{
    // The picker goes first, because its destructor stops the readers. Only then must the thread
    // count be 0, and only after that is the environment they read from torn down.
    delete m_ppicker;
    m_ppicker = nullptr;
    QCOMPARE(CommonUtils::ThreadCount(), 0);
    m_env.TearDown();
}

void TestPicker::cleanupTestCase()
{
    // Runs after the last cleanup(), so TearDown() has to bear a second call. It also covers a
    // cleanup() that returned early at its thread check.
    m_env.TearDown();
}

QString TestPicker::local(int iCount) const
{
    // The count covers unlisted contacts too: the base contacts give 5, although Bob has no node.
    return AddrBookPickerTestEnv::T("IDS_LOCAL_PHONEBOOKUI") + QStringLiteral("(%1)").arg(iCount);
}

QString TestPicker::sim(int iCount) const
{
    // Uses the plugin's own helper, so the expected text follows whatever name it gives the
    // memory.
    return AddrBookUICommon::GetNodeText(PB_MEM_SIM) + QStringLiteral("(%1)").arg(iCount);
}

QString TestPicker::device(int iCount) const
{
    return AddrBookUICommon::GetNodeText(PB_MEM_ME) + QStringLiteral("(%1)").arg(iCount);
}

// Local: Ann (mobile, work), Bob (no number, so not listed), a nameless contact with only
// a work number, Carl and Dan in G1, Dan also in G2 under G1. SIM: Sim1. Card memory: Dev1
// with two numbers.
void TestPicker::addBaseContacts()
{
    using Env = AddrBookPickerTestEnv;
    QVERIFY(Env::AddRecord(PB_MEM_LOCAL, {"Ann", "111", "222"}) > 0);
    QVERIFY(Env::AddRecord(PB_MEM_LOCAL, {"Bob"}) > 0);
    // Without a name, the contact is shown under its number, 333.
    QVERIFY(Env::AddRecord(PB_MEM_LOCAL, {"", "", "333"}) > 0);
    const int iCarl = Env::AddRecord(PB_MEM_LOCAL, {"Carl", "444"});
    const int iDan = Env::AddRecord(PB_MEM_LOCAL, {"Dan", "777"});
    const int iG1 = Env::AddGroup("G1", 0);
    const int iG2 = Env::AddGroup("G2", iG1);
    QVERIFY(iCarl > 0 && iDan > 0 && iG1 > 0 && iG2 > 0);
    // A contact in a group is listed under that group and not directly under Local. Dan, in two
    // groups, gets a node in each.
    QVERIFY(Env::Join(iCarl, iG1));
    QVERIFY(Env::Join(iDan, iG1));
    QVERIFY(Env::Join(iDan, iG2));
    QVERIFY(Env::AddRecord(PB_MEM_SIM, {"Sim1", "999"}) > 0);
    // In the card memory both numbers show as mobile numbers, unlike a local record, whose third
    // value is the work number.
    QVERIFY(Env::AddRecord(PB_MEM_ME, {"Dev1", "555", "556"}) > 0);

    const QString m = m_strMobile;
    // Under Local the ungrouped contacts come first, then the groups; within a group, its members
    // come before its sub-groups.
    m_strBaseTree = local(5) + "{Ann{" + m + " 111," + m_strWork + " 222},333{" + m_strWork
        + " 333},G1(2){Carl{" + m + " 444},Dan{" + m + " 777},G2(1){Dan{" + m + " 777}}}}|"
        + sim(1) + "{Sim1{" + m + " 999}}|" + device(1) + "{Dev1{" + m + " 555," + m + " 556}}";
}

AddrBookSelectContactsDlg* TestPicker::open(bool bMulti, const QList<QString>& listNumbers)
{
    m_ppicker = new AddrBookSelectContactsDlg();
    // InitDlg() builds the dialog and starts its readers without a modal loop, so control returns
    // to the test while the tree is still filling.
    m_ppicker->InitDlg(nullptr, m_plogic, bMulti, FIELD_TYPE_ALL, listNumbers);
    return m_ppicker;
}

// The tree shows the expected text once its readers are done (a checked node is marked
// with "*" in the dump).
bool TestPicker::waitLoaded(const QString& strExpected)
{
    // The result is not used: the dump taken after the extra wait decides, so a node that comes
    // late and spoils the match fails the check as well.
    const bool bMatched = QTest::qWaitFor(
        [&]() { return AddrBookPickerTestEnv::DumpTree() == strExpected; }, 10000);
    Q_UNUSED(bMatched);
    // Results still queued would come after the dump matched.
    QTest::qWait(20);
    const QString strActual = AddrBookPickerTestEnv::DumpTree();
    // Callers check only the returned bool, which would not show how the two texts differ.
    if (strActual != strExpected)
        qWarning("tree:     %s\nexpected: %s", qPrintable(strActual), qPrintable(strExpected));
    return strActual == strExpected;
}

void TestPicker::treeAfterLoading()
{
    addBaseContacts();
    open(true);
    QTreeWidget* ptree = AddrBookPickerTestEnv::Tree();
    QVERIFY(ptree);
    QVERIFY(waitLoaded(m_strBaseTree));
    QCOMPARE(AddrBookPickerTestEnv::Item(local(5))->checkState(0), Qt::Unchecked);
    // The first entry is the number type that checking a contact or a group picks; later tests
    // rely on it being mobile.
    QCOMPARE(AddrBookPickerTestEnv::Find<QComboBox>("AddrBookUIPlugin_selectContacts_comboNumberType")
                 ->itemText(0),
             m_strMobile);
}

// Column 0 grows for every node as it comes, however its text is measured, so no node's
// text is cut at the column's edge.
void TestPicker::columnFitsTheWidestNode_data()
{
    QTest::addColumn<QString>("strName");
    QTest::newRow("latin") << QStringLiteral("Maximilian Alexander von Habsburg-Lothringen");
    QTest::newRow("accented") << QStringLiteral("Zo\u00eb \u00c5ngstr\u00f6m-\u010capek \u00d8verg\u00e5rd Wimmelfeld");
    // Arabic letters join and change shape, so the width of the text is not the sum of its letters
    // measured singly.
    QTest::newRow("arabic") << QStringLiteral("\u0639\u0628\u062f \u0627\u0644\u0631\u062d\u0645\u0646 \u0628\u0646 \u0645\u062d\u0645\u062f \u0627\u0644\u062d\u0633\u064a\u0646\u064a \u0627\u0644\u0647\u0627\u0634\u0645\u064a \u0627\u0644\u0642\u0631\u0634\u064a");
}

void TestPicker::columnFitsTheWidestNode()
{
    QFETCH(QString, strName);
    addBaseContacts();
    QVERIFY(AddrBookPickerTestEnv::AddRecord(PB_MEM_LOCAL, {strName, "123"}) > 0);
    open(true);
    QTreeWidget* ptree = AddrBookPickerTestEnv::Tree();
    QVERIFY(ptree);
    // The extra contact changes the counts, so m_strBaseTree does not fit here and the test waits
    // for the node itself. The short wait after it lets the remaining results come in.
    QVERIFY(QTest::qWaitFor(
        [&]() { return !ptree->findItems(strName, Qt::MatchExactly | Qt::MatchRecursive).isEmpty(); },
        10000));
    QTest::qWait(50);

    const QFontMetrics metrics(ptree->font());
    for (QTreeWidgetItemIterator it(ptree); *it; ++it) {
        int iDepth = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++iDepth;
        const QString strText = (*it)->text(0);
        // A node at depth d needs d + 1 steps of indentation, since the expander of the top level
        // takes one too: a contact under Local, at depth 1, needs two steps plus its text.
        QVERIFY2(ptree->columnWidth(0)
                     >= metrics.horizontalAdvance(strText) + ptree->indentation() * (iDepth + 1),
                 qPrintable(strText));
    }
}

// Groups moved under groups made after them come before their parents in the list: each
// is shown under its parent once that is built, with its members and sub-groups, and its
// members can be picked.
void TestPicker::groupsBeforeTheirParents()
{
    using Env = AddrBookPickerTestEnv;
    const int iHid = Env::AddRecord(PB_MEM_LOCAL, {"Hid", "888"});
    const int iDee = Env::AddRecord(PB_MEM_LOCAL, {"Dee", "889"});
    const int iA = Env::AddGroup("A", 0);
    const int iB = Env::AddGroup("B", 0);
    const int iC = Env::AddGroup("C", 0);
    const int iD = Env::AddGroup("D", 0);
    QVERIFY(Env::Join(iHid, iA));
    QVERIFY(Env::Join(iDee, iD));
    // Listed in id order: A (under C), B, C (under B), D (under A).
    const auto reparent = [](int iGroup, int iParent) {
        // The update sets the parent only; the names stay, as the expected tree shows. The handle
        // just carries the new values and is released after the update.
        KRVO_HANDLE hgroup = nullptr;
        QCOMPARE(KRVO_PBSrv_CreateAddrGroup(PB_MEM_LOCAL, &hgroup), KRVO_OK);
        QCOMPARE(KRVO_PBSrv_AddrGroup_SetParentID(hgroup, iParent), KRVO_OK);
        QCOMPARE(KRVO_PBSrv_UpdateGroup(hgroup, iGroup), KRVO_OK);
        KRVO_PBSrv_AddrGroup_Release(hgroup);
    };
    // The three calls make the chain B, C, A, D. The reader meets A first, whose parent C is not
    // built yet and itself has to wait for B.
    reparent(iC, iB);
    reparent(iA, iC);
    reparent(iD, iA);
    // Without the device Local is the only node. Waiting for the events here keeps them from
    // arriving while the picker is open.
    KRVO_Sim_SetDevicePresent(false);
    KRVO_Sim_WaitForEvents();

    open(true);
    const QString m = m_strMobile;
    QVERIFY(waitLoaded(local(2) + "{B(0){C(0){A(1){Hid{" + m + " 888},D(1){Dee{" + m + " 889}}}}}}"));
    // Hid is three levels below B and Dee four, so the check has to pass through C, which has no
    // members of its own.
    QVERIFY(Env::Click(local(2) + "/B(0)", Qt::Checked));
    Env::Find<QPushButton>("AddrBookUIPlugin_selectContacts_buttonAdd")->click();
    QCOMPARE(Env::Rows(), (QStringList{"Hid;" + m + ";888", "Dee;" + m + ";889"}));
}

void TestPicker::checksFollowGroupsAndContacts_data()
{
    QTest::addColumn<QStringList>("clicks"); // "+path" checks, "-path" unchecks
    QTest::addColumn<QStringList>("checked");

    // The labels are looked up here because Qt Test calls a _data function before init() runs for
    // its rows, when m_strMobile may still be empty.
    const QString l = local(5);
    const QString m = AddrBookPickerTestEnv::T("ID_STR_MOBILE_PHONE") + " ";
    const QString w = AddrBookPickerTestEnv::T("ID_STR_BUSINESS_PHONE") + " ";
    const QString g1 = l + "/G1(2)";
    const QString s = sim(1);
    // The paths are in tree order, a node before its children, as the test collects them. Both of
    // Dan's nodes are checked.
    QTest::newRow("group checks members' mobiles, its subgroup and Local")
        << QStringList{"+" + g1}
        << QStringList{l, g1, g1 + "/Carl", g1 + "/Carl/" + m + "444", g1 + "/Dan",
                       g1 + "/Dan/" + m + "777", g1 + "/G2(1)", g1 + "/G2(1)/Dan",
                       g1 + "/G2(1)/Dan/" + m + "777"};
    // Mobile is the chosen type, so Ann's work number 222 stays unchecked.
    QTest::newRow("contact checks its mobile only")
        << QStringList{"+" + l + "/Ann"} << QStringList{l, l + "/Ann", l + "/Ann/" + m + "111"};
    QTest::newRow("number of another type checks its ancestors")
        << QStringList{"+" + l + "/Ann/" + w + "222"}
        << QStringList{l, l + "/Ann", l + "/Ann/" + w + "222"};
    // This contact has only a work number: it gets its own check, but no leaf below it does.
    QTest::newRow("contact without a wanted number is checked alone")
        << QStringList{"+" + l + "/333"} << QStringList{l, l + "/333"};
    QTest::newRow("SIM contact checks its numbers")
        << QStringList{"+" + s + "/Sim1"} << QStringList{s, s + "/Sim1", s + "/Sim1/" + m + "999"};
    // With 111 unchecked Ann has no checked child left, so Ann and then Local lose their checks.
    QTest::newRow("unchecking the only number clears up to the memory")
        << QStringList{"+" + l + "/Ann", "-" + l + "/Ann/" + m + "111"} << QStringList{};
    // Ann is cleared, but Local still has the checked 333 below it and keeps its check.
    QTest::newRow("unchecking stops at an ancestor with a checked child")
        << QStringList{"+" + l + "/Ann", "+" + l + "/333", "-" + l + "/Ann/" + m + "111"}
        << QStringList{l, l + "/333"};
    // At that point 222 is checked by hand and 111 through Ann; unchecking Ann clears both, not
    // just the chosen type.
    QTest::newRow("unchecking a contact clears its numbers")
        << QStringList{"+" + l + "/Ann/" + w + "222", "+" + l + "/Ann", "-" + l + "/Ann"}
        << QStringList{};
}

void TestPicker::checksFollowGroupsAndContacts()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, checked);
    addBaseContacts();
    open(true);
    QVERIFY(waitLoaded(m_strBaseTree));

    for (const QString& strClick : std::as_const(clicks)) {
        // The first character gives the wanted state and the rest is the path.
        QVERIFY2(AddrBookPickerTestEnv::Click(strClick.mid(1), strClick.startsWith('+')
                                                                   ? Qt::Checked
                                                                   : Qt::Unchecked),
                 qPrintable(strClick));
    }
    QStringList listChecked;
    // A std::function, because the lambda calls itself, and a variable declared with auto cannot
    // be used in its own initializer.
    std::function<void(QTreeWidgetItem*, const QString&)> collect =
        [&](QTreeWidgetItem* pitem, const QString& strPath) {
            for (int i = 0; i < pitem->childCount(); ++i) {
                QTreeWidgetItem* pchild = pitem->child(i);
                const QString strChild =
                    strPath.isEmpty() ? pchild->text(0) : strPath + "/" + pchild->text(0);
                if (pchild->checkState(0) == Qt::Checked)
                    listChecked.append(strChild);
                collect(pchild, strChild);
            }
        };
    collect(AddrBookPickerTestEnv::Tree()->invisibleRootItem(), QString());
    QCOMPARE(listChecked, checked);
}

void TestPicker::addRemoveAndResult()
{
    using Env = AddrBookPickerTestEnv;
    addBaseContacts();
    open(true);
    QVERIFY(waitLoaded(m_strBaseTree));
    QPushButton* padd = Env::Find<QPushButton>("AddrBookUIPlugin_selectContacts_buttonAdd");
    QPushButton* premove = Env::Find<QPushButton>("AddrBookUIPlugin_selectContacts_buttonRemove");
    QLabel* plabel = Env::Find<QLabel>("AddrBookUIPlugin_selectContacts_labelTotal");
    QVERIFY(padd && premove && plabel);

    // Dan's number is checked twice (in G1 and in G2) and gives one row.
    QVERIFY(Env::Click(local(5), Qt::Checked));
    padd->click();
    const QString m = m_strMobile;
    const QStringList listAll = {"Ann;" + m + ";111", "Carl;" + m + ";444", "Dan;" + m + ";777"};
    // The nameless contact is checked too, but has no mobile number and so gives no row.
    QCOMPARE(Env::Rows(), listAll);
    // Adding again finds the numbers already in the table and makes no second rows.
    padd->click();
    QCOMPARE(Env::Rows(), listAll);
    QCOMPARE(plabel->text(), QStringLiteral("Contacts: 3   Selected: 0"));

    premove->click(); // nothing selected
    QCOMPARE(Env::Rows(), listAll);
    Env::Table()->selectRow(1);
    QCOMPARE(plabel->text(), QStringLiteral("Contacts: 3   Selected: 1"));
    // Removes Carl's row from the table only; his leaf in the tree keeps its check.
    premove->click();
    QCOMPARE(Env::Rows(), (QStringList{listAll.at(0), listAll.at(2)}));
    QCOMPARE(plabel->text(), QStringLiteral("Contacts: 2   Selected: 0"));
    // The leaf is still checked: Add brings the row back (at the end, as long as the user
    // has not sorted the table).
    padd->click();
    QCOMPARE(Env::Rows(), (QStringList{listAll.at(0), listAll.at(2), listAll.at(1)}));

    Env::Find<QPushButton>("AddrBookUIPlugin_selectContacts_buttonOK")->click();
    QVERIFY(m_ppicker->GetButtonClicked());
    // The old entry shows that GetRecords() replaces the content of the list and does not append
    // to it.
    QList<QString> listResult = {"old"};
    m_ppicker->GetRecords(listResult);
    // The numbers come in row order, so Carl's 444 is last after being added again.
    QCOMPARE(listResult, (QList<QString>{"111", "777", "444"}));
}

void TestPicker::resultFollowsDisplayedOrder()
{
    addBaseContacts();
    open(true, {"5", "777", "12"});
    const QString m = m_strMobile;
    // Only the first Dan, directly under G1, is checked, along with G1 and Local; the one in G2
    // stays unchecked. The text from the first "|" on, SIM and card memory, is unchanged.
    const QString strLoaded = local(5) + "*{Ann{" + m + " 111," + m_strWork + " 222},333{"
        + m_strWork + " 333},G1(2)*{Carl{" + m + " 444},Dan*{" + m + " 777*},G2(1){Dan{" + m
        + " 777}}}}|" + m_strBaseTree.section('|', 1);
    QVERIFY(waitLoaded(strLoaded));
    QCOMPARE(AddrBookPickerTestEnv::Rows(), (QStringList{"5;;5", "Dan;" + m + ";777", "12;;12"}));
    QTableWidget* ptable = AddrBookPickerTestEnv::Table();
    // The numbers sort as text: descending gives 777, 5, 12, where sorting by value would give
    // 777, 12, 5.
    ptable->sortItems(2, Qt::DescendingOrder);
    AddrBookPickerTestEnv::Find<QPushButton>("AddrBookUIPlugin_selectContacts_buttonOK")->click();
    QList<QString> listResult;
    m_ppicker->GetRecords(listResult);
    QCOMPARE(listResult, (QList<QString>{"777", "5", "12"}));
}

void TestPicker::cancelKeepsNothing()
{
    addBaseContacts();
    // No contact has 123, so the tree loads without a check and matches the base text.
    open(true, {"123"});
    QVERIFY(waitLoaded(m_strBaseTree));
    AddrBookPickerTestEnv::Find<QPushButton>("AddrBookUIPlugin_selectContacts_buttonCancel")->click();
    // False tells the caller that the dialog was not answered with OK.
    QVERIFY(!m_ppicker->GetButtonClicked());
}

void TestPicker::singleModeResult_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QList<QString>>("result");
    const QString l = local(5);
    const QString m = AddrBookPickerTestEnv::T("ID_STR_MOBILE_PHONE") + " ";
    const QString w = AddrBookPickerTestEnv::T("ID_STR_BUSINESS_PHONE") + " ";
    QTest::newRow("no current item") << QString() << QList<QString>{};
    // A memory or a group does not stand for its members: as the current item it gives an empty
    // result.
    QTest::newRow("Local node") << l << QList<QString>{};
    QTest::newRow("device node") << device(1) << QList<QString>{};
    QTest::newRow("group") << l + "/G1(2)" << QList<QString>{};
    // A contact stands for its first number, Ann's 111. To get her work number, its leaf has to be
    // the current item, as in the next row.
    QTest::newRow("contact") << l + "/Ann" << QList<QString>{"111"};
    QTest::newRow("number leaf") << l + "/Ann/" + w + "222" << QList<QString>{"222"};
    QTest::newRow("SIM contact") << sim(1) + "/Sim1" << QList<QString>{"999"};
    QTest::newRow("SIM number") << sim(1) + "/Sim1/" + m + "999" << QList<QString>{"999"};
    QTest::newRow("device contact") << device(1) + "/Dev1" << QList<QString>{"555"};
}

void TestPicker::singleModeResult()
{
    QFETCH(QString, current);
    QFETCH(QList<QString>, result);
    addBaseContacts();
    // The pre-selected number has no effect in single mode: there is no table, nothing is checked,
    // and without a current item the result is empty.
    open(false, {"111"});
    QVERIFY(!AddrBookPickerTestEnv::Table());
    QVERIFY(waitLoaded(m_strBaseTree));
    // Missing data for this role, as opposed to Unchecked, is what keeps the view from drawing a
    // check box.
    QVERIFY(!AddrBookPickerTestEnv::Item(local(5))->data(0, Qt::CheckStateRole).isValid());
    if (!current.isEmpty()) {
        QTreeWidgetItem* pitem = AddrBookPickerTestEnv::Item(current);
        QVERIFY(pitem);
        AddrBookPickerTestEnv::Tree()->setCurrentItem(pitem);
    }
    AddrBookPickerTestEnv::Find<QPushButton>("AddrBookUIPlugin_selectContacts_buttonOK")->click();
    QVERIFY(m_ppicker->GetButtonClicked());
    // Has to be gone afterwards even where the expected result is empty.
    QList<QString> listResult = {"old"};
    m_ppicker->GetRecords(listResult);
    QCOMPARE(listResult, result);
}

// A contact's number is its first non-empty number; one without any is not listed.
void TestPicker::singleModeContactNumber_data()
{
    QTest::addColumn<QList<QString>>("values"); // name, mobile, work, home
    QTest::addColumn<QString>("shown");         // "" when the contact is not listed
    QTest::addColumn<QString>("number");

    QTest::newRow("mobile") << QList<QString>{"Ann", "111", "222"} << "Ann" << "111";
    QTest::newRow("no mobile: the work number") << QList<QString>{"", "", "333"} << "333" << "333";
    QTest::newRow("only a home number") << QList<QString>{"Eve", "", "", "666"} << "Eve" << "666";
    QTest::newRow("work before home") << QList<QString>{"Fay", "", "777", "888"} << "Fay" << "777";
    QTest::newRow("no number: not listed") << QList<QString>{"Bob"} << "" << "";
}

void TestPicker::singleModeContactNumber()
{
    QFETCH(QList<QString>, values);
    QFETCH(QString, shown);
    QFETCH(QString, number);
    QVERIFY(AddrBookPickerTestEnv::AddRecord(PB_MEM_LOCAL, values) > 0);
    // Read after the row's contact: once it is shown, that one was handled.
    QVERIFY(AddrBookPickerTestEnv::AddRecord(PB_MEM_LOCAL, {"Zed", "1"}) > 0);
    open(false);
    // The count is 2 in each row, because a contact without a number is counted although it gets
    // no node.
    QTRY_VERIFY(AddrBookPickerTestEnv::Item(local(2) + "/Zed"));
    QTreeWidgetItem* plocal = AddrBookPickerTestEnv::Item(local(2));
    if (shown.isEmpty()) {
        QCOMPARE(plocal->childCount(), 1);
        return;
    }
    QCOMPARE(plocal->childCount(), 2);
    QTreeWidgetItem* pcontact = AddrBookPickerTestEnv::Item(local(2) + "/" + shown);
    QVERIFY(pcontact);
    AddrBookPickerTestEnv::Tree()->setCurrentItem(pcontact);
    AddrBookPickerTestEnv::Find<QPushButton>("AddrBookUIPlugin_selectContacts_buttonOK")->click();
    QList<QString> listResult;
    m_ppicker->GetRecords(listResult);
    QCOMPARE(listResult, QList<QString>{number});
}

// Empty entries name no number and are skipped; the others become rows at once. Once
// loaded, a number held by a contact is checked in the tree and its row completed; the
// others stay as they were.
void TestPicker::preselectedNumbers()
{
    addBaseContacts();
    open(true, {"", "777", "12345", "", "", "111", ""});
    // Read straight after open(): until a contact is found, the number also fills the name cell
    // and the type is empty.
    QCOMPARE(AddrBookPickerTestEnv::Rows(), (QStringList{"777;;777", "12345;;12345", "111;;111"}));
    QCOMPARE(AddrBookPickerTestEnv::Find<QLabel>("AddrBookUIPlugin_selectContacts_labelTotal")->text(),
             QStringLiteral("Contacts: 3   Selected: 0"));
    const QString m = m_strMobile;
    QTRY_COMPARE(AddrBookPickerTestEnv::Rows(),
                 (QStringList{"Dan;" + m + ";777", "12345;;12345", "Ann;" + m + ";111"}));
    // The first match in tree order: Dan under G1, with its ancestors.
    const QString g1 = local(5) + "/G1(2)";
    QCOMPARE(AddrBookPickerTestEnv::Item(g1 + "/Dan/" + m + " 777")->checkState(0), Qt::Checked);
    QCOMPARE(AddrBookPickerTestEnv::Item(g1)->checkState(0), Qt::Checked);
    QCOMPARE(AddrBookPickerTestEnv::Item(local(5) + "/Ann/" + m + " 111")->checkState(0), Qt::Checked);
    AddrBookPickerTestEnv::Find<QPushButton>("AddrBookUIPlugin_selectContacts_buttonOK")->click();
    QList<QString> listResult;
    m_ppicker->GetRecords(listResult);
    // The order is that of the given list without its empty entries. 12345, which no contact
    // holds, is returned all the same.
    QCOMPARE(listResult, (QList<QString>{"777", "12345", "111"}));
}

void TestPicker::preselectedInLocalAndSim()
{
    // The SIM record is made first, so the match in Local comes from the order of the tree and not
    // from the order of creation.
    QVERIFY(AddrBookPickerTestEnv::AddRecord(PB_MEM_SIM, {"OnSim", "999"}) > 0);
    QVERIFY(AddrBookPickerTestEnv::AddRecord(PB_MEM_LOCAL, {"OnLocal", "999"}) > 0);
    // Keeps the card memory out of the tree, which leaves Local and SIM.
    KRVO_Sim_SetPhonebookReady(PB_MEM_ME, false);
    KRVO_Sim_WaitForEvents();
    open(true, {"999"});
    const QString m = m_strMobile;
    QVERIFY(waitLoaded(local(1) + "*{OnLocal*{" + m + " 999*}}|" + sim(1) + "{OnSim{" + m
                       + " 999}}"));
    QCOMPARE(AddrBookPickerTestEnv::Rows(), (QStringList{"OnLocal;" + m + ";999"}));
}

// With the table sorted by name before the tree has loaded, completing a row moves it; its
// type and number still land in the same row.
void TestPicker::completedRowsKeepTheirCellsTogether()
{
    addBaseContacts();
    open(true, {"777", "a1"});
    // 777 comes before a1 until its name becomes Dan; then its row moves from 0 to 1. A sorted
    // table moves a row as soon as a cell of the sorted column is set, so a type and number
    // written by the old row index would land in the other row.
    AddrBookPickerTestEnv::Table()->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(AddrBookPickerTestEnv::Rows(), (QStringList{"777;;777", "a1;;a1"}));
    QTRY_COMPARE(AddrBookPickerTestEnv::Rows(),
                 (QStringList{"a1;;a1", "Dan;" + m_strMobile + ";777"}));
}

// The SIM goes (its node leaves the tree) and comes back: a new node at the end, filled
// again, and the pre-selected numbers matched again.
void TestPicker::simRemovedAndBack()
{
    addBaseContacts();
    open(true, {"999"});
    const QString m = m_strMobile;
    QString strLoaded = m_strBaseTree;
    // The match checks the number, its contact and the SIM node.
    strLoaded.replace(sim(1) + "{Sim1{" + m + " 999}}", sim(1) + "*{Sim1*{" + m + " 999*}}");
    QVERIFY(waitLoaded(strLoaded));

    QCOMPARE(KRVO_Sim_SetPinState(KRVO_PIN_REQUIRED), KRVO_OK);
    KRVO_Sim_WaitForEvents();
    // Joins sections 0 and 2, Local and card memory, and so leaves out the SIM in section 1.
    const QString strWithoutSim = m_strBaseTree.section('|', 0, 0) + "|"
        + m_strBaseTree.section('|', 2, 2);
    QVERIFY(waitLoaded(strWithoutSim));
    // The row outlives its node and keeps the name and type it was completed with.
    QCOMPARE(AddrBookPickerTestEnv::Rows(), (QStringList{"Sim1;" + m + ";999"}));

    QCOMPARE(KRVO_Sim_SetPinState(1), KRVO_OK);
    KRVO_Sim_WaitForEvents();
    QVERIFY(waitLoaded(strWithoutSim + "|" + sim(1) + "*{Sim1*{" + m + " 999*}}"));
}

void TestPicker::deviceDisconnected()
{
    addBaseContacts();
    open(true, {"555"});
    const QString m = m_strMobile;
    QVERIFY(waitLoaded(m_strBaseTree.section('|', 0, 1) + "|" + device(1) + "*{Dev1*{" + m + " 555*," + m + " 556}}"));
    QCOMPARE(KRVO_Sim_SetDevicePresent(false), KRVO_OK);
    KRVO_Sim_WaitForEvents();
    // The SIM and the card memory both leave with the device, while Local does not depend on it.
    // The chosen row stays, as the next line checks.
    QVERIFY(waitLoaded(m_strBaseTree.section('|', 0, 0)));
    QCOMPARE(AddrBookPickerTestEnv::Rows(), (QStringList{"Dev1;" + m_strMobile + ";555"}));
}

void TestPicker::simStatusFalseWhileListed()
{
    addBaseContacts();
    open(true);
    QVERIFY(waitLoaded(m_strBaseTree));
    // Emitted directly, with no change on the simulated device: this signal alone must not take
    // the SIM node away, unlike the PIN request in simRemovedAndBack().
    emit m_plogic->signalSimStatus(false);
    QCoreApplication::processEvents();
    QCOMPARE(AddrBookPickerTestEnv::DumpTree(), m_strBaseTree);
}

void TestPicker::cardPhonebookBecomesReady()
{
    addBaseContacts();
    // Only the card memory is not ready. The device stays connected, so the SIM is still listed.
    QCOMPARE(KRVO_Sim_SetPhonebookReady(PB_MEM_ME, false), KRVO_OK);
    KRVO_Sim_WaitForEvents();
    open(true, {"556"});
    const QString strWithoutDevice = m_strBaseTree.section('|', 0, 1);
    QVERIFY(waitLoaded(strWithoutDevice));
    // The picker is already open and loaded, so this event has to add the node and match the
    // pre-selected 556 against it.
    QCOMPARE(KRVO_Sim_SetPhonebookReady(PB_MEM_ME, true), KRVO_OK);
    KRVO_Sim_WaitForEvents();
    const QString m = m_strMobile;
    QVERIFY(waitLoaded(strWithoutDevice + "|" + device(1) + "*{Dev1*{" + m + " 555," + m
                       + " 556*}}"));
    QCOMPARE(AddrBookPickerTestEnv::Rows(), (QStringList{"Dev1;" + m + ";556"}));
}

// A new SIM node replaces one whose reader may still be sending: the old reader's results
// do not reach the new node, and the old reader is stopped and waited for like the others.
void TestPicker::simNodeReplacedWhileItsReaderRuns_data()
{
    QTest::addColumn<bool>("closeAtOnce");
    QTest::newRow("filled") << false;
    QTest::newRow("closed at once") << true;
}

void TestPicker::simNodeReplacedWhileItsReaderRuns()
{
    QFETCH(bool, closeAtOnce);
    KRVO_PBSrv_BeginTransaction(PB_MEM_SIM);
    // Names with three digits, S000 to S149, let the first and last node be checked by name below.
    for (int i = 0; i < 150; ++i)
        AddrBookPickerTestEnv::AddRecord(PB_MEM_SIM, {QStringLiteral("S%1").arg(i, 3, 10, QChar('0')), "2"});
    KRVO_PBSrv_EndTransaction(PB_MEM_SIM);
    KRVO_Sim_SetPhonebookReady(PB_MEM_ME, false);
    KRVO_Sim_WaitForEvents();
    open(true);
    // The node can show its count before its contacts have come, so its reader may still be
    // running here.
    QTRY_VERIFY(AddrBookPickerTestEnv::Item(sim(150)));
    // Emitting the logic's signals directly takes the node away and brings a new one without a
    // wait for device events, so the first reader may still be busy when both happen.
    emit m_plogic->signalDeviceConnected(false);
    // Checked without processing events: the node has to be gone when the emit returns. The new
    // node is checked in the same way after the next signal.
    QVERIFY(!AddrBookPickerTestEnv::Item(sim(150)));
    emit m_plogic->signalAddrBookSimReady();
    QTreeWidgetItem* psim = AddrBookPickerTestEnv::Item(sim(150));
    QVERIFY(psim);
    if (closeAtOnce) {
        // The readers of the old and of the new node may both be alive now, and the destructor has
        // to end both.
        delete m_ppicker;
        m_ppicker = nullptr;
        QCOMPARE(CommonUtils::ThreadCount(), 0);
        return;
    }
    QTRY_COMPARE(psim->childCount(), 150);
    // Reaching 150 is not enough: results of the old reader could still push the count above it a
    // little later.
    QTest::qWait(50);
    QCOMPARE(psim->childCount(), 150);
    QCOMPARE(psim->child(0)->text(0), QStringLiteral("S000"));
    QCOMPARE(psim->child(149)->text(0), QStringLiteral("S149"));
    // Local and the new SIM node, with nothing left of the old one.
    QCOMPARE(AddrBookPickerTestEnv::Tree()->topLevelItemCount(), 2);
}

void TestPicker::hideSettingOnMultiModeCard_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("hidden");
    // Only the exact text "true" hides the nodes; another case or a trailing blank leaves them
    // visible.
    QTest::newRow("true") << "true" << true;
    QTest::newRow("other case") << "True" << false;
    QTest::newRow("with a blank") << "true " << false;
}

void TestPicker::hideSettingOnMultiModeCard()
{
    QFETCH(QString, setting);
    QFETCH(bool, hidden);
    addBaseContacts();
    // Written before open(), so the setting is in place when the picker is built.
    CommonUtils::SetSettings("DualModeCard", "HideDoubleModeCardNode", setting);
    QCOMPARE(KRVO_Sim_SetMultiModeCard(true), KRVO_OK);
    QCOMPARE(KRVO_Sim_SetPhonebookReady(PB_MEM_SIM, false), KRVO_OK);
    KRVO_Sim_WaitForEvents();
    open(true);
    const QString strWithoutSim = m_strBaseTree.section('|', 0, 0) + "|"
        + m_strBaseTree.section('|', 2, 2);
    // When hidden, the card memory is left out although it is ready. Otherwise it is listed, and
    // only the SIM, not ready yet, is missing.
    QVERIFY(waitLoaded(hidden ? m_strBaseTree.section('|', 0, 0) : strWithoutSim));
    QCOMPARE(KRVO_Sim_SetPhonebookReady(PB_MEM_SIM, true), KRVO_OK);
    KRVO_Sim_WaitForEvents();
    // When hidden, the SIM becoming ready must not bring in a node either. Otherwise its node is
    // appended after the card memory.
    QVERIFY(waitLoaded(hidden ? m_strBaseTree.section('|', 0, 0)
                              : strWithoutSim + "|" + m_strBaseTree.section('|', 1, 1)));
}

void TestPicker::closingWhileReadersRun_data()
{
    // The number of processEvents() calls before closing, which varies how many queued results the
    // tree has taken by then.
    QTest::addColumn<int>("spins");
    QTest::newRow("at once") << 0;
    QTest::newRow("after a few results") << 3;
    QTest::newRow("later") << 30;
}

// The picker stops and waits for its readers before it frees what they use; cleanup()
// checks that no reader is left running.
void TestPicker::closingWhileReadersRun()
{
    QFETCH(int, spins);
    using Env = AddrBookPickerTestEnv;
    KRVO_PBSrv_BeginTransaction(PB_MEM_LOCAL);
    const int iGroup = Env::AddGroup("Many", 0);
    for (int i = 0; i < 300; ++i) {
        const int iId = Env::AddRecord(PB_MEM_LOCAL, {QStringLiteral("L%1").arg(i), "1"});
        // Every second contact joins the group, so the local phonebook holds 150 grouped and 150
        // ungrouped contacts to read.
        if (i % 2 == 0)
            Env::Join(iId, iGroup);
    }
    KRVO_PBSrv_EndTransaction(PB_MEM_LOCAL);
    KRVO_PBSrv_BeginTransaction(PB_MEM_SIM);
    for (int i = 0; i < 100; ++i)
        Env::AddRecord(PB_MEM_SIM, {QStringLiteral("S%1").arg(i), "2"});
    KRVO_PBSrv_EndTransaction(PB_MEM_SIM);

    open(true, {"1"});
    for (int i = 0; i < spins; ++i)
        QCoreApplication::processEvents();
    delete m_ppicker;
    m_ppicker = nullptr;
    // Checked right after the delete, with no events processed in between, so the destructor
    // itself has to wait for the readers.
    QCOMPARE(CommonUtils::ThreadCount(), 0);
    // Results the readers had queued go with the picker.
    QCoreApplication::processEvents();
}

// Without a logic the dialog is built and answers, but shows only an empty Local node.
void TestPicker::withoutLogic()
{
    m_ppicker = new AddrBookSelectContactsDlg();
    m_ppicker->InitDlg(nullptr, nullptr, true, FIELD_TYPE_ALL, {"1"});
    // Any reader that was started has to end by itself; the next line then delivers what it may
    // have queued.
    QTRY_COMPARE(CommonUtils::ThreadCount(), 0);
    QCoreApplication::processEvents();
    // An empty dump also shows that the tree exists, because DumpTree() gives "<no tree>" for a
    // missing one.
    QCOMPARE(AddrBookPickerTestEnv::DumpTree(), QString());
    // The row stays as it was given, since there is no contact to complete it.
    QCOMPARE(AddrBookPickerTestEnv::Rows(), (QStringList{"1;;1"}));
    AddrBookPickerTestEnv::Find<QPushButton>("AddrBookUIPlugin_selectContacts_buttonOK")->click();
    QList<QString> listResult;
    m_ppicker->GetRecords(listResult);
    QCOMPARE(listResult, (QList<QString>{"1"}));
}

void TestPicker::execAnsweredByTimer()
{
    addBaseContacts();
    // 4711 belongs to no contact, so the tree loads unchecked and the number comes back as given.
    open(true, {"4711"});
    QList<QString> listResult;
    // A zero timer fires once an event loop runs, here the one inside Exec(). The lambda waits for
    // the tree within that loop and then ends it by clicking OK.
    QTimer::singleShot(0, this, [this]() {
        QVERIFY(waitLoaded(m_strBaseTree));
        AddrBookPickerTestEnv::Find<QPushButton>("AddrBookUIPlugin_selectContacts_buttonOK")->click();
    });
    m_ppicker->Exec();
    QVERIFY(m_ppicker->GetButtonClicked());
    m_ppicker->GetRecords(listResult);
    QCOMPARE(listResult, (QList<QString>{"4711"}));
}

// The window closes an open picker from outside and deletes it inside its modal loop.
void TestPicker::closedFromOutsideDuringExec()
{
    addBaseContacts();
    open(true);
    QTimer::singleShot(0, this, [this]() {
        // Asks the modal loop to end first; the delete then happens while Exec() is still on the
        // call stack.
        m_ppicker->OnCancelButtonClicked();
        delete m_ppicker;
        m_ppicker = nullptr;
    });
    // A copy, because the lambda sets the member to null during Exec(). Once Exec() returns, the
    // copy points to a deleted dialog and must not be used, so the check looks at the member.
    // Exec() itself must not touch the dialog's members after its loop has ended.
    AddrBookSelectContactsDlg* ppicker = m_ppicker;
    ppicker->Exec();
    QVERIFY(!m_ppicker);
}

// In Arabic a number leaf shows its type and then the number, the number drawn left to right
// with its "+" in front; what the picker hands back is the number alone.
void TestPicker::numbersReadLeftToRightInArabic()
{
    using Env = AddrBookPickerTestEnv;
    // Loaded before open(), so that the nodes are built with Arabic labels. m_strMobile was read
    // in init() and still holds the earlier language, hence the new T() lookups below.
    QVERIFY(Change::LoadLanguage(QStringLiteral("ar")));
    // A guard, because a failing QVERIFY returns from the middle of the test, and a language left
    // loaded would carry over into the tests that follow.
    const auto restoreEnglish = qScopeGuard([]() { Change::LoadLanguage(QStringLiteral("en")); });
    QVERIFY(Env::AddRecord(PB_MEM_LOCAL, {"Ann", "+49171"}) > 0);
    open(true);
    QTreeWidget* ptree = Env::Tree();
    QVERIFY(ptree);
    QTreeWidgetItem* pitemAnn = nullptr;
    QVERIFY(QTest::qWaitFor([&]() {
        const QList<QTreeWidgetItem*> listFound = ptree->findItems(
            QStringLiteral("Ann"), Qt::MatchExactly | Qt::MatchRecursive);
        pitemAnn = listFound.isEmpty() ? nullptr : listFound.first();
        // The wait covers the leaf as well as the contact, so that child(0) exists below.
        return pitemAnn && pitemAnn->childCount() == 1;
    }, 10000));
    QTreeWidgetItem* pleaf = pitemAnn->child(0);
    const QString strLeaf = pleaf->text(0);
    QVERIFY2(strLeaf.startsWith(Env::T("ID_STR_MOBILE_PHONE")), qPrintable(strLeaf));

    // Where the tree's right-to-left layout draws the "+" and the first digit.
    QTextLayout layout(strLeaf, ptree->font());
    QTextOption option;
    // In right-to-left text a leading "+" would by default be drawn to the right of its digits.
    // Laying the leaf out in that direction shows whether its text prevents this.
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    // Wide enough to keep the text on one line, so that the x positions can be compared.
    layout.createLine().setLineWidth(1000);
    layout.endLayout();
    // Gives the x position of the first glyph drawn for one character, or -1 when there is none.
    const auto xOf = [&layout](int iPosition) {
        const QList<QGlyphRun> listRuns = layout.glyphRuns(iPosition, 1);
        return listRuns.isEmpty() || listRuns.first().positions().isEmpty()
                   ? -1.0
                   : listRuns.first().positions().first().x();
    };
    // A smaller x is further left, so the "+" has to be drawn before the 4.
    QVERIFY2(xOf(strLeaf.indexOf(QLatin1Char('+'))) < xOf(strLeaf.indexOf(QLatin1Char('4'))),
             qPrintable(strLeaf));

    QVERIFY(Env::Click(Env::T("IDS_LOCAL_PHONEBOOKUI") + "(1)", Qt::Checked));
    Env::Find<QPushButton>("AddrBookUIPlugin_selectContacts_buttonAdd")->click();
    // An exact comparison: the cell holds the bare number, without the type label or any direction
    // characters.
    QCOMPARE(Env::Table()->item(0, 2)->text(), QStringLiteral("+49171"));
    Env::Find<QPushButton>("AddrBookUIPlugin_selectContacts_buttonOK")->click();
    QList<QString> listResult;
    m_ppicker->GetRecords(listResult);
    QCOMPARE(listResult, QList<QString>{"+49171"});
}

QTEST_MAIN(TestPicker)
#include "tst_picker.moc"
