#ifndef TABLEDELEGATE_H
#define TABLEDELEGATE_H

#include <QItemDelegate>

// Item delegate of the contact table: limits the inline name editor to the current
// memory's name length, swallows Tab and the double quote in it, draws no focus frame and
// lays a number out left to right.
class TableDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit TableDelegate(QObject* parent = nullptr) : QItemDelegate(parent) {}

    static constexpr int SIM_NAME_MAX_LENGTH = 14;
    static constexpr int NAME_MAX_LENGTH = 48;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void drawFocus(QPainter* painter, const QStyleOptionViewItem& option,
                   const QRect& rect) const override;
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;
};

#endif
