#include "PBTreeWidget.h"

#include <QKeyEvent>

#include "AddrBookLogic.h"
#include "CommonUtils.h"
#include "TreeNodeData.h"

PBTreeWidget::PBTreeWidget(QWidget* parent)
    : QTreeWidget(parent), m_bCtrlAtDrop(false), m_bSubGroupsAllowed(false),
      m_enShownMemory(static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(ADDRBOOK_MEMORY_NONE)),
      m_iShownGroupId(ADDRBOOK_GROUP_NONE), m_bDropPending(false), m_bHandleSelection(true),
      m_pitemShown(nullptr), m_iCacheSimUsed(-1), m_iCacheSimCapacity(-1), m_iCacheLocalUsed(-1),
      m_iCacheLocalCapacity(-1), m_iCacheNvUsed(-1), m_iCacheNvCapacity(-1)
{
    setIconSize(QSize(33, 22));
}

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
    if (!const_cast<PBTreeWidget*>(this)->cacheFor(enType, piUsed, piCapacity))
        return false;
    return *piCapacity > 0 && *piUsed >= *piCapacity;
}

int PBTreeWidget::getMaxCapacity(_KRVO_EN_PHONEBOOK_MEMORY enType)
{
    AddrBookLogic* pLogic = AddrBookLogic::Instance();
    if (!pLogic)
        return -1;
    // The logic leaves both outputs unwritten when the SDK cannot tell: an unknown capacity
    // is cached as -1 and never counts as full.
    int iCapacity = -1;
    int iUsed = -1;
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
