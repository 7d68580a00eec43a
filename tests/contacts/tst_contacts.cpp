// Creating and editing contacts in the main window's right-pane form, and the phonebook
// service's requests that the window serves, through the real service and SDK.
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "AddrBookEditDlg.h"
#include "AddrBookSelectContactsDlg.h"
#include "AddrBookTableWidget.h"
#include "AddrBookTestRawRecord.h"
#include "AddrBookWindowTestFixture.h"
#include "Change.h"
#include "HostInterfaceIds.h"
#include "ILayoutPlugin.h"
#include "IMainFrameUIService.h"
#include "INotifyService.h"
#include "NewContactLineEdit.h"
#include "PBTreeWidget.h"
#include "SearchLineEdit.h"
#include "Startup.h"
#include "TableRowData.h"
#include "ZOLEamilLineEdit.h"
#include "ZOLNewContactLineEdit.h"

// The form's editors, read and written by these tests.
class AddrBookEditDlgProbe
{
public:
    // The form is held by reference, so a probe must not outlive the window that owns the form.
    // The editors are looked up in the form at each call and not cached, so one probe can be read
    // before and after a change of node or language.
    explicit AddrBookEditDlgProbe(AddrBookEditDlg& form) : m_form(form) {}
    NewContactLineEdit* Mobile() const { return m_form.m_pMobileNum; }
    NewContactLineEdit* Work() const { return m_form.m_pOfficeNum; }
    ZOLEamilLineEdit* Email() const { return m_form.m_pEmailAddr; }
    QLabel* MobileCaption() const { return m_form.m_pLabelMobileNum; }
    QLabel* WorkCaption() const { return m_form.m_pLabelOfficeNum; }
    QLabel* EmailCaption() const { return m_form.m_pLabelEmailAddr; }
    QWidget* MainWidget() const { return m_form.m_pMainWidget; }

private:
    // A reference cannot be null: a test that is not sure of the form checks form() before it
    // builds a probe from it.
    AddrBookEditDlg& m_form;
};

// Records every push to the host's notify service as "288 4 5550123".
using RecordingNotifyService = AddrBookTestNotifyService;

// The main frame and the page switcher, writing what they were asked into one call list.
struct RecordingMainFrame
{
    // Declared before the two recorders because both take its address in their initialisers. Both
    // append to this one list, so the order of calls across them can be compared. A copied struct
    // would still write into the list of the original.
    QStringList m_listCalls;
    AddrBookTestMainFrame m_frame{&m_listCalls};
    AddrBookTestLayout m_layout{&m_listCalls};
};

// Runs the real window against the simulated device. Each test starts from what init() stores:
// Anna (111) in Local, Sim1 (222) on the SIM and the Local group Family. A method named with _data
// supplies the rows its namesake runs through. Tests add further contacts before buildWindow(), so
// that the first fill of the table finds them, and compare three places afterwards: the stored
// record, the table and the form.
class TestAddrBookContacts : public QObject, public AddrBookWindowTestFixture
{
    Q_OBJECT

public:
    TestAddrBookContacts() : AddrBookWindowTestFixture(RecordingNotifyService::BarePushes) {}

private:
    // Registered with the plugin container and CommonUtils by address in initTestCase(), so it has
    // to live as long as the test object and is not rebuilt between tests; init() just clears its
    // call list.
    RecordingMainFrame m_mainFrame;
    // The texts of the message boxes in the order they came up, filled by the hook set in
    // initTestCase(). An empty list at the end of a test shows that the user was not asked or told
    // anything.
    QStringList m_listBoxes;
    // Called at each box, before it is answered.
    std::function<void()> m_fnAtBox;
    // The answer to a question box; Cancel keeps an edit that could not be saved.
    int m_iQuestionAnswer = QMessageBox::Cancel;
    int m_iGroupId = -1;

    // Asked for anew at each use. cleanup() destroys the service after each test, so a pointer
    // kept from one test would dangle in the next.
    static CAddrBookUIService* service() { return CAddrBookUIService::instance(); }
    static AddrBookLogic* logic() { return AddrBookLogic::Instance(); }

    // Clicks a node and waits for its table; New contact is then allowed unless full.
    bool showNode(QTreeWidgetItem* pitem)
    {
        // The signal is emitted directly, without a mouse event, so the emit itself does not move
        // the tree's current item. leaveEdit() uses setCurrentItem() for its "node" case instead.
        emit m_pWindow->m_ptreePhonebook->itemClicked(pitem, 0);
        if (!waitForFill())
            return false;
        // Has to follow the fill, because it takes the memory from the tree's shown node. It
        // brings m_bNewContactAllowed up to date, which the tests of New contact rely on.
        m_pWindow->checkMaxCapacity(m_pWindow->m_ptreePhonebook->m_enShownMemory, false);
        return true;
    }

    QTreeWidgetItem* node(const QString& strNode) const
    {
        // Needs a built window. "group" is the first child of the Local root, the Family group
        // that init() added, and a null pointer if there is no child. A name that is neither "sim"
        // nor "group" gives the Local root.
        if (strNode == QLatin1String("sim"))
            return m_pWindow->m_pitemSimRoot;
        if (strNode == QLatin1String("group"))
            return m_pWindow->m_pitemLocalRoot->child(0);
        return m_pWindow->m_pitemLocalRoot;
    }

    static int fieldIndex(_KRVO_EN_PHONEBOOK_MEMORY enType, const QString& strKey)
    {
        // The position in this list serves both as the index into a record's values and as the
        // table column, so one result can be used with GetRecord() and cellText(). The key is
        // compared without regard to case.
        QList<AddrBookField> listFields;
        logic()->GetAllFields(listFields, enType);
        for (int i = 0; i < listFields.size(); ++i) {
            if (listFields.at(i).m_strKey.compare(strKey, Qt::CaseInsensitive) == 0)
                return i;
        }
        // A key the memory does not have gives -1. value(-1) on a list then yields an empty
        // string, but operator[] must not be given it, so code that writes through the index needs
        // a key that exists.
        return -1;
    }

    static QList<AddrBookRecord> records(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId = 0)
    {
        // Reads through the logic and not from the table, so a test can hold the stored contacts
        // against what the window shows. The default group 0 is what the tests use to count a
        // whole memory.
        QList<AddrBookRecord> listRecords;
        logic()->GetRecordInGroup(listRecords, enType, iGroupId);
        return listRecords;
    }

    QList<int> rowIds() const
    {
        // One entry per table row, with -1 for a row that carries no data, so the position in the
        // list is the row number. indexOf(id) therefore finds a contact's row after the table has
        // been refilled or a row was put on top.
        QList<int> listIds;
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        for (int r = 0; r < ptable->rowCount(); ++r) {
            const TableRowData* pData = GetTableRowData(ptable->item(r, 0));
            listIds.append(pData ? pData->iRecordId : -1);
        }
        return listIds;
    }

    QString cellText(int iRow, int iColumn) const
    {
        const QTableWidgetItem* pitem = m_pWindow->m_ptableContacts->item(iRow, iColumn);
        return pitem ? pitem->text() : QStringLiteral("<none>");
    }

    // The table's inline editor is open on a cell.
    bool nameEditorOpen() const
    {
        // Qt item views create a cell's editor as a child of the viewport, which is why it is
        // looked for there and not among the table's own children.
        const QList<QLineEdit*> listEditors =
            m_pWindow->m_ptableContacts->viewport()->findChildren<QLineEdit*>();
        // A closed editor may stay a child until its deferred deletion is handled, so hidden ones
        // are passed over. isHidden() asks whether the widget itself was hidden, which also works
        // when the window was never put on screen.
        for (const QLineEdit* peditor : listEditors) {
            if (!peditor->isHidden())
                return true;
        }
        return false;
    }

    AddrBookEditDlg* form() const { return m_pWindow->m_pdlgContactForm; }

    // A picture file as the photo editor saves it, in the user-data photo folder.
    static QString photoFile(const QString& strName)
    {
        // The SDK allocates the buffer and this function frees it. A failing call gives an empty
        // path, as does a file that cannot be opened.
        char16_t* pszUserData = nullptr;
        if (KRVO_GetUserDataDirectory(&pszUserData) != 0)
            return QString();
        // The folder name is appended without a separator, so the directory the SDK returns has to
        // end in one. fromUtf16() copies the characters, which lets the buffer go on the next
        // line.
        const QString strDir = QString::fromUtf16(pszUserData) + QStringLiteral("photo");
        delete[] pszUserData;
        QDir().mkpath(strDir);
        QFile file(strDir + QLatin1Char('/') + strName);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write("BM");
        file.close();
        // canonicalFilePath() returns an empty string for a file that does not exist, so it is
        // asked after the file is written. It resolves links as well, which gives the tests one
        // spelling of the path to compare.
        return QFileInfo(file).canonicalFilePath();
    }

    static int addLocal(const QString& strName, const QString& strMobile, const QString& strPicture)
    {
        // Builds one value per Local field, in the order of the field list, because the fields are
        // set by index. Returns the new contact's id, or -1 when the logic refuses it.
        QList<QString> listValues;
        QList<AddrBookField> listFields;
        logic()->GetAllFields(listFields, PB_MEM_LOCAL);
        // The list is filled with empty strings to its full length first: the assignments below
        // use operator[], which needs the element to exist.
        for (int i = 0; i < listFields.size(); ++i)
            listValues.append(QString());
        listValues[0] = strName;
        listValues[fieldIndex(PB_MEM_LOCAL, "mobile")] = strMobile;
        listValues[fieldIndex(PB_MEM_LOCAL, "image")] = strPicture;
        int iId = -1;
        return logic()->AddRecord(PB_MEM_LOCAL, listValues, iId) == 0 ? iId : -1;
    }

    // Leaves the contact the form shows (row 0 of Local) in one of the ways the window has.
    void leaveEdit(const QString& strHow)
    {
        // "extend" and "other" work on row 1, so tests that use them add a second Local contact
        // first. A name that matches no branch, such as "hide", hides the page. A failed check in
        // here returns from this helper alone; the test is marked as failed but its body goes on.
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        if (strHow == QLatin1String("selection"))
            ptable->clearSelection();
        else if (strHow == QLatin1String("extend"))
            ptable->setRangeSelected(QTableWidgetSelectionRange(1, 0, 1, ptable->columnCount() - 1),
                                     true);
        else if (strHow == QLatin1String("other"))
            // One change of selection, as a click on the row makes.
            ptable->setCurrentCell(1, 0);
        else if (strHow == QLatin1String("language"))
            QCOMPARE(service()->Notify(320, 0, 0), 0);
        else if (strHow == QLatin1String("picture"))
            emit form()->signalSaveImage();
        else if (strHow == QLatin1String("node"))
            m_pWindow->m_ptreePhonebook->setCurrentItem(m_pWindow->m_pitemSimRoot);
        else if (strHow == QLatin1String("new"))
            m_pWindow->OnButtonClickedNewContact();
        else
            service()->Hide();
        // Several of these ways end in queued calls or start a new fill of the table, so the rows
        // and the form are compared once that has settled.
        QVERIFY(waitForFill());
    }

    // Selects a row as the user does; the right pane then shows its contact.
    void selectRow(int iRow)
    {
        // Moves the current cell and then selects the full row, so currentRow() and the selection
        // agree, as the tests check later. Leaving a changed contact this way goes through the
        // same saving as leaveEdit("other").
        m_pWindow->m_ptableContacts->setCurrentCell(iRow, 0);
        m_pWindow->m_ptableContacts->selectRow(iRow);
    }

private slots:
    void initTestCase()
    {
        // The folders come first, and the host services are registered before a window exists.
        // This runs once for the program, while phonebook contents are set up anew for each test
        // in init().
        QVERIFY(setUpWindowTests());
        QVERIFY(registerNotifyService());
        QVERIFY(Startup::DefaultPluginContainer()->RegisterPlugin(
            QString::fromLatin1(HostPluginId::MainFrame), &m_mainFrame.m_frame,
            HostPluginFlags::MainFrame));
        CommonUtils::SetLayoutPlugin(&m_mainFrame.m_layout);
        // Answers message boxes in place of the user. The text is recorded before m_fnAtBox runs,
        // so a callback already finds the box in m_listBoxes, and whatever it does happens while
        // the box counts as open. Questions get m_iQuestionAnswer, other boxes get Ok.
        CommonUtils::SetMessageBoxHook([this](const MessageBoxCall& call) {
            m_listBoxes.append(call.text);
            if (m_fnAtBox)
                m_fnAtBox();
            return call.icon == QMessageBox::Question ? m_iQuestionAnswer : int(QMessageBox::Ok);
        });
    }
    void init()
    {
        // The reset empties the phonebooks, so it has to come before the contacts are added. Anna
        // is then the sole Local contact and row 0 of the first table, which the tests count on
        // when they select row 0.
        resetWindowTest();
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111"});
        m_env.AddRecord(PB_MEM_SIM, {"Sim1", "222"});
        m_iGroupId = m_env.AddGroup("Family", 0);
        m_mainFrame.m_listCalls.clear();
        m_listBoxes.clear();
        // Callbacks capture locals of the test that set them, so the last one is dropped here
        // along with the changed answer, even if that test ended early on a failed check.
        m_fnAtBox = nullptr;
        m_iQuestionAnswer = QMessageBox::Cancel;
    }
    void cleanup()
    {
        // A test that fails in the middle returns without clearing its faults. They are cleared
        // before the service is destroyed, so that teardown does not run into them.
        KRVO_Sim_ClearFaults();
        endWindowTest();
    }

    void rightPaneShowsTheFormReadOnly()
    {
        QVERIFY(buildWindow());
        QVERIFY(form());
        AddrBookEditDlgProbe probe(*form());
        QVERIFY(probe.MainWidget());
        // The form's content is hosted in the window's right pane and not shown as a dialog of its
        // own, so its parent is the pane.
        QCOMPARE(probe.MainWidget()->parentWidget(), m_pWindow->m_pwidgetRightPane);
        QVERIFY(!form()->Editable());
        QCOMPARE(form()->GetMemType(), PB_MEM_LOCAL);

        // The selected contact is what the pane shows.
        selectRow(0);
        QCOMPARE(probe.Mobile()->text(), QStringLiteral("111"));
        // m_iEditedRow is the table row whose contact the form holds, and -1 when it holds none.
        // Later tests use it to see that the form and the table still agree.
        QCOMPARE(m_pWindow->m_iEditedRow, 0);
        m_pWindow->m_ptableContacts->clearSelection();
        QVERIFY(!form()->Editable());
        QCOMPARE(m_pWindow->m_iEditedRow, -1);

        // Each node puts the form into its memory's mode.
        QVERIFY(showNode(m_pWindow->m_pitemSimRoot));
        QCOMPARE(form()->GetMemType(), PB_MEM_SIM);
        QVERIFY(showNode(node("group")));
        QCOMPARE(form()->GetMemType(), PB_MEM_LOCAL);
    }

    void newContactIsStoredAndOpenedForNaming_data()
    {
        // The memory travels as an int because test data columns need a type known to Qt's
        // meta-type system; the test casts it back. A group's contacts are stored in Local, so the
        // group row expects that memory too.
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("memory");
        QTest::newRow("Local") << "local" << int(PB_MEM_LOCAL);
        QTest::newRow("group") << "group" << int(PB_MEM_LOCAL);
        QTest::newRow("SIM") << "sim" << int(PB_MEM_SIM);
    }
    void newContactIsStoredAndOpenedForNaming()
    {
        QFETCH(QString, node);
        QFETCH(int, memory);
        const auto enMemory = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(memory);
        QVERIFY(buildWindow());
        // The fetched variable has the same name as the method, so the method is called through
        // this.
        QVERIFY(showNode(this->node(node)));
        // Counts the whole memory even when the group is shown. That the contact also landed in
        // the group is checked separately at the end.
        const int iBefore = records(enMemory).size();
        QVERIFY(m_pWindow->m_bNewContactAllowed);

        m_pWindow->OnButtonClickedNewContact();

        const QList<AddrBookRecord> listAfter = records(enMemory);
        QCOMPARE(listAfter.size(), iBefore + 1);
        const int iNewId = form()->GetNewRecordInfo().m_iID;
        QVERIFY(iNewId > 0);
        // The new contact goes into row 0 whatever its name, so that its name can be edited at
        // once. The id the form reports has to be the one the table row carries.
        QCOMPARE(rowIds().value(0), iNewId);
        QCOMPARE(cellText(0, 0), Change::tr("IDS_ADD_RECORD_INFO", "AddrBookUIPlugin"));
        QCOMPARE(m_pWindow->m_ptableContacts->currentRow(), 0);
        QVERIFY(nameEditorOpen());
        QVERIFY(m_listBoxes.isEmpty());
        // Without a number there is nothing to announce.
        QCOMPARE(m_notify.Take(), QStringList());
        if (node == QLatin1String("group")) {
            // The group is read from the store, since a row in the group's table alone would not
            // prove that the contact was made a member.
            bool bInGroup = false;
            for (const AddrBookRecord& record : records(PB_MEM_LOCAL, m_iGroupId))
                bInGroup = bInGroup || record.m_iID == iNewId;
            QVERIFY(bInGroup);
        }
    }

    void newContactRefused_data()
    {
        // The box column holds the text expected in a message box; an empty one means that the
        // refusal must come without a box.
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("box");
        QTest::newRow("Local full") << "local" << true << "" << "";
        QTest::newRow("SIM fields unreadable")
            << "sim" << false << "KRVO_PBSrv_GetProfile"
            << Change::tr("IDS_INIT_DEV_UNDERWAY", "AddrBookUIPlugin");
        QTest::newRow("SIM refuses the record") << "sim" << false << "KRVO_PBSrv_AddAddrRec" << "";
    }
    void newContactRefused()
    {
        QFETCH(QString, node);
        QFETCH(bool, full);
        QFETCH(QString, fault);
        QFETCH(QString, box);
        QVERIFY(buildWindow());
        QVERIFY(showNode(this->node(node)));
        const _KRVO_EN_PHONEBOOK_MEMORY enMemory = m_pWindow->m_ptreePhonebook->m_enShownMemory;
        // The rows and the count are taken before the fault is set, so they are read from a
        // phonebook that still answers.
        const QList<int> listRows = rowIds();
        const int iBefore = records(enMemory).size();
        if (full)
            m_pWindow->m_bNewContactAllowed = false;
        if (!fault.isEmpty()) {
            // The SIM profile is read again, failing, or the add fails every time.
            logic()->ClearDeviceInfo();
            // The fault makes the named SDK function return 1. A count of -1 keeps it in force
            // until KRVO_Sim_ClearFaults(), where a positive count limits the number of calls it
            // hits.
            QCOMPARE(KRVO_Sim_SetFault(fault.toLatin1().constData(), 1, -1), 0);
        }

        m_pWindow->OnButtonClickedNewContact();
        // Cleared before the checks, because records() reads through the same logic and SDK and
        // would otherwise run into the fault itself.
        KRVO_Sim_ClearFaults();

        QCOMPARE(records(enMemory).size(), iBefore);
        QCOMPARE(rowIds(), listRows);
        QVERIFY(!nameEditorOpen());
        QCOMPARE(m_listBoxes, box.isEmpty() ? QStringList() : QStringList{box});
    }

    void editIsSavedAndAnnounced_data()
    {
        // Each value is a way to leave the form that leaveEdit() knows. None of them is an
        // explicit save: leaving a changed contact is what stores it.
        QTest::addColumn<QString>("commit");
        QTest::newRow("selection cleared") << "selection";
        QTest::newRow("second row added") << "extend";
        QTest::newRow("another row chosen") << "other";
        QTest::newRow("language change") << "language";
        QTest::newRow("page hidden") << "hide";
        QTest::newRow("picture chosen") << "picture";
    }
    void editIsSavedAndAnnounced()
    {
        QFETCH(QString, commit);
        // Gives the table a row 1, which the "extend" and "other" ways need.
        m_env.AddRecord(PB_MEM_LOCAL, {"Ben", "222"});
        QVERIFY(buildWindow());
        selectRow(0);
        AddrBookEditDlgProbe probe(*form());
        QVERIFY(form()->Editable());
        // The contact is followed by its id from here on. Saving may refill the table, so its row
        // is looked up again afterwards.
        const int iId = rowIds().value(0);
        probe.Mobile()->setText(QStringLiteral("999"));

        leaveEdit(commit);

        QList<QString> listValues;
        QCOMPARE(logic()->GetRecord(PB_MEM_LOCAL, iId, listValues), 0);
        QCOMPARE(listValues.value(fieldIndex(PB_MEM_LOCAL, "mobile")), QStringLiteral("999"));
        // One push for one saved edit. Edits are announced with 289, while contacts newly stored
        // by the service come as 288 in serviceSavesANewContact(). The middle figure goes with the
        // memory: 4 for Local here, 0 for the SIM there.
        QCOMPARE(m_notify.Take(), QStringList{"289 4 999"});
        const int iRow = rowIds().indexOf(iId);
        QCOMPARE(cellText(iRow, fieldIndex(PB_MEM_LOCAL, "mobile")), QStringLiteral("999"));
        if (commit == QLatin1String("language")) {
            // The contact stays shown, as saved.
            QVERIFY(form()->Editable());
            QCOMPARE(m_pWindow->m_iEditedRow, iRow);
            QCOMPARE(probe.Mobile()->text(), QStringLiteral("999"));
        }
    }

    // A language change redraws every text of the shown contact and keeps it shown, on
    // the way to the new language and back.
    void languageChangeRedrawsTheShownContact()
    {
        // The loaded language is shared by the whole program. The guard puts English back even
        // when a check fails and returns early, so later tests do not see Arabic texts.
        const auto restoreLanguage = qScopeGuard([] { Change::LoadLanguage(QStringLiteral("en")); });
        // The values follow the order of the fields: name, mobile, work number, one field left
        // empty, then the e-mail address.
        const int iId = m_env.AddRecord(PB_MEM_LOCAL, {"Bea", "0171", "0302", "", "bea@example.org"});
        QVERIFY(iId > 0);
        QVERIFY(buildWindow());
        const int iRow = rowIds().indexOf(iId);
        selectRow(iRow);
        AddrBookEditDlgProbe probe(*form());

        for (const char* pszLanguage : {"ar", "en"}) {
            QVERIFY(Change::LoadLanguage(QString::fromLatin1(pszLanguage)));
            // The language has to be loaded before this notification: loading changes what
            // Change::tr() returns, and the notification makes the window draw its texts again.
            QCOMPARE(service()->Notify(320, 0, 0), 0);
            QVERIFY(waitForFill());

            QCOMPARE(m_pWindow->tableSelectionStatus(), ADDRBOOK_STATUS_SINGLE_ROW);
            QCOMPARE(m_pWindow->m_iEditedRow, iRow);
            QVERIFY(form()->Editable());
            QCOMPARE(probe.Mobile()->text(), QStringLiteral("0171"));
            QCOMPARE(probe.Work()->text(), QStringLiteral("0302"));
            QCOMPARE(probe.Email()->custtext(), QStringLiteral("bea@example.org"));
            QCOMPARE(probe.MobileCaption()->text(), Change::tr("ID_STR_MOBILE_PHONE", "AddrBookUIPlugin"));
            QCOMPARE(probe.WorkCaption()->text(), Change::tr("ID_STR_BUSINESS_PHONE", "AddrBookUIPlugin"));
            QCOMPARE(probe.EmailCaption()->text(), Change::tr("ID_STR_EMAIL", "AddrBookUIPlugin"));
            // The preview is built from the contact and the translated captions together, so it is
            // searched for one of each: the caption in the current language and the name, which
            // stays as stored.
            const QString strPreview = m_pWindow->m_ptextPreview->toPlainText();
            QVERIFY2(strPreview.contains(Change::tr("ID_STR_EMAIL", "AddrBookUIPlugin")), qPrintable(strPreview));
            QVERIFY2(strPreview.contains(QStringLiteral("Bea")), qPrintable(strPreview));
        }
        // Compared with a literal on purpose. In the loop both sides come from Change::tr(), so
        // they would agree even if a translation were not found.
        QVERIFY(probe.EmailCaption()->text() == QStringLiteral("E-mail"));
        // Looking was all: nothing was written.
        QCOMPARE(m_notify.Take(), QStringList());
        QCOMPARE(m_listBoxes, QStringList());
    }

    // The form lays out the memory of the row it shows, whatever node came before: a card
    // contact shows its mobile, work number and e-mail address, each with its caption.
    void formFollowsTheShownRowsMemory_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("simType");
        QTest::newRow("after the SIM") << "sim" << int(KRVO_SIM_SIM);
        QTest::newRow("after a USIM") << "sim" << int(KRVO_SIM_USIM);
        QTest::newRow("after Local") << "local" << int(KRVO_SIM_SIM);
        // A copy running leaves the form's memory as it was when the node changed.
        QTest::newRow("node changed while a copy runs") << "sim copying" << int(KRVO_SIM_SIM);
    }
    void formFollowsTheShownRowsMemory()
    {
        QFETCH(QString, before);
        QFETCH(int, simType);
        // Set before the window is built, so that the window meets this card type from its first
        // fill. The reset in init() brings back the default device for the next test.
        QCOMPARE(KRVO_Sim_SetSimType(simType), KRVO_OK);
        const int iId = m_env.AddRecord(PB_MEM_ME, {"Card", "0171", "0302", "", "card@example.org"});
        QVERIFY(iId > 0);
        QVERIFY(buildWindow());
        // "sim copying" carries two things: the part before the blank names the node, the ending
        // turns on the running copy. So it clicks the SIM node and then sets the flag, while plain
        // "sim" leaves the flag off.
        const bool bCopying = before.endsWith(QLatin1String(" copying"));
        QVERIFY(showNode(node(before.section(QLatin1Char(' '), 0, 0))));
        // Puts the form into the layout of the earlier memory first; otherwise there would be no
        // old layout for the card contact to replace.
        selectRow(0);

        // The flag is set just around the change of node. It is off again before the row is
        // selected, so selecting the row is what must bring the form to the card's memory.
        m_pWindow->m_bCopyMoveRunning = bCopying;
        QVERIFY(showNode(m_pWindow->m_pitemNvRoot));
        m_pWindow->m_bCopyMoveRunning = false;
        QCOMPARE(rowIds(), QList<int>{iId});
        selectRow(0);

        AddrBookEditDlgProbe probe(*form());
        QCOMPARE(form()->GetMemType(), PB_MEM_ME);
        QCOMPARE(probe.Mobile()->text(), QStringLiteral("0171"));
        QCOMPARE(probe.Work()->text(), QStringLiteral("0302"));
        QCOMPARE(probe.Email()->custtext(), QStringLiteral("card@example.org"));
        const QList<QWidget*> listShown{probe.MobileCaption(), probe.Mobile(), probe.WorkCaption(),
                                        probe.Work(), probe.EmailCaption(), probe.Email()};
        // isHidden() tells whether the form hid the widget, whether or not the window is on
        // screen. On a failure the message gives the position in the list, 0 for the mobile
        // caption up to 5 for the e-mail editor.
        for (int i = 0; i < listShown.size(); ++i)
            QVERIFY2(!listShown.at(i)->isHidden(), qPrintable(QString::number(i)));
        // In the places they have for Local.
        QCOMPARE(probe.WorkCaption()->geometry(), QRect(13, 60, 153, 17));
        // QRect takes x, y, width and height. The work caption covers y 60 to 76, and its number
        // starts at 83 below it. These are fixed pixels, so a deliberate change of the form's
        // layout has to be repeated here.
        QCOMPARE(probe.Work()->geometry(), QRect(13, 83, 153, 17));
        QCOMPARE(probe.EmailCaption()->geometry(), QRect(13, 112, 153, 17));
        QCOMPARE(probe.Email()->geometry(), QRect(5, 128, 172, 30));
    }

    void tableSignalsOpenTheNameEditor_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::newRow("double click") << "doubleclick";
        QTest::newRow("edit request") << "edit";
    }
    void tableSignalsOpenTheNameEditor()
    {
        QFETCH(QString, signal);
        QVERIFY(buildWindow());
        selectRow(0);
        // Selecting a row fills the form but must not open the editor by itself, so what opens it
        // below is the signal.
        QVERIFY(!nameEditorOpen());
        if (signal == QLatin1String("doubleclick"))
            emit m_pWindow->m_ptableContacts->mouseDoubleClicked();
        else
            emit m_pWindow->m_ptableContacts->editContact();
        QVERIFY(nameEditorOpen());
        QVERIFY(m_pWindow->m_ptableContacts->item(0, 0)->flags() & Qt::ItemIsEditable);
    }

    static QString keepOrDiscardText(const char* pszReason)
    {
        // Two lines: the reason, then the question whether to keep or discard the edit. Translated
        // at the time of the call, so it matches the box as long as the language has not changed
        // in between.
        return Change::tr(pszReason, "AddrBookUIPlugin") + QLatin1Char('\n')
               + Change::tr("IDS_EDIT_KEEP_OR_DISCARD", "AddrBookUIPlugin");
    }

    // An edit that cannot be saved, because the form refuses a value or the phonebook
    // refuses the contact, is not announced; the user is asked every time and keeps it, in
    // the form, typed values and all, on its row. Once the cause has passed, the next leave
    // saves the same values and goes where the user went.
    void refusedEditStaysInTheForm_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("phonebookRefuses"); // else the value is too long
        QTest::newRow("selection cleared") << "selection" << false;
        QTest::newRow("second row added") << "extend" << false;
        QTest::newRow("another row chosen") << "other" << false;
        QTest::newRow("another row, phonebook refuses") << "other" << true;
        QTest::newRow("language change") << "language" << false;
        QTest::newRow("language change, phonebook refuses") << "language" << true;
        QTest::newRow("page hidden, phonebook refuses") << "hide" << true;
        QTest::newRow("another node chosen") << "node" << false;
        QTest::newRow("another node, phonebook refuses") << "node" << true;
        QTest::newRow("new contact") << "new" << false;
        QTest::newRow("new contact, phonebook refuses") << "new" << true;
    }
    void refusedEditStaysInTheForm()
    {
        QFETCH(QString, leave);
        QFETCH(bool, phonebookRefuses);
        m_env.AddRecord(PB_MEM_LOCAL, {"Ben", "222"});
        QVERIFY(buildWindow());
        selectRow(0);
        AddrBookEditDlgProbe probe(*form());
        const int iId = rowIds().value(0);
        const int iMobile = fieldIndex(PB_MEM_LOCAL, "mobile");
        // Two causes with the same outcome. "999" is a value the form accepts and the faulted
        // update call refuses; 200 digits are refused by the form before the phonebook is asked.
        const QString strTyped = phonebookRefuses ? QStringLiteral("999") : QString(200, QLatin1Char('1'));
        if (phonebookRefuses)
            QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_UpdateAddrRec", 1, -1), 0);
        // QLineEdit cuts a text set by setText() down to its maximum length. The limit is raised
        // first, or the 200 digits would be shortened and the intended refusal might not happen.
        probe.Mobile()->setMaxLength(1000);
        probe.Mobile()->setText(strTyped);

        // Asked at every leave, the same values included; kept each time.
        for (int iLeave = 1; iLeave <= 2; ++iLeave) {
            leaveEdit(leave);
            QList<QString> listValues;
            QCOMPARE(logic()->GetRecord(PB_MEM_LOCAL, iId, listValues), 0);
            // Neither the store nor the table may take over the typed number: both still show 111
            // while the form alone holds the new one.
            QCOMPARE(listValues.value(iMobile), QStringLiteral("111"));
            QCOMPARE(cellText(0, iMobile), QStringLiteral("111"));
            QCOMPARE(m_notify.Take(), QStringList());
            // The count grows by one per leave, 1 and then 2, which shows that the second attempt
            // with unchanged values asks again.
            QCOMPARE(m_listBoxes.size(), iLeave);
            QCOMPARE(m_listBoxes.last(), keepOrDiscardText("IDS_UNSUCCESS"));
            QVERIFY(form()->Editable());
            QCOMPARE(probe.Mobile()->text(), strTyped);
            QCOMPARE(form()->GetNewRecordInfo().m_iID, iId);
            if (leave != QLatin1String("language") && leave != QLatin1String("hide")) {
                // Kept on its row, and on its node.
                QCOMPARE(m_pWindow->m_iEditedRow, 0);
                QCOMPARE(m_pWindow->tableSelectionStatus(), ADDRBOOK_STATUS_SINGLE_ROW);
                QCOMPARE(m_pWindow->m_ptableContacts->currentRow(), 0);
                QCOMPARE(m_pWindow->m_ptreePhonebook->currentItem(), m_pWindow->m_pitemLocalRoot);
            }
        }

        // The cause passes: the phonebook answers again, or the value is made to fit.
        KRVO_Sim_ClearFaults();
        // With a refusing phonebook the very value that was refused before, 999, is saved now. The
        // overlong number can never fit, so it is replaced by 777.
        const QString strSaved = phonebookRefuses ? strTyped : QStringLiteral("777");
        probe.Mobile()->setText(strSaved);
        // Taken before the last leave, because in the "new" case that leave both saves the edit
        // and stores one more contact.
        const int iLocalBefore = records(PB_MEM_LOCAL).size();
        leaveEdit(leave);
        // Still the two boxes from the loop: a leave that can be saved asks nothing.
        QCOMPARE(m_listBoxes.size(), 2);
        QList<QString> listSaved;
        QCOMPARE(logic()->GetRecord(PB_MEM_LOCAL, iId, listSaved), 0);
        QCOMPARE(listSaved.value(iMobile), strSaved);
        // value(0) gives an empty string when nothing was announced, so a missing push shows up as
        // a failed comparison.
        QCOMPARE(m_notify.Take().value(0), QStringLiteral("289 4 ") + strSaved);
        // And the window went where the user went.
        if (leave == QLatin1String("other"))
            QCOMPARE(probe.Mobile()->text(), QStringLiteral("222"));
        else if (leave == QLatin1String("node"))
            QCOMPARE(m_pWindow->m_ptreePhonebook->m_pitemShown, m_pWindow->m_pitemSimRoot);
        else if (leave == QLatin1String("new"))
            QCOMPARE(records(PB_MEM_LOCAL).size(), iLocalBefore + 1);
    }

    // Dropping an edit that cannot be saved writes nothing: the contact, and its row, stay
    // as stored, and the window goes where the user went.
    void refusedEditDropped_data()
    {
        QTest::addColumn<QString>("leave");
        // With name true, the refused change is one that already stands in the table cell as well
        // as in the form, so dropping it has to restore both.
        QTest::addColumn<bool>("name"); // the name typed in the table, else the mobile number
        QTest::newRow("selection cleared") << "selection" << false;
        QTest::newRow("another row chosen") << "other" << false;
        QTest::newRow("another row, name typed") << "other" << true;
        QTest::newRow("selection cleared, name typed") << "selection" << true;
        QTest::newRow("language change") << "language" << false;
        QTest::newRow("another node chosen") << "node" << false;
        QTest::newRow("new contact") << "new" << false;
    }
    void refusedEditDropped()
    {
        QFETCH(QString, leave);
        QFETCH(bool, name);
        m_env.AddRecord(PB_MEM_LOCAL, {"Ben", "222"});
        QVERIFY(buildWindow());
        selectRow(0);
        AddrBookEditDlgProbe probe(*form());
        const int iId = rowIds().value(0);
        const int iMobile = fieldIndex(PB_MEM_LOCAL, "mobile");
        QList<QString> listStored;
        // Read before anything is typed. The whole list is compared afterwards, so a write to any
        // other field would be noticed as well.
        QCOMPARE(logic()->GetRecord(PB_MEM_LOCAL, iId, listStored), 0);
        QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_UpdateAddrRec", 1, -1), 0);
        if (name) {
            // As the table's name editor leaves it: the cell and the form hold the new name.
            m_pWindow->m_ptableContacts->item(0, 0)->setText(QStringLiteral("Annie"));
            form()->SetEditContactName(QStringLiteral("Annie"));
        } else {
            probe.Mobile()->setText(QStringLiteral("999"));
        }
        const int iLocalBefore = records(PB_MEM_LOCAL).size();
        // Ok discards the edit, where the Cancel set in init() keeps it.
        m_iQuestionAnswer = QMessageBox::Ok;

        leaveEdit(leave);

        QCOMPARE(m_listBoxes, QStringList{keepOrDiscardText("IDS_UNSUCCESS")});
        QList<QString> listValues;
        QCOMPARE(logic()->GetRecord(PB_MEM_LOCAL, iId, listValues), 0);
        QCOMPARE(listValues, listStored);
        QCOMPARE(m_notify.Take(), QStringList());
        const int iRow = rowIds().indexOf(iId);
        // After a change of node the table shows the SIM, so the Local row is looked at just for
        // the other ways to leave.
        if (leave != QLatin1String("node")) {
            QVERIFY(iRow >= 0);
            // In the cases with a typed name the cell itself was changed to Annie, so the window
            // has to write the stored name back into it.
            QCOMPARE(cellText(iRow, 0), QStringLiteral("Anna"));
            QCOMPARE(cellText(iRow, iMobile), QStringLiteral("111"));
        }
        if (leave == QLatin1String("other")) {
            QCOMPARE(probe.Mobile()->text(), QStringLiteral("222"));
            QVERIFY(form()->Editable());
        } else if (leave == QLatin1String("node")) {
            QCOMPARE(m_pWindow->m_ptreePhonebook->m_pitemShown, m_pWindow->m_pitemSimRoot);
        } else if (leave == QLatin1String("new")) {
            // The fault hits updates of a record and not the adding of one. The new contact is
            // therefore stored although the edit before it could not be.
            QCOMPARE(records(PB_MEM_LOCAL).size(), iLocalBefore + 1);
        } else if (leave == QLatin1String("language")) {
            // The row stays selected, and the form shows it as stored.
            QVERIFY(form()->Editable());
            QCOMPARE(probe.Mobile()->text(), QStringLiteral("111"));
        } else {
            QVERIFY(!form()->Editable());
        }
        // Nothing is left pending: leaving again asks nothing.
        m_pWindow->m_ptableContacts->clearSelection();
        // The count stays at the one box from the first leave, so the dropped values were really
        // given up and not kept for a later attempt.
        QCOMPARE(m_listBoxes.size(), 1);
    }

    // A number stored for people to read (by the device, an older release or another
    // program) is no reason to refuse a rename: the contact is saved, its number as digits.
    void contactWithFormattedNumberCanBeRenamed()
    {
        // Added as raw pairs of key and value, since the blanks must still be in the stored number
        // when the window reads it.
        const int iId = AddrBookTestRawRecord::Add(
            PB_MEM_LOCAL, {{"Name", "Bea"}, {"mobile", "0171"}, {"work", "+47 22 11 22 33"}});
        QVERIFY(iId > 0);
        QVERIFY(buildWindow());
        const int iRow = rowIds().indexOf(iId);
        QVERIFY(iRow >= 0);
        selectRow(iRow);
        QVERIFY(form()->Editable());
        // As the table's name editor hands its text over when it closes.
        form()->SetEditContactName(QStringLiteral("Bea Berg"));

        // Leaves the renamed contact by choosing the other of the two rows, Anna's, wherever the
        // fill placed them.
        selectRow(iRow == 0 ? 1 : 0);

        QCOMPARE(m_listBoxes, QStringList());
        QList<QString> listValues;
        QCOMPARE(logic()->GetRecord(PB_MEM_LOCAL, iId, listValues), 0);
        QCOMPARE(listValues.value(0), QStringLiteral("Bea Berg"));
        // The blanks go and the plus stays. As digits, 4722112233 is above 2147483647, the largest
        // 32-bit signed integer, which is why the push below carries 0 for it, while 0171 becomes
        // 171.
        QCOMPARE(listValues.value(fieldIndex(PB_MEM_LOCAL, "work")), QStringLiteral("+4722112233"));
        // Each number is announced as an integer; one too large for it travels as 0.
        QCOMPARE(m_notify.Take(), (QStringList{"289 4 171", "289 4 0"}));
        QCOMPARE(cellText(rowIds().indexOf(iId), 0), QStringLiteral("Bea Berg"));
    }

    // A form left without a change writes nothing and announces nothing.
    void unchangedEditWritesNothing()
    {
        m_env.AddRecord(PB_MEM_LOCAL, {"Ben", "222"});
        QVERIFY(buildWindow());
        selectRow(0);
        QVERIFY(form()->Editable());
        // Serves as a marker: it must still be the copy operation at the end, so leaving an
        // unchanged form may not disturb the operation the window has noted.
        m_pWindow->m_enOperation = ADDRBOOK_OPERATION_COPY;
        // A write would fail and say so.
        QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_UpdateAddrRec", 1, -1), 0);
        // Leaves the form twice, from row 0 to row 1 and then to no selection. Neither contact was
        // changed, so neither may be written.
        selectRow(1);
        m_pWindow->m_ptableContacts->clearSelection();
        QCOMPARE(m_listBoxes, QStringList());
        QCOMPARE(m_notify.Take(), QStringList());
        QCOMPARE(m_pWindow->m_enOperation, ADDRBOOK_OPERATION_COPY);
        QVERIFY(!form()->Editable());
    }

    // A contact that is only looked at is never written, whatever it holds and whatever
    // becomes of its memory; a memory that goes away ends its form without a write, and
    // changes typed into it are said to be lost.
    void untouchedContactIsNotWritten_data()
    {
        QTest::addColumn<int>("memory");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("typed");
        // A text put into a Qt text editor comes back with plain line feeds. Such a remark can
        // differ from the stored one although nobody typed, so a bare comparison of the texts
        // would take it for an edit.
        const QString strCrLf = QStringLiteral("line one\r\nline two");
        QTest::newRow("Windows line ends, another row") << int(PB_MEM_LOCAL) << strCrLf << "other" << false;
        QTest::newRow("Windows line ends, page hidden") << int(PB_MEM_LOCAL) << strCrLf << "hide" << false;
        QTest::newRow("Windows line ends, language change")
            << int(PB_MEM_LOCAL) << strCrLf << "language" << false;
        QTest::newRow("SIM asks for the PIN") << int(PB_MEM_SIM) << "" << "pin" << false;
        QTest::newRow("no SIM card") << int(PB_MEM_SIM) << "" << "nosim" << false;
        QTest::newRow("SIM disabled by the host") << int(PB_MEM_SIM) << "" << "579" << false;
        QTest::newRow("device gone") << int(PB_MEM_SIM) << "" << "device" << false;
        QTest::newRow("SIM asks for the PIN, number typed") << int(PB_MEM_SIM) << "" << "pin" << true;
        QTest::newRow("SIM disabled by the host, number typed") << int(PB_MEM_SIM) << "" << "579" << true;
    }
    void untouchedContactIsNotWritten()
    {
        QFETCH(int, memory);
        QFETCH(QString, remark);
        QFETCH(QString, event);
        QFETCH(bool, typed);
        const auto enMemory = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(memory);
        if (enMemory == PB_MEM_LOCAL) {
            // Just long enough to reach the remark: with the remark at index n the list gets n + 1
            // empty strings, and the later fields are not passed.
            QList<QString> listValues(fieldIndex(PB_MEM_LOCAL, "remark") + 1);
            listValues[0] = QStringLiteral("Anna");
            listValues[fieldIndex(PB_MEM_LOCAL, "mobile")] = QStringLiteral("111");
            listValues[fieldIndex(PB_MEM_LOCAL, "remark")] = remark;
            // Empties the phonebooks that init() filled, so that the Anna with the remark is row 0
            // and not a second Anna. Ben then gives the "other" case its row 1.
            m_env.Reset();
            m_env.AddRecord(PB_MEM_LOCAL, listValues);
            m_env.AddRecord(PB_MEM_LOCAL, {"Ben", "222"});
        }
        QVERIFY(buildWindow());
        if (enMemory == PB_MEM_SIM)
            QVERIFY(showNode(m_pWindow->m_pitemSimRoot));
        selectRow(0);
        QVERIFY(form()->Editable());
        const int iId = rowIds().value(0);
        QList<QString> listStored;
        QCOMPARE(logic()->GetRecord(enMemory, iId, listStored), 0);
        if (typed) {
            AddrBookEditDlgProbe probe(*form());
            probe.Mobile()->setText(QStringLiteral("999"));
        }
        // A write, had one been tried, would take these faults.
        QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_UpdateAddrRec", 77, 1), 0);
        // Both faults count for a single call and return 77, a value chosen to be recognised. The
        // first write the window tried would use one up.
        QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_AddAddrRec", 77, 1), 0);

        if (event == QLatin1String("pin") || event == QLatin1String("nosim")
            || event == QLatin1String("device")) {
            if (event == QLatin1String("pin"))
                QCOMPARE(KRVO_Sim_SetPinState(KRVO_PIN_REQUIRED), 0);
            else if (event == QLatin1String("nosim"))
                QCOMPARE(KRVO_Sim_SetPinState(KRVO_PIN_NO_SIM), 0);
            else
                QCOMPARE(KRVO_Sim_SetDevicePresent(false), 0);
            // The order matters: first the simulator delivers its events, then what they posted to
            // this thread is handled, and then the fill that may have started is waited for.
            QCOMPARE(KRVO_Sim_WaitForEvents(), 0);
            QCoreApplication::sendPostedEvents();
            QVERIFY(waitForFill());
        } else if (event == QLatin1String("579")) {
            QCOMPARE(service()->Notify(579, 0, 0), 0);
            QVERIFY(waitForFill());
        } else {
            leaveEdit(event);
        }

        int iUnused = 0;
        // Takes the fault set above. Getting 77 proves that it was still waiting, so the window
        // made no update; had it made one, this call would return something else. The next line
        // does the same for adding.
        QCOMPARE(KRVO_PBSrv_UpdateAddrRec(nullptr, 0), 77);
        QCOMPARE(KRVO_PBSrv_AddAddrRec(nullptr, &iUnused), 77);
        // Just typed changes are worth a message. A contact that was merely shown disappears with
        // its memory without a box.
        QCOMPARE(m_listBoxes, typed ? QStringList{Change::tr("IDS_EDIT_LOST_MEMORY_GONE", "AddrBookUIPlugin")}
                                    : QStringList());
        QCOMPARE(m_notify.Take(), QStringList());
        if (enMemory == PB_MEM_LOCAL) {
            QList<QString> listAfter;
            QCOMPARE(logic()->GetRecord(enMemory, iId, listAfter), 0);
            QCOMPARE(listAfter, listStored);
            QCOMPARE(listAfter.value(fieldIndex(PB_MEM_LOCAL, "remark")), remark);
        } else {
            QVERIFY(!form()->Editable());
            // The form must forget the contact as well as turn read-only. With the old id left in
            // it, a later leave could still refer to a record whose memory is gone.
            QCOMPARE(form()->GetNewRecordInfo().m_iID, -1);
        }
    }

    // Typed changes lost with their memory are told of once the loss is handled: the SIM is
    // no longer counted as connected, its node is disabled, and a second report of the loss
    // while the box is up changes nothing.
    void lostEditToldOnceTheLossIsHandled()
    {
        QVERIFY(buildWindow());
        QVERIFY(showNode(m_pWindow->m_pitemSimRoot));
        selectRow(0);
        QVERIFY(form()->Editable());
        AddrBookEditDlgProbe probe(*form());
        probe.Mobile()->setText(QStringLiteral("999"));
        // Both flags start as true, the value that fails the checks, so the test cannot pass if
        // the callback never runs.
        bool bConnectedAtBox = true;
        bool bNodeEnabledAtBox = true;
        // Notes the window's state at the moment the box is up and then reports the loss again
        // from inside it. If that second report raised another box, it would appear as a second
        // entry in m_listBoxes.
        m_fnAtBox = [&]() {
            bConnectedAtBox = m_pWindow->m_bSimConnected;
            bNodeEnabledAtBox = m_pWindow->m_pitemSimRoot->flags() & Qt::ItemIsEnabled;
            m_pWindow->OnSimStatusChanged(false);
        };

        m_pWindow->OnSimStatusChanged(false);
        // Waits with a running event loop, because the message may come from a queued call after
        // OnSimStatusChanged() has returned.
        QTRY_COMPARE(m_listBoxes, QStringList{Change::tr("IDS_EDIT_LOST_MEMORY_GONE", "AddrBookUIPlugin")});
        QVERIFY(!bConnectedAtBox);
        QVERIFY(!bNodeEnabledAtBox);
        QCOMPARE(m_pWindow->m_ptreePhonebook->currentItem(), m_pWindow->m_pitemLocalRoot);
        // Either outcome is right after the move to Local: an empty form, or one that already
        // shows a Local contact. Just a form still editing the SIM contact would be wrong.
        QVERIFY(!form()->Editable() || form()->GetMemType() == PB_MEM_LOCAL);
    }

    void serviceSavesANewContact_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("memory");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("pushes");
        QTest::newRow("number to Local") << "addrbook" << "5550123" << int(PB_MEM_LOCAL) << "mobile"
                                         << QStringList{"288 4 5550123"};
        // An address without a number is stored but not announced, as with an empty new contact.
        QTest::newRow("e-mail to Local") << "email" << "a@example.org" << int(PB_MEM_LOCAL) << "email"
                                         << QStringList();
        QTest::newRow("number to SIM") << "sim" << "5550124" << int(PB_MEM_SIM) << "mobile"
                                       << QStringList{"288 0 5550124"};
    }
    void serviceSavesANewContact()
    {
        QFETCH(QString, request);
        QFETCH(QString, value);
        QFETCH(int, memory);
        QFETCH(QString, key);
        QFETCH(QStringList, pushes);
        const auto enMemory = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(memory);
        // Enough Local contacts that the table is still being read when the request comes.
        m_env.AddLocalRecords(200, "Filler");
        QVERIFY(buildWindow());
        // The other memory is shown: the request switches the node.
        QVERIFY(showNode(enMemory == PB_MEM_SIM ? m_pWindow->m_pitemLocalRoot
                                                : m_pWindow->m_pitemSimRoot));
        // Counted in the store, so the number does not depend on how far the table has been
        // filled.
        const int iBefore = records(enMemory).size();

        bool bResult = false;
        if (request == QLatin1String("addrbook"))
            bResult = service()->SaveNumberToAddrBook(value, nullptr);
        else if (request == QLatin1String("email"))
            bResult = service()->SaveEmail(value);
        else
            bResult = service()->SaveNumberToSIM(value, nullptr);
        QVERIFY(bResult);
        QVERIFY(waitForFill());
        // The address book was brought to the front first.
        QCOMPARE(m_mainFrame.m_listCalls,
                 (QStringList{"main frame", "page AddrBookUIPlugin"}));

        // The caller never chose a node: the request itself has to bring up its memory, in the
        // tree as well as in the form.
        QCOMPARE(m_pWindow->m_ptreePhonebook->m_enShownMemory, enMemory);
        QCOMPARE(form()->GetMemType(), enMemory);
        const QList<AddrBookRecord> listAfter = records(enMemory);
        QCOMPARE(listAfter.size(), iBefore + 1);
        const int iNewId = form()->GetNewRecordInfo().m_iID;
        QList<QString> listValues;
        QCOMPARE(logic()->GetRecord(enMemory, iNewId, listValues), 0);
        QCOMPARE(listValues.value(fieldIndex(enMemory, key)), value);
        QCOMPARE(m_notify.Take(), pushes);
        // One row, on top, selected, its name open for editing.
        QCOMPARE(rowIds().value(0), iNewId);
        // The contact is stored while the table may still be filling. It could then get a row from
        // the fill and another from being put on top, so its id must occur once, and the total
        // below shows that no other contact was lost.
        QCOMPARE(rowIds().count(iNewId), 1);
        QCOMPARE(rowIds().size(), listAfter.size());
        QCOMPARE(m_pWindow->m_ptableContacts->currentRow(), 0);
        QVERIFY(nameEditorOpen());
    }

    void serviceSaveThatIsNotStoredFails_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("store refuses") << "fault";
        QTest::newRow("SIM disabled") << "sim disabled";
    }
    void serviceSaveThatIsNotStoredFails()
    {
        QFETCH(QString, cause);
        QVERIFY(buildWindow());
        // Rows and counts of both memories are kept, so a contact stored in the wrong memory would
        // be noticed too.
        const QList<int> listRows = rowIds();
        const int iLocal = records(PB_MEM_LOCAL).size();
        const int iSim = records(PB_MEM_SIM).size();
        // Starts as true, so a request that was not made could not pass for a refused one.
        bool bResult = true;
        if (cause == QLatin1String("fault")) {
            QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_AddAddrRec", 1, 1), 0);
            bResult = service()->SaveNumberToAddrBook(QStringLiteral("5550123"), nullptr);
        } else {
            // The same host notification that takes the SIM away in
            // untouchedContactIsNotWritten(). The request must then fail and not fall back to
            // Local.
            QCOMPARE(service()->Notify(579, 0, 0), 0);
            bResult = service()->SaveNumberToSIM(QStringLiteral("5550123"), nullptr);
        }
        QVERIFY(!bResult);
        KRVO_Sim_ClearFaults();
        QCOMPARE(records(PB_MEM_LOCAL).size(), iLocal);
        QCOMPARE(records(PB_MEM_SIM).size(), iSim);
        QCOMPARE(rowIds(), listRows);
        QCOMPARE(m_notify.Take(), QStringList());
        QVERIFY(!nameEditorOpen());
    }

    void newContactOutsideTheSearchGetsNoRow_data()
    {
        // The contact added has the number 5551234 and the search text varies. It is stored in
        // each case; what differs is whether it gets a row.
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("row");
        QTest::newRow("no match") << "zzz" << false;
        QTest::newRow("number matches") << "5551" << true;
        // Blanks in the search text do not count: "555 12" is looked for as 55512, which 5551234
        // contains.
        QTest::newRow("number typed with a blank") << "555 12" << true;
        QTest::newRow("empty search text") << "" << true;
    }
    void newContactOutsideTheSearchGetsNoRow()
    {
        QFETCH(QString, search);
        QFETCH(bool, row);
        QVERIFY(buildWindow());
        QVERIFY(m_pWindow->m_pSearchEdit);
        m_pWindow->m_bSearchMode = true;
        m_pWindow->m_pSearchEdit->setText(search);
        // Counted after the search text is set, so that just the added contact can change the
        // number.
        const int iRows = m_pWindow->m_ptableContacts->rowCount();
        // Fills the form with a number and no e-mail address. The operation is then set to adding
        // before the OK handler is called, because the handler acts on what the form and the
        // operation hold at that moment.
        form()->CreateEmptyContact(QStringLiteral("5551234"), QString());
        m_pWindow->m_enOperation = ADDRBOOK_OPERATION_ADD;
        m_pWindow->OnOKBtnClickedNewEditContact(form());
        QCOMPARE(m_pWindow->m_ptableContacts->rowCount(), iRows + (row ? 1 : 0));
        // The form knows the new contact's id even when the table does not show it, so the missing
        // row is told apart from a contact that was shown under another id.
        QCOMPARE(rowIds().contains(form()->GetNewRecordInfo().m_iID), row);
        m_pWindow->m_bSearchMode = false;
    }

    void numberHeadImage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("inPhotoFolder");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("localShown");
        QTest::addColumn<bool>("fromTable");
        QTest::addColumn<bool>("fromService");
        // The number rule of the logic's look-up: the stored number holds the last 8
        // characters of the number asked for and is part of it.
        QTest::newRow("country prefix") << "15550123" << true << "+4915550123" << true << true << true;
        // The last 8 characters of +4915550123 are 15550123. The stored 015550123 holds them but
        // is not itself part of the number asked for, because of its leading 0. In the row above,
        // 15550123 meets both conditions.
        QTest::newRow("trunk digit") << "015550123" << true << "+4915550123" << true << false << false;
        QTest::newRow("same number") << "05550123" << true << "05550123" << true << true << true;
        // Every text contains the empty one, so the first condition holds here; the second fails,
        // as 15550123 is not part of an empty number.
        QTest::newRow("empty number matches nothing")
            << "15550123" << true << "" << true << false << false;
        // The number asked for has fewer than 8 characters, so all of "12" is compared. The stored
        // number contains it, but is not part of it.
        QTest::newRow("a part of the stored number")
            << "+4917012345" << true << "12" << true << false << false;
        QTest::newRow("short number: only itself") << "112" << true << "112" << true << true << true;
        // The number matches, but a picture that does not lie in the user-data photo folder is not
        // handed out by either look-up.
        QTest::newRow("picture outside the photo folder")
            << "5550123" << false << "5550123" << true << false << false;
        QTest::newRow("Local not shown: from the logic")
            << "5550123" << true << "5550123" << false << false << true;
    }
    void numberHeadImage()
    {
        QFETCH(QString, stored);
        QFETCH(bool, inPhotoFolder);
        QFETCH(QString, asked);
        QFETCH(bool, localShown);
        QFETCH(bool, fromTable);
        QFETCH(bool, fromService);
        QString strPicture;
        if (inPhotoFolder) {
            strPicture = photoFile(QStringLiteral("owner.bmp"));
        } else {
            // open() creates the file and with it the path. The test object owns it and not this
            // block, so the file still exists when the pictures are looked up below.
            QTemporaryFile* pfile = new QTemporaryFile(this);
            QVERIFY(pfile->open());
            strPicture = QFileInfo(*pfile).canonicalFilePath();
        }
        // Anna (111, no picture) is read first only when she comes after the owner.
        QVERIFY(addLocal(QStringLiteral("Owner"), stored, strPicture) > 0);
        QVERIFY(buildWindow());
        if (!localShown)
            QVERIFY(showNode(m_pWindow->m_pitemSimRoot));

        // The window searches the rows its table shows, so it finds nothing while the SIM is
        // shown. The service, asked below, still finds the Local contact then.
        QCOMPARE(m_pWindow->GetNumberHeadImage(asked), fromTable ? strPicture : QString());
        QVERIFY(waitForFill());
        QCOMPARE(service()->GetNumberHeadImage(asked), fromService ? strPicture : QString());
    }

    void openNumSelectDlg_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QList<QString>>("numbers");
        // The list goes in as 111 and x. Confirming in single mode replaces it by the chosen
        // contact's number alone, while a cancelled or closed picker leaves it as it was.
        QTest::newRow("single, confirmed") << false << "ok" << true << QList<QString>{"111"};
        // Multi mode hands back its chosen-number list, which starts with the given numbers.
        QTest::newRow("multi, confirmed") << true << "ok" << true << QList<QString>{"111", "x"};
        QTest::newRow("cancelled") << false << "cancel" << false << QList<QString>{"111", "x"};
        QTest::newRow("closed by the host") << true << "519" << false << QList<QString>{"111", "x"};
        QTest::newRow("asked again while open, then cancelled")
            << false << "again" << false << QList<QString>{"111", "x"};
    }
    void openNumSelectDlg()
    {
        QFETCH(bool, multi);
        QFETCH(QString, answer);
        QFETCH(bool, result);
        QFETCH(QList<QString>, numbers);
        QVERIFY(buildWindow());

        // Answered from inside the picker's loop once its tree shows Anna.
        bool bAnswered = false;
        QTimer timer;
        // Opening the picker blocks in its own event loop until it is answered, so the answer has
        // to come from a timer. It tries again every 20 ms because the tree may still be empty at
        // first.
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, [&]() {
            AddrBookSelectContactsDlg* ppicker = m_pWindow->m_pSelectContactsDlg;
            QTreeWidget* ptree = ppicker ? ppicker->findChild<QTreeWidget*>(
                                     "AddrBookUIPlugin_selectContacts_treeContacts") : nullptr;
            if (!ptree) {
                // The tree need not be a descendant of the picker object itself, so the top-level
                // windows are searched by object name as a second way. The inner check keeps the
                // first one found.
                for (QWidget* pwidget : QApplication::topLevelWidgets()) {
                    if (!ptree)
                        ptree = pwidget->findChild<QTreeWidget*>(
                            "AddrBookUIPlugin_selectContacts_treeContacts");
                }
            }
            const QList<QTreeWidgetItem*> listAnna =
                ptree ? ptree->findItems("Anna", Qt::MatchExactly | Qt::MatchRecursive)
                      : QList<QTreeWidgetItem*>();
            if (!ppicker || listAnna.isEmpty() || bAnswered)
                return;
            // Marked and stopped before answering, because an answer can run events itself, and a
            // further timeout must not answer a second time.
            bAnswered = true;
            timer.stop();
            if (answer == QLatin1String("ok")) {
                ptree->setCurrentItem(listAnna.first());
                ppicker->OnOKButtonClicked();
            } else if (answer == QLatin1String("cancel")) {
                ppicker->OnCancelButtonClicked();
            } else if (answer == QLatin1String("again")) {
                // A second request while the picker is open has to return false at once, with its
                // own list untouched and the first picker still in place. That picker is then
                // cancelled so the outer call can return.
                QList<QString> listOther = {"other"};
                QVERIFY(!service()->OpenNumSelectDlg(false, FIELD_TYPE_ALL, listOther));
                QCOMPARE(listOther, QList<QString>{"other"});
                QCOMPARE(m_pWindow->m_pSelectContactsDlg, ppicker);
                ppicker->OnCancelButtonClicked();
            } else {
                // The host's notification to close the picker counts as a cancel: the outer call
                // returns false and the numbers stay as given.
                QCOMPARE(service()->Notify(519, 0, 0), 0);
            }
        });
        timer.start();

        QList<QString> listNumbers = {"111", "x"};
        const bool bResult = service()->OpenNumSelectDlg(multi, FIELD_TYPE_ALL, listNumbers);
        // Checked first, since a picker that returned at once without being answered would leave
        // nothing meaningful to compare.
        QVERIFY(bAnswered);
        QCOMPARE(bResult, result);
        QCOMPARE(listNumbers, numbers);
        // Pointer, flag and modal state all have to be cleared, or the window would still take the
        // picker for open and refuse the next request.
        QVERIFY(!m_pWindow->m_pSelectContactsDlg);
        QVERIFY(!m_pWindow->m_bSelectDlgOpen);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// Creates the application object the widgets need and runs the test slots. The class with Q_OBJECT
// is defined in this source file, so its generated moc code has to be included after it, or its
// meta-object would be missing when linking.
QTEST_MAIN(TestAddrBookContacts)
#include "tst_contacts.moc"
