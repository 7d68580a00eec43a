/*
 * Checks which events the simulated device sends, on which channel, in what order and on which
 * thread. The callbacks store channel and event number in shared lists under a mutex;
 * takeDeliveries waits for the SDK to finish, then returns and empties them. The table-driven test
 * runs a row's steps on a fresh folder and compares the complete list, so a surplus event fails as
 * surely as a lost one. Callbacks stay registered from initTestCase to cleanupTestCase, and a test
 * that changes the registrations has to restore them.
 */
#include "SdkTestFolder.h"

#include <QMutex>
#include <QThread>

#include <functional>

using Steps = std::function<void()>;
// Lets a data row carry code: QTest columns travel as QVariant, which needs the type declared.
Q_DECLARE_METATYPE(Steps)

namespace {
struct Delivery {
    int channel;
    int event;
    bool operator==(const Delivery& other) const { return channel == other.channel && event == other.event; }
};

QMutex g_mutex;
QList<Delivery> g_deliveries;
// Filled by the second phonebook callback alone, to show that two callbacks on one channel see the
// same events.
QList<int> g_second;
// Stays true once set, so a single delivery on the test's thread also fails the later checks.
bool g_onCallerThread = false;
Qt::HANDLE g_mainThread = nullptr;

void record(int channel, int event)
{
    // Callbacks may call back into the SDK.
    int status = -1;
    // The status is ignored; what counts is that the call returns while a callback is running. It
    // is made before the mutex is taken, so no SDK call happens under that lock.
    KRVO_DevSrv_GetDevStatus(&status);
    QMutexLocker lock(&g_mutex);
    g_deliveries << Delivery{channel, event};
    if (QThread::currentThreadId() == g_mainThread)
        g_onCallerThread = true;
}

int onDevInit(int event, void*) { record(KRVO_CHANNEL_DEV_INIT, event); return 1; }
int onDevMgr(int event, void*) { record(KRVO_CHANNEL_DEV_MGR, event); return 1; }
int onNet(int event, void*) { record(KRVO_CHANNEL_NET, event); return 1; }
int onPb(int event, void*) { record(KRVO_CHANNEL_PB, event); return 1; }
int onPbSecond(int event, void*)
{
    QMutexLocker lock(&g_mutex);
    g_second << event;
    return 1;
}

QList<Delivery> takeDeliveries()
{
    KRVO_Sim_WaitForEvents();
    QMutexLocker lock(&g_mutex);
    QList<Delivery> out = g_deliveries;
    g_deliveries.clear();
    // The second list is emptied without being returned, so a test that needs it must copy it
    // before calling this function.
    g_second.clear();
    return out;
}
}

char* toString(const Delivery& d)
{
    return QTest::toString(QStringLiteral("%1:%2").arg(d.channel).arg(d.event));
}

class TestSdkEvents : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void settersFireEvents_data();
    void settersFireEvents();
    void eventsArriveInOrderToEveryCallback();
    void unregisteredCallbackIsNotCalled();
    void waitForEventsFailsInsideCallback();

private:
    std::unique_ptr<SdkTestFolder> m_folder;
};

void TestSdkEvents::initTestCase()
{
    // Must be set before the first registration, since record compares against it from the first
    // event on.
    g_mainThread = QThread::currentThreadId();
    QCOMPARE(KRVO_DevSrv_RegisterDevInitEventCallback(onDevInit), int(KRVO_OK));
    QCOMPARE(KRVO_DevSrv_RegisterDevMgrCallback(onDevMgr), int(KRVO_OK));
    QCOMPARE(KRVO_NetSrv_RegisterNetSrvEvent(onNet), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_RegisterPBCallback(onPb), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_RegisterPBCallback(onPbSecond), int(KRVO_OK));
}

void TestSdkEvents::init()
{
    m_folder.reset(new SdkTestFolder);
    takeDeliveries();
}

void TestSdkEvents::cleanup()
{
    m_folder.reset();
}

void TestSdkEvents::cleanupTestCase()
{
    QCOMPARE(KRVO_DevSrv_UnRegisterDevInitEventCallback(onDevInit), int(KRVO_OK));
    QCOMPARE(KRVO_DevSrv_UnRegisterDevMgrCallback(onDevMgr), int(KRVO_OK));
    QCOMPARE(KRVO_NetSrv_UnRegisterNetSrvEvent(onNet), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_UnRegisterPBCallback(onPb), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_UnRegisterPBCallback(onPbSecond), int(KRVO_OK));
    // A second removal finds nothing, which shows that the one before really took the callback
    // out.
    QCOMPARE(KRVO_PBSrv_UnRegisterPBCallback(onPbSecond), int(KRVO_ERR_NOT_FOUND));
}

void TestSdkEvents::settersFireEvents_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QList<Delivery>>("expected");
    const int mgr = KRVO_CHANNEL_DEV_MGR;
    const int pb = KRVO_CHANNEL_PB;

    QTest::newRow("device leaves") << Steps([] { KRVO_Sim_SetDevicePresent(false); })
                                   << QList<Delivery>{{mgr, 6601}};
    // Leaving and returning send 6601 once each; the phonebook events follow the return. The next
    // row drops 20302 because there is no SIM, and changing the SIM type while the device is
    // absent sends nothing.
    QTest::newRow("device returns") << Steps([] { KRVO_Sim_SetDevicePresent(false); KRVO_Sim_SetDevicePresent(true); })
                                    << QList<Delivery>{{mgr, 6601}, {mgr, 6601}, {pb, 20301}, {pb, 20302}, {pb, 20303}};
    QTest::newRow("returns without SIM") << Steps([] {
        KRVO_Sim_SetDevicePresent(false);
        KRVO_Sim_SetSimType(KRVO_SIM_NONE);
        KRVO_Sim_SetDevicePresent(true);
    }) << QList<Delivery>{{mgr, 6601}, {mgr, 6601}, {pb, 20301}, {pb, 20303}};
    QTest::newRow("PIN required") << Steps([] { KRVO_Sim_SetPinState(KRVO_PIN_REQUIRED); })
                                  << QList<Delivery>{{mgr, 6002}};
    // Entering the PIN sends 20302 but no second 6002.
    QTest::newRow("PIN entered") << Steps([] { KRVO_Sim_SetPinState(KRVO_PIN_REQUIRED); KRVO_Sim_SetPinState(KRVO_PIN_READY); })
                                 << QList<Delivery>{{mgr, 6002}, {pb, 20302}};
    QTest::newRow("SIM invalid") << Steps([] { KRVO_Sim_SetSimType(KRVO_SIM_INVALID); })
                                 << QList<Delivery>{{mgr, 6002}};
    QTest::newRow("radio") << Steps([] { KRVO_Sim_SetRFSwitch(1, 0); }) << QList<Delivery>{{mgr, 6615}};
    QTest::newRow("network") << Steps([] { KRVO_Sim_SetNetStatus(KRVO_NET_LIMITED); })
                             << QList<Delivery>{{KRVO_CHANNEL_NET, 6604}};
    QTest::newRow("card phonebook loaded") << Steps([] {
        KRVO_Sim_SetPhonebookReady(PB_MEM_ME, false);
        KRVO_Sim_SetPhonebookReady(PB_MEM_ME, true);
    }) << QList<Delivery>{{pb, 20303}};
    // These are the values a fresh folder starts with, so nothing is sent: events follow a change,
    // not a call.
    QTest::newRow("unchanged values") << Steps([] { KRVO_Sim_SetNetStatus(KRVO_NET_SERVICE); KRVO_Sim_SetRFSwitch(1, 1); })
                                      << QList<Delivery>{};
    QTest::newRow("no device, no radio events") << Steps([] { KRVO_Sim_SetDevicePresent(false); KRVO_Sim_SetRFSwitch(0, 0); })
                                                << QList<Delivery>{{mgr, 6601}};
    QTest::newRow("multi-mode") << Steps([] { KRVO_Sim_SetMultiModeCard(true); }) << QList<Delivery>{};
    QTest::newRow("fired by hand") << Steps([] { KRVO_Sim_FireEvent(KRVO_CHANNEL_DEV_INIT, 6014); })
                                   << QList<Delivery>{{KRVO_CHANNEL_DEV_INIT, 6014}};
}

void TestSdkEvents::settersFireEvents()
{
    QFETCH(Steps, steps);
    QFETCH(QList<Delivery>, expected);
    steps();
    QCOMPARE(takeDeliveries(), expected);
    QVERIFY(!g_onCallerThread);
}

void TestSdkEvents::eventsArriveInOrderToEveryCallback()
{
    QList<int> fired;
    for (int i = 0; i < 200; ++i) {
        fired << 30000 + i;
        QCOMPARE(KRVO_Sim_FireEvent(KRVO_CHANNEL_PB, 30000 + i), int(KRVO_OK));
    }
    KRVO_Sim_WaitForEvents();
    QList<int> first, second;
    {
        // The inner scope releases the mutex before takeDeliveries locks it again; QMutex isn't
        // recursive, so holding it until then would deadlock.
        QMutexLocker lock(&g_mutex);
        for (const Delivery& d : g_deliveries)
            first << d.event;
        second = g_second;
    }
    QCOMPARE(first, fired);
    QCOMPARE(second, fired);
    QVERIFY(!g_onCallerThread);
    takeDeliveries();
}

void TestSdkEvents::unregisteredCallbackIsNotCalled()
{
    QCOMPARE(KRVO_NetSrv_UnRegisterNetSrvEvent(onNet), int(KRVO_OK));
    KRVO_Sim_SetNetStatus(KRVO_NET_NO_SERVICE);
    QCOMPARE(takeDeliveries(), QList<Delivery>{});
    QCOMPARE(KRVO_NetSrv_RegisterNetSrvEvent(onNet), int(KRVO_OK));
    // Registering the same callback twice succeeds but still gives one delivery. The status change
    // made while it was unregistered isn't delivered later. Leaving it registered lets
    // cleanupTestCase remove it with KRVO_OK.
    QCOMPARE(KRVO_NetSrv_RegisterNetSrvEvent(onNet), int(KRVO_OK));
    KRVO_Sim_SetNetStatus(KRVO_NET_SERVICE);
    QCOMPARE(takeDeliveries(), QList<Delivery>({{KRVO_CHANNEL_NET, 6604}}));
}

namespace {
// The start value -1 tells a callback that didn't run from one whose wait was refused.
int g_waitResult = -1;
int waitInside(int, void*)
{
    // Waiting here would mean waiting for the callback that is itself running, so the SDK has to
    // return an error instead of blocking.
    g_waitResult = KRVO_Sim_WaitForEvents();
    return 1;
}
}

void TestSdkEvents::waitForEventsFailsInsideCallback()
{
    QCOMPARE(KRVO_DevSrv_RegisterDevInitEventCallback(waitInside), int(KRVO_OK));
    KRVO_Sim_FireEvent(KRVO_CHANNEL_DEV_INIT, 6014);
    KRVO_Sim_WaitForEvents();
    // Removed before the result is compared, so a failed comparison can't leave this callback
    // registered for later tests.
    QCOMPARE(KRVO_DevSrv_UnRegisterDevInitEventCallback(waitInside), int(KRVO_OK));
    QCOMPARE(g_waitResult, int(KRVO_ERR_FAILED));
    takeDeliveries();
}

QTEST_GUILESS_MAIN(TestSdkEvents)
#include "tst_sdk_events.moc"
