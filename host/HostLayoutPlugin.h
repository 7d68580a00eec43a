#ifndef HOSTLAYOUTPLUGIN_H
#define HOSTLAYOUTPLUGIN_H

#include <functional>

#include <QObject>

#include "ILayoutPlugin.h"

// The host's page switcher: shows the page of a plug-in by its name.
class HostLayoutPlugin : public QObject, public ILayoutPlugin
{
    Q_OBJECT
    Q_INTERFACES(ILayoutPlugin)

public:
    // showPage: shows the named plug-in's page; false when there is none.
    HostLayoutPlugin(std::function<bool(const QString&)> showPage, QObject* parent = nullptr);

    bool ShowPluginPage(const QString& pluginName) override;

private:
    std::function<bool(const QString&)> m_fnShowPage;
};

#endif
