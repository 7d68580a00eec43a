// AddrBookDlg: creating and editing contacts through the right-pane form, and the requests
// of the phonebook service that the window serves (saving a number or an address as a new
// contact, a number's picture, the number picker).
#include "AddrBookDlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTableWidgetItem>
#include <QScopedValueRollback>

#include "AddrBookEditDlg.h"
#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "AddrBookSdkText.h"
#include "AddrBookSearchText.h"
#include "AddrBookSelectContactsDlg.h"
#include "AddrBookTableWidget.h"
#include "CommonUtils.h"
#include "PBTreeWidget.h"
#include "SearchLineEdit.h"
#include "TableRowData.h"
#include "ZOLEamilLineEdit.h"
#include "ZOLNewContactLineEdit.h"
#include "krvo_sdk.h"

namespace {

const QSize NAME_EDITOR_SIZE_HINT(33, 22);

// Values a stored record lacks at the end of its memory's profile.
constexpr int LOCAL_SHORT_RECORD = 2;
constexpr int LOCAL_MISSING_VALUES = 3;
constexpr int SIM_SHORT_RECORD = 5;

void logLine(const char* pszFile, const char* pszFunction, const char* pszText)
{
    qCDebug(lcAddrBook, "%s: %s: %s %s", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(pszFile), pszFunction, pszText);
}

// The index of the last field of the given type; 0 when there is none.
int lastFieldOfType(const QList<AddrBookField>& listFields, const QString& strType)
{
    int iIndex = 0;
    for (int i = 0; i < listFields.size(); ++i) {
        if (listFields.at(i).m_strType == strType)
            iIndex = i;
    }
    return iIndex;
}

} // namespace

#define ADDRBOOK_ARG_NULL() AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__)
#define ADDRBOOK_LOG_LINE(text) logLine(__FILE__, __func__, text)

// ---------------------------------------------------------------------------------------
// The right-pane form

// Saves the form's edit before the window leaves the contact. An untouched form writes
// nothing. An edit that cannot be saved is never left silently: the user keeps it (false:
// the caller stays where it is) or drops it (the contact stays as stored); every leave
// tries the values again, so once the cause has passed they are saved.
bool AddrBookDlg::commitPendingEdit(bool bLeaveReadOnly)
{
    if (!m_pdlgContactForm || !m_pdlgContactForm->Editable())
        return true;
    // The box below runs an event loop: a fill ending or a selection changing there must
    // not save the same edit a second time, nor count it as saved.
    if (m_bCommittingEdit)
        return false;
    const QScopedValueRollback<bool> committing(m_bCommittingEdit, true);
    if (m_pdlgContactForm->HasChanges()) {
        QString strRefusal;
        if (m_pdlgContactForm->SaveEdit(strRefusal)) {
            m_enOperation = ADDRBOOK_OPERATION_EDIT;
            OnOKBtnClickedNewEditContact(m_pdlgContactForm);
        } else if (askKeepRefusedEdit(strRefusal)) {
            ADDRBOOK_LOG_LINE("the pending edit was not saved; the form keeps it");
            return false;
        } else {
            ADDRBOOK_LOG_LINE("the pending edit was not saved; the user dropped it");
            showStoredRowOfForm();
        }
    }
    m_pdlgContactForm->ResetRecordInfo(QString(), QString());
    if (bLeaveReadOnly) {
        m_pdlgContactForm->setEditable(false);
        m_iEditedRow = -1;
    }
    return true;
}

// True when the user keeps the edit. The box's Cancel (also Escape and closing the box)
// keeps it; only its discard button, which the host's box answers with Ok, drops it.
bool AddrBookDlg::askKeepRefusedEdit(const QString& strRefusal)
{
    const QString strWhy = strRefusal.isEmpty() ? tr(QStringLiteral("IDS_UNSUCCESS")) : strRefusal;
    const int iAnswer = CommonUtils::ShowMessage(
        QMessageBox::Question, this, tr(QStringLiteral("IDS_ERROR_CAPTION")),
        strWhy + QLatin1Char('\n') + tr(QStringLiteral("IDS_EDIT_KEEP_OR_DISCARD")),
        QStringLiteral("IDS_CANCEL"), QStringLiteral("IDS_EDIT_DISCARD"), QString(), true,
        Qt::WindowCloseButtonHint, nullptr, QString(), true);
    return iAnswer != QMessageBox::Ok;
}

// A dropped edit leaves the contact as stored: its row shows the stored texts again (the
// table's name editor may have changed the name cell).
void AddrBookDlg::showStoredRowOfForm()
{
    if (!m_ptableContacts || !m_pLogic || m_iEditedRow < 0)
        return;
    const AddrBookRecord recordForm = m_pdlgContactForm->GetNewRecordInfo();
    const TableRowData* pData = GetTableRowData(m_ptableContacts->item(m_iEditedRow, 0));
    if (!pData || pData->iRecordId != recordForm.m_iID
        || pData->iMemory != int(m_pdlgContactForm->GetMemType()))
        return;
    AddrBookRecord recordStored;
    recordStored.m_iID = recordForm.m_iID;
    if (m_pLogic->GetRecord(m_pdlgContactForm->GetMemType(), recordStored.m_iID,
                            recordStored.m_listData) == 0)
        setTableContent(m_pdlgContactForm->GetMemType(), recordStored);
}

void AddrBookDlg::OnButtonClickedNewContact()
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_bNewContactAllowed) {
        qCWarning(lcAddrBook, "%s: %s: %s Reached Max Capacity", AddrBookLog::Now().constData(),
                  AddrBookLog::BaseName(__FILE__), __func__);
        return;
    }
    m_enCurrentMemory = PB_MEM_LOCAL;
    m_iCurrentGroupId = -1;
    getGroupId(m_enCurrentMemory, m_iCurrentGroupId);

    if (m_enCurrentMemory == PB_MEM_SIM) {
        QList<AddrBookField> listFields;
        if (!m_pLogic || m_pLogic->GetAllFields(listFields, PB_MEM_SIM) != 0) {
            CommonUtils::ShowMessage(QMessageBox::Critical, this, tr(QStringLiteral("IDS_ERROR_CAPTION")),
                                     tr(QStringLiteral("IDS_INIT_DEV_UNDERWAY")),
                                     QStringLiteral("IDS_OK"), QString(), QString(), true,
                                     Qt::WindowCloseButtonHint, nullptr, QString(), true);
            return;
        }
    }
    if (!m_pdlgContactForm) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    // An edit that cannot be saved stays in the form; no new contact replaces it.
    if (!commitPendingEdit(false))
        return;

    m_enOperation = ADDRBOOK_OPERATION_ADD;
    // The form joins a new Local contact to the group it was built for; the contact
    // belongs to the group node the user is in.
    const _KRVO_EN_PHONEBOOK_MEMORY enMemory = m_enCurrentMemory;
    const int iGroupId = m_iCurrentGroupId;
    if (!m_pdlgContactForm->CreateEmptyContact(QString(), QString())) {
        // Nothing was stored: row 0 is another contact, whose name must not be opened.
        ADDRBOOK_LOG_LINE("the new contact was not stored");
        return;
    }
    if (enMemory == PB_MEM_LOCAL && iGroupId > 0 && m_pLogic)
        m_pLogic->AddAddrToGroup(PB_MEM_LOCAL, m_pdlgContactForm->GetNewRecordInfo().m_iID, iGroupId);
    OnOKBtnClickedNewEditContact(m_pdlgContactForm);
    if (m_ptableContacts) {
        m_ptableContacts->clearSelection();
        m_ptableContacts->scrollToTop();
        m_ptableContacts->selectRow(0);
    }
    OnButtonClickedEditContact();
    m_pdlgContactForm->setRegEx();
}

void AddrBookDlg::OnButtonClickedEditContact()
{
    ADDRBOOK_LOG_SCOPE();
    m_enCurrentMemory = PB_MEM_LOCAL;
    int iGroupId = -1;
    getGroupId(m_enCurrentMemory, iGroupId);
    if (!m_ptableContacts)
        return;
    const QList<QTableWidgetItem*> listSelected = m_ptableContacts->selectedItems();
    if (listSelected.isEmpty())
        return;
    QTableWidgetItem* pitem = listSelected.first();
    pitem->setData(Qt::SizeHintRole, NAME_EDITOR_SIZE_HINT);
    pitem->setFlags(pitem->flags() | Qt::ItemIsEditable);
    m_ptableContacts->editItem(pitem);
}

void AddrBookDlg::OnOKBtnClickedNewEditContact(AddrBookEditDlg* pForm)
{
    ADDRBOOK_LOG_SCOPE();
    if (!pForm) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    AddrBookRecord record = pForm->GetNewRecordInfo();
    if (record.m_iID == -1) {
        ADDRBOOK_LOG_LINE("addrBookRec.m_iID is -1");
        return;
    }
    // An edit the form refused or the phonebook did not store is neither announced nor
    // written into the row, which would otherwise lose the stored texts.
    if (m_enOperation == ADDRBOOK_OPERATION_EDIT
        && (!pForm->LastSaveSucceeded() || record.m_listData.isEmpty())) {
        ADDRBOOK_LOG_LINE("the edit was not stored");
        return;
    }
    m_enCurrentMemory = PB_MEM_LOCAL;
    m_iCurrentGroupId = -1;
    getGroupId(m_enCurrentMemory, m_iCurrentGroupId);
    // An edit belongs to the contact the form holds: a node being chosen may already be the
    // tree's current one when the edit is saved on the way there.
    if (m_enOperation == ADDRBOOK_OPERATION_EDIT)
        m_enCurrentMemory = pForm->GetMemType();

    if (m_enCurrentMemory == PB_MEM_LOCAL && record.m_listData.size() == LOCAL_SHORT_RECORD) {
        for (int i = 0; i < LOCAL_MISSING_VALUES; ++i)
            record.m_listData.append(QString());
    } else if (m_enCurrentMemory == PB_MEM_SIM && record.m_listData.size() == SIM_SHORT_RECORD) {
        record.m_listData.append(QString());
    }

    if (m_enOperation == ADDRBOOK_OPERATION_ADD)
        checkMaxCapacity(m_enCurrentMemory, false);
    if (m_enOperation == ADDRBOOK_OPERATION_ADD || m_enOperation == ADDRBOOK_OPERATION_EDIT) {
        QList<AddrBookRecord> listRecords{record};
        copyContactsForPushNotify(listRecords, m_enCurrentMemory);
        sendNotifyToSMS(record.m_iID, m_enOperation == ADDRBOOK_OPERATION_ADD
                                          ? ADDRBOOK_NOTIFY_CONTACT_ADDED
                                          : ADDRBOOK_NOTIFY_CONTACT_EDITED);
    }

    _KRVO_EN_PHONEBOOK_MEMORY enShown = PB_MEM_LOCAL;
    int iShownGroup = 0;
    getGroupId(enShown, iShownGroup);
    rePaintTree();
    handleAdd_EditNewContact(enShown, record);
    // The saved numbers decide what the selected row offers, as a selection change does.
    if (tableSelectionStatus() == ADDRBOOK_STATUS_SINGLE_ROW && readCurrentRowNumbers())
        updateActionItem();
}

void AddrBookDlg::handleAdd_EditNewContact(_KRVO_EN_PHONEBOOK_MEMORY enMem, AddrBookRecord record)
{
    if (enMem != m_enCurrentMemory || !m_ptableContacts)
        return;
    if (m_enOperation == ADDRBOOK_OPERATION_EDIT) {
        setTableContent(enMem, record);
        return;
    }
    if (m_enOperation != ADDRBOOK_OPERATION_ADD)
        return;
    if (!newContactMatchesSearch(record))
        return;
    int iRow = 0;
    addContactToTable(m_enCurrentMemory, record, m_iCurrentGroupId, iRow);
    m_iEditedRow = iRow;
    m_ptableContacts->selectRow(iRow);
    m_ptableContacts->viewport()->update();
    const QList<QTableWidgetItem*> listSelected = m_ptableContacts->selectedItems();
    if (!listSelected.isEmpty())
        m_ptableContacts->scrollToItem(listSelected.first());
}

// While the table is filtered, a new contact gets a row only when one of its values holds
// the search text.
bool AddrBookDlg::newContactMatchesSearch(const AddrBookRecord& record)
{
    if (!m_bSearchMode)
        return true;
    if (!m_pSearchEdit)
        return false;
    const QString strSearch = m_pSearchEdit->text();
    if (strSearch.isEmpty())
        return true;
    int iColumns = 0;
    getColumnCount(m_enCurrentMemory, iColumns);
    if (iColumns < 1)
        return false;
    const AddrBookSearchText search(strSearch);
    for (int j = 0; j < iColumns && j < record.m_listData.size(); ++j) {
        if (search.Matches(record.m_listData.at(j)))
            return true;
    }
    return false;
}

void AddrBookDlg::OnSaveImage()
{
    ADDRBOOK_LOG_SCOPE();
    OnTableItemSelectionChanged();
}

// ---------------------------------------------------------------------------------------
// Service requests

// Makes a root node the shown one, as a click on it would; a node shown already is left as
// it is.
void AddrBookDlg::showRootNode(QTreeWidgetItem* pitemRoot)
{
    if (!m_ptreePhonebook || !pitemRoot)
        return;
    m_ptreePhonebook->setCurrentItem(pitemRoot);
    OnTreeClicked(pitemRoot);
}

// A new row goes on top of the rows the reader delivers: it must have delivered them all,
// or the new contact, read as well, would get a second row. Whatever else the node change
// queued for the window is delivered with them, before the new contact is made.
void AddrBookDlg::finishTableFill()
{
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (!m_pReadThread)
        return;
    // Not isFinished(): it is already true while the thread is still sending finished().
    m_pReadThread->wait();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool AddrBookDlg::saveAsNewContact(QTreeWidgetItem* pitemRoot, const QString& strNumber,
                                   const QString& strEmail, bool bClearSelection)
{
    if (!m_pdlgContactForm || !m_ptreePhonebook) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    LaunchAddrBookUIPlugin();
    showRootNode(pitemRoot);
    finishTableFill();
    // A missing or disabled node is not shown: the form would store into another memory.
    if (!pitemRoot || m_ptreePhonebook->m_pitemShown != pitemRoot) {
        qCWarning(lcAddrBook, "%s: %s: %s the memory asked for cannot be shown",
                  AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__), __func__);
        return false;
    }
    if (bClearSelection && m_ptableContacts)
        m_ptableContacts->clearSelection();
    if (!m_pdlgContactForm->CreateEmptyContact(strNumber, strEmail)) {
        qCWarning(lcAddrBook, "%s: %s: %s the new contact was not stored",
                  AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__), __func__);
        return false;
    }
    m_enOperation = ADDRBOOK_OPERATION_ADD;
    OnOKBtnClickedNewEditContact(m_pdlgContactForm);
    OnButtonClickedEditContact();
    return true;
}

bool AddrBookDlg::SaveNumberToAddrBook(QString strNumber, QWidget* /*parent*/)
{
    ADDRBOOK_LOG_SCOPE();
    return saveAsNewContact(m_pitemLocalRoot, strNumber, QString(), true);
}

bool AddrBookDlg::SaveEmail(QString strAddress)
{
    ADDRBOOK_LOG_SCOPE();
    return saveAsNewContact(m_pitemLocalRoot, QString(), strAddress, false);
}

bool AddrBookDlg::SaveNumberToSIM(QString strNumber)
{
    ADDRBOOK_LOG_SCOPE();
    return saveAsNewContact(m_pitemSimRoot, strNumber, QString(), false);
}

QString AddrBookDlg::GetNumberHeadImage(QString strNumber)
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_ptableContacts || !m_ptreePhonebook || !m_pitemLocalRoot)
        return QString();
    showRootNode(m_pitemLocalRoot);
    if (!m_pLogic || !m_ptableContacts)
        return QString();

    QList<AddrBookField> listFields;
    m_pLogic->GetAllFields(listFields, PB_MEM_LOCAL);
    const int iMobile = lastFieldOfType(listFields, QStringLiteral("Mobile"));
    const int iNumber = lastFieldOfType(listFields, QStringLiteral("Number"));
    const int iImage = lastFieldOfType(listFields, QStringLiteral("Image"));

    for (int r = 0; r < m_ptableContacts->rowCount(); ++r) {
        const QTableWidgetItem* pitemMobile = m_ptableContacts->item(r, iMobile);
        const QTableWidgetItem* pitemNumber = m_ptableContacts->item(r, iNumber);
        if (!pitemMobile || !pitemNumber)
            continue;
        if (!AddrBookLogic::numberMatches(pitemMobile->text(), strNumber)
            && !AddrBookLogic::numberMatches(pitemNumber->text(), strNumber))
            continue;
        if (const QTableWidgetItem* pitemImage = m_ptableContacts->item(r, iImage))
            return m_pLogic->picturePathInPhotoFolder(pitemImage->text());
    }
    return QString();
}

bool AddrBookDlg::OpenNumSelectDlg(bool bMulti, FIELD_TYPE enType, QList<QString>& listNumbers)
{
    qCDebug(lcAddrBook, "%s: %s: %s called", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__);
    // One picker at a time: a request from inside the open picker's loop would build the
    // open picker a second time.
    if (m_bSelectDlgOpen) {
        qCWarning(lcAddrBook, "%s: %s: %s the number picker is open already",
                  AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__), __func__);
        return false;
    }
    if (!m_pSelectContactsDlg)
        m_pSelectContactsDlg = new AddrBookSelectContactsDlg();
    if (!m_pSelectContactsDlg)
        return false;

    m_bSelectDlgOpen = true;
    m_pSelectContactsDlg->InitDlg(this, GetAddrbookLogic(), bMulti, enType, listNumbers);
    m_pSelectContactsDlg->Exec();
    // Closed by the host while its loop ran: the picker is gone already.
    if (!m_bSelectDlgOpen)
        return false;

    const bool bConfirmed = m_pSelectContactsDlg->GetButtonClicked();
    if (bConfirmed)
        m_pSelectContactsDlg->GetRecords(listNumbers);
    delete m_pSelectContactsDlg;
    m_pSelectContactsDlg = nullptr;
    m_bSelectDlgOpen = false;
    return bConfirmed;
}

void AddrBookDlg::onCloseSelectDlg()
{
    ADDRBOOK_LOG_SCOPE();
    CloseSelectContactDlg();
}

void AddrBookDlg::CloseSelectContactDlg()
{
    if (!m_pSelectContactsDlg)
        return;
    m_pSelectContactsDlg->OnCancelButtonClicked();
    delete m_pSelectContactsDlg;
    m_pSelectContactsDlg = nullptr;
    m_bSelectDlgOpen = false;
}
