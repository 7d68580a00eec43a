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
const char* const ICON_LOCAL = "/plugins/AddrBookUIPlugin/tree_local_images.png";
const char* const ICON_LOCAL_DISABLED = "/plugins/AddrBookUIPlugin/tree_local_images_disable.png";
const char* const ICON_SIM = "/plugins/AddrBookUIPlugin/tree_sim_images.png";
const char* const ICON_SIM_DISABLED = "/plugins/AddrBookUIPlugin/tree_sim_images_disable.png";
const char* const ICON_STRIP = "/plugins/AddrBookUIPlugin/addr_tre_images";

constexpr int ICON_FRAME_SIZE = 16;
constexpr int ICON_FRAME_NV = 0;
constexpr int ICON_FRAME_GROUP = 6;
constexpr int ROW_HEIGHT = 16;
constexpr int COLUMN_WIDTH = 125;
constexpr int CELL_ALIGNMENT = Qt::AlignLeft | Qt::AlignBottom;
const QSize NODE_SIZE_HINT(33, 22);

void logCalled(const char* pszFile, const char* pszFunction)
{
    qCDebug(lcAddrBook, "%s: %s: %s called", AddrBookLog::Now().constData(), AddrBookLog::BaseName(pszFile),
           pszFunction);
}

QString oneLine(const QString& strValue)
{
    QString strText = strValue;
    strText.replace(QChar(u'\n'), QChar(u' '));
    return strText;
}

} // namespace

#define ADDRBOOK_LOG_CALLED() logCalled(__FILE__, __func__)
#define ADDRBOOK_ARG_NULL() AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__)

AddrBookDlg* AddrBookDlg::m_pInstance = nullptr;

AddrBookDlg* AddrBookDlg::Instance()
{
    qCDebug(lcAddrBook, "%s: %s called", AddrBookLog::Now().constData(), __func__);
    if (!m_pInstance)
        m_pInstance = new AddrBookDlg();
    return m_pInstance;
}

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
    if (m_pLogic)
        m_bSortPreserve = m_pLogic->GetSortPreserve();
    m_bHideMultiModeNodes = CommonUtils::GetSettings(QStringLiteral("DualModeCard"),
                                                     QStringLiteral("HideDoubleModeCardNode"))
                            == QLatin1String("true");
}

AddrBookDlg::~AddrBookDlg()
{
    ADDRBOOK_LOG_CALLED();
    m_bDestroying = true;

    // Both workers must have ended before anything they use goes away.
    if (m_pReadThread)
        m_pReadThread->StopOperation();
    m_threadOperation.StopOperation();
    m_threadOperation.SetSlotExecutionStatus();
    if (m_pReadThread)
        m_pReadThread->wait();
    m_threadOperation.wait();
    // Rows still queued for the window carry heap records: deliver them so they are freed.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // The progress dialog is a child of the window: its singleton must not outlive it.
    AddrBookWaitingDlg::Destroy();
    m_pWaitingDlg = nullptr;

    clearTable(m_ptableContacts);
    delete m_ptableContacts;
    m_ptableContacts = nullptr;
    clearTable(m_ptablePrevious);
    delete m_ptablePrevious;
    m_ptablePrevious = nullptr;

    deleteTreeVariantData();
    deleteToolBarObjects();
    delete m_pSelectContactsDlg;
    m_pSelectContactsDlg = nullptr;
    // The form deletes its main widget, which sits in the right pane.
    delete m_pdlgContactForm;
    m_pdlgContactForm = nullptr;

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
    ADDRBOOK_LOG_CALLED();

    m_playoutCentral = new QHBoxLayout(this);
    setArabicLanguage();
    m_playoutCentral->setSpacing(0);
    m_playoutCentral->setContentsMargins(3, 8, 3, 8);
    m_playoutCentral->setObjectName(QStringLiteral("AddrBookUIPlugin_vlayoutCentral"));

    m_psplitterMain = new QSplitter(this);
    m_psplitterMain->setObjectName(QStringLiteral("AddrBookUIPlugin_splitterMain"));
    m_psplitterMain->setOrientation(Qt::Horizontal);
    m_psplitterMain->setHandleWidth(4);

    m_psplitterPreview = new QSplitter();
    m_psplitterPreview->setObjectName(QStringLiteral("AddrBookUIPlugin_splitterPreview"));
    m_psplitterPreview->setOrientation(Qt::Vertical);
    m_psplitterPreview->setHandleWidth(4);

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
    constructTable(PB_MEM_LOCAL);

    createNewRightPane();
    if (!m_pwidgetRightPane)
        return nullptr;

    constructContextMenu();

    // The toolbar's buttons are made by the toolbar code from Config.xml; the window
    // keeps the widget that holds them in its left column.
    m_pwidgetToolBar = new QWidget();
    createToolBar(m_pwidgetToolBar);
    m_pwidgetToolBar->setObjectName(ToolBarLogic::GetObjectName(QString::fromLatin1(MODULE_NAME)));
    checkMaxCapacity(PB_MEM_LOCAL, false);

    m_psplitterMain->setSizes({130, 500});
    m_ptreePhonebook->setFixedSize(152, 52);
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

    m_psplitterMain->addWidget(m_pwidgetLeftColumn);
    m_psplitterMain->addWidget(m_pwidgetRightPane);
    m_pwidgetRightPane->setFixedSize(289, 182);
    m_pwidgetLeftColumn->setFixedWidth(166);
    m_playoutCentral->addSpacing(-4);
    m_playoutCentral->addWidget(m_psplitterMain);
    m_playoutCentral->addSpacing(25);

    if (m_pLogic)
        m_bNetworkUp = m_pLogic->GetSystemModeStatus();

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
    connect(&m_threadOperation, &AddrBookThread::delResult, this, &AddrBookDlg::OnDelResult);
    connect(&m_threadOperation, &AddrBookThread::addResult, this, &AddrBookDlg::OnAddResult);
    connect(&m_threadOperation, &AddrBookThread::moveResult, this, &AddrBookDlg::OnMoveResult);
    connect(&m_threadOperation, &QThread::finished, this, &AddrBookDlg::OnFinished);

    supportShortcutsKeys();
    connectShortcutsKeysToSlot();

    // Only now, with the slots connected, may SDK events arrive.
    if (m_pLogic)
        m_pLogic->RegisterCallbacks();

    int iHardwareOn = 0;
    int iSoftwareOn = 0;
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
        connect(m_pdlgContactForm, &AddrBookEditDlg::signalSaveImage, this,
                &AddrBookDlg::OnSaveImage);
        m_pdlgContactForm->InitDialog(this, m_iCurrentGroupId, m_enCurrentMemory,
                                      ADDRBOOK_OPERATION_EDIT);
        m_pdlgContactForm->setEditable(false);
        m_playoutRightPane->setContentsMargins(0, 0, 0, 0);
        if (QWidget* pwidgetForm = m_pdlgContactForm->GetMainWidget())
            m_playoutRightPane->addWidget(pwidgetForm);
        else
            ADDRBOOK_ARG_NULL();
    }
}

void AddrBookDlg::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void AddrBookDlg::SetLanguage()
{
    ADDRBOOK_LOG_CALLED();
    // Everything below re-translates what the contact form shows beside the tree; the
    // window is re-translated together with its form.
    if (!m_pdlgContactForm)
        return;
    commitPendingEdit(true);

    setArabicLanguage();
    ToolBarLogic::ChangeToolBarIconDirection(QString::fromLatin1(MODULE_NAME), m_listToolItems,
                                             m_bRightToLeft, m_plabelToolBar);
    supportShortcutsKeys();
    setMenuShortCuts();
    if (m_ptextPreview && m_bPreviewEmpty)
        setNoRecordPreview();
    if (m_ptreePhonebook)
        CloseEditor();
    rePaintTree();
    if (m_ptreePhonebook)
        OnTreeClicked(m_ptreePhonebook->currentItem());
    getFieldNames();
    if (m_ptableContacts) {
        for (int c = 0; c < m_ptableContacts->columnCount() && c < m_listFieldNames.size(); ++c) {
            if (QTableWidgetItem* pitem = m_ptableContacts->horizontalHeaderItem(c))
                pitem->setText(tr(m_listFieldNames.at(c)));
        }
    }
    showCurrentRowPreview();
    // The library's texts and tooltips in the new language, then the shortcut keys.
    ToolBarLogic::RetranslateToolBar(QString::fromLatin1(MODULE_NAME), m_listToolItems);
    appendShortcuts();
    m_pdlgContactForm->SetLanguage();
}

QString AddrBookDlg::tr(const QString& strId)
{
    ADDRBOOK_LOG_CALLED();
    return Change::tr(strId, QString::fromLatin1(MODULE_NAME));
}

void AddrBookDlg::setArabicLanguage()
{
    m_bRightToLeft = QApplication::layoutDirection() != Qt::LeftToRight;
}

void AddrBookDlg::HideImageAddRess()
{
    if (!m_ptableContacts)
        return;
    for (int c = 1; c < m_ptableContacts->columnCount(); ++c)
        m_ptableContacts->setColumnHidden(c, true);
}

AddrBookLogic* AddrBookDlg::GetAddrbookLogic()
{
    if (!m_pLogic)
        m_pLogic = AddrBookLogic::Instance();
    return m_pLogic;
}

void AddrBookDlg::SetTreeFocus()
{
    if (!m_ptreePhonebook)
        return;
    m_ptreePhonebook->activateWindow();
    m_ptreePhonebook->setFocus(Qt::OtherFocusReason);
}

void AddrBookDlg::OnSplitterMoved(int, int)
{
    setCorrectTreeWidth();
}

QString AddrBookDlg::pluginFile(const QString& strRelative) const
{
    return CommonUtils::GetPluginLibraryPath() + strRelative;
}

// ---------------------------------------------------------------------------------------
// Tree

void AddrBookDlg::createTreeWidget()
{
    if (!m_psplitterPreview) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    m_ptreePhonebook = new PBTreeWidget(m_psplitterPreview);
    TreeDelegate* pDelegate = new TreeDelegate(m_ptreePhonebook);
    m_ptreePhonebook->setItemDelegate(pDelegate);
    m_ptreePhonebook->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_ptreePhonebook->setAcceptDrops(true);
    m_ptreePhonebook->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ptreePhonebook->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ptreePhonebook->setObjectName(QStringLiteral("AddrBookUIPlugin_TreeWidget"));
    m_ptreePhonebook->setHeaderHidden(true);
    m_ptreePhonebook->setExpandsOnDoubleClick(true);
    m_ptreePhonebook->setRootIsDecorated(false);

    connect(m_ptreePhonebook, &QTreeWidget::itemClicked, this, &AddrBookDlg::OnTreeClicked);
    connect(pDelegate, &QAbstractItemDelegate::closeEditor, this, &AddrBookDlg::OnEditorClosed);
    connect(m_ptreePhonebook, &PBTreeWidget::newGroup, this, &AddrBookDlg::OnNewGroupClicked);
    connect(m_ptreePhonebook, &PBTreeWidget::deleteGroup, this, &AddrBookDlg::OnDeleteGroupClicked);
    connect(m_ptreePhonebook, &PBTreeWidget::renameGroup, this, &AddrBookDlg::OnRenameGroupClicked);
    connect(m_ptreePhonebook, &PBTreeWidget::sendMessage, this,
            &AddrBookDlg::OnButtonClickedSendGroupSMS);
    connect(m_ptreePhonebook, &PBTreeWidget::sendMmsMessage, this,
            &AddrBookDlg::OnButtonClickedSendGroupMMS);
    connect(m_ptreePhonebook, &QTreeWidget::itemEntered, this, &AddrBookDlg::OnTreeItemEntered);
    connect(m_ptreePhonebook, &QTreeWidget::itemSelectionChanged, this,
            &AddrBookDlg::OnTreeItemSelectionChanged);
}

void AddrBookDlg::InitTree()
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_ptreePhonebook) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    buildTreeRoots();
    updateDeviceAndSimNode(true);
    readLocalGroupsIntoTree();

    m_ptreePhonebook->setCurrentItem(m_pitemLocalRoot);
    if (m_ptableContacts)
        m_ptableContacts->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    OnTreeClicked(m_pitemLocalRoot);
    setShortCutForSendBusinessCard();
}

void AddrBookDlg::buildTreeRoots()
{
    m_pitemLocalRoot = new QTreeWidgetItem(m_ptreePhonebook);
    m_bRightToLeft = QApplication::layoutDirection() != Qt::LeftToRight;
    setLocalText();
    m_pitemLocalRoot->setExpanded(true);
    setRootIcon(m_pitemLocalRoot, QString::fromLatin1(ICON_LOCAL));
    setTreeData(PB_MEM_LOCAL, 0, false, Qt::AscendingOrder, m_pitemLocalRoot);
    m_pitemLocalRoot->setSizeHint(0, NODE_SIZE_HINT);
    m_pitemLocalRoot->setSelected(true);

    // The SIM root stays disabled until the SIM is found usable.
    m_pitemSimRoot = new QTreeWidgetItem(m_ptreePhonebook);
    m_pitemSimRoot->setSizeHint(0, NODE_SIZE_HINT);
    m_pitemSimRoot->setFlags(m_pitemSimRoot->flags() & ~Qt::ItemIsEnabled);
    m_bSimConnected = false;
    setTreeData(PB_MEM_SIM, 0, false, Qt::AscendingOrder, m_pitemSimRoot);
    setNodeText(m_pitemSimRoot, PB_MEM_SIM, false);
}

void AddrBookDlg::readLocalGroupsIntoTree()
{
    if (!m_pLogic) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    QList<AddrBookGroup*> listGroups;
    {
        ADDRBOOK_TRANSACTION(transaction, PB_MEM_LOCAL);
        m_pLogic->GetGroups(listGroups, PB_MEM_LOCAL);
        addGroupsToTree(m_pitemLocalRoot, listGroups, 0);
    }
    // Groups whose parent is not in the tree have no node to own them.
    QSet<quintptr> setOwned;
    for (QTreeWidgetItemIterator it(m_ptreePhonebook); *it; ++it) {
        if (const TreeNodeData* pData = GetTreeNodeData(*it))
            setOwned.insert(pData->key);
    }
    for (AddrBookGroup* pGroup : listGroups) {
        if (!setOwned.contains(reinterpret_cast<quintptr>(pGroup)))
            delete pGroup;
    }
}

void AddrBookDlg::addTreeNode(QTreeWidgetItem** ppitem, _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    if (!ppitem || !m_ptreePhonebook) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    QTreeWidgetItem* pitem = new QTreeWidgetItem(m_ptreePhonebook);
    *ppitem = pitem;
    setNodeText(pitem, enType, true);
    pitem->setExpanded(true);
    QIcon icon;
    getImageIconFromFile(QString::fromLatin1(ICON_STRIP), ICON_FRAME_NV, icon);
    pitem->setIcon(0, icon);
    setTreeData(enType, 0, false, Qt::AscendingOrder, pitem);
    pitem->setSizeHint(0, NODE_SIZE_HINT);
}

void AddrBookDlg::addGroupsToTree(QTreeWidgetItem* pitemParent, QList<AddrBookGroup*>& listGroups,
                                  int iParentId)
{
    if (!pitemParent)
        return;
    for (AddrBookGroup* pGroup : std::as_const(listGroups)) {
        if (!pGroup || pGroup->m_iParentID != iParentId)
            continue;
        QTreeWidgetItem* pitem = new QTreeWidgetItem(pitemParent);
        QString strName = pGroup->m_strName;
        if (m_bRightToLeft)
            CommonUtils::ParanthesisCorrectionForHeAndAr(strName);
        pitem->setText(0, strName);
        setTreeColumnWidth(pitem);
        setTreeData(reinterpret_cast<quintptr>(pGroup), 0, false, Qt::AscendingOrder, pitem);
        QIcon icon;
        getImageIconFromFile(QString::fromLatin1(ICON_STRIP), ICON_FRAME_GROUP, icon);
        pitem->setIcon(0, icon);
        pitem->setSizeHint(0, NODE_SIZE_HINT);
        addGroupsToTree(pitem, listGroups, pGroup->m_iID);
    }
}

void AddrBookDlg::setTreeData(quintptr key, int iSortColumn, bool bSortedByUser,
                              Qt::SortOrder enOrder, QTreeWidgetItem* pitem)
{
    if (!pitem)
        return;
    TreeNodeData* pData = new TreeNodeData;
    pData->key = key;
    pData->iSortColumn = iSortColumn;
    pData->bSortedByUser = bSortedByUser;
    pData->enSortOrder = enOrder;
    SetTreeNodeData(pitem, pData);
}

void AddrBookDlg::setRootIcon(QTreeWidgetItem* pitem, const QString& strFile)
{
    if (pitem)
        pitem->setIcon(0, QIcon(QPixmap(pluginFile(strFile))));
}

void AddrBookDlg::getImageIconFromFile(const QString& strPath, int iFrame, QIcon& icon)
{
    // The strip has no file extension: its format is found from the content.
    QImageReader reader(pluginFile(strPath));
    reader.setDecideFormatFromContent(true);
    const QImage imageStrip = reader.read();
    if (imageStrip.isNull()) {
        qCWarning(lcAddrBook, "%s: %s: image strip %s could not be read", AddrBookLog::Now().constData(),
                 __func__, qUtf8Printable(strPath));
        return;
    }
    auto frameAt = [&](int iIndex) {
        QImage imageFrame = imageStrip.copy(ICON_FRAME_SIZE * iIndex, 0, ICON_FRAME_SIZE,
                                            ICON_FRAME_SIZE);
        if (m_bRightToLeft)
            imageFrame = imageFrame.mirrored(true, false);
        return QPixmap::fromImage(imageFrame);
    };
    icon.addPixmap(frameAt(iFrame), QIcon::Normal, QIcon::Off);
    icon.addPixmap(frameAt(iFrame == 0 ? 1 : iFrame), QIcon::Selected, QIcon::Off);
}

void AddrBookDlg::setLocalText()
{
    if (!m_pitemLocalRoot) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    QString strText = tr(QStringLiteral("IDS_LOCAL_PHONEBOOKUI"));
    if (m_bRightToLeft)
        CommonUtils::ParanthesisCorrectionForHeAndAr(strText);
    m_pitemLocalRoot->setText(0, strText);
    setTreeColumnWidth(m_pitemLocalRoot);
}

QString AddrBookDlg::NodeCaption(const QString& strName, int iResult, int iCapacity, int iUsed)
{
    if (iResult != 0 || (iUsed == 0 && iCapacity == 0))
        return strName;
    return strName + QStringLiteral("(%1/%2)").arg(std::max(iUsed, 0)).arg(iCapacity);
}

void AddrBookDlg::setNodeText(QTreeWidgetItem* pitem, _KRVO_EN_PHONEBOOK_MEMORY enType,
                              bool bWithCounts)
{
    if (!pitem)
        return;
    if (!m_pLogic) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    QString strText = AddrBookUICommon::GetNodeText(enType);
    if (bWithCounts) {
        // The logic may leave both unwritten; they are shown only after a successful read.
        int iCapacity = -1;
        int iUsed = -1;
        const int iResult = m_pLogic->GetAddrCapacity(enType, iCapacity, iUsed);
        strText = NodeCaption(strText, iResult, iCapacity, iUsed);
        if (m_bRightToLeft)
            CommonUtils::ParanthesisCorrectionForHeAndAr(strText);
    }
    pitem->setText(0, strText);
    setTreeColumnWidth(pitem);
}

void AddrBookDlg::updateNodes()
{
    if (isNodePresentInTree(m_pitemSimRoot))
        setNodeText(m_pitemSimRoot, PB_MEM_SIM, false);
    if (isNodePresentInTree(m_pitemNvRoot))
        setNodeText(m_pitemNvRoot, PB_MEM_ME, false);
}

void AddrBookDlg::updateGroupInfoInTree(QTreeWidgetItem* pitem, AddrBookGroup* pGroup,
                                        _KRVO_EN_PHONEBOOK_MEMORY enType, quintptr key)
{
    if (!pitem || !pGroup)
        return;
    if (pGroup->m_iMemberCount < 0) {
        qCDebug(lcAddrBook, "%s: %s: node %s had the member count %d", AddrBookLog::Now().constData(),
               __func__, qUtf8Printable(pitem->text(0)), pGroup->m_iMemberCount);
        pGroup->m_iMemberCount = 0;
    }
    if (key == PB_MEM_SIM || key == PB_MEM_ME) {
        if (!m_pLogic)
            return;
        int iCapacity = -1;
        int iUsed = -1;
        m_pLogic->GetAddrCapacity(enType, iCapacity, iUsed);
    }
    QString strName = pGroup->m_strName;
    if (m_bRightToLeft)
        CommonUtils::ParanthesisCorrectionForHeAndAr(strName);
    pitem->setText(0, strName);
    setTreeColumnWidth(pitem);
}

void AddrBookDlg::rePaintTree()
{
    if (!m_ptreePhonebook) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    setLocalText();
    updateNodes();
    if (QTreeWidgetItem* pitemCurrent = m_ptreePhonebook->currentItem())
        m_ptreePhonebook->closePersistentEditor(pitemCurrent, 0);

    for (QTreeWidgetItemIterator it(m_ptreePhonebook); *it; ++it) {
        QTreeWidgetItem* pitem = *it;
        const TreeNodeData* pData = GetTreeNodeData(pitem);
        if (!pData)
            continue;
        if (AddrBookGroup* pGroup = pData->Group()) {
            if (m_pLogic) {
                ADDRBOOK_TRANSACTION(transaction, PB_MEM_LOCAL);
                m_pLogic->GetGroupInfo(PB_MEM_LOCAL, *pGroup);
            }
            updateGroupInfoInTree(pitem, pGroup, PB_MEM_LOCAL, pData->key);
            continue;
        }
        const auto enType = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(pData->key);
        AddrBookGroup groupRoot;
        groupRoot.m_strName = enType == PB_MEM_LOCAL ? tr(QStringLiteral("IDS_LOCAL_PHONEBOOKUI"))
                                                     : AddrBookUICommon::GetNodeText(enType);
        groupRoot.m_iMemberCount = m_pLogic ? m_pLogic->GetAddrRecordCount(enType) : 0;
        updateGroupInfoInTree(pitem, &groupRoot, enType, pData->key);
    }
    m_ptreePhonebook->viewport()->update();
}

void AddrBookDlg::setTreeColumnWidth(QTreeWidgetItem* pitem)
{
    if (!pitem || !m_ptreePhonebook)
        return;
    const QString strCaption = pitem->text(0);
    const QVariant varFont = pitem->data(0, Qt::FontRole);
    const QFont font = varFont.isValid() ? varFont.value<QFont>() : QFont();
    int iAncestors = 0;
    for (QTreeWidgetItem* p = pitem->parent(); p; p = p->parent())
        ++iAncestors;
    const int iNeeded = QFontMetrics(font).horizontalAdvance(strCaption) + strCaption.length()
                        + m_ptreePhonebook->indentation() * (iAncestors + 2);
    pitem->setToolTip(0, iNeeded <= m_ptreePhonebook->width() ? QString() : strCaption);
    if (m_ptreePhonebook->columnWidth(0) < iNeeded)
        m_ptreePhonebook->setColumnWidth(0, iNeeded);
}

void AddrBookDlg::setCorrectTreeWidth()
{
    if (!m_ptreePhonebook)
        return;
    const QMargins margins = m_ptreePhonebook->contentsMargins();
    m_ptreePhonebook->setColumnWidth(0, m_ptreePhonebook->width() - margins.left() - margins.right());
    for (QTreeWidgetItemIterator it(m_ptreePhonebook); *it; ++it)
        setTreeColumnWidth(*it);
}

void AddrBookDlg::OnTreeClicked(QTreeWidgetItem* itemwidget)
{
    ADDRBOOK_LOG_SCOPE();
    if (itemwidget == m_pitemLastClicked)
        return;
    if (itemwidget && !(itemwidget->flags() & Qt::ItemIsEnabled))
        return;

    m_bNewContactAllowed = false;
    if (m_ptableContacts)
        m_ptableContacts->clearSelection();

    m_pitemLastClicked = itemwidget;

    if (m_ptreePhonebook) {
        // From the clicked node: a click made by code has not made it current yet.
        _KRVO_EN_PHONEBOOK_MEMORY enShown = m_ptreePhonebook->m_enShownMemory;
        int iShownGroup = m_ptreePhonebook->m_iShownGroupId;
        int iParentId = 0;
        getGroupAndParentIds(enShown, iShownGroup, iParentId, itemwidget);
        m_ptreePhonebook->m_enShownMemory = enShown;
        m_ptreePhonebook->m_iShownGroupId = iShownGroup;
        m_ptreePhonebook->m_pitemShown = itemwidget;
    }

    swapLocalAndSimRoots(itemwidget);

    if (m_pSearchEdit)
        m_pSearchEdit->clear();

    UpdateTableRecords(itemwidget);

    if (m_ptreePhonebook && itemwidget) {
        m_ptreePhonebook->setCurrentItem(itemwidget);
        itemwidget->setSelected(true);
    }

    if (!m_bCopyMoveRunning && m_pdlgContactForm && m_ptreePhonebook) {
        _KRVO_EN_PHONEBOOK_MEMORY enMemory = PB_MEM_LOCAL;
        int iGroupId = 0;
        getGroupId(enMemory, iGroupId);
        m_pdlgContactForm->setEditMode(enMemory);
    }
}

// The chosen one of the Local and SIM roots moves to the second row, the other to the first.
void AddrBookDlg::swapLocalAndSimRoots(QTreeWidgetItem* pitemClicked)
{
    if (!m_ptreePhonebook || !pitemClicked || !m_pitemLocalRoot || !m_pitemSimRoot)
        return;
    if (!isNodePresentInTree(m_pitemLocalRoot) || !isNodePresentInTree(m_pitemSimRoot))
        return;

    auto reorder = [this](QTreeWidgetItem* pitemFirst, QTreeWidgetItem* pitemSecond) {
        m_ptreePhonebook->takeTopLevelItem(1);
        m_ptreePhonebook->takeTopLevelItem(0);
        m_ptreePhonebook->insertTopLevelItem(0, pitemFirst);
        m_ptreePhonebook->insertTopLevelItem(1, pitemSecond);
    };

    if (pitemClicked == m_pitemLocalRoot) {
        if (m_ptreePhonebook->indexOfTopLevelItem(m_pitemLocalRoot) == 0) {
            reorder(m_pitemSimRoot, m_pitemLocalRoot);
            m_ptreePhonebook->setCurrentItem(m_pitemLocalRoot);
            m_pitemLocalRoot->setExpanded(true);
            m_pitemSimRoot->setExpanded(false);
        }
        // The icons are set on every click of Local, reordered or not.
        setRootIcon(m_pitemSimRoot, QString::fromLatin1(ICON_SIM_DISABLED));
        setRootIcon(m_pitemLocalRoot, QString::fromLatin1(ICON_LOCAL));
    } else if (pitemClicked == m_pitemSimRoot) {
        if (m_ptreePhonebook->indexOfTopLevelItem(m_pitemSimRoot) == 0) {
            reorder(m_pitemLocalRoot, m_pitemSimRoot);
            m_ptreePhonebook->setCurrentItem(m_pitemSimRoot);
            m_pitemSimRoot->setExpanded(true);
            m_pitemLocalRoot->setExpanded(false);
            setRootIcon(m_pitemLocalRoot, QString::fromLatin1(ICON_LOCAL_DISABLED));
            setRootIcon(m_pitemSimRoot, QString::fromLatin1(ICON_SIM));
        }
    }
}

QTreeWidgetItem* AddrBookDlg::getGroupAndParentIds(_KRVO_EN_PHONEBOOK_MEMORY& enType,
                                                   int& iGroupId, int& iParentId,
                                                   QTreeWidgetItem* pitem)
{
    if (!m_ptreePhonebook)
        return nullptr;
    QTreeWidgetItem* pitemUsed = pitem ? pitem : m_ptreePhonebook->currentItem();
    if (!pitemUsed)
        return nullptr;
    const TreeNodeData* pData = GetTreeNodeData(pitemUsed);
    if (!pData)
        return pitemUsed;
    enType = PB_MEM_LOCAL;
    iGroupId = 0;
    if (const AddrBookGroup* pGroup = pData->Group()) {
        iGroupId = pGroup->m_iID;
        iParentId = pGroup->m_iParentID;
    } else {
        enType = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(pData->key);
    }
    return pitemUsed;
}

QTreeWidgetItem* AddrBookDlg::getGroupId(_KRVO_EN_PHONEBOOK_MEMORY& enType, int& iGroupId)
{
    int iParentId = 0;
    getGroupAndParentIds(enType, iGroupId, iParentId, nullptr);
    return m_ptreePhonebook ? m_ptreePhonebook->currentItem() : nullptr;
}

bool AddrBookDlg::isNodePresentInTree(QTreeWidgetItem* pitem)
{
    if (!pitem || !m_ptreePhonebook)
        return false;
    return m_ptreePhonebook->indexOfTopLevelItem(pitem) >= 0;
}

bool AddrBookDlg::isSimorDeviceNodeExist()
{
    // A removed node leaves its pointer null: that memory has no node any more.
    switch (m_enCurrentMemory) {
    case PB_MEM_SIM:
        return isNodePresentInTree(m_pitemSimRoot);
    case PB_MEM_ME:
        return isNodePresentInTree(m_pitemNvRoot);
    default:
        return true;
    }
}

void AddrBookDlg::removeTreeItem(QTreeWidgetItem* pitemParent, QTreeWidgetItem* pitem)
{
    m_bRemovingTreeItem = true;
    disconnectHandlersForTable();
    if (pitemParent && pitem && pitemParent->indexOfChild(pitem) >= 0) {
        pitemParent->takeChild(pitemParent->indexOfChild(pitem));
        // Nothing may keep pointing at the deleted node or its children.
        if (isInSubtree(m_pitemLastClicked, pitem))
            m_pitemLastClicked = nullptr;
        if (m_ptreePhonebook && isInSubtree(m_ptreePhonebook->m_pitemShown, pitem))
            m_ptreePhonebook->m_pitemShown = nullptr;
        freeNodeData(pitem);
        delete pitem;
    }
    connectHandlersForTable();
    m_bRemovingTreeItem = false;
}

bool AddrBookDlg::isInSubtree(const QTreeWidgetItem* pitem, const QTreeWidgetItem* pitemTop)
{
    for (const QTreeWidgetItem* p = pitem; p; p = p->parent()) {
        if (p == pitemTop)
            return true;
    }
    return false;
}

void AddrBookDlg::freeNodeData(QTreeWidgetItem* pitem)
{
    if (!pitem)
        return;
    for (int i = 0; i < pitem->childCount(); ++i)
        freeNodeData(pitem->child(i));
    TreeNodeData* pData = GetTreeNodeData(pitem);
    if (!pData)
        return;
    delete pData->Group();
    delete pData;
    pitem->setData(0, Qt::UserRole, QVariant());
}

void AddrBookDlg::deleteTreeVariantData()
{
    if (!m_ptreePhonebook)
        return;
    for (int i = 0; i < m_ptreePhonebook->topLevelItemCount(); ++i)
        freeNodeData(m_ptreePhonebook->topLevelItem(i));
}

void AddrBookDlg::updateDeviceAndSimNode(bool bCheckSim)
{
    unsigned short usCount = 0;
    int iResult = ADDRBOOK_SDK(KRVO_PBSrv_PBGetMemoryListType, nullptr, &usCount);
    qCDebug(lcAddrBook, "%s: %s: %s: KRVO_PBSrv_PBGetMemoryListType () returned %d number of memory types = %d",
           AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__), __func__, iResult,
           usCount);
    if (iResult != 0 || usCount == 0)
        return;
    QList<unsigned short> listTypes(usCount, 0xFFFF);
    iResult = ADDRBOOK_SDK(KRVO_PBSrv_PBGetMemoryListType, listTypes.data(), &usCount);
    qCDebug(lcAddrBook, "%s: %s: %s: KRVO_PBSrv_PBGetMemoryListType () returned %d number of memory types = %d",
           AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__), __func__, iResult,
           usCount);
    if (usCount == 0)
        return;
    listTypes.resize(std::min<int>(usCount, listTypes.size()));

    for (unsigned short usType : std::as_const(listTypes)) {
        if (usType == PB_MEM_SIM && m_pitemSimRoot)
            enableSimNode(bCheckSim);
        else if (usType == PB_MEM_ME && !isNodePresentInTree(m_pitemNvRoot))
            addNvNode();
    }
}

void AddrBookDlg::enableSimNode(bool bCheckSim)
{
    if (bCheckSim && (!m_pLogic || !m_pLogic->IsSimValidForPB()))
        return;
    qCDebug(lcAddrBook, "%s: %s: %s Sim node added isNeedCheckSim value is:%d", AddrBookLog::Now().constData(),
           AddrBookLog::BaseName(__FILE__), __func__, bCheckSim);
    broadcastMsg(ADDRBOOK_NOTIFY_SIM_NODE, 1, 0);
    m_pitemSimRoot->setFlags(m_pitemSimRoot->flags() | Qt::ItemIsEnabled);
    // What the tree shows: a later "SIM invalid" must find the SIM connected.
    m_bSimConnected = true;
    hideMultiModeNode(m_pitemSimRoot);
}

void AddrBookDlg::addNvNode()
{
    qCDebug(lcAddrBook, "%s: %s: %s NV node added", AddrBookLog::Now().constData(),
           AddrBookLog::BaseName(__FILE__), __func__);
    broadcastMsg(ADDRBOOK_NOTIFY_NV_NODE, 1, 0);
    if (!m_pitemNvRoot)
        addTreeNode(&m_pitemNvRoot, PB_MEM_ME);
    hideMultiModeNode(m_pitemNvRoot);
}

void AddrBookDlg::hideMultiModeNode(QTreeWidgetItem* pitem)
{
    ADDRBOOK_SDK(KRVO_DevSrv_GetMultiModeCardStatus, &m_bMultiModeCard, nullptr, nullptr, nullptr);
    if (pitem && pitem->treeWidget())
        pitem->setHidden(m_bMultiModeCard && m_bHideMultiModeNodes);
}

// ---------------------------------------------------------------------------------------
// Contact table

void AddrBookDlg::UpdateTableRecords(QTreeWidgetItem* item)
{
    ADDRBOOK_LOG_SCOPE();
    if (!item || m_bRemovingTreeItem)
        return;
    const TreeNodeData* pData = GetTreeNodeData(item);
    if (!pData)
        return;
    _KRVO_EN_PHONEBOOK_MEMORY enType = PB_MEM_LOCAL;
    int iGroupId = 0;
    if (const AddrBookGroup* pGroup = pData->Group())
        iGroupId = pGroup->m_iID;
    else
        enType = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(pData->key);

    if (m_ptableContacts) {
        if (m_bSaveTableState)
            saveTableState();
        // The replaced table lives on, detached, until the next rebuild: one of its own
        // signals may be what led here.
        clearTable(m_ptablePrevious);
        delete m_ptablePrevious;
        m_ptablePrevious = m_ptableContacts;
        m_ptablePrevious->setParent(nullptr);
        m_ptableContacts = nullptr;
        createNewTable();
        createNewRightPane();
    }

    constructTable(enType);
    m_bNewContactAllowed = false;
    startThreadAndUpdateTable(enType, iGroupId);

    if (m_ptableContacts) {
        int iColumns = 0;
        getColumnCount(m_enTableMemory, iColumns);
        m_ptableContacts->setColumnCount(iColumns);
        m_ptableContacts->setShowGrid(false);
        m_ptableContacts->horizontalHeader()->setStretchLastSection(true);
        m_ptableContacts->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_ptableContacts->setSelectionMode(QAbstractItemView::ExtendedSelection);
        setNoRecordPreview();
        m_ptableContacts->horizontalHeader()->setSortIndicatorShown(true);
        m_ptableContacts->setCurrentIndex(QModelIndex());
        if (m_bSortPreserve)
            restoreTableState();
    }
}

void AddrBookDlg::saveTableState()
{
    qCDebug(lcAddrBook, "%s: %s: state saved", AddrBookLog::Now().constData(), __func__);
    m_listColumnWidths.clear();
    for (int c = 0; c < m_ptableContacts->columnCount(); ++c)
        m_listColumnWidths.append(m_ptableContacts->columnWidth(c));
    QHeaderView* pHeader = m_ptableContacts->horizontalHeader();
    if (pHeader->isSortIndicatorShown())
        m_iSortColumn = pHeader->sortIndicatorSection();
    m_enSortOrder = pHeader->sortIndicatorOrder();
    m_bSaveTableState = false;
}

void AddrBookDlg::restoreTableState()
{
    qCDebug(lcAddrBook, "%s: %s: state restored", AddrBookLog::Now().constData(), __func__);
    const int iCount = std::min<int>(m_ptableContacts->columnCount(), m_listColumnWidths.size());
    for (int c = 0; c < iCount; ++c)
        m_ptableContacts->setColumnWidth(c, m_listColumnWidths.at(c));
    m_ptableContacts->horizontalHeader()->setSortIndicator(m_iSortColumn, m_enSortOrder);
    m_bSaveTableState = true;
}

void AddrBookDlg::setNoRecordPreview()
{
    m_bPreviewEmpty = true;
    if (m_ptextPreview) {
        m_ptextPreview->setText(QStringLiteral("<HTML>") + tr(QStringLiteral("IDS_NORECORDSELECT"))
                                + QStringLiteral("<HTML/>"));
    }
}

void AddrBookDlg::createNewTable()
{
    delete m_ptableContacts;
    m_ptableContacts = nullptr;
    if (!m_psplitterPreview) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    m_ptableContacts = new AddrBookTableWidget(m_psplitterPreview);

    delete m_pwidgetTableContainer;
    m_pwidgetTableContainer = new QWidget();
    m_pwidgetTableContainer->setFixedSize(143, 70);
    m_pwidgetTableContainer->setObjectName(QStringLiteral("AddrBookUIPlugin_widgetleft"));
    m_playoutTableContainer = new QVBoxLayout(m_pwidgetTableContainer);
    m_playoutTableContainer->setContentsMargins(0, 0, 0, 0);
    m_playoutTableContainer->setAlignment(Qt::Alignment(0xA4));
    m_ptableContacts->setContentsMargins(0, 0, 0, 0);
    m_ptableContacts->setObjectName(QStringLiteral("AddrBookUIPlugin_ContactTable"));
    m_playoutTableContainer->addWidget(m_ptableContacts);
    m_psplitterPreview->addWidget(m_pwidgetTableContainer);

    TableDelegate* pDelegate = new TableDelegate(m_ptableContacts);
    m_ptableContacts->setItemDelegate(pDelegate);
    connect(pDelegate, &QAbstractItemDelegate::closeEditor, this, &AddrBookDlg::OnTableEditorClosed);
}

void AddrBookDlg::getColumnCount(_KRVO_EN_PHONEBOOK_MEMORY enType, int& iCount)
{
    iCount = 0;
    if (!m_pLogic)
        return;
    QList<AddrBookField> listFields;
    m_pLogic->GetAllFields(listFields, enType);
    iCount = listFields.size();
}

void AddrBookDlg::constructTable(_KRVO_EN_PHONEBOOK_MEMORY enType)
{
    int iColumns = 0;
    getColumnCount(enType, iColumns);
    QList<QString> listNames;
    if (m_pLogic)
        m_pLogic->GetFieldNames(enType, listNames);
    if (!m_ptableContacts)
        return;

    m_ptableContacts->setColumnCount(iColumns);
    m_ptableContacts->setSortingEnabled(false);
    m_ptableContacts->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (!listNames.isEmpty()) {
        for (int c = 0; c < iColumns; ++c) {
            constructTableHeader(c, c < listNames.size() ? tr(listNames.at(c)) : QString());
            m_ptableContacts->setColumnWidth(c, COLUMN_WIDTH);
        }
    }
    QHeaderView* pHeader = m_ptableContacts->horizontalHeader();
    pHeader->hide();
    for (int c = 1; c < iColumns; ++c)
        m_ptableContacts->setColumnHidden(c, true);
    // Columns the fill leaves at width 0 must stay at 0 (Qt 6 would hold them at a font-based
    // minimum).
    pHeader->setMinimumSectionSize(0);
    pHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pHeader->setTextElideMode(Qt::ElideRight);
    pHeader->setSortIndicatorShown(true);
    pHeader->setStretchLastSection(true);
    m_ptableContacts->setTabKeyNavigation(false);
    m_ptableContacts->setColumnCount(iColumns);
    m_ptableContacts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows are made 16 pixels high as they come; starting there spares re-laying every row.
    m_ptableContacts->verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    m_ptableContacts->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
}

UITableItem* AddrBookDlg::constructTableHeader(int iColumn, const QString& strCaption)
{
    UITableItem* pitem = new UITableItem();
    if (m_ptableContacts) {
        m_ptableContacts->setHorizontalHeaderItem(iColumn, pitem);
        m_ptableContacts->verticalHeader()->hide();
    }
    pitem->setData(Qt::DisplayRole, strCaption);
    return pitem;
}

void AddrBookDlg::startThreadAndUpdateTable(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId)
{
    m_enTableMemory = enType;
    if (m_pReadThread) {
        m_pReadThread->StopOperation();
        m_pOldReadThread = m_pReadThread;
    }
    m_pReadThread = new AddrBookThread();
    if (m_pOldReadThread) {
        // The old reader never waits for this thread, so it ends at its next record. Its
        // connections stay until then: a record it sends meanwhile must still reach the
        // window, which drops it by its sender and frees it. What it queued is still on its
        // way, and its address must not be reused by a later reader before that has been
        // dropped, so it is deleted after those rows.
        m_pOldReadThread->wait();
        disconnect(m_pOldReadThread, nullptr, nullptr, nullptr);
        m_pOldReadThread->deleteLater();
        m_pOldReadThread = nullptr;
    }
    connect(m_pReadThread, &QThread::finished, this, &AddrBookDlg::OnReadFinished);
    connect(m_pReadThread, &AddrBookThread::addContacts, this, &AddrBookDlg::OnAddContactToTable);

    int iColumns = 0;
    getColumnCount(enType, iColumns);
    m_pReadThread->SetOperation(ADDRBOOK_OPERATION_READ_TABLE, enType, QList<AddrBookRecord>(),
                                iGroupId);
    m_pReadThread->SetReadOperation(m_ptableContacts, iColumns);
    m_pReadThread->start(QThread::InheritPriority);
    connectHandlersForTable();
}

UITableItem* AddrBookDlg::newCell(_KRVO_EN_PHONEBOOK_MEMORY enType, int iRecordId, int iGroupId,
                                  const QString& strValue, bool bEditable) const
{
    UITableItem* pitem = new UITableItem(strValue);
    pitem->setData(Qt::TextAlignmentRole, CELL_ALIGNMENT);
    if (!bEditable)
        pitem->setFlags(pitem->flags() & ~Qt::ItemIsEditable);
    TableRowData* pData = new TableRowData;
    pData->iMemory = enType;
    pData->iRecordId = iRecordId;
    pData->iGroupId = iGroupId;
    SetTableRowData(pitem, pData);
    return pitem;
}

void AddrBookDlg::OnAddContactToTable(int enType, quintptr iData, int iGroupid, int /*iCurrentRow*/,
                                      int iColumnCount)
{
    // The record is this slot's, whatever happens to the row.
    std::unique_ptr<AddrBookRecord> pRecord(reinterpret_cast<AddrBookRecord*>(iData));
    if (!pRecord)
        return;
    if (m_bDestroying || sender() != m_pReadThread || !m_ptableContacts)
        return;

    if (m_enReadOperation == ADDRBOOK_OPERATION_SEARCH_TABLE) {
        if (iColumnCount < 1)
            return;
        // A value the record lacks counts as empty, so an empty search text keeps every record.
        bool bMatch = false;
        for (int c = 0; c < iColumnCount && !bMatch; ++c)
            bMatch = pRecord->m_listData.value(c).contains(m_strSearchText, Qt::CaseInsensitive);
        if (!bMatch)
            return;
    }

    const int iRow = m_ptableContacts->rowCount();
    m_ptableContacts->insertRow(iRow);
    const auto enMemory = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(enType);
    for (int c = 0; c < iColumnCount; ++c) {
        QString strValue = oneLine(pRecord->m_listData.value(c));
        if (m_bRightToLeft)
            CommonUtils::ParanthesisCorrectionForHeAndAr(strValue);
        m_ptableContacts->setItem(iRow, c,
                                  newCell(enMemory, pRecord->m_iID, iGroupid, strValue, false));
        if (c > 0) {
            m_ptableContacts->setColumnHidden(c, true);
            m_ptableContacts->setColumnWidth(c, 0);
        }
    }
    m_ptableContacts->setRowHeight(iRow, ROW_HEIGHT);
    if (m_ptableContacts->columnCount() != std::max(iColumnCount, 0))
        m_ptableContacts->setColumnCount(std::max(iColumnCount, 0));
}

void AddrBookDlg::OnReadFinished()
{
    ADDRBOOK_LOG_SCOPE();
    if (m_bDestroying || sender() != m_pReadThread) {
        qCDebug(lcAddrBook, "%s: %s: Do not handle", AddrBookLog::Now().constData(), __func__);
        return;
    }
    if (m_ptableContacts) {
        if (m_bSortPreserve)
            restoreTableState();
        int iColumns = 0;
        getColumnCount(m_enTableMemory, iColumns);
        for (int c = 0; c < iColumns; ++c) {
            qCDebug(lcAddrBook, "column number is %d, ColumnWidth is %d", c, m_ptableContacts->columnWidth(c));
            m_ptableContacts->setColumnHidden(c, false);
        }
        m_ptableContacts->setColumnCount(iColumns);
        if (m_enReadOperation == ADDRBOOK_OPERATION_SEARCH_TABLE)
            m_enReadOperation = ADDRBOOK_OPERATION_NONE;
    }
    checkMaxCapacity(m_enTableMemory, false);
    if (!showCurrentRowPreview()) {
        m_bDeletingContacts = false;
        return;
    }
    OnTableItemSelectionChanged();
    m_bDeletingContacts = false;
}

void AddrBookDlg::OnHeaderClicked(int iLogicalIndex)
{
    if (!m_ptreePhonebook || !m_ptableContacts)
        return;
    if (TreeNodeData* pData = GetTreeNodeData(m_ptreePhonebook->currentItem())) {
        pData->bSortedByUser = true;
        pData->iSortColumn = iLogicalIndex;
        pData->enSortOrder = m_ptableContacts->horizontalHeader()->sortIndicatorOrder();
    }
    m_ptableContacts->activateWindow();
    m_ptableContacts->viewport()->update();
}

void AddrBookDlg::clearTable(AddrBookTableWidget* ptable)
{
    if (!ptable)
        return;
    clearTableRows(ptable);
    delete ptable->itemDelegate();
    for (int c = 0; c < ptable->columnCount(); ++c)
        delete ptable->takeHorizontalHeaderItem(c);
}

// Frees the rows and their cell records; the table keeps its columns and delegate.
void AddrBookDlg::clearTableRows(AddrBookTableWidget* ptable)
{
    if (!ptable)
        return;
    for (int r = 0; r < ptable->rowCount(); ++r) {
        for (int c = 0; c < ptable->columnCount(); ++c) {
            QTableWidgetItem* pitem = ptable->item(r, c);
            delete GetTableRowData(pitem);
        }
    }
    // Removing the rows deletes their cells in one go.
    ptable->setRowCount(0);
}

void AddrBookDlg::addContactToTable(_KRVO_EN_PHONEBOOK_MEMORY enType, const AddrBookRecord& record,
                                    int iGroupId, int& iRow)
{
    if (!m_ptableContacts)
        return;
    m_ptableContacts->insertRow(0);
    iRow = 0;
    m_ptableContacts->setRowHeight(0, ROW_HEIGHT);
    int iColumns = 0;
    getColumnCount(enType, iColumns);
    for (int c = 0; c < iColumns; ++c) {
        m_ptableContacts->setItem(0, c, newCell(enType, record.m_iID, iGroupId,
                                                oneLine(record.m_listData.value(c)), true));
        if (c > 0) {
            m_ptableContacts->setColumnHidden(c, true);
            m_ptableContacts->setColumnWidth(c, 0);
        }
    }
}

void AddrBookDlg::setTableContent(_KRVO_EN_PHONEBOOK_MEMORY enType, const AddrBookRecord& record)
{
    if (!m_ptableContacts || m_iEditedRow == -1)
        return;
    int iColumns = 0;
    getColumnCount(enType, iColumns);
    for (int c = 0; c < iColumns; ++c) {
        if (QTableWidgetItem* pitem = m_ptableContacts->item(m_iEditedRow, c))
            pitem->setText(oneLine(record.m_listData.value(c)));
    }
}

void AddrBookDlg::getFieldNames()
{
    m_listFieldNames.clear();
    if (m_pLogic)
        m_pLogic->GetFieldNames(m_enTableMemory, m_listFieldNames);
}

void AddrBookDlg::connectHandlersForTable()
{
    if (!m_ptableContacts)
        return;
    connect(m_ptableContacts->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &AddrBookDlg::OnHeaderClicked, Qt::UniqueConnection);
    // Unique: a table is connected again after a tree node was removed.
    connect(m_ptableContacts, &QTableWidget::itemSelectionChanged, this,
            &AddrBookDlg::OnTableItemSelectionChanged, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::emptyAreaRightClicked, this,
            &AddrBookDlg::OnTableEmptyAreaRightClicked, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::mouseDoubleClicked, this,
            &AddrBookDlg::OnButtonClickedEditContact, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::editContact, this,
            &AddrBookDlg::OnButtonClickedEditContact, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::newContact, this,
            &AddrBookDlg::OnButtonClickedNewContact, Qt::UniqueConnection);
    connect(m_ptableContacts, &QTableWidget::itemClicked, this, &AddrBookDlg::OnTableItemClicked,
            Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::deleteContact, this,
            &AddrBookDlg::OnButtonClickedDeleteContact, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::dragTargetChanged, this,
            &AddrBookDlg::OnDragTargetChanged, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::showHideSearchControl, this,
            &AddrBookDlg::OnShowHideSearchBox, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::sendMessage, this,
            &AddrBookDlg::OnButtonClickedSendSMS, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::importMOO, this,
            &AddrBookDlg::OnBnClickedBtnMOO, Qt::UniqueConnection);
    connect(m_ptableContacts, &AddrBookTableWidget::importMOE, this,
            &AddrBookDlg::OnBnClickedBtnMOE, Qt::UniqueConnection);
    if (checkPluginLoad(QString::fromLatin1(HostPluginId::VoiceCall)))
        connect(m_ptableContacts, &AddrBookTableWidget::makeCall, this,
                &AddrBookDlg::OnButtonClickedCall, Qt::UniqueConnection);
}

// Cuts only the table's connections to the window: the table's own internal ones stay.
void AddrBookDlg::disconnectHandlersForTable()
{
    if (!m_ptableContacts)
        return;
    disconnect(m_ptableContacts, nullptr, this, nullptr);
    disconnect(m_ptableContacts->horizontalHeader(), nullptr, this, nullptr);
}
