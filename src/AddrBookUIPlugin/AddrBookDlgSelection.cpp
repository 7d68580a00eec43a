// AddrBookDlg: what the contact table's selection allows, the hidden preview of the selected
// contact and the read-only contact form beside the table.
#include "AddrBookDlg.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextBrowser>

#include "AddrBookEditDlg.h"
#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "AddrBookTableWidget.h"
#include "ChoosePhoneNumber.h"
#include "CommonUtils.h"
#include "PBTreeWidget.h"
#include "TableRowData.h"
// The form's inline accessors need its line-edit classes complete.
#include "NewContactLineEdit.h"
#include "ZOLEamilLineEdit.h"
#include "ZOLNewContactLineEdit.h"

#define ADDRBOOK_ARG_NULL() AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__)

namespace {

// A value as preview HTML, every character shown as it is stored. The host's link maker
// escapes the whole text itself around the links it makes; the name gets no links.
QString previewValue(const QString& strValue, bool bWithLinks)
{
    QString strHtml = bWithLinks ? CommonUtils::ParseAndCreateHyperLinks(strValue)
                                 : strValue.toHtmlEscaped();
    strHtml.replace(QChar(u'\n'), QStringLiteral("<BR>"));
    return strHtml;
}

QString cellText(const QTableWidget* ptable, int iRow, int iColumn)
{
    const QTableWidgetItem* pitem = ptable->item(iRow, iColumn);
    return pitem ? pitem->text() : QString();
}

} // namespace

ADDRBOOK_ENABLE_STATUS AddrBookDlg::tableSelectionStatus()
{
    if (!m_ptableContacts)
        return ADDRBOOK_STATUS_NONE;
    const QList<QTableWidgetSelectionRange> listRanges = m_ptableContacts->selectedRanges();
    if (listRanges.isEmpty())
        return ADDRBOOK_STATUS_NONE;
    if (listRanges.size() == 1 && listRanges.first().rowCount() == 1)
        return ADDRBOOK_STATUS_SINGLE_ROW;
    return ADDRBOOK_STATUS_MULTIPLE_ROWS;
}

// The rows of the selected ranges. Counting cells instead would miss the cells of hidden
// columns (a running fill hides all but the name) and of rows that lack cells.
int AddrBookDlg::selectedRangeRowCount() const
{
    int iRows = 0;
    if (m_ptableContacts) {
        for (const QTableWidgetSelectionRange& range : m_ptableContacts->selectedRanges())
            iRows += range.rowCount();
    }
    return iRows;
}

// The memory of the rows the user acts on, from the records their cells keep; with no
// selection, the memory the table shows. Never the tree's current node: a drag hovering over
// the tree moves that one.
_KRVO_EN_PHONEBOOK_MEMORY AddrBookDlg::selectedRowsMemory() const
{
    if (m_ptableContacts) {
        const QList<QTableWidgetItem*> listSelected = m_ptableContacts->selectedItems();
        const QTableWidgetItem* pitem = listSelected.isEmpty() ? m_ptableContacts->item(0, 0)
                                                               : listSelected.first();
        if (const TableRowData* pData = GetTableRowData(pitem))
            return static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(pData->iMemory);
    }
    return m_enCurrentMemory;
}

// The group the selected rows were read for (0 for a whole memory), from their cells; with
// no selection, that of the table's first row.
int AddrBookDlg::selectedRowsGroupId() const
{
    if (m_ptableContacts) {
        const QList<QTableWidgetItem*> listSelected = m_ptableContacts->selectedItems();
        const QTableWidgetItem* pitem = listSelected.isEmpty() ? m_ptableContacts->item(0, 0)
                                                               : listSelected.first();
        if (const TableRowData* pData = GetTableRowData(pitem))
            return pData->iGroupId;
    }
    return m_iCurrentGroupId;
}

void AddrBookDlg::OnTableItemSelectionChanged()
{
    ADDRBOOK_LOG_SCOPE();
    SetImportBtnState(PB_MEM_LOCAL);

    if (tableSelectionStatus() == ADDRBOOK_STATUS_SINGLE_ROW && !readCurrentRowNumbers())
        return;

    if (!m_pdlgContactForm) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    updateItemsSelectionChange();
}

// What the current row offers to send and call: its mobile (column 1) and, when the row's
// memory has more than two fields, its work number (column 2).
bool AddrBookDlg::readCurrentRowNumbers()
{
    QList<AddrBookField> listFields;
    if (m_pLogic)
        m_pLogic->GetAllFields(listFields, selectedRowsMemory());
    if (!m_pChoosePhoneNumber) {
        m_pChoosePhoneNumber = new ChoosePhoneNumber();
        m_pChoosePhoneNumber->setParent(this);
        m_pChoosePhoneNumber->SetCallAllowed([this]() { return isCallAvailable(); });
    }
    if (!m_ptableContacts || !m_pChoosePhoneNumber) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    const int iRow = m_ptableContacts->currentRow();
    const QString strMobile = cellText(m_ptableContacts, iRow, 1);
    const QString strWork = listFields.size() > 2 ? cellText(m_ptableContacts, iRow, 2)
                                                  : QString();
    m_bContactHasNumber = !strMobile.isEmpty() || !strWork.isEmpty();
    m_bContactHasMobile = !strMobile.isEmpty();
    m_bContactHasWork = !strWork.isEmpty();
    return true;
}

bool AddrBookDlg::isContactReachable() const
{
    return m_bNetworkUp && !m_bRadioOff && m_bContactHasNumber;
}

void AddrBookDlg::updateItemsSelectionChange()
{
    const ADDRBOOK_ENABLE_STATUS enStatus = tableSelectionStatus();
    // Whatever the selection becomes, an edit of the contact shown so far is saved first
    // (not that of a contact being deleted). One that cannot be saved stays in the form,
    // with its row selected again.
    const bool bDeleting = enStatus == ADDRBOOK_STATUS_NONE && m_bDeletingContacts;
    if (!bDeleting && !commitPendingEdit(false)) {
        if (keepPendingEdit())
            return;
        // Its row went with the table it was in; the failure was shown, the edit ends here.
        if (m_pdlgContactForm)
            m_pdlgContactForm->ResetRecordInfo(QString(), QString());
    }
    switch (enStatus) {
    case ADDRBOOK_STATUS_NONE:
        if (m_ptextPreview)
            setNoRecordPreview();
        disableSelectionActions();
        if (m_pdlgContactForm)
            m_pdlgContactForm->setEditable(false);
        m_iEditedRow = -1;
        break;
    case ADDRBOOK_STATUS_SINGLE_ROW:
        enableSingleRowActions();
        if (!m_ptableContacts)
            return;
        m_iEditedRow = m_ptableContacts->currentRow();
        OnTableClicked(m_ptableContacts->currentRow(), m_ptableContacts->currentColumn());
        break;
    default:
        disableItem(ADDRBOOK_TB_EDIT);
        enableItem(ADDRBOOK_TB_DELETE);
        if (isContactReachable()) {
            enableItem(ADDRBOOK_TB_SEND_SMS);
            disableItem(ADDRBOOK_TB_CALL);
            updateTableSend(true);
            updateTableCall(false);
        }
        if (m_pdlgContactForm)
            m_pdlgContactForm->setEditable(false);
        m_iEditedRow = -1;
        break;
    }
}

void AddrBookDlg::enableSingleRowActions()
{
    enableItem(ADDRBOOK_TB_EDIT);
    enableItem(ADDRBOOK_TB_DELETE);
    if (isContactReachable()) {
        enableItem(ADDRBOOK_TB_SEND_SMS);
        updateTableSend(true);
        if (m_bCallPermitted) {
            enableItem(ADDRBOOK_TB_CALL);
            updateTableCall(true);
        }
    }
}

// The row of an edit that could not be saved is selected again, without this counting as
// a selection change, and the actions follow it. False when the table no longer has that
// row (another node was read meanwhile): the form then shows the new selection.
bool AddrBookDlg::keepPendingEdit()
{
    if (!m_ptableContacts || m_iEditedRow < 0 || m_iEditedRow >= m_ptableContacts->rowCount())
        return false;
    {
        const QSignalBlocker blocker(m_ptableContacts);
        m_ptableContacts->clearSelection();
        m_ptableContacts->setCurrentCell(m_iEditedRow, 0);
        m_ptableContacts->selectRow(m_iEditedRow);
    }
    if (readCurrentRowNumbers())
        enableSingleRowActions();
    return true;
}

void AddrBookDlg::disableSelectionActions()
{
    disableItem(ADDRBOOK_TB_EDIT);
    disableItem(ADDRBOOK_TB_DELETE);
    disableItem(ADDRBOOK_TB_SEND_SMS);
    disableItem(ADDRBOOK_TB_CALL);
    updateTableSend(false);
    updateTableCall(false);
}

void AddrBookDlg::OnTableClicked(int iRow, int iColumn)
{
    if (!m_ptableContacts)
        return;
    QString strText;
    QTableWidgetItem* pitem = m_ptableContacts->item(iRow, iColumn);
    if (!pitem || m_ptableContacts->selectedRanges().isEmpty()) {
        m_bPreviewEmpty = true;
        strText = noRecordPreviewText();
        if (tableSelectionStatus() == ADDRBOOK_STATUS_NONE)
            disableSelectionActions();
    } else {
        TableRowData* pData = GetTableRowData(pitem);
        if (!pData)
            return;
        // The form lays out the memory of the row it shows.
        const auto enRowMemory = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(pData->iMemory);
        if (m_pdlgContactForm && m_pdlgContactForm->GetMemType() != enRowMemory)
            m_pdlgContactForm->setEditMode(enRowMemory);
        QList<AddrBookField> listFields;
        if (m_pLogic)
            m_pLogic->GetAllFields(listFields, static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(pData->iMemory));
        constructPreview(iRow, listFields.size(), strText, pData);
        getContactInfoFromSDK(pitem, m_recordShown);
        if (m_pdlgContactForm)
            m_pdlgContactForm->SetEditContactDetails(m_recordShown);
    }
    showPreview(strText);
    repaint();
    setEmailVisible(true);
}

void AddrBookDlg::setEmailVisible(bool bVisible)
{
    if (!m_pdlgContactForm)
        return;
    if (ZOLEamilLineEdit* pEmail = m_pdlgContactForm->GetEmailWidget())
        pEmail->setVisible(bVisible);
}

QString AddrBookDlg::noRecordPreviewText()
{
    return QStringLiteral("<HTML>") + tr(QStringLiteral("IDS_NORECORDSELECT"))
           + QStringLiteral("<HTML/>");
}

void AddrBookDlg::constructPreview(int iRow, int iColumnCount, QString& strText,
                                   TableRowData* pData)
{
    if (!m_ptableContacts) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    m_bPreviewEmpty = false;
    if (iRow < 0 || !pData) {
        strText += noRecordPreviewText();
        return;
    }
    if (!m_pLogic) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    QList<QString> listValues;
    if (m_pLogic->GetRecord(static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(pData->iMemory),
                            pData->iRecordId, listValues) != 0)
        return;
    for (int c = 0; c < iColumnCount; ++c) {
        const QTableWidgetItem* pitemHeader = m_ptableContacts->horizontalHeaderItem(c);
        if (!m_ptableContacts->item(iRow, c) || !pitemHeader)
            continue;
        strText += pitemHeader->text() + QStringLiteral(":  ")
                   + previewValue(listValues.value(c), c != 0) + QStringLiteral("<BR>");
    }
    updateActionItem();
}

void AddrBookDlg::OnTableItemClicked()
{
    _KRVO_EN_PHONEBOOK_MEMORY enType = PB_MEM_LOCAL;
    int iGroupId = 0;
    getGroupId(enType, iGroupId);
    if (m_ptreePhonebook) {
        m_ptreePhonebook->m_enShownMemory = enType;
        m_ptreePhonebook->m_iShownGroupId = iGroupId;
    }
    m_enSourceMemory = enType;
    qCDebug(lcAddrBook, "%s: %s: %s source storage type =%d", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__, int(m_enSourceMemory));
}

void AddrBookDlg::OnTableEditorClosed(QWidget* editor)
{
    QLineEdit* pEditor = qobject_cast<QLineEdit*>(editor);
    if (!pEditor || !m_ptableContacts || !m_pdlgContactForm) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    QString strName = pEditor->text();
    strName.remove(QLatin1Char('"'));
    m_pdlgContactForm->SetEditContactName(strName);
}


// The preview of the table's current row after a fill; false when that row's first cell
// carries no row data.
bool AddrBookDlg::showCurrentRowPreview()
{
    if (!m_ptableContacts)
        return true;
    const int iRow = m_ptableContacts->currentRow();
    TableRowData* pData = nullptr;
    if (QTableWidgetItem* pitem = m_ptableContacts->item(iRow, 0)) {
        pData = GetTableRowData(pitem);
        if (!pData)
            return false;
    }
    QString strText;
    int iColumns = 0;
    getColumnCount(m_enTableMemory, iColumns);
    constructPreview(iRow, iColumns, strText, pData);
    showPreview(strText);
    return true;
}
