// AddrBookDlg: voice calls to the current contact's mobile or work number, dialled by the host.
#include "AddrBookDlg.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTableWidget>

#include "AddrBookDialString.h"
#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "AddrBookTableWidget.h"
#include "CommonUtils.h"

#define ADDRBOOK_ARG_NULL() AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__)

namespace {

constexpr int MOBILE_COLUMN = 1;
constexpr int WORK_COLUMN = 2;
// The host's plain voice call.
constexpr int CALL_TYPE_VOICE = 0;

// What of a cell may be dialled; empty for a missing cell.
QString dialStringAt(const QTableWidget* ptable, int iRow, int iColumn)
{
    const QTableWidgetItem* pitem = ptable->item(iRow, iColumn);
    return pitem ? AddrBookDialString::ForCall(pitem->text()) : QString();
}

} // namespace

// What the toolbar's call button asks beside the selection.
bool AddrBookDlg::isCallAvailable() const
{
    return m_bCallPermitted && m_bNetworkUp && !m_bRadioOff;
}

bool AddrBookDlg::isCallPossible()
{
    return isCallAvailable() && tableSelectionStatus() == ADDRBOOK_STATUS_SINGLE_ROW;
}

void AddrBookDlg::OnButtonClickedCall()
{
    if (!isCallPossible())
        return;
    const _KRVO_EN_PHONEBOOK_MEMORY enType = selectedRowsMemory();
    QList<AddrBookField> listFields;
    if (m_pLogic)
        m_pLogic->GetAllFields(listFields, enType);
    if (!m_ptableContacts)
        return;

    const int iRow = m_ptableContacts->currentRow();
    qCDebug(lcAddrBook, "%s: %s: %s row num:%d", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__, iRow);
    const QString strMobile = dialStringAt(m_ptableContacts, iRow, MOBILE_COLUMN);
    const QString strWork =
        listFields.size() > 2 ? dialStringAt(m_ptableContacts, iRow, WORK_COLUMN) : QString();

    if (!strMobile.isEmpty() && !strWork.isEmpty()) {
        createCallMenu();
        if (m_pactionCallMobile && m_pactionCallWork) {
            m_pactionCallMobile->setData(strMobile);
            m_pactionCallWork->setData(strWork);
        }
        ShowCallMenu(QCursor::pos());
    } else if (!strMobile.isEmpty() || !strWork.isEmpty()) {
        CommonUtils::MakeCall(strMobile.isEmpty() ? strWork : strMobile, CALL_TYPE_VOICE);
    }
}

// One pop-up serves every call: its entries carry the numbers offered when it opened.
void AddrBookDlg::createCallMenu()
{
    if (m_pmenuCall)
        return;
    m_pmenuCall = new QMenu(this);
    m_pactionCallMobile = new QAction(this);
    m_pactionCallWork = new QAction(this);
    for (QAction* pAction : {m_pactionCallMobile, m_pactionCallWork}) {
        connect(pAction, &QAction::triggered, this,
                [this, pAction]() { callOfferedNumber(pAction->data().toString()); });
        m_pmenuCall->addAction(pAction);
    }
}

void AddrBookDlg::ShowCallMenu(const QPoint& position)
{
    createCallMenu();
    if (!m_pmenuCall || !m_pactionCallMobile || !m_pactionCallWork) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    m_pactionCallMobile->setText(tr(QStringLiteral("IDS_PMMENU_CALL_MOBILE")));
    m_pactionCallWork->setText(tr(QStringLiteral("IDS_PMMENU_CALL_WORK")));
    m_pmenuCall->move(position);
    m_pmenuCall->activateWindow();
    m_pmenuCall->setFocus(Qt::OtherFocusReason);
    m_pmenuCall->show();
}

// The number chosen in the pop-up, dialled only while a call may still be placed.
void AddrBookDlg::callOfferedNumber(const QString& strNumber)
{
    if (!isCallPossible() || strNumber.isEmpty())
        return;
    CommonUtils::MakeCall(strNumber, CALL_TYPE_VOICE);
}

void AddrBookDlg::CallMobile()
{
    callNumberInColumn(MOBILE_COLUMN, __func__);
}

void AddrBookDlg::CallWork()
{
    callNumberInColumn(WORK_COLUMN, __func__);
}

void AddrBookDlg::callNumberInColumn(int iColumn, const char* pszFunction)
{
    if (!isCallPossible())
        return;
    if (!m_pLogic) {
        AddrBookLog::ArgIsNull(__FILE__, pszFunction, __LINE__);
        return;
    }
    if (!m_ptableContacts)
        return;
    const int iRow = m_ptableContacts->currentRow();
    qCDebug(lcAddrBook, "%s: %s: %s row num:%d", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), pszFunction, iRow);
    const QString strNumber = dialStringAt(m_ptableContacts, iRow, iColumn);
    if (!strNumber.isEmpty())
        CommonUtils::MakeCall(strNumber, CALL_TYPE_VOICE);
}
