/*
 * A tree of phonebook memories and contact groups that serves as the target of contact drags and
 * turns shortcuts into signals. During a drag, entering reads the capacities, moving makes the
 * node under the pointer current, and dropping checks the target, stores the record ids and emits
 * itemEntered for the window to act on. While the pointer hovers, m_bHandleSelection is off, and
 * EndDragHover restores it together with the shown node when the drag leaves or is refused. An
 * accepted drop sets m_bDropPending, which holds back that restoring.
 */
#include "PBTreeWidget.h"

#include <QColor>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTreeWidgetItemIterator>
#include <QVariant>

#include <algorithm>

#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "CommonUtils.h"
#include "TreeNodeData.h"

// The capacity caches start at -1, meaning unknown, and isMaxContactsPresent does not count that
// as full.
PBTreeWidget::PBTreeWidget(QWidget* parent)
    : QTreeWidget(parent), m_bCtrlAtDrop(false), m_bSubGroupsAllowed(false),
      m_enShownMemory(static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(ADDRBOOK_MEMORY_NONE)),
      m_iShownGroupId(ADDRBOOK_GROUP_NONE), m_bDropPending(false), m_bHandleSelection(true),
      m_pitemShown(nullptr), m_iCacheSimUsed(-1), m_iCacheSimCapacity(-1), m_iCacheLocalUsed(-1),
      m_iCacheLocalCapacity(-1), m_iCacheNvUsed(-1), m_iCacheNvCapacity(-1)
{
    setIconSize(QSize(33, 22));
}

// A group with id 7 gives PB_MEM_LOCAL and 7; a memory node whose key is PB_MEM_SIM gives
// PB_MEM_SIM and 0. Without node data both outputs keep their values, so callers preset them to
// the NONE values.
void PBTreeWidget::getGroupId(QTreeWidgetItem* pitem, _KRVO_EN_PHONEBOOK_MEMORY& enType,
                              int& iGroupId)
{
    const TreeNodeData* pData = GetTreeNodeData(pitem);
    if (!pData)
        return;
    enType = PB_MEM_LOCAL;
    iGroupId = 0;
    if (const AddrBookGroup* pGroup = pData->Group())
        iGroupId = pGroup->m_iID;
    else
        enType = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(pData->key);
}

// Hands out pointers to the cached pair of one memory. For a memory without a cache it returns
// false and leaves the pointers as they were.
bool PBTreeWidget::cacheFor(_KRVO_EN_PHONEBOOK_MEMORY enType, int*& piUsed, int*& piCapacity)
{
    switch (enType) {
    case PB_MEM_SIM:
        piUsed = &m_iCacheSimUsed;
        piCapacity = &m_iCacheSimCapacity;
        return true;
    case PB_MEM_LOCAL:
        piUsed = &m_iCacheLocalUsed;
        piCapacity = &m_iCacheLocalCapacity;
        return true;
    case PB_MEM_ME:
        piUsed = &m_iCacheNvUsed;
        piCapacity = &m_iCacheNvCapacity;
        return true;
    }
    return false;
}

bool PBTreeWidget::isMaxContactsPresent(_KRVO_EN_PHONEBOOK_MEMORY enType) const
{
    int* piUsed = nullptr;
    int* piCapacity = nullptr;
    // The cast is needed because cacheFor hands out writable pointers; this method just reads
    // through them.
    if (!const_cast<PBTreeWidget*>(this)->cacheFor(enType, piUsed, piCapacity))
        return false;
    // 500 used of 500 is full, 499 is not. A capacity of 0 or -1 does not count as full, so a drop
    // is not refused for lack of knowledge.
    return *piCapacity > 0 && *piUsed >= *piCapacity;
}

// Reads the capacity anew and refreshes the cache on the way. Without the logic object it returns
// -1 and the cache keeps its earlier values.
int PBTreeWidget::getMaxCapacity(_KRVO_EN_PHONEBOOK_MEMORY enType)
{
    AddrBookLogic* pLogic = AddrBookLogic::Instance();
    if (!pLogic)
        return -1;
    // The logic leaves both outputs unwritten when the SDK cannot tell: an unknown capacity
    // is cached as -1 and never counts as full.
    int iCapacity = -1;
    int iUsed = -1;
    // Both values are reset on failure, so a half-written result does not reach the cache.
    if (pLogic->GetAddrCapacity(enType, iCapacity, iUsed) != 0) {
        iCapacity = -1;
        iUsed = -1;
    }
    int* piUsed = nullptr;
    int* piCapacity = nullptr;
    if (cacheFor(enType, piUsed, piCapacity)) {
        *piUsed = iUsed;
        *piCapacity = iCapacity;
    }
    return iCapacity;
}

void PBTreeWidget::keyPressEvent(QKeyEvent* event)
{
    if (!event || CommonUtils::IsShuttingDown())
        return;
    QTreeView::keyPressEvent(event);
}

// Every way a view closes an editor ends here; the delegate's own closeEditor signal covers
// only the keys and the focus loss it handles.
void PBTreeWidget::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTreeWidget::closeEditor(editor, hint);
    // A close that happens inside currentChanged is remembered, and currentChanged reports it once
    // the base class has finished with the old node.
    if (m_bChangingCurrent)
        m_pEditorClosedMeanwhile = editor;
    else
        emit nameEditorClosed(editor);
}

// The view closes the editor of the node it leaves and then still repaints that node; the
// window, which may remove the node when it handles the close, hears of it afterwards.
void PBTreeWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    m_bChangingCurrent = true;
    QTreeWidget::currentChanged(current, previous);
    m_bChangingCurrent = false;
    if (QWidget* pEditor = m_pEditorClosedMeanwhile) {
        // Cleared before the signal, because a handler may change the current node and so come
        // through here again.
        m_pEditorClosedMeanwhile = nullptr;
        emit nameEditorClosed(pEditor);
    }
}

bool PBTreeWidget::checkIfCreateNew(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId) const
{
    if (enType != PB_MEM_LOCAL)
        return false;
    // Id 0 is the memory node itself, where a new group can be created; below an existing group
    // the sub-group flag decides.
    if (iGroupId == 0)
        return true;
    return m_bSubGroupsAllowed;
}

// Takes the first node, in tree order, whose row contains the whole rectangle. Without a match the
// memory and group are the NONE values and *ppitem is untouched, so the caller has to initialise
// it.
void PBTreeWidget::GetItemAtPos(QRect rect, _KRVO_EN_PHONEBOOK_MEMORY& enType, int& iGroupId,
                                QTreeWidgetItem** ppitem)
{
    enType = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(ADDRBOOK_MEMORY_NONE);
    iGroupId = ADDRBOOK_GROUP_NONE;
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if (!visualItemRect(*it).contains(rect))
            continue;
        if (ppitem)
            *ppitem = *it;
        getGroupId(*it, enType, iGroupId);
        return;
    }
}

void PBTreeWidget::ItemSelectionChanged()
{
    emit itemSelectionChanged();
}

// ---------------------------------------------------------------------------------------
// Shortcuts: each acts on the current node only where the action makes sense.

void PBTreeWidget::currentGroupId(_KRVO_EN_PHONEBOOK_MEMORY& enType, int& iGroupId)
{
    // Preset because getGroupId leaves both untouched for a node without data.
    enType = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(ADDRBOOK_MEMORY_NONE);
    iGroupId = ADDRBOOK_GROUP_NONE;
    getGroupId(currentItem(), enType, iGroupId);
}

void PBTreeWidget::OnShortKeyNewGroup()
{
    _KRVO_EN_PHONEBOOK_MEMORY enType;
    int iGroupId;
    currentGroupId(enType, iGroupId);
    if (checkIfCreateNew(enType, iGroupId))
        emit newGroup();
}

void PBTreeWidget::OnShortKeyRenameGroup()
{
    _KRVO_EN_PHONEBOOK_MEMORY enType;
    int iGroupId;
    currentGroupId(enType, iGroupId);
    // An id of at least 1 means a real group; the Local memory node itself has id 0 and cannot be
    // renamed.
    if (enType == PB_MEM_LOCAL && iGroupId >= 1)
        emit renameGroup();
}

void PBTreeWidget::OnShortKeyDelGroup()
{
    _KRVO_EN_PHONEBOOK_MEMORY enType;
    int iGroupId;
    currentGroupId(enType, iGroupId);
    // getGroupId reports a group's id together with PB_MEM_LOCAL, so the id alone is tested here.
    if (iGroupId >= 1)
        emit deleteGroup();
}

void PBTreeWidget::OnSendSMS()
{
    // The shortcut may fire while another widget has the focus; the tree then stays silent.
    if (hasFocus())
        emit sendMessage();
}

void PBTreeWidget::OnSendMMS()
{
    if (hasFocus())
        emit sendMmsMessage();
}

// ---------------------------------------------------------------------------------------
// Contacts dropped from the contact table

QString PBTreeWidget::ContactDragIds(const QMimeData* pMimeData)
{
    if (!pMimeData)
        return QString();
    QByteArray baIds = pMimeData->data(QStringLiteral("Text/stringids"));
    // The ids end at the first zero byte; anything behind it would spoil the check of the ending
    // below.
    const int iZero = baIds.indexOf('\0');
    if (iZero >= 0)
        baIds.truncate(iZero);
    const QString strIds = QString::fromLatin1(baIds);
    const QVariant varColor(pMimeData->data(QStringLiteral("Text/colordata")));
    const QColor color = varColor.value<QColor>();
    // A contact drag carries a valid colour as well as ids that end with "-1". The null string
    // marks a refusal, which callers test with isNull(); accepted text cannot be null.
    if (!color.isValid() || !strIds.endsWith(QLatin1String("-1")))
        return QString();
    return strIds;
}

QString PBTreeWidget::ownContactDragIds(const QMimeData* pMimeData) const
{
    // Without an installed check no drag is accepted, whatever its data look like.
    if (!m_fnIsOwnContactDrag || !m_fnIsOwnContactDrag(pMimeData))
        return QString();
    return ContactDragIds(pMimeData);
}

bool PBTreeWidget::ParseDroppedIds(const QString& strIds, QList<QString>& listIds)
{
    listIds.clear();
    // Each id is followed by "-1": "12-17-1" splits into "12", "7" and an empty rest, giving the
    // ids 12 and 7. Ids hold digits alone, so a minus sign can belong to nothing but the
    // separator.
    const QStringList listParts = strIds.split(QStringLiteral("-1"), Qt::KeepEmptyParts,
                                               Qt::CaseSensitive);
    for (const QString& strId : listParts) {
        if (strId.isEmpty())
            continue;
        // Digits only: the number conversion would also take blanks and signs.
        const bool bDigits = std::all_of(strId.cbegin(), strId.cend(), [](QChar ch) {
            return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        });
        bool bOk = false;
        // An id too large for int fails the conversion and is refused like 0 or a non-digit.
        const int iId = bDigits ? strId.toInt(&bOk) : 0;
        if (!bOk || iId < 1) {
            // One bad id discards the whole list, so a drop is carried out with all its ids or not
            // at all.
            listIds.clear();
            return false;
        }
        // Written back from the number, so "007" becomes "7". Duplicates are kept.
        listIds.append(QString::number(iId));
    }
    // Text made of separators alone yields no id and counts as a failure.
    return !listIds.isEmpty();
}

void PBTreeWidget::EndDragHover()
{
    // Handled again first: making the shown node current is then the window's own change.
    m_bHandleSelection = true;
    setMouseTracking(false);
    showShownNodeAgain();
}

void PBTreeWidget::logInvalidArea(const char* pszFunction) const
{
    qCDebug(lcAddrBook, "%s: %s: %s Invalid tree area", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), pszFunction);
}

void PBTreeWidget::showShownNodeAgain()
{
    if (m_pitemShown)
        setCurrentItem(m_pitemShown);
}

void PBTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event)
        return;
    if (ownContactDragIds(event->mimeData()).isNull()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Read once per drag, so that dropEvent can test for a full memory from the cache without
    // asking on each move.
    getMaxCapacity(PB_MEM_LOCAL);
    getMaxCapacity(PB_MEM_SIM);
    getMaxCapacity(PB_MEM_ME);
    setMouseTracking(true);
}

void PBTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event)
        return;
    if (ownContactDragIds(event->mimeData()).isNull()) {
        event->ignore();
        return;
    }
    // Over the empty area below the nodes the drop is refused and the highlight goes back to the
    // shown node.
    if (!indexAt(event->position().toPoint()).isValid()) {
        event->ignore();
        showShownNodeAgain();
        logInvalidArea(__func__);
        return;
    }
    _KRVO_EN_PHONEBOOK_MEMORY enType;
    int iGroupId;
    QTreeWidgetItem* pitemTarget = nullptr;
    GetItemAtPos(event->answerRect(), enType, iGroupId, &pitemTarget);
    // A full memory takes the drop, which is refused with a word: refused here, it would end
    // without a sign of why.
    const bool bShownNode = enType == m_enShownMemory && iGroupId == m_iShownGroupId;
    if (bShownNode) {
        // The contacts already belong to this node, so dropping them here is not offered.
        event->ignore();
        showShownNodeAgain();
    } else {
        event->acceptProposedAction();
        if (pitemTarget) {
            // The user sees where the contacts will go; the window keeps its table.
            m_bHandleSelection = false;
            setCurrentItem(pitemTarget);
        }
    }
    if (pitemTarget)
        setMouseTracking(true);
}

void PBTreeWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    QTreeWidget::dragLeaveEvent(event);
    // While an accepted drop is pending, the drop target has to stay the current node.
    if (!m_bDropPending)
        EndDragHover();
}

void PBTreeWidget::refuseDrop(QDropEvent* event)
{
    // IgnoreAction tells the source of the drag that nothing was taken.
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    EndDragHover();
}

void PBTreeWidget::dropEvent(QDropEvent* event)
{
    if (!event)
        return;
    const QPoint point = event->position().toPoint();
    const QString strIds = ownContactDragIds(event->mimeData());
    if (!indexAt(point).isValid() || strIds.isNull()) {
        logInvalidArea(__func__);
        refuseDrop(event);
        return;
    }
    // Preset for the case that the node under the pointer has no data.
    auto enTarget = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(ADDRBOOK_MEMORY_NONE);
    int iTargetGroupId = ADDRBOOK_GROUP_NONE;
    getGroupId(itemAt(point), enTarget, iTargetGroupId);
    // Contacts dropped into their own memory add nothing to it (the node is read again): only
    // another memory's lack of room refuses the drop.
    if (enTarget != m_enShownMemory && isMaxContactsPresent(enTarget)) {
        // The hover ends before the signal, so a handler finds the shown node current and
        // selection handling switched on again. An example is a drop on a SIM with 250 of 250 used
        // while Local is shown; a move between two groups of a full Local memory does not come
        // here.
        refuseDrop(event);
        emit dropOnFullMemory();
        return;
    }
    QList<QString> listIds;
    if (!ParseDroppedIds(strIds, listIds)) {
        qCWarning(lcAddrBook, "%s: %s: %s drop refused: the ids are not all record ids",
                  AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__), __func__);
        refuseDrop(event);
        return;
    }
    event->accept();

    // The pending flag, the ids and the Ctrl state have to be in place before itemEntered is
    // emitted, because directly connected handlers run inside the emit.
    m_bDropPending = true;
    m_enShownMemory = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(ADDRBOOK_MEMORY_NONE);
    m_iShownGroupId = ADDRBOOK_GROUP_NONE;
    m_listDroppedIds = listIds;
    // Taken at the moment of the drop, as the key may be released before the contacts are
    // processed.
    m_bCtrlAtDrop = event->modifiers().testFlag(Qt::ControlModifier);
    // The current node is the one the last dragMoveEvent highlighted, so the signal names the
    // target.
    emit itemEntered(currentItem(), 0);
}
