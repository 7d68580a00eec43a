#ifndef SCDELEGATE_H
#define SCDELEGATE_H

#include <QItemDelegate>

// Item delegate of the picker's chosen-numbers table: draws no focus frame.
class SCDelegate : public QItemDelegate
{
public:
    explicit SCDelegate(QObject* parent = nullptr) : QItemDelegate(parent) {}

protected:
    void drawFocus(QPainter*, const QStyleOptionViewItem&, const QRect&) const override {}
};

#endif
