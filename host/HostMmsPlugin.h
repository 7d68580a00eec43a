#ifndef HOSTMMSPLUGIN_H
#define HOSTMMSPLUGIN_H

#include <QObject>

#include "HostComposeWindow.h"
#include "IMMSUIPlugin.h"

// Stand-in for the MMS plug-in: every request opens a compose window with the recipients.
class HostMmsPlugin : public QObject, public IMMSUIPlugin
{
    Q_OBJECT
    Q_INTERFACES(IMMSUIPlugin)

public:
    HostMmsPlugin(HostComposeWindow::NumberPicker picker, QObject* parent = nullptr);

    void Release() override;
    int GetLastError() override;
    void SendMMS(QString recipients) override;

private:
    HostComposeWindow::NumberPicker m_fnPicker;
};

#endif
