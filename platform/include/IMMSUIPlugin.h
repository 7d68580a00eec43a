#ifndef IMMSUIPLUGIN_H
#define IMMSUIPLUGIN_H

#include <QString>
#include <QtPlugin>

#include "HostInterfaceIds.h"
#include "IBaseInterface.h"

// The MMS plug-in's compose entry. recipients: numbers separated by ";".
class IMMSUIPlugin : public IBaseInterface
{
public:
    ~IMMSUIPlugin() override {}
    virtual void SendMMS(QString recipients) = 0;
};

Q_DECLARE_INTERFACE(IMMSUIPlugin, HOST_IID_IMMSUIPlugin)

#endif
