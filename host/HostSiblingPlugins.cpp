/*
 * Creates the host's own plug-ins and makes them findable: six go into the plug-in container under
 * their ids, and the page switcher is set through CommonUtils. The destructor withdraws them
 * again. All are children of this object, so they are deleted after the destructor's body, when
 * nothing here offers them any longer.
 */
#include "HostSiblingPlugins.h"

#include "CommonUtils.h"
#include "HostCallPlugin.h"
#include "HostInterfaceIds.h"
#include "HostLayoutPlugin.h"
#include "HostMainFrameService.h"
#include "HostMmsPlugin.h"
#include "HostNotifyService.h"
#include "HostSmsPlugin.h"
#include "PluginContainer.h"
#include "Startup.h"

// The plug-ins take their callbacks by value, so the caller's Hooks need not outlive this call.
// SMS and MMS get the same number picker. The log pane goes to the notify service alone and is not
// owned.
HostSiblingPlugins::HostSiblingPlugins(HostNotifyLogPane* logPane, const Hooks& hooks,
                                       QObject* parent)
    : QObject(parent),
      m_pSms(new HostSmsPlugin(hooks.pickNumbers, this)),
      m_pMms(new HostMmsPlugin(hooks.pickNumbers, this)),
      m_pVoiceCall(new HostCallPlugin(QStringLiteral("Voice"), this)),
      m_pVideoCall(new HostCallPlugin(QStringLiteral("Video"), this)),
      m_pNotifyService(new HostNotifyService(logPane, this)),
      m_pMainFrame(new HostMainFrameService(hooks.showMainFrame, this)),
      m_pLayout(new HostLayoutPlugin(hooks.showPluginPage, this))
{
    registerAll();
}

HostSiblingPlugins::~HostSiblingPlugins()
{
    // Cleared only while it is still this object's switcher, so one set by other code in the
    // meantime is kept.
    if (CommonUtils::GetLayoutPlugin() == m_pLayout)
        CommonUtils::SetLayoutPlugin(nullptr);
    if (PluginContainer* pContainer = Startup::GetPluginContainer()) {
        // The same six ids as in registerAll; a plug-in added there needs its line here, or the
        // container would keep a pointer to a deleted object.
        pContainer->UnregisterPlugin(QString::fromLatin1(HostPluginId::SMS));
        pContainer->UnregisterPlugin(QString::fromLatin1(HostPluginId::MMS));
        pContainer->UnregisterPlugin(QString::fromLatin1(HostPluginId::VoiceCall));
        pContainer->UnregisterPlugin(QString::fromLatin1(HostPluginId::VideoCall));
        pContainer->UnregisterPlugin(QString::fromLatin1(HostPluginId::NotifyService));
        pContainer->UnregisterPlugin(QString::fromLatin1(HostPluginId::MainFrame));
    }
}

void HostSiblingPlugins::registerAll()
{
    PluginContainer* pContainer = Startup::GetPluginContainer();
    // Returning here also skips SetLayoutPlugin, so the page switcher is not offered either. The
    // plug-ins themselves exist, and the Messages menu still reaches SMS and MMS through the
    // accessors.
    if (!pContainer) {
        qWarning("no plug-in container: the sibling plug-ins are not offered");
        return;
    }
    // Voice and video calls are registered with the same flags, so only their ids tell them apart.
    const int iCallFlags = HostPluginFlags::Service | HostPluginFlags::Loaded;
    pContainer->RegisterPlugin(QString::fromLatin1(HostPluginId::SMS), m_pSms, HostPluginFlags::SMS);
    pContainer->RegisterPlugin(QString::fromLatin1(HostPluginId::MMS), m_pMms, HostPluginFlags::MMS);
    pContainer->RegisterPlugin(QString::fromLatin1(HostPluginId::VoiceCall), m_pVoiceCall, iCallFlags);
    pContainer->RegisterPlugin(QString::fromLatin1(HostPluginId::VideoCall), m_pVideoCall, iCallFlags);
    pContainer->RegisterPlugin(QString::fromLatin1(HostPluginId::NotifyService), m_pNotifyService,
                               HostPluginFlags::NotifyService);
    pContainer->RegisterPlugin(QString::fromLatin1(HostPluginId::MainFrame), m_pMainFrame,
                               HostPluginFlags::MainFrame);
    CommonUtils::SetLayoutPlugin(m_pLayout);
}
