#ifndef INOTIFYSERVICE_H
#define INOTIFYSERVICE_H

#include <QtPlugin>

#include "HostInterfaceIds.h"
#include "IBaseInterface.h"

class INotify;

// The host's message bus between plug-ins. Broadcast goes to every listener,
// Push is a message addressed to the listeners of the id (the SMS plug-in, say).
class INotifyService : public IBaseInterface
{
public:
    ~INotifyService() override {}
    virtual bool AddListener(INotify* listener) = 0;
    virtual bool RemoveListener(INotify* listener) = 0;
    virtual void Broadcast(unsigned int id, unsigned int param1, unsigned int param2) = 0;
    virtual void Push(unsigned int id, unsigned int param1, unsigned int param2) = 0;
};

Q_DECLARE_INTERFACE(INotifyService, HOST_IID_INotifyService)

#endif
