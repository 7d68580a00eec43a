/*
 * Opens a new compose window for each MMS request, hands it the number picker and fills in the
 * recipients. The window gets no parent, so it stands apart from the main window.
 */
#include "HostMmsPlugin.h"

HostMmsPlugin::HostMmsPlugin(HostComposeWindow::NumberPicker picker, QObject* parent)
    : QObject(parent), m_fnPicker(std::move(picker))
{
}

void HostMmsPlugin::Release()
{
}

int HostMmsPlugin::GetLastError()
{
    return 0;
}

void HostMmsPlugin::SendMMS(QString recipients)
{
    qInfo("MMS stand-in: recipients \"%s\"", qUtf8Printable(recipients));
    auto* pwindow = new HostComposeWindow(QStringLiteral("MMS"), m_fnPicker);
    pwindow->SetRecipients(recipients);
    pwindow->show();
    pwindow->raise();
}
