/*
 * Turns pointer and key input on the contact table into signals and contact drags. A left press in
 * the leading half of a cell stores the ids of the selection; moving far enough from there starts
 * a drag that carries this stored text, and its end is signalled once the drag loop returns. Moves
 * that began elsewhere go to the base view. Most handlers do nothing while the host shuts down.
 */
#include "AddrBookTableWidget.h"

#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "CommonUtils.h"
#include "TableRowData.h"

const char* const AddrBookTableWidget::MIME_STRING_IDS = "Text/stringids";
const char* const AddrBookTableWidget::MIME_COLOR_DATA = "Text/colordata";

AddrBookTableWidget::AddrBookTableWidget(QWidget* parent) : QTableWidget(parent)
{
    // With tracking on, moves also arrive with no button held, so mouseMoveEvent has to test the
    // button itself.
    setMouseTracking(true);
}

// Takes the widths of the preceding columns off x and compares the rest with half the cell's
// width. With columns of 100 and 80, x = 130 in column 1 leaves 30, within 40, so true; x = 150
// leaves 50, so false. Right-to-left layouts mirror x first.
bool AddrBookTableWidget::isInLeadingHalf(const QPoint& point, const QTableWidgetItem* pitem) const
{
    const int iColumn = pitem->column();
    int x = point.x();
    if (QApplication::layoutDirection() == Qt::RightToLeft)
        x = width() - x;
    for (int c = 0; c < iColumn; ++c)
        x -= columnWidth(c);
    return x <= columnWidth(iColumn) / 2;
}

// Entries follow each other without a separator: records 12 and 7 give "12-17-1". Rows without an
// item in column 0 are skipped, while an item without row data ends the text there.
QString AddrBookTableWidget::selectedIdsText() const
{
    QString strIds;
    const QList<QTableWidgetSelectionRange> listRanges = selectedRanges();
    for (const QTableWidgetSelectionRange& range : listRanges) {
        for (int iRow = range.topRow(); iRow <= range.bottomRow(); ++iRow) {
            const QTableWidgetItem* pitem = item(iRow, 0);
            if (!pitem)
                continue;
            const TableRowData* pData = GetTableRowData(pitem);
            if (!pData)
                return strIds;
            strIds += QString::number(pData->iRecordId) + QStringLiteral("-1");
        }
    }
    return strIds;
}

// Uses the ids stored at the press, not the present selection. The caller owns the result until it
// passes it on, as startContactDrag does to the QDrag.
QMimeData* AddrBookTableWidget::createContactMimeData() const
{
    QMimeData* pMimeData = new QMimeData;
    pMimeData->setData(QString::fromLatin1(MIME_STRING_IDS), m_strSelectedIds.toLatin1());
    pMimeData->setData(QString::fromLatin1(MIME_COLOR_DATA),
                       QVariant(QColor(Qt::transparent)).toByteArray());
    return pMimeData;
}

void AddrBookTableWidget::mousePressEvent(QMouseEvent* event)
{
    if (!event || CommonUtils::IsShuttingDown())
        return;
    m_pointPressPos = event->position().toPoint();
    // The base class updates the selection here, so the ids read below already include the pressed
    // row.
    QAbstractItemView::mousePressEvent(event);

    QTableWidgetItem* pitem = itemAt(m_pointPressPos);
    if (!pitem)
        return;
    emit itemClicked(pitem);
    if ((event->buttons() & Qt::LeftButton) && isInLeadingHalf(m_pointPressPos, pitem))
        m_strSelectedIds = selectedIdsText();
}

void AddrBookTableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!event)
        return;
    const QTableWidgetItem* pitemPressed = itemAt(m_pointPressPos);
    if ((event->buttons() & Qt::LeftButton) && pitemPressed
        && isInLeadingHalf(m_pointPressPos, pitemPressed)) {
        // With a start distance of 10, moving 4 across and 5 down (9) still waits, while 6 and 4
        // (10) starts the drag.
        if ((event->position().toPoint() - m_pointPressPos).manhattanLength()
            < QApplication::startDragDistance())
            return;
        startContactDrag();
        return;
    }
    QAbstractItemView::mouseMoveEvent(event);
}

bool AddrBookTableWidget::IsRunningDrag(const QMimeData* pMimeData) const
{
    // Compares addresses, so a different object with equal content does not match.
    return pMimeData && m_pdragRunning && m_pdragRunning->mimeData() == pMimeData;
}

void AddrBookTableWidget::startContactDrag()
{
    QDrag* pDrag = new QDrag(this);
    pDrag->setMimeData(createContactMimeData());
    connect(pDrag, &QDrag::targetChanged, this, [this](QObject* pTarget) {
        OnDragTargetChanged(qobject_cast<QWidget*>(pTarget));
    });
    m_pdragRunning = pDrag;
    // The drag's own event loop may deliver what rebuilds the window's tables.
    const QPointer<AddrBookTableWidget> pSelf(this);
    if (m_fnDragLoop) {
        m_fnDragLoop(pDrag);
        pDrag->deleteLater();
    } else {
        pDrag->exec(Qt::CopyAction | Qt::MoveAction);
    }
    if (!pSelf)
        return;
    // Cleared before the signal, so IsRunningDrag already answers false to its receivers.
    m_pdragRunning = nullptr;
    emit contactDragEnded();
}

void AddrBookTableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!event || CommonUtils::IsShuttingDown())
        return;
    QAbstractItemView::mouseReleaseEvent(event);
    // Any button released over empty space is reported; the flag tells a right click from the
    // others.
    if (!indexAt(event->position().toPoint()).isValid())
        emit emptyAreaRightClicked(event->button() == Qt::RightButton);
    nudgeMainWindowHover();
}

// Lets the host's main window re-evaluate what the pointer hovers after a click in the table.
void AddrBookTableWidget::nudgeMainWindowHover()
{
    QCursor::setPos(QCursor::pos());
    QWidget* pMainWindow = CommonUtils::GetMainWindow();
    if (!pMainWindow)
        return;
    QMouseEvent eventMove(QEvent::MouseMove, QPointF(0, 0), QPointF(0, 0), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers synchronously, which lets the event live on the stack.
    QCoreApplication::sendEvent(pMainWindow, &eventMove);
}

void AddrBookTableWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!event || CommonUtils::IsShuttingDown())
        return;
    // The release handling, not the base double-click: a double click never opens an editor.
    QAbstractItemView::mouseReleaseEvent(event);
    if (indexAt(event->position().toPoint()).isValid())
        emit mouseDoubleClicked();
}

void AddrBookTableWidget::keyPressEvent(QKeyEvent* event)
{
    if (!event || CommonUtils::IsShuttingDown())
        return;
    const bool bControl = QApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    // S and O are consumed even without Control, so they never reach the base view's keyboard
    // search.
    case Qt::Key_S:
        if (bControl)
            emit importMOE();
        event->accept();
        return;
    case Qt::Key_O:
        if (bControl)
            emit importMOO();
        event->accept();
        return;
    default:
        QAbstractItemView::keyPressEvent(event);
    }
}

void AddrBookTableWidget::OnDragTargetChanged(QWidget* pwidgetTarget)
{
    if (!CommonUtils::IsShuttingDown())
        emit dragTargetChanged(pwidgetTarget);
}

void AddrBookTableWidget::OnShortKeyEditContact()
{
    const QList<QTableWidgetSelectionRange> listRanges = selectedRanges();
    // Editing needs exactly one selected range that spans a single row; deletion below accepts any
    // number of selected items.
    if (listRanges.size() == 1 && listRanges.first().topRow() == listRanges.first().bottomRow())
        emit editContact();
}

void AddrBookTableWidget::OnShortKeyDelContact()
{
    if (!selectedItems().isEmpty())
        emit deleteContact();
}
