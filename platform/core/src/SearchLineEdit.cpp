/*
 * A line edit with a clear button that reports Ctrl+N through a signal.
 */
#include "SearchLineEdit.h"

#include <QKeyEvent>

SearchLineEdit::SearchLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("SearchLineEdit"));
    setClearButtonEnabled(true);
}

void SearchLineEdit::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is ignored; Ctrl+Shift+N does not match and goes to QLineEdit.
    if (event != nullptr && event->key() == Qt::Key_N
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        emit controlN();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
