// The main window's toolbar: buttons built by the host's toolbar library from Config.xml,
// click dispatch by button id, tooltips with shortcut keys, and the search dialog whose text
// filters the contact table.
#include "AddrBookDlgToolBar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "AddrBookDlg.h"
#include "AddrBookLog.h"
#include "AddrBookSearchText.h"
#include "AddrBookTableWidget.h"
#include "Change.h"
#include "CommonUtils.h"
#include "ExtendDialog.h"
#include "HostInterfaceIds.h"
#include "PBTreeWidget.h"
#include "SearchLineEdit.h"
#include "ToolBarLogic.h"

// Toolbar items are read into m_listToolItems, which then serves to build the buttons, switch them
// on and off and dispatch their clicks. The search field is created with the toolbar but moves
// into a dialog the first time a search is opened. Typing there either deletes rows from the table
// on show or starts a new fill through UpdateTableRecords. m_strSearchText and m_enReadOperation
// link this code to the fill, which reads both to decide which records become rows.
#define ADDRBOOK_ARG_NULL() AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__)

namespace {

const char* const MODULE_NAME = "AddrBookUIPlugin";

QString moduleName()
{
    return QString::fromLatin1(MODULE_NAME);
}

} // namespace

// ---------------------------------------------------------------------------------------
// AddrBookDlgToolBar

QString AddrBookDlgToolBar::ToolTipText(const QString& strText, const QKeySequence& key,
                                        bool bHasKey)
{
    if (!bHasKey)
        return strText;
    // A text "Delete" with the key Ctrl+D gives "Delete  (Ctrl+D)", with two spaces before the
    // bracket. NativeText writes the key the way the platform shows it.
    return strText + QStringLiteral("  (") + key.toString(QKeySequence::NativeText)
           + QStringLiteral(")");
}

QString AddrBookDlgToolBar::ToolTipFor(const QString& strId)
{
    QString strText;
    QKeySequence key;
    const bool bHasKey = Change::tr(strId, moduleName(), strText, key);
    return ToolTipText(strText, key, bHasKey);
}

QWidget* AddrBookDlgToolBar::CreateSearchContent(SearchLineEdit* pSearchEdit)
{
    if (!pSearchEdit)
        return nullptr;
    // The outer widget has no parent yet, so it belongs to the caller until a dialog takes it.
    QWidget* pwidgetOuter = new QWidget();
    QWidget* pwidgetInner = new QWidget(pwidgetOuter);
    QHBoxLayout* playoutOuter = new QHBoxLayout(pwidgetOuter);
    QVBoxLayout* playoutInner = new QVBoxLayout(pwidgetInner);

    pSearchEdit->setContextMenuPolicy(Qt::NoContextMenu);
    pSearchEdit->setFixedSize(194, 23);
    // Adding the field to the layout makes the inner widget its parent, so it leaves the toolbar
    // and from then on lives and dies with this content.
    playoutInner->addWidget(pSearchEdit);
    // With 10 pixels at the left and the bottom, the 194 by 23 field takes up 204 by 33, which
    // fits the 218 by 73 dialog.
    playoutInner->setContentsMargins(10, 0, 0, 10);
    playoutOuter->addWidget(pwidgetInner);
    playoutOuter->setContentsMargins(0, 0, 0, 0);
    return pwidgetOuter;
}

ExtendDialog* AddrBookDlgToolBar::CreateSearchDialog(QWidget* pwidgetMain, QWidget* pwidgetContent)
{
    ExtendDialog* pdlg = new ExtendDialog(pwidgetMain, Qt::WindowCloseButtonHint,
                                          ExtendDialog::WidgetTypeDialog, false);
    pdlg->AddMainWidget(pwidgetContent);
    pdlg->setFixedSize(218, 73);
    CommonUtils::MoveCentre(pdlg);
    // Modality has to be set while the dialog is still hidden, as Qt ignores a change on a visible
    // window until it is shown again.
    pdlg->setWindowModality(Qt::ApplicationModal);
    return pdlg;
}

bool AddrBookDlgToolBar::RowContains(const QTableWidget* ptable, int iRow,
                                     const AddrBookSearchText& search)
{
    // Hidden columns count too, so a row can stay because of a value the user does not see. A cell
    // without an item is skipped.
    for (int c = 0; c < ptable->columnCount(); ++c) {
        const QTableWidgetItem* pitem = ptable->item(iRow, c);
        if (pitem && search.Matches(pitem->text()))
            return true;
    }
    return false;
}

void AddrBookDlgToolBar::RemoveRowsWithout(QTableWidget* ptable, const QString& strText)
{
    if (!ptable)
        return;
    // Runs of adjacent rows go at once, from the bottom up, so the rows below a run are
    // shifted once per run instead of once per row. Each cell frees its own record.
    const AddrBookSearchText search(strText);
    int iRunEnd = ptable->rowCount();
    // The loop runs on to -1, which acts as a kept row above the table, so that a run starting at
    // row 0 is removed as well. With five rows of which 1 and 3 match, row 4 goes when 3 is
    // reached, row 2 when 1 is reached, and row 0 at -1.
    for (int iRow = ptable->rowCount() - 1; iRow >= -1; --iRow) {
        if (iRow >= 0 && !RowContains(ptable, iRow, search))
            continue;
        // Two kept rows next to each other leave a run of length 0, and so does an empty table.
        if (iRunEnd - (iRow + 1) > 0)
            ptable->model()->removeRows(iRow + 1, iRunEnd - (iRow + 1));
        iRunEnd = iRow;
    }
}

// ---------------------------------------------------------------------------------------
// AddrBookDlg: toolbar

void AddrBookDlg::createToolBar(QWidget* pwidgetParent)
{
    m_bSearchMode = false;
    m_pPluginContainer = nullptr;
    const QString strPath = CommonUtils::GetPluginLibraryPath()
                            + QStringLiteral("/plugins/AddrBookUIPlugin/Config.xml");
    ToolBarLogic::GetXmlData(strPath, m_listToolItems, m_bToolBarHasSearch, moduleName());
    if (!ToolBarLogic::CreateToolBar(moduleName(), pwidgetParent, m_listToolItems,
                                     &m_pbuttonGroupToolBar, &m_playoutToolBar, &m_pSearchEdit,
                                     &m_plabelToolBar))
        return;

    if (m_pbuttonGroupToolBar) {
        connect(m_pbuttonGroupToolBar, &QButtonGroup::idClicked, this, &AddrBookDlg::OnTBBtnClicked);
        appendShortcuts();
    }
    if (m_pSearchEdit) {
        // textEdited reports only what the user types. Clearing the field with setText in
        // showSearchBox therefore starts no new fill.
        connect(m_pSearchEdit, &QLineEdit::textEdited, this, &AddrBookDlg::OnTextEdited);
        connectSearchEditNewContact();
    }
}

void AddrBookDlg::destroyToolBar()
{
    ToolBarLogic::DestroyToolButtonGroup(m_listToolItems, &m_pbuttonGroupToolBar);
    delete m_playoutToolBar;
    m_playoutToolBar = nullptr;
    // The field goes before the dialog: once it sits in the dialog's content, deleting the dialog
    // first could free it and leave this pointer dangling.
    delete m_pSearchEdit;
    m_pSearchEdit = nullptr;
    // The dialog lives on the host's main window, which outlasts this window.
    delete m_pdlgSearch;
    m_pdlgSearch = nullptr;
}

void AddrBookDlg::deleteToolBarObjects()
{
    destroyToolBar();
    delete m_pwidgetToolBar;
    m_pwidgetToolBar = nullptr;
    m_plabelToolBar = nullptr;
}

void AddrBookDlg::enableItem(int iId)
{
    ToolBarLogic::EnableDisableItem(moduleName(), m_listToolItems, iId, true);
}

void AddrBookDlg::disableItem(int iId)
{
    ToolBarLogic::EnableDisableItem(moduleName(), m_listToolItems, iId, false);
}

void AddrBookDlg::appendShortcuts()
{
    // Only tooltips are set here; no key is registered.
    if (!m_pbuttonGroupToolBar)
        return;
    struct ButtonTip {
        int iId;
        const char* pszTextId;
    };
    static const ButtonTip TIPS[] = {
        {ADDRBOOK_TB_SEARCH, "IDS_PMTOOLBAR_SEARCH"},
        {ADDRBOOK_TB_DELETE, "IDS_PMBTN_DELETE"},
        {ADDRBOOK_TB_EDIT, "IDS_EDIT_LINKMAN"},
        {ADDRBOOK_TB_NEW, "IDS_PMBTN_ADD"},
        {ADDRBOOK_TB_CALL, "IDS_PMBTN_CALL"},
        {ADDRBOOK_TB_IMPORT_MOE, "IDS_PMBTN_IMPORT_FROM_MOE"},
        {ADDRBOOK_TB_IMPORT_MOO, "IDS_PMBTN_IMPORT_FROM_MOO"},
        {ADDRBOOK_TB_SEND_SMS, "IDS_PMMENU_SEND"},
    };
    for (const ButtonTip& tip : TIPS) {
        QAbstractButton* pbutton = m_pbuttonGroupToolBar->button(tip.iId);
        // A button the configuration does not list is absent from the group and is passed over.
        if (!pbutton)
            continue;
        if (tip.iId == ADDRBOOK_TB_CALL
            && !ToolBarLogic::getPlugin(QString::fromLatin1(HostPluginId::VoiceCall)))
            continue;
        pbutton->setToolTip(AddrBookDlgToolBar::ToolTipFor(QString::fromLatin1(tip.pszTextId)));
    }
}

void AddrBookDlg::OnTBBtnClicked(int iId)
{
    // Focus moves before the action runs, so a widget that had it, such as an open cell editor,
    // loses it first.
    if (m_pwidgetToolBar)
        m_pwidgetToolBar->setFocus(Qt::OtherFocusReason);
    for (const ToolItem& item : std::as_const(m_listToolItems)) {
        if (item.m_iId != iId)
            continue;
        // Search is recognised by the item's flag, not its id; runToolBarButton has no case for
        // ADDRBOOK_TB_SEARCH, so the dialog is not opened twice.
        if (item.m_bSearch)
            OnShowHideSearchBox();
        break;
    }
    runToolBarButton(iId);
}

void AddrBookDlg::OnShowHideSearchBox()
{
    // The flag flips on each call, but the dialog is shown whichever value it takes.
    m_bSearchMode = !m_bSearchMode;
    showSearchBox();
}

void AddrBookDlg::showSearchBox()
{
    if (!m_pdlgSearch || !m_pSearchEdit) {
        if (!m_pSearchEdit) {
            ADDRBOOK_ARG_NULL();
            return;
        }
        QWidget* pwidgetMain = CommonUtils::GetMainWindow();
        if (!pwidgetMain) {
            ADDRBOOK_ARG_NULL();
            return;
        }
        QWidget* pwidgetContent = AddrBookDlgToolBar::CreateSearchContent(m_pSearchEdit);
        if (!m_pdlgSearch)
            m_pdlgSearch = AddrBookDlgToolBar::CreateSearchDialog(pwidgetMain, pwidgetContent);
        if (!m_pdlgSearch) {
            ADDRBOOK_ARG_NULL();
            delete pwidgetContent;
            return;
        }
        m_pdlgSearch->setWindowTitle(tr(QStringLiteral("IDS_DIALOG_SEARCH")));
    } else {
        // Only the field is emptied. The rows and m_strSearchText stay, so the next typed text is
        // still compared with the previous search.
        m_pSearchEdit->setText(QString());
        m_pdlgSearch->setWindowTitle(tr(QStringLiteral("IDS_DIALOG_SEARCH")));
    }
    // show returns at once, so the table is filtered while the dialog is open.
    m_pdlgSearch->show();
}

void AddrBookDlg::OnButtonClickedSearchContact()
{
    showSearchBox();
}

void AddrBookDlg::OnTextEdited(const QString& strText)
{
    // Rows can be dropped in place only if the new text cannot bring any back. Going from "ann" to
    // "an" may need rows already deleted, and an empty text needs all of them, so those cases read
    // the records again.
    if (!strText.isEmpty()
        && AddrBookSearchText(strText).Narrows(AddrBookSearchText(m_strSearchText))) {
        updateTable(strText);
        // Rows a running fill has still to deliver are matched as they come.
        if (m_bFillRunning)
            m_enReadOperation = ADDRBOOK_OPERATION_SEARCH_TABLE;
    } else if (m_ptreePhonebook) {
        // A repeated click on the node would otherwise skip the rebuild.
        m_pitemLastClicked = nullptr;
        // OnReadFinished resets this at the end of a search fill, so it is set anew for each
        // rebuild.
        m_enReadOperation = ADDRBOOK_OPERATION_SEARCH_TABLE;
        // The filtered fill matches the rows against the new text.
        m_strSearchText = strText;
        UpdateTableRecords(m_ptreePhonebook->currentItem());
    }
    // Stored only after the comparison above, which needs the old text. Blocks still queued from a
    // running fill arrive after this handler returns and so meet the new text.
    m_strSearchText = strText;
}

void AddrBookDlg::updateTable(const QString& strText)
{
    if (!m_ptableContacts)
        return;
    AddrBookDlgToolBar::RemoveRowsWithout(m_ptableContacts, strText);
}

// ---------------------------------------------------------------------------------------
// Wiring to the operations of the other parts of the window

void AddrBookDlg::runToolBarButton(int iId)
{
    switch (iId) {
    case ADDRBOOK_TB_NEW:
        OnButtonClickedNewContact();
        break;
    case ADDRBOOK_TB_EDIT:
        OnButtonClickedEditContact();
        break;
    case ADDRBOOK_TB_DELETE:
        OnButtonClickedDeleteContact();
        break;
    case ADDRBOOK_TB_CALL:
        OnButtonClickedCall();
        break;
    case ADDRBOOK_TB_SEND_SMS:
        OnButtonClickedSendSMS();
        break;
    case ADDRBOOK_TB_IMPORT_MOE:
        OnBnClickedBtnMOE();
        break;
    case ADDRBOOK_TB_IMPORT_MOO:
        OnBnClickedBtnMOO();
        break;
    // Ids without an action here, the search button's among them, are ignored.
    default:
        break;
    }
}

void AddrBookDlg::connectSearchEditNewContact()
{
    // Runs the same handler as the toolbar's new button and the table's newContact signal. The
    // caller has checked that the field exists.
    connect(m_pSearchEdit, &SearchLineEdit::controlN, this, &AddrBookDlg::OnButtonClickedNewContact);
}
