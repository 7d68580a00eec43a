#ifndef UITABLEITEM_H
#define UITABLEITEM_H

#include <QTableWidgetItem>

// A table cell ordered by its text, case-insensitively in the system encoding; texts that
// differ only in case are ordered by their bytes with the case kept (upper case first).
class UITableItem : public QTableWidgetItem
{
public:
    UITableItem() : QTableWidgetItem(QTableWidgetItem::Type) {}
    explicit UITableItem(const QString& strText) : QTableWidgetItem(strText, QTableWidgetItem::Type) {}

    bool operator<(const QTableWidgetItem& other) const override;
};

#endif
