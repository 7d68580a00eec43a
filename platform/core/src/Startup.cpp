/*
 * Holds the process-wide pointer to the plug-in container, which starts at a built-in default and
 * can be swapped atomically.
 */
#include "Startup.h"

#include <atomic>

namespace {
std::atomic<PluginContainer*>& installedContainer()
{
    static std::atomic<PluginContainer*> container{Startup::DefaultPluginContainer()};
    return container;
}
}  // namespace

PluginContainer* Startup::DefaultPluginContainer()
{
    static PluginContainer container;
    return &container;
}

PluginContainer* Startup::GetPluginContainer()
{
    return installedContainer().load();
}

// Null is stored too, so users of GetPluginContainer must check.
void Startup::SetPluginContainer(PluginContainer* container)
{
    installedContainer().store(container);
}
