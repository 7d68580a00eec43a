#include "AddrBookTableCell.h"

AddrBookTableCell::AddrBookTableCell(const QString& strText, const TableRowData& rowData)
    : UITableItem(strText), m_rowData(rowData)
{
}

QVariant AddrBookTableCell::data(int iRole) const
{
    if (iRole == Qt::UserRole)
        return QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(&m_rowData));
    return UITableItem::data(iRole);
}
