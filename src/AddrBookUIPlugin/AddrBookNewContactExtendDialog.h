#ifndef ADDRBOOKNEWCONTACTEXTENDDIALOG_H
#define ADDRBOOKNEWCONTACTEXTENDDIALOG_H

#include "ExtendDialog.h"

class QCloseEvent;

// The contact form's modal shell. It is never shown: it parents the form's message boxes
// and records how an edit ended: -1 not yet, 0 OK, 1 Cancel, 2 closed.
class AddrBookNewContactExtendDialog : public ExtendDialog
{
public:
    AddrBookNewContactExtendDialog(QWidget* parent, Qt::WindowFlags flags, int iWidgetType,
                                   bool bResizable)
        : ExtendDialog(parent, flags, iWidgetType, bResizable), m_iResult(-1)
    {
    }

    int m_iResult;

protected:
    void closeEvent(QCloseEvent* /*event*/) override { m_iResult = 2; }
};

#endif
