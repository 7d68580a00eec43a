/*
 * Shows a small table of phone numbers and calls the one the user confirms. ShowPhoneNumDlg closes
 * an earlier dialog, builds a new frame, fills it and returns without waiting, so the outcome
 * arrives in the two button slots. OK checks that calling is allowed, reads the current row,
 * closes the dialog and then places the call. Cancel, OK and a rejected frame all pass through
 * onCancelButtonClicked, which clears the widget pointers before it closes the frame. Those
 * pointers are the shared state: while they are null, no dialog is open.
 */
#include "ChoosePhoneNumber.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "AddrBookDialString.h"
#include "AddrBookLog.h"
#include "AddrBookNumberLayout.h"
#include "Change.h"
#include "CommonUtils.h"
#include "ExtendDialog.h"

namespace {

const char* const kModuleName = "AddrBookUIPlugin";
const Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignBottom;
const int kColumnType = 0;
const int kColumnNumber = 1;
const int kColumnWidth = 140;
const int kRowHeight = 14;

} // namespace

// ---- GridDelegate ----

void GridDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const
{
    // The base version is not called, so no focus rectangle is drawn on the current cell; the
    // focus state merely changes the pen.
    Q_UNUSED(rect);
    if (!(option.state & QStyle::State_HasFocus))
        return;
    QPen pen(Qt::white);
    pen.setWidth(0);
    pen.setCosmetic(true);
    painter->setPen(pen);
}

void GridDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                               const QString& text) const
{
    // The option is adapted from the cell's own text. The delegate serves the whole table, so type
    // cells pass through here as well as numbers.
    QItemDelegate::drawDisplay(painter, AddrBookNumberLayout::TextOption(option, text), rect, text);
}

// ---- ChoosePhoneNumber ----

ChoosePhoneNumber::ChoosePhoneNumber()
    : QObject(nullptr)
{
}

ChoosePhoneNumber::~ChoosePhoneNumber()
{
    // Deleting the frame also deletes the main widget when it is the frame's child, and its
    // guarded pointer then reads null. The second delete covers a main widget that still has
    // another parent.
    delete m_pDlgFrame;
    delete m_pWidgetMain;
}

QString ChoosePhoneNumber::tr(const QString& strId)
{
    return Change::tr(strId, QString::fromLatin1(kModuleName));
}

// Overwrites the widget pointers without closing an earlier frame, so an open dialog has to be
// closed first, as ShowPhoneNumDlg does.
void ChoosePhoneNumber::createPhoneNumDlg(QWidget* parent)
{
    m_pDlgFrame = new ExtendDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint,
                                   ExtendDialog::WidgetTypeDialog, false);
    // Starts as a child of the caller's widget and is handed to the frame with AddMainWidget
    // below.
    m_pWidgetMain = new QWidget(parent);
    m_pTableWidget = new QTableWidget(m_pWidgetMain);
    QTableWidgetItem* pItemHeaderType = new QTableWidgetItem();
    QTableWidgetItem* pItemHeaderNumber = new QTableWidgetItem();
    QWidget* pWidgetButton = new QWidget(m_pWidgetMain);
    m_pButtonOk = new QPushButton(pWidgetButton);
    QPushButton* pButtonCancel = new QPushButton(pWidgetButton);
    QHBoxLayout* pLayoutButton = new QHBoxLayout(pWidgetButton);
    QVBoxLayout* pLayoutMain = new QVBoxLayout(m_pWidgetMain);
    // A view does not take ownership of its delegate; the table as parent is what frees it.
    GridDelegate* pDelegate = new GridDelegate(m_pTableWidget);

    m_pDlgFrame->setObjectName(QStringLiteral("ChoosePhoneNumbere_ExtendedDlg"));
    m_pWidgetMain->setObjectName(QStringLiteral("ChoosePhoneNumber_WidgetMain"));
    m_pTableWidget->setObjectName(QStringLiteral("ChoosePhoneNumber_TableWidget"));
    m_pButtonOk->setObjectName(QStringLiteral("ChoosePhoneNumber_buttonOk"));
    pButtonCancel->setObjectName(QStringLiteral("ChoosePhoneNumber_buttonCancel"));
    pWidgetButton->setObjectName(QStringLiteral("ChoosePhoneNumber_widgetButton"));
    pLayoutButton->setObjectName(QStringLiteral("ChoosePhoneNumber_layoutButton"));
    pLayoutMain->setObjectName(QStringLiteral("ChoosePhoneNumber_layoutMain"));
    // Keeps the keyboard focus from moving to Cancel, by Tab or by click.
    pButtonCancel->setFocusPolicy(Qt::NoFocus);

    // Must run before the header items are set: it creates the two columns, and QTableWidget
    // ignores a header item for a column it does not have.
    configureTable();
    m_pTableWidget->setItemDelegate(pDelegate);
    pItemHeaderType->setText(tr(QStringLiteral("IDS_PHONE_TYPE")));
    pItemHeaderType->setTextAlignment(kCellAlignment);
    pItemHeaderNumber->setText(tr(QStringLiteral("IDS_PHONE_VALUE")));
    pItemHeaderNumber->setTextAlignment(kCellAlignment);
    m_pTableWidget->setHorizontalHeaderItem(kColumnType, pItemHeaderType);
    m_pTableWidget->setHorizontalHeaderItem(kColumnNumber, pItemHeaderNumber);

    m_pButtonOk->setText(tr(QStringLiteral("IDS_BUTTON_OK")));
    pButtonCancel->setText(tr(QStringLiteral("IDS_BUTTON_CANCEL")));
    pLayoutButton->addWidget(m_pButtonOk);
    pLayoutButton->addWidget(pButtonCancel);
    pLayoutButton->setContentsMargins(0, 0, 0, 0);
    pLayoutButton->setAlignment(Qt::AlignRight);
    pLayoutMain->addWidget(m_pTableWidget);
    pLayoutMain->addWidget(pWidgetButton);

    connect(m_pButtonOk, SIGNAL(clicked()), this, SLOT(onOkButtonClicked()));
    connect(pButtonCancel, SIGNAL(clicked()), this, SLOT(onCancelButtonClicked()));
    // Esc and the title bar's close button reject the frame without a click on Cancel; this
    // connection makes them clear the pointers too.
    connect(m_pDlgFrame, SIGNAL(rejected()), this, SLOT(onCancelButtonClicked()));

    m_pDlgFrame->setAttribute(Qt::WA_DeleteOnClose);
    m_pDlgFrame->AddMainWidget(m_pWidgetMain);
    m_pDlgFrame->setWindowTitle(tr(QStringLiteral("IDS_ADDR_NUMDLG_TITLE")));
    m_pDlgFrame->setFixedSize(305, 225);
    m_pDlgFrame->setWindowModality(Qt::ApplicationModal);
}

void ChoosePhoneNumber::configureTable()
{
    QHeaderView* pHeader = m_pTableWidget->horizontalHeader();
    pHeader->setTextElideMode(Qt::ElideRight);
    pHeader->setMinimumHeight(20);
    m_pTableWidget->setColumnCount(2);
    // Two columns of 140 px take 280 px, which fits the frame's fixed width of 305 px.
    m_pTableWidget->setColumnWidth(kColumnType, kColumnWidth);
    m_pTableWidget->setColumnWidth(kColumnNumber, kColumnWidth);
    m_pTableWidget->clearContents();
    m_pTableWidget->setRowCount(0);
    m_pTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableWidget->verticalHeader()->hide();
    // Rows are 14 px high, below the style's default minimum.
    m_pTableWidget->verticalHeader()->setMinimumSectionSize(kRowHeight);
    // Rows that do not fit are reached by moving the current row, which scrolls the table without
    // a bar.
    m_pTableWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the table instead of walking through its cells.
    m_pTableWidget->setTabKeyNavigation(false);
    m_pTableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTableWidget->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

// Can be called at any time: each part is skipped while its widget does not exist, so without an
// open dialog nothing happens.
void ChoosePhoneNumber::changeLang()
{
    if (m_pTableWidget) {
        if (QTableWidgetItem* pItem = m_pTableWidget->horizontalHeaderItem(kColumnType))
            pItem->setText(tr(QStringLiteral("IDS_PHONE_TYPE")));
        if (QTableWidgetItem* pItem = m_pTableWidget->horizontalHeaderItem(kColumnNumber))
            pItem->setText(tr(QStringLiteral("IDS_PHONE_VALUE")));
    }
    if (m_pWidgetMain) {
        // Found by object name, so these names have to match the ones given in createPhoneNumDlg.
        if (QPushButton* pButton = m_pWidgetMain->findChild<QPushButton*>(QStringLiteral("ChoosePhoneNumber_buttonOk")))
            pButton->setText(tr(QStringLiteral("IDS_BUTTON_OK")));
        if (QPushButton* pButton = m_pWidgetMain->findChild<QPushButton*>(QStringLiteral("ChoosePhoneNumber_buttonCancel")))
            pButton->setText(tr(QStringLiteral("IDS_BUTTON_CANCEL")));
    }
    if (m_pDlgFrame)
        m_pDlgFrame->setWindowTitle(tr(QStringLiteral("IDS_ADDR_NUMDLG_TITLE")));
}

void ChoosePhoneNumber::ShowPhoneNumDlg(QWidget* parent, const QStringList& numbers, const QStringList& types)
{
    qCDebug(lcAddrBook, "%s : %s : %s : called", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__);
    // One dialog at a time: an open one would stay on screen, unreachable.
    if (m_pDlgFrame)
        onCancelButtonClicked();
    createPhoneNumDlg(parent);
    if (!m_pDlgFrame || !m_pTableWidget)
        return;
    changeLang();
    fillTable(numbers, types);
    // With the focus on OK and the first row current, the keyboard can confirm the first number at
    // once.
    if (m_pButtonOk)
        m_pButtonOk->setFocus(Qt::OtherFocusReason);
    m_pTableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    // onOkButtonClicked reads the current row, so one has to be current from the start. With an
    // empty list there is no such cell, the current row stays -1, and OK just closes the dialog.
    m_pTableWidget->setCurrentCell(0, 0);
    CommonUtils::MoveCentre(m_pDlgFrame);
    m_pDlgFrame->setVisible(true);
}

void ChoosePhoneNumber::fillTable(const QStringList& numbers, const QStringList& types)
{
    // Leaves the header items in place, which clear() would delete.
    m_pTableWidget->clearContents();
    m_pTableWidget->setRowCount(numbers.size());
    for (int iRow = 0; iRow < numbers.size(); ++iRow) {
        // A type list shorter than the numbers leaves the missing types empty.
        QTableWidgetItem* pItemType = new QTableWidgetItem(types.value(iRow));
        // The table owns both items once setItem has taken them.
        QTableWidgetItem* pItemNumber = new QTableWidgetItem(numbers.at(iRow));
        pItemType->setTextAlignment(kCellAlignment);
        pItemNumber->setTextAlignment(kCellAlignment);
        m_pTableWidget->setItem(iRow, kColumnType, pItemType);
        m_pTableWidget->setItem(iRow, kColumnNumber, pItemNumber);
        m_pTableWidget->setRowHeight(iRow, kRowHeight);
    }
}

void ChoosePhoneNumber::onOkButtonClicked()
{
    // Calls withdrawn while the dialog was open: the user is told, and the dialog stays for
    // another try or Cancel.
    if (m_fnCallAllowed && !m_fnCallAllowed()) {
        CommonUtils::ShowMessage(QMessageBox::Information, m_pDlgFrame, tr(QStringLiteral("IDS_PROMPT_CAPTION")),
                                 tr(QStringLiteral("IDS_CALL_NOT_PERMITTED")), QStringLiteral("IDS_OK"));
        return;
    }
    // Tells two cases apart that both leave the number empty: without a current row OK ends
    // silently, while a row whose text yields nothing to dial brings the failure message.
    bool bHasNumber = false;
    QString strNumber;
    if (m_pTableWidget) {
        // Read before the dialog is closed, because onCancelButtonClicked drops the table pointer.
        // item() returns null for row -1.
        if (QTableWidgetItem* pItem = m_pTableWidget->item(m_pTableWidget->currentRow(), kColumnNumber)) {
            strNumber = AddrBookDialString::ForCall(pItem->text());
            bHasNumber = true;
        }
    }
    // Closes the dialog before the call is placed, so the modal window is not in the way while
    // MakeCall runs.
    onCancelButtonClicked();
    if (!bHasNumber)
        return;
    // A number without a single dial character places no call; the user is told as for a
    // call that failed.
    if (strNumber.isEmpty() || !CommonUtils::MakeCall(strNumber, UI_CALL_TYPE_VOICE)) {
        // Shown without a parent, since the frame has already been closed by now.
        CommonUtils::ShowMessage(QMessageBox::Information, nullptr, tr(QStringLiteral("IDS_PROMPT_CAPTION")),
                                 tr(QStringLiteral("IDS_STR_MAKECALLFAILED")), QStringLiteral("IDS_OK"),
                                 QString(), QString(), false, Qt::WindowCloseButtonHint, nullptr,
                                 QString(), true);
    }
}

void ChoosePhoneNumber::onCancelButtonClicked()
{
    // The local copy outlives forgetDialog. When close() leads back here through rejected(), the
    // member is already null, so the inner call does nothing and the recursion ends.
    ExtendDialog* pFrame = m_pDlgFrame;
    // Forgotten first: closing rejects the frame, which comes back here.
    forgetDialog();
    if (pFrame)
        pFrame->close();
}

// WA_DeleteOnClose deletes the frame later, from the event loop, so the guarded pointers would
// still be set right after close(). Clearing them by hand makes GetFrame() return null at once and
// lets ShowPhoneNumDlg build a new dialog straight away.
void ChoosePhoneNumber::forgetDialog()
{
    m_pDlgFrame = nullptr;
    m_pWidgetMain = nullptr;
    m_pTableWidget = nullptr;
    m_pButtonOk = nullptr;
}
