// AddrBookDlg: deleting the selected or all contacts of the shown memory, and taking the
// selected contacts out of the shown Local group; both as one batch run on the worker.
#include "AddrBookDlg.h"

#include <QMessageBox>
#include <QTableWidgetSelectionRange>

#include "AddrBookEditDlg.h"
#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "AddrBookTableWidget.h"
#include "AddrBookWaitingDlg.h"
#include "CommonUtils.h"
#include "TableRowData.h"
#include "ZOLEamilLineEdit.h"
#include "ZOLNewContactLineEdit.h"

#define ADDRBOOK_ARG_NULL() AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__)

bool AddrBookDlg::confirmDelete(QWidget* pParent)
{
    const int iAnswer = CommonUtils::ShowMessage(
        QMessageBox::Question, pParent, tr(QStringLiteral("IDS_PROMPT_CAPTION")),
        tr(QStringLiteral("IDS_FLEXIT_UI_DELETE_ITEM")), QStringLiteral("IDS_OK"),
        QStringLiteral("IDS_CANCEL"), QString(), false, Qt::WindowCloseButtonHint, nullptr,
        QString(), true);
    return iAnswer == QMessageBox::Ok;
}

// The run works on the memory and group of the rows the table shows, never on the tree's
// current node: a drag hovering over the tree moves that one.
void AddrBookDlg::takeNodeFromRows()
{
    m_enCurrentMemory = selectedRowsMemory();
    m_iCurrentGroupId = selectedRowsGroupId();
}

void AddrBookDlg::OnButtonClickedDeleteContact()
{
    ADDRBOOK_LOG_SCOPE();
    m_bDeletingContacts = true;
    if (!m_pdlgContactForm) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    takeNodeFromRows();
    m_iEditedRow = -1;
    if (!confirmDelete(this)) {
        m_bDeletingContacts = false;
        return;
    }
    m_pdlgContactForm->ResetRecordInfo(QString(), QString());
    m_enOperation = ADDRBOOK_OPERATION_EDIT;
    handleMultipleContact(ADDRBOOK_OPERATION_DELETE);
}

void AddrBookDlg::OnButtonClickedDeleteAllContact()
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_pdlgContactForm) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    takeNodeFromRows();
    if (!confirmDelete(nullptr))
        return;
    m_pdlgContactForm->ResetRecordInfo(QString(), QString());
    m_enOperation = ADDRBOOK_OPERATION_EDIT;
    if (m_ptableContacts && m_ptableContacts->rowCount() > 0 && m_ptableContacts->columnCount() > 0) {
        m_ptableContacts->setRangeSelected(
            QTableWidgetSelectionRange(0, 0, m_ptableContacts->rowCount() - 1,
                                       m_ptableContacts->columnCount() - 1),
            true);
    }
    handleMultipleContact(ADDRBOOK_OPERATION_DELETE);
}

void AddrBookDlg::OnRemoveFromGroupClicked()
{
    ADDRBOOK_LOG_SCOPE();
    takeNodeFromRows();
    handleMultipleContact(ADDRBOOK_OPERATION_REMOVE_FROM_GROUP);
}

// The selected rows, the range reported last first, each range from its top row down.
QList<AddrBookRecord> AddrBookDlg::selectedRecords()
{
    QList<AddrBookRecord> listRecords;
    if (!m_ptableContacts)
        return listRecords;
    const QList<QTableWidgetSelectionRange> listRanges = m_ptableContacts->selectedRanges();
    for (auto it = listRanges.crbegin(); it != listRanges.crend(); ++it) {
        for (int iRow = it->topRow(); iRow <= it->bottomRow(); ++iRow) {
            qCDebug(lcAddrBook, "%s: %s: %s row num:%d", AddrBookLog::Now().constData(),
                    AddrBookLog::BaseName(__FILE__), __func__, iRow);
            AddrBookRecord record;
            getContactInfoFromSDK(m_ptableContacts->item(iRow, 0), record);
            listRecords.append(record);
        }
    }
    return listRecords;
}

void AddrBookDlg::handleMultipleContact(_ADDRBOOK_OPERATION_TYPE enOperation)
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_ptableContacts)
        return;
    // No row signal may reach the window while its rows are read and the run goes on.
    disconnectHandlersForTable();

    const QList<AddrBookRecord> listRecords = selectedRecords();
    if (!isSimorDeviceNodeExist()) {
        connectHandlersForTable();
        return;
    }
    if (listRecords.isEmpty()) {
        qCDebug(lcAddrBook, "%s: %s: %s number of records are ZERO", AddrBookLog::Now().constData(),
                AddrBookLog::BaseName(__FILE__), __func__);
        connectHandlersForTable();
        return;
    }
    if (!prepareBatchWorker()) {
        connectHandlersForTable();
        return;
    }

    QList<AddrBookRecord> listNotify = listRecords;
    copyContactsForPushNotify(listNotify, m_enCurrentMemory);
    m_enOperation = enOperation;
    m_iProcessedRowCount = 0;
    m_iSucceededRowCount = 0;
    m_iTotalRowCount = listRecords.size();
    m_threadOperation.SetOperation(enOperation, m_enCurrentMemory, listRecords, m_iCurrentGroupId);

    m_pWaitingDlg = AddrBookWaitingDlg::GetWaitingDlgInstance(this);
    if (m_pWaitingDlg)
        m_pWaitingDlg->ShowAnimation(tr(QStringLiteral("IDS_DELETE_STATUS")), m_iTotalRowCount);
    checkMaxCapacity(m_enCurrentMemory, true);
    startBatchWorker();
}

void AddrBookDlg::getContactInfoFromSDK(QTableWidgetItem* pitem, AddrBookRecord& record)
{
    record.m_listData.clear();
    if (!pitem || !m_ptableContacts)
        return;
    const TableRowData* pData = GetTableRowData(pitem);
    if (!pData)
        return;
    record.m_iID = pData->iRecordId;
    if (m_pLogic)
        m_pLogic->GetRecord(static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(pData->iMemory),
                            pData->iRecordId, record.m_listData);
}
