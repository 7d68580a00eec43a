// AddrBookDlg: voice calls to the current contact's mobile or work number, dialled by the host.
#include "AddrBookDlg.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTableWidget>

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

} // namespace

bool AddrBookDlg::isCallPossible()
{
    return m_bNetworkUp && !m_bRadioOff && tableSelectionStatus() == ADDRBOOK_STATUS_SINGLE_ROW;
}

void AddrBookDlg::OnButtonClickedCall()
{
    if (!isCallPossible())
        return;
    _KRVO_EN_PHONEBOOK_MEMORY enType = PB_MEM_LOCAL;
    int iGroupId = 0;
    getGroupId(enType, iGroupId);
    QList<AddrBookField> listFields;
    if (m_pLogic)
        m_pLogic->GetAllFields(listFields, enType);
    if (!m_ptableContacts)
        return;

    const int iRow = m_ptableContacts->currentRow();
    qCDebug(lcAddrBook, "%s: %s: %s row num:%d", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__, iRow);
    QStringList listNumbers;
    if (const QTableWidgetItem* pitem = m_ptableContacts->item(iRow, MOBILE_COLUMN))
        listNumbers.append(pitem->text());
    if (listFields.size() > 2) {
        if (const QTableWidgetItem* pitem = m_ptableContacts->item(iRow, WORK_COLUMN))
            listNumbers.append(pitem->text());
    }
    listNumbers.removeAll(QString());

    if (listNumbers.size() == 2)
        ShowCallMenu(QCursor::pos());
    else if (listNumbers.size() == 1)
        CommonUtils::MakeCall(listNumbers.first(), CALL_TYPE_VOICE);
}

void AddrBookDlg::ShowCallMenu(const QPoint& position)
{
    QMenu* pmenu = new QMenu(this);
    QAction* pactionMobile = new QAction(tr(QStringLiteral("IDS_PMMENU_CALL_MOBILE")), this);
    QAction* pactionWork = new QAction(tr(QStringLiteral("IDS_PMMENU_CALL_WORK")), this);
    if (!pmenu || !pactionMobile || !pactionWork) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    connect(pactionMobile, &QAction::triggered, this, &AddrBookDlg::CallMobile);
    connect(pactionWork, &QAction::triggered, this, &AddrBookDlg::CallWork);
    m_pactionCallMobile = pactionMobile;
    m_pactionCallWork = pactionWork;

    pmenu->addAction(m_pactionCallMobile);
    pmenu->addAction(m_pactionCallWork);
    pmenu->move(position);
    pmenu->activateWindow();
    pmenu->setFocus(Qt::OtherFocusReason);
    pmenu->show();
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
    const QTableWidgetItem* pitem = m_ptableContacts->item(iRow, iColumn);
    const QString strNumber = pitem ? pitem->text() : QString();
    if (!strNumber.isEmpty())
        CommonUtils::MakeCall(strNumber, CALL_TYPE_VOICE);
}
