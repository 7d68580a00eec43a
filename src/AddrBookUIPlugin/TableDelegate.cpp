#include "TableDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "AddrBookDlg.h"
#include "AddrBookNumberLayout.h"

bool TableDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event && event->type() == QEvent::KeyPress) {
        const int iKey = static_cast<QKeyEvent*>(event)->key();
        if (iKey == Qt::Key_Tab || iKey == Qt::Key_QuoteDbl)
            return true;
    }
    return QItemDelegate::eventFilter(object, event);
}

QWidget* TableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    QWidget* pEditor = QItemDelegate::createEditor(parent, option, index);
    if (!pEditor)
        return nullptr;
    if (QLineEdit* pLineEdit = qobject_cast<QLineEdit*>(pEditor)) {
        const bool bSim = AddrBookDlg::Instance()->GetCurrentMemory() == PB_MEM_SIM;
        pLineEdit->setMaxLength(bSim ? SIM_NAME_MAX_LENGTH : NAME_MAX_LENGTH);
    }
    pEditor->setFixedSize(125, 20);
    pEditor->setContextMenuPolicy(Qt::NoContextMenu);
    return pEditor;
}

void TableDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& option,
                              const QRect& /*rect*/) const
{
    if (painter && (option.state & QStyle::State_HasFocus))
        painter->setPen(QPen(Qt::white, 0));
}

void TableDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option,
                                const QRect& rect, const QString& text) const
{
    QItemDelegate::drawDisplay(painter, AddrBookNumberLayout::TextOption(option, text), rect, text);
}
