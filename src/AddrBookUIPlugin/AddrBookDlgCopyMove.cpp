// AddrBookDlg: copying and moving contacts between the SIM and Local, from the table's
// context menu or by dropping table rows onto a tree node. Every source record becomes one
// or two records of the destination's profile, built on the GUI thread inside one SDK
// transaction on the destination, and the list is handed to the batch worker.
#include "AddrBookDlg.h"

#include <QSignalBlocker>
#include <QTableWidgetSelectionRange>
#include <QThread>

#include <algorithm>

#include "AddrBookEditDlg.h"
#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "AddrBookTableWidget.h"
#include "AddrBookTransaction.h"
#include "AddrBookWaitingDlg.h"
#include "PBTreeWidget.h"
#include "TableRowData.h"
#include "TreeNodeData.h"
#include "ZOLEamilLineEdit.h"
#include "ZOLNewContactLineEdit.h"

#define ADDRBOOK_ARG_NULL() AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__)

namespace {

const char* const CAPTION_NAME = "ID_STR_NAME";
const char* const CAPTION_MOBILE = "ID_STR_MOBILE_PHONE";
const char* const CAPTION_BUSINESS = "ID_STR_BUSINESS_PHONE";

} // namespace

// ---------------------------------------------------------------------------------------
// Menu slots

void AddrBookDlg::OnClickCopyToSIM()
{
    if (!commitPendingEdit(true))
        return;
    m_bCopyMoveRunning = true;
    copyOrMoveSelected(PB_MEM_LOCAL, PB_MEM_SIM, ADDRBOOK_OPERATION_COPY);
    endCopyNotStarted();
}

void AddrBookDlg::OnClickCopyToLocal()
{
    if (!commitPendingEdit(true))
        return;
    m_bCopyMoveRunning = true;
    copyOrMoveSelected(PB_MEM_SIM, PB_MEM_LOCAL, ADDRBOOK_OPERATION_COPY);
    endCopyNotStarted();
}

void AddrBookDlg::OnClickMoveToSIM()
{
    if (!commitPendingEdit(true))
        return;
    m_iEditedRow = -1;
    copyOrMoveSelected(PB_MEM_LOCAL, PB_MEM_SIM, ADDRBOOK_OPERATION_MOVE);
}

void AddrBookDlg::OnClickMoveToLocal()
{
    if (!commitPendingEdit(true))
        return;
    m_iEditedRow = -1;
    copyOrMoveSelected(PB_MEM_SIM, PB_MEM_LOCAL, ADDRBOOK_OPERATION_MOVE);
}

void AddrBookDlg::OnClickCopyAllToSIM()
{
    if (!commitPendingEdit(true))
        return;
    m_bCopyMoveRunning = true;
    copyOrMoveAll(PB_MEM_LOCAL, PB_MEM_SIM, false);
    endCopyNotStarted();
}

void AddrBookDlg::OnClickCopyAllToLocal()
{
    if (!commitPendingEdit(true))
        return;
    m_bCopyMoveRunning = true;
    copyOrMoveAll(PB_MEM_SIM, PB_MEM_LOCAL, false);
    endCopyNotStarted();
}

void AddrBookDlg::OnClickMoveAllToSIM()
{
    if (!commitPendingEdit(true))
        return;
    copyOrMoveAll(PB_MEM_LOCAL, PB_MEM_SIM, true);
}

void AddrBookDlg::OnClickMoveAllToLocal()
{
    if (!commitPendingEdit(true))
        return;
    copyOrMoveAll(PB_MEM_SIM, PB_MEM_LOCAL, true);
}

// The rows' record ids are ids of the memory their cells name; read from another memory they
// would pick other contacts.
bool AddrBookDlg::rowsComeFrom(_KRVO_EN_PHONEBOOK_MEMORY enFrom)
{
    if (selectedRowsMemory() == enFrom)
        return true;
    qCWarning(lcAddrBook, "%s: %s: %s the rows are not from memory %d",
              AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__), __func__,
              int(enFrom));
    return false;
}

void AddrBookDlg::copyOrMoveSelected(_KRVO_EN_PHONEBOOK_MEMORY enFrom,
                                     _KRVO_EN_PHONEBOOK_MEMORY enTo,
                                     _ADDRBOOK_OPERATION_TYPE enOperation)
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_pLogic || !m_ptableContacts || !rowsComeFrom(enFrom))
        return;
    m_enDestinationMemory = enTo;
    m_enSourceMemory = enFrom;
    QList<AddrBookRecord> listRecords;
    bool bConverted = false;
    const CopyProfiles profiles = readCopyProfiles();

    {
        ADDRBOOK_TRANSACTION(transaction, m_enDestinationMemory);
        openListProgress(enOperation, selectedRangeRowCount());

        const QList<QTableWidgetSelectionRange> listRanges = m_ptableContacts->selectedRanges();
        for (auto it = listRanges.crbegin(); it != listRanges.crend(); ++it) {
            for (int iRow = it->topRow(); iRow <= it->bottomRow(); ++iRow) {
                // The conversion reads the contact's values itself.
                const TableRowData* pData = GetTableRowData(m_ptableContacts->item(iRow, 0));
                bConverted = moveOrCopyContactBetweenType(listRecords, pData ? pData->iRecordId : -1,
                                                          profiles)
                             || bConverted;
            }
        }
    }
    reportUsage(bConverted);
    initThreadForMoveorCopy(true, listRecords, 0, enOperation);
}

void AddrBookDlg::copyOrMoveAll(_KRVO_EN_PHONEBOOK_MEMORY enFrom, _KRVO_EN_PHONEBOOK_MEMORY enTo,
                                bool bMove)
{
    if (!rowsComeFrom(enFrom))
        return;
    m_bMoveOrCopyAll = true;
    m_enDestinationMemory = enTo;
    m_enSourceMemory = enFrom;
    if (m_ptableContacts)
        moveOrCopyAllContacts(m_ptableContacts->rowCount(), 0, bMove);
    m_bMoveOrCopyAll = false;
}

// The dialog is up while the list is built; its counter stays empty until the run starts.
void AddrBookDlg::openListProgress(_ADDRBOOK_OPERATION_TYPE enOperation, int iCount)
{
    m_pWaitingDlg = AddrBookWaitingDlg::GetWaitingDlgInstance(this);
    if (m_pWaitingDlg) {
        m_pWaitingDlg->ShowAnimation(enOperation == ADDRBOOK_OPERATION_MOVE
                                         ? tr(QStringLiteral("IDS_MOVE_STATUS"))
                                         : tr(QStringLiteral("IDS_COPY_STATUS")),
                                     iCount);
        m_pWaitingDlg->UpDateLabel(0, 0);
    }
    QThread::yieldCurrentThread();
}

// A list that does not become a run leaves no progress dialog behind.
void AddrBookDlg::closeListProgress()
{
    if (m_bOperationRunning)
        return;
    AddrBookWaitingDlg::Destroy();
    m_pWaitingDlg = nullptr;
}

// A copy that did not start is not running: tree clicks handle the form as usual again.
void AddrBookDlg::endCopyNotStarted()
{
    if (!m_bOperationRunning)
        m_bCopyMoveRunning = false;
}

// ---------------------------------------------------------------------------------------
// Building the destination records

void AddrBookDlg::moveOrCopyAllContacts(int iCount, int iGroupId, bool bMove)
{
    ADDRBOOK_LOG_SCOPE();
    const _ADDRBOOK_OPERATION_TYPE enOperation =
        bMove ? ADDRBOOK_OPERATION_MOVE : ADDRBOOK_OPERATION_COPY;
    if (!m_ptreePhonebook)
        return;

    ADDRBOOK_TRANSACTION(transaction, m_enDestinationMemory);
    QList<AddrBookRecord> listRecords;
    qCCritical(lcAddrBook, "%s ,%s, %s prepare list of records start", AddrBookLog::Now().constData(),
               AddrBookLog::BaseName(__FILE__), __func__);

    bool bConverted = false;
    bool bReported = false;
    bool bProgressShown = false;
    CopyProfiles profiles;
    for (int i = 0; i < iCount; ++i) {
        qCDebug(lcAddrBook, "%s: %s: %s i = %d", AddrBookLog::Now().constData(),
                AddrBookLog::BaseName(__FILE__), __func__, i);
        if (m_enSourceMemory == m_enDestinationMemory) {
            if (m_enSourceMemory == PB_MEM_LOCAL)
                continue;
            return;
        }
        if (!m_pLogic) {
            ADDRBOOK_ARG_NULL();
            closeListProgress();
            return;
        }
        if (i == 0)
            profiles = readCopyProfiles();
        if (!bProgressShown) {
            openListProgress(enOperation, iCount);
            bProgressShown = true;
        }
        QThread::yieldCurrentThread();

        int iRecordId = -1;
        if (m_bMoveOrCopyAll) {
            const TableRowData* pData =
                m_ptableContacts ? GetTableRowData(m_ptableContacts->item(i, 0)) : nullptr;
            if (!pData) {
                reportUsage(bReported);
                closeListProgress();
                return;
            }
            iRecordId = pData->iRecordId;
        } else {
            iRecordId = m_ptreePhonebook->m_listDroppedIds.value(i).toInt();
        }
        bReported = moveOrCopyContactBetweenType(listRecords, iRecordId, profiles) || bReported;
        bConverted = true;
    }

    transaction.End();
    reportUsage(bReported);
    qCCritical(lcAddrBook, "%s ,%s, %s prepare list of records end", AddrBookLog::Now().constData(),
               AddrBookLog::BaseName(__FILE__), __func__);
    initThreadForMoveorCopy(bConverted, listRecords, iGroupId, enOperation);
}

AddrBookDlg::CopyProfiles AddrBookDlg::readCopyProfiles()
{
    CopyProfiles profiles;
    if (!m_pLogic)
        return profiles;
    m_pLogic->GetAllFields(profiles.listSourceFields, m_enSourceMemory);
    m_pLogic->GetFieldNames(m_enSourceMemory, profiles.listSourceIds);
    m_pLogic->GetFieldNames(m_enDestinationMemory, profiles.listDestinationIds);
    if (profiles.listDestinationIds.size() < profiles.listSourceIds.size())
        profiles.iNameLimit = destinationNameLimit();
    return profiles;
}

bool AddrBookDlg::moveOrCopyContactBetweenType(QList<AddrBookRecord>& listOut, int iRecordId,
                                               const CopyProfiles& profiles)
{
    const QList<QString>& listSourceIds = profiles.listSourceIds;
    const QList<QString>& listDestinationIds = profiles.listDestinationIds;
    if (!m_pLogic) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    QList<QString> listValues;
    if (m_pLogic->GetRecord(m_enSourceMemory, iRecordId, profiles.listSourceFields, listValues) != 0) {
        qCWarning(lcAddrBook, "%s: %s: %s GetRecord failed", AddrBookLog::Now().constData(),
                  AddrBookLog::BaseName(__FILE__), __func__);
        return false;
    }
    if (listDestinationIds.size() < listSourceIds.size())
        limitNameField(listSourceIds, listValues, profiles.iNameLimit);

    // The first record takes its values by equal caption ids.
    AddrBookRecord recordFirst;
    recordFirst.m_iID = iRecordId;
    QList<QString> listMatched;
    QString strBusiness;
    bool bBusinessSeen = false;
    for (const QString& strDestinationId : std::as_const(listDestinationIds)) {
        QString strValue;
        for (int i = 0; i < listSourceIds.size(); ++i) {
            if (listSourceIds.at(i) == QLatin1String(CAPTION_BUSINESS)) {
                strBusiness = listValues.value(i);
                bBusinessSeen = true;
            }
            if (listSourceIds.at(i) == strDestinationId) {
                strValue = listValues.value(i);
                listMatched.append(strValue);
                break;
            }
        }
        recordFirst.m_listData.append(strValue);
    }
    listOut.append(recordFirst);

    if (m_enSourceMemory == PB_MEM_LOCAL) {
        // A Local business number becomes a destination record of its own.
        AddrBookRecord recordBusiness;
        recordBusiness.m_iID = iRecordId;
        if (bBusinessSeen && !strBusiness.isEmpty()) {
            int iCursor = 0;
            for (const QString& strDestinationId : std::as_const(listDestinationIds)) {
                if (strDestinationId.isEmpty() || iCursor >= listMatched.size()) {
                    recordBusiness.m_listData.append(QString());
                } else if (strDestinationId == QLatin1String(CAPTION_MOBILE)) {
                    recordBusiness.m_listData.append(strBusiness);
                    ++iCursor;
                } else {
                    recordBusiness.m_listData.append(listMatched.at(iCursor));
                    ++iCursor;
                }
            }
        } else {
            for (int i = 0; i < listSourceIds.size(); ++i) {
                if (listSourceIds.at(i) == QLatin1String(CAPTION_NAME)) {
                    recordBusiness.m_listData.append(listValues.value(i));
                } else if (listSourceIds.at(i) == QLatin1String(CAPTION_BUSINESS)) {
                    if (listValues.value(i).isEmpty())
                        return false;
                    recordBusiness.m_listData.append(listValues.value(i));
                }
            }
        }
        listOut.append(recordBusiness);
    }
    return true;
}

// The report says only that the phonebook is in use: one write covers every contact of a
// list, and writing it again for each would cost a file rewrite per contact.
void AddrBookDlg::reportUsage(bool bConverted)
{
    if (bConverted)
        SavePBInfoForAgent(QStringLiteral("PB01"), QStringLiteral("PBisUsing"), QStringLiteral("1"));
}

void AddrBookDlg::limitNameField(QList<QString> listSourceIds, QList<QString>& listValues)
{
    limitNameField(listSourceIds, listValues, destinationNameLimit());
}

// A profile without a name field gives no limit, and the name is kept whole.
int AddrBookDlg::destinationNameLimit()
{
    if (!m_pLogic)
        return -1;
    QList<AddrBookField> listFields;
    m_pLogic->GetAllFields(listFields, m_enDestinationMemory);
    int iLimit = -1;
    for (const AddrBookField& field : std::as_const(listFields)) {
        if (field.m_strKey.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
            iLimit = field.m_iMaxLen;
    }
    return iLimit;
}

void AddrBookDlg::limitNameField(const QList<QString>& listSourceIds, QList<QString>& listValues,
                                 int iLimit)
{
    if (!m_pLogic)
        return;
    const int iCount = std::min<int>(listSourceIds.size(), listValues.size());
    for (int k = 0; k < iCount; ++k) {
        if (listSourceIds.at(k) != QLatin1String(CAPTION_NAME))
            continue;
        QString strCut;
        m_pLogic->GetFieldString(strCut, listValues.at(k), iLimit, m_enDestinationMemory);
        listValues[k] = strCut;
    }
}

// ---------------------------------------------------------------------------------------
// Starting the run

void AddrBookDlg::initThreadForMoveorCopy(bool bStart, QList<AddrBookRecord> listRecords,
                                          int iGroupId, _ADDRBOOK_OPERATION_TYPE enOperation)
{
    ADDRBOOK_LOG_SCOPE();
    if (!bStart) {
        if (QTreeWidgetItem* pitem = getGroupId(m_enCurrentMemory, m_iCurrentGroupId)) {
            rePaintTree();
            m_pitemLastClicked = nullptr;
            OnTreeClicked(pitem);
        }
        return;
    }
    qCDebug(lcAddrBook, "%s: %s: %s listrecords count = %d", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__, int(listRecords.size()));
    if (listRecords.isEmpty() || !prepareBatchWorker()) {
        closeListProgress();
        return;
    }
    // A run that cannot start leaves the window as it was: the memory it works on and
    // whether New contact is offered there.
    const _KRVO_EN_PHONEBOOK_MEMORY enWorkedOn = m_enCurrentMemory;
    m_enCurrentMemory = m_enDestinationMemory;
    if (!isSimorDeviceNodeExist()) {
        m_enCurrentMemory = enWorkedOn;
        closeListProgress();
        return;
    }
    if (!memoryHasRoom(m_enDestinationMemory)) {
        m_enCurrentMemory = enWorkedOn;
        closeListProgress();
        showMemoryFull();
        return;
    }
    checkMaxCapacity(m_enDestinationMemory, true);
    if (enOperation == ADDRBOOK_OPERATION_COPY) {
        m_threadOperation.SetOperation(ADDRBOOK_OPERATION_COPY, m_enDestinationMemory, listRecords,
                                       iGroupId);
    } else if (enOperation == ADDRBOOK_OPERATION_MOVE) {
        m_threadOperation.SetOperation(ADDRBOOK_OPERATION_MOVE, m_enSourceMemory,
                                       m_enDestinationMemory, listRecords, iGroupId);
    } else {
        closeListProgress();
        return;
    }
    m_enOperation = enOperation;
    m_iProcessedRowCount = 0;
    m_iSucceededRowCount = 0;
    m_iTotalRowCount = listRecords.size();
    m_iCurrentGroupId = iGroupId;
    showProgressBar(m_iTotalRowCount);
    startBatchWorker();
}

// ---------------------------------------------------------------------------------------
// Drops on the tree

void AddrBookDlg::OnDragTargetChanged(QWidget* pwidgetTarget)
{
    if (!m_ptreePhonebook)
        return;
    if (pwidgetTarget != m_ptableContacts)
        m_ptreePhonebook->setCurrentItem(m_ptreePhonebook->m_pitemShown);
}

void AddrBookDlg::OnTreeItemEntered(QTreeWidgetItem* pitem)
{
    if (!m_ptreePhonebook)
        return;
    m_pitemDropTarget = pitem;
    if (!m_ptreePhonebook->m_bDropPending)
        return;
    // Completed once the drop event has returned: the copy opens a modal progress dialog,
    // which must not run inside the drag of the contact table.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            if (!m_bDestroying && m_ptreePhonebook && m_ptreePhonebook->m_bDropPending)
                m_ptreePhonebook->ItemSelectionChanged();
        },
        Qt::QueuedConnection);
}

void AddrBookDlg::OnTreeItemSelectionChanged()
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_pdlgContactForm || m_bDestroying)
        return;
    if (m_ptreePhonebook && m_ptreePhonebook->m_listDroppedIds.isEmpty()
        && m_ptreePhonebook->m_bHandleSelection && isOwnTreeSelectionChange()) {
        qCDebug(lcAddrBook, "%s: %s: %s Do not handle", AddrBookLog::Now().constData(),
                AddrBookLog::BaseName(__FILE__), __func__);
        return;
    }
    if (!m_ptreePhonebook)
        return;

    m_ptreePhonebook->setAttribute(Qt::WA_MouseTracking, false);
    if (m_pitemDropTarget) {
        // Not handled as a selection of its own: the tree reports the change before the
        // target is current, and the drop below works on the current node.
        const QSignalBlocker blocker(m_ptreePhonebook);
        m_ptreePhonebook->setCurrentItem(m_pitemDropTarget);
        m_pitemDropTarget = nullptr;
    }

    if (!m_ptreePhonebook->m_listDroppedIds.isEmpty()) {
        // A copy would take the stored values while the form keeps other ones.
        if (commitPendingEdit(true))
            completeDrop();
        else
            dropNotStarted();
        return;
    }
    if (!m_ptreePhonebook->m_bHandleSelection) {
        qCDebug(lcAddrBook, "%s: %s: %s Do not handle", AddrBookLog::Now().constData(),
                AddrBookLog::BaseName(__FILE__), __func__);
        return;
    }
    // Saved only now: a drag passing over the nodes is no leave of the contact.
    if (!commitPendingEdit(true) && m_pitemLastClicked) {
        // The form keeps an edit it could not save: the node shown stays.
        const QSignalBlocker blocker(m_ptreePhonebook);
        m_ptreePhonebook->setCurrentItem(m_pitemLastClicked);
        return;
    }
    QTreeWidgetItem* pitemCurrent = m_ptreePhonebook->currentItem();
    OnTreeClicked(pitemCurrent);
    if (m_ptreePhonebook->currentItem() != pitemCurrent && pitemCurrent)
        m_ptreePhonebook->setCurrentItem(pitemCurrent);
    if (!m_bClosingEditor)
        rePaintTree();
    OnTableEmptyAreaRightClicked();
}

// Selection changes the window makes itself are not the user choosing a node: the Local and
// SIM roots being reordered by a click (one of them is out of the tree meanwhile), the node
// shown being made current again, and the group-name editor choosing the current node (a
// new group's node has no data to show until its name is saved).
bool AddrBookDlg::isOwnTreeSelectionChange() const
{
    for (QTreeWidgetItem* pitemRoot : {m_pitemLocalRoot, m_pitemSimRoot}) {
        if (pitemRoot && m_ptreePhonebook->indexOfTopLevelItem(pitemRoot) < 0)
            return true;
    }
    QTreeWidgetItem* pitemCurrent = m_ptreePhonebook->currentItem();
    return m_bClosingEditor || m_pitemEditedGroup || !GetTreeNodeData(pitemCurrent)
           || (pitemCurrent == m_pitemLastClicked && pitemCurrent == m_ptreePhonebook->m_pitemShown);
}

// A drop always copies, into the target node's memory and group.
void AddrBookDlg::completeDrop()
{
    int iGroupId = 0;
    m_enDestinationMemory = PB_MEM_LOCAL;
    getGroupId(m_enDestinationMemory, iGroupId);
    // The dropped ids are those of the rows the table shows; a drag starts with a press
    // and never clicks a row, so the source is taken from the table itself.
    m_enSourceMemory = m_enTableMemory;
    const int iListSize = m_ptreePhonebook->m_listDroppedIds.size();
    qCDebug(lcAddrBook, "%s: %s: %s iListSize = %d", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__, iListSize);
    moveOrCopyAllContacts(iListSize, iGroupId, false);
    m_ptreePhonebook->m_listDroppedIds.clear();
    m_ptreePhonebook->m_bCtrlAtDrop = false;
    m_ptreePhonebook->m_bDropPending = false;
    m_ptreePhonebook->m_bHandleSelection = true;
    // A drop that started no run (nothing could be read, no room, a run already going)
    // ends as any other drag does: the node shown is current again and the tree knows it.
    if (!m_bOperationRunning)
        restoreShownNodeAfterDrop();
}

// The user kept an edit that could not be saved: the drop copies nothing and ends as a drag
// that started no run.
void AddrBookDlg::dropNotStarted()
{
    m_ptreePhonebook->m_listDroppedIds.clear();
    m_ptreePhonebook->m_bCtrlAtDrop = false;
    m_ptreePhonebook->m_bDropPending = false;
    restoreShownNodeAfterDrop();
}

void AddrBookDlg::restoreShownNodeAfterDrop()
{
    m_pitemDropTarget = nullptr;
    setShownMemoryFrom(m_ptreePhonebook->m_pitemShown);
    m_ptreePhonebook->EndDragHover();
    showSelectedRowAgain();
}

// A copy or a drop into a memory without room: nothing was copied.
void AddrBookDlg::showMemoryFull()
{
    showInformation(tr(QStringLiteral("IDS_MOVE_REC_DEV_FULL")) + QString::number(0));
}
