/*
 * Forwards ShowMainFrame to the callback given at construction, or does nothing when it is empty;
 * it keeps no error state.
 */
#include "HostMainFrameService.h"

HostMainFrameService::HostMainFrameService(std::function<void()> showMainFrame, QObject* parent)
    : QObject(parent), m_fnShowMainFrame(std::move(showMainFrame))
{
}

void HostMainFrameService::Release()
{
}

int HostMainFrameService::GetLastError()
{
    return 0;
}

void HostMainFrameService::ShowMainFrame()
{
    if (m_fnShowMainFrame)
        m_fnShowMainFrame();
}
