#ifndef SCDELEGATE_H
#define SCDELEGATE_H

#include <QItemDelegate>

#include "AddrBookNumberLayout.h"

// Item delegate of the picker's chosen-numbers table: draws no focus frame and lays a number
// out left to right.
class SCDelegate : public QItemDelegate
{
public:
    explicit SCDelegate(QObject* parent = nullptr) : QItemDelegate(parent) {}

protected:
    void drawFocus(QPainter*, const QStyleOptionViewItem&, const QRect&) const override {}
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override
    {
        QItemDelegate::drawDisplay(painter, AddrBookNumberLayout::TextOption(option, text), rect, text);
    }
};

#endif
