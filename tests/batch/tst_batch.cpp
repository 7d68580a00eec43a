// The main window's batch runs through the real service and SDK: delete and remove from
// group, import runs, copy and move between the SIM and Local, drops on the tree, with the
// progress dialog, the capacity rule and the notifications sent to the host.
#include <QAction>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QTableWidgetSelectionRange>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "AddrBookEditDlg.h"
#include "AddrBookTableWidget.h"
#include "AddrBookTestDrag.h"
#include "AddrBookWaitingDlg.h"
#include "AddrBookWindowTestFixture.h"
#include "Change.h"
#include "HostInterfaceIds.h"
#include "INotifyService.h"
#include "NewContactLineEdit.h"
#include "PBTreeWidget.h"
#include "Startup.h"
#include "ZOLEamilLineEdit.h"
#include "ZOLNewContactLineEdit.h"

// Records every push the address book sends, as "push 290 4 111".
using RecordingNotifyService = AddrBookTestNotifyService;

using Rows = QList<QStringList>;

// The total of the progress dialog each time it is shown.
class ProgressTotalRecorder : public QObject
{
public:
    QList<int> m_listTotals;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show) {
            if (auto* pDialog = dynamic_cast<ABWaitingDlg*>(pObject)) {
                if (auto* pBar = pDialog->findChild<QProgressBar*>())
                    m_listTotals.append(pBar->maximum());
            }
        }
        return false;
    }
};

class TestAddrBookBatch : public QObject, public AddrBookWindowTestFixture
{
    Q_OBJECT

public:
    TestAddrBookBatch() : AddrBookWindowTestFixture(RecordingNotifyService::Pushes) {}

private:
    QList<MessageBoxCall> m_listBoxes;
    int m_iQuestionAnswer = QMessageBox::Ok;

    static QString T(const char* pszId)
    {
        return Change::tr(QString::fromLatin1(pszId), QStringLiteral("AddrBookUIPlugin"));
    }

    // Until the run's OnFinished has been handled and the node it re-reads is filled.
    bool waitForBatch()
    {
        // A drop is completed by a queued selection change.
        QCoreApplication::sendPostedEvents();
        if (!QTest::qWaitFor([&]() { return !m_pWindow->m_bOperationRunning; }, 20000))
            return false;
        return waitForFill();
    }

    void selectRows(int iTop, int iBottom)
    {
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        ptable->setRangeSelected(
            QTableWidgetSelectionRange(iTop, 0, iBottom, ptable->columnCount() - 1), true);
    }

    void selectAll()
    {
        selectRows(0, m_pWindow->m_ptableContacts->rowCount() - 1);
    }

    // The stored records of a memory (or a Local group), each as its values, sorted.
    static Rows stored(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId = 0)
    {
        QList<AddrBookRecord> listRecords;
        AddrBookLogic::Instance()->GetRecordInGroup(listRecords, enType, iGroupId);
        Rows rows;
        for (const AddrBookRecord& record : listRecords)
            rows.append(QStringList(record.m_listData));
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    static QStringList padded(_KRVO_EN_PHONEBOOK_MEMORY enType, const QStringList& listValues)
    {
        QList<AddrBookField> listFields;
        AddrBookLogic::Instance()->GetAllFields(listFields, enType);
        QStringList listPadded = listValues;
        while (listPadded.size() < listFields.size())
            listPadded.append(QString());
        return listPadded;
    }

    QStringList informationTexts() const
    {
        QStringList listTexts;
        for (const MessageBoxCall& call : m_listBoxes) {
            if (call.icon == QMessageBox::Information)
                listTexts.append(call.text);
        }
        return listTexts;
    }

    int questionCount() const
    {
        return int(std::count_if(m_listBoxes.begin(), m_listBoxes.end(), [](const MessageBoxCall& c) {
            return c.icon == QMessageBox::Question;
        }));
    }

    void showWindow()
    {
        QVERIFY(AddrBookTestService::ShowWindow(m_pWindow, m_pWindow->m_ptreePhonebook));
    }

    // New contact as the toolbar, the table menu and the import entry offer it.
    QList<bool> newContactOffered() const
    {
        QList<bool> listOffered{m_pWindow->m_bNewContactAllowed, toolEnabled(ADDRBOOK_TB_NEW)};
        for (const char* pszId : {"IDS_PMMENU_ADD", "IDS_IMPORT_PHONEBOOK"}) {
            QAction* pAction =
                m_pWindow->getAction(QString::fromLatin1(pszId), m_pWindow->m_listTableMenuActions);
            listOffered.append(pAction && pAction->isEnabled());
        }
        return listOffered;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setUpWindowTests());
        QVERIFY(registerNotifyService());
    }

    void init()
    {
        resetWindowTest();
        m_listBoxes.clear();
        m_iQuestionAnswer = QMessageBox::Ok;
        CommonUtils::SetMessageBoxHook([this](const MessageBoxCall& call) {
            m_listBoxes.append(call);
            return call.icon == QMessageBox::Question ? m_iQuestionAnswer : int(QMessageBox::Ok);
        });
    }

    void cleanup()
    {
        CommonUtils::SetMessageBoxHook({});
        endWindowTest();
    }

    // Rows 0-9 of Local with the numbers 100..109; the deleted ones are announced in the
    // order the run takes them: the range selected last first, each from its top row.
    void deleteSelectedRows_data()
    {
        QTest::addColumn<QList<int>>("ranges");
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("announced");
        QTest::addColumn<int>("left");

        QTest::newRow("two ranges") << QList<int>{2, 3, 7, 9} << false << int(QMessageBox::Ok)
                                    << QStringList{"107", "108", "109", "102", "103"} << 5;
        QTest::newRow("declined") << QList<int>{2, 3} << false << int(QMessageBox::Cancel)
                                  << QStringList{} << 10;
        QTest::newRow("delete all") << QList<int>{} << true << int(QMessageBox::Ok)
                                    << QStringList{"100", "101", "102", "103", "104", "105",
                                                   "106", "107", "108", "109"}
                                    << 0;
    }

    void deleteSelectedRows()
    {
        QFETCH(QList<int>, ranges);
        QFETCH(bool, all);
        QFETCH(int, answer);
        QFETCH(QStringList, announced);
        QFETCH(int, left);
        for (int i = 0; i < 10; ++i)
            m_env.AddRecord(PB_MEM_LOCAL, {QStringLiteral("P%1").arg(i), QString::number(100 + i)});
        QVERIFY(buildWindow());
        QCOMPARE(m_pWindow->m_ptableContacts->rowCount(), 10);
        m_iQuestionAnswer = answer;
        for (int i = 0; i + 1 < ranges.size(); i += 2)
            selectRows(ranges.at(i), ranges.at(i + 1));

        if (all)
            m_pWindow->OnButtonClickedDeleteAllContact();
        else
            m_pWindow->OnButtonClickedDeleteContact();
        QVERIFY(waitForBatch());

        QCOMPARE(questionCount(), 1);
        QStringList listExpected;
        for (const QString& strNumber : announced)
            listExpected.append(QStringLiteral("push 290 4 ") + strNumber);
        QCOMPARE(m_notify.Pushed(ADDRBOOK_NOTIFY_CONTACT_DELETED), listExpected);
        QCOMPARE(int(stored(PB_MEM_LOCAL).size()), left);
        QCOMPARE(m_pWindow->m_ptableContacts->rowCount(), left);
        QVERIFY(!m_pWindow->m_bDeletingContacts || answer == QMessageBox::Ok);
        if (answer == QMessageBox::Ok) {
            QCOMPARE(m_pWindow->m_enOperation, ADDRBOOK_OPERATION_NONE);
            // The cached used count followed every deletion.
            QCOMPARE(m_pWindow->m_iLocalUsed, left);
        }
    }

    // Taking contacts out of a group asks nothing, announces nothing, keeps them in Local
    // and leaves the memory's used count alone.
    void removeFromGroup()
    {
        QList<int> listIds;
        for (int i = 0; i < 3; ++i)
            listIds.append(m_env.AddRecord(PB_MEM_LOCAL, {QStringLiteral("G%1").arg(i), "5"}));
        m_env.AddRecord(PB_MEM_LOCAL, {"Outside", "6"});
        const int iGroup = m_env.AddGroup("Team", 0);
        for (int iId : listIds)
            AddrBookLogic::Instance()->AddAddrToGroup(PB_MEM_LOCAL, iId, iGroup);
        QVERIFY(buildWindow());
        QTreeWidgetItem* pitemGroup = groupNode("Team");
        QVERIFY(pitemGroup);
        clickNode(pitemGroup);
        QCOMPARE(m_pWindow->m_ptableContacts->rowCount(), 3);
        selectRows(0, 1);

        m_pWindow->OnRemoveFromGroupClicked();
        QVERIFY(waitForBatch());

        QVERIFY(m_listBoxes.isEmpty());
        QVERIFY(m_notify.m_listMessages.isEmpty());
        QCOMPARE(int(stored(PB_MEM_LOCAL).size()), 4);
        QCOMPARE(stored(PB_MEM_LOCAL, iGroup), Rows{padded(PB_MEM_LOCAL, {"G2", "5"})});
        QCOMPARE(m_pWindow->m_ptreePhonebook->currentItem(), pitemGroup);
        QCOMPARE(tableNames(), QStringList{"G2"});
        QCOMPARE(m_pWindow->m_iLocalUsed, 4);
    }

    // Cancel pressed while the second result is handled: the third result sees it and
    // stops the worker, the rest stays untouched and no progress dialog is left.
    void cancelDeleteMidBatch()
    {
        for (int i = 0; i < 6; ++i)
            m_env.AddRecord(PB_MEM_LOCAL, {QStringLiteral("C%1").arg(i), "7"});
        QVERIFY(buildWindow());
        selectAll();
        int iResults = 0;
        connect(&m_pWindow->m_threadOperation, &AddrBookThread::delResult, this, [&]() {
            if (++iResults == 2)
                AddrBookWaitingDlg::GetWaitingDlgInstance(m_pWindow)->OnCancelClicked();
        });

        m_pWindow->OnButtonClickedDeleteContact();
        QVERIFY(waitForBatch());

        QCOMPARE(iResults, 3);
        QCOMPARE(int(stored(PB_MEM_LOCAL).size()), 3);
        QCOMPARE(m_pWindow->m_ptableContacts->rowCount(), 3);
        QVERIFY(!m_pWindow->m_pWaitingDlg);
        QVERIFY(!m_pWindow->findChild<AddrBookWaitingDlg*>());
    }

    // While a run goes on the worker is not handed another list: the second run is refused
    // and the first one ends with all its records.
    void secondRunWhileRunningIsRefused()
    {
        for (int i = 0; i < 4; ++i)
            m_env.AddRecord(PB_MEM_LOCAL, {QStringLiteral("R%1").arg(i), "9"});
        QVERIFY(buildWindow());
        selectAll();
        m_pWindow->OnButtonClickedDeleteContact();
        QVERIFY(m_pWindow->m_bOperationRunning);
        AddrBookRecord record;
        record.m_listData = padded(PB_MEM_LOCAL, {"Late", "1"});
        m_pWindow->addImportedRecords(PB_MEM_LOCAL, {record}, 0);
        QVERIFY(waitForBatch());

        QVERIFY(stored(PB_MEM_LOCAL).isEmpty());
        QCOMPARE(m_notify.Pushed(ADDRBOOK_NOTIFY_CONTACT_DELETED).size(), 4);
        QVERIFY(m_notify.Pushed(ADDRBOOK_NOTIFY_CONTACT_ADDED).isEmpty());
        QVERIFY(informationTexts().isEmpty());
    }

    // Closing the window in the middle of a run neither hangs nor leaves the progress
    // dialog's singleton behind for the next window.
    void windowClosedMidBatch()
    {
        for (int i = 0; i < 5; ++i)
            m_env.AddRecord(PB_MEM_LOCAL, {QStringLiteral("W%1").arg(i), "4"});
        QVERIFY(buildWindow());
        selectAll();
        m_pWindow->OnButtonClickedDeleteContact();
        QVERIFY(m_pWindow->m_bOperationRunning);
        m_env.DestroyService();

        QVERIFY(buildWindow());
        selectAll();
        m_pWindow->OnButtonClickedDeleteAllContact();
        QVERIFY(waitForBatch());
        QVERIFY(stored(PB_MEM_LOCAL).isEmpty());
    }

    // A node chosen with the keyboard is shown; while a drag hovers over the tree the
    // current node only marks the drop target; a drag leaving the table brings the shown
    // node back.
    void treeSelectionShowsNode()
    {
        m_env.AddRecord(PB_MEM_LOCAL, {"Lou", "1"});
        m_env.AddRecord(PB_MEM_SIM, {"Sid", "2"});
        QVERIFY(buildWindow());
        PBTreeWidget* ptree = m_pWindow->m_ptreePhonebook;

        ptree->m_bHandleSelection = false;
        ptree->setCurrentItem(m_pWindow->m_pitemSimRoot);
        QVERIFY(waitForFill());
        QCOMPARE(tableNames(), QStringList{"Lou"});
        emit m_pWindow->m_ptableContacts->dragTargetChanged(ptree);
        QCOMPARE(ptree->currentItem(), m_pWindow->m_pitemLocalRoot);

        ptree->m_bHandleSelection = true;
        ptree->setCurrentItem(m_pWindow->m_pitemSimRoot);
        QVERIFY(waitForFill());
        QCOMPARE(tableNames(), QStringList{"Sid"});
        QCOMPARE(ptree->m_pitemShown, m_pWindow->m_pitemSimRoot);
        QCOMPARE(ptree->currentItem(), m_pWindow->m_pitemSimRoot);
    }

    // An import cancelled after two of five results still shows its summary, with the
    // record in flight counted.
    void cancelImportShowsCountsReached()
    {
        QVERIFY(buildWindow());
        QList<AddrBookRecord> listRecords;
        for (int i = 0; i < 5; ++i) {
            AddrBookRecord record;
            record.m_listData = padded(PB_MEM_LOCAL, {QStringLiteral("I%1").arg(i), "8"});
            listRecords.append(record);
        }
        int iResults = 0;
        connect(&m_pWindow->m_threadOperation, &AddrBookThread::addResult, this, [&]() {
            if (++iResults == 2)
                AddrBookWaitingDlg::GetWaitingDlgInstance(m_pWindow)->OnCancelClicked();
        });

        m_pWindow->addImportedRecords(PB_MEM_LOCAL, listRecords, 0);
        QVERIFY(waitForBatch());

        QCOMPARE(int(stored(PB_MEM_LOCAL).size()), 3);
        QCOMPARE(informationTexts(),
                 QStringList{T("IDS_IMPORT_TOTAL_NUMBER") + "5" + T("IDS_IMPORT_IMPORTED_NUMBER") + "3"});
        QCOMPARE(m_notify.Pushed(ADDRBOOK_NOTIFY_CONTACT_ADDED).size(), 3);
    }

    // A copy stops at the record that fills the SIM and says how many made it; no summary.
    // A SIM already full refuses the run with the same message and leaves no progress dialog up.
    void fullDestinationStopsCopy_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("copied");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("room for three of five") << 3 << 3 << QStringList{T("IDS_MOVE_REC_DEV_FULL") + "3"};
        QTest::newRow("room for all five") << 5 << 5
            << QStringList{T("IDS_MOVE_REC_DEV_FULL") + "5"};
        QTest::newRow("room for more") << 10 << 5
            << QStringList{T("IDS_COPY_COMPLETE") + " " + T("IDS_TOTAL_COUNT") + "5"
                           + T("IDS_SUCCESS_COUNT") + "5"};
        QTest::newRow("already full") << 0 << 0 << QStringList{T("IDS_MOVE_REC_DEV_FULL") + "0"};
    }

    void fullDestinationStopsCopy()
    {
        QFETCH(int, capacity);
        QFETCH(int, copied);
        QFETCH(QStringList, texts);
        for (int i = 0; i < 5; ++i)
            m_env.AddRecord(PB_MEM_LOCAL, {QStringLiteral("F%1").arg(i), QString::number(20 + i)});
        KRVO_Sim_SetCapacity(PB_MEM_SIM, capacity);
        QVERIFY(buildWindow());
        selectAll();

        m_pWindow->OnClickCopyToSIM();
        QVERIFY(waitForBatch());

        QCOMPARE(int(stored(PB_MEM_SIM).size()), copied);
        QCOMPARE(informationTexts(), texts);
        QCOMPARE(m_notify.Pushed(ADDRBOOK_NOTIFY_CONTACT_ADDED).size(), copied);
        QVERIFY(!m_pWindow->m_pWaitingDlg);
        QVERIFY(!m_pWindow->findChild<AddrBookWaitingDlg*>());
        QCOMPARE(m_pWindow->m_iSimUsed, copied);
        QCOMPARE(m_pWindow->m_iSimCapacity, capacity);
        QCOMPARE(int(stored(PB_MEM_LOCAL).size()), 5);
    }

    // The progress dialog that opens while the list is built counts the selected rows, also
    // while a fill has the columns after the name hidden.
    void progressCountsSelectedRows()
    {
        for (int i = 0; i < 4; ++i)
            m_env.AddRecord(PB_MEM_LOCAL, {QStringLiteral("P%1").arg(i), QString::number(40 + i)});
        QVERIFY(buildWindow());
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        for (int c = 1; c < ptable->columnCount(); ++c)
            ptable->setColumnHidden(c, true);
        selectRows(1, 2);
        ProgressTotalRecorder recorder;
        qApp->installEventFilter(&recorder);

        m_pWindow->OnClickCopyToSIM();
        QVERIFY(waitForBatch());
        qApp->removeEventFilter(&recorder);

        QVERIFY(!recorder.m_listTotals.isEmpty());
        QCOMPARE(recorder.m_listTotals.first(), 2);
        QCOMPARE(int(stored(PB_MEM_SIM).size()), 2);
    }

    // The name is cut to the destination's limit; a profile that gives none (here one that
    // cannot be read) keeps it whole.
    void nameCutFollowsTheDestinationsLimit_data()
    {
        QTest::addColumn<bool>("profileReadable");
        QTest::addColumn<QString>("name");
        QTest::newRow("SIM limit") << true << "Bartholomew Ha";
        QTest::newRow("no limit") << false << "Bartholomew Hansen";
    }

    void nameCutFollowsTheDestinationsLimit()
    {
        QFETCH(bool, profileReadable);
        QFETCH(QString, name);
        QVERIFY(buildWindow());
        m_pWindow->m_enDestinationMemory = PB_MEM_SIM;
        if (!profileReadable) {
            // Another card, whose profile is read anew, and that read fails.
            QCOMPARE(KRVO_Sim_SetSimType(KRVO_SIM_USIM), KRVO_OK);
            KRVO_Sim_SetFault("KRVO_PBSrv_GetProfile", KRVO_ERR_FAILED, -1);
        }
        QList<QString> listValues{QStringLiteral("Bartholomew Hansen"), QStringLiteral("123")};
        m_pWindow->limitNameField({QStringLiteral("ID_STR_NAME"), QStringLiteral("ID_STR_MOBILE_PHONE")},
                                  listValues);
        QCOMPARE(listValues, (QList<QString>{name, QStringLiteral("123")}));
    }

    // A copy or move reads from the SIM: losing the SIM cancels it at its next result,
    // though it writes to Local.
    void lostSourceCancelsRun_data()
    {
        QTest::addColumn<bool>("move");
        QTest::newRow("move") << true;
        QTest::newRow("copy") << false;
    }

    void lostSourceCancelsRun()
    {
        QFETCH(bool, move);
        for (int i = 0; i < 6; ++i)
            m_env.AddRecord(PB_MEM_SIM, {QStringLiteral("S%1").arg(i), QString::number(30 + i)});
        QVERIFY(buildWindow());
        clickNode(m_pWindow->m_pitemSimRoot);
        selectAll();
        bool bLost = false;
        auto loseSim = [&]() {
            if (!bLost) {
                bLost = true;
                CAddrBookUIService::instance()->Notify(579, 0, 0);
            }
        };
        connect(&m_pWindow->m_threadOperation, &AddrBookThread::moveResult, this, loseSim);
        connect(&m_pWindow->m_threadOperation, &AddrBookThread::addResult, this, loseSim);

        if (move)
            m_pWindow->OnClickMoveToLocal();
        else
            m_pWindow->OnClickCopyToLocal();
        QVERIFY(waitForBatch());

        QVERIFY(bLost);
        QVERIFY(stored(PB_MEM_LOCAL).size() < 6);
        QCOMPARE(int(stored(PB_MEM_SIM).size()), move ? 6 - int(stored(PB_MEM_LOCAL).size()) : 6);
    }

    // Each Local contact becomes one SIM record per number (mobile, then business), the
    // name cut to what the SIM's name field holds; a SIM contact becomes one Local record
    // with the Local fields it has no caption for left empty.
    void copyMapsFieldsByCaption_data()
    {
        QTest::addColumn<int>("simType");
        QTest::addColumn<int>("from");
        QTest::addColumn<Rows>("sources");
        QTest::addColumn<Rows>("copies");

        const QString strLong = "Abcdefghijklmnopqrstuvwxyz";
        QTest::newRow("Local to SIM")
            << int(KRVO_SIM_SIM) << int(PB_MEM_LOCAL)
            << Rows{{"Anna", "111", "222"}, {"Ben", "333"}, {strLong, "444", "555"}}
            << Rows{{"Abcdefghijklmn", "444"}, {"Abcdefghijklmn", "555"}, {"Anna", "111"},
                    {"Anna", "222"}, {"Ben", "333"}};
        QTest::newRow("Local to USIM keeps the e-mail")
            << int(KRVO_SIM_USIM) << int(PB_MEM_LOCAL)
            << Rows{{"Anna", "111", "222", "", "a@b.c"}, {"Ben", "333", "", "", "b@c.d"}}
            << Rows{{"Anna", "111", "a@b.c"}, {"Anna", "222", "a@b.c"}, {"Ben", "333", "b@c.d"}};
        QTest::newRow("SIM to Local")
            << int(KRVO_SIM_SIM) << int(PB_MEM_SIM) << Rows{{"Sam", "777"}, {"Sue", "888"}}
            << Rows{{"Sam", "777"}, {"Sue", "888"}};
    }

    void copyMapsFieldsByCaption()
    {
        QFETCH(int, simType);
        QFETCH(int, from);
        QFETCH(Rows, sources);
        QFETCH(Rows, copies);
        KRVO_Sim_SetSimType(simType);
        const auto enFrom = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(from);
        const auto enTo = enFrom == PB_MEM_LOCAL ? PB_MEM_SIM : PB_MEM_LOCAL;
        for (const QStringList& listValues : sources)
            QVERIFY(m_env.AddRecord(enFrom, listValues) > 0);
        QVERIFY(buildWindow());
        QFile::remove(AddrBookDlg::UsageReportFile());
        if (enFrom == PB_MEM_SIM)
            clickNode(m_pWindow->m_pitemSimRoot);
        QCOMPARE(m_pWindow->m_ptableContacts->rowCount(), int(sources.size()));
        selectAll();

        if (enFrom == PB_MEM_LOCAL)
            m_pWindow->OnClickCopyToSIM();
        else
            m_pWindow->OnClickCopyToLocal();
        QVERIFY(waitForBatch());

        Rows expected;
        for (const QStringList& listValues : copies)
            expected.append(padded(enTo, listValues));
        std::sort(expected.begin(), expected.end());
        QCOMPARE(stored(enTo), expected);
        QCOMPARE(int(stored(enFrom).size()), int(sources.size()));
        const QString strCount = QString::number(copies.size());
        QCOMPARE(informationTexts(),
                 QStringList{T("IDS_COPY_COMPLETE") + " " + T("IDS_TOTAL_COUNT") + strCount
                             + T("IDS_SUCCESS_COUNT") + strCount});
        QCOMPARE(m_notify.Pushed(ADDRBOOK_NOTIFY_CONTACT_ADDED).size(), int(copies.size()));
        QVERIFY(!m_pWindow->m_bCopyMoveRunning);
        QVERIFY(QFile::exists(AddrBookDlg::UsageReportFile()));
    }

    // A move stores the destination records and deletes the sources; the shown node is
    // read again and the SIM's cached used count follows.
    void moveBetweenSimAndLocal_data()
    {
        QTest::addColumn<bool>("toSim");
        QTest::addColumn<bool>("all");
        QTest::newRow("selected to SIM") << true << false;
        QTest::newRow("all to SIM") << true << true;
        QTest::newRow("selected to Local") << false << false;
        QTest::newRow("all to Local") << false << true;
    }

    void moveBetweenSimAndLocal()
    {
        QFETCH(bool, toSim);
        QFETCH(bool, all);
        const auto enFrom = toSim ? PB_MEM_LOCAL : PB_MEM_SIM;
        const auto enTo = toSim ? PB_MEM_SIM : PB_MEM_LOCAL;
        m_env.AddRecord(enFrom, {"M1", "91"});
        m_env.AddRecord(enFrom, {"M2", "92"});
        m_env.AddRecord(enFrom, {"M3", "93"});
        QVERIFY(buildWindow());
        QFile::remove(AddrBookDlg::UsageReportFile());
        if (!toSim)
            clickNode(m_pWindow->m_pitemSimRoot);
        selectRows(0, 1);

        if (toSim)
            all ? m_pWindow->OnClickMoveAllToSIM() : m_pWindow->OnClickMoveToSIM();
        else
            all ? m_pWindow->OnClickMoveAllToLocal() : m_pWindow->OnClickMoveToLocal();
        QVERIFY(waitForBatch());

        const int iMoved = all ? 3 : 2;
        QCOMPARE(int(stored(enTo).size()), iMoved);
        QCOMPARE(int(stored(enFrom).size()), 3 - iMoved);
        QCOMPARE(informationTexts(),
                 QStringList{T("IDS_MOVE_COMPLETE") + " " + T("IDS_TOTAL_COUNT")
                             + QString::number(iMoved) + T("IDS_SUCCESS_COUNT")
                             + QString::number(iMoved)});
        // The node shown, the source, was read again.
        QCOMPARE(m_pWindow->m_enCurrentMemory, enFrom);
        QCOMPARE(m_pWindow->m_ptableContacts->rowCount(), 3 - iMoved);
        QCOMPARE(toSim ? m_pWindow->m_iSimUsed : m_pWindow->m_iLocalUsed, iMoved);
        // A Local contact without a business number is moved without a usage report.
        QCOMPARE(QFile::exists(AddrBookDlg::UsageReportFile()), !toSim);
    }

    // Copying the contact the form shows ends with the summary: the form, with nothing
    // typed, writes nothing and announces no edit.
    void copyOfShownContactShowsSummary_data()
    {
        QTest::addColumn<int>("from");
        QTest::newRow("SIM to Local") << int(PB_MEM_SIM);
        QTest::newRow("Local to SIM") << int(PB_MEM_LOCAL);
    }

    void copyOfShownContactShowsSummary()
    {
        QFETCH(int, from);
        const auto enFrom = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(from);
        QVERIFY(m_env.AddRecord(enFrom, {"Anna", "111"}) > 0);
        QVERIFY(buildWindow());
        if (enFrom == PB_MEM_SIM)
            clickNode(m_pWindow->m_pitemSimRoot);
        m_pWindow->m_ptableContacts->setCurrentCell(0, 0);
        QVERIFY(m_pWindow->m_pdlgContactForm->Editable());

        if (enFrom == PB_MEM_SIM)
            m_pWindow->OnClickCopyToLocal();
        else
            m_pWindow->OnClickCopyToSIM();
        QVERIFY(waitForBatch());

        QCOMPARE(informationTexts(),
                 QStringList{T("IDS_COPY_COMPLETE") + " " + T("IDS_TOTAL_COUNT") + "1"
                             + T("IDS_SUCCESS_COUNT") + "1"});
        QVERIFY(m_notify.Pushed(ADDRBOOK_NOTIFY_CONTACT_EDITED).isEmpty());
        QCOMPARE(int(stored(PB_MEM_SIM).size()), 1);
        QCOMPARE(int(stored(PB_MEM_LOCAL).size()), 1);
    }

    // A Local contact with a business number becomes two SIM records; its source goes only
    // when both were stored. What was stored stays, the summary counts what was not.
    void moveKeepsSourceUntilAllItsRecordsAreStored_data()
    {
        const QString strLong = QStringLiteral("1234567890123456789012345"); // over the SIM's 20
        QTest::addColumn<QStringList>("anna");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<Rows>("sim");
        QTest::addColumn<bool>("annaKept");
        QTest::addColumn<int>("succeeded");
        QTest::newRow("all stored") << QStringList{"Anna", "111", "222"} << QString()
                                    << Rows{{"Anna", "111"}, {"Anna", "222"}, {"Ben", "333"}}
                                    << false << 3;
        QTest::newRow("first refused") << QStringList{"Anna", strLong, "222"} << QString()
                                       << Rows{{"Anna", "222"}, {"Ben", "333"}} << true << 2;
        QTest::newRow("second refused") << QStringList{"Anna", "111", strLong} << QString()
                                        << Rows{{"Anna", "111"}, {"Ben", "333"}} << true << 2;
        QTest::newRow("SDK refuses one add") << QStringList{"Anna", "111", "222"}
                                             << QStringLiteral("KRVO_PBSrv_AddAddrRec")
                                             << Rows{{"Anna", "222"}, {"Ben", "333"}} << true << 2;
    }

    void moveKeepsSourceUntilAllItsRecordsAreStored()
    {
        QFETCH(QStringList, anna);
        QFETCH(QString, fault);
        QFETCH(Rows, sim);
        QFETCH(bool, annaKept);
        QFETCH(int, succeeded);
        KRVO_Sim_SetSimType(KRVO_SIM_SIM);
        QVERIFY(m_env.AddRecord(PB_MEM_LOCAL, anna) > 0);
        QVERIFY(m_env.AddRecord(PB_MEM_LOCAL, {"Ben", "333"}) > 0);
        QVERIFY(buildWindow());
        QCOMPARE(tableNames(), (QStringList{"Anna", "Ben"}));
        selectAll();
        if (!fault.isEmpty())
            KRVO_Sim_SetFault(fault.toLatin1().constData(), KRVO_ERR_FAILED, 1);

        m_pWindow->OnClickMoveToSIM();
        QVERIFY(waitForBatch());

        Rows expectedSim;
        for (const QStringList& listValues : sim)
            expectedSim.append(padded(PB_MEM_SIM, listValues));
        QCOMPARE(stored(PB_MEM_SIM), expectedSim);
        QCOMPARE(stored(PB_MEM_LOCAL),
                 annaKept ? Rows{padded(PB_MEM_LOCAL, anna)} : Rows{});
        QCOMPARE(informationTexts(),
                 QStringList{T("IDS_MOVE_COMPLETE") + " " + T("IDS_TOTAL_COUNT") + "3"
                             + T("IDS_SUCCESS_COUNT") + QString::number(succeeded)});
        QCOMPARE(tableNames(), annaKept ? QStringList{"Anna"} : QStringList{});
    }

    // Every copy and move first settles the pending edit: saved, the run takes the typed
    // values; one that cannot be saved is put to the user: kept, no run starts and the form
    // still holds it; dropped, the run takes the stored values.
    void pendingEditSettledByEveryCopyAndMove_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("move");
        QTest::addColumn<QString>("edit"); // "saved", "kept" or "dropped"
        for (const char* pszEdit : {"saved", "kept", "dropped"}) {
            const auto addRows = [&](_KRVO_EN_PHONEBOOK_MEMORY enFrom, bool bMove,
                                     std::initializer_list<const char*> listSlots) {
                for (const char* pszSlot : listSlots)
                    QTest::addRow("%s, edit %s", pszSlot, pszEdit)
                        << int(enFrom) << QString::fromLatin1(pszSlot) << bMove
                        << QString::fromLatin1(pszEdit);
            };
            addRows(PB_MEM_LOCAL, false, {"OnClickCopyToSIM", "OnClickCopyAllToSIM"});
            addRows(PB_MEM_LOCAL, true, {"OnClickMoveToSIM", "OnClickMoveAllToSIM"});
            addRows(PB_MEM_SIM, false, {"OnClickCopyToLocal", "OnClickCopyAllToLocal"});
            addRows(PB_MEM_SIM, true, {"OnClickMoveToLocal", "OnClickMoveAllToLocal"});
        }
    }

    void pendingEditSettledByEveryCopyAndMove()
    {
        QFETCH(int, from);
        QFETCH(QString, slot);
        QFETCH(bool, move);
        QFETCH(QString, edit);
        const auto enFrom = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(from);
        const auto enTo = enFrom == PB_MEM_LOCAL ? PB_MEM_SIM : PB_MEM_LOCAL;
        QVERIFY(m_env.AddRecord(enFrom, {"Anna", "111"}) > 0);
        QVERIFY(buildWindow());
        if (enFrom == PB_MEM_SIM)
            clickNode(m_pWindow->m_pitemSimRoot);
        m_pWindow->m_ptableContacts->setCurrentCell(0, 0);
        QVERIFY(m_pWindow->m_pdlgContactForm->Editable());
        QLineEdit editor;
        editor.setText(QStringLiteral("Annie"));
        emit m_pWindow->m_ptableContacts->itemDelegate()->closeEditor(&editor);
        if (edit != QLatin1String("saved"))
            QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_UpdateAddrRec", 1, -1), 0);
        m_iQuestionAnswer = edit == QLatin1String("kept") ? int(QMessageBox::Cancel)
                                                          : int(QMessageBox::Ok);

        QVERIFY(QMetaObject::invokeMethod(m_pWindow, slot.toLatin1().constData()));
        QVERIFY(waitForBatch());
        KRVO_Sim_ClearFaults();

        QCOMPARE(questionCount(), edit == QLatin1String("saved") ? 0 : 1);
        if (edit == QLatin1String("kept")) {
            QCOMPARE(stored(enTo), Rows{});
            QCOMPARE(stored(enFrom), Rows{padded(enFrom, {"Anna", "111"})});
            QCOMPARE(informationTexts(), QStringList{});
            QVERIFY(!m_pWindow->m_pWaitingDlg);
            QVERIFY(!m_pWindow->m_bCopyMoveRunning);
            QVERIFY(m_pWindow->m_pdlgContactForm->Editable());
            QCOMPARE(m_pWindow->m_pdlgContactForm->EditedValues().value(0), QStringLiteral("Annie"));
        } else {
            const QString strName = edit == QLatin1String("saved") ? QStringLiteral("Annie")
                                                                    : QStringLiteral("Anna");
            QCOMPARE(stored(enTo), Rows{padded(enTo, {strName, "111"})});
            QCOMPARE(stored(enFrom), move ? Rows{} : Rows{padded(enFrom, {strName, "111"})});
            QVERIFY(!m_pWindow->m_pdlgContactForm->Editable());
        }
    }

    // A run that cannot start says why, leaves no progress dialog and changes nothing of the
    // window: the memory it works on stays, and New contact stays offered on the SIM node.
    void refusedRunLeavesTheWindowAsItWas_data()
    {
        QTest::addColumn<QString>("slot");
        for (const char* pszSlot : {"OnClickCopyToLocal", "OnClickCopyAllToLocal",
                                    "OnClickMoveToLocal", "OnClickMoveAllToLocal"})
            QTest::newRow(pszSlot) << QString::fromLatin1(pszSlot);
    }

    void refusedRunLeavesTheWindowAsItWas()
    {
        QFETCH(QString, slot);
        QVERIFY(m_env.AddRecord(PB_MEM_LOCAL, {"Lou", "1"}) > 0);
        QVERIFY(m_env.AddRecord(PB_MEM_SIM, {"Sid", "2"}) > 0);
        KRVO_Sim_SetCapacity(PB_MEM_LOCAL, 1);
        QVERIFY(buildWindow());
        clickNode(m_pWindow->m_pitemSimRoot);
        QVERIFY(m_pWindow->m_bNewContactAllowed);
        selectAll();
        const _KRVO_EN_PHONEBOOK_MEMORY enWorkedOn = m_pWindow->m_enCurrentMemory;

        QVERIFY(QMetaObject::invokeMethod(m_pWindow, slot.toLatin1().constData()));
        QVERIFY(waitForBatch());

        QCOMPARE(informationTexts(), QStringList{T("IDS_MOVE_REC_DEV_FULL") + "0"});
        QVERIFY(!m_pWindow->m_pWaitingDlg);
        QVERIFY(!m_pWindow->findChild<AddrBookWaitingDlg*>());
        QCOMPARE(m_pWindow->m_enCurrentMemory, enWorkedOn);
        QVERIFY(!m_pWindow->m_bCopyMoveRunning);
        QVERIFY(m_pWindow->m_bNewContactAllowed);
        QAction* pactionNew =
            m_pWindow->getAction(QStringLiteral("IDS_PMMENU_ADD"), m_pWindow->m_listTableMenuActions);
        QVERIFY(pactionNew && pactionNew->isEnabled());
        QCOMPARE(int(stored(PB_MEM_LOCAL).size()), 1);
        QCOMPARE(int(stored(PB_MEM_SIM).size()), 1);
        QCOMPARE(tableNames(), QStringList{"Sid"});
    }

    // A drop copies into the target node's memory and group; Local contacts dropped onto
    // Local only make the node be read again.
    void dropOnNode_data()
    {
        QTest::addColumn<bool>("fromSim");
        QTest::addColumn<bool>("ontoGroup");
        QTest::addColumn<int>("inGroup");
        QTest::addColumn<int>("local");
        QTest::newRow("SIM contacts onto a group") << true << true << 2 << 3;
        QTest::newRow("SIM contacts onto Local") << true << false << 0 << 3;
        QTest::newRow("Local contacts onto a group") << false << true << 0 << 1;
    }

    void dropOnNode()
    {
        QFETCH(bool, fromSim);
        QFETCH(bool, ontoGroup);
        QFETCH(int, inGroup);
        QFETCH(int, local);
        const int iLocalId = m_env.AddRecord(PB_MEM_LOCAL, {"L1", "1"});
        const int iGroup = m_env.AddGroup("Club", 0);
        QList<int> listSimIds{m_env.AddRecord(PB_MEM_SIM, {"S1", "11"}),
                              m_env.AddRecord(PB_MEM_SIM, {"S2", "12"})};
        QVERIFY(buildWindow());
        if (fromSim)
            clickNode(m_pWindow->m_pitemSimRoot);
        QTreeWidgetItem* pitemTarget = ontoGroup ? groupNode("Club") : m_pWindow->m_pitemLocalRoot;
        QVERIFY(pitemTarget);
        showWindow();
        if (pitemTarget->parent())
            pitemTarget->parent()->setExpanded(true);
        QCOMPARE(m_pWindow->m_ptableContacts->rowCount(), fromSim ? int(listSimIds.size()) : 1);
        Q_UNUSED(iLocalId);

        AddrBookTestDrag::DragRows(m_pWindow, 0, m_pWindow->m_ptableContacts->rowCount() - 1,
                                   [&](const QMimeData* pData) {
            AddrBookTestDrag::DropOnto(m_pWindow->m_ptreePhonebook, pitemTarget, pData);
        });
        QVERIFY(waitForBatch());

        QCOMPARE(int(stored(PB_MEM_LOCAL).size()), local);
        QCOMPARE(int(stored(PB_MEM_LOCAL, iGroup).size()), inGroup);
        QCOMPARE(int(stored(PB_MEM_SIM).size()), 2);
        QVERIFY(m_pWindow->m_ptreePhonebook->m_listDroppedIds.isEmpty());
        QVERIFY(!m_pWindow->m_ptreePhonebook->m_bDropPending);
        QVERIFY(m_pWindow->m_ptreePhonebook->m_bHandleSelection);
        QCOMPARE(m_pWindow->m_ptreePhonebook->currentItem(), pitemTarget);
        QCOMPARE(m_pWindow->m_ptableContacts->rowCount(), ontoGroup ? inGroup : local);
        QCOMPARE(pitemTarget->text(0), ontoGroup ? QStringLiteral("Club") : T("IDS_LOCAL_PHONEBOOKUI"));
    }

    // A drop copies only once the pending edit is saved or dropped: kept, nothing is copied
    // and the SIM stays shown with the edit; dropped, the stored values are copied.
    void dropWithEditNotSaved_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("edit kept") << true;
        QTest::newRow("edit dropped") << false;
    }

    void dropWithEditNotSaved()
    {
        QFETCH(bool, keep);
        QVERIFY(m_env.AddRecord(PB_MEM_SIM, {"S1", "11"}) > 0);
        QVERIFY(buildWindow());
        clickNode(m_pWindow->m_pitemSimRoot);
        showWindow();
        m_pWindow->m_ptableContacts->setCurrentCell(0, 0);
        QVERIFY(m_pWindow->m_pdlgContactForm->Editable());
        QLineEdit editor;
        editor.setText(QStringLiteral("Sue"));
        emit m_pWindow->m_ptableContacts->itemDelegate()->closeEditor(&editor);
        QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_UpdateAddrRec", 1, -1), 0);
        m_iQuestionAnswer = keep ? int(QMessageBox::Cancel) : int(QMessageBox::Ok);

        AddrBookTestDrag::DragRows(m_pWindow, 0, 0, [&](const QMimeData* pData) {
            AddrBookTestDrag::DropOnto(m_pWindow->m_ptreePhonebook, m_pWindow->m_pitemLocalRoot, pData);
        });
        QVERIFY(waitForBatch());
        KRVO_Sim_ClearFaults();

        QCOMPARE(questionCount(), 1);
        QCOMPARE(stored(PB_MEM_SIM), Rows{padded(PB_MEM_SIM, {"S1", "11"})});
        QCOMPARE(stored(PB_MEM_LOCAL), keep ? Rows{} : Rows{padded(PB_MEM_LOCAL, {"S1", "11"})});
        QVERIFY(m_pWindow->m_ptreePhonebook->m_listDroppedIds.isEmpty());
        QVERIFY(!m_pWindow->m_ptreePhonebook->m_bDropPending);
        QVERIFY(m_pWindow->m_ptreePhonebook->m_bHandleSelection);
        QCOMPARE(m_pWindow->m_pdlgContactForm->Editable(), keep);
        if (keep)
            QCOMPARE(m_pWindow->m_ptreePhonebook->currentItem(), m_pWindow->m_pitemSimRoot);
    }

    // However a drag of a Local contact over the SIM root ends without a drop there, the
    // tree shows Local again and takes clicks again, and deleting the contact deletes it
    // from Local, not the SIM record of the same id.
    void dragEndingLeavesNoHover_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("left the tree") << "leave";
        QTest::newRow("dropped back on the table") << "table";
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("refused drop") << "refused";
        QTest::newRow("dropped, but nothing could be read") << "unreadable";
    }

    void dragEndingLeavesNoHover()
    {
        QFETCH(QString, ending);
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111"});
        m_env.AddRecord(PB_MEM_SIM, {"Sam", "222"});
        QVERIFY(buildWindow());
        showWindow();
        PBTreeWidget* ptree = m_pWindow->m_ptreePhonebook;
        QTreeWidgetItem* pitemSim = m_pWindow->m_pitemSimRoot;
        bool bHovered = false;

        AddrBookTestDrag::DragRows(m_pWindow, 0, 0, [&](const QMimeData* pData) {
            const QPoint pointSim = AddrBookTestDrag::CentreOf(ptree, pitemSim);
            AddrBookTestDrag::Enter(ptree, pointSim, pData);
            bHovered = AddrBookTestDrag::Move(ptree, pointSim, pData)
                       && ptree->currentItem() == pitemSim && !ptree->m_bHandleSelection;
            if (ending == "leave") {
                AddrBookTestDrag::Leave(ptree);
            } else if (ending == "table") {
                AddrBookTestDrag::Leave(ptree);
                QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, pData,
                                Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(m_pWindow->m_ptableContacts->viewport(), &drop);
            } else if (ending == "refused") {
                // Below the last node: no node there.
                AddrBookTestDrag::Drop(ptree, QPoint(5, ptree->height() - 5), pData);
            } else if (ending == "unreadable") {
                KRVO_Sim_SetFault("KRVO_PBSrv_AddrRecord_GetValue", KRVO_ERR_FAILED, -1);
                AddrBookTestDrag::Drop(ptree, pointSim, pData);
            }
        });
        QVERIFY(bHovered);
        QCoreApplication::sendPostedEvents();
        KRVO_Sim_ClearFaults();
        QCOMPARE(stored(PB_MEM_SIM).size(), 1);
        QVERIFY(ptree->m_bHandleSelection);
        QVERIFY(!ptree->m_bDropPending);
        QCOMPARE(ptree->currentItem(), m_pWindow->m_pitemLocalRoot);
        QCOMPARE(ptree->m_pitemShown, m_pWindow->m_pitemLocalRoot);

        m_pWindow->m_ptableContacts->setCurrentCell(0, 0);
        m_pWindow->OnButtonClickedDeleteContact();
        QVERIFY(waitForBatch());
        QVERIFY(stored(PB_MEM_LOCAL).isEmpty());
        QCOMPARE(stored(PB_MEM_SIM), Rows{padded(PB_MEM_SIM, {"Sam", "222"})});
        QCOMPARE(m_notify.Pushed(ADDRBOOK_NOTIFY_CONTACT_DELETED), QStringList{"push 290 4 111"});

        // A node chosen afterwards is shown.
        ptree->setCurrentItem(pitemSim);
        QVERIFY(waitForFill());
        QCOMPARE(tableNames(), QStringList{"Sam"});
    }

    // However a drag of the selected contact ends without a run, the form shows that row
    // again: its numbers are in their editors, as before the drag. A drop on a full SIM says
    // why it copies nothing, as the menu's copy does.
    void dragEndShowsTheSelectedRow_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("information");
        QTest::newRow("left the tree") << "leave" << QStringList{};
        QTest::newRow("cancelled") << "cancel" << QStringList{};
        QTest::newRow("refused drop") << "refused" << QStringList{};
        QTest::newRow("dropped on a full SIM") << "full" << QStringList{T("IDS_MOVE_REC_DEV_FULL") + "0"};
        // Found full only when the copy starts.
        QTest::newRow("dropped on a full SIM, capacity not read by the tree")
            << "full, not cached" << QStringList{T("IDS_MOVE_REC_DEV_FULL") + "0"};
    }

    void dragEndShowsTheSelectedRow()
    {
        QFETCH(QString, ending);
        QFETCH(QStringList, information);
        const QStringList listAnna = padded(PB_MEM_LOCAL, {"Anna", "+491701111111", "+493022222222"});
        m_env.AddRecord(PB_MEM_LOCAL, listAnna);
        m_env.AddRecord(PB_MEM_SIM, {"Sam", "222"});
        if (ending.startsWith("full"))
            KRVO_Sim_SetCapacity(PB_MEM_SIM, 1);
        QVERIFY(buildWindow());
        showWindow();
        PBTreeWidget* ptree = m_pWindow->m_ptreePhonebook;
        QTreeWidgetItem* pitemSim = m_pWindow->m_pitemSimRoot;

        AddrBookTestDrag::DragRows(m_pWindow, 0, 0, [&](const QMimeData* pData) {
            QCOMPARE(m_pWindow->m_pdlgContactForm->EditedValues(), listAnna);
            const QPoint pointSim = AddrBookTestDrag::CentreOf(ptree, pitemSim);
            AddrBookTestDrag::Enter(ptree, pointSim, pData);
            if (ending == "full, not cached") {
                ptree->m_iCacheSimCapacity = -1;
                ptree->m_iCacheSimUsed = -1;
            }
            QVERIFY(AddrBookTestDrag::Move(ptree, pointSim, pData));
            if (ending == "leave")
                AddrBookTestDrag::Leave(ptree);
            else if (ending == "refused")
                AddrBookTestDrag::Drop(ptree, QPoint(5, ptree->height() - 5), pData);
            else if (ending.startsWith("full"))
                AddrBookTestDrag::Drop(ptree, pointSim, pData);
        });
        QVERIFY(waitForBatch());

        QCOMPARE(informationTexts(), information);
        QCOMPARE(stored(PB_MEM_SIM).size(), 1);
        QCOMPARE(ptree->currentItem(), m_pWindow->m_pitemLocalRoot);
        QCOMPARE(m_pWindow->m_ptableContacts->selectedItems().value(0)->row(), 0);
        QCOMPARE(m_pWindow->m_iEditedRow, 0);
        QCOMPARE(m_pWindow->m_pdlgContactForm->EditedValues(), listAnna);
    }

    // Remove from group takes the group from the rows, even while the tree's current node
    // is another one.
    void removeFromGroupUsesTheRowsGroup()
    {
        const int iGroup = m_env.AddGroup("Club", 0);
        const int iAnna = m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111"});
        AddrBookLogic::Instance()->AddAddrToGroup(PB_MEM_LOCAL, iAnna, iGroup);
        QVERIFY(buildWindow());
        clickNode(groupNode("Club"));
        QCOMPARE(tableNames(), QStringList{"Anna"});
        // As a drag hovering over the tree leaves it.
        m_pWindow->m_ptreePhonebook->m_bHandleSelection = false;
        m_pWindow->m_ptreePhonebook->setCurrentItem(m_pWindow->m_pitemSimRoot);
        m_pWindow->m_ptreePhonebook->m_bHandleSelection = true;

        m_pWindow->m_ptableContacts->setCurrentCell(0, 0);
        m_pWindow->OnRemoveFromGroupClicked();
        QVERIFY(waitForBatch());
        QVERIFY(stored(PB_MEM_LOCAL, iGroup).isEmpty());
        QCOMPARE(int(stored(PB_MEM_LOCAL).size()), 1);
    }

    // The capacity rule: full at or above a known capacity, never with a negative one;
    // New contact and Import follow it.
    void capacityDecidesNewContact_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("used");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("room left") << 10 << 3 << true;
        QTest::newRow("exactly full") << 3 << 3 << false;
        QTest::newRow("capacity 0") << 0 << 0 << false;
        QTest::newRow("no limit") << -1 << 500 << true;
    }

    void capacityDecidesNewContact()
    {
        QFETCH(int, capacity);
        QFETCH(int, used);
        QFETCH(bool, allowed);
        QVERIFY(buildWindow());
        m_pWindow->enableDisableNewContact(capacity, used);
        QCOMPARE(m_pWindow->m_bNewContactAllowed, allowed);
        for (const char* pszId : {"IDS_PMMENU_ADD", "IDS_IMPORT_PHONEBOOK"}) {
            QAction* pAction =
                m_pWindow->getAction(QString::fromLatin1(pszId), m_pWindow->m_listTableMenuActions);
            QVERIFY2(pAction, pszId);
            QCOMPARE(pAction->isEnabled(), allowed);
        }
    }

    // Every fill withdraws New contact (the toolbar, the menu entry and Import) until its
    // end has checked the capacity; a click on New meanwhile makes nothing.
    void newContactWithdrawnDuringFill()
    {
        m_env.AddRecord(PB_MEM_SIM, {"Sam", "222"});
        QVERIFY(buildWindow());
        const QList<bool> listOffered{true, true, true, true};
        QCOMPARE(newContactOffered(), listOffered);

        emit m_pWindow->m_ptreePhonebook->itemClicked(m_pWindow->m_pitemSimRoot, 0);
        QCOMPARE(newContactOffered(), (QList<bool>{false, false, false, false}));
        m_pWindow->OnButtonClickedNewContact();
        QVERIFY(waitForFill());
        QCOMPARE(int(stored(PB_MEM_SIM).size()), 1);
        QCOMPARE(newContactOffered(), listOffered);
    }
};

QTEST_MAIN(TestAddrBookBatch)
#include "tst_batch.moc"
