// AddrBookDlg: the contact table: construction, filling from the reader, and its handlers.
#include "AddrBookDlg.h"
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyleOption>
#include <QTextBrowser>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "AddrBookEditDlg.h"
#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "AddrBookSearchText.h"
#include "AddrBookSelectContactsDlg.h"
#include "AddrBookTableCell.h"
#include "AddrBookTableWidget.h"
#include "AddrBookTransaction.h"
#include "AddrBookUICommon.h"
#include "AddrBookWaitingDlg.h"
#include "Change.h"
#include "CommonUtils.h"
#include "HostInterfaceIds.h"
#include "PBTreeWidget.h"
#include "SearchLineEdit.h"
#include "TableDelegate.h"
#include "TableRowData.h"
#include "ToolBarLogic.h"
#include "TreeDelegate.h"
#include "TreeNodeData.h"
#include "UITableItem.h"
#include "ZOLEamilLineEdit.h"
#include "ZOLNewContactLineEdit.h"

namespace {

constexpr int ROW_HEIGHT = 16;
constexpr int COLUMN_WIDTH = 125;
constexpr int CELL_ALIGNMENT = Qt::AlignLeft | Qt::AlignBottom;

QString oneLine(const QString& strValue)
{
    if (!strValue.contains(QChar(u'\n')))
        return strValue;
    QString strText = strValue;
    strText.replace(QChar(u'\n'), QChar(u' '));
    return strText;
}

} // namespace

#define ADDRBOOK_ARG_NULL() AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__)


void AddrBookDlg::UpdateTableRecords(QTreeWidgetItem* item)
{
    ADDRBOOK_LOG_SCOPE();
    if (!item || m_bRemovingTreeItem)
        return;
    const TreeNodeData* pData = GetTreeNodeData(item);
    if (!pData)
        return;
    _KRVO_EN_PHONEBOOK_MEMORY enType = PB_MEM_LOCAL;
    int iGroupId = 0;
    if (const AddrBookGroup* pGroup = pData->Group())
        iGroupId = pGroup->m_iID;
    else
        enType = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(pData->key);

    if (m_ptableContacts) {
        // Until its fill has ended a table's widths are the fill's own (the columns after
        // the name at 0); the state saved before holds what it would have shown.
        if (m_bSaveTableState && !m_bFillRunning)
            saveTableState();
        // The replaced table lives on, detached, until the next rebuild: one of its own
        // signals may be what led here. The one before it goes now, before the new reader
        // starts: its cells' texts come from the heap of the reader that read them, and
        // freeing them while the new reader allocates made both take twice as long.
        clearTable(m_ptablePrevious);
        delete m_ptablePrevious;
        m_ptablePrevious = m_ptableContacts;
        m_ptablePrevious->setParent(nullptr);
        // Its rows go at the next rebuild; that must not look like a selection change of the
        // table shown then. Its drag signals stay: a drag it started may still be running.
        disconnect(m_ptablePrevious, &QTableWidget::itemSelectionChanged, this, nullptr);
        m_ptableContacts = nullptr;
        createNewTable();
        createNewRightPane();
    }

    constructTable(enType);
    // Offered again by the capacity check at the end of the fill.
    offerNewContact(false);
    // Rows of the new table are other rows.
    m_iEditedRow = -1;
    startThreadAndUpdateTable(enType, iGroupId);

    if (m_ptableContacts) {
        int iColumns = 0;
        getColumnCount(m_enTableMemory, iColumns);
        m_ptableContacts->setColumnCount(iColumns);
        m_ptableContacts->setShowGrid(false);
        m_ptableContacts->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_ptableContacts->setSelectionMode(QAbstractItemView::ExtendedSelection);
        setNoRecordPreview();
        m_ptableContacts->horizontalHeader()->setSortIndicatorShown(true);
        m_ptableContacts->setCurrentIndex(QModelIndex());
        if (m_bSortPreserve)
            restoreTableState();
    }
}

void AddrBookDlg::saveTableState()
{
    qCDebug(lcAddrBook, "%s: %s: state saved", AddrBookLog::Now().constData(), __func__);
    m_listColumnWidths.clear();
    for (int c = 0; c < m_ptableContacts->columnCount(); ++c)
        m_listColumnWidths.append(m_ptableContacts->columnWidth(c));
    QHeaderView* pHeader = m_ptableContacts->horizontalHeader();
    // A name column that spans the table carries over as such, not as the width it had.
    m_bNameColumnStretched = pHeader->count() > 0
                             && pHeader->sectionResizeMode(0) == QHeaderView::Stretch;
    if (pHeader->isSortIndicatorShown())
        m_iSortColumn = pHeader->sortIndicatorSection();
    m_enSortOrder = pHeader->sortIndicatorOrder();
    m_bSaveTableState = false;
}

void AddrBookDlg::restoreTableState()
{
    qCDebug(lcAddrBook, "%s: %s: state restored", AddrBookLog::Now().constData(), __func__);
    const int iCount = std::min<int>(m_ptableContacts->columnCount(), m_listColumnWidths.size());
    QHeaderView* pHeader = m_ptableContacts->horizontalHeader();
    for (int c = 0; c < iCount; ++c) {
        if (c == 0 && m_bNameColumnStretched)
            continue;
        pHeader->setSectionResizeMode(c, QHeaderView::Interactive);
        m_ptableContacts->setColumnWidth(c, m_listColumnWidths.at(c));
    }
    m_ptableContacts->horizontalHeader()->setSortIndicator(m_iSortColumn, m_enSortOrder);
    m_bSaveTableState = true;
}

void AddrBookDlg::setNoRecordPreview()
{
    m_bPreviewEmpty = true;
    showPreview(noRecordPreviewText());
}

// The preview parses and lays out its text anew on every setText; a table rebuild empties it
// up to three times (selection cleared, new table, end of the fill), so the text it already
// shows is not given again.
void AddrBookDlg::showPreview(const QString& strHtml)
{
    if (!m_ptextPreview || strHtml == m_strPreviewHtml)
        return;
    m_strPreviewHtml = strHtml;
    m_ptextPreview->setText(strHtml);
}

void AddrBookDlg::createNewTable()
{
    delete m_ptableContacts;
    m_ptableContacts = nullptr;
    if (!m_psplitterPreview) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    m_ptableContacts = new AddrBookTableWidget(m_psplitterPreview);

    delete m_pwidgetTableContainer;
    m_pwidgetTableContainer = new QWidget();
    m_pwidgetTableContainer->setFixedSize(143, 70);
    m_pwidgetTableContainer->setObjectName(QStringLiteral("AddrBookUIPlugin_widgetleft"));
    m_playoutTableContainer = new QVBoxLayout(m_pwidgetTableContainer);
    m_playoutTableContainer->setContentsMargins(0, 0, 0, 0);
    m_playoutTableContainer->setAlignment(Qt::Alignment(0xA4));
    m_ptableContacts->setContentsMargins(0, 0, 0, 0);
    m_ptableContacts->setObjectName(QStringLiteral("AddrBookUIPlugin_ContactTable"));
    m_playoutTableContainer->addWidget(m_ptableContacts);
    m_psplitterPreview->addWidget(m_pwidgetTableContainer);

    TableDelegate* pDelegate = new TableDelegate(m_ptableContacts);
    m_ptableContacts->setItemDelegate(pDelegate);
    connect(pDelegate, &QAbstractItemDelegate::closeEditor, this, &AddrBookDlg::OnTableEditorClosed);
}

void AddrBookDlg::getColumnCount(_KRVO_EN_PHONEBOOK_MEMORY enType, int& iCount)
{
    iCount = 0;
    if (!m_pLogic)
        return;
    QList<AddrBookField> listFields;
    m_pLogic->GetAllFields(listFields, enType);
    iCount = listFields.size();
}

void AddrBookDlg::constructTable(_KRVO_EN_PHONEBOOK_MEMORY enType)
{
    int iColumns = 0;
    getColumnCount(enType, iColumns);
    QList<QString> listNames;
    if (m_pLogic)
        m_pLogic->GetFieldNames(enType, listNames);
    if (!m_ptableContacts)
        return;

    m_ptableContacts->setColumnCount(iColumns);
    m_ptableContacts->setSortingEnabled(false);
    m_ptableContacts->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (!listNames.isEmpty()) {
        for (int c = 0; c < iColumns; ++c) {
            constructTableHeader(c, c < listNames.size() ? tr(listNames.at(c)) : QString());
            m_ptableContacts->setColumnWidth(c, COLUMN_WIDTH);
        }
    }
    QHeaderView* pHeader = m_ptableContacts->horizontalHeader();
    pHeader->hide();
    for (int c = 1; c < iColumns; ++c)
        m_ptableContacts->setColumnHidden(c, true);
    // Columns the fill leaves at width 0 must stay at 0 (Qt 6 would hold them at a font-based
    // minimum).
    pHeader->setMinimumSectionSize(0);
    pHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pHeader->setTextElideMode(Qt::ElideRight);
    pHeader->setSortIndicatorShown(true);
    showNameAcrossTable(iColumns);
    m_ptableContacts->setTabKeyNavigation(false);
    m_ptableContacts->setColumnCount(iColumns);
    m_ptableContacts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows are made 16 pixels high as they come; starting there spares re-laying every row.
    m_ptableContacts->verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    m_ptableContacts->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
}

// Stretching the last section would give the room to whichever field comes last (the
// picture's path on Local) while the columns between stand at width 0. The name takes it
// instead, unless a width restored from the last table names the name column.
void AddrBookDlg::showNameAcrossTable(int iColumnCount)
{
    QHeaderView* pHeader = m_ptableContacts->horizontalHeader();
    pHeader->setStretchLastSection(false);
    if (iColumnCount > 0)
        pHeader->setSectionResizeMode(0, QHeaderView::Stretch);
}

UITableItem* AddrBookDlg::constructTableHeader(int iColumn, const QString& strCaption)
{
    UITableItem* pitem = new UITableItem();
    if (m_ptableContacts) {
        m_ptableContacts->setHorizontalHeaderItem(iColumn, pitem);
        m_ptableContacts->verticalHeader()->hide();
    }
    pitem->setData(Qt::DisplayRole, strCaption);
    return pitem;
}

void AddrBookDlg::startThreadAndUpdateTable(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId)
{
    m_enTableMemory = enType;
    if (m_pReadThread) {
        m_pReadThread->StopOperation();
        m_pOldReadThread = m_pReadThread;
    }
    m_pReadThread = new AddrBookThread();
    if (m_pOldReadThread) {
        // The old reader never waits for this thread, so it ends at its next record. Its
        // connections stay until then: a record it sends meanwhile must still reach the
        // window, which drops it by its sender and frees it. What it queued is still on its
        // way, and its address must not be reused by a later reader before that has been
        // dropped, so it is deleted after those rows.
        m_pOldReadThread->wait();
        disconnect(m_pOldReadThread, nullptr, nullptr, nullptr);
        m_pOldReadThread->deleteLater();
        m_pOldReadThread = nullptr;
    }
    m_bFillColumnsHidden = false;
    m_bFillRunning = true;
    connect(m_pReadThread, &QThread::finished, this, &AddrBookDlg::OnReadFinished);
    connect(m_pReadThread, &AddrBookThread::addContacts, this, &AddrBookDlg::OnAddContactToTable);

    int iColumns = 0;
    getColumnCount(enType, iColumns);
    m_pReadThread->SetOperation(ADDRBOOK_OPERATION_READ_TABLE, enType, QList<AddrBookRecord>(),
                                iGroupId);
    m_pReadThread->SetReadOperation(m_ptableContacts, iColumns);
    m_pReadThread->start(QThread::InheritPriority);
    connectHandlersForTable();
}

UITableItem* AddrBookDlg::newCell(_KRVO_EN_PHONEBOOK_MEMORY enType, int iRecordId, int iGroupId,
                                  const QString& strValue, bool bEditable) const
{
    TableRowData rowData;
    rowData.iMemory = enType;
    rowData.iRecordId = iRecordId;
    rowData.iGroupId = iGroupId;
    UITableItem* pitem = new AddrBookTableCell(strValue, CELL_ALIGNMENT, rowData);
    if (!bEditable)
        pitem->setFlags(pitem->flags() & ~Qt::ItemIsEditable);
    return pitem;
}

// Appends the rows of a block of records from the reader, in the order read. The records
// are the queued call's and go with it, whatever happens to the rows.
void AddrBookDlg::OnAddContactToTable(int enType, const QList<AddrBookRecord>& listRecords,
                                      int iGroupid, int /*iCurrentRow*/, int iColumnCount)
{
    if (m_bDestroying || sender() != m_pReadThread || !m_ptableContacts || listRecords.isEmpty())
        return;

    QList<const AddrBookRecord*> listShown;
    listShown.reserve(listRecords.size());
    const bool bSearch = m_enReadOperation == ADDRBOOK_OPERATION_SEARCH_TABLE;
    const AddrBookSearchText search(bSearch ? m_strSearchText : QString());
    for (const AddrBookRecord& record : listRecords) {
        if (!bSearch || matchesSearchText(search, record, iColumnCount))
            listShown.append(&record);
    }
    if (listShown.isEmpty())
        return;

    const int iColumns = std::max(iColumnCount, 0);
    if (m_ptableContacts->columnCount() != iColumns)
        m_ptableContacts->setColumnCount(iColumns);
    hideFilledColumns(iColumns);

    // Rows are added a block at a time; each is 16 pixels high, the header's default size.
    const int iFirstRow = m_ptableContacts->rowCount();
    const int iRows = static_cast<int>(listShown.size());
    m_ptableContacts->setRowCount(iFirstRow + iRows);
    if (iColumns == 0)
        return;
    QAbstractItemModel* pModel = m_ptableContacts->model();
    {
        // The new rows are announced already; one change for the block's cells, not one each.
        const QSignalBlocker blocker(pModel);
        const auto enMemory = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(enType);
        for (int r = 0; r < iRows; ++r) {
            const AddrBookRecord& record = *listShown.at(r);
            for (int c = 0; c < iColumns; ++c) {
                QString strValue = oneLine(record.m_listData.value(c));
                if (m_bRightToLeft)
                    CommonUtils::ParanthesisCorrectionForHeAndAr(strValue);
                m_ptableContacts->setItem(iFirstRow + r, c,
                                          newCell(enMemory, record.m_iID, iGroupid, strValue, false));
            }
        }
    }
    emit pModel->dataChanged(pModel->index(iFirstRow, 0),
                             pModel->index(iFirstRow + iRows - 1, iColumns - 1));
}

// A search fill keeps a record when one of its first iColumnCount values matches the search
// text; a value the record lacks counts as empty, so an empty text keeps every record.
bool AddrBookDlg::matchesSearchText(const AddrBookSearchText& search, const AddrBookRecord& record,
                                    int iColumnCount)
{
    for (int c = 0; c < iColumnCount; ++c) {
        if (search.Matches(record.m_listData.value(c)))
            return true;
    }
    return false;
}

// While a fill runs, the columns after the name are hidden at width 0; done once per fill,
// at its first row.
void AddrBookDlg::hideFilledColumns(int iColumnCount)
{
    if (m_bFillColumnsHidden)
        return;
    m_bFillColumnsHidden = true;
    for (int c = 1; c < iColumnCount; ++c) {
        m_ptableContacts->setColumnHidden(c, true);
        m_ptableContacts->setColumnWidth(c, 0);
    }
}

void AddrBookDlg::OnReadFinished()
{
    ADDRBOOK_LOG_SCOPE();
    if (m_bDestroying || sender() != m_pReadThread) {
        qCDebug(lcAddrBook, "%s: %s: Do not handle", AddrBookLog::Now().constData(), __func__);
        return;
    }
    m_bFillRunning = false;
    if (m_ptableContacts) {
        if (m_bSortPreserve)
            restoreTableState();
        int iColumns = 0;
        getColumnCount(m_enTableMemory, iColumns);
        for (int c = 0; c < iColumns; ++c) {
            qCDebug(lcAddrBook, "column number is %d, ColumnWidth is %d", c, m_ptableContacts->columnWidth(c));
            m_ptableContacts->setColumnHidden(c, false);
        }
        m_ptableContacts->setColumnCount(iColumns);
        if (m_enReadOperation == ADDRBOOK_OPERATION_SEARCH_TABLE)
            m_enReadOperation = ADDRBOOK_OPERATION_NONE;
    }
    checkMaxCapacity(m_enTableMemory, false);
    if (!showCurrentRowPreview()) {
        m_bDeletingContacts = false;
        return;
    }
    OnTableItemSelectionChanged();
    m_bDeletingContacts = false;
}

void AddrBookDlg::OnHeaderClicked(int iLogicalIndex)
{
    if (!m_ptreePhonebook || !m_ptableContacts)
        return;
    if (TreeNodeData* pData = GetTreeNodeData(m_ptreePhonebook->currentItem())) {
        pData->bSortedByUser = true;
        pData->iSortColumn = iLogicalIndex;
        pData->enSortOrder = m_ptableContacts->horizontalHeader()->sortIndicatorOrder();
    }
    m_ptableContacts->activateWindow();
    m_ptableContacts->viewport()->update();
}

void AddrBookDlg::clearTable(AddrBookTableWidget* ptable)
{
    if (!ptable)
        return;
    clearTableRows(ptable);
    delete ptable->itemDelegate();
    for (int c = 0; c < ptable->columnCount(); ++c)
        delete ptable->takeHorizontalHeaderItem(c);
}

// Frees the rows and their cells; the table keeps its columns and delegate.
void AddrBookDlg::clearTableRows(AddrBookTableWidget* ptable)
{
    if (!ptable)
        return;
    // Removing the rows deletes their cells, and with them their records, in one go.
    ptable->setRowCount(0);
}

void AddrBookDlg::addContactToTable(_KRVO_EN_PHONEBOOK_MEMORY enType, const AddrBookRecord& record,
                                    int iGroupId, int& iRow)
{
    if (!m_ptableContacts)
        return;
    m_ptableContacts->insertRow(0);
    iRow = 0;
    m_ptableContacts->setRowHeight(0, ROW_HEIGHT);
    int iColumns = 0;
    getColumnCount(enType, iColumns);
    for (int c = 0; c < iColumns; ++c) {
        m_ptableContacts->setItem(0, c, newCell(enType, record.m_iID, iGroupId,
                                                oneLine(record.m_listData.value(c)), true));
        if (c > 0) {
            m_ptableContacts->setColumnHidden(c, true);
            m_ptableContacts->setColumnWidth(c, 0);
        }
    }
}

void AddrBookDlg::setTableContent(_KRVO_EN_PHONEBOOK_MEMORY enType, const AddrBookRecord& record)
{
    if (!m_ptableContacts || m_iEditedRow == -1)
        return;
    int iColumns = 0;
    getColumnCount(enType, iColumns);
    for (int c = 0; c < iColumns; ++c) {
        if (QTableWidgetItem* pitem = m_ptableContacts->item(m_iEditedRow, c))
            pitem->setText(oneLine(record.m_listData.value(c)));
    }
}

void AddrBookDlg::getFieldNames()
{
    m_listFieldNames.clear();
    if (m_pLogic)
        m_pLogic->GetFieldNames(m_enTableMemory, m_listFieldNames);
}

void AddrBookDlg::connectHandlersForTable()
{
    if (!m_ptableContacts)
        return;
    connect(m_ptableContacts->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &AddrBookDlg::OnHeaderClicked, Qt::UniqueConnection);
    // Unique: a table is connected again after a tree node was removed.
    connect(m_ptableContacts, &QTableWidget::itemSelectionChanged, this,
            &AddrBookDlg::OnTableItemSelectionChanged, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::emptyAreaRightClicked, this,
            &AddrBookDlg::OnTableEmptyAreaRightClicked, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::mouseDoubleClicked, this,
            &AddrBookDlg::OnButtonClickedEditContact, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::editContact, this,
            &AddrBookDlg::OnButtonClickedEditContact, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::newContact, this,
            &AddrBookDlg::OnButtonClickedNewContact, Qt::UniqueConnection);
    connect(m_ptableContacts, &QTableWidget::itemClicked, this, &AddrBookDlg::OnTableItemClicked,
            Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::deleteContact, this,
            &AddrBookDlg::OnButtonClickedDeleteContact, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::dragTargetChanged, this,
            &AddrBookDlg::OnDragTargetChanged, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::contactDragEnded, this,
            &AddrBookDlg::OnContactDragEnded, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::showHideSearchControl, this,
            &AddrBookDlg::OnShowHideSearchBox, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::sendMessage, this,
            &AddrBookDlg::OnButtonClickedSendSMS, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::importMOO, this,
            &AddrBookDlg::OnBnClickedBtnMOO, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::importMOE, this,
            &AddrBookDlg::OnBnClickedBtnMOE, Qt::UniqueConnection);
    if (checkPluginLoad(QString::fromLatin1(HostPluginId::VoiceCall)))
        connect(m_ptableContacts, &AddrBookTableWidget::makeCall, this,
                &AddrBookDlg::OnButtonClickedCall, Qt::UniqueConnection);
}

// Cuts only the table's connections to the window: the table's own internal ones stay.
void AddrBookDlg::disconnectHandlersForTable()
{
    if (!m_ptableContacts)
        return;
    disconnect(m_ptableContacts, nullptr, this, nullptr);
    disconnect(m_ptableContacts->horizontalHeader(), nullptr, this, nullptr);
}
