#ifndef ISMSUISERVICE_H
#define ISMSUISERVICE_H

#include <QString>
#include <QtPlugin>

#include "HostInterfaceIds.h"

class QWidget;

// The SMS plug-in's compose entry. recipients: numbers separated by ";".
class ISMSUIService
{
public:
    virtual ~ISMSUIService() {}
    virtual void SendSMS(QString recipients, QString text, QWidget* parent) = 0;
};

Q_DECLARE_INTERFACE(ISMSUIService, HOST_IID_ISMSUIService)

#endif
