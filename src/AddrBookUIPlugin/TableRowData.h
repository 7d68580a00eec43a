#ifndef TABLEROWDATA_H
#define TABLEROWDATA_H

#include <QTableWidgetItem>
#include <QVariant>

#include "AddrBookTypes.h"

// The record every cell of the contact table keeps under Qt::UserRole, as an address-sized
// integer: which record of which memory the cell's row shows. The cell owns it
// (AddrBookTableCell).
struct TableRowData {
    int iMemory = PB_MEM_LOCAL;
    int iRecordId = -1;
    int iGroupId = 0; // the group the table was filled for; 0 for a whole memory
};

inline TableRowData* GetTableRowData(const QTableWidgetItem* pitem)
{
    if (!pitem)
        return nullptr;
    const QVariant data = pitem->data(Qt::UserRole);
    if (!data.isValid())
        return nullptr;
    return reinterpret_cast<TableRowData*>(data.value<quintptr>());
}

inline void SetTableRowData(QTableWidgetItem* pitem, TableRowData* pData)
{
    pitem->setData(Qt::UserRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(pData)));
}

#endif
