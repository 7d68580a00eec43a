#ifndef ZOLNEWCONTACTLINEEDIT_H
#define ZOLNEWCONTACTLINEEDIT_H

#include "NewContactLineEdit.h"

class QFocusEvent;

// The inline editor of the e-mail link label: hidden until the label is double-clicked,
// it hides itself again and tells the label when it loses the focus.
class ZOLNewContactLineEdit : public NewContactLineEdit
{
    Q_OBJECT

public:
    explicit ZOLNewContactLineEdit(QWidget* parent = nullptr);

signals:
    void onHideMyLine();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

#endif
