// AddrBookDlg: keyboard shortcuts. Their keys come from the language service for the ids of
// the matching menu and toolbar texts, so a language change can change them; the business
// card's key is fixed.
#include "AddrBookDlg.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>

#include "AddrBookLog.h"
#include "AddrBookTableWidget.h"
#include "Change.h"
#include "CommonUtils.h"
#include "HostInterfaceIds.h"
#include "PBTreeWidget.h"

namespace {

const char* const MODULE_NAME = "AddrBookUIPlugin";

QKeySequence keyOf(const char* pszId)
{
    QString strText;
    QKeySequence key;
    Change::tr(QString::fromLatin1(pszId), QString::fromLatin1(MODULE_NAME), strText, key);
    return key;
}

} // namespace

void AddrBookDlg::supportShortcutsKeys()
{
    for (QShortcut** ppshortcut :
         {&m_pshortcutSendSMS, &m_pshortcutSendMMS, &m_pshortcutNewContact, &m_pshortcutEditContact,
          &m_pshortcutDelete, &m_pshortcutSearch, &m_pshortcutCall}) {
        if (!*ppshortcut)
            *ppshortcut = new QShortcut(this);
    }
    if (m_ptreePhonebook) {
        if (!m_pshortcutNewGroup)
            m_pshortcutNewGroup = new QShortcut(m_ptreePhonebook);
        if (!m_pshortcutRenameGroup)
            m_pshortcutRenameGroup = new QShortcut(m_ptreePhonebook);
    }

    m_pshortcutSendSMS->setKey(keyOf("IDS_PMMENU_SEND_MSG"));
    m_pshortcutSendMMS->setKey(keyOf("IDS_PMMENU_SEND_MMS"));
    m_pshortcutNewContact->setKey(keyOf("IDS_PMMENU_ADD"));
    m_pshortcutEditContact->setKey(keyOf("IDS_PMMENU_DETAIL"));
    m_pshortcutDelete->setKey(keyOf("IDS_PMMENU_DELETE"));
    m_pshortcutSearch->setKey(keyOf("IDS_PMTOOLBAR_SEARCH"));
    if (CommonUtils::IsPluginAvailable(QString::fromLatin1(HostPluginId::VoiceCall)))
        m_pshortcutCall->setKey(keyOf("IDS_PMMENU_CALL"));
    if (m_pshortcutNewGroup)
        m_pshortcutNewGroup->setKey(keyOf("IDS_Add_GROUP"));
    if (m_pshortcutRenameGroup)
        m_pshortcutRenameGroup->setKey(keyOf("IDS_EDIT_GROUP"));
}

void AddrBookDlg::connectShortcutsKeysToSlot()
{
    if (m_pshortcutEditContact && m_ptableContacts)
        connect(m_pshortcutEditContact, &QShortcut::activated, this,
                &AddrBookDlg::OnShortKeyEditContact);
    if (m_pshortcutDelete)
        connect(m_pshortcutDelete, &QShortcut::activated, this, &AddrBookDlg::OnShortKeyDel);
    if (m_pshortcutSearch)
        connect(m_pshortcutSearch, &QShortcut::activated, this, &AddrBookDlg::OnShowHideSearchBox);
    if (m_pshortcutNewGroup)
        connect(m_pshortcutNewGroup, &QShortcut::activated, this, &AddrBookDlg::OnShortKeyNewGroup);
    if (m_pshortcutRenameGroup)
        connect(m_pshortcutRenameGroup, &QShortcut::activated, this,
                &AddrBookDlg::OnShortKeyRenameGroup);
    connectOtherShortcuts();
}

void AddrBookDlg::setShortCutForSendBusinessCard()
{
    if (m_pshortcutSendCard)
        return;
    m_pshortcutSendCard = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connectSendCardShortcut();
}

void AddrBookDlg::OnShortKeyDel()
{
    if (m_ptreePhonebook && m_ptreePhonebook->hasFocus())
        m_ptreePhonebook->OnShortKeyDelGroup();
    else if (m_ptableContacts)
        m_ptableContacts->OnShortKeyDelContact();
}

void AddrBookDlg::OnShortKeyEditContact()
{
    if (m_ptableContacts)
        m_ptableContacts->OnShortKeyEditContact();
}

void AddrBookDlg::keyPressEvent(QKeyEvent* event)
{
    if (!event)
        return;
    if (m_ptableContacts) {
        // Straight to the table's handler: sending the event would let the application
        // propagate an ignored key back up to this window.
        if (event->key() != Qt::Key_M)
            static_cast<QObject*>(m_ptableContacts)->event(event);
    } else {
        qCDebug(lcAddrBook, "%s: %s: %s m_ptableContacts is NULL ", AddrBookLog::Now().constData(),
                AddrBookLog::BaseName(__FILE__), __func__);
    }
    QWidget::keyPressEvent(event);
}

// The shortcuts whose targets are the send, call and new-contact operations.
void AddrBookDlg::connectOtherShortcuts()
{
    if (m_pshortcutSendSMS)
        connect(m_pshortcutSendSMS, &QShortcut::activated, this, &AddrBookDlg::OnShortKeySendSMS);
    if (m_pshortcutSendMMS)
        connect(m_pshortcutSendMMS, &QShortcut::activated, this, &AddrBookDlg::OnShortKeySendMMS);
    if (m_pshortcutNewContact)
        connect(m_pshortcutNewContact, &QShortcut::activated, this,
                &AddrBookDlg::OnButtonClickedNewContact);
    if (m_pshortcutCall)
        connect(m_pshortcutCall, &QShortcut::activated, this, &AddrBookDlg::OnButtonClickedCall);
}

void AddrBookDlg::connectSendCardShortcut()
{
    connect(m_pshortcutSendCard, &QShortcut::activated, this, &AddrBookDlg::OnButtonClickedSendCard);
}
