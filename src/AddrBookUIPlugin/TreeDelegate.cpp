#include "TreeDelegate.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

QWidget* TreeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QWidget* pEditor = QItemDelegate::createEditor(parent, option, index);
    if (!pEditor)
        return nullptr;
    if (QLineEdit* pLineEdit = qobject_cast<QLineEdit*>(pEditor))
        pLineEdit->setMaxLength(NAME_MAX_LENGTH);
    if (QApplication::layoutDirection() == Qt::LeftToRight)
        pEditor->setMaximumWidth(EDITOR_MAX_WIDTH);
    return pEditor;
}

void TreeDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& option,
                             const QRect& /*rect*/) const
{
    if (painter && (option.state & QStyle::State_HasFocus))
        painter->setPen(QPen(Qt::white, 0));
}
