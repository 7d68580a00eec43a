#ifndef TREENODEDATA_H
#define TREENODEDATA_H

#include <QTreeWidgetItem>
#include <QVariant>

#include "AddrBookTypes.h"

// The record every node of the window's tree keeps under Qt::UserRole of column 0, as an
// address-sized integer. For a root node the key is its memory (4 Local, 0 SIM, 1 the card's
// memory); for a group node it is the address of the node's AddrBookGroup, which the node
// owns.
struct TreeNodeData {
    quintptr key = 0;
    int iSortColumn = 0;
    bool bSortedByUser = false;
    Qt::SortOrder enSortOrder = Qt::AscendingOrder;

    bool IsGroup() const { return IsGroupKey(key); }
    AddrBookGroup* Group() const { return IsGroup() ? reinterpret_cast<AddrBookGroup*>(key) : nullptr; }

    static bool IsGroupKey(quintptr key)
    {
        return key != PB_MEM_SIM && key != PB_MEM_ME && key != PB_MEM_LOCAL;
    }
};

inline TreeNodeData* GetTreeNodeData(const QTreeWidgetItem* pitem)
{
    if (!pitem)
        return nullptr;
    const QVariant data = pitem->data(0, Qt::UserRole);
    if (!data.isValid())
        return nullptr;
    return reinterpret_cast<TreeNodeData*>(data.value<quintptr>());
}

inline void SetTreeNodeData(QTreeWidgetItem* pitem, TreeNodeData* pData)
{
    pitem->setData(0, Qt::UserRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(pData)));
}

#endif
