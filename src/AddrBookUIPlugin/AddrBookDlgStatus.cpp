// AddrBookDlg: following the data card's device, SIM, network, radio and call state.
#include "AddrBookDlg.h"

#include <QTreeWidgetItem>

#include "AddrBookLog.h"
#include "AddrBookEditDlg.h"
#include "AddrBookLogic.h"
#include "AddrBookTableWidget.h"
#include "AddrBookWaitingDlg.h"
#include "CommonUtils.h"
#include "PBTreeWidget.h"
#include "ZOLEamilLineEdit.h"
#include "ZOLNewContactLineEdit.h"
#include "krvo_sdk.h"

namespace {

void logStatusLine(const char* pszFile, const char* pszFunction, const char* pszText)
{
    qCDebug(lcAddrBook, "%s: %s: %s %s", AddrBookLog::Now().constData(), AddrBookLog::BaseName(pszFile),
            pszFunction, pszText);
}

} // namespace

void AddrBookDlg::setCallPermission(bool bPermitted)
{
    qCDebug(lcAddrBook, "%s: %s: %s permitted=%d", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__, bPermitted);
    m_bCallPermitted = bPermitted;
    // Withdrawn, every call entry goes at once; given back, the call follows the selection.
    if (!bPermitted) {
        switchCall(false);
        disableCallNumberItems();
    } else if (isCallPossible() && m_bContactHasNumber) {
        switchCall(true);
    }
}

void AddrBookDlg::OnNetStatusChanged(bool bUp)
{
    // The card reports radio switches only as network changes: without this read a radio
    // that was off when the window was built would count as off for good.
    int iHardwareOn = 0;
    int iSoftwareOn = 0;
    if (ADDRBOOK_SDK(KRVO_DevSrv_GetRFSwitch, &iHardwareOn, &iSoftwareOn) == 0)
        m_bRadioOff = !(iHardwareOn == 1 && iSoftwareOn == 1);
    qCDebug(lcAddrBook, "%s: %s: %s up=%d radioOff=%d", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__, bUp, m_bRadioOff);
    if (bUp && !m_bRadioOff) {
        // Send and call come back only for one selected contact with a number.
        if (tableSelectionStatus() == ADDRBOOK_STATUS_SINGLE_ROW && m_bContactHasNumber
            && m_bCallPermitted) {
            switchSend(true);
            switchCall(true);
        }
    } else {
        switchSend(false);
        switchCall(false);
    }
    m_bNetworkUp = bUp;
}

void AddrBookDlg::switchSend(bool bEnable)
{
    if (bEnable)
        enableItem(ADDRBOOK_TB_SEND_SMS);
    else
        disableItem(ADDRBOOK_TB_SEND_SMS);
    updateTableSend(bEnable);
}

void AddrBookDlg::switchCall(bool bEnable)
{
    if (bEnable)
        enableItem(ADDRBOOK_TB_CALL);
    else
        disableItem(ADDRBOOK_TB_CALL);
    updateTableCall(bEnable);
}

void AddrBookDlg::OnRFStatusChanged(bool bRadioOff)
{
    qCDebug(lcAddrBook, "%s: %s: %s radioOff=%d networkUp=%d", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__, bRadioOff, m_bNetworkUp);
    if (m_bNetworkUp && !bRadioOff) {
        if (tableSelectionStatus() != ADDRBOOK_STATUS_NONE && m_bContactHasNumber) {
            switchSend(true);
            if (m_bCallPermitted)
                switchCall(true);
        }
    } else {
        switchSend(false);
        switchCall(false);
    }
    m_bRadioOff = bRadioOff;
}

void AddrBookDlg::OnSimStatusChanged(bool bUsable)
{
    ADDRBOOK_LOG_SCOPE();
    qCDebug(lcAddrBook, "%s: %s: %s usable=%d connected=%d", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__, bUsable, m_bSimConnected);
    if (bUsable == m_bSimConnected)
        return;

    if (bUsable) {
        logStatusLine(__FILE__, __func__, "OnSimStatusChanged - Sim node added");
        restoreSimRoot();
        if (m_pitemSimRoot && m_ptreePhonebook) {
            // Listeners were told the node went away; they learn it is back.
            broadcastMsg(ADDRBOOK_NOTIFY_SIM_NODE, 1, 0);
            m_pitemSimRoot->setFlags(m_pitemSimRoot->flags() | Qt::ItemIsEnabled);
            m_bSimConnected = true;
            m_ptreePhonebook->setCurrentItem(m_pitemSimRoot);
            OnTreeClicked(m_pitemSimRoot);
        }
        return;
    }

    endFormOnMemory(PB_MEM_SIM);
    if (isNodePresentInTree(m_pitemSimRoot)) {
        broadcastMsg(ADDRBOOK_NOTIFY_SIM_NODE, 0, 0);
        disableSimNode();
        OnTreeClicked(m_pitemLocalRoot);
    }
    m_bSimConnected = false;
    cancelBatchOnMemory(PB_MEM_SIM);
}

void AddrBookDlg::OnSimDisabled(bool bDisabled)
{
    ADDRBOOK_LOG_SCOPE();
    if (!bDisabled) {
        updateDeviceAndSimNode(true);
        return;
    }
    endFormOnMemory(PB_MEM_SIM);
    if (isCurrentNode(m_pitemSimRoot))
        OnTreeClicked(m_pitemLocalRoot);
    if (m_pitemSimRoot) {
        logStatusLine(__FILE__, __func__, "Sim Node removed");
        disableSimNode();
        broadcastMsg(ADDRBOOK_NOTIFY_SIM_NODE, 0, 0);
        cancelBatchOnMemory(PB_MEM_SIM);
    }
}

void AddrBookDlg::OnDeviceStatusChanged(bool bConnected)
{
    ADDRBOOK_LOG_SCOPE();
    if (bConnected) {
        updateDeviceAndSimNode(true);
        // A SIM that is not usable yet leaves its node disabled: the window must not count
        // it as connected, or the SIM would stay disabled once it is reported usable.
        m_bSimConnected = isNodePresentInTree(m_pitemSimRoot)
                          && (m_pitemSimRoot->flags() & Qt::ItemIsEnabled);
        return;
    }

    // Without the logic nothing changes, the SIM flag included: it stays true to the tree.
    if (!m_pLogic)
        return;
    m_bSimConnected = false;
    endFormOnMemory(PB_MEM_SIM);
    endFormOnMemory(PB_MEM_ME);
    m_pLogic->ClearDeviceInfo();

    if (isCurrentNode(m_pitemSimRoot) || isCurrentNode(m_pitemNvRoot)) {
        clearTableRows(m_ptableContacts);
        if (m_pdlgContactForm) {
            m_pdlgContactForm->ResetRecordInfo(QString(), QString());
            m_pdlgContactForm->setEditable(false);
        }
        // The table was emptied: Local must be read again even if it was the last node shown.
        m_pitemLastClicked = nullptr;
        OnTreeClicked(m_pitemLocalRoot);
    }
    if (m_pitemSimRoot) {
        logStatusLine(__FILE__, __func__, "Sim Node removed");
        disableSimNode();
        broadcastMsg(ADDRBOOK_NOTIFY_SIM_NODE, 0, 0);
        cancelBatchOnMemory(PB_MEM_SIM);
    }
    if (m_pitemNvRoot) {
        removeRootNode(m_pitemNvRoot, ADDRBOOK_NOTIFY_NV_NODE, "Device Node removed");
        cancelBatchOnMemory(PB_MEM_ME);
    }
    m_pitemLastClicked = nullptr;
}

void AddrBookDlg::OnAddrBookSimReady()
{
    ADDRBOOK_LOG_SCOPE();
    updateDeviceAndSimNode(true);
    setNodeText(m_pitemSimRoot, PB_MEM_SIM);
    m_pitemLastClicked = nullptr;
    if (isCurrentNode(m_pitemSimRoot))
        OnTreeClicked(m_pitemSimRoot);
}

void AddrBookDlg::OnAddrBookDeviceReady()
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_pitemNvRoot)
        updateDeviceAndSimNode(true);
    setNodeText(m_pitemNvRoot, PB_MEM_ME);
    m_pitemLastClicked = nullptr;
    if (isCurrentNode(m_pitemNvRoot))
        OnTreeClicked(m_pitemNvRoot);
}

void AddrBookDlg::OnSysmodeChanged()
{
    ADDRBOOK_LOG_SCOPE();
    endFormOnMemory(PB_MEM_SIM);
    endFormOnMemory(PB_MEM_ME);
    if (m_ptreePhonebook && m_ptreePhonebook->currentItem() != m_pitemLocalRoot)
        OnTreeClicked(m_pitemLocalRoot);
    if (m_pitemSimRoot) {
        removeRootNode(m_pitemSimRoot, ADDRBOOK_NOTIFY_SIM_NODE, "Sim Node removed");
        m_bSimConnected = false;
        cancelBatchOnMemory(PB_MEM_SIM);
    }
    if (m_pitemNvRoot) {
        removeRootNode(m_pitemNvRoot, ADDRBOOK_NOTIFY_NV_NODE, "NV Node removed");
        cancelBatchOnMemory(PB_MEM_ME);
    }
}

// A contact of a memory that went away cannot be written: its form ends without a write.
// Changes the user had typed are lost, and the user is told so once the loss has been
// handled: the box's own event loop must not run while the window is half way through it,
// where a second report of the same loss would be handled again.
void AddrBookDlg::endFormOnMemory(_KRVO_EN_PHONEBOOK_MEMORY enType)
{
    if (!m_pdlgContactForm || m_pdlgContactForm->GetMemType() != enType
        || !m_pdlgContactForm->Editable())
        return;
    const bool bChanged = m_pdlgContactForm->HasChanges();
    m_pdlgContactForm->ResetRecordInfo(QString(), QString());
    m_pdlgContactForm->setEditable(false);
    m_iEditedRow = -1;
    if (!bChanged)
        return;
    QMetaObject::invokeMethod(
        this,
        [this]() {
            if (m_bDestroying)
                return;
            CommonUtils::ShowMessage(QMessageBox::Information, this, tr(QStringLiteral("IDS_PROMPT_CAPTION")),
                                     tr(QStringLiteral("IDS_EDIT_LOST_MEMORY_GONE")),
                                     QStringLiteral("IDS_OK"), QString(), QString(), true,
                                     Qt::WindowCloseButtonHint, nullptr, QString(), true);
        },
        Qt::QueuedConnection);
}

// A batch writing to or reading from a memory that went away is cancelled: it stops at its
// next result, when the window finds the progress dialog cancelled. A copy or a move needs
// both its source and its destination. The SDK and the host may both report the same loss:
// a batch already cancelled is not cancelled again.
void AddrBookDlg::cancelBatchOnMemory(_KRVO_EN_PHONEBOOK_MEMORY enType)
{
    if (!m_bOperationRunning || !m_pWaitingDlg || m_pWaitingDlg->IsCancelled())
        return;
    const bool bBetweenMemories = m_enOperation == ADDRBOOK_OPERATION_COPY
                                  || m_enOperation == ADDRBOOK_OPERATION_MOVE;
    const bool bUsesMemory = m_enCurrentMemory == enType
                             || (bBetweenMemories
                                 && (m_enSourceMemory == enType || m_enDestinationMemory == enType));
    if (!bUsesMemory)
        return;
    logStatusLine(__FILE__, __func__, "CloseWaitingDialog Called");
    m_pWaitingDlg->OnCancelClicked();
    logStatusLine(__FILE__, __func__, "CloseWaitingDialog Finished");
}

void AddrBookDlg::disableSimNode()
{
    if (!m_pitemSimRoot)
        return;
    m_pitemSimRoot->setFlags(m_pitemSimRoot->flags() & ~Qt::ItemIsEnabled);
    m_bSimConnected = false;
}

// Takes a SIM or card root out of the tree, tells the listeners and forgets the node.
void AddrBookDlg::removeRootNode(QTreeWidgetItem*& pitemRoot, unsigned int uiNotifyId,
                                 const char* pszLog)
{
    if (!pitemRoot || !m_ptreePhonebook)
        return;
    logStatusLine(__FILE__, __func__, pszLog);
    removeTreeItem(m_ptreePhonebook->invisibleRootItem(), pitemRoot);
    broadcastMsg(uiNotifyId, 0, 0);
    pitemRoot = nullptr;
}

bool AddrBookDlg::isCurrentNode(const QTreeWidgetItem* pitem) const
{
    return pitem && m_ptreePhonebook && m_ptreePhonebook->currentItem() == pitem;
}
