#ifndef HOSTNOTIFYSERVICE_H
#define HOSTNOTIFYSERVICE_H

#include <QList>
#include <QObject>

#include "INotifyService.h"

class HostNotifyLogPane;

// The host's notify service: logs every message it receives in the notifications page and
// hands it to the registered listeners.
class HostNotifyService : public QObject, public INotifyService
{
    Q_OBJECT
    Q_INTERFACES(INotifyService)

public:
    HostNotifyService(HostNotifyLogPane* logPane, QObject* parent = nullptr);

    void Release() override;
    int GetLastError() override;
    bool AddListener(INotify* listener) override;
    bool RemoveListener(INotify* listener) override;
    void Broadcast(unsigned int id, unsigned int param1, unsigned int param2) override;
    void Push(unsigned int id, unsigned int param1, unsigned int param2) override;

private:
    void deliver(unsigned int id, unsigned int param1, unsigned int param2);

    HostNotifyLogPane* m_pLogPane;
    QList<INotify*> m_listListeners;
};

#endif
