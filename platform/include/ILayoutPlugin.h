#ifndef ILAYOUTPLUGIN_H
#define ILAYOUTPLUGIN_H

#include <QString>
#include <QtPlugin>

#include "HostInterfaceIds.h"

// The host's page switcher (CommonUtils::GetLayoutPlugin). Brings the page of
// the named plug-in to the front; false when no such page exists.
class ILayoutPlugin
{
public:
    virtual ~ILayoutPlugin() {}
    virtual bool ShowPluginPage(const QString& pluginName) = 0;
};

Q_DECLARE_INTERFACE(ILayoutPlugin, HOST_IID_ILayoutPlugin)

#endif
