/*
 * Answers a call request by logging it and opening a HostCallWindow; a number that is empty after
 * trimming is refused with false.
 */
#include "HostCallPlugin.h"

#include "HostCallWindow.h"

HostCallPlugin::HostCallPlugin(const QString& kind, QObject* parent)
    : QObject(parent), m_strKind(kind)
{
}

bool HostCallPlugin::Call(const QString& number, int type)
{
    const QString strNumber = number.trimmed();
    if (strNumber.isEmpty())
        return false;
    qInfo("%s call stand-in: calling \"%s\" (type %d)", qUtf8Printable(m_strKind),
           qUtf8Printable(strNumber), type);
    // Created without a parent; the window deletes itself when closed.
    auto* pwindow = new HostCallWindow(m_strKind, strNumber);
    pwindow->show();
    pwindow->raise();
    return true;
}
