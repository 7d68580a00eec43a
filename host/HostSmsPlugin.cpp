/*
 * Opens a new compose window for each SMS request, filled with the recipients and text, and
 * remembers the latest.
 */
#include "HostSmsPlugin.h"

HostSmsPlugin::HostSmsPlugin(HostComposeWindow::NumberPicker picker, QObject* parent)
    : QObject(parent), m_fnPicker(std::move(picker))
{
}

void HostSmsPlugin::SendSMS(QString recipients, QString text, QWidget* parent)
{
    qInfo("SMS stand-in: recipients \"%s\", %d characters of text", qUtf8Printable(recipients),
           int(text.size()));
    auto* pwindow = new HostComposeWindow(QStringLiteral("SMS"), m_fnPicker, parent);
    pwindow->SetRecipients(recipients);
    pwindow->SetText(text);
    pwindow->show();
    pwindow->raise();
    // A later request replaces this pointer while the earlier window stays open. It becomes null
    // by itself when its window is deleted.
    m_pLastWindow = pwindow;
}

HostComposeWindow* HostSmsPlugin::LastComposeWindow() const
{
    return m_pLastWindow.data();
}
