#ifndef ADDRBOOKTABLECELL_H
#define ADDRBOOKTABLECELL_H

#include "TableRowData.h"
#include "UITableItem.h"

// A cell of the contact table. It keeps the TableRowData of its row's record itself, so the
// record goes with the cell however the table deletes it (a cleared table, removed rows or
// columns); Qt::UserRole gives the record's address, as a quintptr, to the code that reads it.
// Its text and alignment are members too: a table holds tens of thousands of cells, and the
// item's general role list would cost two allocations more for each.
class AddrBookTableCell : public UITableItem
{
public:
    AddrBookTableCell(const QString& strText, int iAlignment, const TableRowData& rowData);

    QVariant data(int iRole) const override;
    void setData(int iRole, const QVariant& value) override;

private:
    QString m_strText;
    int m_iAlignment;
    TableRowData m_rowData;
};

#endif
