#ifndef IMAINFRAMEUISERVICE_H
#define IMAINFRAMEUISERVICE_H

#include <QtPlugin>

#include "HostInterfaceIds.h"
#include "IBaseInterface.h"

class IMainFrameUIService : public IBaseInterface
{
public:
    ~IMainFrameUIService() override {}
    // Shows the host's main frame (restored, raised, active).
    virtual void ShowMainFrame() = 0;
};

Q_DECLARE_INTERFACE(IMainFrameUIService, HOST_IID_IMainFrameUIService)

#endif
