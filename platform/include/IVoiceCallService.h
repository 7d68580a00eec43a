#ifndef IVOICECALLSERVICE_H
#define IVOICECALLSERVICE_H

#include <QString>
#include <QtPlugin>

#include "HostInterfaceIds.h"

// Offered by the voice-call plug-in (and the video-call one). type is the
// host's call type (_UI_EN_CALL_TYPE); true when the call was placed.
class IVoiceCallService
{
public:
    virtual ~IVoiceCallService() {}
    virtual bool Call(const QString& number, int type) = 0;
};

Q_DECLARE_INTERFACE(IVoiceCallService, HOST_IID_IVoiceCallService)

#endif
