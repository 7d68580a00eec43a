// AddrBookDlg: the phonebook tree: its roots, groups, captions, clicks and the SIM and device nodes.
#include "AddrBookDlg.h"
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QSignalBlocker>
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

const char* const ICON_LOCAL = "/plugins/AddrBookUIPlugin/tree_local_images.png";
const char* const ICON_LOCAL_DISABLED = "/plugins/AddrBookUIPlugin/tree_local_images_disable.png";
const char* const ICON_SIM = "/plugins/AddrBookUIPlugin/tree_sim_images.png";
const char* const ICON_SIM_DISABLED = "/plugins/AddrBookUIPlugin/tree_sim_images_disable.png";
const char* const ICON_STRIP = "/plugins/AddrBookUIPlugin/addr_tre_images";

// The strip is one row of square frames, so a frame's left edge is its index times this size:
// group frame 6 starts at x = 96.
constexpr int ICON_FRAME_SIZE = 16;
constexpr int ICON_FRAME_NV = 0;
constexpr int ICON_FRAME_GROUP = 6;
const QSize NODE_SIZE_HINT(33, 22);

} // namespace

// A macro rather than a function, so that the file, function and line logged are those of the
// method that found the null pointer.
#define ADDRBOOK_ARG_NULL() AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__)

// Creates the tree empty, as a child of the preview splitter, and wires its signals to the dialog.
// InitTree fills it afterwards. Without the splitter no tree is created, which is why the other
// methods test m_ptreePhonebook before they use it.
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
    // The table pointer is read when a drag asks, not when the tree is built, so the contact table
    // may be created later or be absent; without a table no drag counts as its own.
    m_ptreePhonebook->m_fnIsOwnContactDrag = [this](const QMimeData* pMimeData) {
        return m_ptableContacts && m_ptableContacts->IsRunningDrag(pMimeData);
    };

    // The tree emits itemClicked for a user's click, not for setCurrentItem. Code that wants a
    // node shown therefore calls OnTreeClicked itself.
    connect(m_ptreePhonebook, &QTreeWidget::itemClicked, this, &AddrBookDlg::OnTreeClicked);
    connect(m_ptreePhonebook, &PBTreeWidget::nameEditorClosed, this, &AddrBookDlg::OnEditorClosed);
    connect(m_ptreePhonebook, &PBTreeWidget::newGroup, this, &AddrBookDlg::OnNewGroupClicked);
    connect(m_ptreePhonebook, &PBTreeWidget::deleteGroup, this, &AddrBookDlg::OnDeleteGroupClicked);
    connect(m_ptreePhonebook, &PBTreeWidget::renameGroup, this, &AddrBookDlg::OnRenameGroupClicked);
    connect(m_ptreePhonebook, &PBTreeWidget::sendMessage, this,
            &AddrBookDlg::OnButtonClickedSendGroupSMS);
    connect(m_ptreePhonebook, &PBTreeWidget::sendMmsMessage, this,
            &AddrBookDlg::OnButtonClickedSendGroupMMS);
    connect(m_ptreePhonebook, &QTreeWidget::itemEntered, this, &AddrBookDlg::OnTreeItemEntered);
    // Said once the drop event has returned: a message box must not run inside the drag.
    connect(m_ptreePhonebook, &PBTreeWidget::dropOnFullMemory, this,
            &AddrBookDlg::showMemoryFull, Qt::QueuedConnection);
    connect(m_ptreePhonebook, &QTreeWidget::itemSelectionChanged, this,
            &AddrBookDlg::OnTreeItemSelectionChanged);
}

// Fills the tree in a fixed order: the roots come first, because updating the SIM node and adding
// the groups both hang on them, and Local is chosen last, when its groups are in place.
void AddrBookDlg::InitTree()
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_ptreePhonebook) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    buildTreeRoots();
    // True asks for the validity check: the SIM root is enabled only when the logic reports the
    // SIM usable for the phonebook.
    updateDeviceAndSimNode(true);
    readLocalGroupsIntoTree();

    m_ptreePhonebook->setCurrentItem(m_pitemLocalRoot);
    // Column 0 ascending is also the sort order that buildTreeRoots stores with both roots.
    if (m_ptableContacts)
        m_ptableContacts->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // Called directly because setCurrentItem emits no click. It also sets the starting order: the
    // roots were created as Local, SIM, and choosing Local turns them into SIM, Local.
    OnTreeClicked(m_pitemLocalRoot);
    setShortCutForSendBusinessCard();
}

void AddrBookDlg::buildTreeRoots()
{
    m_pitemLocalRoot = new QTreeWidgetItem(m_ptreePhonebook);
    // Must be set before the first caption is written: setLocalText, setNodeText and
    // addGroupsToTree read it to decide whether to correct the text, and the icon loader to decide
    // whether to mirror.
    m_bRightToLeft = QApplication::layoutDirection() != Qt::LeftToRight;
    setLocalText();
    m_pitemLocalRoot->setExpanded(true);
    setRootIcon(m_pitemLocalRoot, QString::fromLatin1(ICON_LOCAL));
    // The key has two meanings: a root stores its memory value here, a group node stores the
    // address of its AddrBookGroup. Readers ask Group() first and take the key as a memory only
    // when that is null.
    setTreeData(PB_MEM_LOCAL, 0, false, Qt::AscendingOrder, m_pitemLocalRoot);
    m_pitemLocalRoot->setSizeHint(0, NODE_SIZE_HINT);
    m_pitemLocalRoot->setSelected(true);

    // With only Local in the tree the count is 1, so the SIM root goes to row 1, right below it.
    createSimRoot(m_ptreePhonebook->topLevelItemCount());
}

// The SIM root at the given top-level row; it stays disabled until the SIM is found usable.
void AddrBookDlg::createSimRoot(int iIndex)
{
    // Created without a parent so that it can be inserted at the wanted row; constructing it on
    // the tree would append it at the end.
    m_pitemSimRoot = new QTreeWidgetItem();
    m_ptreePhonebook->insertTopLevelItem(iIndex, m_pitemSimRoot);
    m_pitemSimRoot->setSizeHint(0, NODE_SIZE_HINT);
    // OnTreeClicked ignores a node without this flag, so the SIM cannot be shown until
    // enableSimNode sets it again.
    m_pitemSimRoot->setFlags(m_pitemSimRoot->flags() & ~Qt::ItemIsEnabled);
    m_bSimConnected = false;
    setTreeData(PB_MEM_SIM, 0, false, Qt::AscendingOrder, m_pitemSimRoot);
    setNodeText(m_pitemSimRoot, PB_MEM_SIM);
}

// A SIM root removed by a system-mode change comes back in its place: before Local when
// Local is the chosen one of the two roots (it is then the only one), as at start.
void AddrBookDlg::restoreSimRoot()
{
    if (m_pitemSimRoot || !m_ptreePhonebook || !m_pitemLocalRoot)
        return;
    const int iLocal = m_ptreePhonebook->indexOfTopLevelItem(m_pitemLocalRoot);
    // If Local is at row 0, the SIM takes row 0 and pushes Local to row 1, the same order a click
    // on Local produces. A Local root outside the tree gives -1, which is raised to row 0.
    createSimRoot(std::max(iLocal, 0));
    // createSimRoot sets no icon. At start the first click on Local supplies it; a restored root
    // gets it here.
    setRootIcon(m_pitemSimRoot, QString::fromLatin1(ICON_SIM_DISABLED));
}

// Reads the local groups and hands each one to a tree node, which owns it from then on until
// freeNodeData deletes it. What no node took is deleted here.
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
        // Parent ID 0 marks the groups directly under the Local root; the deeper ones are reached
        // by recursion.
        addGroupsToTree(m_pitemLocalRoot, listGroups, 0);
    }
    // Groups whose parent is not in the tree have no node to own them.
    QSet<quintptr> setOwned;
    for (QTreeWidgetItemIterator it(m_ptreePhonebook); *it; ++it) {
        if (const TreeNodeData* pData = GetTreeNodeData(*it))
            setOwned.insert(pData->key);
    }
    // For example, a group with parent ID 7 is never reached when no group in the tree has ID 7.
    // Without this loop it would leak, since the list does not delete what it points to.
    for (AddrBookGroup* pGroup : listGroups) {
        if (!setOwned.contains(reinterpret_cast<quintptr>(pGroup)))
            delete pGroup;
    }
}

// Appends a root for the given memory as the last top-level row and hands it out through ppitem.
// The caller keeps that pointer to know later whether the node exists.
void AddrBookDlg::addTreeNode(QTreeWidgetItem** ppitem, _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    if (!ppitem || !m_ptreePhonebook) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    QTreeWidgetItem* pitem = new QTreeWidgetItem(m_ptreePhonebook);
    *ppitem = pitem;
    setNodeText(pitem, enType);
    pitem->setExpanded(true);
    QIcon icon;
    getImageIconFromFile(QString::fromLatin1(ICON_STRIP), ICON_FRAME_NV, icon);
    pitem->setIcon(0, icon);
    setTreeData(enType, 0, false, Qt::AscendingOrder, pitem);
    pitem->setSizeHint(0, NODE_SIZE_HINT);
}

// Adds the groups whose parent is iParentId, each followed by its own children. Every level scans
// the whole list again, so the list needs no order: with group 5 (parent 3) listed before group 3
// (parent 0), group 3 still goes under the root and group 5 under group 3.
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
        // Must follow setText, because the width is measured from the caption the node has now.
        setTreeColumnWidth(pitem);
        // Storing the pointer as the key makes this node the owner of the group, so one group must
        // not be given to two nodes.
        setTreeData(reinterpret_cast<quintptr>(pGroup), 0, false, Qt::AscendingOrder, pitem);
        QIcon icon;
        getImageIconFromFile(QString::fromLatin1(ICON_STRIP), ICON_FRAME_GROUP, icon);
        pitem->setIcon(0, icon);
        pitem->setSizeHint(0, NODE_SIZE_HINT);
        addGroupsToTree(pitem, listGroups, pGroup->m_iID);
    }
}

// Attaches a new TreeNodeData to the node. The item does not delete it by itself; freeNodeData has
// to run before the node is deleted.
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

// Cuts one frame out of the strip and adds it to the icon for the normal and the selected state.
// If the strip cannot be read the icon stays as passed in, so the node is shown without an image.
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
        // Each frame is mirrored after it has been cut out. Mirroring the whole strip would also
        // reverse the order of the frames, and the index would pick a wrong one.
        if (m_bRightToLeft)
            imageFrame = imageFrame.mirrored(true, false);
        return QPixmap::fromImage(imageFrame);
    };
    icon.addPixmap(frameAt(iFrame), QIcon::Normal, QIcon::Off);
    // Only frame 0 has a separate selected image, frame 1 next to it. A group passes 6 and gets
    // frame 6 for both states.
    icon.addPixmap(frameAt(iFrame == 0 ? 1 : iFrame), QIcon::Selected, QIcon::Off);
}

// Local's caption is the translated name alone, without the used and total counts that setNodeText
// adds for the other roots.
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

// Adds the fill level to a name. Result 0, capacity 250 and 12 used turn "SIM" into "SIM(12/250)";
// a used count of -1 is shown as 0. A failed read, or 0 used of 0, gives the name alone.
QString AddrBookDlg::NodeCaption(const QString& strName, int iResult, int iCapacity, int iUsed)
{
    if (iResult != 0 || (iUsed == 0 && iCapacity == 0))
        return strName;
    return strName + QStringLiteral("(%1/%2)").arg(std::max(iUsed, 0)).arg(iCapacity);
}

void AddrBookDlg::setNodeText(QTreeWidgetItem* pitem, _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    if (!pitem)
        return;
    if (!m_pLogic) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    // The logic may leave both unwritten; they are shown only after a successful read.
    int iCapacity = -1;
    int iUsed = -1;
    const int iResult = m_pLogic->GetAddrCapacity(enType, iCapacity, iUsed);
    QString strText = NodeCaption(AddrBookUICommon::GetNodeText(enType), iResult, iCapacity, iUsed);
    // The correction comes after NodeCaption, so that it also covers the parentheses of the fill
    // level.
    if (m_bRightToLeft)
        CommonUtils::ParanthesisCorrectionForHeAndAr(strText);
    pitem->setText(0, strText);
    setTreeColumnWidth(pitem);
}

// Writes the caption of one node. For a group node pGroup is the object the node owns; for a root
// rePaintTree passes a temporary one that carries only the name.
void AddrBookDlg::updateGroupInfoInTree(QTreeWidgetItem* pitem, AddrBookGroup* pGroup,
                                        _KRVO_EN_PHONEBOOK_MEMORY enType, quintptr key)
{
    if (!pitem || !pGroup)
        return;
    if (pGroup->m_iMemberCount < 0) {
        qCDebug(lcAddrBook, "%s: %s: node %s had the member count %d", AddrBookLog::Now().constData(),
               __func__, qUtf8Printable(pitem->text(0)), pGroup->m_iMemberCount);
        // The zero is stored in the group itself, so a group node keeps the corrected count after
        // this call.
        pGroup->m_iMemberCount = 0;
    }
    QString strName = pGroup->m_strName;
    // A group's key is an address, so it does not match these values and the group's name stays
    // without a fill level.
    if (key == PB_MEM_SIM || key == PB_MEM_ME) {
        if (!m_pLogic)
            return;
        // The SIM and card nodes keep their fill level on every repaint.
        int iCapacity = -1;
        int iUsed = -1;
        const int iResult = m_pLogic->GetAddrCapacity(enType, iCapacity, iUsed);
        strName = NodeCaption(strName, iResult, iCapacity, iUsed);
    }
    if (m_bRightToLeft)
        CommonUtils::ParanthesisCorrectionForHeAndAr(strName);
    pitem->setText(0, strName);
    setTreeColumnWidth(pitem);
}

// Brings every caption up to date without rebuilding the tree: nodes, keys and selection stay, and
// only texts, tooltips and widths change.
void AddrBookDlg::rePaintTree()
{
    if (!m_ptreePhonebook) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    // Every root's caption, the SIM's and the card's fill levels included, is set below.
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
                // The fresh data is read into the object the node already owns, so the key and any
                // other pointer to the group remain valid.
                m_pLogic->GetGroupInfo(PB_MEM_LOCAL, *pGroup);
            }
            updateGroupInfoInTree(pitem, pGroup, PB_MEM_LOCAL, pData->key);
            continue;
        }
        // Group() was null, so the key is a memory value and the node is a root.
        const auto enType = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(pData->key);
        // A root's caption shows no record count: the memory is not read to count it.
        AddrBookGroup groupRoot;
        groupRoot.m_strName = enType == PB_MEM_LOCAL ? tr(QStringLiteral("IDS_LOCAL_PHONEBOOKUI"))
                                                     : AddrBookUICommon::GetNodeText(enType);
        updateGroupInfoInTree(pitem, &groupRoot, enType, pData->key);
    }
    m_ptreePhonebook->viewport()->update();
}

// Widens the column when the node's caption needs more room, and gives the node a tooltip when the
// caption does not fit the tree. It never narrows the column; setCorrectTreeWidth does that.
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
    // The text width, one spare pixel for each character, and the indentation of the node's depth
    // plus two more steps. A caption 60 pixels wide with 10 characters, one ancestor and an
    // indentation of 20 needs 60 + 10 + 20 * 3 = 130.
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
    // The column first goes back to the tree's inner width. Otherwise it would keep the width of a
    // long name that is no longer there, as the loop below can only widen it. The loop also renews
    // the tooltips, which depend on the tree's width.
    m_ptreePhonebook->setColumnWidth(0, m_ptreePhonebook->width() - margins.left() - margins.right());
    for (QTreeWidgetItemIterator it(m_ptreePhonebook); *it; ++it)
        setTreeColumnWidth(*it);
}

// Makes a node the one shown: saves the form, records the node, reorders the roots, refills the
// table and sets the form's mode. It runs for user clicks and for direct calls by code, which may
// pass null.
void AddrBookDlg::OnTreeClicked(QTreeWidgetItem* itemwidget)
{
    ADDRBOOK_LOG_SCOPE();
    // Choosing the node already shown does nothing. Code that wants the same node loaded again has
    // to reset m_pitemLastClicked first.
    if (itemwidget == m_pitemLastClicked)
        return;
    if (itemwidget && !(itemwidget->flags() & Qt::ItemIsEnabled))
        return;
    // A node the user chooses is shown only once the form's edit is saved; when it cannot
    // be, the form keeps it and the node shown stays.
    if (sender() == m_ptreePhonebook && m_pitemLastClicked && !commitPendingEdit(true)) {
        // The tree has already moved its current item to the clicked node. Moving it back with
        // signals blocked keeps OnTreeItemSelectionChanged from treating this as another choice.
        const QSignalBlocker blocker(m_ptreePhonebook);
        m_ptreePhonebook->setCurrentItem(m_pitemLastClicked);
        return;
    }

    offerNewContact(false);
    if (m_ptableContacts)
        m_ptableContacts->clearSelection();

    // Set before the steps below, so that a nested call for the same node returns at the top.
    m_pitemLastClicked = itemwidget;

    if (m_ptreePhonebook) {
        // From the clicked node: a click made by code has not made it current yet.
        setShownMemoryFrom(itemwidget ? itemwidget : m_ptreePhonebook->currentItem());
        m_ptreePhonebook->m_pitemShown = itemwidget;
    }

    swapLocalAndSimRoots(itemwidget);

    if (m_pSearchEdit)
        m_pSearchEdit->clear();

    UpdateTableRecords(itemwidget);

    if (m_ptreePhonebook && itemwidget) {
        // Repeated here because swapping the roots takes items out of the tree, which can move the
        // current item, and because a call by code may not have set it at all.
        m_ptreePhonebook->setCurrentItem(itemwidget);
        itemwidget->setSelected(true);
    }

    if (!m_bCopyMoveRunning && m_pdlgContactForm && m_ptreePhonebook) {
        _KRVO_EN_PHONEBOOK_MEMORY enMemory = PB_MEM_LOCAL;
        int iGroupId = 0;
        // getGroupId reads the tree's current item, so this has to come after setCurrentItem
        // above. Only the memory is used here.
        getGroupId(enMemory, iGroupId);
        m_pdlgContactForm->setEditMode(enMemory);
    }
}

// The chosen one of the Local and SIM roots moves to the second row, the other to the first.
void AddrBookDlg::swapLocalAndSimRoots(QTreeWidgetItem* pitemClicked)
{
    // A click on a group or on the device node passes these checks but matches neither branch
    // below, so the roots stay where they are.
    if (!m_ptreePhonebook || !pitemClicked || !m_pitemLocalRoot || !m_pitemSimRoot)
        return;
    if (!isNodePresentInTree(m_pitemLocalRoot) || !isNodePresentInTree(m_pitemSimRoot))
        return;

    // Relies on the two roots holding rows 0 and 1; further roots keep their rows. Row 1 is taken
    // first because taking row 0 would shift it. Taking an item does not delete it, but its
    // expanded state is lost, so the callers set it again.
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

// Whatever way a contact drag ended, a drop the tree took is completed on its own; any other
// ending leaves no hover state behind, so later actions work on the node shown.
void AddrBookDlg::OnContactDragEnded()
{
    if (!m_ptreePhonebook || m_ptreePhonebook->m_bDropPending)
        return;
    m_pitemDropTarget = nullptr;
    m_ptreePhonebook->EndDragHover();
    showSelectedRowAgain();
}

// Hovering over the tree saves and closes the form's contact as leaving the node shown does,
// while its row stays selected: once the drag is over, the form and the preview show the
// selected row again, as selecting it does.
void AddrBookDlg::showSelectedRowAgain()
{
    // Goes on only when exactly one row is selected and the form is not already on that row;
    // otherwise there is nothing to bring back.
    if (!m_ptableContacts || tableSelectionStatus() != ADDRBOOK_STATUS_SINGLE_ROW
        || m_iEditedRow == m_ptableContacts->currentRow())
        return;
    OnTableItemSelectionChanged();
}

// Reads memory, group ID and parent ID from a node, or from the current item when pitem is null. A
// group with ID 5 under group 3 gives Local, 5 and 3; the SIM root gives SIM and 0 and leaves
// iParentId alone. Without a node or its data no output is written, so callers must initialise
// them.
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

// Looks at the top level only: a group node gives false, while a hidden root still counts as
// present.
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

// Deletes a child node with its whole subtree and the groups it owns. A root has no parent item
// and is therefore not removed here. The flag and the table's handlers are restored even if the
// node was not a child of pitemParent.
void AddrBookDlg::removeTreeItem(QTreeWidgetItem* pitemParent, QTreeWidgetItem* pitem)
{
    m_bRemovingTreeItem = true;
    disconnectHandlersForTable();
    if (pitemParent && pitem && pitemParent->indexOfChild(pitem) >= 0) {
        // takeChild only detaches the node. The subtree checks below still work, since they climb
        // parent links inside the detached part, but they must run before the delete.
        pitemParent->takeChild(pitemParent->indexOfChild(pitem));
        // Nothing may keep pointing at the deleted node or its children.
        if (isInSubtree(m_pitemLastClicked, pitem))
            m_pitemLastClicked = nullptr;
        if (m_ptreePhonebook && isInSubtree(m_ptreePhonebook->m_pitemShown, pitem))
            m_ptreePhonebook->m_pitemShown = nullptr;
        // Before the delete, because deleting an item destroys its child items but not the
        // TreeNodeData and groups they refer to.
        freeNodeData(pitem);
        delete pitem;
    }
    connectHandlersForTable();
    m_bRemovingTreeItem = false;
}

// The top node counts as part of its own subtree; a null pitem belongs to none.
bool AddrBookDlg::isInSubtree(const QTreeWidgetItem* pitem, const QTreeWidgetItem* pitemTop)
{
    for (const QTreeWidgetItem* p = pitem; p; p = p->parent()) {
        if (p == pitemTop)
            return true;
    }
    return false;
}

// Frees the data of the node and everything below it, but leaves the items themselves. Children
// come first, so a node without data does not hide the data beneath it.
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
    // Clearing the role makes a second call harmless: it finds no data and deletes nothing twice.
    pitem->setData(0, Qt::UserRole, QVariant());
}

void AddrBookDlg::deleteTreeVariantData()
{
    if (!m_ptreePhonebook)
        return;
    for (int i = 0; i < m_ptreePhonebook->topLevelItemCount(); ++i)
        freeNodeData(m_ptreePhonebook->topLevelItem(i));
}

// Adds or enables the nodes for the memory types the device reports. It never removes one: a type
// missing from the list leaves its node as it is.
void AddrBookDlg::updateDeviceAndSimNode(bool bCheckSim)
{
    unsigned short usCount = 0;
    // Called first without a buffer to learn the count, then again with a list of that size.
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
    // The second call may report another count. With room for 3 and 2 reported the list shrinks to
    // 2; a larger count is held to the room there is.
    listTypes.resize(std::min<int>(usCount, listTypes.size()));

    for (unsigned short usType : std::as_const(listTypes)) {
        if (usType == PB_MEM_SIM)
            enableSimNode(bCheckSim);
        else if (usType == PB_MEM_ME && !isNodePresentInTree(m_pitemNvRoot))
            addNvNode();
    }
}

void AddrBookDlg::enableSimNode(bool bCheckSim)
{
    // With bCheckSim false the SIM is enabled without asking. With it true, a missing logic counts
    // as an unusable SIM.
    if (bCheckSim && (!m_pLogic || !m_pLogic->IsSimValidForPB()))
        return;
    restoreSimRoot();
    // Still null when the tree or the Local root is missing, as restoreSimRoot then creates
    // nothing.
    if (!m_pitemSimRoot)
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

// The tree learns the memory and group of the node shown, read from the node; a node without
// data leaves them as they are (they may be "none", no memory value).
void AddrBookDlg::setShownMemoryFrom(QTreeWidgetItem* pitem)
{
    if (!m_ptreePhonebook || !GetTreeNodeData(pitem))
        return;
    _KRVO_EN_PHONEBOOK_MEMORY enShown = PB_MEM_LOCAL;
    int iShownGroup = 0;
    int iParentId = 0;
    getGroupAndParentIds(enShown, iShownGroup, iParentId, pitem);
    m_ptreePhonebook->m_enShownMemory = enShown;
    m_ptreePhonebook->m_iShownGroupId = iShownGroup;
}

void AddrBookDlg::hideMultiModeNode(QTreeWidgetItem* pitem)
{
    // The card status is read again on each call, so a node follows a changed card the next time
    // it is updated. It is hidden only when both flags are true, and shown again otherwise.
    ADDRBOOK_SDK(KRVO_DevSrv_GetMultiModeCardStatus, &m_bMultiModeCard, nullptr, nullptr, nullptr);
    // setHidden has an effect only on an item that is in a tree.
    if (pitem && pitem->treeWidget())
        pitem->setHidden(m_bMultiModeCard && m_bHideMultiModeNodes);
}
