#include "ZOLNewContactLineEdit.h"

ZOLNewContactLineEdit::ZOLNewContactLineEdit(QWidget* parent) : NewContactLineEdit(parent)
{
    hide();
}

void ZOLNewContactLineEdit::focusOutEvent(QFocusEvent* /*event*/)
{
    hide();
    emit onHideMyLine();
}
