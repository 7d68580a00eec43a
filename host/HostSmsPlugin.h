#ifndef HOSTSMSPLUGIN_H
#define HOSTSMSPLUGIN_H

#include <QObject>
#include <QPointer>

#include "HostComposeWindow.h"
#include "ISMSUIService.h"

// Stand-in for the SMS plug-in: every request opens a compose window showing the
// recipients and text it was given.
class HostSmsPlugin : public QObject, public ISMSUIService
{
    Q_OBJECT
    Q_INTERFACES(ISMSUIService)

public:
    HostSmsPlugin(HostComposeWindow::NumberPicker picker, QObject* parent = nullptr);

    void SendSMS(QString recipients, QString text, QWidget* parent) override;
    // The compose window of the last request, while it is open.
    HostComposeWindow* LastComposeWindow() const;

private:
    HostComposeWindow::NumberPicker m_fnPicker;
    QPointer<HostComposeWindow> m_pLastWindow;
};

#endif
