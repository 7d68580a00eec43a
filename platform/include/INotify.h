/*
 * Callback side of the message bus: INotifyService adds and removes listeners through this type.
 */
#ifndef INOTIFY_H
#define INOTIFY_H

#include <QtPlugin>

#include "HostInterfaceIds.h"

class INotify
{
public:
    virtual ~INotify() {}
    virtual int Notify(unsigned int id, unsigned int param1, unsigned int param2) = 0;
};

Q_DECLARE_INTERFACE(INotify, HOST_IID_INotify)

#endif
