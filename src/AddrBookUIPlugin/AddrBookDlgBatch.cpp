// AddrBookDlg: the window's side of a batch run on its worker (delete, remove from a group,
// import, copy, move): starting it, the per-record results, the end of the run, and the
// capacity rule that decides whether New contact and Import are offered.
#include "AddrBookDlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>

#include <algorithm>
#include <memory>

#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "AddrBookWaitingDlg.h"
#include "CommonUtils.h"

namespace {

constexpr int TOOLBAR_NEW_CONTACT = 9000;
// The most records of an import the worker is handed at a time.
constexpr int IMPORT_BATCH_RECORDS = 1000;

void logProcessed(const char* pszFile, const char* pszFunction, int iProcessed)
{
    qCDebug(lcAddrBook, "%s: %s: %s m_iProcessedRowCount: %d", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(pszFile), pszFunction, iProcessed);
}

} // namespace

void AddrBookDlg::showInformation(const QString& strText)
{
    CommonUtils::ShowMessage(QMessageBox::Information, this, tr(QStringLiteral("IDS_PROMPT_CAPTION")),
                             strText, QStringLiteral("IDS_OK"), QString(), QString(), true,
                             Qt::WindowCloseButtonHint, nullptr, QString(), true);
}

// The worker may only be handed a new list once its previous run has ended: a run still
// going (its OnFinished not yet handled) is not replaced.
bool AddrBookDlg::prepareBatchWorker()
{
    if (m_bOperationRunning) {
        qCWarning(lcAddrBook, "%s: %s: %s a batch is still running",
                  AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__), __func__);
        return false;
    }
    m_threadOperation.StopOperation();
    // finished() has been handled: only the thread's own last steps can remain.
    m_threadOperation.wait();
    return true;
}

void AddrBookDlg::startBatchWorker()
{
    m_bOperationRunning = true;
    m_threadOperation.start(QThread::InheritPriority);
}

void AddrBookDlg::addImportedRecords(_KRVO_EN_PHONEBOOK_MEMORY enType,
                                     QList<AddrBookRecord> listRecords, int iGroupId)
{
    ADDRBOOK_LOG_SCOPE();
    startImportRun(enType, listRecords, int(listRecords.size()), iGroupId);
}

// Starts an import run with its first records; iTotal counts these and those handed on later.
// Returns whether the run started.
bool AddrBookDlg::startImportRun(_KRVO_EN_PHONEBOOK_MEMORY enType,
                                 const QList<AddrBookRecord>& listRecords, int iTotal, int iGroupId)
{
    if (listRecords.isEmpty())
        return false;
    if (!prepareBatchWorker())
        return false;
    m_enCurrentMemory = enType;
    if (!isSimorDeviceNodeExist())
        return false;

    m_threadOperation.SetOperation(ADDRBOOK_OPERATION_ADD, enType, listRecords, iGroupId);
    m_enOperation = ADDRBOOK_OPERATION_IMPORT;
    m_iProcessedRowCount = 0;
    m_iSucceededRowCount = 0;
    m_iTotalRowCount = iTotal;
    m_iCurrentGroupId = iGroupId;

    m_pWaitingDlg = AddrBookWaitingDlg::GetWaitingDlgInstance(this);
    if (m_pWaitingDlg)
        m_pWaitingDlg->ShowAnimation(tr(QStringLiteral("IDS_IMPORT_STATUS")), m_iTotalRowCount);
    checkMaxCapacity(enType, true);
    startBatchWorker();
    return true;
}

// Records handed to the worker at a time: no more than the memory can still take, so that
// none is made only to be dropped when it fills up (a record refused on the way leaves the
// room as it was, and the next records follow). At least one, so that a memory the cache
// counts as full still has its records tried as the SDK decides.
int AddrBookDlg::importBatchSize(int iCapacity, int iUsed)
{
    if (iCapacity < 0)
        return IMPORT_BATCH_RECORDS;
    return std::clamp(iCapacity - iUsed, 1, IMPORT_BATCH_RECORDS);
}

// The worker went through the records of an import it was handed: when the run goes on (the
// memory not filled, not cancelled, the worker not stopped), it gets the next ones from the
// source and the run continues as one. A Cancel clicked after the last result of a hand-over
// ends the run here: no record is in flight then.
bool AddrBookDlg::handOnImportedRecords()
{
    if (!m_pImportedRecords || !m_pImportedRecords->HasMore())
        return false;
    m_threadOperation.wait();
    // A stopped worker drops the records it still had.
    if (m_enOperation != ADDRBOOK_OPERATION_IMPORT || !m_pWaitingDlg || m_pWaitingDlg->IsCancelled()
        || m_threadOperation.GetRecordCount() == 0 || CommonUtils::IsShuttingDown()
        || QCoreApplication::closingDown())
        return false;
    const int* piCapacity = cachedCapacity(m_enCurrentMemory);
    const int* piUsed = cachedUsed(m_enCurrentMemory);
    const int iBatch = piCapacity ? importBatchSize(*piCapacity, *piUsed) : IMPORT_BATCH_RECORDS;
    QList<AddrBookRecord> listRecords;
    if (m_pLogic->TakeImportedRecords(*m_pImportedRecords, iBatch, listRecords) != 0) {
        qCWarning(lcAddrBook, "%s: %s: %s the imported records cannot be read further: the run ends",
                  AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__), __func__);
        return false;
    }
    m_threadOperation.SetOperation(ADDRBOOK_OPERATION_ADD, m_pImportedRecords->Memory(), listRecords,
                                   m_iImportGroupId);
    m_threadOperation.start(QThread::InheritPriority);
    return true;
}

void AddrBookDlg::showProgressBar(int iCount)
{
    m_pWaitingDlg = AddrBookWaitingDlg::GetWaitingDlgInstance(this);
    if (!m_pWaitingDlg || !m_ptreePhonebook)
        return;
    if (m_enOperation == ADDRBOOK_OPERATION_COPY)
        m_pWaitingDlg->ShowAnimation(tr(QStringLiteral("IDS_COPY_STATUS")), iCount);
    else if (m_enOperation == ADDRBOOK_OPERATION_MOVE)
        m_pWaitingDlg->ShowAnimation(tr(QStringLiteral("IDS_MOVE_STATUS")), iCount);
}

void AddrBookDlg::OnAddResult(bool bVal, quintptr iRecordId)
{
    // The record is this slot's; it is freed after the worker has been woken.
    std::unique_ptr<AddrBookRecord> pRecord(reinterpret_cast<AddrBookRecord*>(iRecordId));
    if (!m_pWaitingDlg || m_bDestroying) {
        m_threadOperation.SetSlotExecutionStatus();
        return;
    }

    ++m_iProcessedRowCount;
    const bool bStored = bVal && pRecord;
    if (bStored) {
        ++m_iSucceededRowCount;
        checkMaxCapWithLocals(m_enCurrentMemory, ADDRBOOK_OPERATION_ADD);
    }
    // A run that goes on needs nothing more from this slot: the worker stores its next record
    // while this one is shown and announced. A run that ends here is answered once stopped.
    const bool bGoesOn = !(bStored && !m_bNewContactAllowed) && !m_pWaitingDlg->IsCancelled();
    if (bGoesOn)
        m_threadOperation.SetSlotExecutionStatus();

    m_pWaitingDlg->UpDateProgress(m_iProcessedRowCount, m_iTotalRowCount);
    logProcessed(__FILE__, __func__, m_iProcessedRowCount);
    if (bStored) {
        QList<AddrBookRecord> listAdded{*pRecord};
        copyContactsForPushNotify(listAdded, m_enCurrentMemory);
        sendNotifyToSMS(pRecord->m_iID, ADDRBOOK_NOTIFY_CONTACT_ADDED);
        if (!m_bNewContactAllowed)
            stopAtFullMemory();
    }

    if (m_pWaitingDlg && m_pWaitingDlg->GetProgressDlgCancelStatus()) {
        m_pWaitingDlg = nullptr;
        m_threadOperation.StopOperation();
    }
    if (!bGoesOn)
        m_threadOperation.SetSlotExecutionStatus();
}

// The record just stored filled the memory: the run stops here and says how many made it.
void AddrBookDlg::stopAtFullMemory()
{
    const int iStored = m_iSucceededRowCount;
    m_threadOperation.StopOperation();
    QString strText;
    if (m_enOperation == ADDRBOOK_OPERATION_IMPORT)
        strText = tr(QStringLiteral("IDS_IMPORT_DEVICEFULL"));
    else if (m_enOperation == ADDRBOOK_OPERATION_COPY || m_enOperation == ADDRBOOK_OPERATION_MOVE)
        strText = tr(QStringLiteral("IDS_MOVE_REC_DEV_FULL"));
    m_enOperation = ADDRBOOK_OPERATION_NONE;
    m_pWaitingDlg->CloseWaitingDialog();
    qCDebug(lcAddrBook, "%s: %s: %s Reached Max Capacity", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__);
    qCWarning(lcAddrBook, "%s: %s: %s Reached Max Capacity", AddrBookLog::Now().constData(),
              AddrBookLog::BaseName(__FILE__), __func__);
    if (!strText.isEmpty())
        showInformation(strText + QString::number(iStored));
}

void AddrBookDlg::OnMoveResult(bool bVal, quintptr iRecordId)
{
    OnAddResult(bVal, iRecordId);
}

void AddrBookDlg::OnDelResult(bool bVal, int iRecordId)
{
    ++m_iProcessedRowCount;
    if (!m_pWaitingDlg || m_bDestroying) {
        m_threadOperation.SetSlotExecutionStatus();
        return;
    }
    m_pWaitingDlg->UpDateProgress(m_iProcessedRowCount, m_iTotalRowCount);
    logProcessed(__FILE__, __func__, m_iProcessedRowCount);

    if (bVal) {
        ++m_iSucceededRowCount;
        // Taking a contact out of a group frees no entry of the memory.
        if (m_enOperation == ADDRBOOK_OPERATION_DELETE) {
            sendNotifyToSMS(iRecordId, ADDRBOOK_NOTIFY_CONTACT_DELETED);
            checkMaxCapWithLocals(m_enCurrentMemory, ADDRBOOK_OPERATION_DELETE);
        }
    }

    if (m_pWaitingDlg->GetProgressDlgCancelStatus()) {
        m_pWaitingDlg = nullptr;
        m_threadOperation.StopOperation();
    }
    m_threadOperation.SetSlotExecutionStatus();
}

void AddrBookDlg::OnFinished()
{
    ADDRBOOK_LOG_SCOPE();
    if (m_bDestroying)
        return;
    if (handOnImportedRecords())
        return;
    m_pImportedRecords.reset();
    connectHandlersForTable();
    m_bOperationRunning = false;
    // Numbers prepared for a run's notifications must not be announced by a later one.
    m_listPushNotifyRecords.clear();

    if (QTreeWidgetItem* pitem = getGroupId(m_enCurrentMemory, m_iCurrentGroupId)) {
        rePaintTree();
        m_pitemLastClicked = nullptr;
        OnTreeClicked(pitem);
    }

    if (m_enOperation == ADDRBOOK_OPERATION_IMPORT) {
        showInformation(tr(QStringLiteral("IDS_IMPORT_TOTAL_NUMBER")) + QString::number(m_iTotalRowCount)
                        + tr(QStringLiteral("IDS_IMPORT_IMPORTED_NUMBER"))
                        + QString::number(m_iSucceededRowCount));
    } else if (m_enOperation == ADDRBOOK_OPERATION_COPY || m_enOperation == ADDRBOOK_OPERATION_MOVE) {
        showCopyCompletedAlert(m_iTotalRowCount, m_iSucceededRowCount);
    }

    m_iTotalRowCount = 0;
    m_iProcessedRowCount = 0;
    m_iSucceededRowCount = 0;
    m_enOperation = ADDRBOOK_OPERATION_NONE;
    AddrBookWaitingDlg::Destroy();
    m_pWaitingDlg = nullptr;

    _KRVO_EN_PHONEBOOK_MEMORY enShown = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(ADDRBOOK_MEMORY_NONE);
    int iGroupId = 0;
    getGroupId(enShown, iGroupId);
    m_enSourceMemory = enShown;
    m_bCopyMoveRunning = false;
}

void AddrBookDlg::showCopyCompletedAlert(int iTotal, int iSucceeded)
{
    auto isCard = [](_KRVO_EN_PHONEBOOK_MEMORY enType) {
        return enType == PB_MEM_SIM || enType == PB_MEM_ME;
    };
    if (!isCard(m_enDestinationMemory) && !isCard(m_enSourceMemory))
        return;
    const QString strTitle = m_enOperation == ADDRBOOK_OPERATION_MOVE
                                 ? tr(QStringLiteral("IDS_MOVE_COMPLETE"))
                                 : tr(QStringLiteral("IDS_COPY_COMPLETE"));
    showInformation(strTitle + QStringLiteral(" ") + tr(QStringLiteral("IDS_TOTAL_COUNT"))
                    + QString::number(iTotal) + tr(QStringLiteral("IDS_SUCCESS_COUNT"))
                    + QString::number(iSucceeded));
}

void AddrBookDlg::checkMaxCapacity(_KRVO_EN_PHONEBOOK_MEMORY enType, bool bStore)
{
    if (!m_pLogic)
        return;
    int iCapacity = 0;
    int iUsed = 0;
    m_pLogic->GetAddrCapacity(enType, iCapacity, iUsed);
    if (bStore) {
        if (int* piUsed = cachedUsed(enType)) {
            *piUsed = iUsed;
            *cachedCapacity(enType) = iCapacity;
        }
    }
    enableDisableNewContact(iCapacity, iUsed);
}

void AddrBookDlg::checkMaxCapWithLocals(_KRVO_EN_PHONEBOOK_MEMORY enType,
                                        _ADDRBOOK_OPERATION_TYPE enOperation)
{
    int* piUsed = cachedUsed(enType);
    if (!piUsed) {
        enableDisableNewContact(0, 0);
        return;
    }
    if (enOperation == ADDRBOOK_OPERATION_DELETE)
        --*piUsed;
    else if (enOperation == ADDRBOOK_OPERATION_ADD)
        ++*piUsed;
    enableDisableNewContact(*cachedCapacity(enType), *piUsed);
}

int* AddrBookDlg::cachedUsed(_KRVO_EN_PHONEBOOK_MEMORY enType)
{
    switch (enType) {
    case PB_MEM_SIM:
        return &m_iSimUsed;
    case PB_MEM_LOCAL:
        return &m_iLocalUsed;
    case PB_MEM_ME:
        return &m_iNvUsed;
    default:
        return nullptr;
    }
}

int* AddrBookDlg::cachedCapacity(_KRVO_EN_PHONEBOOK_MEMORY enType)
{
    switch (enType) {
    case PB_MEM_SIM:
        return &m_iSimCapacity;
    case PB_MEM_LOCAL:
        return &m_iLocalCapacity;
    case PB_MEM_ME:
        return &m_iNvCapacity;
    default:
        return nullptr;
    }
}

void AddrBookDlg::enableDisableNewContact(int iCapacity, int iUsed)
{
    offerNewContact(hasRoom(m_enCurrentMemory, iCapacity, iUsed));
}

// The capacity rule of New contact, Import, the menus and the batches. A negative capacity
// means the memory has no limit; a SIM whose profile cannot be read takes nothing.
bool AddrBookDlg::hasRoom(_KRVO_EN_PHONEBOOK_MEMORY enType, int iCapacity, int iUsed)
{
    if (enType == PB_MEM_SIM) {
        QList<AddrBookField> listFields;
        if (!m_pLogic || m_pLogic->GetAllFields(listFields, PB_MEM_SIM) != 0)
            return false;
    }
    return iCapacity < 0 || iUsed < iCapacity;
}

// The rule on the memory's capacity as the SDK reports it now; an unreadable capacity
// stays 0 and counts as full.
bool AddrBookDlg::memoryHasRoom(_KRVO_EN_PHONEBOOK_MEMORY enType)
{
    int iCapacity = 0;
    int iUsed = 0;
    if (m_pLogic)
        m_pLogic->GetAddrCapacity(enType, iCapacity, iUsed);
    return hasRoom(enType, iCapacity, iUsed);
}

void AddrBookDlg::offerNewContact(bool bOffered)
{
    for (const char* pszId : {"IDS_PMMENU_ADD", "IDS_IMPORT_PHONEBOOK"}) {
        if (QAction* pAction = getAction(QString::fromLatin1(pszId), m_listTableMenuActions))
            pAction->setEnabled(bOffered);
    }
    if (bOffered)
        enableItem(TOOLBAR_NEW_CONTACT);
    else
        disableItem(TOOLBAR_NEW_CONTACT);
    m_bNewContactAllowed = bOffered;
}
