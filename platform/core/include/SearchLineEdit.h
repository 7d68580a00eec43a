#ifndef SEARCHLINEEDIT_H
#define SEARCHLINEEDIT_H

#include <QLineEdit>

#include "HostCoreGlobal.h"

// The host's search field: a line edit that also reports Ctrl+N.
class HOSTCORE_EXPORT SearchLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SearchLineEdit(QWidget* parent = nullptr);

signals:
    void controlN();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

#endif
