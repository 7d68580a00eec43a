/*
 * Passes a request for a plug-in's page to the callback given at construction, and answers false
 * when that callback is empty.
 */
#include "HostLayoutPlugin.h"

HostLayoutPlugin::HostLayoutPlugin(std::function<bool(const QString&)> showPage, QObject* parent)
    : QObject(parent), m_fnShowPage(std::move(showPage))
{
}

bool HostLayoutPlugin::ShowPluginPage(const QString& pluginName)
{
    return m_fnShowPage && m_fnShowPage(pluginName);
}
