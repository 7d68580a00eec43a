// The main window's reaction to the contact table's selection, its hidden preview, and what
// it hands to the host's SMS, MMS and voice-call plug-ins, through the real service and SDK.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QSignalBlocker>
#include <QtTest>

#include "AddrBookEditDlg.h"
#include "NewContactLineEdit.h"
#include "ZOLNewContactLineEdit.h"
#include "ZOLEamilLineEdit.h"
#include "AddrBookTableWidget.h"
#include "AddrBookTestRawRecord.h"
#include "AddrBookWindowTestFixture.h"
#include "ChoosePhoneNumber.h"
#include "HostInterfaceIds.h"
#include "IMMSUIPlugin.h"
#include "ISMSUIService.h"
#include "IVoiceCallService.h"
#include "PBTreeWidget.h"
#include "Startup.h"
#include "TableRowData.h"

// Every compose request, as "recipients|text".
class RecordingSms : public QObject, public ISMSUIService
{
    Q_OBJECT
    Q_INTERFACES(ISMSUIService)

public:
    // One entry per request. The bar is written even when one side is empty: a send without text
    // ends in it ("111;333;|"), a card without recipients starts with it.
    QStringList m_listCalls;
    void SendSMS(QString recipients, QString text, QWidget*) override
    {
        m_listCalls.append(recipients + QLatin1Char('|') + text);
    }
};

// Keeps the recipient list of each MMS request exactly as it was passed. The interface hands over
// no text, so the entries have no bar.
class RecordingMms : public QObject, public IMMSUIPlugin
{
    Q_OBJECT
    Q_INTERFACES(IMMSUIPlugin)

public:
    QStringList m_listCalls;
    // Does nothing because the recorder is a plain member of the test class, which owns it; a
    // Release that deleted the object would free memory that was not allocated on its own.
    void Release() override {}
    int GetLastError() override { return 0; }
    void SendMMS(QString recipients) override { m_listCalls.append(recipients); }
};

// Every dialled number, as "number/type".
class RecordingVoiceCall : public QObject, public IVoiceCallService
{
    Q_OBJECT
    Q_INTERFACES(IVoiceCallService)

public:
    QStringList m_listCalls;
    bool Call(const QString& number, int type) override
    {
        // The type is part of the entry so that the tests compare it as well: number 111 with type
        // 0 gives "111/0".
        m_listCalls.append(number + QLatin1Char('/') + QString::number(type));
        return true;
    }
};

// A typical test adds contacts, builds the window, selects rows, calls a handler or emits a
// signal, and then compares the complete lists in the recorders. The recorders are members and
// live through all tests; init registers and empties them, cleanup takes them out of the
// container.
class TestAddrBookSend : public QObject, public AddrBookWindowTestFixture
{
    Q_OBJECT

private:
    RecordingSms m_sms;
    RecordingMms m_mms;
    RecordingVoiceCall m_voice;
    // Texts of the message boxes the window asked for.
    QStringList m_listBoxes;

    static PluginContainer* container() { return Startup::DefaultPluginContainer(); }

    // Puts the three recorders under the host's plug-in ids. init calls it for each test, and
    // tableCallSignalNeedsVoicePlugin calls it once more to bring back a plug-in it had taken out.
    void registerPlugins()
    {
        container()->RegisterPlugin(QString::fromLatin1(HostPluginId::SMS), &m_sms,
                                    HostPluginFlags::SMS);
        container()->RegisterPlugin(QString::fromLatin1(HostPluginId::MMS), &m_mms,
                                    HostPluginFlags::MMS);
        container()->RegisterPlugin(QString::fromLatin1(HostPluginId::VoiceCall), &m_voice,
                                    HostPluginFlags::Loaded);
    }

    // Hides the fixture's function of the same name and adds the online state. The window is
    // returned, or null on failure, so QVERIFY(buildWindow()) stops a test that has no window. The
    // tests add their contacts before this call; nothing in here adds or reloads any.
    AddrBookDlg* buildWindow()
    {
        if (!AddrBookWindowTestFixture::buildWindow())
            return nullptr;
        // A device with the network up and the radio on unless a test says otherwise.
        m_pWindow->OnNetStatusChanged(true);
        // The argument tells whether the radio is off, so false stands for a radio that is on.
        m_pWindow->OnRFStatusChanged(false);
        return m_pWindow;
    }

    AddrBookTableWidget* table() const { return m_pWindow->m_ptableContacts; }

    // Searches column 0 at each call, so tests need not know how the table is ordered and a row
    // number is not kept across a refill. Gives the first match, or -1 when no row has that name;
    // rows without an item in column 0 are passed over.
    int rowOf(const QString& strName) const
    {
        for (int r = 0; r < table()->rowCount(); ++r) {
            if (table()->item(r, 0) && table()->item(r, 0)->text() == strName)
                return r;
        }
        return -1;
    }

    // Selects the named rows as the user would: the first one clicked, the others added
    // one range each.
    void selectRows(const QStringList& listNames)
    {
        // An empty list of names does only this. The selection is gone then, but clearing it does
        // not move the current cell.
        table()->clearSelection();
        for (int i = 0; i < listNames.size(); ++i) {
            const int iRow = rowOf(listNames.at(i));
            QVERIFY2(iRow >= 0, qPrintable(listNames.at(i)));
            // setCurrentCell moves the current row, setRangeSelected does not. After {"Anna",
            // "Carol"} both rows are selected and Anna's is still the current one. The range spans
            // all columns, so the whole row counts as selected.
            if (i == 0)
                table()->setCurrentCell(iRow, 0);
            else
                table()->setRangeSelected(
                    QTableWidgetSelectionRange(iRow, 0, iRow, table()->columnCount() - 1), true);
        }
    }

    // Passes the preview's HTML through a separate QTextDocument and returns its plain text: tags
    // are gone, entities are resolved and blocks are separated by line feeds. Tests can so compare
    // what a reader would see and not how the markup is written.
    QString previewText() const
    {
        QTextDocument document;
        document.setHtml(m_pWindow->m_ptextPreview->toHtml());
        return document.toPlainText();
    }

    // Resolves a text id through the window's own tr, so that expected values name an id and not
    // the wording of one language. It needs a window that has been built.
    QString trText(const char* pszId) const { return m_pWindow->tr(QString::fromLatin1(pszId)); }

    void clearCalls()
    {
        m_sms.m_listCalls.clear();
        m_mms.m_listCalls.clear();
        m_voice.m_listCalls.clear();
    }

    // A Local contact written through the SDK alone, past the logic's number check.
    static int addRawLocal(const QString& strName, const QString& strMobile)
    {
        return AddrBookTestRawRecord::Add(PB_MEM_LOCAL, {{"Name", strName}, {"mobile", strMobile}});
    }

    // Local contacts: name, mobile, work, home (the profile's last "Number" field).
    void seedLocal()
    {
        // Each contact stands for one case: Anna has a mobile, a work and a home number, Ben only
        // a work number, Carol only a mobile, Dora none. Values left out at the end of a list
        // count as empty. A send to all four therefore reaches just 111 and 333.
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111", "211", "311"});
        m_env.AddRecord(PB_MEM_LOCAL, {"Ben", "", "222"});
        m_env.AddRecord(PB_MEM_LOCAL, {"Carol", "333"});
        m_env.AddRecord(PB_MEM_LOCAL, {"Dora"});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setUpWindowTests());
        // Records the text and answers at once, so no test has to wait for a click. Tests that
        // expect a quiet run check that m_listBoxes is still empty.
        CommonUtils::SetMessageBoxHook([this](const MessageBoxCall& call) {
            m_listBoxes.append(call.text);
            return 1024;
        });
    }
    void cleanupTestCase()
    {
        // The hook captured this object's address, so it is removed while the object still exists.
        CommonUtils::SetMessageBoxHook({});
    }
    void init()
    {
        resetWindowTest();
        Startup::SetPluginContainer(container());
        registerPlugins();
        CommonUtils::SetSettings(QStringLiteral("callui"), QStringLiteral("callvoice"),
                                 QStringLiteral("1"));
        // The recorders and the box list outlive a single test. The tests compare whole lists, so
        // an entry left from the test before would make them fail.
        clearCalls();
        m_listBoxes.clear();
    }
    void cleanup()
    {
        // missingPluginsSendNothing takes the container away for one step. Should it stop there,
        // this puts the container back before the window is ended.
        Startup::SetPluginContainer(container());
        endWindowTest();
        container()->UnregisterPlugin(QString::fromLatin1(HostPluginId::SMS));
        container()->UnregisterPlugin(QString::fromLatin1(HostPluginId::MMS));
        container()->UnregisterPlugin(QString::fromLatin1(HostPluginId::VoiceCall));
    }

    void selectionStatesAndFlags_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("editedRowOf"); // index into rows, -1 for none
        QTest::addColumn<bool>("hasNumber");
        QTest::addColumn<bool>("hasMobile");
        QTest::addColumn<bool>("hasWork");
        QTest::addColumn<QList<bool>>("tools"); // edit, delete, send SMS, call
        // With no row selected the three number flags are expected to be true, yet sending and
        // calling are off. The tools therefore depend on the selection status as well as on the
        // flags.
        QTest::newRow("nothing") << QStringList{} << int(ADDRBOOK_STATUS_NONE) << -1 << true
                                 << true << true << QList<bool>{false, false, false, false};
        QTest::newRow("both numbers") << QStringList{"Anna"} << int(ADDRBOOK_STATUS_SINGLE_ROW) << 0
                                      << true << true << true
                                      << QList<bool>{true, true, true, true};
        // A work number alone is enough to offer both sending and calling, although the sends
        // themselves use only mobile numbers (see sendToSelectedRows_data).
        QTest::newRow("work only") << QStringList{"Ben"} << int(ADDRBOOK_STATUS_SINGLE_ROW) << 0
                                   << true << false << true << QList<bool>{true, true, true, true};
        // A contact without a number can still be edited and deleted; only sending and calling go
        // off.
        QTest::newRow("no number") << QStringList{"Dora"} << int(ADDRBOOK_STATUS_SINGLE_ROW) << 0
                                   << false << false << false
                                   << QList<bool>{true, true, false, false};
        // The number flags stay those of the last single row.
        QTest::newRow("two rows, one range") << QStringList{"Anna", "Ben"}
                                             << int(ADDRBOOK_STATUS_MULTIPLE_ROWS) << -1 << true
                                             << true << true
                                             << QList<bool>{false, true, true, false};
        // Carol has no work number, but hasWork stays true because Anna was the last single row.
        // Several rows can be deleted and sent to, while editing and calling need exactly one.
        QTest::newRow("two ranges") << QStringList{"Anna", "Carol"}
                                    << int(ADDRBOOK_STATUS_MULTIPLE_ROWS) << -1 << true << true
                                    << true << QList<bool>{false, true, true, false};
        // Dora is selected first and sets the three flags to false. Adding Carol, who does have a
        // mobile, does not raise them again, so sending stays disabled for the pair.
        QTest::newRow("two rows after one without number")
            << QStringList{"Dora", "Carol"} << int(ADDRBOOK_STATUS_MULTIPLE_ROWS) << -1 << false
            << false << false << QList<bool>{false, true, false, false};
    }

    void selectionStatesAndFlags()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, status);
        QFETCH(int, editedRowOf);
        QFETCH(bool, hasNumber);
        QFETCH(bool, hasMobile);
        QFETCH(bool, hasWork);
        QFETCH(QList<bool>, tools);
        seedLocal();
        QVERIFY(buildWindow());
        selectRows(rows);

        QCOMPARE(int(m_pWindow->tableSelectionStatus()), status);
        // The data can only hold an index into the names, because the row numbers are not known
        // until the window has filled its table. The translation into a row happens here.
        QCOMPARE(m_pWindow->m_iEditedRow, editedRowOf < 0 ? -1 : rowOf(rows.at(editedRowOf)));
        QCOMPARE(m_pWindow->m_bContactHasNumber, hasNumber);
        QCOMPARE(m_pWindow->m_bContactHasMobile, hasMobile);
        QCOMPARE(m_pWindow->m_bContactHasWork, hasWork);
        // Makes sure that there are tool items at all, so that a false in the list below speaks of
        // a disabled tool and not of an empty toolbar.
        QVERIFY(!m_pWindow->m_listToolItems.isEmpty());
        const QList<bool> listTools{toolEnabled(ADDRBOOK_TB_EDIT), toolEnabled(ADDRBOOK_TB_DELETE),
                                    toolEnabled(ADDRBOOK_TB_SEND_SMS), toolEnabled(ADDRBOOK_TB_CALL)};
        QCOMPARE(listTools, tools);
    }

    // A save of the form that changes the selected contact's numbers changes what it
    // offers at once, as selecting the row again would.
    void savedNumbersDecideSendAndCall_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("save");
        // The state expected after the save. The test first checks that the tools show the
        // opposite, so a save that changes nothing cannot pass.
        QTest::addColumn<bool>("offered");
        QTest::newRow("numbers typed, picture chosen") << "Dora" << "444" << "" << "picture" << true;
        // The mobile stays empty here, which shows that a saved work number alone turns both tools
        // on.
        QTest::newRow("work number typed, language change") << "Dora" << "" << "544" << "language" << true;
        QTest::newRow("numbers removed, picture chosen") << "Carol" << "" << "" << "picture" << false;
    }

    void savedNumbersDecideSendAndCall()
    {
        QFETCH(QString, row);
        QFETCH(QString, mobile);
        QFETCH(QString, work);
        QFETCH(QString, save);
        QFETCH(bool, offered);
        seedLocal();
        QVERIFY(buildWindow());
        selectRows({row});
        QCOMPARE(toolEnabled(ADDRBOOK_TB_SEND_SMS), !offered);
        QCOMPARE(toolEnabled(ADDRBOOK_TB_CALL), !offered);
        AddrBookEditDlg* pForm = m_pWindow->m_pdlgContactForm;
        // The form's fields are found by type and object name below the window. If one of them is
        // renamed, the QVERIFY below stops the test before a null pointer is used.
        auto* pMobile = m_pWindow->findChild<NewContactLineEdit*>(QStringLiteral("AddrBookEditDlg_pMobileNum"));
        auto* pWork = m_pWindow->findChild<NewContactLineEdit*>(QStringLiteral("AddrBookEditDlg_pOfficeNum"));
        QVERIFY(pMobile && pWork);
        pMobile->setText(mobile);
        pWork->setText(work);

        // Two ways lead to the save: the form's own signal for a chosen picture, and service
        // notification 320, which the data uses for a language change.
        if (save == QLatin1String("picture"))
            emit pForm->signalSaveImage();
        else
            QCOMPARE(CAddrBookUIService::instance()->Notify(320, 0, 0), 0);
        // The save brings about a new fill of the table. Rows, flags and tools are compared only
        // when it is over, since rowOf reads the rows as they are at that moment.
        QVERIFY(waitForFill());

        // The fill must come back to the same contact; otherwise the flags and tools checked next
        // would speak for another row.
        QCOMPARE(table()->currentRow(), rowOf(row));
        QCOMPARE(m_pWindow->m_bContactHasNumber, offered);
        QCOMPARE(toolEnabled(ADDRBOOK_TB_SEND_SMS), offered);
        QCOMPARE(toolEnabled(ADDRBOOK_TB_CALL), offered);
        QVERIFY(m_listBoxes.isEmpty());
    }

    // The row's memory decides whether it has a work column, not the tree's current node,
    // which a drag hovering over the tree moves (here to the SIM, whose profile has two fields).
    void numberFlagsFollowTheRowsMemory()
    {
        seedLocal();
        QVERIFY(buildWindow());
        {
            // With its signals blocked the tree cannot report its new current item, so the table
            // goes on showing the Local contacts while the tree points to the SIM. The blocker
            // ends with this block, before a row is selected.
            const QSignalBlocker blocker(m_pWindow->m_ptreePhonebook);
            m_pWindow->m_ptreePhonebook->setCurrentItem(m_pWindow->m_pitemSimRoot);
        }
        // Ben is stored as name, empty mobile, 222. Read with the two fields of the SIM profile,
        // only the name and the empty number would be seen and he would seem to have no number at
        // all.
        selectRows({"Ben"});
        QVERIFY(m_pWindow->m_bContactHasNumber);
        QVERIFY(!m_pWindow->m_bContactHasMobile);
        QVERIFY(m_pWindow->m_bContactHasWork);
    }

    void selectionWithoutTableIsNone()
    {
        QVERIFY(buildWindow());
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        // Only the member is null while the status is asked for; the table itself lives on and the
        // saved pointer is put back afterwards.
        m_pWindow->m_ptableContacts = nullptr;
        QCOMPARE(m_pWindow->tableSelectionStatus(), ADDRBOOK_STATUS_NONE);
        m_pWindow->m_ptableContacts = ptable;
    }

    void previewFollowsSelection()
    {
        seedLocal();
        QVERIFY(buildWindow());
        const QString strNothing = trText("IDS_NORECORDSELECT");
        QCOMPARE(previewText(), strNothing);

        selectRows({"Carol"});
        QVERIFY(!m_pWindow->m_bPreviewEmpty);
        QVERIFY(previewText().contains(QStringLiteral("Carol")));
        QVERIFY(previewText().contains(QStringLiteral("333")));

        // Clears the selection but leaves the current cell on Carol. The preview must become empty
        // all the same, so it goes by the selected rows and not by the current one.
        selectRows({});
        QVERIFY(m_pWindow->m_bPreviewEmpty);
        QCOMPARE(previewText(), strNothing);
        // Kept current, never shown.
        QVERIFY(m_pWindow->m_ptextPreview->isHidden());
    }

    void previewMarkup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QStringList>("lines");   // expected among the preview's lines
        QTest::addColumn<QStringList>("links");   // expected link targets
        // Name and remark look like tags but have to arrive as typed. Taken as HTML, "<b>Eve</b>"
        // would be shown as "Eve" and the line would not be found.
        QTest::newRow("brackets are text") << "<b>Eve</b>" << "x<i>y</i>"
                                           << QStringList{"<b>Eve</b>", "x<i>y</i>"}
                                           << QStringList{};
        // Both fields hold a web address, and both are shown, but only the one in the remark may
        // turn into a link.
        QTest::newRow("link in remark only")
            << "http://name.example" << "see http://remark.example"
            << QStringList{"http://name.example", "see http://remark.example"}
            << QStringList{"http://remark.example"};
        QTest::newRow("line feed") << "Fay" << "one\ntwo" << QStringList{"two"} << QStringList{};
        // An entity that was typed is plain text too: "R&amp;D" has to be shown with all its
        // characters and not shortened to "R&D".
        QTest::newRow("entities are text") << "Tom &amp; Jerry" << "R&amp;D"
                                           << QStringList{"Tom &amp; Jerry", "R&amp;D"}
                                           << QStringList{};
    }

    void previewMarkup()
    {
        QFETCH(QString, name);
        QFETCH(QString, remark);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, links);
        // The remark is the sixth value of a Local record; the empty strings before it keep it in
        // its place.
        m_env.AddRecord(PB_MEM_LOCAL, {name, "1", "", "", "", remark});
        QVERIFY(buildWindow());
        table()->setCurrentCell(0, 0);

        const QString strPlain = previewText();
        const QStringList listLines = strPlain.split(QChar(u'\n'));
        // Each expected text has to end one of the preview's lines. The comparison uses endsWith
        // because a line may hold more in front of the value.
        for (const QString& strLine : lines) {
            bool bFound = false;
            for (const QString& strShown : listLines)
                bFound = bFound || strShown.endsWith(strLine);
            QVERIFY2(bFound, qPrintable(strPlain));
        }
        // Catches text that was escaped twice: "<b>" would then come out of the document as
        // "&lt;b&gt;", with the entities still readable.
        QVERIFY2(!strPlain.contains(QStringLiteral("&lt;")), qPrintable(strPlain));

        QTextDocument document;
        document.setHtml(m_pWindow->m_ptextPreview->toHtml());
        QStringList listTargets;
        // Walks through the blocks and their fragments and gathers the target of each fragment
        // formatted as a link. One link can be split over several fragments, which is why
        // duplicates are removed before the lists are compared.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.isAnchor())
                    listTargets.append(format.anchorHref());
            }
        }
        listTargets.removeDuplicates();
        QCOMPARE(listTargets, links);
    }

    // The inline name editor's text reaches the form without double quotes; the form's edit
    // is saved when the selection moves to no row and when it grows to two rows.
    void formEditSavedOrDropped_data()
    {
        QTest::addColumn<bool>("extend");
        QTest::addColumn<QString>("stored");
        QTest::newRow("selection cleared: saved") << false << "Annie";
        QTest::newRow("second row added: saved") << true << "Annie";
    }

    void formEditSavedOrDropped()
    {
        QFETCH(bool, extend);
        QFETCH(QString, stored);
        seedLocal();
        QVERIFY(buildWindow());
        QVERIFY(m_pWindow->m_pdlgContactForm);
        selectRows({"Anna"});
        // The id is read before the edit, because afterwards the row may no longer be found under
        // "Anna". It also serves to read the stored record at the end.
        const int iAnna = GetTableRowData(table()->item(rowOf("Anna"), 0))->iRecordId;
        QCOMPARE(m_pWindow->m_recordShown.m_iID, iAnna);
        QVERIFY(m_pWindow->m_pdlgContactForm->Editable());

        QLineEdit editor;
        // The text is "An"nie with two quote characters. Only the quotes are dropped, not what
        // stands between them, which gives Annie.
        editor.setText(QStringLiteral("\"An\"nie"));
        // Plays the end of an inline edit without opening an editor in the table. The signal
        // carries the line edit, and that is where the new name comes from.
        emit table()->itemDelegate()->closeEditor(&editor);

        if (extend)
            table()->setRangeSelected(QTableWidgetSelectionRange(rowOf("Carol"), 0, rowOf("Carol"),
                                                                 table()->columnCount() - 1),
                                      true);
        else
            table()->clearSelection();
        // Neither no row nor two rows leave a contact to edit, so the edited row is -1 and the
        // form no longer accepts input.
        QCOMPARE(m_pWindow->m_iEditedRow, -1);
        QVERIFY(!m_pWindow->m_pdlgContactForm->Editable());
        QList<QString> listValues;
        // Reads the record back through the logic by its id, so the check covers what was stored
        // and not just what the table or the form shows.
        QCOMPARE(AddrBookLogic::Instance()->GetRecord(PB_MEM_LOCAL, iAnna, listValues), 0);
        QCOMPARE(listValues.value(0), stored);
        QVERIFY(m_listBoxes.isEmpty());
    }

    void tableClickRecordsSource()
    {
        m_env.AddRecord(PB_MEM_SIM, {"Sim1", "222"});
        QVERIFY(buildWindow());
        clickNode(m_pWindow->m_pitemSimRoot);
        // Both members are set to the wrong memory on purpose. After clickNode they might already
        // name the SIM, and then the test could not tell whether the table's click sets them.
        m_pWindow->m_ptreePhonebook->m_enShownMemory = PB_MEM_LOCAL;
        m_pWindow->m_enSourceMemory = PB_MEM_LOCAL;
        for (int i = 0; i < 2; ++i) {
            // Press and release both report the click.
            emit table()->itemClicked(table()->item(0, 0));
            QCOMPARE(m_pWindow->m_ptreePhonebook->m_enShownMemory, PB_MEM_SIM);
            QCOMPARE(m_pWindow->m_ptreePhonebook->m_iShownGroupId, 0);
            QCOMPARE(m_pWindow->m_enSourceMemory, PB_MEM_SIM);
        }
    }

    void sendToSelectedRows_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("sms");
        QTest::addColumn<QString>("mms");
        // Ben has no mobile and is left out without a gap. The two formats differ at the end: the
        // SMS list closes with a separator ("111;333;"), the MMS list does not ("111;333").
        QTest::newRow("one range, one without mobile") << QStringList{"Anna", "Ben", "Carol"}
                                                       << "111;333;" << "111;333";
        // Carol is selected before Anna, yet 111 comes first: the order in which rows were
        // selected does not decide the order of the numbers.
        QTest::newRow("last range first") << QStringList{"Carol", "Anna"} << "111;333;"
                                          << "111;333";
        QTest::newRow("single row") << QStringList{"Carol"} << "333;" << "333";
    }

    void sendToSelectedRows()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, sms);
        QFETCH(QString, mms);
        seedLocal();
        QVERIFY(buildWindow());
        // selectRows adds its rows one at a time. With three names the rows are laid as a single
        // range instead, so that a range of more than one row is covered too.
        if (rows.size() == 3) {
            // One contiguous range of the three rows.
            const int iTop = std::min({rowOf("Anna"), rowOf("Ben"), rowOf("Carol")});
            const int iBottom = std::max({rowOf("Anna"), rowOf("Ben"), rowOf("Carol")});
            // The bounds are taken from the real rows. A distance of 2 proves that the range holds
            // exactly these three contacts and that Dora's row is not among them.
            QCOMPARE(iBottom - iTop, 2);
            table()->setCurrentCell(iTop, 0);
            table()->setRangeSelected(
                QTableWidgetSelectionRange(iTop, 0, iBottom, table()->columnCount() - 1), true);
        } else {
            selectRows(rows);
        }
        m_pWindow->OnButtonClickedSendSMS();
        m_pWindow->OnButtonClickedSendMMS();
        // One entry in each list: all recipients go out together in one request and not in one
        // request per contact.
        QCOMPARE(m_sms.m_listCalls, QStringList{sms + "|"});
        QCOMPARE(m_mms.m_listCalls, QStringList{mms});
    }

    void sendToContactWithoutNumber()
    {
        seedLocal();
        QVERIFY(buildWindow());
        selectRows({"Dora"});
        m_pWindow->OnButtonClickedSendSMS();
        m_pWindow->OnButtonClickedSendCard();
        QVERIFY(m_sms.m_listCalls.isEmpty());
        // The MMS send does not ask for a number.
        m_pWindow->OnButtonClickedSendMMS();
        // The request is made once, with an empty recipient list. That differs from the SMS
        // recorder above, which received no request at all.
        QCOMPARE(m_mms.m_listCalls, QStringList{QString()});
    }

    void sendToGroupNode()
    {
        const int iAnna = m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111"});
        const int iBen = m_env.AddRecord(PB_MEM_LOCAL, {"Ben", ""});
        // Carl has the same mobile as Anna. The expected "111;111;" shows that equal numbers are
        // not merged, while Ben, who has none, adds nothing between them.
        const int iCarl = m_env.AddRecord(PB_MEM_LOCAL, {"Carl", "111"});
        // Belongs to no group. A 999 in the result would mean that the send took the whole
        // phonebook instead of the group.
        m_env.AddRecord(PB_MEM_LOCAL, {"Outsider", "999"});
        const int iGroup = m_env.AddGroup("Friends", 0);
        for (int iId : {iAnna, iBen, iCarl})
            QCOMPARE(AddrBookLogic::Instance()->AddAddrToGroup(PB_MEM_LOCAL, iId, iGroup), 0);
        QVERIFY(buildWindow());
        // The group was added before the window was built, so its node is already in the tree; as
        // the only group it is the first child of the Local root.
        clickNode(m_pWindow->m_pitemLocalRoot->child(0));

        // The tree hands the group shortcuts to the window through its signals.
        emit m_pWindow->m_ptreePhonebook->sendMessage();
        emit m_pWindow->m_ptreePhonebook->sendMmsMessage();
        QCOMPARE(m_sms.m_listCalls, QStringList{"111;111;|"});
        QCOMPARE(m_mms.m_listCalls, QStringList{"111;111"});
    }

    // The send shortcuts go to the whole node while the tree has the focus, else to the
    // selected rows.
    void sendShortcutsFollowTheFocus_data()
    {
        QTest::addColumn<bool>("treeFocused");
        QTest::addColumn<QString>("sms");
        QTest::addColumn<QString>("mms");
        // The doubled separator has no effect on the result, because the comparison in the test
        // drops empty parts. Only the numbers themselves count here.
        QTest::newRow("tree") << true << "111;;333;|" << "111;;333";
        QTest::newRow("table") << false << "333;|" << "333";
    }

    void sendShortcutsFollowTheFocus()
    {
        QFETCH(bool, treeFocused);
        QFETCH(QString, sms);
        QFETCH(QString, mms);
        seedLocal();
        QVERIFY(buildWindow());
        // Carol is selected in both cases. With the focus in the tree 111 must be sent to as well,
        // which shows that the selection is passed over then.
        selectRows({"Carol"});
        m_pWindow->show();
        // A widget has the keyboard focus only in an active window, so the window is shown and
        // waited for before setFocus; otherwise the wait for hasFocus would run out.
        QVERIFY(QTest::qWaitForWindowActive(m_pWindow));
        QWidget* pwidgetFocus = treeFocused ? static_cast<QWidget*>(m_pWindow->m_ptreePhonebook)
                                            : static_cast<QWidget*>(table());
        pwidgetFocus->setFocus(Qt::OtherFocusReason);
        QVERIFY(QTest::qWaitFor([&]() { return pwidgetFocus->hasFocus(); }, 2000));

        m_pWindow->OnShortKeySendSMS();
        m_pWindow->OnShortKeySendMMS();
        QStringList listSms = m_sms.m_listCalls;
        // The size is checked first because first() needs a list that is not empty.
        QCOMPARE(listSms.size(), 1);
        QStringList listMms = m_mms.m_listCalls;
        QCOMPARE(listMms.size(), 1);
        // The node's order is the phonebook's; compare the numbers as sets.
        auto numbers = [](QString strList) {
            strList.remove(QLatin1Char('|'));
            QStringList list = strList.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            list.sort();
            return list;
        };
        QCOMPARE(numbers(listSms.first()), numbers(sms));
        // Checked separately because the lambda throws the separators away: an SMS list closes
        // with one, and no text follows the bar.
        QVERIFY(listSms.first().endsWith(QStringLiteral(";|")));
        QCOMPARE(numbers(listMms.first()), numbers(mms));
    }

    void sendToLocalRootTakesEveryContact()
    {
        seedLocal();
        QVERIFY(buildWindow());
        // No node is clicked beforehand, so the send goes to the node the tree stands on after the
        // window is built, the Local root.
        m_pWindow->OnButtonClickedSendGroupSMS();
        QCOMPARE(m_sms.m_listCalls.size(), 1);
        QStringList listNumbers = m_sms.m_listCalls.first().section('|', 0, 0).split(';');
        // "111;333;" splits into "111", "333" and an empty last part. Taking that part off checks
        // the closing separator, and another empty part, left by Ben or Dora, would make the
        // comparison below fail.
        QCOMPARE(listNumbers.takeLast(), QString());
        listNumbers.sort();
        QCOMPARE(listNumbers, (QStringList{"111", "333"}));
    }

    void nothingSentOrDialledWhenOffline_data()
    {
        QTest::addColumn<bool>("networkUp");
        QTest::addColumn<bool>("radioOff");
        // Each case breaks one condition only: here the network is down with the radio on, in the
        // next the network is up with the radio off. Either one has to be enough to stop all sends
        // and calls.
        QTest::newRow("network down") << false << false;
        QTest::newRow("radio off") << true << true;
    }

    void nothingSentOrDialledWhenOffline()
    {
        QFETCH(bool, networkUp);
        QFETCH(bool, radioOff);
        seedLocal();
        QVERIFY(buildWindow());
        // Anna has every kind of number, so a missing number cannot be the reason that nothing
        // goes out.
        selectRows({"Anna"});
        m_pWindow->OnNetStatusChanged(networkUp);
        m_pWindow->OnRFStatusChanged(radioOff);
        m_pWindow->OnButtonClickedSendSMS();
        m_pWindow->OnButtonClickedSendMMS();
        m_pWindow->OnButtonClickedSendCard();
        m_pWindow->OnButtonClickedSendGroupSMS();
        m_pWindow->OnButtonClickedSendGroupMMS();
        m_pWindow->OnButtonClickedCall();
        m_pWindow->CallMobile();
        m_pWindow->CallWork();
        QVERIFY(m_sms.m_listCalls.isEmpty());
        QVERIFY(m_mms.m_listCalls.isEmpty());
        QVERIFY(m_voice.m_listCalls.isEmpty());
        // The pop-up must not be built either. Online, a contact with a mobile and a work number
        // would get it, as callMenuDialsTheChosenNumber shows.
        QVERIFY(!m_pWindow->m_pactionCallMobile);
    }

    void missingPluginsSendNothing()
    {
        seedLocal();
        QVERIFY(buildWindow());
        selectRows({"Anna"});
        // The plug-ins are taken out only after the window is built, so the window must not go on
        // using one that it could have found earlier.
        container()->UnregisterPlugin(QString::fromLatin1(HostPluginId::SMS));
        container()->UnregisterPlugin(QString::fromLatin1(HostPluginId::MMS));
        m_pWindow->OnButtonClickedSendSMS();
        m_pWindow->OnButtonClickedSendMMS();
        // The second case: not just a plug-in but the whole container is missing, and the card
        // send has to cope with a null container.
        Startup::SetPluginContainer(nullptr);
        m_pWindow->OnButtonClickedSendCard();
        Startup::SetPluginContainer(container());
        QVERIFY(m_sms.m_listCalls.isEmpty());
        QVERIFY(m_mms.m_listCalls.isEmpty());
    }

    // The card carries the name and every number the contact has, each labelled with its
    // own field's caption, in profile order; an empty field adds no line.
    void businessCard_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("lines"); // label id, value
        QTest::newRow("Local: mobile and work")
            << false << QStringList{"Pia Bild", "+491701111111", "+493022222222"}
            << QStringList{"ID_STR_NAME", "Pia Bild", "ID_STR_MOBILE_PHONE", "+491701111111",
                           "ID_STR_BUSINESS_PHONE", "+493022222222"};
        QTest::newRow("Local: every number")
            << false << QStringList{"Anna", "111", "211", "311"}
            << QStringList{"ID_STR_NAME", "Anna", "ID_STR_MOBILE_PHONE", "111",
                           "ID_STR_BUSINESS_PHONE", "211", "ID_STR_HOME_PHONE", "311"};
        // The empty mobile is skipped, but the captions must not move up with it: 222 keeps the
        // business caption and 322 the home caption.
        QTest::newRow("Local: work and home")
            << false << QStringList{"Ben", "", "222", "322"}
            << QStringList{"ID_STR_NAME", "Ben", "ID_STR_BUSINESS_PHONE", "222",
                           "ID_STR_HOME_PHONE", "322"};
        // The only number of a SIM contact is labelled with the caption of the mobile.
        QTest::newRow("SIM") << true << QStringList{"Sim1", "222"}
                             << QStringList{"ID_STR_NAME", "Sim1", "ID_STR_MOBILE_PHONE", "222"};
        QTest::newRow("empty name")
            << false << QStringList{"", "111", "211"}
            << QStringList{"ID_STR_MOBILE_PHONE", "111", "ID_STR_BUSINESS_PHONE", "211"};
    }

    void businessCard()
    {
        QFETCH(bool, sim);
        QFETCH(QStringList, values);
        QFETCH(QStringList, lines);
        m_env.AddRecord(sim ? PB_MEM_SIM : PB_MEM_LOCAL, values);
        QVERIFY(buildWindow());
        // The window starts with the Local contacts, so the SIM contact is in row 0 only after its
        // node has been clicked.
        if (sim)
            clickNode(m_pWindow->m_pitemSimRoot);
        table()->setCurrentCell(0, 0);
        m_pWindow->OnButtonClickedSendCard();

        QString strCard;
        // The list holds pairs, so the index moves by two. Each pair becomes caption, " : ", value
        // and a line feed, and the last line has its line feed as well.
        for (int i = 0; i < lines.size(); i += 2)
            strCard += trText(qPrintable(lines.at(i))) + " : " + lines.at(i + 1) + "\n";
        // The card is passed as the text of a message without recipients, so the entry starts with
        // the bar.
        QCOMPARE(m_sms.m_listCalls, QStringList{"|" + strCard});
    }

    void callsPickTheNumber_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("work");
        QTest::addColumn<QStringList>("dialled");
        QTest::addColumn<bool>("menu");
        QTest::newRow("mobile only") << false << "111" << "" << QStringList{"111/0"} << false;
        QTest::newRow("work only") << false << "" << "222" << QStringList{"222/0"} << false;
        // With two numbers nothing may be dialled yet; the pop-up opens and waits for a choice.
        QTest::newRow("both: pop-up") << false << "111" << "222" << QStringList{} << true;
        QTest::newRow("none") << false << "" << "" << QStringList{} << false;
        // The test writes only name and number to the SIM, so the empty work value is not used.
        QTest::newRow("SIM: two fields") << true << "333" << "" << QStringList{"333/0"} << false;
    }

    void callsPickTheNumber()
    {
        QFETCH(bool, sim);
        QFETCH(QString, mobile);
        QFETCH(QString, work);
        QFETCH(QStringList, dialled);
        QFETCH(bool, menu);
        if (sim)
            m_env.AddRecord(PB_MEM_SIM, {"Someone", mobile});
        else
            m_env.AddRecord(PB_MEM_LOCAL, {"Someone", mobile, work});
        QVERIFY(buildWindow());
        if (sim)
            clickNode(m_pWindow->m_pitemSimRoot);
        table()->setCurrentCell(0, 0);
        m_pWindow->OnButtonClickedCall();
        QCOMPARE(m_voice.m_listCalls, dialled);
        // The mobile action is created together with the pop-up, so a null pointer means that the
        // call was made, or refused, without a menu.
        QCOMPARE(m_pWindow->m_pactionCallMobile != nullptr, menu);
    }

    void callMenuDialsTheChosenNumber()
    {
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111", "222"});
        QVERIFY(buildWindow());
        table()->setCurrentCell(0, 0);
        m_pWindow->OnButtonClickedCall();
        // A QPointer becomes null when its action is deleted, so the checks that follow would
        // notice an action that is gone.
        QPointer<QAction> pactionMobile = m_pWindow->m_pactionCallMobile;
        QPointer<QAction> pactionWork = m_pWindow->m_pactionCallWork;
        QVERIFY(pactionMobile && pactionWork);
        QCOMPARE(pactionMobile->text(), trText("IDS_PMMENU_CALL_MOBILE"));
        QCOMPARE(pactionWork->text(), trText("IDS_PMMENU_CALL_WORK"));
        // Reaches the menu through the action: the first object it is associated with has to be a
        // QMenu.
        QMenu* pmenu = qobject_cast<QMenu*>(pactionMobile->associatedObjects().value(0));
        QVERIFY(pmenu);
        QCOMPARE(pmenu->actions(), (QList<QAction*>{pactionMobile, pactionWork}));
        QVERIFY(pmenu->isVisible());
        QVERIFY(m_voice.m_listCalls.isEmpty());

        pactionWork->trigger();
        QCOMPARE(m_voice.m_listCalls, QStringList{"222/0"});
        // The entries stay usable after one of them was chosen, and each one keeps its own number.
        pactionMobile->trigger();
        QCOMPARE(m_voice.m_listCalls, (QStringList{"222/0", "111/0"}));
    }

    void noCallForSeveralRows()
    {
        seedLocal();
        QVERIFY(buildWindow());
        selectRows({"Anna", "Carol"});
        m_pWindow->OnButtonClickedCall();
        // CallMobile and CallWork are called directly, past the disabled tool, so they have to
        // turn down a selection of several rows themselves.
        m_pWindow->CallMobile();
        m_pWindow->CallWork();
        QVERIFY(m_voice.m_listCalls.isEmpty());
    }

    // The pop-up's entries dial the numbers it offered, whatever row is current when one is
    // chosen; the same pop-up serves every call.
    void callPopUpKeepsItsNumbers()
    {
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111", "211"});
        m_env.AddRecord(PB_MEM_LOCAL, {"Ben", "122", "222"});
        QVERIFY(buildWindow());
        selectRows({"Anna"});
        m_pWindow->OnButtonClickedCall();
        QPointer<QAction> pactionWork = m_pWindow->m_pactionCallWork;
        QVERIFY(pactionWork);
        QMenu* pmenu = m_pWindow->m_pmenuCall;
        QVERIFY(pmenu && pmenu->isVisible());
        // The number of menus below the window is taken while the pop-up exists. Three more calls
        // must leave it unchanged, so no menu is added per call.
        const int iMenus = int(m_pWindow->findChildren<QMenu*>().size());

        // Ben's work number is 222 and Anna's is 211, so the dialled number tells whether the
        // entry uses the offer made for Anna or the row that is current now.
        selectRows({"Ben"});
        pactionWork->trigger();
        QCOMPARE(m_voice.m_listCalls, QStringList{"211/0"});

        // Ben's row is current during these calls. They give his numbers to the existing entries,
        // and so the mobile entry dials 122 afterwards.
        for (int i = 0; i < 3; ++i)
            m_pWindow->OnButtonClickedCall();
        QCOMPARE(m_pWindow->m_pmenuCall, pmenu);
        QCOMPARE(m_pWindow->m_pactionCallWork, pactionWork.data());
        QCOMPARE(int(m_pWindow->findChildren<QMenu*>().size()), iMenus);
        QCOMPARE(pmenu->actions().size(), 2);
        m_pWindow->m_pactionCallMobile->trigger();
        QCOMPARE(m_voice.m_listCalls, (QStringList{"211/0", "122/0"}));
    }

    // Calls withdrawn by the host (784, 785, 786): every call entry is disabled at once and no
    // path dials; given back (787), the call follows the selection again.
    void callPermissionDecidesEveryCallPath_data()
    {
        QTest::addColumn<int>("notification");
        QTest::newRow("784") << 784;
        QTest::newRow("785") << 785;
        QTest::newRow("786") << 786;
    }

    void callPermissionDecidesEveryCallPath()
    {
        QFETCH(int, notification);
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111", "211"});
        QVERIFY(buildWindow());
        selectRows({"Anna"});
        QVERIFY(toolEnabled(ADDRBOOK_TB_CALL));
        // Opened while calls are still permitted, so that the pop-up's entries exist and hold
        // numbers when they are tried after the withdrawal.
        m_pWindow->OnButtonClickedCall();
        QVERIFY(m_pWindow->m_pmenuCall && m_pWindow->m_pmenuCall->isVisible());
        // Looks an entry up among the table menu's actions at each use, so the result is the
        // action that is in the list at that moment.
        auto callEntry = [this](const char* pszId) {
            return m_pWindow->getAction(QString::fromLatin1(pszId), m_pWindow->m_listTableMenuActions);
        };
        QVERIFY(callEntry("IDS_PMMENU_CALL") && callEntry("IDS_PMMENU_CALL_MOBILE")
                && callEntry("IDS_PMMENU_CALL_WORK"));

        QCOMPARE(CAddrBookUIService::instance()->Notify(notification, 0, 0), 0);
        QVERIFY(!toolEnabled(ADDRBOOK_TB_CALL));
        // Only calls are withdrawn; sending stays available for the same row.
        QVERIFY(toolEnabled(ADDRBOOK_TB_SEND_SMS));
        // Opening the context menu applies its rules again.
        m_pWindow->updateContextMenu(ADDRBOOK_STATUS_SINGLE_ROW);
        for (const char* pszId : {"IDS_PMMENU_CALL", "IDS_PMMENU_CALL_MOBILE", "IDS_PMMENU_CALL_WORK"})
            QVERIFY2(!callEntry(pszId)->isEnabled(), pszId);
        // Tries the ways to a call one after the other: the tool's handler, the two direct
        // functions, an entry of the open pop-up, an entry of the table menu and the shortcut's
        // signal. Disabling the entries is not enough, since the direct calls do not pass through
        // them.
        m_pWindow->OnButtonClickedCall();
        m_pWindow->CallMobile();
        m_pWindow->CallWork();
        m_pWindow->m_pactionCallWork->trigger();
        callEntry("IDS_PMMENU_CALL")->trigger();
        emit m_pWindow->m_pshortcutCall->activated();
        QVERIFY(m_voice.m_listCalls.isEmpty());

        QCOMPARE(CAddrBookUIService::instance()->Notify(787, 0, 0), 0);
        QVERIFY(toolEnabled(ADDRBOOK_TB_CALL));
        QVERIFY(callEntry("IDS_PMMENU_CALL")->isEnabled());
        // No new call was started after 787. The pop-up entry still holds the 211 it was given
        // before the withdrawal and dials it as soon as calls are permitted again.
        m_pWindow->m_pactionCallWork->trigger();
        QCOMPARE(m_voice.m_listCalls, QStringList{"211/0"});
    }

    // Withdrawn, the calls of the mobile and work entries go off at once, without waiting for
    // the menu to open again.
    void callPermissionWithdrawnDisablesNumberEntries_data()
    {
        QTest::addColumn<int>("notification");
        QTest::newRow("784") << 784;
        QTest::newRow("785") << 785;
        QTest::newRow("786") << 786;
    }

    void callPermissionWithdrawnDisablesNumberEntries()
    {
        QFETCH(int, notification);
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111", "211"});
        QVERIFY(buildWindow());
        selectRows({"Anna"});
        // Puts the number entries into the state of an opened menu, enabled for Anna's two
        // numbers. updateContextMenu is not called again in this test, so only the notification
        // can switch them off.
        m_pWindow->updateContextMenu(ADDRBOOK_STATUS_SINGLE_ROW);
        const QList<const char*> listIds{"IDS_PMMENU_CALL_MOBILE", "IDS_PMMENU_CALL_WORK"};
        for (const char* pszId : listIds) {
            QAction* pAction =
                m_pWindow->getAction(QString::fromLatin1(pszId), m_pWindow->m_listTableMenuActions);
            QVERIFY2(pAction && pAction->isEnabled(), pszId);
        }

        QCOMPARE(CAddrBookUIService::instance()->Notify(notification, 0, 0), 0);
        for (const char* pszId : listIds) {
            QAction* pAction =
                m_pWindow->getAction(QString::fromLatin1(pszId), m_pWindow->m_listTableMenuActions);
            QVERIFY2(!pAction->isEnabled(), pszId);
        }
    }

    // The number chooser asks when OK is pressed: with calls withdrawn while it was open it
    // says why and stays; given back, OK dials.
    void chooserOkFollowsCallPermission()
    {
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111", "211"});
        QVERIFY(buildWindow());
        selectRows({"Anna"});
        ChoosePhoneNumber* pChooser = m_pWindow->m_pChoosePhoneNumber;
        QVERIFY(pChooser);
        // Numbers and captions are parallel lists. The test chooses nothing, so OK dials the first
        // number, 111.
        pChooser->ShowPhoneNumDlg(m_pWindow, {"111", "211"}, {"Mobile", "Work"});
        // GetFrame serves as the sign for open or closed: it is set while the chooser is shown and
        // null once the call has been made.
        QVERIFY(pChooser->GetFrame());
        // The button is looked up at each click through the current frame, so no pointer to it is
        // kept while the chooser may close.
        const auto clickOk = [pChooser]() {
            pChooser->GetFrame()->findChild<QPushButton*>(QStringLiteral("ChoosePhoneNumber_buttonOk"))->click();
        };

        QCOMPARE(CAddrBookUIService::instance()->Notify(785, 0, 0), 0);
        clickOk();
        QVERIFY(m_voice.m_listCalls.isEmpty());
        QCOMPARE(m_listBoxes, QStringList{trText("IDS_CALL_NOT_PERMITTED")});
        // The refusal leaves the chooser open, so the same dialog can be used for the second
        // attempt.
        QVERIFY(pChooser->GetFrame());

        QCOMPARE(CAddrBookUIService::instance()->Notify(787, 0, 0), 0);
        clickOk();
        QCOMPARE(m_voice.m_listCalls, QStringList{"111/0"});
        QVERIFY(!pChooser->GetFrame());
        // The one box is the one from the refusal; the successful call adds no message.
        QCOMPARE(m_listBoxes.size(), 1);
    }

    // A call dials only what a dial string holds; a recipient stays one number.
    void dialAndRecipientCleaning_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("dialled");
        QTest::addColumn<QString>("sms");
        // The semicolon and the comma are removed from both results, because in a recipient list
        // they would split one number into several. Spaces and brackets are removed only for
        // dialling and stay in the recipient.
        QTest::newRow("separators and brackets")
            << "+49 (30) 123;456,789" << QStringList{"+4930123456789/0"} << "+49 (30) 123456789;|";
        QTest::newRow("pauses and codes kept") << "*31#0301p2w3" << QStringList{"*31#0301p2w3/0"}
                                               << "*31#0301p2w3;|";
        // Nothing that can be dialled is left, so no call is made at all, not even one with an
        // empty number. The recipient is passed on as it is stored.
        QTest::newRow("nothing to dial") << "(call me)" << QStringList{} << "(call me);|";
        // Without its separators the recipient is empty, and only the separator that closes the
        // list remains: ";|".
        QTest::newRow("separators only") << ";,;" << QStringList{} << ";|";
        // Digits of another script are dialled as the ASCII digits the phonebook stores.
        QTest::newRow("arabic-indic digits")
            << QString::fromUtf8("٠١٧١ ٥٥")
            << QStringList{"017155/0"} << QString::fromUtf8("٠١٧١ ٥٥;|");
    }

    void dialAndRecipientCleaning()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, dialled);
        QFETCH(QString, sms);
        // Written past the form's input rules, as an import or another program may.
        QVERIFY(addRawLocal("Anna", stored) > 0);
        QVERIFY(buildWindow());
        selectRows({"Anna"});
        m_pWindow->OnButtonClickedCall();
        QCOMPARE(m_voice.m_listCalls, dialled);
        // Emptied in between so that CallMobile is compared on its own. Anna has just one number,
        // so both ways must dial the same string.
        m_voice.m_listCalls.clear();
        m_pWindow->CallMobile();
        QCOMPARE(m_voice.m_listCalls, dialled);
        m_pWindow->OnButtonClickedSendSMS();
        QCOMPARE(m_sms.m_listCalls, QStringList{sms});
    }

    void tableCallSignalNeedsVoicePlugin_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("voice call loaded") << true;
        QTest::newRow("voice call missing") << false;
    }

    void tableCallSignalNeedsVoicePlugin()
    {
        QFETCH(bool, loaded);
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111"});
        // The plug-in is missing while the table is connected, both when the window is built and
        // in the calls below; it is registered again only after that.
        if (!loaded)
            container()->UnregisterPlugin(QString::fromLatin1(HostPluginId::VoiceCall));
        QVERIFY(buildWindow());
        table()->setCurrentCell(0, 0);
        // A table connected again (after a tree node was removed) still dials once.
        m_pWindow->disconnectHandlersForTable();
        m_pWindow->connectHandlersForTable();
        // The handlers are connected a second time without a disconnect in between. A doubled
        // connection would show as two entries of "111/0".
        m_pWindow->connectHandlersForTable();
        // The dialler is back before the signal: only the connection decides.
        registerPlugins();
        emit table()->makeCall();
        // In the missing case the recorder could take the call again by now, but the signal was
        // left unconnected, so the list stays empty.
        QCOMPARE(m_voice.m_listCalls, loaded ? QStringList{"111/0"} : QStringList{});
    }
};

// The tests create widgets, which need a full QApplication.
QTEST_MAIN(TestAddrBookSend)
#include "tst_send.moc"
