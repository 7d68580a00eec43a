#ifndef ADDRBOOKTABLECELL_H
#define ADDRBOOKTABLECELL_H

#include "TableRowData.h"
#include "UITableItem.h"

// A cell of the contact table. It keeps the TableRowData of its row's record itself, so the
// record goes with the cell however the table deletes it (a cleared table, removed rows or
// columns); Qt::UserRole gives the record's address, as a quintptr, to the code that reads it.
class AddrBookTableCell : public UITableItem
{
public:
    AddrBookTableCell(const QString& strText, const TableRowData& rowData);

    QVariant data(int iRole) const override;

private:
    TableRowData m_rowData;
};

#endif
