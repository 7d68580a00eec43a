// The worker thread against the simulated device SDK in a temporary data folder.
#include <QLoggingCategory>
#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>

#include <atomic>

#include "AddrBookLogic.h"
#include "AddrBookThread.h"
#include "AddrBookThreadTestReceiver.h"
#include "CommonUtils.h"
#include "krvo_sdk.h"
#include "krvo_sim_control.h"

namespace {

// Runs AddrBookThread jobs against the simulated device and compares two views of the outcome:
// what the receiver noted from the worker's signals, and what the phonebook memories hold
// afterwards. The usual path is to seed records through AddrBookLogic, construct a thread and its
// receiver, set the operation, and then call runToEnd(), which keeps the GUI event loop turning
// while the worker runs. Faults, transaction counters and the shutdown flag are shared by the
// whole process. So init() resets them, tests inject faults only after seeding, and tests that
// check exact transaction numbers reset the counters once their seeding is done.
constexpr int kRunTimeoutMs = 120000;

// The simulator reports both counters in one call, so this asks for the pair and hands back the
// begins. The number covers the time since the last KRVO_Sim_ResetTransactionCounts(), including
// transactions the test itself opened while seeding.
int transactionBegins(int iMemory)
{
    int iBegins = 0;
    int iEnds = 0;
    KRVO_Sim_GetTransactionCounts(iMemory, &iBegins, &iEnds);
    return iBegins;
}

// Counterpart of transactionBegins(). Comparing the two shows whether a job left a transaction
// open in that memory, whatever the exact number of renewals was.
int transactionEnds(int iMemory)
{
    int iBegins = 0;
    int iEnds = 0;
    KRVO_Sim_GetTransactionCounts(iMemory, &iBegins, &iEnds);
    return iEnds;
}

// Existence is read from the return code: 0 means the record was found, and the values are thrown
// away. A read that fails for another reason looks like a missing record too, so faults on reading
// have to be cleared before this is asked.
bool recordExists(_KRVO_EN_PHONEBOOK_MEMORY enType, int iRecordId)
{
    QList<QString> listValues;
    return AddrBookLogic::Instance()->GetRecord(enType, iRecordId, listValues) == 0;
}

int recordCount(_KRVO_EN_PHONEBOOK_MEMORY enType)
{
    return AddrBookLogic::Instance()->GetAddrRecordCount(enType);
}

// Keeps order and duplicates, because the tests compare id lists with QCOMPARE, where the sequence
// counts.
QList<int> idsOf(const QList<AddrBookRecord>& listRecords)
{
    QList<int> listIds;
    for (const AddrBookRecord& record : listRecords)
        listIds << record.m_iID;
    return listIds;
}

// Values for the memory's profile with a name and a mobile number; id -1.
AddrBookRecord makeRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, const QString& strName,
                          const QString& strNumber)
{
    AddrBookLogic::vecfield listFields;
    AddrBookLogic::Instance()->GetAllFields(listFields, enType);
    AddrBookRecord record;
    // One value is appended per field, in field order, so that position n in m_listData belongs to
    // field n. The empty string for other field types is needed: leaving it out would shift the
    // later values onto the wrong fields.
    for (const AddrBookField& field : listFields) {
        if (field.m_strType == QLatin1String("Name"))
            record.m_listData << strName;
        else if (field.m_strType == QLatin1String("Mobile"))
            record.m_listData << strNumber;
        else
            record.m_listData << QString();
    }
    return record;
}

// Stores iCount records in the memory; returns them with their ids, in order.
QList<AddrBookRecord> storeRecords(_KRVO_EN_PHONEBOOK_MEMORY enType, int iCount,
                                   const QString& strPrefix = QStringLiteral("Contact"))
{
    QList<AddrBookRecord> listRecords;
    // One transaction spans the whole loop. It counts in the simulator's begin and end counters,
    // which is why a test expecting an exact number resets them after seeding.
    KRVO_PBSrv_BeginTransaction(enType);
    for (int i = 0; i < iCount; ++i) {
        AddrBookRecord record =
            makeRecord(enType, strPrefix + QString::number(i), QStringLiteral("0170%1").arg(i));
        // AddRecord() writes the new id into the record. On a failure the loop ends but
        // EndTransaction() is still reached, and the caller gets a list shorter than iCount, which
        // it can detect by its size.
        if (AddrBookLogic::Instance()->AddRecord(enType, record.m_listData, record.m_iID) != 0)
            break;
        listRecords << record;
    }
    KRVO_PBSrv_EndTransaction(enType);
    return listRecords;
}

// Creates the group directly under the root (parent 0) and then joins the members one by one. The
// id starts at -1, so a group that could not be created is recognisable by its id.
int addGroup(const QString& strName, const QList<int>& listMembers)
{
    int iGroupId = -1;
    AddrBookLogic::Instance()->AddGroup(PB_MEM_LOCAL, strName, 0, iGroupId);
    for (int iRecordId : listMembers)
        AddrBookLogic::Instance()->AddAddrToGroup(PB_MEM_LOCAL, iRecordId, iGroupId);
    return iGroupId;
}

QList<int> membersOf(int iGroupId)
{
    QList<AddrBookRecord> listMembers;
    AddrBookLogic::Instance()->GetRecordInGroup(listMembers, PB_MEM_LOCAL, iGroupId);
    return idsOf(listMembers);
}

// Starts the worker and lets the GUI thread handle its signals until finished() arrived
// behind them.
bool runToEnd(AddrBookThread& thread, AddrBookThreadTestReceiver& receiver)
{
    thread.start(QThread::InheritPriority);
    // qWaitFor() runs the event loop, so signals queued for the GUI thread reach the receiver.
    // Calling wait() first would block this thread, and the receiver could neither see results nor
    // answer them.
    const bool bFinished = QTest::qWaitFor([&]() { return receiver.m_bFinished; }, kRunTimeoutMs);
    // wait() stands on the left of && so that it is called even when finished() did not arrive in
    // time. The thread object lives on the test's stack and should have ended before it is
    // destroyed. In the worst case both limits add up to 240 seconds.
    return thread.wait(kRunTimeoutMs) && bFinished;
}

// The batch loops log "i:<index>" once a record is in hand, after the stop and shutdown
// checks. Hooking that line lets a test start the host's shutdown exactly there.
std::atomic<int> g_iShutdownAtRecord{-1};
// The handler that was active before the hook went in. The hook passes messages on to it, and the
// test puts it back afterwards; it is null until the first installation.
QtMessageHandler g_pfnPreviousHandler = nullptr;

// Qt calls a message handler on the thread that logs, so for the worker's lines this runs inside
// the worker. That is why the index it reads is atomic.
void shutdownAtRecordHandler(QtMsgType type, const QMessageLogContext& context,
                             const QString& strMessage)
{
    const int iIndex = g_iShutdownAtRecord.load();
    // A negative index switches the hook off. The blank before "i:" and the match at the end keep
    // indexes apart: for 3 the text must end in " i:3", so a line ending in " i:13" does not
    // match.
    if (type == QtDebugMsg && iIndex >= 0
        && strMessage.endsWith(QStringLiteral(" i:%1").arg(iIndex))) {
        // The flag is set while the worker is still inside its logging call, so it is already up
        // when the worker carries on with this record.
        CommonUtils::SetShuttingDown(true);
    }
    // Messages are forwarded whether or not they matched, so that the test log stays complete and
    // expected warnings can still be recognised by the test library.
    if (g_pfnPreviousHandler)
        g_pfnPreviousHandler(type, context, strMessage);
}

} // namespace

// QtTest runs the private slots in the order declared here. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row, with init() before and cleanup()
// after each row.
class TestAddrBookThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void deleteBatchRenewsTransactionEvery200Records_data();
    void deleteBatchRenewsTransactionEvery200Records();
    void removeFromGroupKeepsRecords();
    void stopWhileWaitingForSlotLeavesRestUntouched();
    void shutdownLeavesBatchWithoutWaiting_data();
    void shutdownLeavesBatchWithoutWaiting();
    void addAndCopyResults_data();
    void addAndCopyResults();
    void moveResults_data();
    void moveResults();
    void moveContactAsSeveralRecords_data();
    void moveContactAsSeveralRecords();
    void tableRead_data();
    void tableRead();
    void nodeReadPassesNodeBack();
    void localAndGroupReadLeaveUngrouped();
    void ungroupedListEmitsEveryIndex();
    void stateOnlyJobsEndAtOnce_data();
    void stateOnlyJobsEndAtOnce();

private:
    // Holds the "host" and "sdk" folders for the whole run and is removed with the test object,
    // which is after cleanupTestCase().
    QTemporaryDir m_dir;
};

// The environment variable and the SDK folder are set before the first AddrBookLogic::Instance()
// call, so that whatever this call opens finds the temporary folders in place. If a check fails
// here, QtTest skips the test functions.
void TestAddrBookThread::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("ADDRBOOK_HOST_DATA_DIR", QDir(m_dir.path()).filePath("host").toUtf8());
    QCOMPARE(KRVO_Sim_SetDataDirectory(QDir(m_dir.path()).filePath("sdk").toUtf8().constData()),
             int(KRVO_OK));
    // The window creates the logic on the GUI thread before any worker runs.
    QVERIFY(AddrBookLogic::Instance());
}

// Faults go first so that a leftover one cannot hit the reset. Events set off by the reset are
// waited for, and the counters are cleared last, so that a test starts from zero.
void TestAddrBookThread::init()
{
    CommonUtils::SetShuttingDown(false);
    KRVO_Sim_ClearFaults();
    KRVO_Sim_ResetAll();
    KRVO_Sim_WaitForEvents();
    KRVO_Sim_ResetTransactionCounts();
}

// QVERIFY and QCOMPARE leave the test function on failure. This slot runs even then, so a shutdown
// flag or fault that a failed test left behind does not reach the next one.
void TestAddrBookThread::cleanup()
{
    CommonUtils::SetShuttingDown(false);
    KRVO_Sim_ClearFaults();
}

// The logic is destroyed while its temporary folder still exists.
void TestAddrBookThread::cleanupTestCase()
{
    AddrBookLogic::Destroy();
}

// The expected numbers follow 1 + count / 200 rounded up. With 0 records there is just the opening
// transaction; 200 records give 1 + 1 = 2, 201 give 1 + 2 = 3, and 450 give 1 + 3 = 4. The first
// record already starts a new transaction, hence 2 for a single one.
void TestAddrBookThread::deleteBatchRenewsTransactionEvery200Records_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("transactions");

    QTest::newRow("empty list") << 0 << 1;
    QTest::newRow("one record") << 1 << 2;
    QTest::newRow("200 records") << 200 << 2;
    QTest::newRow("201 records") << 201 << 3;
    QTest::newRow("450 records") << 450 << 4;
}

void TestAddrBookThread::deleteBatchRenewsTransactionEvery200Records()
{
    QFETCH(int, count);
    QFETCH(int, transactions);
    const QList<AddrBookRecord> listRecords = storeRecords(PB_MEM_LOCAL, count);
    QCOMPARE(listRecords.count(), count);
    // storeRecords() has used a transaction on the same memory. Without this reset the count would
    // be one too high in every row.
    KRVO_Sim_ResetTransactionCounts();

    AddrBookThread thread;
    AddrBookThreadTestReceiver receiver(&thread);
    thread.SetOperation(ADDRBOOK_OPERATION_DELETE, PB_MEM_LOCAL, listRecords, 0);
    QVERIFY(runToEnd(thread, receiver));

    // One result per record, in list order and with the original ids. The empty list must still
    // finish, with no result at all.
    QCOMPARE(receiver.m_listResults.count(), count);
    for (int i = 0; i < count; ++i) {
        QVERIFY(receiver.m_listResults.at(i).bOk);
        QCOMPARE(receiver.m_listResults.at(i).iId, listRecords.at(i).m_iID);
    }
    QCOMPARE(recordCount(PB_MEM_LOCAL), 0);
    QCOMPARE(transactionBegins(PB_MEM_LOCAL), transactions);
    // As many ends as begins: the last transaction is closed too, not only those that were renewed
    // on the way.
    QCOMPARE(transactionEnds(PB_MEM_LOCAL), transactions);
}

void TestAddrBookThread::removeFromGroupKeepsRecords()
{
    const QList<AddrBookRecord> listRecords = storeRecords(PB_MEM_LOCAL, 3);
    const int iGroupId = addGroup(QStringLiteral("Friends"), idsOf(listRecords));
    QCOMPARE(membersOf(iGroupId).count(), 3);

    AddrBookThread thread;
    AddrBookThreadTestReceiver receiver(&thread);
    // Only the first two of three members are passed. Afterwards the group holds just the third,
    // while the memory still counts three records, so leaving a group must not delete the contact.
    thread.SetOperation(ADDRBOOK_OPERATION_REMOVE_FROM_GROUP, PB_MEM_LOCAL,
                        listRecords.mid(0, 2), iGroupId);
    QVERIFY(runToEnd(thread, receiver));

    QCOMPARE(receiver.m_listResults.count(), 2);
    QVERIFY(receiver.m_listResults.at(0).bOk && receiver.m_listResults.at(1).bOk);
    QCOMPARE(membersOf(iGroupId), QList<int>{listRecords.at(2).m_iID});
    QCOMPARE(recordCount(PB_MEM_LOCAL), 3);
}

void TestAddrBookThread::stopWhileWaitingForSlotLeavesRestUntouched()
{
    const QList<AddrBookRecord> listRecords = storeRecords(PB_MEM_LOCAL, 10);
    AddrBookThread thread;
    AddrBookThreadTestReceiver receiver(&thread);
    // The callback stops the worker from within the handling of result 5, at the moment when the
    // worker is waiting for the receiver.
    receiver.m_fnBeforeAnswer = [&thread](int iIndex) {
        if (iIndex == 5)
            thread.StopOperation();
    };
    thread.SetOperation(ADDRBOOK_OPERATION_DELETE, PB_MEM_LOCAL, listRecords, 0);
    QVERIFY(runToEnd(thread, receiver));

    // Indexes 0 to 5 make six results: the record whose result was pending when the stop came is
    // still reported. Records 0 to 5 are gone and 6 to 9 must still exist, which is what i > 5
    // expresses below.
    QCOMPARE(receiver.m_listResults.count(), 6);
    for (int i = 0; i < listRecords.count(); ++i)
        QCOMPARE(recordExists(PB_MEM_LOCAL, listRecords.at(i).m_iID), i > 5);
    // The thread's own record list must be empty after an early stop as well, and the transaction
    // open at that moment must have been closed.
    QCOMPARE(thread.GetRecordCount(), 0);
    QCOMPARE(transactionBegins(PB_MEM_LOCAL), transactionEnds(PB_MEM_LOCAL));
}

void TestAddrBookThread::shutdownLeavesBatchWithoutWaiting_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("shutdownAt"); // record in hand when the shutdown starts; -1 before start
    // Results count what the receiver was told, touched counts what changed in the memory. The two
    // differ by one when the shutdown starts with a record in hand.
    QTest::addColumn<int>("results");
    QTest::addColumn<int>("touched");

    for (int iOperation : {ADDRBOOK_OPERATION_DELETE, ADDRBOOK_OPERATION_ADD,
                           ADDRBOOK_OPERATION_MOVE}) {
        const QByteArray name = "job " + QByteArray::number(iOperation);
        // -1 sets the flag before the thread starts, and then nothing may be written or reported.
        QTest::newRow(name + ", shut down before start") << iOperation << -1 << 0 << 0;
        // Record 3 is still written, but nobody would answer its result any more.
        QTest::newRow(name + ", shut down with record 3 in hand") << iOperation << 3 << 3 << 4;
    }
}

void TestAddrBookThread::shutdownLeavesBatchWithoutWaiting()
{
    QFETCH(int, operation);
    QFETCH(int, shutdownAt);
    QFETCH(int, results);
    QFETCH(int, touched);
    const int iCount = 6;
    const auto enOperation = static_cast<_ADDRBOOK_OPERATION_TYPE>(operation);

    AddrBookThread thread;
    AddrBookThreadTestReceiver receiver(&thread);
    int iLocalBefore = 0;
    if (enOperation == ADDRBOOK_OPERATION_DELETE) {
        thread.SetOperation(enOperation, PB_MEM_LOCAL, storeRecords(PB_MEM_LOCAL, iCount), 0);
        // Only the delete job starts with records in Local. The other two begin at 0, and the
        // comparison at the end works with the difference from this value.
        iLocalBefore = iCount;
    } else if (enOperation == ADDRBOOK_OPERATION_ADD) {
        // Records to be added are not stored beforehand, so their ids are still -1 when the job
        // gets them.
        QList<AddrBookRecord> listRecords;
        for (int i = 0; i < iCount; ++i)
            listRecords << makeRecord(PB_MEM_LOCAL, QStringLiteral("New%1").arg(i), "0171");
        thread.SetOperation(enOperation, PB_MEM_LOCAL, listRecords, 0);
    } else {
        // The entries keep the ids of the stored SIM records, which the move needs to delete its
        // sources, but their values are rebuilt for the Local profile. The first SIM value is
        // passed on as the name.
        QList<AddrBookRecord> listRecords = storeRecords(PB_MEM_SIM, iCount);
        for (AddrBookRecord& record : listRecords)
            record.m_listData = makeRecord(PB_MEM_LOCAL, record.m_listData.value(0), "0172").m_listData;
        thread.SetOperation(enOperation, PB_MEM_SIM, PB_MEM_LOCAL, listRecords, 0);
    }
    if (shutdownAt < 0)
        CommonUtils::SetShuttingDown(true);
    // Set before the hook is installed and before the worker starts, so the hook works with the
    // right index from its first message.
    g_iShutdownAtRecord = shutdownAt;
    // The hook needs the debug lines, which are off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("addrbook.debug=true"));
    g_pfnPreviousHandler = qInstallMessageHandler(shutdownAtRecordHandler);

    // The outcome is kept in a variable instead of being checked at once. A failing QVERIFY would
    // return here and skip the lines that restore the message handler, the filter rules, the index
    // and the flag.
    const bool bEnded = runToEnd(thread, receiver);
    qInstallMessageHandler(g_pfnPreviousHandler);
    QLoggingCategory::setFilterRules(QString());
    g_iShutdownAtRecord = -1;
    CommonUtils::SetShuttingDown(false);
    QVERIFY(bEnded);

    QCOMPARE(receiver.m_listResults.count(), results);
    QCOMPARE(thread.GetRecordCount(), 0);
    // qAbs() makes one column fit the three jobs. With record 3 in hand, delete goes from 6 to 2,
    // while add and move go from 0 to 4: each time 4 touched. For the move, the SIM must be down
    // to 6 - 4 = 2 as well.
    QCOMPARE(qAbs(recordCount(PB_MEM_LOCAL) - iLocalBefore), touched);
    if (enOperation == ADDRBOOK_OPERATION_MOVE)
        QCOMPARE(recordCount(PB_MEM_SIM), iCount - touched);
}

void TestAddrBookThread::addAndCopyResults_data()
{
    QTest::addColumn<int>("operation");
    // Memories are given as plain enum numbers; going by the row names, 4 is Local and 0 is the
    // SIM.
    QTest::addColumn<int>("memory");
    QTest::addColumn<int>("group"); // -1: a new group made for the test
    QTest::addColumn<QString>("fault");
    // The three flags are separate because a record can be stored and reported as a success
    // without being in the group: a failed join does not undo the add.
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("member");

    const int iAdd = ADDRBOOK_OPERATION_ADD;
    const int iCopy = ADDRBOOK_OPERATION_COPY;
    QTest::newRow("add to the Local root") << iAdd << 4 << 0 << "" << true << true << false;
    QTest::newRow("copy into a Local group") << iCopy << 4 << -1 << "" << true << true << true;
    QTest::newRow("copy into group 7, joining fails")
        << iCopy << 4 << 7 << "KRVO_PBSrv_AddAddrToGroup" << true << true << false;
    QTest::newRow("copy to the SIM") << iCopy << 0 << 0 << "" << true << true << false;
    // When the SDK refuses the add, the result is negative, no id is handed out and the memory
    // stays empty.
    QTest::newRow("copy refused by the SDK")
        << iCopy << 4 << 0 << "KRVO_PBSrv_AddAddrRec" << false << false << false;
}

void TestAddrBookThread::addAndCopyResults()
{
    QFETCH(int, operation);
    QFETCH(int, memory);
    QFETCH(int, group);
    QFETCH(QString, fault);
    QFETCH(bool, ok);
    QFETCH(bool, stored);
    QFETCH(bool, member);
    const auto enType = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(memory);
    // A new group is made before the fault is set, so the fault can only strike calls that come
    // later. Group 7 is used as a bare number and is not created here.
    const int iGroupId = group < 0 ? addGroup(QStringLiteral("Team"), {}) : group;
    const AddrBookRecord record = makeRecord(enType, QStringLiteral("Ann"), QStringLiteral("0175"));
    if (!fault.isEmpty())
        KRVO_Sim_SetFault(fault.toLatin1().constData(), KRVO_ERR_STORAGE, -1);
    // The expected warning has to be announced before the worker runs. QtTest then keeps it out of
    // the log, and fails the test if it never comes.
    if (fault == QLatin1String("KRVO_PBSrv_AddAddrToGroup"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stored but not put into group 7"));

    AddrBookThread thread;
    AddrBookThreadTestReceiver receiver(&thread);
    thread.SetOperation(static_cast<_ADDRBOOK_OPERATION_TYPE>(operation), enType, {record},
                        iGroupId);
    QVERIFY(runToEnd(thread, receiver));
    KRVO_Sim_ClearFaults();

    QCOMPARE(receiver.m_listResults.count(), 1);
    const AddrBookThreadTestReceiver::BatchResult& result = receiver.m_listResults.at(0);
    QCOMPARE(result.bOk, ok);
    QCOMPARE(result.listData, record.m_listData);
    QCOMPARE(result.iId >= 1, stored);
    // A record that was not stored must report exactly -1; the comparison above would also let 0
    // pass.
    if (!stored)
        QCOMPARE(result.iId, -1);
    QCOMPARE(recordCount(enType), stored ? 1 : 0);
    if (stored)
        QVERIFY(recordExists(enType, result.iId));
    // Membership is looked up only for Local and a real group. The root (0) and the SIM have none
    // to check.
    if (enType == PB_MEM_LOCAL && iGroupId > 0)
        QCOMPARE(membersOf(iGroupId).contains(result.iId), member);
}

void TestAddrBookThread::moveResults_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("faultTimes"); // how many calls of the faulty function fail
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("sourceKept");

    QTest::newRow("SIM to the Local root") << 0 << 4 << 0 << "" << 0 << true << true << false;
    QTest::newRow("SIM to group 7, joining fails")
        << 0 << 4 << 7 << "KRVO_PBSrv_AddAddrToGroup" << -1 << true << true << false;
    QTest::newRow("Local to the SIM") << 4 << 0 << 0 << "" << 0 << true << true << false;
    // No copy exists, so the source must not be deleted: the contact would otherwise be lost from
    // both memories.
    QTest::newRow("add yields no id: source kept")
        << 0 << 4 << 0 << "KRVO_PBSrv_AddAddrRec" << -1 << false << false << true;
    // The fault covers one call. Deleting the source uses it up and fails; the next delete, which
    // takes the copy back, succeeds. The destination ends with 0 records and the source is kept.
    QTest::newRow("source delete fails: copy taken back")
        << 0 << 4 << 0 << "KRVO_PBSrv_DelAddrRec" << 1 << false << false << true;
    // With -1 the fault stays until it is cleared, so taking the copy back fails too. The copy
    // then really exists and is reported as ok with its id, while the source exists as well.
    QTest::newRow("source delete and undo fail: copy counts as stored")
        << 0 << 4 << 0 << "KRVO_PBSrv_DelAddrRec" << -1 << true << true << true;
}

void TestAddrBookThread::moveResults()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, group);
    QFETCH(QString, fault);
    QFETCH(int, faultTimes);
    QFETCH(bool, ok);
    QFETCH(bool, stored);
    QFETCH(bool, sourceKept);
    const auto enFrom = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(from);
    const auto enTo = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(to);
    // value(0) gives a default record if storing failed, so the id check that follows reports the
    // problem where at(0) would run past the end of the list.
    const AddrBookRecord source = storeRecords(enFrom, 1).value(0);
    QVERIFY(source.m_iID >= 1);
    // The window maps the values onto the destination's fields before the worker starts.
    AddrBookRecord record = makeRecord(enTo, QStringLiteral("Bob"), QStringLiteral("0176"));
    // The entry combines the destination's values with the source's id. The id is how the worker
    // finds the record to delete.
    record.m_iID = source.m_iID;
    // Set after the source was stored; a fault on the add function would otherwise already stop
    // the seeding.
    if (!fault.isEmpty())
        KRVO_Sim_SetFault(fault.toLatin1().constData(), KRVO_ERR_STORAGE, faultTimes);

    AddrBookThread thread;
    AddrBookThreadTestReceiver receiver(&thread);
    thread.SetOperation(ADDRBOOK_OPERATION_MOVE, enFrom, enTo, {record}, group);
    QVERIFY(runToEnd(thread, receiver));
    KRVO_Sim_ClearFaults();

    QCOMPARE(receiver.m_listResults.count(), 1);
    const AddrBookThreadTestReceiver::BatchResult& result = receiver.m_listResults.at(0);
    QCOMPARE(result.bOk, ok);
    QCOMPARE(result.listData, record.m_listData);
    QCOMPARE(result.iId >= 1, stored);
    QCOMPARE(recordCount(enTo), stored ? 1 : 0);
    QCOMPARE(recordExists(enFrom, source.m_iID), sourceKept);
    // The transactions of the destination must be balanced on the failing paths too.
    QCOMPARE(transactionBegins(to), transactionEnds(to));
}

// A Local contact with two numbers moves to the SIM as two entries carrying the same
// source id: both are stored and the source is deleted once, after the last.
void TestAddrBookThread::moveContactAsSeveralRecords_data()
{
    QTest::addColumn<bool>("deleteFails");
    QTest::addColumn<int>("sourceLeft");

    QTest::newRow("source deleted after the last") << false << 0;
    // The delete fault is permanent. Both entries still report success, leaving two records on the
    // SIM and the one source in Local.
    QTest::newRow("source delete fails: both copies kept") << true << 1;
}

void TestAddrBookThread::moveContactAsSeveralRecords()
{
    QFETCH(bool, deleteFails);
    QFETCH(int, sourceLeft);
    const AddrBookRecord source = storeRecords(PB_MEM_LOCAL, 1).value(0);
    QVERIFY(source.m_iID >= 1);
    AddrBookRecord mobileEntry = makeRecord(PB_MEM_SIM, QStringLiteral("Bob"), QStringLiteral("0176"));
    AddrBookRecord workEntry = makeRecord(PB_MEM_SIM, QStringLiteral("Bob"), QStringLiteral("030"));
    // The shared id is what marks the two entries as one contact. Deleting the source after the
    // first entry would lose it before the second was stored.
    mobileEntry.m_iID = workEntry.m_iID = source.m_iID;
    if (deleteFails)
        KRVO_Sim_SetFault("KRVO_PBSrv_DelAddrRec", KRVO_ERR_STORAGE, -1);

    AddrBookThread thread;
    AddrBookThreadTestReceiver receiver(&thread);
    thread.SetOperation(ADDRBOOK_OPERATION_MOVE, PB_MEM_LOCAL, PB_MEM_SIM, {mobileEntry, workEntry}, 0);
    QVERIFY(runToEnd(thread, receiver));
    KRVO_Sim_ClearFaults();

    QCOMPARE(receiver.m_listResults.count(), 2);
    for (const AddrBookThreadTestReceiver::BatchResult& result : receiver.m_listResults) {
        QVERIFY(result.bOk);
        QVERIFY(result.iId >= 1);
    }
    QCOMPARE(recordCount(PB_MEM_SIM), 2);
    QCOMPARE(recordCount(PB_MEM_LOCAL), sourceLeft);
}

void TestAddrBookThread::tableRead_data()
{
    QTest::addColumn<int>("memory");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("inGroup"); // -1: read the whole memory; n: the first n in a group
    QTest::addColumn<bool>("withTable");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<int>("rows");

    QTest::newRow("empty memory") << 4 << 0 << -1 << true << false << 0;
    QTest::newRow("Local root") << 4 << 3 << -1 << true << false << 3;
    QTest::newRow("Local group") << 4 << 3 << 2 << true << false << 2;
    // More records than one hand-over carries: every one arrives, in the order read.
    QTest::newRow("Local root, many records") << 4 << 600 << -1 << true << false << 600;
    QTest::newRow("Local group, many members") << 4 << 600 << 550 << true << false << 550;
    // 0 is not the same as -1: it creates a group without members and reads that, although the
    // memory holds three records.
    QTest::newRow("empty Local group") << 4 << 3 << 0 << true << false << 0;
    QTest::newRow("SIM") << 0 << 2 << -1 << true << false << 2;
    // Without a table there is nowhere to show rows, so the job must end without handing over a
    // single one.
    QTest::newRow("no table") << 4 << 3 << -1 << false << false << 0;
    // The stop is requested before the thread starts. One row is still expected, because the
    // record in hand is handed over before the job ends.
    QTest::newRow("stopped: only the record in hand") << 4 << 3 << -1 << true << true << 1;
    QTest::newRow("stopped group read") << 4 << 3 << 3 << true << true << 1;
}

void TestAddrBookThread::tableRead()
{
    QFETCH(int, memory);
    QFETCH(int, stored);
    QFETCH(int, inGroup);
    QFETCH(bool, withTable);
    QFETCH(bool, stopped);
    QFETCH(int, rows);
    const auto enType = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(memory);
    const QList<AddrBookRecord> listRecords = storeRecords(enType, stored);
    const QList<AddrBookRecord> listShown = inGroup < 0 ? listRecords : listRecords.mid(0, inGroup);
    // Group id 0 stands for the whole memory, and the rows carry it back in that form.
    const int iGroupId = inGroup < 0 ? 0 : addGroup(QStringLiteral("Shown"), idsOf(listShown));
    AddrBookLogic::vecfield listFields;
    AddrBookLogic::Instance()->GetAllFields(listFields, enType);
    KRVO_Sim_ResetTransactionCounts();

    QTableWidget table;
    AddrBookThread thread;
    AddrBookThreadTestReceiver receiver(&thread);
    thread.SetOperation(ADDRBOOK_OPERATION_READ_TABLE, enType, {}, iGroupId);
    thread.SetReadOperation(withTable ? &table : nullptr, int(listFields.count()));
    if (stopped)
        thread.StopOperation();
    QVERIFY(runToEnd(thread, receiver));

    QStringList listExpected;
    for (int i = 0; i < rows; ++i) {
        // The event text lists memory, record id, group id, row index and column count. The third
        // record of the Local root would read "row 4 <id> 0 2 <fields>", so both the order and the
        // running index are checked.
        listExpected << QStringLiteral("row %1 %2 %3 %4 %5")
                            .arg(memory)
                            .arg(listShown.at(i).m_iID)
                            .arg(iGroupId)
                            .arg(i)
                            .arg(listFields.count());
    }
    QCOMPARE(receiver.m_listEvents, listExpected);
    // Rows are handed over in blocks. There can be no more blocks than rows, so an empty block is
    // ruled out, and with 0 rows there must be none.
    QVERIFY(receiver.m_iBlocks <= rows);
    QCOMPARE(transactionBegins(memory), transactionEnds(memory));
    QCOMPARE(table.rowCount(), 0); // the worker never touches the table itself
}

void TestAddrBookThread::nodeReadPassesNodeBack()
{
    const QList<AddrBookRecord> listRecords = storeRecords(PB_MEM_SIM, 2);
    QTreeWidgetItem node;
    // The address is compared as a number: the worker has to return the very node it was given,
    // without needing it to be part of a tree.
    const quintptr node_ = reinterpret_cast<quintptr>(&node);

    AddrBookThread thread;
    AddrBookThreadTestReceiver receiver(&thread);
    thread.SetSCOperation(ADDRBOOK_OPERATION_PICKER_READ_NODES, PB_MEM_SIM, &node);
    QVERIFY(runToEnd(thread, receiver));

    QCOMPARE(receiver.m_listEvents,
             QStringList({QStringLiteral("node 0 %1 %2 0").arg(listRecords.at(0).m_iID).arg(node_),
                          QStringLiteral("node 0 %1 %2 1").arg(listRecords.at(1).m_iID).arg(node_)}));
}

void TestAddrBookThread::localAndGroupReadLeaveUngrouped()
{
    const QList<AddrBookRecord> listStored = storeRecords(PB_MEM_LOCAL, 3);
    const int r1 = listStored.at(0).m_iID;
    const int r2 = listStored.at(1).m_iID;
    const int r3 = listStored.at(2).m_iID;
    // r2 belongs to both groups, r1 to one and r3 to none. That covers a repeated member as well
    // as a record left over at the end.
    addGroup(QStringLiteral("A"), {r1, r2});
    const int iGroupB = addGroup(QStringLiteral("B"), {r2});

    // Job 14: every Local record, handed over afterwards, nothing emitted.
    AddrBookThread localReader;
    AddrBookThreadTestReceiver localReceiver(&localReader);
    localReader.SetSCOperation(ADDRBOOK_OPERATION_PICKER_READ_LOCAL, PB_MEM_LOCAL, nullptr);
    QVERIFY(runToEnd(localReader, localReceiver));
    QCOMPARE(localReceiver.m_iSignals, 0);
    QList<AddrBookRecord> listLocal;
    // The records are fetched from the thread after it has ended, so the GUI thread and the worker
    // do not use the list at the same time.
    localReader.GetLocalRecords(listLocal);
    QCOMPARE(idsOf(listLocal), QList<int>({r1, r2, r3}));
    QCOMPARE(listLocal.at(1).m_listData, listStored.at(1).m_listData);

    // A member stored after the Local read is read by its id.
    const int r4 = storeRecords(PB_MEM_LOCAL, 1, QStringLiteral("Later")).at(0).m_iID;
    // r4 is in group B but not in listLocal, which was read earlier, so the group job cannot find
    // it in the list it is given.
    QCOMPARE(AddrBookLogic::Instance()->AddAddrToGroup(PB_MEM_LOCAL, r4, iGroupB), 0);

    // Job 12 over the picker's own groups.
    QList<AddrBookGroup*> listGroups;
    AddrBookLogic::Instance()->GetGroups(listGroups, PB_MEM_LOCAL);
    QCOMPARE(listGroups.count(), 2);
    AddrBookThread groupReader;
    AddrBookThreadTestReceiver groupReceiver(&groupReader);
    groupReader.SetSCGroupOperation(ADDRBOOK_OPERATION_PICKER_READ_GROUPS, PB_MEM_LOCAL,
                                    listGroups, listLocal, 0);
    QVERIFY(runToEnd(groupReader, groupReceiver));

    // Each group is announced before its members. r2 appears under A and again under B, so being
    // listed once must not remove it for later groups.
    QCOMPARE(groupReceiver.m_listEvents,
             QStringList({QStringLiteral("group A"), QStringLiteral("member A %1").arg(r1),
                          QStringLiteral("member A %1").arg(r2), QStringLiteral("group B"),
                          QStringLiteral("member B %1").arg(r2),
                          QStringLiteral("member B %1").arg(r4)}));
    const quintptr a = reinterpret_cast<quintptr>(listGroups.at(0));
    const quintptr b = reinterpret_cast<quintptr>(listGroups.at(1));
    // One address per member signal, two for each group. They must be the picker's own group
    // objects and not copies, since the receiver can find the right node through them.
    QCOMPARE(groupReceiver.m_listGroupAddresses, QList<quintptr>({a, a, b, b}));
    QList<AddrBookRecord> listUngrouped;
    groupReader.GetLocalRecords(listUngrouped);
    // Of the three records handed in, r1 and r2 were found in groups, so r3 alone is left. r4 does
    // not show up, as it was never in the list.
    QCOMPARE(idsOf(listUngrouped), QList<int>{r3});
    // The group objects belong to this test, and are freed only after the reader has ended and
    // their addresses have been compared.
    qDeleteAll(listGroups);
}

void TestAddrBookThread::ungroupedListEmitsEveryIndex()
{
    // These ids are made up and not stored anywhere. The events must carry the positions 0, 1 and
    // 2 and not the ids 5, 9 and 12.
    QList<AddrBookRecord> listRecords = {AddrBookRecord{5, {}}, AddrBookRecord{9, {}},
                                         AddrBookRecord{12, {}}};
    AddrBookThread thread;
    AddrBookThreadTestReceiver receiver(&thread);
    thread.SetSCGroupOperation(ADDRBOOK_OPERATION_PICKER_UNGROUPED, PB_MEM_LOCAL, {}, listRecords,
                               0);
    QVERIFY(runToEnd(thread, receiver));
    QCOMPARE(receiver.m_listEvents, QStringList({"ungrouped 0", "ungrouped 1", "ungrouped 2"}));
}

void TestAddrBookThread::stateOnlyJobsEndAtOnce_data()
{
    QTest::addColumn<int>("operation");
    for (int iOperation : {3, 4, 5, 6, 10, 15})
        QTest::newRow(qPrintable(QStringLiteral("job %1").arg(iOperation))) << iOperation;
}

void TestAddrBookThread::stateOnlyJobsEndAtOnce()
{
    QFETCH(int, operation);
    const QList<AddrBookRecord> listRecords = storeRecords(PB_MEM_LOCAL, 3);
    KRVO_Sim_ResetTransactionCounts();
    // Taken before the worker exists, so that the comparison at the end shows that its thread is
    // gone again.
    const int iThreadsBefore = CommonUtils::ThreadCount();

    QTableWidget table;
    AddrBookThread thread;
    AddrBookThreadTestReceiver receiver(&thread);
    thread.SetOperation(static_cast<_ADDRBOOK_OPERATION_TYPE>(operation), PB_MEM_LOCAL,
                        listRecords, 0);
    // Records, table and column count are all supplied, so the job has the input to do something,
    // and its doing nothing is down to the operation alone.
    thread.SetReadOperation(&table, 7);
    QVERIFY(runToEnd(thread, receiver));

    QCOMPARE(receiver.m_iSignals, 0);
    QCOMPARE(recordCount(PB_MEM_LOCAL), 3);
    // Not even an empty transaction is opened, unlike the delete job, which opens one for an empty
    // list.
    QCOMPARE(transactionBegins(PB_MEM_LOCAL), 0);
    QCOMPARE(CommonUtils::ThreadCount(), iThreadsBefore);
}

// In a widgets build this macro creates a QApplication, which the QTableWidget used above needs.
// The .moc include below it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestAddrBookThread)
#include "tst_addrbookthread.moc"
