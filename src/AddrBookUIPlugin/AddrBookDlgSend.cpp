// AddrBookDlg: recipients and business cards handed to the host's SMS and MMS plug-ins, which
// open their own compose views.
#include "AddrBookDlg.h"

#include <QTableWidget>

#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "AddrBookTableWidget.h"
#include "HostInterfaceIds.h"
#include "IMMSUIPlugin.h"
#include "ISMSUIService.h"
#include "PBTreeWidget.h"
#include "Startup.h"

namespace {

const QLatin1String PROFILE_TYPE_NAME("Name");
const QLatin1String PROFILE_TYPE_MOBILE("Mobile");
const QLatin1String PROFILE_TYPE_NUMBER("Number");
const QLatin1Char RECIPIENT_SEPARATOR(';');

// A number stays one recipient: the separators of the list are taken out of it.
void appendRecipient(QString& strRecipients, const QString& strNumber)
{
    QString strRecipient = strNumber;
    strRecipient.remove(RECIPIENT_SEPARATOR);
    strRecipient.remove(QLatin1Char(','));
    if (strRecipient.isEmpty())
        return;
    if (!strRecipients.isEmpty())
        strRecipients += RECIPIENT_SEPARATOR;
    strRecipients += strRecipient;
}

// The fields a business card carries: the name and the numbers.
bool isCardField(const QString& strType)
{
    return strType == PROFILE_TYPE_NAME || strType == PROFILE_TYPE_MOBILE
           || strType == PROFILE_TYPE_NUMBER;
}

} // namespace

bool AddrBookDlg::isSendPossible() const
{
    return m_bNetworkUp && !m_bRadioOff;
}

void AddrBookDlg::OnButtonClickedSendSMS()
{
    if (isSendPossible() && m_bContactHasNumber && tableSelectionStatus() != ADDRBOOK_STATUS_NONE)
        sendSMS(ADDRBOOK_SEND_SELECTED);
}

void AddrBookDlg::OnButtonClickedSendMMS()
{
    if (isSendPossible() && tableSelectionStatus() != ADDRBOOK_STATUS_NONE)
        sendMMS(ADDRBOOK_SEND_SELECTED);
}

void AddrBookDlg::OnButtonClickedSendCard()
{
    if (isSendPossible() && m_bContactHasNumber && tableSelectionStatus() != ADDRBOOK_STATUS_NONE)
        sendCard();
}

void AddrBookDlg::OnButtonClickedSendGroupSMS()
{
    if (isSendPossible())
        sendSMS(ADDRBOOK_SEND_NODE);
}

void AddrBookDlg::OnButtonClickedSendGroupMMS()
{
    if (isSendPossible())
        sendMMS(ADDRBOOK_SEND_NODE);
}

void AddrBookDlg::OnShortKeySendSMS()
{
    if (m_ptreePhonebook && m_ptreePhonebook->hasFocus())
        m_ptreePhonebook->OnSendSMS();
    else
        OnButtonClickedSendSMS();
}

void AddrBookDlg::OnShortKeySendMMS()
{
    if (m_ptreePhonebook && m_ptreePhonebook->hasFocus())
        m_ptreePhonebook->OnSendMMS();
    else
        OnButtonClickedSendMMS();
}

// The plug-in object from the host's container, or null with one log line.
QObject* AddrBookDlg::findSendPlugin(const char* pszPluginId, int iFlags, const char* pszFunction)
{
    m_pPluginContainer = Startup::GetPluginContainer();
    if (!m_pPluginContainer) {
        qCWarning(lcAddrBook, "%s: %s: Plugin container is null ", AddrBookLog::BaseName(__FILE__),
                  pszFunction);
        return nullptr;
    }
    QObject* pPlugin = m_pPluginContainer->GetPlugin(QString::fromLatin1(pszPluginId), iFlags);
    if (!pPlugin) {
        qCWarning(lcAddrBook, "%s: %s: IBase plugin is null ", AddrBookLog::BaseName(__FILE__),
                  pszFunction);
    }
    return pPlugin;
}

QWidget* AddrBookDlg::sendParentWidget() const
{
    return qobject_cast<QWidget*>(parent());
}

void AddrBookDlg::sendSMS(ADDRBOOK_SEND_TYPE enType)
{
    ISMSUIService* pSms = qobject_cast<ISMSUIService*>(
        findSendPlugin(HostPluginId::SMS, HostPluginFlags::SMS, __func__));
    if (!pSms || !m_ptableContacts)
        return;
    QString strRecipients = enType != ADDRBOOK_SEND_SELECTED ? sendMultipleSMS() : sendSingleSMS();
    strRecipients += RECIPIENT_SEPARATOR;
    pSms->SendSMS(strRecipients, QString(), sendParentWidget());
}

void AddrBookDlg::sendMMS(ADDRBOOK_SEND_TYPE enType)
{
    IMMSUIPlugin* pMms = qobject_cast<IMMSUIPlugin*>(
        findSendPlugin(HostPluginId::MMS, HostPluginFlags::MMS, __func__));
    if (!pMms || !m_ptableContacts)
        return;
    pMms->SendMMS(enType != ADDRBOOK_SEND_SELECTED ? sendMultipleSMS() : sendSingleSMS());
}

QString AddrBookDlg::sendSingleSMS()
{
    QString strRecipients;
    if (!m_ptableContacts)
        return strRecipients;
    const QList<QTableWidgetSelectionRange> listRanges = m_ptableContacts->selectedRanges();
    for (auto it = listRanges.crbegin(); it != listRanges.crend(); ++it) {
        for (int iRow = it->topRow(); iRow <= it->bottomRow(); ++iRow) {
            qCDebug(lcAddrBook, "%s: %s: %s row num:%d", AddrBookLog::Now().constData(),
                    AddrBookLog::BaseName(__FILE__), __func__, iRow);
            if (const QTableWidgetItem* pitem = m_ptableContacts->item(iRow, 1))
                appendRecipient(strRecipients, pitem->text());
        }
    }
    return strRecipients;
}

QString AddrBookDlg::sendMultipleSMS()
{
    QString strRecipients;
    if (!m_pLogic)
        return strRecipients;
    _KRVO_EN_PHONEBOOK_MEMORY enType = PB_MEM_LOCAL;
    int iGroupId = ADDRBOOK_GROUP_NONE;
    getGroupId(enType, iGroupId);

    QList<AddrBookRecord> listRecords;
    m_pLogic->GetRecordInGroup(listRecords, enType, iGroupId);
    QList<AddrBookField> listFields;
    m_pLogic->GetAllFields(listFields, enType);

    int iMobile = -1;
    for (int i = 0; i < listFields.size() && iMobile < 0; ++i) {
        if (listFields.at(i).m_strType == PROFILE_TYPE_MOBILE)
            iMobile = i;
    }
    if (iMobile < 0)
        return strRecipients;
    for (const AddrBookRecord& record : std::as_const(listRecords))
        appendRecipient(strRecipients, record.m_listData.value(iMobile));
    return strRecipients;
}

void AddrBookDlg::sendCard()
{
    ISMSUIService* pSms = qobject_cast<ISMSUIService*>(
        findSendPlugin(HostPluginId::SMS, HostPluginFlags::SMS, __func__));
    if (!pSms || !m_ptableContacts)
        return;

    // The card's columns are those of the contact's own memory.
    const _KRVO_EN_PHONEBOOK_MEMORY enType = selectedRowsMemory();
    QList<AddrBookField> listFields;
    if (m_pLogic)
        m_pLogic->GetAllFields(listFields, enType);

    QString strText;
    if (enType == PB_MEM_LOCAL || enType == PB_MEM_SIM)
        strText = getContactItems(listFields);
    pSms->SendSMS(QString(), strText, sendParentWidget());
}

// The card of the current row: its name and every number it has, one "Label : value" line
// each, in profile order (the table's columns follow the profile), labelled with the field's
// own caption. A field without a value adds no line.
QString AddrBookDlg::getContactItems(const QList<AddrBookField>& listFields)
{
    QString strText;
    if (!m_ptableContacts)
        return strText;
    const int iRow = m_ptableContacts->currentRow();
    for (int iColumn = 0; iColumn < listFields.size(); ++iColumn) {
        const AddrBookField& field = listFields.at(iColumn);
        if (!isCardField(field.m_strType))
            continue;
        const QTableWidgetItem* pitem = m_ptableContacts->item(iRow, iColumn);
        if (!pitem || pitem->text().isEmpty())
            continue;
        strText += tr(field.m_strCaptionId) + QStringLiteral(" : ") + pitem->text()
                   + QLatin1Char('\n');
    }
    return strText;
}
