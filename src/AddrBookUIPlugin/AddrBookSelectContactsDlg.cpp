/*
 * Lets the user pick phone numbers from a tree of the local, SIM and device phonebooks, either one
 * number or, in multi mode, a table of them. InitDlg builds the widgets and starts a local reader;
 * when it finishes, OnInitTreeFinished starts the group reader, then a second one for ungrouped
 * contacts, and a reader for a SIM or device node. Readers hand results over by signals, and the
 * slots here build the tree nodes on the window's side and report back with
 * SetSlotExecutionStatus. m_hashNodeIndex finds the node a result belongs under, and
 * m_iRunningChains tells when the loads are done, so that preselected numbers can be completed
 * from the tree. Exec blocks until the frame closes; GetButtonClicked and GetRecords are for after
 * it.
 */
#include "AddrBookSelectContactsDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "AddrBookNumberLayout.h"
#include "AddrBookThread.h"
#include "AddrBookTransaction.h"
#include "AddrBookUICommon.h"
#include "Change.h"
#include "CommonUtils.h"
#include "ExtendDialog.h"
#include "SCDelegate.h"
#include "UITableItem.h"

namespace {

const int kColumnCount = 3;
// The number cell identifies a row: the duplicate check, the completion of preselected rows and
// GetRecords all go by it.
const int kNumberColumn = 2;
// Fills the memory list before the SDK writes to it, so an entry left unwritten equals none of the
// memories compared with it.
const unsigned short kNoMemory = 0xFFFF;

// Field types as they stand in AddrBookField::m_strType. They are compared with profile data and
// are not captions, so they must not be translated.
const QLatin1String kTypeName("Name");
const QLatin1String kTypeMobile("Mobile");
const QLatin1String kTypeNumber("Number");

// Characters from the combining marks on can join their neighbours into one glyph: a text
// holding one is measured exactly, never by the sum of its characters' advances.
constexpr char16_t kFirstShaped = 0x0300;

bool isPhoneType(const QString& strType)
{
    return strType == kTypeMobile || strType == kTypeNumber;
}

// Pointers travel through signals and item data as quintptr. Nothing checks the type here, so the
// caller must know what the address points to and that the object still lives.
template <typename T>
T* fromAddress(quintptr address)
{
    return reinterpret_cast<T*>(address);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Construction and teardown

AddrBookSelectContactsDlg::AddrBookSelectContactsDlg()
    : QWidget(nullptr)
    , m_pcomboNumberType(nullptr)
    , m_pbuttonAdd(nullptr)
    , m_pbuttonRemove(nullptr)
    , m_plabelTotal(nullptr)
    , m_pbuttonOK(nullptr)
    , m_pbuttonCancel(nullptr)
    , m_ptable(nullptr)
    , m_playoutLeft(nullptr)
    , m_playoutMiddle(nullptr)
    , m_playoutRight(nullptr)
    , m_playoutMain(nullptr)
    , m_playoutButtons(nullptr)
    , m_plogic(nullptr)
    , m_plocalNode(nullptr)
    , m_psimNode(nullptr)
    , m_pdeviceNode(nullptr)
    , m_bSimUsable(false)
    , m_bOKClicked(false)
    , m_bMulti(true)
    , m_iRunningChains(0)
    , m_pgroupReader(nullptr)
    , m_psimReader(nullptr)
    , m_pdeviceReader(nullptr)
    , m_pungroupedReader(nullptr)
    , m_bHideOnMultiModeCard(false)
    , m_plocalReader(nullptr)
{
    // Read once per window. Only the exact text "true" turns the hiding on; a missing setting or
    // another spelling leaves it off.
    m_bHideOnMultiModeCard = CommonUtils::GetSettings(QStringLiteral("DualModeCard"),
                                                      QStringLiteral("HideDoubleModeCardNode"))
        == QLatin1String("true");
}

// The order matters: readers first, then the tree items with their data, then groups and index,
// and the widgets last, because freeTree reaches the items through the tree widget.
AddrBookSelectContactsDlg::~AddrBookSelectContactsDlg()
{
    ADDRBOOK_LOG_SCOPE();
    // The readers use the groups (job 12) and name the memory nodes in their results:
    // they go first.
    stopReaders();
    freeTree();

    m_listUngroupedRecords.clear();
    qDeleteAll(m_listGroups);
    m_listGroups.clear();
    m_listLocalCaptionIds.clear();
    m_listLocalCaptionTexts.clear();
    // The hash holds plain pointers, so the entries of an index and the index itself have to be
    // deleted by hand. Clearing the hash alone would free neither.
    for (GroupIndex* pindex : std::as_const(m_hashNodeIndex)) {
        qDeleteAll(*pindex);
        delete pindex;
    }
    m_hashNodeIndex.clear();

    // The widgets and layouts are children of the main widget, which is the frame's.
    delete m_pmainWidget.data();
    // Both are guarded pointers. If the frame's parent already deleted the frame and its children,
    // they read null here and the deletes do nothing.
    delete m_pframe.data();
}

// Ends the readers that are still held, retired ones included, and returns once their threads are
// gone. It blocks the calling thread, so it belongs to teardown; during normal use retireReader
// stops a reader without waiting.
void AddrBookSelectContactsDlg::stopReaders()
{
    QList<AddrBookThread*> listReaders = {m_plocalReader, m_pungroupedReader, m_pgroupReader,
                                          m_pdeviceReader, m_psimReader};
    listReaders.append(m_listRetiredReaders);
    // All are told to stop before the first wait, so they wind down side by side and the total
    // wait is about that of the slowest one, not the sum.
    for (AddrBookThread* preader : std::as_const(listReaders)) {
        if (preader)
            preader->StopOperation();
    }
    for (AddrBookThread* preader : std::as_const(listReaders)) {
        if (!preader)
            continue;
        // The slots normally make this call after handling a result. This thread is about to block
        // in wait() and will run no more slots, so the call is made here in their place.
        preader->SetSlotExecutionStatus();
        preader->wait();
        delete preader;
    }
    m_plocalReader = m_pungroupedReader = m_pgroupReader = m_pdeviceReader = m_psimReader =
        nullptr;
    m_listRetiredReaders.clear();
}

// Deletes the items together with their LeafNodeData, which the tree widget knows nothing of.
// Besides the items in the tree it covers those outside it: detached memory nodes, replaced nodes
// and groups still waiting for a parent.
void AddrBookSelectContactsDlg::freeTree()
{
    // A frame deleted by its parent took the tree and its items with it.
    if (!m_ptree)
        return;
    // The roots are gathered before anything is deleted, since deleting a top-level item shifts
    // the indexes of those after it.
    QList<QTreeWidgetItem*> listRoots;
    for (int i = 0; i < m_ptree->topLevelItemCount(); ++i)
        listRoots.append(m_ptree->topLevelItem(i));
    listRoots << m_plocalNode << m_psimNode << m_pdeviceNode;
    listRoots.append(m_listRetiredNodes);
    for (const WaitingGroup& waiting : std::as_const(m_listWaitingGroups))
        listRoots.append(waiting.m_pnode);
    // A memory node that is in the tree is listed twice, once as a top-level item and once through
    // its member. The set keeps it from being deleted a second time; it compares addresses and
    // does not touch the items.
    QSet<QTreeWidgetItem*> setDone;
    for (QTreeWidgetItem* pnode : std::as_const(listRoots)) {
        if (!pnode || setDone.contains(pnode))
            continue;
        setDone.insert(pnode);
        deleteNode(pnode);
    }
    m_plocalNode = m_psimNode = m_pdeviceNode = nullptr;
    m_listRetiredNodes.clear();
    m_listWaitingGroups.clear();
}

// ---------------------------------------------------------------------------------------
// Interface of the window

void AddrBookSelectContactsDlg::InitDlg(QWidget* /*pparent*/, AddrBookLogic* plogic,
                                        bool bMulti, FIELD_TYPE /*enFieldType*/,
                                        QList<QString> listNumbers)
{
    // The steps build on one another: the mode decides which widgets exist, the captions must be
    // there before the combo box is filled, and the tree before its signals are connected. The
    // local reader is started in initTree, but its finished() is delivered through the event loop,
    // so no result arrives before this method returns.
    ADDRBOOK_LOG_SCOPE();
    m_bMulti = bMulti;
    m_pmainWidget = new QWidget();
    m_pframe = new ExtendDialog(QApplication::activeWindow(), Qt::WindowCloseButtonHint,
                                ExtendDialog::WidgetTypeDialog, false);
    m_listPreselected = listNumbers;
    if (!m_pframe || !m_pmainWidget) {
        AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__);
        return;
    }
    m_plogic = plogic;
    if (!createCommonUIElements())
        return;

    m_pframe->AddMainWidget(m_pmainWidget);
    setObjectNames();
    m_pframe->setWindowModality(Qt::ApplicationModal);
    if (m_bMulti)
        m_pframe->setFixedSize(591, 438);
    else
        m_pframe->setFixedSize(389, 405);
    m_pframe->setWindowTitle(trId("IDS_ADDR_NUMDLG_TITLE"));

    if (m_plogic)
        m_plogic->GetFieldNames(PB_MEM_LOCAL, m_listLocalCaptionIds);
    // Kept in the same order as the local fields, because fillComboBox and AddRecordNodes look a
    // caption up by the index of its field.
    m_listLocalCaptionTexts.clear();
    for (const QString& strId : std::as_const(m_listLocalCaptionIds))
        m_listLocalCaptionTexts.append(tr(strId));
    fillComboBox();

    layoutElements();
    checkSimStatus();
    initTree();
    m_ptree->setSelectionBehavior(QAbstractItemView::SelectItems);

    connectSignals();
    // The tree has just an empty Local node at this point, so the numbers go into the table as
    // bare rows. SetPrerecordSet completes them once the phonebooks are loaded.
    SetInitialPrerecordSet(m_bMulti, m_listPreselected);
}

void AddrBookSelectContactsDlg::Exec()
{
    ADDRBOOK_LOG_SCOPE();
    setParent(CommonUtils::GetMainWindow(), Qt::Dialog | Qt::WindowTitleHint
                  | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // exec() runs an event loop in which the frame can be deleted by its parent; the guarded copy
    // is checked before use and the member is not needed afterwards.
    QPointer<ExtendDialog> pframe = m_pframe;
    if (!pframe)
        return;
    pframe->raise();
    pframe->exec();
}

bool AddrBookSelectContactsDlg::GetButtonClicked() const
{
    // Starts out false and is set by the OK button alone, so closing the frame by its title bar
    // counts as a cancel.
    return m_bOKClicked;
}

void AddrBookSelectContactsDlg::GetRecords(QList<QString>& listNumbers)
{
    // After OK in multi mode the result is the number column of the table, in its current sort
    // order. Single mode gives the number of the current tree item whichever button closed the
    // frame, so the caller needs GetButtonClicked to tell whether it was confirmed.
    listNumbers.clear();
    if (m_bMulti && m_bOKClicked && m_ptable) {
        for (int iRow = 0; iRow < m_ptable->rowCount(); ++iRow) {
            const QTableWidgetItem* pitem = m_ptable->item(iRow, kNumberColumn);
            if (pitem && !pitem->text().isEmpty())
                listNumbers.append(pitem->text());
        }
        return;
    }
    if (!m_ptree)
        return;
    // A contact node gives the number chosen by contactNumber, a number node its own. A group, a
    // memory node or no current item leaves the list empty.
    const LeafNodeData* pdata = leafData(m_ptree->currentItem());
    if (pdata && (pdata->m_iKind == NodeKindContact || pdata->m_iKind == NodeKindNumber))
        listNumbers.append(pdata->m_strNumber);
}

QString AddrBookSelectContactsDlg::tr(const QString& strId)
{
    return Change::tr(strId, QStringLiteral("AddrBookUIPlugin"));
}

QString AddrBookSelectContactsDlg::trId(const char* pszId)
{
    return tr(QString::fromLatin1(pszId));
}

void AddrBookSelectContactsDlg::OnOKButtonClicked()
{
    // Set before the close, because closing ends the exec() the caller is blocked in, and the flag
    // is read after that.
    m_bOKClicked = true;
    if (m_pframe)
        m_pframe->close();
}

void AddrBookSelectContactsDlg::OnCancelButtonClicked()
{
    m_bOKClicked = false;
    if (m_pframe)
        m_pframe->close();
}

void AddrBookSelectContactsDlg::OnHeaderClicked(int /*iColumn*/)
{
    if (m_ptable)
        m_ptable->viewport()->update();
}

void AddrBookSelectContactsDlg::OnComboBoxIndexChanged(const QString& strText)
{
    // The type decides which numbers checkChildState ticks below a clicked contact, group or
    // memory node. Ticks already set stay as they are.
    m_strNumberType = strText;
}

// ---------------------------------------------------------------------------------------
// Building the dialog

bool AddrBookSelectContactsDlg::createCommonUIElements()
{
    // In single mode the table, its buttons, the label and the combo box are not created and their
    // members stay null. Later methods use these null members as the sign that there is no table
    // to work on.
    m_ptree = new QTreeWidget(m_pmainWidget);
    m_pbuttonOK = new QPushButton(m_pmainWidget);
    m_pbuttonCancel = new QPushButton(m_pmainWidget);
    m_playoutLeft = new QVBoxLayout();
    if (m_bMulti) {
        m_pcomboNumberType = new QComboBox(m_pmainWidget);
        m_pcomboNumberType->hide();
        m_pbuttonAdd = new QPushButton(m_pmainWidget);
        m_pbuttonRemove = new QPushButton(m_pmainWidget);
        m_plabelTotal = new QLabel(m_pmainWidget);
        m_ptable = new QTableWidget(m_pmainWidget);
        m_playoutMiddle = new QVBoxLayout();
        m_playoutRight = new QVBoxLayout();
    }
    // Made with the main widget as parent, this layout becomes that widget's layout. The others
    // have no parent yet and are taken over when they are added to it or to one another.
    m_playoutMain = new QHBoxLayout(m_pmainWidget);
    m_playoutButtons = new QHBoxLayout();

    // The list holds null for the add and remove buttons in single mode, hence the check inside
    // the loop.
    for (QPushButton* pbutton : {m_pbuttonOK, m_pbuttonCancel, m_pbuttonAdd, m_pbuttonRemove}) {
        if (!pbutton)
            continue;
        pbutton->setCursor(Qt::PointingHandCursor);
        pbutton->setFocusPolicy(Qt::NoFocus);
    }
    if (!m_pbuttonOK || !m_pbuttonCancel) {
        AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__);
        return false;
    }
    if (m_bMulti && (!m_pbuttonAdd || !m_pbuttonRemove)) {
        AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__);
        return false;
    }
    return true;
}

void AddrBookSelectContactsDlg::setObjectNames()
{
    if (m_ptree && m_pbuttonOK && m_pbuttonCancel && m_playoutLeft && m_playoutMain
        && m_playoutButtons) {
        m_ptree->setObjectName(QStringLiteral("AddrBookUIPlugin_selectContacts_treeContacts"));
        m_pbuttonOK->setObjectName(QStringLiteral("AddrBookUIPlugin_selectContacts_buttonOK"));
        m_pbuttonCancel->setObjectName(
            QStringLiteral("AddrBookUIPlugin_selectContacts_buttonCancel"));
        m_playoutLeft->setObjectName(QStringLiteral("AddrBookUIPlugin_selectContacts_vlayoutLeft"));
        m_playoutMain->setObjectName(QStringLiteral("AddrBookUIPlugin_selectContacts_hlayoutMain"));
        m_playoutButtons->setObjectName(
            QStringLiteral("AddrBookUIPlugin_selectContacts_hlayoutButtons"));
    }
    // These widgets exist in multi mode only, so the whole block is skipped in single mode.
    if (m_pcomboNumberType && m_pbuttonAdd && m_pbuttonRemove && m_plabelTotal && m_ptable
        && m_playoutMiddle && m_playoutRight) {
        m_pcomboNumberType->setObjectName(
            QStringLiteral("AddrBookUIPlugin_selectContacts_comboNumberType"));
        m_pbuttonAdd->setObjectName(QStringLiteral("AddrBookUIPlugin_selectContacts_buttonAdd"));
        m_pbuttonRemove->setObjectName(
            QStringLiteral("AddrBookUIPlugin_selectContacts_buttonRemove"));
        m_plabelTotal->setObjectName(QStringLiteral("AddrBookUIPlugin_selectContacts_labelTotal"));
        m_ptable->setObjectName(QStringLiteral("AddrBookUIPlugin_selectContacts_tableContacts"));
        m_playoutMiddle->setObjectName(
            QStringLiteral("AddrBookUIPlugin_selectContacts_vlayoutMiddleButtons"));
        m_playoutRight->setObjectName(
            QStringLiteral("AddrBookUIPlugin_selectContacts_vlayoutRight"));
    }
}

void AddrBookSelectContactsDlg::layoutElements()
{
    // Text and size of the shared widgets come first; the layout of the mode then places them.
    // Exactly one of the two mode layouts may run, as both put the same tree and button row into
    // place.
    m_ptree->setFixedHeight(317);
    m_pbuttonOK->setText(trId("IDS_BUTTON_OK"));
    m_pbuttonCancel->setText(trId("IDS_BUTTON_CANCEL"));
    for (QPushButton* pbutton : {m_pbuttonOK, m_pbuttonCancel})
        pbutton->setFixedSize(75, 23);
    if (m_bMulti)
        layoutMultiMode();
    else
        layoutSingleMode();
    m_playoutMain->setContentsMargins(14, 14, 14, 14);
}

// Both modes share this row and differ in the gap between the buttons, 40 pixels or 8. The leading
// stretch pushes the buttons to the right edge.
void AddrBookSelectContactsDlg::layoutButtonRow(int iSpacing)
{
    m_playoutButtons->addStretch();
    m_playoutButtons->addWidget(m_pbuttonOK);
    m_playoutButtons->addWidget(m_pbuttonCancel);
    m_playoutButtons->setSpacing(iSpacing);
}

void AddrBookSelectContactsDlg::layoutMultiMode()
{
    m_playoutLeft->addWidget(m_pcomboNumberType);
    m_playoutLeft->addWidget(m_ptree);
    m_playoutLeft->addSpacing(26);

    m_pbuttonAdd->setText(trId("IDS_ADDR_NUMDLG_ALL"));
    m_pbuttonAdd->setMaximumWidth(45);
    m_pbuttonRemove->setText(trId("IDS_ADDR_NUMDLG_REVERSE"));
    m_pbuttonRemove->setMaximumWidth(45);
    // The free height is split 1 to 2 above and below the buttons, so they sit about a third of
    // the way down rather than in the middle.
    m_playoutMiddle->addStretch(1);
    m_playoutMiddle->addWidget(m_pbuttonAdd);
    m_playoutMiddle->addWidget(m_pbuttonRemove);
    m_playoutMiddle->addStretch(2);
    m_playoutMiddle->setSpacing(22);

    layoutButtonRow(40);
    m_playoutRight->addSpacing(11);
    createTable();
    m_ptable->setFixedHeight(286);
    m_playoutRight->addWidget(m_ptable);
    setLabelText();
    m_playoutRight->addWidget(m_plabelTotal);
    m_playoutRight->addLayout(m_playoutButtons);
    m_playoutRight->setSpacing(10);

    m_playoutMain->addLayout(m_playoutLeft);
    m_playoutMain->addLayout(m_playoutMiddle);
    m_playoutMain->addLayout(m_playoutRight);
}

void AddrBookSelectContactsDlg::layoutSingleMode()
{
    layoutButtonRow(8);
    m_playoutLeft->addWidget(m_ptree);
    m_playoutLeft->addSpacing(5);
    m_playoutLeft->addLayout(m_playoutButtons);
    m_playoutMain->addLayout(m_playoutLeft);
}

// Runs after fillComboBox and createTable, so filling the widgets triggers none of these slots.
// The parts that exist only in multi mode are connected under the mode check, as their pointers
// are null otherwise.
void AddrBookSelectContactsDlg::connectSignals()
{
    if (m_bMulti) {
        connect(m_pbuttonAdd, &QPushButton::clicked, this,
                &AddrBookSelectContactsDlg::OnAddButtonClicked);
        connect(m_pbuttonRemove, &QPushButton::clicked, this,
                &AddrBookSelectContactsDlg::OnRemoveButtonClicked);
        connect(m_pcomboNumberType, &QComboBox::currentTextChanged, this,
                &AddrBookSelectContactsDlg::OnComboBoxIndexChanged);
        connect(m_ptable, &QTableWidget::itemSelectionChanged, this,
                &AddrBookSelectContactsDlg::OnTableItemSelectionChanged);
    }
    connect(m_pbuttonOK, &QPushButton::clicked, this,
            &AddrBookSelectContactsDlg::OnOKButtonClicked);
    connect(m_pbuttonCancel, &QPushButton::clicked, this,
            &AddrBookSelectContactsDlg::OnCancelButtonClicked);
    connect(m_ptree, &QTreeWidget::itemClicked, this, &AddrBookSelectContactsDlg::OnTreeClicked);
    if (!m_plogic)
        return;
    connect(m_plogic, &AddrBookLogic::signalSimStatus, this,
            &AddrBookSelectContactsDlg::OnSimStatusChanged);
    // signalDeviceConnected drives two slots, which run in the order they are connected. Both may
    // ask for the same node to be removed; the second request finds it no longer in the tree and
    // does nothing.
    connect(m_plogic, &AddrBookLogic::signalDeviceConnected, this,
            &AddrBookSelectContactsDlg::OnSimStatusChanged);
    connect(m_plogic, &AddrBookLogic::signalDeviceConnected, this,
            &AddrBookSelectContactsDlg::OnDeviceStatusChanged);
    connect(m_plogic, &AddrBookLogic::signalAddrBookDeviceReady, this,
            &AddrBookSelectContactsDlg::OnAddrBookDeviceReady);
    connect(m_plogic, &AddrBookLogic::signalAddrBookSimReady, this,
            &AddrBookSelectContactsDlg::OnAddrBookSimReady);
}

void AddrBookSelectContactsDlg::createTable()
{
    if (!m_ptable)
        return;
    m_ptable->setColumnCount(kColumnCount);
    m_ptable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Sorting stays on while the table is shown, so writing to a cell can move its row. Code that
    // writes several cells of one row has to switch it off meanwhile, as setCellText and
    // setPreRecordInTree do.
    m_ptable->setSortingEnabled(true);
    m_ptable->setMaximumWidth(212);
    // Selecting whole rows is what lets setLabelText divide the number of selected cells by the
    // column count.
    m_ptable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ptable->verticalHeader()->hide();
    constructTableHeader(0, trId("IDS_NAME"));
    constructTableHeader(1, trId("IDS_PHONE_TYPE"));
    constructTableHeader(2, trId("IDS_PHONE_VALUE"));
    // The widths add up to 198 pixels, which fits the maximum table width of 212. The last section
    // then stretches over what is left.
    m_ptable->setColumnWidth(0, 47);
    m_ptable->setColumnWidth(1, 91);
    m_ptable->setColumnWidth(2, 60);
    QHeaderView* pheader = m_ptable->horizontalHeader();
    pheader->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    pheader->setTextElideMode(Qt::ElideRight);
    pheader->setStretchLastSection(true);
    connect(pheader, &QHeaderView::sectionClicked, this,
            &AddrBookSelectContactsDlg::OnHeaderClicked);
    m_ptable->setItemDelegate(new SCDelegate(m_ptable));
    m_ptable->setRowCount(0);
}

void AddrBookSelectContactsDlg::constructTableHeader(int iColumn, const QString& strText)
{
    m_ptable->setHorizontalHeaderItem(iColumn, new UITableItem(strText));
}

// Fills one cell in spite of its name, and is called once per column. The row must already exist,
// and sorting must be off so that iRow still means the same row at the next call.
void AddrBookSelectContactsDlg::createRow(int iRow, int iColumn, const QString& strText)
{
    UITableItem* pitem = new UITableItem(QString());
    pitem->setFlags(pitem->flags() & ~Qt::ItemIsEditable);
    pitem->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom | Qt::AlignVCenter);
    m_ptable->setItem(iRow, iColumn, pitem);
    m_ptable->setRowHeight(iRow, 14);
    pitem->setText(strText);
    pitem->setFlags(pitem->flags() | Qt::ItemIsSelectable);
}

// Appends a row and fills its cells. With 3 rows present the new one gets index 3; once sorting is
// back on it can end up anywhere, so callers must not go on using that index.
void AddrBookSelectContactsDlg::setCellText(const QString& strName, const QString& strType,
                                            const QString& strNumber, bool bResort)
{
    if (!m_ptable)
        return;
    // The cells go in with sorting off, so that the row cannot move between them.
    const bool bSorting = m_ptable->isSortingEnabled();
    m_ptable->setSortingEnabled(false);
    const int iRow = m_ptable->rowCount();
    m_ptable->setRowCount(iRow + 1);
    createRow(iRow, 0, strName);
    createRow(iRow, 1, strType);
    createRow(iRow, 2, strNumber);
    // Switching sorting on sorts the table at once. bResort forces it on, while false puts back
    // the state found on entry.
    m_ptable->setSortingEnabled(bResort ? true : bSorting);
}

void AddrBookSelectContactsDlg::fillComboBox()
{
    if (m_pcomboNumberType && m_plogic) {
        QList<AddrBookField> listFields;
        m_plogic->GetAllFields(listFields, PB_MEM_LOCAL);
        // The index runs over all local fields and not just the phone ones, because it is also the
        // index of the caption. With Name, Mobile and Number as fields 0, 1 and 2, the box gets
        // captions 1 and 2.
        for (int i = 0; i < listFields.size(); ++i) {
            if (isPhoneType(listFields.at(i).m_strType))
                m_pcomboNumberType->addItem(m_listLocalCaptionTexts.value(i));
        }
    }
    // Set by hand because the box is not connected yet while it is filled. The first phone type is
    // the default; without a combo box, as in single mode, the type is empty.
    m_strNumberType = m_pcomboNumberType && m_pcomboNumberType->count() > 0
        ? m_pcomboNumberType->itemText(0)
        : QString();
}

void AddrBookSelectContactsDlg::setLabelText()
{
    if (!m_ptable || !m_plabelTotal)
        return;
    const QString strRows = QString::number(m_ptable->rowCount());
    // Rows are selected whole, so 6 selected cells over 3 columns make 2 rows.
    const QString strSelected =
        QString::number(m_ptable->selectedItems().count() / kColumnCount);
    const QString strText = trId("IDS_STR_STATINFORMATION");
    // The translated text is cut at its %d marks and the counts are put between the pieces. "Total
    // %d, selected %d" with 5 rows and 2 selected gives "Total 5, selected 2".
    const QStringList listPieces = strText.split(QStringLiteral("%d"), Qt::KeepEmptyParts);
    if (listPieces.size() < 2) {
        // A text without a place for the counts: the counts follow it.
        m_plabelTotal->setText(strText + QLatin1Char(' ') + strRows + QLatin1Char(' ')
                               + strSelected);
        return;
    }
    m_plabelTotal->setText(listPieces.at(0) + strRows + listPieces.at(1) + strSelected);
}

// ---------------------------------------------------------------------------------------
// Node data

bool AddrBookSelectContactsDlg::isMemoryKey(quintptr key)
{
    // The user role of an item holds either one of these memory numbers, for a top-level phonebook
    // node, or the address of a LeafNodeData. This test tells the two apart and must come before a
    // cast to a pointer.
    return key == PB_MEM_SIM || key == PB_MEM_ME || key == PB_MEM_LOCAL;
}

// Gives the data of a group, contact or number node, and null for a memory node, an item without
// data or a null item. The item stays the owner, so the pointer is good until freeNodeData runs on
// it.
AddrBookSelectContactsDlg::LeafNodeData*
AddrBookSelectContactsDlg::leafData(const QTreeWidgetItem* pitem)
{
    if (!pitem)
        return nullptr;
    const QVariant data = pitem->data(0, Qt::UserRole);
    if (!data.isValid())
        return nullptr;
    const quintptr key = data.value<quintptr>();
    if (isMemoryKey(key))
        return nullptr;
    return fromAddress<LeafNodeData>(key);
}

// The variant carries a bare address and does not free it. An item with such data has to go
// through deleteNode, since a plain delete would leak the LeafNodeData.
QVariant AddrBookSelectContactsDlg::leafVariant(LeafNodeData* pdata)
{
    return QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(pdata));
}

// Frees the data of the item and of everything below it but keeps the items. The role is cleared
// afterwards, so leafData finds no stale address and a second call is harmless.
void AddrBookSelectContactsDlg::freeNodeData(QTreeWidgetItem* pitem)
{
    if (!pitem)
        return;
    for (int i = 0; i < pitem->childCount(); ++i)
        freeNodeData(pitem->child(i));
    delete leafData(pitem);
    pitem->setData(0, Qt::UserRole, QVariant());
}

void AddrBookSelectContactsDlg::deleteNode(QTreeWidgetItem* pitem)
{
    // The data goes first, while the children can still be walked; deleting the item then deletes
    // its children and takes it out of its parent or tree.
    freeNodeData(pitem);
    delete pitem;
}

// ---------------------------------------------------------------------------------------
// Node appearance and the node index

void AddrBookSelectContactsDlg::setNodeProperties(QTreeWidgetItem* pnode, QString strText,
                                                  bool bShowCount, int iCount, QVariant data)
{
    // Gives a node its text, data and look. With a count, "Friends" and 12 become "Friends(12)".
    // It replaces the stored data without freeing what was there, so a node that already has a
    // LeafNodeData must not be passed again.
    if (!pnode)
        return;
    if (bShowCount) {
        strText += QLatin1Char('(') + QString::number(iCount) + QLatin1Char(')');
        pnode->setExpanded(true);
    }
    pnode->setText(0, strText);
    // Reads the text back from the node, so it has to follow setText.
    setTreeColumnWidth(pnode);
    pnode->setData(0, Qt::UserRole, data);
    pnode->setSizeHint(0, QSize(25, 20));
    // Giving an item a check state is what makes Qt draw a box for it, so the tree shows no boxes
    // in single mode.
    if (m_bMulti)
        pnode->setCheckState(0, Qt::Unchecked);
}

// Widens the column when this node needs more room and never narrows it. It is called for each
// node of a load, so the common case, a text that fits already, is settled as cheaply as possible.
void AddrBookSelectContactsDlg::setTreeColumnWidth(QTreeWidgetItem* pnode)
{
    if (!m_ptree || !pnode)
        return;
    // Measured with the tree's font unless the node has one of its own; the tree's metrics
    // are made once for the thousands of nodes of a load.
    const QVariant font = pnode->data(0, Qt::FontRole);
    // A change of the tree's font throws away the metrics and the cached advances together, since
    // both hold for one font only. -1 marks a character not measured yet.
    if (!m_pTreeMetrics || m_fontMeasured != m_ptree->font()) {
        m_fontMeasured = m_ptree->font();
        m_pTreeMetrics = std::make_unique<QFontMetrics>(m_fontMeasured);
        m_listCharAdvance.assign(kFirstShaped, -1);
    }
    const QString strText = pnode->text(0);
    int iDepth = 0;
    for (QTreeWidgetItem* p = pnode->parent(); p; p = p->parent())
        ++iDepth;
    // Room besides the glyphs: a pixel per character and one indentation per level. A text of 15
    // characters two levels down, at an indentation of 20, adds 15 + 20 * 3 = 75.
    const int iFixed = strText.length() + m_ptree->indentation() * (iDepth + 1);
    const int iWidth = m_ptree->columnWidth(0);
    // Shaping a text is costly; most nodes of a load are narrower than the column already,
    // which a bound from the characters' own advances shows without shaping.
    if (!font.isValid()) {
        // The bound may be too wide but that only costs an exact measurement. It can end the
        // method early, but it is not used to set the width.
        const int iBound = boundOfAdvance(strText);
        if (iBound >= 0 && iBound + iFixed <= iWidth)
            return;
    }
    const QFontMetrics metrics = font.isValid() ? QFontMetrics(font.value<QFont>()) : *m_pTreeMetrics;
    const int iNeeded = metrics.horizontalAdvance(strText) + iFixed;
    if (iWidth < iNeeded)
        m_ptree->setColumnWidth(0, iNeeded);
}

// An upper bound of the text's width in the tree's font: the sum of its characters' advances
// with room for kerning. Only for characters below the combining marks, which are drawn one
// glyph each; -1 for any other text, which is measured exactly.
int AddrBookSelectContactsDlg::boundOfAdvance(const QString& strText)
{
    // Added once per text and once per character. Advances of 7, 7 and 4 give 2 + 9 + 9 + 6 = 26.
    constexpr int KERNING_ROOM = 2;
    int iBound = KERNING_ROOM;
    for (const QChar ch : strText) {
        const char16_t code = ch.unicode();
        if (code >= kFirstShaped)
            return -1;
        // The check above keeps the index inside the kFirstShaped entries of the cache. The
        // reference writes the measured advance back, so a character is measured once per font.
        int& iAdvance = m_listCharAdvance[code];
        if (iAdvance < 0)
            iAdvance = m_pTreeMetrics->horizontalAdvance(ch);
        iBound += iAdvance + KERNING_ROOM;
    }
    return iBound;
}

// Makes an index with a single entry. The callers use id 0, which stands for the memory node
// itself; local groups are added to the same index later under their own ids.
AddrBookSelectContactsDlg::GroupIndex*
AddrBookSelectContactsDlg::createHashForGroup(QTreeWidgetItem* pnode,
                                              QHash<int, QTreeWidgetItem*>* phash, int iGroupId)
{
    GroupIndex* pindex = new GroupIndex();
    SC_Hash_Group_Node* pentry = new SC_Hash_Group_Node();
    pentry->m_pnode = pnode;
    pentry->m_phashContacts = phash;
    pindex->insert(iGroupId, pentry);
    return pindex;
}

// Takes over pindex and frees the index it replaces with its entries, so pointers from
// findIndexEntry for that memory are void after this call. The tree nodes the entries name are not
// deleted.
void AddrBookSelectContactsDlg::setMemoryIndex(_KRVO_EN_PHONEBOOK_MEMORY enType,
                                               GroupIndex* pindex)
{
    if (GroupIndex* pold = m_hashNodeIndex.value(enType, nullptr)) {
        qDeleteAll(*pold);
        delete pold;
    }
    m_hashNodeIndex.insert(enType, pindex);
}

// Null when the memory has no index yet or the id is unknown to it. Slots must expect both, as a
// result may come for something that was not added.
SC_Hash_Group_Node* AddrBookSelectContactsDlg::findIndexEntry(_KRVO_EN_PHONEBOOK_MEMORY enType,
                                                             int iGroupId) const
{
    const GroupIndex* pindex = m_hashNodeIndex.value(enType, nullptr);
    return pindex ? pindex->value(iGroupId, nullptr) : nullptr;
}

QTreeWidgetItem* AddrBookSelectContactsDlg::findNode(_KRVO_EN_PHONEBOOK_MEMORY enType,
                                                     int iGroupId) const
{
    const SC_Hash_Group_Node* pentry = findIndexEntry(enType, iGroupId);
    return pentry ? pentry->m_pnode : nullptr;
}

QTreeWidgetItem* AddrBookSelectContactsDlg::getNode(_KRVO_EN_PHONEBOOK_MEMORY enType) const
{
    if (!m_ptree)
        return nullptr;
    // Compares stored memory numbers, so it finds a node by what it stands for, without relying on
    // the position of the nodes.
    for (int i = 0; i < m_ptree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* pitem = m_ptree->topLevelItem(i);
        const QVariant data = pitem->data(0, Qt::UserRole);
        if (data.isValid() && data.value<quintptr>() == static_cast<quintptr>(enType))
            return pitem;
    }
    return nullptr;
}

bool AddrBookSelectContactsDlg::isNodePresentInTree(QTreeWidgetItem* pnode) const
{
    // A memory node taken out of the tree keeps its member pointer, so a non-null member does not
    // mean that it is shown. Only its place among the top-level items tells.
    return pnode && m_ptree && m_ptree->indexOfTopLevelItem(pnode) >= 0;
}

int AddrBookSelectContactsDlg::recordCount(_KRVO_EN_PHONEBOOK_MEMORY enType) const
{
    // A negative count and missing logic both become 0, so a node reads "(0)" rather than "(-1)".
    return m_plogic ? std::max(m_plogic->GetAddrRecordCount(enType), 0) : 0;
}

// ---------------------------------------------------------------------------------------
// Readers

void AddrBookSelectContactsDlg::startReader(AddrBookThread* preader)
{
    preader->start(QThread::InheritPriority);
}

// Stops a reader without waiting, so the window does not freeze. The reader stays in the list
// until its finished() reaches OnReadFinished, or until stopReaders collects it at teardown.
void AddrBookSelectContactsDlg::retireReader(AddrBookThread* preader)
{
    if (!preader)
        return;
    preader->StopOperation();
    m_listRetiredReaders.append(preader);
}

// A reader whose finished() has arrived: waited for (it may still be leaving run()) and
// deleted.
void AddrBookSelectContactsDlg::finishReader(AddrBookThread* preader)
{
    if (!preader)
        return;
    preader->wait();
    delete preader;
}

// ---------------------------------------------------------------------------------------
// Loading the tree

void AddrBookSelectContactsDlg::initTree()
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_ptree)
        return;
    m_ptree->header()->hide();
    m_ptree->setMinimumWidth(255);
    m_ptree->setExpandsOnDoubleClick(true);
    // The Local node is inserted without text or data so that it stands first. OnInitTreeFinished
    // gives it both once the records are read; until then leafData returns null for it.
    m_plocalNode = new QTreeWidgetItem();
    m_ptree->insertTopLevelItem(0, m_plocalNode);

    m_plocalReader = new AddrBookThread();
    // Connected before the start, as a short run could otherwise finish before anyone listens.
    connect(m_plocalReader, &QThread::finished, this,
            &AddrBookSelectContactsDlg::OnInitTreeFinished);
    m_plocalReader->SetSCOperation(ADDRBOOK_OPERATION_PICKER_READ_LOCAL, PB_MEM_LOCAL, nullptr);
    startReader(m_plocalReader);
    if (m_pmainWidget)
        m_pmainWidget->setCursor(Qt::WaitCursor);
}

void AddrBookSelectContactsDlg::checkSimStatus()
{
    // Without logic the flag keeps its last value, which is false from construction.
    if (m_plogic)
        m_bSimUsable = m_plogic->IsSimValidForPB();
}

bool AddrBookSelectContactsDlg::isHiddenMultiModeCard() const
{
    // Preset to false, so the SIM and device nodes are not hidden when the call leaves the value
    // unwritten.
    bool bMultiMode = false;
    ADDRBOOK_SDK(KRVO_DevSrv_GetMultiModeCardStatus, &bMultiMode, nullptr, nullptr, nullptr);
    return bMultiMode && m_bHideOnMultiModeCard;
}

// Returns false when the count cannot be read, and true with an empty list when there are no
// memories. OnSimStatusChanged relies on the difference: a failed read leaves the nodes alone, an
// empty list removes them.
bool AddrBookSelectContactsDlg::readMemoryList(QList<unsigned short>& listMemories) const
{
    listMemories.clear();
    unsigned short usCount = 0;
    // Asked twice: the first call, without a buffer, gives the count, the second fills a buffer of
    // that size.
    if (ADDRBOOK_SDK(KRVO_PBSrv_PBGetMemoryListType, nullptr, &usCount) != 0)
        return false;
    if (usCount == 0)
        return true;
    QList<unsigned short> listRead(usCount, kNoMemory);
    ADDRBOOK_SDK(KRVO_PBSrv_PBGetMemoryListType, listRead.data(), &usCount);
    listMemories = listRead;
    return true;
}

void AddrBookSelectContactsDlg::OnInitTreeFinished()
{
    ADDRBOOK_LOG_SCOPE();
    if (m_pmainWidget)
        m_pmainWidget->setCursor(Qt::ArrowCursor);
    AddrBookThread* preader = qobject_cast<AddrBookThread*>(sender());
    if (!preader || !m_plogic)
        return;

    QList<AddrBookRecord> listLocal;
    preader->GetLocalRecords(listLocal);
    // The index must exist before the group reader starts, because OnAddGroup and
    // OnAddContactsToTree drop what they get when it is missing.
    setMemoryIndex(PB_MEM_LOCAL,
                   createHashForGroup(m_plocalNode, new QHash<int, QTreeWidgetItem*>(), 0));
    setNodeProperties(m_plocalNode, trId("IDS_LOCAL_PHONEBOOKUI"), true,
                      recordCount(PB_MEM_LOCAL), QVariant::fromValue<quintptr>(PB_MEM_LOCAL));
    updateDeviceAndSimNodes();

    QList<AddrBookGroup*> listGroups;
    m_plogic->GetGroups(listGroups, PB_MEM_LOCAL);
    // The picker keeps these groups and deletes them in its destructor. The group reader hands
    // their addresses back in OnAddGroupContacts, so they must outlive it.
    m_listGroups.append(listGroups);
    addGroupsToTree(PB_MEM_LOCAL, m_listGroups, listLocal, 0);

    // The member is cleared before the reader is deleted, so stopReaders cannot meet a dangling
    // pointer.
    if (preader == m_plocalReader)
        m_plocalReader = nullptr;
    // finished() can arrive before run() has quite returned; a running thread must not
    // be deleted, so the wait has no time limit.
    finishReader(preader);
}

// Adds the SIM and device nodes the device reports and that are not yet shown. Nodes of memories
// that are gone are not taken out here; OnSimStatusChanged does that.
void AddrBookSelectContactsDlg::updateDeviceAndSimNodes()
{
    if (isHiddenMultiModeCard())
        return;
    QList<unsigned short> listMemories;
    if (!readMemoryList(listMemories) || listMemories.isEmpty())
        return;
    for (unsigned short usMemory : std::as_const(listMemories)) {
        if (usMemory == PB_MEM_SIM) {
            checkSimStatus();
            // The new node is indexed after its reader has started. That order works because the
            // reader's results come through the event loop, which gets control only after this
            // method has returned.
            if (m_bSimUsable && !isNodePresentInTree(m_psimNode)
                && addTreeNode(&m_psimNode, PB_MEM_SIM)) {
                setMemoryIndex(PB_MEM_SIM, createHashForGroup(
                                               m_psimNode, new QHash<int, QTreeWidgetItem*>(), 0));
            }
        } else if (usMemory == PB_MEM_ME) {
            if (!isNodePresentInTree(m_pdeviceNode) && addTreeNode(&m_pdeviceNode, PB_MEM_ME)) {
                setMemoryIndex(PB_MEM_ME, createHashForGroup(
                                              m_pdeviceNode, new QHash<int, QTreeWidgetItem*>(), 0));
            }
        }
    }
}

// Puts a fresh node for the memory at the end of the tree and starts a reader for its contacts. On
// success *ppnode names the new node and the caller must index it, or OnAddContactToTree will drop
// the results.
bool AddrBookSelectContactsDlg::addTreeNode(QTreeWidgetItem** ppnode,
                                            _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_plogic || !m_ptree || !ppnode)
        return false;
    {
        // The block limits the transaction to the node and its record count; its scope ends before
        // the reader is started.
        ADDRBOOK_TRANSACTION(transaction, enType);
        QTreeWidgetItem* pnode = new QTreeWidgetItem();
        m_ptree->addTopLevelItem(pnode);
        // The old node is set aside instead of deleted, since results of an earlier reader may
        // still carry its address. freeTree deletes it at the end.
        if (*ppnode)
            m_listRetiredNodes.append(*ppnode);
        *ppnode = pnode;
        setNodeProperties(pnode, AddrBookUICommon::GetNodeText(enType), true, recordCount(enType),
                          QVariant::fromValue<quintptr>(enType));
    }

    // A reference to the member, so that the lines below stop and replace the reader of the right
    // memory.
    AddrBookThread*& preaderMember = enType == PB_MEM_SIM ? m_psimReader : m_pdeviceReader;
    retireReader(preaderMember);
    AddrBookThread* preader = new AddrBookThread();
    preaderMember = preader;
    connect(preader, &QThread::finished, this, &AddrBookSelectContactsDlg::OnReadFinished);
    connect(preader, &AddrBookThread::signalAddSimOrNvTreeNodes, this,
            &AddrBookSelectContactsDlg::OnAddContactToTree);
    preader->SetSCOperation(ADDRBOOK_OPERATION_PICKER_READ_NODES, enType, *ppnode);
    startReader(preader);
    // Counts loads under way. A retired reader is still counted until its own finished() arrives,
    // so starts and ends stay in balance.
    ++m_iRunningChains;
    return true;
}

// Starts the first half of the local load. The chain counted here spans two readers, this one and
// the one for ungrouped contacts, and it is counted down once, in OnContactsReadFinished.
void AddrBookSelectContactsDlg::addGroupsToTree(_KRVO_EN_PHONEBOOK_MEMORY enType,
                                                QList<AddrBookGroup*> listGroups,
                                                QList<AddrBookRecord>& listRecords, int iLast)
{
    m_pgroupReader = new AddrBookThread();
    connect(m_pgroupReader, &QThread::finished, this,
            &AddrBookSelectContactsDlg::OnGroupReadFinished);
    connect(m_pgroupReader, &AddrBookThread::signalAddGroupsToTree, this,
            &AddrBookSelectContactsDlg::OnAddGroupsToTree);
    connect(m_pgroupReader, &AddrBookThread::signalAddContactGroups, this,
            &AddrBookSelectContactsDlg::OnAddGroupContacts);
    m_pgroupReader->SetSCGroupOperation(ADDRBOOK_OPERATION_PICKER_READ_GROUPS, enType, listGroups,
                                        listRecords, iLast);
    startReader(m_pgroupReader);
    ++m_iRunningChains;
}

void AddrBookSelectContactsDlg::OnAddGroupsToTree(int enType, const AddrBookGroup& group)
{
    // The group read hands over the picker's own group, with its member count.
    OnAddGroup(static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(enType), group.m_iID, group.m_iParentID,
               group.m_strName, nullptr, group.m_iMemberCount);
    // Reported after the node is in place, and also when nothing was added. Each slot that takes a
    // result from a reader ends with this call.
    if (AddrBookThread* preader = qobject_cast<AddrBookThread*>(sender()))
        preader->SetSlotExecutionStatus();
}

// Makes the node of a group and indexes it. Example: group 7 with parent 9 comes first and waits;
// group 9 with parent 0 then goes under Local, and attachWaitingGroups moves 7 under it.
void AddrBookSelectContactsDlg::OnAddGroup(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId,
                                           int iParentId, QString strName,
                                           QTreeWidgetItem** ppnode, int iMemberCount)
{
    // A group named as its own parent would wait for itself, so it is treated as a top group. Id 0
    // leads to the Local node through the index.
    if (iParentId == iGroupId)
        iParentId = 0;
    GroupIndex* plocalIndex = m_hashNodeIndex.value(PB_MEM_LOCAL, nullptr);
    if (!plocalIndex)
        return;
    // Groups can be moved under groups made after them, so a parent may come later in the
    // list: until it does, the group waits outside the tree, indexed so that its members
    // and sub-groups find it.
    QTreeWidgetItem* pparent = findNode(enType, iParentId);
    QTreeWidgetItem* pnode = new QTreeWidgetItem(pparent);
    if (!pparent)
        m_listWaitingGroups.append({iParentId, pnode});
    if (ppnode)
        *ppnode = pnode;
    LeafNodeData* pdata = new LeafNodeData();
    pdata->m_enType = enType;
    pdata->m_iKind = NodeKindGroup;
    pdata->m_iID = iGroupId;
    pdata->m_strName = strName;

    SC_Hash_Group_Node* pentry = new SC_Hash_Group_Node();
    pentry->m_pnode = pnode;
    pentry->m_phashContacts = new QHash<int, QTreeWidgetItem*>();
    // A group id that comes twice gets a new entry, and the old entry is freed here. Members that
    // follow go to the newer node.
    delete plocalIndex->value(iGroupId, nullptr);
    plocalIndex->insert(iGroupId, pentry);

    AddrBookGroup group;
    group.m_iID = iGroupId;
    group.m_iMemberCount = iMemberCount;
    // A negative count means that the caller does not know it, so it is asked for. The group read
    // passes its own count and saves that call.
    if (iMemberCount < 0 && m_plogic)
        m_plogic->GetGroupInfo(enType, group);
    setNodeProperties(pnode, strName, true, group.m_iMemberCount, leafVariant(pdata));
    attachWaitingGroups(iGroupId, pnode);
}

// The groups that waited for this one as their parent go under it.
void AddrBookSelectContactsDlg::attachWaitingGroups(int iParentId, QTreeWidgetItem* pparent)
{
    // The index moves on only when an entry stays; after removeAt the next entry has moved into
    // the same place.
    for (int i = 0; i < m_listWaitingGroups.size();) {
        const WaitingGroup waiting = m_listWaitingGroups.at(i);
        // The second test guards against groups that name each other. If 7 has parent 9 and 9 has
        // parent 7, then 9 goes under the waiting 7; hanging 7 under 9 as well would close a loop.
        // So 7 keeps waiting and ends under Local.
        if (waiting.m_iParentId != iParentId || isWithin(pparent, waiting.m_pnode)) {
            ++i;
            continue;
        }
        m_listWaitingGroups.removeAt(i);
        pparent->addChild(waiting.m_pnode);
    }
}

// Once every group is read, a group whose parent never came hangs under the Local node.
void AddrBookSelectContactsDlg::attachWaitingGroupsToLocal()
{
    // Works on a copy, with the member emptied first, so no node is listed as waiting once it has
    // a parent.
    const QList<WaitingGroup> listWaiting = m_listWaitingGroups;
    m_listWaitingGroups.clear();
    for (const WaitingGroup& waiting : listWaiting) {
        if (m_plocalNode)
            m_plocalNode->addChild(waiting.m_pnode);
        else
            deleteNode(waiting.m_pnode);
    }
}

// Walks up the parents, starting with the item itself, so an item counts as within itself.
bool AddrBookSelectContactsDlg::isWithin(const QTreeWidgetItem* pitem,
                                         const QTreeWidgetItem* pancestor)
{
    for (const QTreeWidgetItem* p = pitem; p; p = p->parent()) {
        if (p == pancestor)
            return true;
    }
    return false;
}

void AddrBookSelectContactsDlg::OnAddGroupContacts(int enType, quintptr group,
                                                   const AddrBookRecord& record)
{
    const _KRVO_EN_PHONEBOOK_MEMORY enMemory = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(enType);
    // The address is that of a group in m_listGroups, which lives until the destructor, after the
    // readers have ended.
    const AddrBookGroup* pgroup = fromAddress<AddrBookGroup>(group);
    if (pgroup) {
        QTreeWidgetItem* pgroupNode = findNode(enMemory, pgroup->m_iID);
        QTreeWidgetItem* pcontact = AddRecordNodes(record, enMemory);
        // addChild hands the contact to the group node. When the group has no node, nobody would
        // own the contact, so it is deleted with its data.
        if (pgroupNode && pcontact)
            pgroupNode->addChild(pcontact);
        else if (pcontact)
            deleteNode(pcontact);
    }
    if (AddrBookThread* preader = qobject_cast<AddrBookThread*>(sender()))
        preader->SetSlotExecutionStatus();
}

void AddrBookSelectContactsDlg::OnGroupReadFinished()
{
    ADDRBOOK_LOG_SCOPE();
    AddrBookThread* preader = qobject_cast<AddrBookThread*>(sender());
    if (!preader)
        return;
    // Takes over the records the group read left without a group. The next reader names them by
    // index, so the list must stay unchanged until that reader is done.
    preader->GetLocalRecords(m_listUngroupedRecords);
    attachWaitingGroupsToLocal();
    if (preader == m_pgroupReader)
        m_pgroupReader = nullptr;
    finishReader(preader);

    m_pungroupedReader = new AddrBookThread();
    connect(m_pungroupedReader, &QThread::finished, this,
            &AddrBookSelectContactsDlg::OnContactsReadFinished);
    connect(m_pungroupedReader, &AddrBookThread::signalAddContactsToTree, this,
            &AddrBookSelectContactsDlg::OnAddContactsToTree);
    m_pungroupedReader->SetSCGroupOperation(ADDRBOOK_OPERATION_PICKER_UNGROUPED, PB_MEM_LOCAL,
                                            QList<AddrBookGroup*>(), m_listUngroupedRecords, 0);
    startReader(m_pungroupedReader);
}

void AddrBookSelectContactsDlg::OnAddContactsToTree(int iIndex)
{
    SC_Hash_Group_Node* pentry = findIndexEntry(PB_MEM_LOCAL, 0);
    if (pentry && pentry->m_phashContacts && pentry->m_pnode && iIndex >= 0
        && iIndex < m_listUngroupedRecords.size()) {
        const AddrBookRecord& record = m_listUngroupedRecords.at(iIndex);
        // Contacts without a number are not listed; the others go ahead of the groups.
        if (QTreeWidgetItem* pcontact = AddRecordNodes(record, PB_MEM_LOCAL)) {
            // The hash holds the ungrouped contacts placed so far, and its size is the next
            // position. With 2 placed, the third goes to index 2, right after them and before the
            // first group node.
            const int iPosition = pentry->m_phashContacts->size();
            pentry->m_phashContacts->insert(record.m_iID, pcontact);
            pentry->m_pnode->insertChild(std::min(iPosition, pentry->m_pnode->childCount()),
                                         pcontact);
        }
    }
    if (AddrBookThread* preader = qobject_cast<AddrBookThread*>(sender()))
        preader->SetSlotExecutionStatus();
}

void AddrBookSelectContactsDlg::OnContactsReadFinished()
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_ptree)
        return;
    m_ptree->header()->setSortIndicator(0, Qt::AscendingOrder);
    AddrBookThread* preader = qobject_cast<AddrBookThread*>(sender());
    if (preader == m_pungroupedReader)
        m_pungroupedReader = nullptr;
    finishReader(preader);
    // The last load to end, whichever it is, completes the preselected rows, because just then is
    // the tree full. A SIM or device that becomes ready later starts a new load and brings this
    // about again.
    if (--m_iRunningChains == 0)
        SetPrerecordSet(m_bMulti, m_listPreselected);
}

void AddrBookSelectContactsDlg::OnAddContactToTree(int enType, const AddrBookRecord& record,
                                                   quintptr node, int iIndex)
{
    const _KRVO_EN_PHONEBOOK_MEMORY enMemory = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(enType);
    QTreeWidgetItem* pmemoryNode = fromAddress<QTreeWidgetItem>(node);
    SC_Hash_Group_Node* pentry = findIndexEntry(enMemory, 0);
    // Results of a reader whose node a newer one replaced name the old node: dropped.
    if (pmemoryNode && pentry && pentry->m_phashContacts && pentry->m_pnode == pmemoryNode) {
        if (QTreeWidgetItem* pcontact = AddRecordNodes(record, enMemory)) {
            pentry->m_phashContacts->insert(record.m_iID, pcontact);
            // iIndex comes from the reader, while contacts without a number get no node, so it can
            // lie past the end. If the second of three records has no number, the third has index
            // 2 but goes to position 1.
            pmemoryNode->insertChild(std::min(iIndex, pmemoryNode->childCount()), pcontact);
        }
    }
    if (AddrBookThread* preader = qobject_cast<AddrBookThread*>(sender()))
        preader->SetSlotExecutionStatus();
}

void AddrBookSelectContactsDlg::OnReadFinished()
{
    ADDRBOOK_LOG_SCOPE();
    // Counted for retired readers too, as they were counted when they started.
    if (--m_iRunningChains == 0)
        SetPrerecordSet(m_bMulti, m_listPreselected);
    AddrBookThread* preader = qobject_cast<AddrBookThread*>(sender());
    if (!preader)
        return;
    // A reader held by neither member was retired and must leave that list before it is deleted,
    // otherwise stopReaders would use it again.
    if (preader == m_pdeviceReader)
        m_pdeviceReader = nullptr;
    else if (preader == m_psimReader)
        m_psimReader = nullptr;
    else
        m_listRetiredReaders.removeAll(preader);
    finishReader(preader);
}

// Builds a contact node with one child per phone number and returns it without a parent; the
// caller must place it in the tree or delete it with deleteNode. Null means that the record has no
// number.
QTreeWidgetItem* AddrBookSelectContactsDlg::AddRecordNodes(AddrBookRecord record,
                                                           _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    QList<AddrBookField> listFields;
    if (m_plogic)
        m_plogic->GetAllFields(listFields, enType);
    const QString strContactNumber = contactNumber(listFields, record);
    if (strContactNumber.isEmpty())
        return nullptr;
    QTreeWidgetItem* pcontact = new QTreeWidgetItem();
    QString strDisplayName;
    const int iMobileIndex = m_plogic ? m_plogic->GetMobileIndex() : -1;

    // Fields and record values run in parallel, and a value missing at the end reads as empty. The
    // numbers copy strDisplayName, so the Name field has to come before the phone fields for them
    // to get it.
    for (int i = 0; i < listFields.size(); ++i) {
        const AddrBookField& field = listFields.at(i);
        const QString strValue = record.m_listData.value(i);
        if (field.m_strType == kTypeName
            && field.m_strKey.compare(kTypeName, Qt::CaseInsensitive) == 0) {
            strDisplayName = strValue;
            // A contact without a name shows its first non-empty number in profile order. This can
            // differ from strContactNumber, which prefers a Mobile field.
            for (int j = 0; strDisplayName.isEmpty() && j < listFields.size(); ++j) {
                if (isPhoneType(listFields.at(j).m_strType))
                    strDisplayName = record.m_listData.value(j);
            }
            LeafNodeData* pdata = new LeafNodeData();
            pdata->m_enType = enType;
            pdata->m_iKind = NodeKindContact;
            pdata->m_iID = record.m_iID;
            pdata->m_strNumber = strContactNumber;
            setNodeProperties(pcontact, strDisplayName, false, 0, leafVariant(pdata));
        } else if (isPhoneType(field.m_strType) && !strValue.isEmpty()) {
            LeafNodeData* pdata = new LeafNodeData();
            pdata->m_enType = enType;
            pdata->m_iKind = NodeKindNumber;
            pdata->m_iID = record.m_iID;
            pdata->m_strName = strDisplayName;
            // The captions are those of the local fields, so the index i fits only a local record.
            // SIM and device numbers take the local Mobile caption, which also lets them match
            // m_strNumberType when ticks are set.
            pdata->m_strType = m_listLocalCaptionTexts.value(enType == PB_MEM_LOCAL ? i : iMobileIndex);
            pdata->m_strNumber = strValue;
            QTreeWidgetItem* pleaf = new QTreeWidgetItem(pcontact);
            // The isolated form is for display alone. Lookups and results use m_strNumber, which
            // keeps the value as stored.
            setNodeProperties(pleaf,
                              pdata->m_strType + QLatin1Char(' ') + AddrBookNumberLayout::Isolated(strValue),
                              false, 0, leafVariant(pdata));
        }
    }
    return pcontact;
}

// The number a contact stands for: its first non-empty Mobile field, else its first
// non-empty Number field, in profile order; "" when it has none.
QString AddrBookSelectContactsDlg::contactNumber(const QList<AddrBookField>& listFields,
                                                 const AddrBookRecord& record)
{
    // The type is the outer loop, so a Mobile field wins wherever it stands. With Number = "100"
    // ahead of Mobile = "200" the result is "200".
    for (const QLatin1String& strType : {kTypeMobile, kTypeNumber}) {
        for (int i = 0; i < listFields.size(); ++i) {
            const QString strValue = record.m_listData.value(i);
            if (listFields.at(i).m_strType == strType && !strValue.isEmpty())
                return strValue;
        }
    }
    return QString();
}

// ---------------------------------------------------------------------------------------
// Checks

void AddrBookSelectContactsDlg::OnTreeClicked(QTreeWidgetItem* pitem)
{
    if (!pitem || !m_bMulti)
        return;
    const int iState = pitem->data(0, Qt::CheckStateRole).toInt();
    if (iState != Qt::Unchecked) {
        for (QTreeWidgetItem* p = pitem->parent(); p; p = p->parent())
            p->setCheckState(0, Qt::Checked);
        // Below a contact or group only numbers of the current type are ticked. The clicked item
        // is ticked in any case, so a number of another type can still be chosen by clicking it
        // directly.
        checkChildState(pitem);
        pitem->setCheckState(0, Qt::Checked);
    } else {
        uncheckAllChilds(pitem);
        uncheckParentState(pitem);
    }
}

// Returns whether something below the node, or the node itself as a leaf, was ticked; parents are
// ticked on the way back up. A contact without a number of the current type therefore stays
// unticked.
bool AddrBookSelectContactsDlg::checkChildState(QTreeWidgetItem* pnode)
{
    if (!pnode)
        return false;
    if (pnode->childCount() > 0) {
        bool bChecked = false;
        for (int i = 0; i < pnode->childCount(); ++i)
            bChecked = checkChildState(pnode->child(i)) || bChecked;
        if (bChecked)
            pnode->setCheckState(0, Qt::Checked);
        return bChecked;
    }
    const LeafNodeData* pdata = leafData(pnode);
    if (!pdata || pdata->m_strType != m_strNumberType)
        return false;
    pnode->setCheckState(0, Qt::Checked);
    return true;
}

void AddrBookSelectContactsDlg::uncheckAllChilds(QTreeWidgetItem* pnode)
{
    if (!pnode)
        return;
    for (int i = 0; i < pnode->childCount(); ++i) {
        QTreeWidgetItem* pchild = pnode->child(i);
        pchild->setCheckState(0, Qt::Unchecked);
        uncheckAllChilds(pchild);
    }
}

// Unticks the parents from the bottom up and stops at the first one that still has a ticked child.
// That parent stays ticked, and so do those above it.
void AddrBookSelectContactsDlg::uncheckParentState(QTreeWidgetItem* pnode)
{
    if (!pnode)
        return;
    for (QTreeWidgetItem* p = pnode->parent(); p; p = p->parent()) {
        for (int i = 0; i < p->childCount(); ++i) {
            if (p->child(i)->checkState(0) != Qt::Unchecked)
                return;
        }
        p->setCheckState(0, Qt::Unchecked);
    }
}

// ---------------------------------------------------------------------------------------
// The chosen-number list

void AddrBookSelectContactsDlg::OnAddButtonClicked()
{
    if (!m_ptree || !m_ptable)
        return;
    // The invisible root is the parent of the top-level items, so one recursion covers all the
    // phonebooks.
    addCheckedToTable(m_ptree->invisibleRootItem());
    setLabelText();
    m_ptable->viewport()->update();
}

void AddrBookSelectContactsDlg::addCheckedToTable(QTreeWidgetItem* pnode)
{
    if (!pnode) {
        AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__);
        return;
    }
    // The state of a parent is not looked at, as its ticks merely reflect what lies below. Only
    // leaves count: numbers, and also empty groups, which the test for an empty number drops.
    if (pnode->childCount() > 0) {
        for (int i = 0; i < pnode->childCount(); ++i)
            addCheckedToTable(pnode->child(i));
        return;
    }
    if (pnode->data(0, Qt::CheckStateRole).toInt() != Qt::Checked)
        return;
    const LeafNodeData* pdata = leafData(pnode);
    if (!pdata || pdata->m_strNumber.isEmpty() || isNumberAlreadyInTable(pdata->m_strNumber))
        return;
    setCellText(pdata->m_strName, pdata->m_strType, pdata->m_strNumber, true);
}

// Compares the texts as they are, so the same number written with and without spaces counts as
// two.
bool AddrBookSelectContactsDlg::isNumberAlreadyInTable(QString strNumber) const
{
    if (!m_ptable)
        return false;
    for (int iRow = 0; iRow < m_ptable->rowCount(); ++iRow) {
        const QTableWidgetItem* pitem = m_ptable->item(iRow, kNumberColumn);
        if (pitem && pitem->text() == strNumber)
            return true;
    }
    return false;
}

void AddrBookSelectContactsDlg::OnRemoveButtonClicked()
{
    if (!m_ptable)
        return;
    // Selected ranges may share rows, and the set keeps a row from being removed twice.
    QSet<int> setRows;
    const QList<QTableWidgetSelectionRange> listRanges = m_ptable->selectedRanges();
    for (const QTableWidgetSelectionRange& range : listRanges) {
        for (int iRow = range.topRow(); iRow <= range.bottomRow(); ++iRow)
            setRows.insert(iRow);
    }
    QList<int> listRows(setRows.begin(), setRows.end());
    std::sort(listRows.begin(), listRows.end());
    // From the bottom up, because removing a row moves those below it. Of rows 1 and 3, taking 3
    // first leaves row 1 in its place; the other way round, index 3 would mean another row.
    for (int i = listRows.size() - 1; i >= 0; --i) {
        const QTableWidgetItem* pitem = m_ptable->item(listRows.at(i), 0);
        if (pitem && (pitem->flags() & Qt::ItemIsSelectable))
            m_ptable->removeRow(listRows.at(i));
    }
    setLabelText();
    m_ptable->viewport()->update();
}

void AddrBookSelectContactsDlg::OnTableItemSelectionChanged()
{
    setLabelText();
}

void AddrBookSelectContactsDlg::SetInitialPrerecordSet(bool bMulti, QList<QString> listNumbers)
{
    m_bMulti = bMulti;
    if (!m_ptree)
        return;
    for (const QString& strNumber : std::as_const(listNumbers)) {
        // An empty entry names no number; those after it still count.
        if (strNumber.isEmpty())
            continue;
        // A number not found in the tree gets a row with the number as its name and no type:
        // "12345" becomes "12345", "", "12345". In single mode there is no table and both calls do
        // nothing.
        if (!setPreRecordInTree(m_ptree->invisibleRootItem(), strNumber, true, 0))
            setCellText(strNumber, QString(), strNumber, false);
    }
    setLabelText();
}

// Completes the rows of preselected numbers with name and type from the loaded tree. It adds no
// rows, so a number the user has removed meanwhile does not come back.
void AddrBookSelectContactsDlg::SetPrerecordSet(bool bMulti, QList<QString> listNumbers)
{
    m_bMulti = bMulti;
    if (!m_ptree)
        return;
    for (const QString& strNumber : std::as_const(listNumbers)) {
        if (!m_ptable)
            break;
        if (strNumber.isEmpty())
            continue;
        // Completing a row may move it (the table sorts), so the rows are held by their
        // number cells rather than by position.
        QList<QTableWidgetItem*> listCells;
        for (int iRow = 0; iRow < m_ptable->rowCount(); ++iRow) {
            QTableWidgetItem* pitem = m_ptable->item(iRow, kNumberColumn);
            if (pitem && pitem->text() == strNumber)
                listCells.append(pitem);
        }
        for (QTableWidgetItem* pcell : std::as_const(listCells))
            setPreRecordInTree(m_ptree->invisibleRootItem(), strNumber, false, pcell->row());
    }
    setLabelText();
}

// Searches depth first and stops at the first number that matches, so a contact shown under
// several groups gives one row and one tick. bAddRow appends a row and ignores iRow; otherwise the
// cells of iRow are overwritten.
bool AddrBookSelectContactsDlg::setPreRecordInTree(QTreeWidgetItem* pnode, QString strNumber,
                                                   bool bAddRow, int iRow)
{
    if (!m_ptable || !pnode)
        return false;
    if (pnode->childCount() > 0) {
        for (int i = 0; i < pnode->childCount(); ++i) {
            if (setPreRecordInTree(pnode->child(i), strNumber, bAddRow, iRow))
                return true;
        }
        return false;
    }
    const LeafNodeData* pdata = leafData(pnode);
    if (!pdata || pdata->m_strNumber != strNumber)
        return false;
    pnode->setCheckState(0, Qt::Checked);
    OnTreeClicked(pnode);
    // The name column falls back to the number, as for contacts without a name.
    const QString strName = pdata->m_strName.isEmpty() ? pdata->m_strNumber : pdata->m_strName;
    if (bAddRow) {
        setCellText(strName, pdata->m_strType, pdata->m_strNumber, true);
        return true;
    }
    // Sorting is held off while the row is completed, so its three cells stay together.
    const bool bSorting = m_ptable->isSortingEnabled();
    m_ptable->setSortingEnabled(false);
    const QStringList listTexts = {strName, pdata->m_strType, pdata->m_strNumber};
    for (int iColumn = 0; iColumn < kColumnCount; ++iColumn) {
        if (QTableWidgetItem* pitem = m_ptable->item(iRow, iColumn))
            pitem->setText(listTexts.at(iColumn));
    }
    // If sorting was on, this sorts the table again, and iRow no longer has to mean the completed
    // row.
    m_ptable->setSortingEnabled(bSorting);
    return true;
}

// ---------------------------------------------------------------------------------------
// Live updates

void AddrBookSelectContactsDlg::OnSimStatusChanged(bool /*bUsable*/)
{
    ADDRBOOK_LOG_SCOPE();
    QList<unsigned short> listMemories;
    if (!readMemoryList(listMemories))
        return;
    if (listMemories.isEmpty() || !listMemories.contains(PB_MEM_ME))
        removeTopLevelNode(m_pdeviceNode);
    if (!listMemories.contains(PB_MEM_SIM))
        removeTopLevelNode(m_psimNode);
    // Follows the memory list rather than the signal's own argument. checkSimStatus sets the flag
    // afresh before a SIM node is added.
    m_bSimUsable = listMemories.contains(PB_MEM_SIM);
}

// Acts on a disconnect only; a new connection brings its nodes through the ready slots.
void AddrBookSelectContactsDlg::OnDeviceStatusChanged(bool bConnected)
{
    ADDRBOOK_LOG_SCOPE();
    if (bConnected)
        return;
    removeTopLevelNode(m_psimNode);
    removeTopLevelNode(m_pdeviceNode);
}

// May come more than once for the same SIM. The test for a node already in the tree keeps a second
// signal from adding another node and starting another reader.
void AddrBookSelectContactsDlg::OnAddrBookSimReady()
{
    ADDRBOOK_LOG_SCOPE();
    if (isHiddenMultiModeCard())
        return;
    checkSimStatus();
    if (m_bSimUsable && !isNodePresentInTree(m_psimNode) && addTreeNode(&m_psimNode, PB_MEM_SIM)) {
        setMemoryIndex(PB_MEM_SIM,
                       createHashForGroup(m_psimNode, new QHash<int, QTreeWidgetItem*>(), 0));
    }
}

void AddrBookSelectContactsDlg::OnAddrBookDeviceReady()
{
    ADDRBOOK_LOG_SCOPE();
    if (isHiddenMultiModeCard())
        return;
    // Unlike the SIM, the device memory has no usability check; the node not being in the tree yet
    // is enough.
    if (!isNodePresentInTree(m_pdeviceNode) && addTreeNode(&m_pdeviceNode, PB_MEM_ME)) {
        setMemoryIndex(PB_MEM_ME,
                       createHashForGroup(m_pdeviceNode, new QHash<int, QTreeWidgetItem*>(), 0));
    }
}

// Compares the pointer with the items in the tree before it is used, so a node that is already
// detached is left alone.
void AddrBookSelectContactsDlg::removeTopLevelNode(QTreeWidgetItem* pnode)
{
    if (!pnode || !m_ptree)
        return;
    for (int i = m_ptree->topLevelItemCount() - 1; i >= 0; --i) {
        if (m_ptree->topLevelItem(i) == pnode) {
            removeTreeItem(m_ptree->invisibleRootItem(), pnode);
            return;
        }
    }
}

void AddrBookSelectContactsDlg::removeTreeItem(QTreeWidgetItem* pparent, QTreeWidgetItem* pitem)
{
    if (!pparent || !pitem)
        return;
    const int iIndex = pparent->indexOfChild(pitem);
    if (iIndex >= 0)
        pparent->takeChild(iIndex);
    const QVariant data = pitem->data(0, Qt::UserRole);
    // A memory node is taken out but kept alive: a running reader may still name it, and its
    // member still points to it. It goes to the retired nodes when a new one replaces it, or is
    // deleted by freeTree. Other items are deleted at once.
    if (data.isValid() && isMemoryKey(data.value<quintptr>()))
        return;
    deleteNode(pitem);
}
