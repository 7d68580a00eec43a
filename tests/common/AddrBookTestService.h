#ifndef ADDRBOOKTESTSERVICE_H
#define ADDRBOOKTESTSERVICE_H

#include <QCoreApplication>
#include <QPointer>
#include <QtTest>

#include "AddrBookDlg.h"
#include "AddrBookLogic.h"
#include "AddrBookUIService.h"
#include "krvo_sim_control.h"

namespace AddrBookTestService {

// The host's order: callbacks off, then the service (and with it the window) goes.
inline void DestroyService()
{
    if (CAddrBookUIService* pService = CAddrBookUIService::existingInstance())
        pService->unSDKRegisterEvent();
    CAddrBookUIService::Destroy();
    KRVO_Sim_ClearFaults();
    AddrBookLogic::Destroy();
}

// Until the window's running table fill (if any) has ended and what it queued was handled.
inline bool WaitForFill(AddrBookDlg* pWindow)
{
    QPointer<AddrBookThread> pReader = pWindow->GetReadThread();
    if (!QTest::qWaitFor([&]() { return !pReader || pReader->isFinished(); }, 10000))
        return false;
    // isFinished() turns true while the thread is still emitting finished(); wait() returns only
    // once that is done, so the queued end of the fill is posted before it is delivered here.
    if (pReader)
        pReader->wait();
    QCoreApplication::sendPostedEvents();
    return true;
}

// The window the phonebook service builds, once its first table fill has ended; nullptr
// when there is none or the fill does not end.
inline AddrBookDlg* BuildWindow()
{
    CAddrBookUIService* pService = CAddrBookUIService::instance();
    AddrBookDlg* pWindow = pService ? pService->GetWindow() : nullptr;
    return pWindow && WaitForFill(pWindow) ? pWindow : nullptr;
}

// Shows the window with its tree (ptree) at a fixed size, so that the points the tests find
// over its nodes lie inside it; true once the window is exposed.
inline bool ShowWindow(AddrBookDlg* pWindow, QWidget* ptree)
{
    ptree->setFixedSize(220, 300);
    pWindow->show();
    return QTest::qWaitForWindowExposed(pWindow);
}

} // namespace AddrBookTestService

#endif
