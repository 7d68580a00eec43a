#ifndef HOSTSIBLINGPLUGINS_H
#define HOSTSIBLINGPLUGINS_H

#include <functional>

#include <QObject>

#include "HostComposeWindow.h"

class HostCallPlugin;
class HostLayoutPlugin;
class HostMainFrameService;
class HostMmsPlugin;
class HostNotifyLogPane;
class HostNotifyService;
class HostSmsPlugin;

// The host's own plug-ins beside the address book (SMS, MMS, voice and video call, notify
// service, main frame, page switcher), registered in the core's plug-in container.
class HostSiblingPlugins : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        HostComposeWindow::NumberPicker pickNumbers;
        std::function<void()> showMainFrame;
        std::function<bool(const QString&)> showPluginPage;
    };

    HostSiblingPlugins(HostNotifyLogPane* logPane, const Hooks& hooks, QObject* parent = nullptr);
    ~HostSiblingPlugins() override;

    HostSmsPlugin* Sms() const { return m_pSms; }
    HostMmsPlugin* Mms() const { return m_pMms; }
    HostNotifyService* NotifyService() const { return m_pNotifyService; }

private:
    void registerAll();

    HostSmsPlugin* m_pSms;
    HostMmsPlugin* m_pMms;
    HostCallPlugin* m_pVoiceCall;
    HostCallPlugin* m_pVideoCall;
    HostNotifyService* m_pNotifyService;
    HostMainFrameService* m_pMainFrame;
    HostLayoutPlugin* m_pLayout;
};

#endif
