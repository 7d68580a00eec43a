/*
 * Builds and runs the phonebook window: a tree of memories, a toolbar and a preview on the left,
 * and a read-only contact form on the right. The constructor only sets starting values; InitWindow
 * must follow to create the widgets, connect the slots and, last of all, let SDK events in. Device
 * news arrives as signals from AddrBookLogic and results of long operations as signals from worker
 * threads, both handled in slots of the window. SetLanguage redraws the texts in place and carries
 * an unsaved edit across. The destructor stops the workers first and then takes things apart in an
 * order that its steps depend on.
 */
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
#include "AddrBookSelectContactsDlg.h"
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

const char* const MODULE_NAME = "AddrBookUIPlugin";

// Shared by the logging macro below; the file path is cut to its base name before it is written.
void logCalled(const char* pszFile, const char* pszFunction)
{
    qCDebug(lcAddrBook, "%s: %s: %s called", AddrBookLog::Now().constData(), AddrBookLog::BaseName(pszFile),
           pszFunction);
}

} // namespace

// These are macros so that __FILE__, __func__ and __LINE__ name the place of use and not a helper
// function.
#define ADDRBOOK_LOG_CALLED() logCalled(__FILE__, __func__)
#define ADDRBOOK_ARG_NULL() AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__)

// The single window. The destructor sets this back to null, so a later Instance() builds a new
// window instead of returning a dead one.
AddrBookDlg* AddrBookDlg::m_pInstance = nullptr;

AddrBookDlg* AddrBookDlg::Instance()
{
    qCDebug(lcAddrBook, "%s: %s called", AddrBookLog::Now().constData(), __func__);
    // Created on first use and without a lock. As a QWidget it may only be made and used on the
    // GUI thread.
    if (!m_pInstance)
        m_pInstance = new AddrBookDlg();
    return m_pInstance;
}

// Sets starting values only: every widget pointer is null and all three memory selections are
// Local until InitWindow builds the window. The window has no parent, so nobody deletes it through
// Qt's parent chain unless it is given one later.
AddrBookDlg::AddrBookDlg()
    : QWidget(nullptr), m_ptreePhonebook(nullptr), m_iSimUsed(0), m_iSimCapacity(0),
      m_iLocalUsed(0), m_iLocalCapacity(0), m_iNvUsed(0), m_iNvCapacity(0), m_iTotalRowCount(0),
      m_iProcessedRowCount(0), m_iSucceededRowCount(0), m_iCurrentGroupId(0),
      m_bOperationRunning(false), m_pReadThread(nullptr), m_pOldReadThread(nullptr),
      m_enTableMemory(PB_MEM_LOCAL), m_enSourceMemory(PB_MEM_LOCAL),
      m_enDestinationMemory(PB_MEM_LOCAL), m_enOperation(ADDRBOOK_OPERATION_DELETE),
      m_enReadOperation(ADDRBOOK_OPERATION_NONE), m_pWaitingDlg(nullptr), m_iEditedRow(-1),
      m_bNewContactAllowed(true), m_bCallPermitted(true), m_pwidgetLeftColumn(nullptr),
      m_playoutCentral(nullptr), m_playoutLeftColumn(nullptr), m_psplitterMain(nullptr),
      m_enCurrentMemory(PB_MEM_LOCAL), m_pitemLocalRoot(nullptr), m_pitemSimRoot(nullptr),
      m_pitemNvRoot(nullptr), m_pitemLastClicked(nullptr), m_psplitterPreview(nullptr),
      m_ptableContacts(nullptr), m_ptablePrevious(nullptr), m_ptextPreview(nullptr),
      m_pLogic(nullptr), m_pwidgetToolBar(nullptr), m_pSearchEdit(nullptr),
      m_pdlgContactForm(nullptr), m_pPluginContainer(nullptr), m_pwidgetTableContainer(nullptr),
      m_playoutTableContainer(nullptr), m_playoutPreviewRow(nullptr), m_playoutTreeRow(nullptr),
      m_pwidgetRightPane(nullptr), m_playoutRightPane(nullptr), m_bSimConnected(false),
      m_bNetworkUp(false), m_bRadioOff(false), m_bSortPreserve(true), m_bPreviewEmpty(true),
      m_bRemovingTreeItem(false), m_bRightToLeft(false), m_bSaveTableState(true),
      m_iSortColumn(0), m_enSortOrder(Qt::AscendingOrder), m_bCopyMoveRunning(false),
      m_bDeletingContacts(false), m_bMultiModeCard(false), m_bHideMultiModeNodes(false),
      m_bDestroying(false)
{
    ADDRBOOK_LOG_CALLED();
    m_bNewContactAllowed = true;
    m_pLogic = AddrBookLogic::Instance();
    // Without the logic object the sort setting keeps its starting value of true.
    if (m_pLogic)
        m_bSortPreserve = m_pLogic->GetSortPreserve();
    // Only the exact text "true" hides the nodes; a missing setting or another spelling such as
    // "True" leaves them shown.
    m_bHideMultiModeNodes = CommonUtils::GetSettings(QStringLiteral("DualModeCard"),
                                                     QStringLiteral("HideDoubleModeCardNode"))
                            == QLatin1String("true");
}

AddrBookDlg::~AddrBookDlg()
{
    ADDRBOOK_LOG_CALLED();
    // Set before anything else, because the delivery of posted events further down still runs
    // slots of this window, and they can then tell that it is closing.
    m_bDestroying = true;

    // Both workers must have ended before anything they use goes away.
    if (m_pReadThread)
        m_pReadThread->StopOperation();
    // Both threads are told to stop before either is waited for, so they wind down side by side
    // and not one after the other.
    m_threadOperation.StopOperation();
    m_threadOperation.SetSlotExecutionStatus();
    if (m_pReadThread)
        m_pReadThread->wait();
    // This thread is a member and is destroyed after this body. Qt aborts the program when a
    // QThread is destroyed while running, so it must have ended here.
    m_threadOperation.wait();
    m_pImportedRecords.reset();
    // Rows still queued for the window carry heap records: deliver them so they are freed.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // The progress dialog is a child of the window: its singleton must not outlive it.
    AddrBookWaitingDlg::Destroy();
    m_pWaitingDlg = nullptr;

    // Each table is emptied, deleted and set to null in turn, so later steps of the teardown meet
    // a null pointer and not a deleted table.
    clearTable(m_ptableContacts);
    delete m_ptableContacts;
    m_ptableContacts = nullptr;
    clearTable(m_ptablePrevious);
    delete m_ptablePrevious;
    m_ptablePrevious = nullptr;

    // The tree widget itself is deleted by QWidget's destructor after this body, so the data
    // hanging on its items has to be freed now, while the items still exist.
    deleteTreeVariantData();
    deleteToolBarObjects();
    delete m_pSelectContactsDlg;
    m_pSelectContactsDlg = nullptr;
    // The form deletes its main widget, which sits in the right pane.
    delete m_pdlgContactForm;
    m_pdlgContactForm = nullptr;

    // Safe only after the wait above; the pointer may be null when no read was ever started, which
    // delete accepts.
    delete m_pReadThread;
    m_pReadThread = nullptr;

    // The menu goes before the hidden table that parents it; the builder after both.
    destroyContextMenu();
    AddrBookLogic::Destroy();
    m_pLogic = nullptr;

    m_pInstance = nullptr;
}

// ---------------------------------------------------------------------------------------
// Building

AddrBookDlg* AddrBookDlg::InitWindow(QWidget* /*parent*/)
{
    // Returns the window itself, or null when the tree, the table or the right pane could not be
    // made. In that case it stops halfway, before any signal is connected or callback registered.
    ADDRBOOK_LOG_CALLED();

    m_playoutCentral = new QHBoxLayout(this);
    // The reading direction is settled before the child widgets are built, since the toolbar step
    // below needs it.
    setArabicLanguage();
    m_playoutCentral->setSpacing(0);
    m_playoutCentral->setContentsMargins(3, 8, 3, 8);
    m_playoutCentral->setObjectName(QStringLiteral("AddrBookUIPlugin_vlayoutCentral"));

    m_psplitterMain = new QSplitter(this);
    m_psplitterMain->setObjectName(QStringLiteral("AddrBookUIPlugin_splitterMain"));
    m_psplitterMain->setOrientation(Qt::Horizontal);
    m_psplitterMain->setHandleWidth(4);

    // Made without a parent; it gets one when its row is added to the left column's layout further
    // down.
    m_psplitterPreview = new QSplitter();
    m_psplitterPreview->setObjectName(QStringLiteral("AddrBookUIPlugin_splitterPreview"));
    m_psplitterPreview->setOrientation(Qt::Vertical);
    m_psplitterPreview->setHandleWidth(4);

    // The tree comes first and the rest depends on it: without a tree the window is given up here.
    createTreeWidget();
    if (!m_ptreePhonebook)
        return nullptr;

    m_pwidgetLeftColumn = new QWidget(m_psplitterMain);
    m_pwidgetLeftColumn->setObjectName(QStringLiteral("AddrBookUIPlugin_widgetSplitter"));
    m_playoutLeftColumn = new QVBoxLayout(m_pwidgetLeftColumn);
    m_playoutLeftColumn->setSpacing(0);
    m_playoutLeftColumn->setContentsMargins(0, 0, 0, 0);

    createNewTable();
    if (!m_ptableContacts)
        return nullptr;
    // The table starts on the Local memory, matching the constructor's m_enCurrentMemory and the
    // capacity and import button checks below.
    constructTable(PB_MEM_LOCAL);

    createNewRightPane();
    if (!m_pwidgetRightPane)
        return nullptr;

    constructContextMenu();

    // The toolbar's buttons are made by the toolbar code from Config.xml; the window
    // keeps the widget that holds them in its left column.
    m_pwidgetToolBar = new QWidget();
    // The toolbar widget is filled while it has no parent; the left column takes it over when it
    // is added to the layout.
    createToolBar(m_pwidgetToolBar);
    m_pwidgetToolBar->setObjectName(ToolBarLogic::GetObjectName(QString::fromLatin1(MODULE_NAME)));
    checkMaxCapacity(PB_MEM_LOCAL, false);
    SetImportBtnState(PB_MEM_LOCAL);

    m_psplitterMain->setSizes({130, 500});
    // The tree's 152 pixels and its row's left margin of 10 make 162, which fits the fixed column
    // width of 166 set below.
    m_ptreePhonebook->setFixedSize(152, 52);
    // The preview is a child of the preview splitter and stays hidden at first, so the left column
    // shows only the tree and the toolbar.
    m_ptextPreview = new QTextBrowser(m_psplitterPreview);
    m_ptextPreview->setObjectName(QStringLiteral("AddrBookUIPlugin_labelPreview"));
    m_ptextPreview->setAlignment(Qt::AlignTop);
    m_ptextPreview->setOpenExternalLinks(true);
    m_ptextPreview->ensureCursorVisible();
    m_ptextPreview->hide();

    m_playoutPreviewRow = new QHBoxLayout();
    m_playoutPreviewRow->setContentsMargins(17, 0, 0, 0);
    m_playoutPreviewRow->addWidget(m_psplitterPreview);
    m_playoutTreeRow = new QHBoxLayout();
    m_playoutTreeRow->setContentsMargins(10, 0, 0, 0);
    m_playoutTreeRow->addWidget(m_ptreePhonebook);
    m_playoutLeftColumn->addLayout(m_playoutTreeRow);
    m_playoutLeftColumn->addLayout(m_playoutPreviewRow);
    m_playoutLeftColumn->addWidget(m_pwidgetToolBar);

    // Both widgets were already created inside the splitter. Adding a widget again moves it to the
    // end, so adding the left column and then the right pane fixes their order whatever came
    // before.
    m_psplitterMain->addWidget(m_pwidgetLeftColumn);
    m_psplitterMain->addWidget(m_pwidgetRightPane);
    // The fixed sizes outweigh the 130 and 500 given to the splitter above.
    m_pwidgetRightPane->setFixedSize(289, 182);
    m_pwidgetLeftColumn->setFixedWidth(166);
    m_playoutCentral->addSpacing(-4);
    m_playoutCentral->addWidget(m_psplitterMain);
    m_playoutCentral->addSpacing(25);

    // The network state is asked for once here because the signal connected below reports only
    // later changes.
    if (m_pLogic)
        m_bNetworkUp = m_pLogic->GetSystemModeStatus();

    // These connections must stand before RegisterCallbacks, or an event arriving early would find
    // no slot.
    if (m_pLogic) {
        connect(m_pLogic, &AddrBookLogic::signalSimStatus, this, &AddrBookDlg::OnSimStatusChanged);
        connect(m_pLogic, &AddrBookLogic::signalAddrBookSimReady, this,
                &AddrBookDlg::OnAddrBookSimReady);
        connect(m_pLogic, &AddrBookLogic::signalAddrBookDeviceReady, this,
                &AddrBookDlg::OnAddrBookDeviceReady);
        connect(m_pLogic, &AddrBookLogic::signalDeviceConnected, this,
                &AddrBookDlg::OnDeviceStatusChanged);
        connect(m_pLogic, &AddrBookLogic::signalNetStatus, this, &AddrBookDlg::OnNetStatusChanged);
    }
    connect(m_psplitterMain, &QSplitter::splitterMoved, this, &AddrBookDlg::OnSplitterMoved);
    // A result emitted on the worker thread is queued and handled on the GUI thread, because Qt's
    // default connection compares the emitting thread with the window's. This is why the
    // destructor still has to deliver posted events after the worker has ended.
    connect(&m_threadOperation, &AddrBookThread::delResult, this, &AddrBookDlg::OnDelResult);
    connect(&m_threadOperation, &AddrBookThread::addResult, this, &AddrBookDlg::OnAddResult);
    connect(&m_threadOperation, &AddrBookThread::moveResult, this, &AddrBookDlg::OnMoveResult);
    connect(&m_threadOperation, &QThread::finished, this, &AddrBookDlg::OnFinished);

    // Comes after the context menu and toolbar have been built, so the shortcuts find them in
    // place.
    supportShortcutsKeys();
    connectShortcutsKeysToSlot();

    // Only now, with the slots connected, may SDK events arrive.
    if (m_pLogic)
        m_pLogic->RegisterCallbacks();

    // The starting zeros mean off, so only a query that succeeds can report a switch as on.
    int iHardwareOn = 0;
    int iSoftwareOn = 0;
    // The radio counts as on only when both switches report 1. With hardware 1 and software 0 the
    // slot is told that the radio is off. A failed query leaves m_bRadioOff at its starting value.
    if (ADDRBOOK_SDK(KRVO_DevSrv_GetRFSwitch, &iHardwareOn, &iSoftwareOn) == 0) {
        OnRFStatusChanged(!(iHardwareOn == 1 && iSoftwareOn == 1));
        ToolBarLogic::ChangeToolBarIconDirection(QString::fromLatin1(MODULE_NAME), m_listToolItems,
                                                 m_bRightToLeft, m_plabelToolBar);
        setCorrectTreeWidth();
    }

    return this;
}

void AddrBookDlg::createNewRightPane()
{
    if (!m_psplitterMain) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    // Pane, layout and form are each made only when missing, so a repeated call keeps what exists
    // and adds only what is lacking.
    if (!m_pwidgetRightPane) {
        m_pwidgetRightPane = new QWidget(m_psplitterMain);
        // Named so that the host's skin can size the pane to its page.
        m_pwidgetRightPane->setObjectName(QStringLiteral("AddrBookUIPlugin_widgetRightPane"));
    }
    if (!m_playoutRightPane)
        m_playoutRightPane = new QHBoxLayout(m_pwidgetRightPane);
    if (!m_pdlgContactForm) {
        // The form shows the selected contact read-only; the window owns it.
        m_pdlgContactForm = new AddrBookEditDlg();
        // Connected before InitDialog, so a signal sent while the form is being set up would
        // already reach the window.
        connect(m_pdlgContactForm, &AddrBookEditDlg::signalSaveImage, this,
                &AddrBookDlg::OnSaveImage);
        m_pdlgContactForm->InitDialog(this, m_iCurrentGroupId, m_enCurrentMemory,
                                      ADDRBOOK_OPERATION_EDIT);
        // The form is set up for the edit operation and then locked, which makes it a display of
        // the selected contact until editing is switched on.
        m_pdlgContactForm->setEditable(false);
        m_playoutRightPane->setContentsMargins(0, 0, 0, 0);
        // The layout makes the form's main widget a child of the pane, yet the form still deletes
        // it. The destructor therefore deletes the form while the pane is alive, and Qt takes the
        // widget out of the pane.
        if (QWidget* pwidgetForm = m_pdlgContactForm->GetMainWidget())
            m_playoutRightPane->addWidget(pwidgetForm);
        else
            ADDRBOOK_ARG_NULL();
    }
}

void AddrBookDlg::paintEvent(QPaintEvent* /*event*/)
{
    // A subclass of QWidget gets its style sheet background and border only when it draws
    // PE_Widget itself; without this the host's skin would not show on the window.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void AddrBookDlg::SetLanguage()
{
    // The steps run from direction to shortcuts, tree, table headers, toolbar and form, and the
    // kept edit or the selected contact is put back last, because the steps before it reload what
    // the form shows.
    ADDRBOOK_LOG_CALLED();
    // Everything below re-translates what the contact form shows beside the tree; the
    // window is re-translated together with its form.
    if (!m_pdlgContactForm)
        return;
    // An edit that cannot be saved outlives the change of language, typed values and all.
    const bool bEditKept = !commitPendingEdit(true);
    AddrBookRecord recordKept;
    QList<QString> listKeptLoaded;
    // Copied before the tree and form are refreshed, since that would overwrite the typed values.
    // The loaded values are kept beside the edited ones so that the form gets back both sides of
    // the comparison, not only the new text.
    if (bEditKept) {
        recordKept = m_pdlgContactForm->GetNewRecordInfo();
        recordKept.m_listData = m_pdlgContactForm->EditedValues();
        listKeptLoaded = m_pdlgContactForm->LoadedValues();
    }

    // Must run before the toolbar call, which takes the direction from m_bRightToLeft.
    setArabicLanguage();
    ToolBarLogic::ChangeToolBarIconDirection(QString::fromLatin1(MODULE_NAME), m_listToolItems,
                                             m_bRightToLeft, m_plabelToolBar);
    supportShortcutsKeys();
    setMenuShortCuts();
    // Only the placeholder text is renewed here; a preview that shows a contact is rebuilt further
    // down from the current row.
    if (m_ptextPreview && m_bPreviewEmpty)
        setNoRecordPreview();
    // An open editor in the tree is closed before the tree is redrawn under it.
    if (m_ptreePhonebook)
        CloseEditor();
    rePaintTree();
    // Acts as if the current node had been clicked again, so the view that depends on it is
    // refreshed in the new language.
    if (m_ptreePhonebook)
        OnTreeClicked(m_ptreePhonebook->currentItem());
    // The field names must be fetched again before the loop, which writes them into the table's
    // header.
    getFieldNames();
    if (m_ptableContacts) {
        // The loop stops at the shorter of the columns and the names: with 6 columns and 4 names
        // the last 2 headers keep their text. A column without a header item is passed over.
        for (int c = 0; c < m_ptableContacts->columnCount() && c < m_listFieldNames.size(); ++c) {
            if (QTableWidgetItem* pitem = m_ptableContacts->horizontalHeaderItem(c))
                pitem->setText(tr(m_listFieldNames.at(c)));
        }
    }
    showCurrentRowPreview();
    // The library's texts and tooltips in the new language, then the shortcut keys.
    ToolBarLogic::RetranslateToolBar(QString::fromLatin1(MODULE_NAME), m_listToolItems);
    appendShortcuts();
    // The form changes its own language before an edit is put back, so that the restored values
    // are the last thing written into it.
    m_pdlgContactForm->SetLanguage();
    if (bEditKept) {
        m_pdlgContactForm->RestoreEdit(recordKept, listKeptLoaded);
    } else if (m_ptableContacts && tableSelectionStatus() == ADDRBOOK_STATUS_SINGLE_ROW) {
        // The selected contact stays shown, now with the new language's texts.
        m_iEditedRow = m_ptableContacts->currentRow();
        OnTableClicked(m_iEditedRow, m_ptableContacts->currentColumn());
    }
}

// Hides QObject::tr inside this class: texts are looked up by id through Change in this module's
// name, and not in Qt's own translation files.
QString AddrBookDlg::tr(const QString& strId)
{
    ADDRBOOK_LOG_CALLED();
    return Change::tr(strId, QString::fromLatin1(MODULE_NAME));
}

void AddrBookDlg::setArabicLanguage()
{
    // Decided by the application's layout direction, not by the language, so every right-to-left
    // language is treated alike.
    m_bRightToLeft = QApplication::layoutDirection() != Qt::LeftToRight;
}

void AddrBookDlg::HideImageAddRess()
{
    if (!m_ptableContacts)
        return;
    // Starts at 1, so column 0 is the only one that this leaves visible.
    for (int c = 1; c < m_ptableContacts->columnCount(); ++c)
        m_ptableContacts->setColumnHidden(c, true);
}

AddrBookLogic* AddrBookDlg::GetAddrbookLogic()
{
    // Fetches the object again if the pointer is null, so callers need not care whether the
    // constructor obtained one.
    if (!m_pLogic)
        m_pLogic = AddrBookLogic::Instance();
    return m_pLogic;
}

void AddrBookDlg::SetTreeFocus()
{
    if (!m_ptreePhonebook)
        return;
    // The window is activated first, because a widget in an inactive window gets the keyboard
    // focus only once that window becomes active.
    m_ptreePhonebook->activateWindow();
    m_ptreePhonebook->setFocus(Qt::OtherFocusReason);
}

void AddrBookDlg::OnSplitterMoved(int, int)
{
    // The new position is not used; the width is worked out afresh after each move of the handle.
    setCorrectTreeWidth();
}

QString AddrBookDlg::pluginFile(const QString& strRelative) const
{
    // The two parts are joined as they stand, with no separator added, so one of them has to bring
    // it.
    return CommonUtils::GetPluginLibraryPath() + strRelative;
}
