#ifndef TREEDELEGATE_H
#define TREEDELEGATE_H

#include <QItemDelegate>

// Item delegate of the phonebook tree: the in-place editor of a group's name, limited to
// 32 characters, and no focus frame.
class TreeDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit TreeDelegate(QObject* parent = nullptr) : QItemDelegate(parent) {}

    static constexpr int NAME_MAX_LENGTH = 32;
    // Left-to-right layouts only.
    static constexpr int EDITOR_MAX_WIDTH = 32;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    void drawFocus(QPainter* painter, const QStyleOptionViewItem& option,
                   const QRect& rect) const override;
};

#endif
