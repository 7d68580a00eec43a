#ifndef STARTUP_H
#define STARTUP_H

#include "HostCoreGlobal.h"
#include "PluginContainer.h"

class HOSTCORE_EXPORT Startup
{
public:
    // The host's plug-in container: the process's own one unless another (or
    // none) was installed with SetPluginContainer.
    static PluginContainer* GetPluginContainer();
    // Installs a container (not owned) or none (null).
    static void SetPluginContainer(PluginContainer* container);
    static PluginContainer* DefaultPluginContainer();
};

#endif
