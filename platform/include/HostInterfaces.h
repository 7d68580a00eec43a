#ifndef HOSTINTERFACES_H
#define HOSTINTERFACES_H

#include "HostInterfaceIds.h"
#include "IBaseInterface.h"
#include "IDestroyEvent.h"
#include "IBasePlugin.h"
#include "IUIPlugin.h"
#include "INotify.h"
#include "IAddrBookUIPlugin.h"
#include "ISMSUIService.h"
#include "IMMSUIPlugin.h"
#include "INotifyService.h"
#include "IMainFrameUIService.h"
#include "ILayoutPlugin.h"
#include "IVoiceCallService.h"

#endif
