#ifndef HOSTMAINFRAMESERVICE_H
#define HOSTMAINFRAMESERVICE_H

#include <functional>

#include <QObject>

#include "IMainFrameUIService.h"

// The main frame service: brings the host's main frame to the front with the
// address-book page shown.
class HostMainFrameService : public QObject, public IMainFrameUIService
{
    Q_OBJECT
    Q_INTERFACES(IMainFrameUIService)

public:
    HostMainFrameService(std::function<void()> showMainFrame, QObject* parent = nullptr);

    void Release() override;
    int GetLastError() override;
    void ShowMainFrame() override;

private:
    std::function<void()> m_fnShowMainFrame;
};

#endif
