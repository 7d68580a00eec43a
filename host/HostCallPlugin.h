#ifndef HOSTCALLPLUGIN_H
#define HOSTCALLPLUGIN_H

#include <QObject>
#include <QString>

#include "IVoiceCallService.h"

// Stand-in for the voice-call and video-call plug-ins: a call opens a "calling" window.
class HostCallPlugin : public QObject, public IVoiceCallService
{
    Q_OBJECT
    Q_INTERFACES(IVoiceCallService)

public:
    HostCallPlugin(const QString& kind, QObject* parent = nullptr);

    bool Call(const QString& number, int type) override;

private:
    QString m_strKind;
};

#endif
