/*
 * Lets the user pair the names of an import source with the contact fields of a phonebook memory
 * by dragging them from one table to the other. InitDialog has to run first, since it builds the
 * frame and both tables; the setters then fill them and Exec shows the dialog. A drag carries the
 * name and the source list's address, and the destination checks address, row and name before it
 * writes its mapping column. OK copies that column into the list that GetFieldMapData returns, and
 * Cancel empties it. Cell flags link filling and dropping: a cell built from empty text is not
 * editable and so takes no drop.
 */
#include "AddrBookFieldMapDlg.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidgetItem>

#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "AddrBookUICommon.h"
#include "Change.h"
#include "CommonUtils.h"
#include "ExtendDialog.h"

namespace {

// Horizontal centre with the vertical-centre and bottom flags, as the host's tables use.
const Qt::Alignment CELL_ALIGNMENT = Qt::Alignment(0xC4);
const char* const MIME_TEXT = "text/plain";
// One space, not an empty string: constructTableWidgetItem disables a cell with empty text, and
// mappingItemAt would then refuse drops on a field that is merely unmapped.
const QString UNMAPPED = QStringLiteral(" ");

} // namespace

// ---------------------------------------------------------------------------------------
// Source table

FieldMapTable1Widget::FieldMapTable1Widget(QWidget* parent) : QTableWidget(parent)
{
}

// Joins the texts of the selected cells. With the single column and single selection that
// InitDialog sets up, that is one name; several joined names would normally fail the name check in
// dropEvent.
QString FieldMapTable1Widget::DragText() const
{
    QString strText;
    const QList<QTableWidgetItem*> listItems = selectedItems();
    for (const QTableWidgetItem* pItem : listItems)
        strText += pItem->text();
    return strText;
}

const char* const FieldMapTable1Widget::SOURCE_FORMAT = "application/x-addrbook-fieldmap-source";

// The plain text carries the name and the private format carries this widget's address in decimal
// digits, which acceptsDrag compares with its own source. The caller owns the result until it
// hands it to a QDrag.
QMimeData* FieldMapTable1Widget::NewDragData() const
{
    auto* pMimeData = new QMimeData;
    pMimeData->setText(DragText());
    pMimeData->setData(QLatin1String(SOURCE_FORMAT),
                       QByteArray::number(quint64(reinterpret_cast<quintptr>(this))));
    return pMimeData;
}

void FieldMapTable1Widget::mousePressEvent(QMouseEvent* event)
{
    if (event)
        m_posPress = event->position().toPoint();
    // The base class updates the selection first, so that slots of the signal below, and a drag
    // that follows, see the row just pressed.
    QTableWidget::mousePressEvent(event);
    // Also when the selection did not change: every press arms the destination table.
    emit itemSelectionChanged();
}

void FieldMapTable1Widget::mouseMoveEvent(QMouseEvent* event)
{
    // Move events report the held buttons in buttons(); button() is empty for them and could not
    // be used here.
    if (!event || !(event->buttons() & Qt::LeftButton)) {
        qCDebug(lcAddrBook, "not a left button");
        return;
    }
    // A press that wanders a pixel or two is a click, not a drag.
    if ((event->position().toPoint() - m_posPress).manhattanLength() < QApplication::startDragDistance())
        return;
    QDrag* pDrag = new QDrag(this);
    QMimeData* pMimeData = NewDragData();
    if (!pDrag || !pMimeData) {
        delete pDrag;
        delete pMimeData;
        qCWarning(lcAddrBook, "memory allocation failed");
        return;
    }
    m_pDrag = pDrag;
    m_pMimeData = pMimeData;
    pDrag->setMimeData(pMimeData);
    // Runs until the drag ends, so the destination's dropEvent happens inside this call. The
    // resulting action is not read and no row is removed, even for a move, so one name can be
    // mapped to several fields.
    pDrag->exec(Qt::CopyAction | Qt::MoveAction);
    QTableWidget::mouseMoveEvent(event);
}

// ---------------------------------------------------------------------------------------
// Destination table

FieldMapTable2Widget::FieldMapTable2Widget(QWidget* parent) : QTableWidget(parent)
{
}

void FieldMapTable2Widget::keyPressEvent(QKeyEvent* event)
{
    if (!event)
        return;
    if (event->key() == Qt::Key_Delete) {
        qCDebug(lcAddrBook, "Del key is pressed");
        // Clears the mapping whichever column is current, and leaves the caption alone. Without a
        // current row, currentRow() is -1 and item() returns null.
        if (QTableWidgetItem* pItem = item(currentRow(), 1))
            pItem->setText(UNMAPPED);
        event->accept();
    }
    QTableWidget::keyPressEvent(event);
}

// Text dropped from another application, or from anywhere but this dialog's source list,
// is no mapping: the source list marks its drags with its own address.
bool FieldMapTable2Widget::acceptsDrag(const QDropEvent* event) const
{
    if (!event || !m_pDragSource || !event->mimeData()
        || !event->mimeData()->hasFormat(QLatin1String(MIME_TEXT)))
        return false;
    // data() returns an empty array when the format is absent, so text from elsewhere fails the
    // isEmpty test below.
    const QByteArray source = event->mimeData()->data(QLatin1String(FieldMapTable1Widget::SOURCE_FORMAT));
    return !source.isEmpty()
        && source == QByteArray::number(quint64(reinterpret_cast<quintptr>(m_pDragSource.data())));
}

// Uses only the vertical position, so a drop on the caption cell counts for its row too. Below the
// last row rowAt gives -1 and the result is null. Filler rows also give null, because
// constructTableWidgetItem takes the editable flag from their empty cells.
QTableWidgetItem* FieldMapTable2Widget::mappingItemAt(const QPoint& pos) const
{
    const int iRow = rowAt(pos.y());
    QTableWidgetItem* pItem = iRow >= 0 ? item(iRow, 1) : nullptr;
    return pItem && (pItem->flags() & Qt::ItemIsEditable) ? pItem : nullptr;
}

// Checks the source but not the row: Qt sends move events only after the enter is accepted, and a
// drag may well enter over the header or a filler row. dragMoveEvent then judges each position.
void FieldMapTable2Widget::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptsDrag(event))
        event->acceptProposedAction();
    else if (event)
        event->ignore();
}

void FieldMapTable2Widget::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptsDrag(event) && mappingItemAt(event->position().toPoint()))
        event->acceptProposedAction();
    else if (event)
        event->ignore();
}

// The drop maps at once: the name lands on the field row under the pointer. Only a name of
// the source list is a mapping the import can resolve.
void FieldMapTable2Widget::dropEvent(QDropEvent* event)
{
    if (!acceptsDrag(event)) {
        if (event)
            event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    const QString strDropped = event->mimeData()->text();
    QTableWidgetItem* pItem = mappingItemAt(pos);
    // The comparison is exact, including case. A refused drop leaves the row's earlier mapping in
    // place.
    if (!pItem || !m_listSourceNames.contains(strDropped)) {
        qCDebug(lcAddrBook, "dropped text not applied");
        event->ignore();
        return;
    }
    pItem->setText(strDropped);
    // Makes the dropped row current and, with the focus set next, lets the Delete key undo this
    // mapping straight away.
    setCurrentCell(pItem->row(), 1);
    setFocus();
    event->acceptProposedAction();
}

// ---------------------------------------------------------------------------------------
// Dialog

AddrBookFieldMapDlg::AddrBookFieldMapDlg() : QObject(nullptr), m_enMemory(PB_MEM_LOCAL)
{
}

// Children are deleted before the content widget and the frame. A deleted child leaves its
// parent's list, so the parent does not delete it again; the reverse order would. Deleting each
// part by itself also covers widgets that never got a parent because InitDialog returned early.
AddrBookFieldMapDlg::~AddrBookFieldMapDlg()
{
    ADDRBOOK_LOG_SCOPE();
    delete m_pTipsLabel;
    delete m_pBlankLabel;
    delete m_pSourceLabel;
    delete m_pMemoryLabel;
    clearFirstTable();
    clearSecondTable();
    delete m_pTable1;
    delete m_pTable2;
    delete m_pOKButton;
    delete m_pCancelButton;
    delete m_pButtonRow;
    delete m_pGridLayout;
    delete m_pContentWidget;
    delete m_pFrame;
}

// Hides QObject::tr, so texts here are looked up at run time by their id under the plugin's name
// instead of through Qt's translators.
QString AddrBookFieldMapDlg::tr(const QString& strId)
{
    return Change::tr(strId, QStringLiteral("AddrBookUIPlugin"));
}

void AddrBookFieldMapDlg::InitDialog(QWidget* parent, _KRVO_EN_PHONEBOOK_MEMORY enMemory,
                                     QString strSourceName)
{
    ADDRBOOK_LOG_SCOPE();
    m_pContentWidget = new QWidget;
    m_pFrame = new ExtendDialog(parent, Qt::WindowCloseButtonHint, ExtendDialog::WidgetTypeDialog, false);
    if (!m_pContentWidget || !m_pFrame)
        return;
    if (!createCommonUIElements(enMemory, strSourceName))
        return;

    m_pFrame->AddMainWidget(m_pContentWidget);
    m_pFrame->setWindowModality(Qt::ApplicationModal);
    // The tables fit the width: at most 140 + 180, a gap of 6 and margins of 5 + 5 make 336 of the
    // 390.
    m_pFrame->setFixedSize(390, 367);

    m_pGridLayout->setContentsMargins(5, 35, 5, 11);
    m_pButtonRow->setContentsMargins(0, 11, 0, 0);
    m_pTipsLabel->setWordWrap(true);

    setTableProperties(m_pTable1);
    setTableProperties(m_pTable2);
    setupFirstTable();
    setupSecondTable();

    connect(m_pTable1, &QTableWidget::itemSelectionChanged, this, &AddrBookFieldMapDlg::OnItemSelectionChanged);
    // Until the source is set, acceptsDrag refuses every drag.
    m_pTable2->SetDragSource(m_pTable1);
    m_pTable2->setAcceptDrops(true);
    connect(m_pOKButton, &QPushButton::clicked, this, &AddrBookFieldMapDlg::OnButtonClickedOK);
    connect(m_pCancelButton, &QPushButton::clicked, this, &AddrBookFieldMapDlg::OnButtonClickedCancel);

    placeWidgets();

    m_pFrame->setWindowTitle(tr(QStringLiteral("IDS_MAP_CAPTION")));
    CommonUtils::MoveCentre(m_pFrame);
}

// Only the grid layout gets a parent here. The labels, tables and buttons have none until
// placeWidgets adds them to a layout, which reparents them to the content widget.
bool AddrBookFieldMapDlg::createCommonUIElements(_KRVO_EN_PHONEBOOK_MEMORY enMemory,
                                                 const QString& strSourceName)
{
    m_enMemory = enMemory;
    m_pGridLayout = new QGridLayout(m_pContentWidget);
    m_pTipsLabel = new QLabel(tr(QStringLiteral("IDS_MAP_TIPSINFO")));
    m_pSourceLabel = new QLabel(strSourceName);
    // A file name is shown as it is, never as markup.
    m_pSourceLabel->setTextFormat(Qt::PlainText);
    m_pBlankLabel = new QLabel;
    m_pMemoryLabel = new QLabel(memoryText(enMemory));
    m_pOKButton = new QPushButton(tr(QStringLiteral("IDS_BUTTON_OK")));
    m_pCancelButton = new QPushButton(tr(QStringLiteral("IDS_BUTTON_CANCEL")));
    m_pButtonRow = new QHBoxLayout;
    m_pTable1 = new FieldMapTable1Widget;
    m_pTable2 = new FieldMapTable2Widget;
    if (!m_pGridLayout || !m_pTipsLabel || !m_pSourceLabel || !m_pBlankLabel || !m_pMemoryLabel
        || !m_pOKButton || !m_pCancelButton || !m_pButtonRow || !m_pTable1 || !m_pTable2) {
        qCWarning(lcAddrBook, "%s: %s Exit: either of the objects creation failed",
                  AddrBookLog::BaseName(__FILE__), __func__);
        return false;
    }
    return true;
}

// A memory other than these three gives an empty text, so its label stays blank.
QString AddrBookFieldMapDlg::memoryText(_KRVO_EN_PHONEBOOK_MEMORY enMemory) const
{
    switch (enMemory) {
    case PB_MEM_SIM:
        return AddrBookUICommon::GetSIMText();
    case PB_MEM_LOCAL:
        return tr(QStringLiteral("IDS_LOCAL_PHONEBOOKUI"));
    case PB_MEM_ME:
        return AddrBookUICommon::GetNodeText(PB_MEM_ME);
    default:
        return QString();
    }
}

void AddrBookFieldMapDlg::setTableProperties(QTableWidget* pTable)
{
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->verticalHeader()->hide();
    // Stops typing into cells, although their items keep the editable flag. That flag is thus free
    // to mark the rows that accept a drop.
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    pTable->horizontalHeader()->setTextElideMode(Qt::ElideRight);
}

void AddrBookFieldMapDlg::setupFirstTable()
{
    // The column has to exist before its width and header item are set; neither takes effect on a
    // missing column.
    m_pTable1->setColumnCount(1);
    m_pTable1->setMaximumSize(140, 205);
    m_pTable1->setColumnWidth(0, 140);
    m_pTable1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    auto* pHeader = new QTableWidgetItem(tr(QStringLiteral("IDS_ADDR_FROM_VALUE")));
    pHeader->setTextAlignment(CELL_ALIGNMENT);
    m_pTable1->setHorizontalHeaderItem(0, pHeader);
}

void AddrBookFieldMapDlg::setupSecondTable()
{
    m_pTable2->setColumnCount(2);
    m_pTable2->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pTable2->setMaximumSize(180, 205);
    // Two columns of 90 add up to the table's maximum width of 180.
    m_pTable2->setColumnWidth(0, 90);
    m_pTable2->setColumnWidth(1, 90);
    const QString listHeaderIds[] = {QStringLiteral("IDS_ADDR_TO_FIELD"), QStringLiteral("IDS_ADDR_TO_FROM")};
    for (int iColumn = 0; iColumn < 2; ++iColumn) {
        auto* pHeader = new QTableWidgetItem(tr(listHeaderIds[iColumn]));
        pHeader->setTextAlignment(CELL_ALIGNMENT);
        m_pTable2->setHorizontalHeaderItem(iColumn, pHeader);
    }
}

// Grid rows 1 and 3 hold nothing and, with a vertical spacing of 0, take up no height.
void AddrBookFieldMapDlg::placeWidgets()
{
    m_pGridLayout->addWidget(m_pTipsLabel, 0, 0, 1, 2);
    m_pGridLayout->addWidget(m_pBlankLabel, 2, 0, 1, 2);
    m_pGridLayout->setHorizontalSpacing(6);
    m_pGridLayout->setVerticalSpacing(0);
    m_pSourceLabel->setFixedHeight(36);
    m_pGridLayout->addWidget(m_pSourceLabel, 4, 0);
    m_pGridLayout->addWidget(m_pMemoryLabel, 4, 1);
    m_pGridLayout->addWidget(m_pTable1, 5, 0);
    m_pGridLayout->addWidget(m_pTable2, 5, 1);
    m_pGridLayout->addLayout(m_pButtonRow, 6, 1);

    m_pOKButton->setObjectName(QStringLiteral("AddrUIplugin_FieldMapokbtn"));
    m_pCancelButton->setObjectName(QStringLiteral("AddrUIplugin_FieldMapCancelbtn"));
    m_pButtonRow->setSpacing(15);
    m_pButtonRow->addWidget(m_pOKButton);
    m_pButtonRow->addWidget(m_pCancelButton);
    m_pButtonRow->setAlignment(Qt::AlignRight);
    // A click on a button leaves the keyboard focus where it was, for example in the destination
    // table.
    m_pOKButton->setFocusPolicy(Qt::NoFocus);
    m_pCancelButton->setFocusPolicy(Qt::NoFocus);
}

// Table 1 is the source list and table 2 the destination. Any other number, or a call before the
// tables exist, is ignored.
void AddrBookFieldMapDlg::SetRowCount(int iTable, int iRows)
{
    if (iTable == 1 && m_pTable1)
        m_pTable1->setRowCount(iRows);
    else if (iTable == 2 && m_pTable2)
        m_pTable2->setRowCount(iRows);
}

void AddrBookFieldMapDlg::SetRowHeight(int iTable, int iHeight)
{
    QTableWidget* pTable = nullptr;
    if (iTable == 1)
        pTable = m_pTable1;
    else if (iTable == 2)
        pTable = m_pTable2;
    if (!pTable)
        return;
    // Qt clamps a row to the header's minimum section size, which the style may put above
    // the small rows this dialog asks for.
    QHeaderView* pRows = pTable->verticalHeader();
    // For example, with a minimum of 24 and a requested height of 18 the minimum drops to 18;
    // otherwise the rows would stay at 24.
    if (pRows->minimumSectionSize() > iHeight)
        pRows->setMinimumSectionSize(iHeight);
    // Rows appended later (more names or fields than rows) get the same height, and no row
    // resizes itself to its contents when it scrolls into view.
    pRows->setDefaultSectionSize(iHeight);
    pRows->setSectionResizeMode(QHeaderView::Fixed);
    for (int iRow = 0; iRow < pTable->rowCount(); ++iRow)
        pTable->setRowHeight(iRow, iHeight);
}

// Keeps at least the rows set by SetRowCount. With 5 rows and 3 names, rows 3 and 4 become
// disabled blanks; with 7 names, two rows are appended.
void AddrBookFieldMapDlg::SetFirstTableInfo(QList<QString> listNames)
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_pTable1)
        return;
    for (int i = 0; i < listNames.size(); ++i) {
        if (m_pTable1->rowCount() <= i)
            m_pTable1->insertRow(m_pTable1->rowCount());
        constructTableWidgetItem(m_pTable1, i, 0, listNames.at(i));
    }
    // Also overwrites names left from an earlier, longer list.
    for (int i = listNames.size(); i < m_pTable1->rowCount(); ++i)
        constructTableWidgetItem(m_pTable1, i, 0, QString());
}

void AddrBookFieldMapDlg::SetSecondTableInfo(QList<QString> listNames, _KRVO_EN_PHONEBOOK_MEMORY enMemory)
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_pTable2) {
        qCWarning(lcAddrBook, "%s: %s: %s Fail Exit", AddrBookLog::Now().constData(),
                  AddrBookLog::BaseName(__FILE__), __func__);
        return;
    }
    // dropEvent accepts only names in this list, so it has to match what SetFirstTableInfo shows.
    m_pTable2->SetSourceNames(listNames);
    QList<QString> listCaptions;
    AddrBookLogic::Instance()->GetFieldNames(enMemory, listCaptions);
    QList<AddrBookField> listFields;
    AddrBookLogic::Instance()->GetAllFields(listFields, enMemory);
    // Captions and fields are paired by index; the shorter list sets the limit, so at() stays in
    // range for both.
    const int iFieldCount = qMin(listCaptions.size(), listFields.size());

    for (int r = 0; r < iFieldCount; ++r) {
        if (m_pTable2->rowCount() <= r)
            m_pTable2->insertRow(m_pTable2->rowCount());
        const QString strCaption = tr(listCaptions.at(r));
        constructTableWidgetItem(m_pTable2, r, 0, strCaption);
        // Proposes a mapping where a name equals the translated caption or the field key, ignoring
        // case. The loop does not stop at a match, so the last one wins: of "Name" and "NAME", the
        // cell gets "NAME". A name may be proposed for more than one field.
        QString strMapped = UNMAPPED;
        for (const QString& strName : listNames) {
            if (strName.compare(strCaption, Qt::CaseInsensitive) == 0
                || strName.compare(listFields.at(r).m_strKey, Qt::CaseInsensitive) == 0)
                strMapped = strName;
        }
        constructTableWidgetItem(m_pTable2, r, 1, strMapped);
    }
    for (int r = iFieldCount; r < m_pTable2->rowCount(); ++r) {
        constructTableWidgetItem(m_pTable2, r, 0, QString());
        constructTableWidgetItem(m_pTable2, r, 1, QString());
    }
}

// The row and column must already exist. setItem takes ownership of the new item and deletes the
// one it replaces, so refilling a table leaks nothing.
void AddrBookFieldMapDlg::constructTableWidgetItem(QTableWidget* pTable, int iRow, int iColumn,
                                                   const QString& strText)
{
    if (!pTable)
        return;
    auto* pItem = new QTableWidgetItem(strText);
    pItem->setTextAlignment(CELL_ALIGNMENT);
    // Empty text marks a filler cell: it cannot be selected or take a mapping.
    if (strText.isEmpty())
        pItem->setFlags(pItem->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsEnabled));
    pTable->setItem(iRow, iColumn, pItem);
}

int AddrBookFieldMapDlg::Exec()
{
    ADDRBOOK_LOG_SCOPE();
    // -1 reports that there is no frame to show.
    if (!m_pFrame)
        return -1;
    return m_pFrame->exec();
}

QList<QString> AddrBookFieldMapDlg::GetFieldMapData()
{
    return m_listFieldMapData;
}

// The result follows the table's rows, not the number of fields. With 20 rows and 8 fields it has
// 20 entries: the first 8 in field order, a single space for each unmapped one, then 12 empty
// strings from the filler rows.
void AddrBookFieldMapDlg::OnButtonClickedOK()
{
    ADDRBOOK_LOG_SCOPE();
    m_listFieldMapData.clear();
    if (m_pTable2) {
        for (int iRow = 0; iRow < m_pTable2->rowCount(); ++iRow) {
            const QTableWidgetItem* pItem = m_pTable2->item(iRow, 1);
            // A row that SetSecondTableInfo has not filled has no item and adds no entry.
            if (!pItem)
                continue;
            m_listFieldMapData.append(pItem->text());
            qCDebug(lcAddrBook, "field map data = %s", qUtf8Printable(pItem->text()));
        }
    }
    if (m_pFrame) {
        m_pFrame->accept();
        m_pFrame->close();
    }
}

void AddrBookFieldMapDlg::OnButtonClickedCancel()
{
    ADDRBOOK_LOG_SCOPE();
    m_listFieldMapData.clear();
    if (m_pFrame) {
        m_pFrame->reject();
        m_pFrame->close();
    }
}

// Runs on every press in the source list. The Clear flag removes the destination's highlight while
// the current cell moves to the top left without being selected.
void AddrBookFieldMapDlg::OnItemSelectionChanged()
{
    if (m_pTable2)
        m_pTable2->setCurrentCell(0, 0, QItemSelectionModel::Clear);
}

void AddrBookFieldMapDlg::clearFirstTable()
{
    clearTable(m_pTable1);
}

void AddrBookFieldMapDlg::clearSecondTable()
{
    clearTable(m_pTable2);
}

// The row and column counts survive, since QTableWidget::clear removes items but not dimensions. A
// null table is normal when the dialog is destroyed without having been built.
void AddrBookFieldMapDlg::clearTable(QTableWidget* pTable)
{
    if (!pTable) {
        qCDebug(lcAddrBook, "%s: %s: %s Exit Null Table", AddrBookLog::Now().constData(),
                AddrBookLog::BaseName(__FILE__), __func__);
        return;
    }
    // Deletes every cell and header item.
    pTable->clear();
}
