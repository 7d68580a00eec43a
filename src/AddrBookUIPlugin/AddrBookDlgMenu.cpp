// AddrBookDlg: the contact table's context menu, built by the host's menu builder from
// Config.xml, and the rules that enable its entries and the toolbar buttons that follow the
// table's selection.
#include "AddrBookDlg.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QMenu>
#include <QTableWidget>

#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "AddrBookTableWidget.h"
#include "Change.h"
#include "CommonUtils.h"
#include "HostInterfaceIds.h"
#include "PBTreeWidget.h"
#include "QBuildMenu.h"
#include "Startup.h"

// Builds the contact table's right-click menu, wires its entries by string id to slots of the
// window, and sets what is enabled as the selection changes and again when the menu opens.
// constructContextMenu fills m_listTableMenuActions, and the later steps find their entries in
// that list through getAction. A right click passes from contextMenuEvent to
// tableContextMenuEvent, which sets the copy and move entries, then the rest through
// updateContextMenu, and shows the menu last. The rules read members such as m_bContactHasMobile
// and m_bNetworkUp, so these must be current before they run.
#define ADDRBOOK_ARG_NULL() AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__)

namespace {

const char* const MODULE_NAME = "AddrBookUIPlugin";

// enableCopyMoveItems switches these four entries together, and likewise the four for Local below.
// None of them is an id that updateTableMenu sets (IDS_PMMENU_COPY_TO is a different entry from
// IDS_PMMENU_COPYTO_SIM), so neither method undoes the other.
const char* const COPY_MOVE_TO_SIM[] = {"IDS_PMMENU_COPYTO_SIM", "IDS_PMMENU_COPYALLTO_SIM",
                                        "IDS_PMMENU_MOVETO_SIM", "IDS_PMMENU_MOVEALLTO_SIM"};
const char* const COPY_MOVE_TO_LOCAL[] = {"IDS_PMMENU_COPYTO_LOCAL", "IDS_PMMENU_COPYALLTO_LOCAL",
                                          "IDS_PMMENU_MOVETO_LOCAL", "IDS_PMMENU_MOVEALLTO_LOCAL"};

QString moduleName()
{
    return QString::fromLatin1(MODULE_NAME);
}

// Takes the result of getAction as it comes, null included, so a rule may name an entry the menu
// does not contain.
void setEnabledIfPresent(QAction* paction, bool bEnable)
{
    if (paction)
        paction->setEnabled(bEnable);
}

// Only the first character of the setting counts: "1" and "10" mean on, "0" and "true" mean off.
// The empty test has to come first because at(0) needs at least one character.
bool callsSwitchedOn()
{
    const QString strValue = CommonUtils::GetSettings(QStringLiteral("callui"),
                                                      QStringLiteral("callvoice"));
    return !strValue.isEmpty() && strValue.at(0) == QLatin1Char('1');
}

} // namespace

// Connects the entry's action to a window slot when the entry has the given id.
template <typename Slot>
static void connectEntry(AddrBookDlg* pdlg, const MENU::QActionInfo& info, const char* pszId,
                         Slot slot)
{
    // An entry with another id is left alone, so callers can pass any entry through a whole series
    // of these calls. The window is the receiver, so Qt drops the connection when either the
    // action or the window is destroyed.
    if (info.m_pAction && info.m_strId == QLatin1String(pszId))
        QObject::connect(info.m_pAction, &QAction::triggered, pdlg, slot);
}

// ---------------------------------------------------------------------------------------
// Building and wiring

void AddrBookDlg::constructContextMenu()
{
    // The builder is kept between calls. If Config.xml does not load, the pointer goes back to
    // null and no menu exists, so the next call tries again.
    if (!m_pBuildMenu) {
        m_pBuildMenu = new MENU::QBuildMenu(moduleName(), QStringLiteral("Config.xml"));
        if (!m_pBuildMenu->IsLoaded()) {
            delete m_pBuildMenu;
            m_pBuildMenu = nullptr;
            return;
        }
    }
    if (m_ptableContacts && !m_pmenuTable) {
        // The menu's parent is never shown, so the entries' shortcuts never compete with the
        // window's own shortcuts for the same keys.
        m_ptableMenuParent = new QTableWidget();
        // Returns the menu and fills the list with its entries. Everything below works on that
        // list, so it has to come after this call.
        m_pmenuTable = m_pBuildMenu->CreateMenuBar(QStringLiteral("listview"), m_ptableMenuParent,
                                                   &m_listTableMenuActions);
    }
    // These two entries start out disabled.
    setEnabledIfPresent(getAction(QStringLiteral("IDS_PMMENU_ADD"), m_listTableMenuActions), false);
    setEnabledIfPresent(getAction(QStringLiteral("IDS_IMPORT_PHONEBOOK"), m_listTableMenuActions),
                        false);
    // Connects on every call, also when the menu already exists. Call destroyContextMenu before
    // building again, or one click would run its slot twice.
    tableMenuConnect();
    setMenuShortCuts();
}

// Undoes constructContextMenu and leaves the pointers null, so a later call builds from scratch.
// Deleting null does nothing, so this also works after a partial build or a second time.
void AddrBookDlg::destroyContextMenu()
{
    // The menu goes before its parent widget. A Qt parent deletes its children, so the reverse
    // order would leave this pointer dangling and delete the menu twice.
    delete m_pmenuTable;
    m_pmenuTable = nullptr;
    // The list holds bare action pointers; emptying it makes getAction return null instead of an
    // action of the menu that is gone.
    m_listTableMenuActions.clear();
    delete m_ptableMenuParent;
    m_ptableMenuParent = nullptr;
    delete m_pBuildMenu;
    m_pBuildMenu = nullptr;
}

// One pass over the entries connects their slots and takes out those whose plug-in is absent. Each
// helper picks its entries by id, so an entry can be handed to all of them.
void AddrBookDlg::tableMenuConnect()
{
    QMenu* pmenuSend = nullptr;
    for (const MENU::QActionInfo& info : std::as_const(m_listTableMenuActions)) {
        if (!info.m_pAction)
            continue;
        connectContactItems(info);
        // The submenu is remembered for the MMS entry, which sits inside it. This relies on
        // IDS_PMMENU_SEND coming before IDS_PMMENU_SEND_MMS in the list; otherwise pmenuSend is
        // still null and the MMS entry stays.
        if (info.m_strId == QLatin1String("IDS_PMMENU_SEND"))
            pmenuSend = info.m_pAction->menu<QMenu*>();
        if (info.m_strId == QLatin1String("IDS_PMMENU_SEND_MMS")) {
            connectSendMmsItem(info);
            tableMenuConnectMMS(info, pmenuSend);
        }
        handleCallAndContactItemsConnect(info);
        handleMoveItemsConnect(info);
        handleCopyItemsConnect(info);
    }
}

// Keeps the MMS entry only when the host has the MMS plug-in. It is removed from the send submenu,
// not from the table menu, because removeAction works only on the menu that holds the action.
void AddrBookDlg::tableMenuConnectMMS(const MENU::QActionInfo& info, QMenu* pmenuSend)
{
    if (getPlugin(QString::fromLatin1(HostPluginId::MMS), 0))
        return;
    if (pmenuSend && info.m_pAction)
        pmenuSend->removeAction(info.m_pAction);
}

// A call entry stays only if its plug-in is found and calls are switched on in the settings. Both
// are checked while the menu is built, so a later change shows only after a rebuild.
void AddrBookDlg::tableMenuConnectCall(const MENU::QActionInfo& info, const QString& strPluginId)
{
    if (getPlugin(strPluginId, 0) && callsSwitchedOn())
        return;
    // removeAction hides the entry but does not delete the action. The list still has it, so
    // getAction keeps finding it and enabling it has no visible effect.
    if (m_pmenuTable && info.m_pAction)
        m_pmenuTable->removeAction(info.m_pAction);
}

void AddrBookDlg::handleCallAndContactItemsConnect(const MENU::QActionInfo& info)
{
    if (info.m_strId == QLatin1String("IDS_PMMENU_CALL")) {
        connectCallItem(info);
        tableMenuConnectCall(info, QString::fromLatin1(HostPluginId::VoiceCall));
    } else if (info.m_strId == QLatin1String("IDS_PMMENU_VIDEO_CALL")) {
        tableMenuConnectCall(info, QString::fromLatin1(HostPluginId::VideoCall));
    }
    // Runs for every entry, outside the id tests above, because connectCallNumberAndTransferItems
    // does its own matching.
    connectCallNumberAndTransferItems(info);
}

// Searches the list in order, and the first entry with the id wins. The result is null for an
// unknown or empty id and may be null for an entry without an action, so callers must allow for
// that.
QAction* AddrBookDlg::getAction(const QString& strId, const QList<MENU::QActionInfo>& listActions)
{
    if (strId.isEmpty())
        return nullptr;
    for (const MENU::QActionInfo& info : listActions) {
        if (info.m_strId == strId)
            return info.m_pAction;
    }
    return nullptr;
}

// Replaces text and shortcut of every entry with what Change::tr gives for its id.
void AddrBookDlg::setMenuShortCuts()
{
    for (const MENU::QActionInfo& info : std::as_const(m_listTableMenuActions)) {
        if (!info.m_pAction)
            continue;
        // Declared inside the loop so that no text or key of one entry carries over to the next.
        QString strText;
        QKeySequence key;
        Change::tr(info.m_strId, moduleName(), strText, key);
        info.m_pAction->setShortcut(key);
        info.m_pAction->setText(strText);
    }
}

// ---------------------------------------------------------------------------------------
// Opening the menu

void AddrBookDlg::contextMenuEvent(QContextMenuEvent* event)
{
    if (!event)
        return;
    // The tree is tested first: while it has the focus, or while the table lacks it, no table menu
    // opens, wherever the click landed.
    if (m_ptreePhonebook && m_ptreePhonebook->hasFocus())
        return;
    if (!m_ptableContacts || !m_ptableContacts->hasFocus())
        return;
    tableContextMenuEvent(event);
}

void AddrBookDlg::tableContextMenuEvent(QContextMenuEvent* event)
{
    // Taken in screen coordinates, which exec needs, and before the work below, so the menu opens
    // where the pointer was at the click.
    const QPoint pointCursor = QCursor::pos();
    // These values stand if getGroupId does not change them: Local, and group 0 for a whole
    // memory.
    _KRVO_EN_PHONEBOOK_MEMORY enType = PB_MEM_LOCAL;
    int iGroupId = 0;
    getGroupId(enType, iGroupId);

    // Copy and move act on the rows, so the rows' memory decides what they offer.
    const _KRVO_EN_PHONEBOOK_MEMORY enRows = selectedRowsMemory();
    if (enRows == PB_MEM_LOCAL)
        updateSIMLocalMenu(true);
    else if (enRows == PB_MEM_SIM)
        updateSIMLocalMenu(false);
    else if (enRows == PB_MEM_ME)
        enableCopyMoveItems(false, false);

    // event->pos() is relative to the window, so it is mapped to the table before it is compared
    // with the table's height. A click below the table opens nothing.
    const QPoint pointTable = m_ptableContacts->mapFrom(this, event->pos());
    if (pointTable.y() > m_ptableContacts->height())
        return;
    // Cells are addressed in the viewport, below the header (when shown) and the frame.
    const QPoint pointView = m_ptableContacts->viewport()->mapFrom(this, event->pos());
    // A negative y lies above the cells, on the header or frame. With a table top at 100 and a
    // header 24 high, a click at 110 gives 10 in the table but -14 in the viewport. Without a
    // selection such a click opens no menu.
    if (pointView.y() < 0 && m_ptableContacts->selectionModel()
        && !m_ptableContacts->selectionModel()->hasSelection())
        return;

    // A point above the cells is turned into an invalid index, so a click on the header counts as
    // one on empty space.
    const QModelIndex index = pointView.y() < 0 ? QModelIndex()
                                                : m_ptableContacts->indexAt(pointView);
    if (!index.isValid() || !index.model()) {
        setNoRecordPreview();
        // The selection is cleared before updateContextMenu runs, because that method reads it
        // again through tableSelectionStatus and would otherwise still enable sending and calling.
        m_ptableContacts->setCurrentCell(-1, -1, QItemSelectionModel::Clear);
        updateContextMenu(ADDRBOOK_STATUS_NONE);
    } else {
        const QList<QTableWidgetSelectionRange> listRanges = m_ptableContacts->selectedRanges();
        // One range is not yet one row: dragging over rows 2 to 4 gives a single range with a
        // rowCount of 3, which is a multiple selection.
        const bool bOneRow = listRanges.size() == 1 && listRanges.first().rowCount() == 1;
        updateContextMenu(bOneRow ? ADDRBOOK_STATUS_SINGLE_ROW : ADDRBOOK_STATUS_MULTIPLE_ROWS);
        // Has to be the second call. Each updateContextMenu first disables the remove-from-group
        // entry, and only the group status enables it again; in the other order the row status
        // would switch it off.
        if (iGroupId != 0)
            updateContextMenu(ADDRBOOK_STATUS_IN_LOCAL_GROUP);
    }

    // Uses the memory from getGroupId, while the copy and move entries above went by the memory of
    // the selected rows.
    checkCapacityBeforeMenu(enType);

    // exec blocks until the menu closes, so every enable state has to be set before this line.
    if (m_pmenuTable)
        m_pmenuTable->exec(pointCursor);
}

// ---------------------------------------------------------------------------------------
// Enable rules

void AddrBookDlg::updateContextMenu(ADDRBOOK_ENABLE_STATUS enStatus)
{
    QAction* pactionSend = getAction(QStringLiteral("IDS_PMMENU_SEND"), m_listTableMenuActions);
    QAction* pactionCall = getAction(QStringLiteral("IDS_PMMENU_CALL"), m_listTableMenuActions);
    QAction* pactionMobile = getAction(QStringLiteral("IDS_PMMENU_CALL_MOBILE"), m_listTableMenuActions);
    QAction* pactionWork = getAction(QStringLiteral("IDS_PMMENU_CALL_WORK"), m_listTableMenuActions);
    QAction* pactionVideo = getAction(QStringLiteral("IDS_PMMENU_VIDEO_CALL"), m_listTableMenuActions);
    QAction* pactionRemove = getAction(QStringLiteral("IDS_PMMENU_REMFRGRP"), m_listTableMenuActions);
    QAction* pactionExport = getAction(QStringLiteral("IDS_EXPORT_PHONEBOOK"), m_listTableMenuActions);

    // Without a plug-in container the method stops here, and all entries keep the state they had.
    m_pPluginContainer = Startup::GetPluginContainer();
    if (!m_pPluginContainer) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    const bool bSmsPresent = m_pPluginContainer->GetPlugin(QString::fromLatin1(HostPluginId::SMS),
                                                           HostPluginFlags::SMS)
                             != nullptr;
    if (!bSmsPresent)
        qCWarning(lcAddrBook, "IBase plugin is null");

    // The table's real selection decides here, not enStatus, which only matters in updateMenu at
    // the end.
    const ADDRBOOK_ENABLE_STATUS enSelection = tableSelectionStatus();
    const bool bReachable = m_bNetworkUp && !m_bRadioOff;
    // Exporting everything needs rows but no selection, unlike IDS_EXPORT_PHONEBOOKSEL, which
    // updateTableMenu sets.
    setEnabledIfPresent(pactionExport, m_ptableContacts && m_ptableContacts->rowCount() >= 1);
    setEnabledIfPresent(pactionSend, enSelection != ADDRBOOK_STATUS_NONE && bReachable && bSmsPresent);
    setEnabledIfPresent(pactionCall,
                        enSelection == ADDRBOOK_STATUS_SINGLE_ROW && bReachable && m_bCallPermitted);
    setEnabledIfPresent(pactionVideo, false);
    // Off by default; updateMenu below may enable it again, so that call must stay after this
    // line.
    setEnabledIfPresent(pactionRemove, false);
    // The two number flags come from readCurrentRowNumbers, which looks at the current row's cells
    // in columns 1 and 2.
    setEnabledIfPresent(pactionMobile, m_bContactHasMobile && m_bCallPermitted);
    setEnabledIfPresent(pactionWork, m_bContactHasWork && m_bCallPermitted);
    updateMenu(enStatus, pactionRemove);
}

// Row statuses set the entries that need a selection. The group status touches only the remove
// entry, so it can follow a row status without undoing it.
void AddrBookDlg::updateMenu(ADDRBOOK_ENABLE_STATUS enStatus, QAction* pactionRemoveFromGroup)
{
    switch (enStatus) {
    case ADDRBOOK_STATUS_SINGLE_ROW:
    case ADDRBOOK_STATUS_MULTIPLE_ROWS:
        updateTableMenu(true, true, true);
        break;
    case ADDRBOOK_STATUS_NONE:
        updateTableMenu(false, false, false);
        break;
    case ADDRBOOK_STATUS_IN_LOCAL_GROUP:
        if (pactionRemoveFromGroup && tableSelectionStatus() != ADDRBOOK_STATUS_NONE)
            pactionRemoveFromGroup->setEnabled(true);
        break;
    default:
        break;
    }
}

// Sets the entries that act on selected rows. updateMenu passes the same value for all three
// flags, so they currently change together.
void AddrBookDlg::updateTableMenu(bool bSelectionItems, bool bDeleteItems, bool bExportSelected)
{
    for (const char* pszId : {"IDS_PMMENU_DETAIL", "IDS_PMMENU_COPY_TO", "IDS_PMMENU_MOVE_TO",
                              "IDS_PMMENU_COPYALL_TO", "IDS_PMMENU_MOVEALL_TO"})
        setEnabledIfPresent(getAction(QString::fromLatin1(pszId), m_listTableMenuActions),
                            bSelectionItems);
    for (const char* pszId : {"IDS_PMMENU_DELETE_ALL", "IDS_PMMENU_DELETE"})
        setEnabledIfPresent(getAction(QString::fromLatin1(pszId), m_listTableMenuActions),
                            bDeleteItems);
    setEnabledIfPresent(getAction(QStringLiteral("IDS_EXPORT_PHONEBOOKSEL"), m_listTableMenuActions),
                        bExportSelected);
}

// Sends Local rows to updateLocalMenu and SIM rows to updateSIMMenu. Rows in PB_MEM_ME are handled
// by the caller, which disables both directions.
void AddrBookDlg::updateSIMLocalMenu(bool bLocalNode)
{
    if (bLocalNode)
        updateLocalMenu();
    else
        updateSIMMenu();
}

// Rows that are already in Local are never offered a transfer to Local, hence the fixed false.
void AddrBookDlg::updateLocalMenu()
{
    // The batches' rule: a copy or move that would be refused at once is not offered.
    enableCopyMoveItems(memoryHasRoom(PB_MEM_SIM), false);
}

void AddrBookDlg::updateSIMMenu()
{
    enableCopyMoveItems(false, true);
}

void AddrBookDlg::enableCopyMoveItems(bool bToSim, bool bToLocal)
{
    for (const char* pszId : COPY_MOVE_TO_SIM)
        setEnabledIfPresent(getAction(QString::fromLatin1(pszId), m_listTableMenuActions), bToSim);
    for (const char* pszId : COPY_MOVE_TO_LOCAL)
        setEnabledIfPresent(getAction(QString::fromLatin1(pszId), m_listTableMenuActions), bToLocal);
}

// Sets the two entries for sending a message and a card; IDS_PMMENU_SEND itself is set in
// updateContextMenu.
void AddrBookDlg::updateTableSend(bool bEnable)
{
    QAction* pactionCard = getAction(QStringLiteral("IDS_PMMENU_SEND_CARD"), m_listTableMenuActions);
    setEnabledIfPresent(getAction(QStringLiteral("IDS_PMMENU_SEND_MSG"), m_listTableMenuActions),
                        bEnable);
    setEnabledIfPresent(pactionCard, bEnable);
    if (!m_ptableContacts) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    // A card can be sent for exactly one contact. With three rows and bEnable true, the message
    // entry is enabled and the card entry goes off again.
    if (selectedRowCount() != 1)
        setEnabledIfPresent(pactionCard, false);
}

// No call entry is offered while the host does not permit calls.
void AddrBookDlg::updateTableCall(bool bEnable)
{
    setEnabledIfPresent(getAction(QStringLiteral("IDS_PMMENU_CALL"), m_listTableMenuActions),
                        bEnable && m_bCallPermitted);
}

// Lasts until the next updateContextMenu, which sets both entries from the contact's number flags.
void AddrBookDlg::disableCallNumberItems()
{
    for (const char* pszId : {"IDS_PMMENU_CALL_MOBILE", "IDS_PMMENU_CALL_WORK"})
        setEnabledIfPresent(getAction(QString::fromLatin1(pszId), m_listTableMenuActions), false);
}

// Divides selected cells by columns: 6 cells in a table of 3 columns are 2 rows. The division
// drops the remainder, so 2 cells of 3 count as no row. The column test also prevents a division
// by zero.
int AddrBookDlg::selectedRowCount() const
{
    if (!m_ptableContacts || m_ptableContacts->columnCount() <= 0
        || !m_ptableContacts->selectionModel())
        return 0;
    const int iCells = m_ptableContacts->selectionModel()->selectedIndexes().size();
    return iCells / m_ptableContacts->columnCount();
}

// Brings the toolbar buttons and the send and call entries in line with the selected rows;
// constructPreview calls it after filling in a contact.
void AddrBookDlg::updateActionItem()
{
    if (!m_ptableContacts) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    const int iRows = selectedRowCount();
    const bool bReachable = m_bNetworkUp && !m_bRadioOff && m_bContactHasNumber;
    if (iRows == 1) {
        enableItem(ADDRBOOK_TB_EDIT);
        if (bReachable) {
            enableItem(ADDRBOOK_TB_SEND_SMS);
            updateTableSend(true);
            if (m_bCallPermitted) {
                enableItem(ADDRBOOK_TB_CALL);
                updateTableCall(true);
            }
        } else {
            disableItem(ADDRBOOK_TB_SEND_SMS);
            updateTableSend(false);
            disableItem(ADDRBOOK_TB_CALL);
            updateTableCall(false);
        }
    } else {
        disableItem(ADDRBOOK_TB_EDIT);
        disableItem(ADDRBOOK_TB_SEND_SMS);
        updateTableSend(false);
        disableItem(ADDRBOOK_TB_CALL);
        updateTableCall(false);
    }
    // Must follow the block above, which switches sending off for anything but one row. With 2
    // reachable rows, sending goes off there and on again here. With no row, the delete button is
    // not touched.
    if (iRows >= 1) {
        enableItem(ADDRBOOK_TB_DELETE);
        if (bReachable) {
            if (m_bCallPermitted)
                enableItem(ADDRBOOK_TB_CALL);
            enableItem(ADDRBOOK_TB_SEND_SMS);
            updateTableSend(true);
        }
    }
}

// Does nothing while rows are selected, so a click beside the rows does not disable actions that
// still apply to them.
void AddrBookDlg::OnTableEmptyAreaRightClicked()
{
    if (tableSelectionStatus() != ADDRBOOK_STATUS_NONE)
        return;
    disableItem(ADDRBOOK_TB_EDIT);
    disableItem(ADDRBOOK_TB_DELETE);
    disableItem(ADDRBOOK_TB_SEND_SMS);
    disableItem(ADDRBOOK_TB_CALL);
    updateTableSend(false);
    updateTableCall(false);
}

// Translates a toolbar id into the matching menu entry; any other id leaves pszId null and changes
// nothing.
void AddrBookDlg::enableOutlookMenu(bool bEnable, int iId)
{
    const char* pszId = nullptr;
    if (iId == ADDRBOOK_TB_IMPORT_MOO)
        pszId = "IDS_PMMENU_IMPORT_FROM_MOO";
    else if (iId == ADDRBOOK_TB_IMPORT_MOE)
        pszId = "IDS_PMMENU_IMPORT_FROM_MOE";
    if (pszId)
        setEnabledIfPresent(getAction(QString::fromLatin1(pszId), m_listTableMenuActions), bEnable);
}

// The button and the menu entry of each Outlook client, offered while the client is installed
// (asked anew each time) and Local has room. The entry is what lets its slot run.
void AddrBookDlg::SetImportBtnState(ADDRBOOK_TYPE enType)
{
    // Both stay 0 without m_pLogic, and 0 < 0 is false, so nothing is offered. A full memory, say
    // 500 of 500, gives the same result.
    int iCapacity = 0;
    int iUsed = 0;
    if (m_pLogic)
        m_pLogic->GetAddrCapacity(enType, iCapacity, iUsed);
    const bool bLocalWithRoom = iUsed < iCapacity && enType == PB_MEM_LOCAL;
    readOutlookClients();
    offerOutlookImport(ADDRBOOK_TB_IMPORT_MOO, m_bOutlookInstalled && bLocalWithRoom);
    offerOutlookImport(ADDRBOOK_TB_IMPORT_MOE, m_bOutlookExpressInstalled && bLocalWithRoom);
}

// Sets button and entry from one value, so the two always agree.
void AddrBookDlg::offerOutlookImport(int iId, bool bOffered)
{
    if (bOffered)
        enableItem(iId);
    else
        disableItem(iId);
    enableOutlookMenu(bOffered, iId);
}

// ---------------------------------------------------------------------------------------
// Wiring to the operations of the other parts of the window

void AddrBookDlg::connectContactItems(const MENU::QActionInfo& info)
{
    // The ids differ, so an entry matches at most one of these lines and the order of the lines
    // does not matter.
    connectEntry(this, info, "IDS_PMMENU_SEND_MSG", &AddrBookDlg::OnButtonClickedSendSMS);
    connectEntry(this, info, "IDS_PMMENU_SEND_CARD", &AddrBookDlg::OnButtonClickedSendCard);
    connectEntry(this, info, "IDS_PMMENU_ADD", &AddrBookDlg::OnButtonClickedNewContact);
    connectEntry(this, info, "IDS_PMMENU_DETAIL", &AddrBookDlg::OnButtonClickedEditContact);
    connectEntry(this, info, "IDS_PMMENU_DELETE", &AddrBookDlg::OnButtonClickedDeleteContact);
    connectEntry(this, info, "IDS_PMMENU_FIND", &AddrBookDlg::OnButtonClickedSearchContact);
    connectEntry(this, info, "IDS_PMMENU_DELETE_ALL", &AddrBookDlg::OnButtonClickedDeleteAllContact);
    connectEntry(this, info, "IDS_PMMENU_REMFRGRP", &AddrBookDlg::OnRemoveFromGroupClicked);
    connectEntry(this, info, "IDS_PMMENU_IMPORT_FROM_MOE", &AddrBookDlg::OnBnClickedBtnMOE);
    connectEntry(this, info, "IDS_PMMENU_IMPORT_FROM_MOO", &AddrBookDlg::OnBnClickedBtnMOO);
}

void AddrBookDlg::connectSendMmsItem(const MENU::QActionInfo& info)
{
    connectEntry(this, info, "IDS_PMMENU_SEND_MMS", &AddrBookDlg::OnButtonClickedSendMMS);
}

void AddrBookDlg::connectCallItem(const MENU::QActionInfo& info)
{
    connectEntry(this, info, "IDS_PMMENU_CALL", &AddrBookDlg::OnButtonClickedCall);
}

// Connects the entries that call a particular number and those that import or export contacts.
void AddrBookDlg::connectCallNumberAndTransferItems(const MENU::QActionInfo& info)
{
    connectEntry(this, info, "IDS_PMMENU_CALL_MOBILE", &AddrBookDlg::CallMobile);
    connectEntry(this, info, "IDS_PMMENU_CALL_WORK", &AddrBookDlg::CallWork);
    connectEntry(this, info, "IDS_IMPORT_PHONEBOOK", &AddrBookDlg::OnClickImport);
    connectEntry(this, info, "IDS_EXPORT_PHONEBOOKSEL", &AddrBookDlg::OnClickExportSelectedContacts);
    connectEntry(this, info, "IDS_EXPORT_PHONEBOOK", &AddrBookDlg::OnClickExportAllContacts);
}

// The ids must be spelled as in COPY_MOVE_TO_SIM and COPY_MOVE_TO_LOCAL, or an entry would be
// enabled without a slot.
void AddrBookDlg::handleMoveItemsConnect(const MENU::QActionInfo& info)
{
    connectEntry(this, info, "IDS_PMMENU_MOVETO_SIM", &AddrBookDlg::OnClickMoveToSIM);
    connectEntry(this, info, "IDS_PMMENU_MOVEALLTO_SIM", &AddrBookDlg::OnClickMoveAllToSIM);
    connectEntry(this, info, "IDS_PMMENU_MOVETO_LOCAL", &AddrBookDlg::OnClickMoveToLocal);
    connectEntry(this, info, "IDS_PMMENU_MOVEALLTO_LOCAL", &AddrBookDlg::OnClickMoveAllToLocal);
}

void AddrBookDlg::handleCopyItemsConnect(const MENU::QActionInfo& info)
{
    connectEntry(this, info, "IDS_PMMENU_COPYTO_SIM", &AddrBookDlg::OnClickCopyToSIM);
    connectEntry(this, info, "IDS_PMMENU_COPYALLTO_SIM", &AddrBookDlg::OnClickCopyAllToSIM);
    connectEntry(this, info, "IDS_PMMENU_COPYTO_LOCAL", &AddrBookDlg::OnClickCopyToLocal);
    connectEntry(this, info, "IDS_PMMENU_COPYALLTO_LOCAL", &AddrBookDlg::OnClickCopyAllToLocal);
}

void AddrBookDlg::checkCapacityBeforeMenu(_KRVO_EN_PHONEBOOK_MEMORY enType)
{
    checkMaxCapacity(enType, false);
}
