// AddrBookThread: the worker that carries the window's batches and the table and picker reads.
#include "AddrBookThread.h"

#include <QCoreApplication>

#include <utility>

#include "AddrBookLog.h"
#include "AddrBookSdkHandle.h"
#include "AddrBookTransaction.h"
#include "CommonUtils.h"
#include "krvo_sdk.h"

namespace {

// The SDK transaction of a batch is closed and re-opened before every this many records.
constexpr int kTransactionRenewal = 200;
// The table read hands its records over in blocks of this many: one queued call per block
// instead of one per record.
constexpr int kReportBlockSize = 256;

const char* sourceFile()
{
    return AddrBookLog::BaseName(__FILE__);
}

template <typename T>
quintptr addressOf(T* pobject)
{
    return reinterpret_cast<quintptr>(pobject);
}

} // namespace

AddrBookThread::AddrBookThread()
    : QThread(nullptr), m_enOperation(ADDRBOOK_OPERATION_NONE), m_enType(PB_MEM_LOCAL),
      m_iGroupId(0), m_ptable(nullptr), m_pnode(nullptr), m_bStop(false),
      m_enFrom(PB_MEM_LOCAL), m_enTo(PB_MEM_LOCAL), m_bSlotAnswered(false),
      m_enReportMemory(PB_MEM_LOCAL), m_iReportGroupId(0), m_iReportFirstRow(0),
      m_iReportColumnCount(0)
{
}

AddrBookThread::~AddrBookThread() = default;

// ---- Set operations ------------------------------------------------------------------

void AddrBookThread::SetOperation(_ADDRBOOK_OPERATION_TYPE enOperation,
                                  _KRVO_EN_PHONEBOOK_MEMORY enType,
                                  QList<AddrBookRecord> listRecords, int iGroupId)
{
    AddrBookLog::Enter(__FILE__, __func__);
    m_enOperation = enOperation;
    m_enType = enType;
    m_iGroupId = iGroupId;
    m_listRecords = listRecords;
    m_bStop = false;
    qCDebug(lcAddrBook, "%s: %s: %s Exit:record count %d", AddrBookLog::Now().constData(), sourceFile(),
           __func__, static_cast<int>(m_listRecords.count()));
}

void AddrBookThread::SetOperation(_ADDRBOOK_OPERATION_TYPE enOperation,
                                  _KRVO_EN_PHONEBOOK_MEMORY enFrom,
                                  _KRVO_EN_PHONEBOOK_MEMORY enTo,
                                  QList<AddrBookRecord> listRecords, int iGroupId)
{
    ADDRBOOK_LOG_SCOPE();
    m_enOperation = enOperation;
    m_enFrom = enFrom;
    m_enTo = enTo;
    m_iGroupId = iGroupId;
    m_listRecords = listRecords;
    m_bStop = false;
}

void AddrBookThread::SetReadOperation(QTableWidget* ptable, int /*iColumnCount*/)
{
    ADDRBOOK_LOG_SCOPE();
    m_ptable = ptable;
    m_bStop = false;
}

void AddrBookThread::SetSCOperation(_ADDRBOOK_OPERATION_TYPE enOperation,
                                    _KRVO_EN_PHONEBOOK_MEMORY enType, QTreeWidgetItem* pnode)
{
    ADDRBOOK_LOG_SCOPE();
    m_pnode = pnode;
    m_enType = enType;
    m_enOperation = enOperation;
    m_bStop = false;
}

void AddrBookThread::SetSCGroupOperation(_ADDRBOOK_OPERATION_TYPE enOperation,
                                         _KRVO_EN_PHONEBOOK_MEMORY enType,
                                         QList<AddrBookGroup*> listGroups,
                                         QList<AddrBookRecord>& listRecords, int /*iLast*/)
{
    ADDRBOOK_LOG_SCOPE();
    m_enOperation = enOperation;
    m_enType = enType;
    m_listGroups = listGroups;
    m_listLocalRecords = listRecords;
    m_bStop = false;
}

// ---- Control -------------------------------------------------------------------------

void AddrBookThread::StopOperation()
{
    ADDRBOOK_LOG_SCOPE();
    m_bStop = true;
}

void AddrBookThread::SetSlotExecutionStatus()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bSlotAnswered = true;
    m_condition.notify_all();
}

void AddrBookThread::GetLocalRecords(QList<AddrBookRecord>& listRecords)
{
    listRecords.append(m_listLocalRecords);
}

int AddrBookThread::GetRecordCount() const
{
    return static_cast<int>(m_listRecords.count());
}

// ---- run -----------------------------------------------------------------------------

void AddrBookThread::run()
{
    CommonUtils::ThreadCountInc(QStringLiteral("run"), QString::fromLatin1(sourceFile()));
    AddrBookLog::Enter(__FILE__, __func__);

    switch (m_enOperation) {
    case ADDRBOOK_OPERATION_DELETE:
    case ADDRBOOK_OPERATION_REMOVE_FROM_GROUP:
        deleteRecords();
        break;
    case ADDRBOOK_OPERATION_ADD:
    case ADDRBOOK_OPERATION_COPY:
        addRecords();
        break;
    case ADDRBOOK_OPERATION_MOVE:
        moveRecords();
        break;
    case ADDRBOOK_OPERATION_READ_TABLE:
        readTable();
        break;
    case ADDRBOOK_OPERATION_PICKER_READ_NODES:
        readNodes();
        break;
    case ADDRBOOK_OPERATION_PICKER_READ_GROUPS:
        readGroups();
        break;
    case ADDRBOOK_OPERATION_PICKER_UNGROUPED:
        listUngrouped();
        break;
    case ADDRBOOK_OPERATION_PICKER_READ_LOCAL:
        readLocal();
        break;
    default:
        // Edit, export, import, search and none are window states, not jobs.
        break;
    }

    AddrBookLog::Exit(__FILE__, __func__);
    CommonUtils::ThreadCountDec(QStringLiteral("run"), QString::fromLatin1(sourceFile()));
}

// ---- Batch jobs ----------------------------------------------------------------------
//
// The mutex is held for the whole loop except while waiting for the slot's answer, so
// SetSlotExecutionStatus() can only get in once the worker waits and no wake-up is lost.

void AddrBookThread::deleteRecords()
{
    AddrBookLog::Enter(__FILE__, __func__);
    AddrBookLogic* plogic = AddrBookLogic::Instance();
    std::unique_lock<std::mutex> lock(m_mutex);
    ADDRBOOK_SDK(KRVO_PBSrv_BeginTransaction, m_enType);
    for (int i = 0; i < m_listRecords.count(); ++i) {
        renewTransaction(i, m_enType);
        if (mustLeaveBatch()) {
            m_listRecords.clear();
            break;
        }
        logRecordIndex(__func__, i);
        m_bSlotAnswered = false;
        const int iRecordId = m_listRecords.at(i).m_iID;
        const bool bOk = deleteOne(plogic, m_listRecords.at(i));
        // Nobody answers while the host shuts down: report nothing and leave at the next
        // check instead of waiting.
        if (CommonUtils::IsShuttingDown())
            continue;
        emit delResult(bOk, iRecordId);
        waitForSlot(lock);
    }
    ADDRBOOK_SDK(KRVO_PBSrv_EndTransaction, m_enType);
    AddrBookLog::Exit(__FILE__, __func__);
    lock.unlock();
}

void AddrBookThread::addRecords()
{
    storeRecords("addRecords", m_enType, false);
}

void AddrBookThread::moveRecords()
{
    storeRecords("moveRecords", m_enTo, true);
}

// The add and move loops: they begin the transaction first and then lock; enType is the
// memory written to.
void AddrBookThread::storeRecords(const char* pszLoop, _KRVO_EN_PHONEBOOK_MEMORY enType,
                                  bool bMove)
{
    AddrBookLog::Enter(__FILE__, pszLoop);
    AddrBookLogic* plogic = AddrBookLogic::Instance();
    ADDRBOOK_SDK(KRVO_PBSrv_BeginTransaction, enType);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_setSourcesKept.clear();
    for (int i = 0; i < m_listRecords.count(); ++i) {
        renewTransaction(i, enType);
        if (mustLeaveBatch()) {
            m_listRecords.clear();
            break;
        }
        logRecordIndex(pszLoop, i);
        m_bSlotAnswered = false;
        AddrBookRecord* pcopy = nullptr;
        const bool bOk = bMove ? moveOne(plogic, i, pcopy)
                               : addOne(plogic, m_listRecords.at(i), pcopy);
        if (CommonUtils::IsShuttingDown()) {
            delete pcopy;
            continue;
        }
        if (bMove)
            emit moveResult(bOk, addressOf(pcopy));
        else
            emit addResult(bOk, addressOf(pcopy));
        waitForSlot(lock);
    }
    ADDRBOOK_SDK(KRVO_PBSrv_EndTransaction, enType);
    AddrBookLog::Exit(__FILE__, pszLoop);
    lock.unlock();
}

bool AddrBookThread::deleteOne(AddrBookLogic* plogic, const AddrBookRecord& record)
{
    if (!plogic)
        return false;
    if (m_enOperation == ADDRBOOK_OPERATION_REMOVE_FROM_GROUP)
        return plogic->RemoveAddrFromGroup(PB_MEM_LOCAL, record.m_iID, m_iGroupId) == 0;
    return plogic->DelRecord(m_enType, record.m_iID) == 0;
}

bool AddrBookThread::addOne(AddrBookLogic* plogic, const AddrBookRecord& record,
                            AddrBookRecord*& pcopy)
{
    int iNewId = -1;
    const int iResult = plogic ? plogic->AddRecord(m_enType, record.m_listData, iNewId) : 1;
    pcopy = new AddrBookRecord{iNewId, record.m_listData};
    const bool bStored = iNewId >= 1 && iResult == 0;
    if (bStored && m_enType == PB_MEM_LOCAL
        && plogic->AddAddrToGroup(PB_MEM_LOCAL, iNewId, m_iGroupId) != 0) {
        // The record is stored all the same; counting it as failed would make the window's
        // capacity wrong and a retry would store it twice.
        qCWarning(lcAddrBook, "%s: %s: %s record %d stored but not put into group %d",
                 AddrBookLog::Now().constData(), sourceFile(), __func__, iNewId, m_iGroupId);
    }
    return bStored;
}

bool AddrBookThread::moveOne(AddrBookLogic* plogic, int iIndex, AddrBookRecord*& pcopy)
{
    const AddrBookRecord& record = m_listRecords.at(iIndex);
    int iNewId = -1;
    const int iResult = plogic ? plogic->AddRecord(m_enTo, record.m_listData, iNewId) : 1;
    pcopy = new AddrBookRecord{iNewId, record.m_listData};
    // Without a stored copy the source record must stay: it still holds this number.
    if (iNewId < 1 || iResult != 0) {
        m_setSourcesKept.insert(record.m_iID);
        return false;
    }
    if (m_enTo == PB_MEM_LOCAL)
        plogic->AddAddrToGroup(PB_MEM_LOCAL, iNewId, m_iGroupId);
    // One contact can arrive as several records (a SIM entry per number): its source goes
    // with the last of them, and only when every one of them was stored.
    if (sharesSource(iIndex, iIndex + 1, m_listRecords.count()))
        return true;
    if (m_setSourcesKept.contains(record.m_iID)) {
        qCWarning(lcAddrBook, "%s: %s: source %d kept: not every record made from it was stored",
                  AddrBookLog::Now().constData(), sourceFile(), record.m_iID);
        return true;
    }
    if (plogic->DelRecord(m_enFrom, record.m_iID) == 0)
        return true;
    // The copies of the contact's other numbers are stored and reported already; taking
    // this one back would lose its number, so the contact stays in both memories.
    if (sharesSource(iIndex, 0, iIndex)) {
        qCWarning(lcAddrBook, "%s: %s: record %d copied but its source %d could not be deleted",
                  AddrBookLog::Now().constData(), sourceFile(), iNewId, record.m_iID);
        return true;
    }
    return !undoMoveCopy(plogic, *pcopy, record.m_iID);
}

// Whether a record in [iFrom, iTo) of the list comes from the same source as record iIndex.
bool AddrBookThread::sharesSource(int iIndex, int iFrom, int iTo) const
{
    const int iSourceId = m_listRecords.at(iIndex).m_iID;
    for (int i = iFrom; i < iTo; ++i) {
        if (i != iIndex && m_listRecords.at(i).m_iID == iSourceId)
            return true;
    }
    return false;
}

// The source could not be deleted: take the new copy back out so the contact is not left
// in both memories. Returns whether that worked; if not, the copy stays and counts as stored.
bool AddrBookThread::undoMoveCopy(AddrBookLogic* plogic, AddrBookRecord& copy, int iSourceId)
{
    if (plogic->DelRecord(m_enTo, copy.m_iID) != 0) {
        qCWarning(lcAddrBook, "%s: %s: record %d moved but its source %d could not be deleted",
                 AddrBookLog::Now().constData(), sourceFile(), copy.m_iID, iSourceId);
        return false;
    }
    copy.m_iID = -1;
    return true;
}

bool AddrBookThread::mustLeaveBatch() const
{
    return m_bStop || CommonUtils::IsShuttingDown() || QCoreApplication::closingDown();
}

void AddrBookThread::renewTransaction(int iIndex, _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    if (iIndex % kTransactionRenewal != 0)
        return;
    ADDRBOOK_SDK(KRVO_PBSrv_EndTransaction, enType);
    ADDRBOOK_SDK(KRVO_PBSrv_BeginTransaction, enType);
}

// Called with m_mutex held by lock; returns with it held again.
void AddrBookThread::waitForSlot(std::unique_lock<std::mutex>& lock)
{
    m_condition.wait(lock, [this]() { return m_bSlotAnswered; });
}

void AddrBookThread::logRecordIndex(const char* pszFunction, int iIndex) const
{
    qCDebug(lcAddrBook, "%s: %s: %s i:%d", AddrBookLog::Now().constData(), sourceFile(), pszFunction,
           iIndex);
}

// ---- Read jobs -----------------------------------------------------------------------

bool AddrBookThread::mustLeaveRead() const
{
    return m_bStop || CommonUtils::IsShuttingDown();
}

void AddrBookThread::readTable()
{
    ADDRBOOK_LOG_SCOPE();
    if (!AddrBookLogic::Instance() || !m_ptable)
        return;
    ADDRBOOK_TRANSACTION(transaction, m_enType);
    QList<AddrBookRecord> listRecords;
    readRecords(m_enType, m_iGroupId, listRecords, true);
    flushReportedRecords();
}

void AddrBookThread::readNodes()
{
    ADDRBOOK_LOG_SCOPE();
    AddrBookLogic* plogic = AddrBookLogic::Instance();
    if (!plogic)
        return;
    QList<AddrBookRecord> listRecords;
    plogic->GetRecordInGroup(listRecords, m_enType, 0);
    for (int i = 0; i < listRecords.count() && !mustLeaveRead(); ++i)
        emit signalAddSimOrNvTreeNodes(m_enType, listRecords.at(i), addressOf(m_pnode), i);
}

// The members come from the Local records the picker read just before (looked up by id),
// not from the SDK again; a member that read did not have is read by its id.
void AddrBookThread::readGroups()
{
    ADDRBOOK_LOG_SCOPE();
    qCDebug(lcAddrBook, "%s: %s: %s called", AddrBookLog::Now().constData(), sourceFile(), __func__);
    AddrBookLogic* plogic = AddrBookLogic::Instance();
    if (!plogic || m_listGroups.isEmpty() || m_bStop)
        return;
    QHash<int, int> hashLocalIndex;
    hashLocalIndex.reserve(m_listLocalRecords.size());
    for (int i = 0; i < m_listLocalRecords.size(); ++i)
        hashLocalIndex.insert(m_listLocalRecords.at(i).m_iID, i);

    ADDRBOOK_HANDLE(groupSet, KRVO_PBSrv_AddrGroupSet_Release);
    {
        ADDRBOOK_TRANSACTION(transaction, PB_MEM_LOCAL);
        ADDRBOOK_SDK(KRVO_PBSrv_GetGroupList, PB_MEM_LOCAL, groupSet.Out());
    }
    QSet<int> setGrouped;
    for (AddrBookGroup* pgroup : std::as_const(m_listGroups)) {
        if (mustLeaveRead())
            break;
        readGroupMembers(plogic, groupSet.Get(), pgroup, hashLocalIndex, setGrouped);
    }
    removeLocalRecords(setGrouped);
}

void AddrBookThread::readGroupMembers(AddrBookLogic* plogic, void* hGroupSet, AddrBookGroup* pgroup,
                                      const QHash<int, int>& hashLocalIndex, QSet<int>& setGrouped)
{
    if (!pgroup) {
        AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__);
        return;
    }
    const QList<int> listMemberIds = groupMemberIds(hGroupSet, pgroup->m_iID);
    if (!CommonUtils::IsShuttingDown())
        emit signalAddGroupsToTree(m_enType, *pgroup);
    for (int iMemberId : listMemberIds) {
        // A shutdown only silences the signals here; the group loop ends at its next check.
        if (m_bStop)
            return;
        AddrBookRecord member;
        const int iIndex = hashLocalIndex.value(iMemberId, -1);
        if (iIndex >= 0) {
            member = m_listLocalRecords.at(iIndex);
        } else {
            member.m_iID = iMemberId;
            if (plogic->GetRecord(PB_MEM_LOCAL, iMemberId, member.m_listData) != 0)
                continue;
        }
        setGrouped.insert(iMemberId);
        if (!CommonUtils::IsShuttingDown())
            emit signalAddContactGroups(m_enType, addressOf(pgroup), member);
    }
}

// The ids of the group's members, in the SDK's order; none when the SDK has no list.
QList<int> AddrBookThread::groupMemberIds(void* hGroupSet, int iGroupId)
{
    QList<int> listIds;
    if (!hGroupSet)
        return listIds;
    int iCount = 0;
    int* piIds = nullptr;
    ADDRBOOK_TRANSACTION(transaction, PB_MEM_LOCAL);
    if (ADDRBOOK_SDK(KRVO_PBSrv_AddrGroupSet_GetAddrInGroupByID, hGroupSet, iGroupId, &iCount,
                     &piIds) != 0 || !piIds)
        return listIds;
    listIds.reserve(iCount);
    for (int i = 0; i < iCount; ++i)
        listIds.append(piIds[i]);
    return listIds;
}

// Keeps the order of the records left.
void AddrBookThread::removeLocalRecords(const QSet<int>& setIds)
{
    if (setIds.isEmpty())
        return;
    m_listLocalRecords.removeIf(
        [&setIds](const AddrBookRecord& record) { return setIds.contains(record.m_iID); });
}

void AddrBookThread::listUngrouped()
{
    ADDRBOOK_LOG_SCOPE();
    const int iCount = static_cast<int>(m_listLocalRecords.count());
    for (int i = 0; i < iCount && !mustLeaveRead(); ++i)
        emit signalAddContactsToTree(i);
}

void AddrBookThread::readLocal()
{
    ADDRBOOK_LOG_SCOPE();
    readRecords(PB_MEM_LOCAL, 0, m_listLocalRecords, false);
}

// ---- The record reader ---------------------------------------------------------------

int AddrBookThread::readRecords(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId,
                                QList<AddrBookRecord>& listRecords, bool bReport)
{
    AddrBookLogic* plogic = AddrBookLogic::Instance();
    if (!plogic)
        return 1;
    AddrBookLogic::vecfield listFields;
    plogic->GetAllFields(listFields, enType);
    if (iGroupId == 0)
        return readMemory(enType, listFields, listRecords, bReport);
    const int iResult = readGroup(enType, iGroupId, listFields, listRecords, bReport);
    if (iResult != 0) {
        qCWarning(lcAddrBook, "%s: %s: %s: getRecordInRoot returned %li", AddrBookLog::Now().constData(),
                 sourceFile(), __func__, static_cast<long>(iResult));
    }
    return iResult;
}

int AddrBookThread::readMemory(_KRVO_EN_PHONEBOOK_MEMORY enType,
                               const AddrBookLogic::vecfield& listFields,
                               QList<AddrBookRecord>& listRecords, bool bReport)
{
    ADDRBOOK_HANDLE(recordSet, KRVO_PBSrv_AddrRecordSet_Release);
    int iResult = 0;
    {
        ADDRBOOK_TRANSACTION(transaction, enType);
        iResult = ADDRBOOK_SDK(KRVO_PBSrv_GetAddrRecList, enType, recordSet.Out());
    }
    if (iResult != 0)
        return iResult;
    if (!recordSet.Get())
        return 0;
    listRecords.clear();
    ADDRBOOK_TRANSACTION(transaction, enType);
    iResult = ADDRBOOK_SDK_WALK(KRVO_PBSrv_AddrRecordSet_MoveFirst, recordSet.Get());
    if (iResult != 0)
        return iResult;
    return walkRecordSet(enType, recordSet.Get(), listFields, listRecords, bReport);
}

int AddrBookThread::walkRecordSet(_KRVO_EN_PHONEBOOK_MEMORY enType, void* hRecordSet,
                                  const AddrBookLogic::vecfield& listFields,
                                  QList<AddrBookRecord>& listRecords, bool bReport)
{
    const int iColumnCount = static_cast<int>(listFields.count());
    int iRow = 0;
    bool bStopped = false;
    const auto fnTake = [&](AddrBookRecord&& record) {
        // A reported record goes to the receiver only; nobody reads the list of a table read.
        if (bReport)
            reportRecord(enType, std::move(record), 0, iRow, iColumnCount);
        else
            listRecords.append(std::move(record));
        ++iRow;
        bStopped = m_bStop;
        return !bStopped;
    };
    const int iResult = AddrBookLogic::WalkRecordSet(
        hRecordSet, listFields, []() { return !QCoreApplication::closingDown(); }, fnTake);
    if (iResult != 0)
        return iResult;
    return bStopped ? 1 : 0;
}

int AddrBookThread::readGroup(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId,
                              const AddrBookLogic::vecfield& listFields,
                              QList<AddrBookRecord>& listRecords, bool bReport)
{
    if (enType == PB_MEM_SIM || enType == PB_MEM_ME)
        return 1;
    listRecords.clear();
    ADDRBOOK_HANDLE(groupSet, KRVO_PBSrv_AddrGroupSet_Release);
    int iResult = ADDRBOOK_SDK(KRVO_PBSrv_GetGroupList, enType, groupSet.Out());
    if (!groupSet.Get())
        return 1;
    if (iResult != 0)
        return iResult;
    int iCount = 0;
    int* piIds = nullptr;
    {
        ADDRBOOK_TRANSACTION(transaction, enType);
        iResult = ADDRBOOK_SDK(KRVO_PBSrv_AddrGroupSet_GetAddrInGroupByID, groupSet.Get(),
                               iGroupId, &iCount, &piIds);
    }
    if (iResult != 0)
        return iResult;
    // The id array belongs to the group set, which stays open until the read is done.
    return readRecordsById(enType, iGroupId, iCount, piIds, listFields, listRecords, bReport);
}

int AddrBookThread::readRecordsById(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId, int iCount,
                                    const int* piIds, const AddrBookLogic::vecfield& listFields,
                                    QList<AddrBookRecord>& listRecords, bool bReport)
{
    const int iColumnCount = static_cast<int>(listFields.count());
    ADDRBOOK_TRANSACTION(transaction, enType);
    for (int i = 0; i < iCount && piIds; ++i) {
        if (QCoreApplication::closingDown() || CommonUtils::IsShuttingDown())
            break;
        ADDRBOOK_HANDLE(recordHandle, KRVO_PBSrv_AddrRecord_Release);
        int iResult = ADDRBOOK_SDK(KRVO_PBSrv_GetAddrRecord, piIds[i], enType, recordHandle.Out());
        if (iResult != 0)
            return iResult;
        AddrBookRecord record;
        record.m_iID = 0;
        if (recordHandle.Get()) {
            record.m_iID = piIds[i];
            iResult = AddrBookLogic::ReadRecordValues(recordHandle.Get(), listFields,
                                                      record.m_listData);
            if (iResult != 0)
                return iResult;
        }
        if (bReport)
            reportRecord(enType, std::move(record), iGroupId, i, iColumnCount);
        else
            listRecords.append(std::move(record));
        if (m_bStop)
            return 1;
    }
    return 0;
}

void AddrBookThread::reportRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, AddrBookRecord&& record,
                                  int iGroupId, int iRow, int iColumnCount)
{
    if (CommonUtils::IsShuttingDown())
        return;
    if (m_listReportBlock.isEmpty()) {
        m_listReportBlock.reserve(kReportBlockSize);
        m_enReportMemory = enType;
        m_iReportGroupId = iGroupId;
        m_iReportFirstRow = iRow;
        m_iReportColumnCount = iColumnCount;
    }
    m_listReportBlock.append(std::move(record));
    // A stopped reader's block is handed over at once: its receiver drops it by its sender.
    if (m_listReportBlock.size() >= kReportBlockSize || m_bStop)
        flushReportedRecords();
}

void AddrBookThread::flushReportedRecords()
{
    if (m_listReportBlock.isEmpty())
        return;
    QList<AddrBookRecord> listBlock;
    listBlock.swap(m_listReportBlock);
    if (CommonUtils::IsShuttingDown())
        return;
    emit addContacts(m_enReportMemory, listBlock, m_iReportGroupId, m_iReportFirstRow,
                     m_iReportColumnCount);
}
