#ifndef ADDRBOOKTHREAD_H
#define ADDRBOOKTHREAD_H

#include <QHash>
#include <QList>
#include <QSet>
#include <QThread>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "AddrBookLogic.h"
#include "AddrBookTypes.h"

class QTableWidget;
class QTreeWidgetItem;

// Runs one long phonebook job off the GUI thread.
//
// Batch jobs (delete, remove from group, add, copy, move) advance one record at a time:
// the worker emits the record's result and waits until the receiving slot has handled it
// and called SetSlotExecutionStatus(), then goes on at once: the answers pace the batch.
// Every result must be answered exactly once.
// Read jobs (table, picker nodes, groups, ungrouped, Local) stream without waiting.
//
// Record and group copies travel by value in the signals, so a copy is freed with its
// queued call also when the receiver is gone before it arrives. The table read hands its
// records over in blocks, in the order read. The picker's own groups travel back by
// address and stay the picker's.
//
// The Set operations and start() are called on the owner's thread while the worker is not
// running.
class AddrBookThread : public QThread
{
    Q_OBJECT

public:
    AddrBookThread();
    ~AddrBookThread() override;

    void SetOperation(_ADDRBOOK_OPERATION_TYPE enOperation, _KRVO_EN_PHONEBOOK_MEMORY enType,
                      QList<AddrBookRecord> listRecords, int iGroupId);
    void SetOperation(_ADDRBOOK_OPERATION_TYPE enOperation, _KRVO_EN_PHONEBOOK_MEMORY enFrom,
                      _KRVO_EN_PHONEBOOK_MEMORY enTo, QList<AddrBookRecord> listRecords,
                      int iGroupId);
    // iColumnCount is accepted for the callers' sake and not used.
    void SetReadOperation(QTableWidget* ptable, int iColumnCount);
    void SetSCOperation(_ADDRBOOK_OPERATION_TYPE enOperation, _KRVO_EN_PHONEBOOK_MEMORY enType,
                        QTreeWidgetItem* pnode);
    // The groups stay owned by the caller and must outlive the run. The last argument is
    // accepted for the callers' sake and not used.
    void SetSCGroupOperation(_ADDRBOOK_OPERATION_TYPE enOperation,
                             _KRVO_EN_PHONEBOOK_MEMORY enType, QList<AddrBookGroup*> listGroups,
                             QList<AddrBookRecord>& listRecords, int iLast);

    // The job ends at its next check; results already emitted are still delivered.
    void StopOperation();
    // Wakes a batch worker waiting for the answer to its last result.
    void SetSlotExecutionStatus();
    // Appends the Local records list: after job 14 every Local record, after job 12 those
    // in no group of the list.
    void GetLocalRecords(QList<AddrBookRecord>& listRecords);
    // The records of a batch still in hand (empty after a stopped batch).
    int GetRecordCount() const;

signals:
    void delResult(bool bOk, int iRecordId);
    void addResult(bool bOk, quintptr record);
    void moveResult(bool bOk, quintptr record);
    // Records iFirstRow, iFirstRow + 1, ... of the read.
    void addContacts(int enType, const QList<AddrBookRecord>& listRecords, int iGroupId,
                     int iFirstRow, int iColumnCount);
    void signalAddSimOrNvTreeNodes(int enType, const AddrBookRecord& record, quintptr node,
                                   int iIndex);
    void signalAddGroupsToTree(int enType, const AddrBookGroup& group);
    void signalAddContactGroups(int enType, quintptr group, const AddrBookRecord& record);
    void signalAddContactsToTree(int iIndex);

protected:
    void run() override;

private:
    Q_DISABLE_COPY(AddrBookThread)

    // Batch jobs
    void deleteRecords();
    void addRecords();
    void moveRecords();
    void storeRecords(const char* pszLoop, _KRVO_EN_PHONEBOOK_MEMORY enType, bool bMove);
    bool deleteOne(AddrBookLogic* plogic, const AddrBookRecord& record);
    bool addOne(AddrBookLogic* plogic, const AddrBookRecord& record, AddrBookRecord*& pcopy);
    bool moveOne(AddrBookLogic* plogic, int iIndex, AddrBookRecord*& pcopy);
    bool sharesSource(int iIndex, int iFrom, int iTo) const;
    bool undoMoveCopy(AddrBookLogic* plogic, AddrBookRecord& copy, int iSourceId);
    bool mustLeaveBatch() const;
    void renewTransaction(int iIndex, _KRVO_EN_PHONEBOOK_MEMORY enType);
    void waitForSlot(std::unique_lock<std::mutex>& lock);
    void logRecordIndex(const char* pszFunction, int iIndex) const;

    // Read jobs
    void readTable();
    void readNodes();
    void readGroups();
    void readGroupMembers(AddrBookLogic* plogic, void* hGroupSet, AddrBookGroup* pgroup,
                          const QHash<int, int>& hashLocalIndex, QSet<int>& setGrouped);
    QList<int> groupMemberIds(void* hGroupSet, int iGroupId);
    void listUngrouped();
    void readLocal();
    bool mustLeaveRead() const;
    void removeLocalRecords(const QSet<int>& setIds);

    // The worker's record reader; reports every record with addContacts when bReport.
    int readRecords(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId,
                    QList<AddrBookRecord>& listRecords, bool bReport);
    int readMemory(_KRVO_EN_PHONEBOOK_MEMORY enType, const AddrBookLogic::vecfield& listFields,
                   QList<AddrBookRecord>& listRecords, bool bReport);
    int walkRecordSet(_KRVO_EN_PHONEBOOK_MEMORY enType, void* hRecordSet,
                      const AddrBookLogic::vecfield& listFields,
                      QList<AddrBookRecord>& listRecords, bool bReport);
    int readGroup(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId,
                  const AddrBookLogic::vecfield& listFields, QList<AddrBookRecord>& listRecords,
                  bool bReport);
    int readRecordsById(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId, int iCount,
                        const int* piIds, const AddrBookLogic::vecfield& listFields,
                        QList<AddrBookRecord>& listRecords, bool bReport);
    void reportRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, AddrBookRecord&& record, int iGroupId,
                      int iRow, int iColumnCount);
    void flushReportedRecords();

    _ADDRBOOK_OPERATION_TYPE m_enOperation;
    QList<AddrBookRecord> m_listRecords;
    _KRVO_EN_PHONEBOOK_MEMORY m_enType;
    int m_iGroupId;
    QTableWidget* m_ptable;
    QTreeWidgetItem* m_pnode;
    std::atomic<bool> m_bStop;
    QList<AddrBookGroup*> m_listGroups;
    QList<AddrBookRecord> m_listLocalRecords;
    // The batch handshake. Standard primitives rather than QMutex and QWaitCondition: the
    // wait releases and re-takes the mutex inside the same library as the lock, which
    // keeps the handshake visible to ThreadSanitizer with a Qt built without it.
    std::mutex m_mutex;
    std::condition_variable m_condition;
    _KRVO_EN_PHONEBOOK_MEMORY m_enFrom;
    _KRVO_EN_PHONEBOOK_MEMORY m_enTo;
    // Sources of a move that a record made from them could not be stored for: they stay.
    QSet<int> m_setSourcesKept;
    // Set by SetSlotExecutionStatus() under m_mutex, so that a spurious wake-up does not
    // advance the batch.
    bool m_bSlotAnswered;
    // Records of the table read not yet handed over, and what their block is sent with.
    QList<AddrBookRecord> m_listReportBlock;
    _KRVO_EN_PHONEBOOK_MEMORY m_enReportMemory;
    int m_iReportGroupId;
    int m_iReportFirstRow;
    int m_iReportColumnCount;
};

#endif
