/*
 * Checks that the SDK's begin and end transaction calls keep their depth per memory and per
 * thread, using the begin and end counters that the KRVO_Sim functions expose. Each test gets its
 * own SdkTestFolder and counters set back to zero, so expected pairs are absolute. Two tests run a
 * second thread and wait for it before they read what it stored.
 */
#include "SdkTestFolder.h"

#include <QSemaphore>
#include <QThread>

class TestSdkTransactions : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The folder is set up before the counters are reset, so transactions made by the set-up
        // would not be counted.
        m_folder.reset(new SdkTestFolder);
        KRVO_Sim_ResetTransactionCounts();
    }
    void cleanup() { m_folder.reset(); }

    void nestingIsCountedPerMemory();
    void endWithoutBeginFails();
    void depthBelongsToTheThread();
    void openTransactionDoesNotBlockOtherThread();

private:
    static QPair<int, int> counts(int memory)
    {
        // Starting from -1 keeps a call that fills in nothing from passing as a count of 0.
        int begins = -1, ends = -1;
        KRVO_Sim_GetTransactionCounts(memory, &begins, &ends);
        return {begins, ends};
    }
    std::unique_ptr<SdkTestFolder> m_folder;
};

void TestSdkTransactions::nestingIsCountedPerMemory()
{
    QCOMPARE(KRVO_PBSrv_BeginTransaction(PB_MEM_LOCAL), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_BeginTransaction(PB_MEM_LOCAL), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_BeginTransaction(PB_MEM_SIM), int(KRVO_OK));
    QCOMPARE(counts(PB_MEM_LOCAL), qMakePair(2, 0));
    QCOMPARE(KRVO_PBSrv_EndTransaction(PB_MEM_LOCAL), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_EndTransaction(PB_MEM_LOCAL), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_EndTransaction(PB_MEM_SIM), int(KRVO_OK));
    QCOMPARE(counts(PB_MEM_LOCAL), qMakePair(2, 2));
    QCOMPARE(counts(PB_MEM_SIM), qMakePair(1, 1));
    QCOMPARE(counts(PB_MEM_ME), qMakePair(0, 0));
    KRVO_Sim_ResetTransactionCounts();
    QCOMPARE(counts(PB_MEM_LOCAL), qMakePair(0, 0));
}

void TestSdkTransactions::endWithoutBeginFails()
{
    QCOMPARE(KRVO_PBSrv_EndTransaction(PB_MEM_ME), int(KRVO_ERR_FAILED));
    // A refused end is not counted: the pair stays (0, 0) and does not become (0, 1).
    QCOMPARE(counts(PB_MEM_ME), qMakePair(0, 0));
}

void TestSdkTransactions::depthBelongsToTheThread()
{
    QCOMPARE(KRVO_PBSrv_BeginTransaction(PB_MEM_LOCAL), int(KRVO_OK));
    int otherEnd = -1;
    // This thread has one transaction open, so a depth shared between threads would let the other
    // thread's end succeed.
    QThread* other = QThread::create([&] { otherEnd = KRVO_PBSrv_EndTransaction(PB_MEM_LOCAL); });
    other->start();
    QVERIFY(other->wait(10000));
    delete other;
    QCOMPARE(otherEnd, int(KRVO_ERR_FAILED));
    // The refused attempt must not have used up this thread's own depth.
    QCOMPARE(KRVO_PBSrv_EndTransaction(PB_MEM_LOCAL), int(KRVO_OK));
}

void TestSdkTransactions::openTransactionDoesNotBlockOtherThread()
{
    // A worker keeps its transaction open while it waits for this thread, which meanwhile
    // opens its own, reads and writes the same memory.
    QSemaphore opened, release;
    int workerAdd = -1;
    QThread* worker = QThread::create([&] {
        KRVO_PBSrv_BeginTransaction(PB_MEM_LOCAL);
        workerAdd = AddRecord(PB_MEM_LOCAL, {{"Name", "worker"}});
        opened.release();
        release.acquire();
        KRVO_PBSrv_EndTransaction(PB_MEM_LOCAL);
    });
    worker->start();
    // From here both transactions overlap: the worker has added its record and holds its
    // transaction until release. The time limit turns a blocked worker into a failure instead of a
    // hang.
    QVERIFY(opened.tryAcquire(1, 10000));
    QCOMPARE(KRVO_PBSrv_BeginTransaction(PB_MEM_LOCAL), int(KRVO_OK));
    QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "gui"}}), int(KRVO_OK));
    // Counts the worker's record too, although its transaction is still open.
    QCOMPARE(MemorySize(PB_MEM_LOCAL), 2);
    QCOMPARE(KRVO_PBSrv_EndTransaction(PB_MEM_LOCAL), int(KRVO_OK));
    release.release();
    QVERIFY(worker->wait(10000));
    delete worker;
    QCOMPARE(workerAdd, int(KRVO_OK));
    QCOMPARE(counts(PB_MEM_LOCAL), qMakePair(2, 2));
}

// No widgets are used, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestSdkTransactions)
#include "tst_sdk_transactions.moc"
