#ifndef ADDRBOOKTESTRECORDERS_H
#define ADDRBOOKTESTRECORDERS_H

#include <QObject>
#include <QStringList>

#include "ILayoutPlugin.h"
#include "IMainFrameUIService.h"
#include "INotifyService.h"

// The notify service's plumbing for a test's recorder: listeners are accepted and
// ignored; the recorder writes the messages it cares about into m_listMessages.
class AddrBookTestNotifyRecorder : public QObject, public INotifyService
{
public:
    QStringList m_listMessages;

    // The messages so far; the list starts empty again.
    QStringList Take()
    {
        QStringList listTaken = m_listMessages;
        m_listMessages.clear();
        return listTaken;
    }
    void Release() override {}
    int GetLastError() override { return 0; }
    bool AddListener(INotify*) override { return true; }
    bool RemoveListener(INotify*) override { return true; }
    void Broadcast(unsigned int, unsigned int, unsigned int) override {}
};

// The host's notify service for the window tests: each message the address book sends is a
// line of m_listMessages, "push 290 4 111" or "broadcast 291 1 0". Made for pushes only, it
// leaves broadcasts out; made for bare pushes, it writes them without their kind, "290 4 111".
class AddrBookTestNotifyService : public AddrBookTestNotifyRecorder
{
    Q_OBJECT
    Q_INTERFACES(INotifyService)

public:
    enum Recording { PushesAndBroadcasts, Pushes, BarePushes };

    explicit AddrBookTestNotifyService(Recording enRecording = PushesAndBroadcasts)
        : m_enRecording(enRecording)
    {
    }

    void Push(unsigned int id, unsigned int param1, unsigned int param2) override
    {
        m_listMessages.append(pushPrefix(id) + QStringLiteral("%1 %2").arg(param1).arg(param2));
    }
    void Broadcast(unsigned int id, unsigned int param1, unsigned int param2) override
    {
        if (m_enRecording == PushesAndBroadcasts)
            m_listMessages.append(
                QStringLiteral("broadcast %1 %2 %3").arg(id).arg(param1).arg(param2));
    }

    // The pushes of one message id so far.
    QStringList Pushed(unsigned int id) const
    {
        const QString strPrefix = pushPrefix(id);
        QStringList listFound;
        for (const QString& strMessage : m_listMessages) {
            if (strMessage.startsWith(strPrefix))
                listFound.append(strMessage);
        }
        return listFound;
    }

private:
    QString pushPrefix(unsigned int id) const
    {
        return (m_enRecording == BarePushes ? QStringLiteral("%1 ") : QStringLiteral("push %1 "))
            .arg(id);
    }

    Recording m_enRecording;
};

// The host's main frame; writes "main frame" into the call list it was given.
class AddrBookTestMainFrame : public QObject, public IMainFrameUIService
{
    Q_OBJECT
    Q_INTERFACES(IMainFrameUIService)

public:
    explicit AddrBookTestMainFrame(QStringList* plistCalls) : m_plistCalls(plistCalls) {}
    void Release() override {}
    int GetLastError() override { return 0; }
    void ShowMainFrame() override { m_plistCalls->append(QStringLiteral("main frame")); }

private:
    QStringList* m_plistCalls;
};

// The host's page switcher; writes "page <plug-in>" into the call list it was given.
class AddrBookTestLayout : public QObject, public ILayoutPlugin
{
    Q_OBJECT
    Q_INTERFACES(ILayoutPlugin)

public:
    explicit AddrBookTestLayout(QStringList* plistCalls) : m_plistCalls(plistCalls) {}
    bool ShowPluginPage(const QString& pluginName) override
    {
        m_plistCalls->append(QStringLiteral("page ") + pluginName);
        return true;
    }

private:
    QStringList* m_plistCalls;
};

#endif
