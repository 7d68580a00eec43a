/*
 * Contract between the host and a plug-in: start-up, identity, release permission and lookup of
 * further objects by numeric id, combined with the release and teardown calls of its two bases.
 */
#ifndef IBASEPLUGIN_H
#define IBASEPLUGIN_H

#include <QtPlugin>
#include <QString>

#include "HostInterfaceIds.h"
#include "IBaseInterface.h"
#include "IDestroyEvent.h"

class QObject;

class IBasePlugin : public IBaseInterface, public IDestroyEvent
{
public:
    ~IBasePlugin() override {}
    virtual bool Init() = 0;
    virtual int GetPluginType() = 0;
    virtual QString GetCLSID() = 0;
    virtual int GetVersion() = 0;
    virtual QString GetPluginName() = 0;
    virtual bool IsAllowRelease() = 0;
    virtual bool QueryInterface(int id, QObject** out) = 0;
};

/* Lets qobject_cast reach this interface, which is not itself a QObject. */
Q_DECLARE_INTERFACE(IBasePlugin, HOST_IID_IBasePlugin)

#endif
