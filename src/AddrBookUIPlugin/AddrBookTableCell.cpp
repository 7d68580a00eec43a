/*
 * Answers display, edit and alignment queries from the cell's own members and hands out the
 * address of its embedded record under Qt::UserRole; other roles go to the base item, and accepted
 * changes are passed on to it.
 */
#include "AddrBookTableCell.h"

AddrBookTableCell::AddrBookTableCell(const QString& strText, int iAlignment,
                                     const TableRowData& rowData)
    : m_strText(strText), m_iAlignment(iAlignment), m_rowData(rowData)
{
}

QVariant AddrBookTableCell::data(int iRole) const
{
    switch (iRole) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_strText;
    case Qt::TextAlignmentRole:
        return m_iAlignment;
    case Qt::UserRole:
        // The address stays good only while this cell exists, so a reader must not keep it longer.
        return QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(&m_rowData));
    default:
        return UITableItem::data(iRole);
    }
}

void AddrBookTableCell::setData(int iRole, const QVariant& value)
{
    switch (iRole) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        m_strText = value.toString();
        break;
    case Qt::TextAlignmentRole:
        m_iAlignment = value.toInt();
        break;
    case Qt::UserRole:
        // The cell's record is its own; its address cannot be replaced.
        return;
    default:
        break;
    }
    // The base class tells the table of the change.
    UITableItem::setData(iRole, value);
}
