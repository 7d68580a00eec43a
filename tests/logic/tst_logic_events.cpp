// The logic singleton's life, the SDK event callback and the device-state queries.
#include <QThread>
#include <QtTest>

#include "AddrBookLogicTestEnv.h"

namespace {

// Records the logic's signals in the order they arrive, with the thread they arrive on.
class SignalRecorder : public QObject
{
public:
    // The recorder is passed as the context object, so a signal emitted on another thread is
    // queued and its lambda runs on the recorder's thread. Flags are written as digits: true from
    // signalNetStatus becomes "net:1".
    explicit SignalRecorder(AddrBookLogic* pLogic)
    {
        connect(pLogic, &AddrBookLogic::signalSimStatus, this,
                [this](bool b) { record(QStringLiteral("sim:%1").arg(b)); });
        connect(pLogic, &AddrBookLogic::signalNetStatus, this,
                [this](bool b) { record(QStringLiteral("net:%1").arg(b)); });
        connect(pLogic, &AddrBookLogic::signalDeviceConnected, this,
                [this](bool b) { record(QStringLiteral("connected:%1").arg(b)); });
        connect(pLogic, &AddrBookLogic::signalAddrBookSimReady, this,
                [this]() { record(QStringLiteral("simReady")); });
        connect(pLogic, &AddrBookLogic::signalAddrBookDeviceReady, this,
                [this]() { record(QStringLiteral("deviceReady")); });
    }

    QStringList m_listSignals;
    // Starts true and is only ever cleared, so one delivery on a foreign thread is enough to leave
    // it false.
    bool m_bAllOnOwnThread = true;

private:
    void record(const QString& strSignal)
    {
        m_listSignals.append(strSignal);
        if (QThread::currentThread() != thread())
            m_bAllOnOwnThread = false;
    }
};

} // namespace

// Drives the event callback in two ways: by calling OnDeviceMgrInitEvent directly, which delivers
// the signals before the call returns, and by firing events through the simulator, which needs
// registered callbacks and a running event loop on this thread. A SignalRecorder turns the signals
// into strings, so that one list comparison checks kind, value and order together. The remaining
// tests set a device state and compare the answer of a single query.
class TestLogicEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_env.SetUp()); }
    void init() { m_env.Reset(); }
    void cleanup()
    {
        // Callbacks a test registered are taken back while the logic object still exists, because
        // TearDown destroys it.
        if (AddrBookLogic* pLogic = AddrBookLogic::Instance())
            pLogic->unSDKRegisterEvent();
        m_env.TearDown();
    }

    void instanceIsOneObjectUntilDestroyed()
    {
        AddrBookLogic* pFirst = AddrBookLogic::Instance();
        QVERIFY(pFirst);
        QCOMPARE(AddrBookLogic::Instance(), pFirst);
        AddrBookLogic::Destroy();
        // With no object alive, the static callback must cope on its own: it returns 0 for an
        // event that gives 1 in the table below. The next Instance call then yields an object
        // again.
        QCOMPARE(AddrBookLogic::OnDeviceMgrInitEvent(KRVO_EVENT_PBM_EVENT_SIM_READY, nullptr), 0);
        QVERIFY(AddrBookLogic::Instance());
    }

    // The result column is the callback's return value: 1 for the event numbers it knows, even
    // when nothing is signalled, and 0 for others. The signalOrder column is compared as a list,
    // so the order within a row counts.
    void eventTable_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("devicePresent");
        QTest::addColumn<int>("netStatus");
        QTest::addColumn<int>("rfHardware");
        QTest::addColumn<int>("rfSoftware");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("signalOrder");

        const QString none;
        QTest::newRow("6601 device up, service") << 6601 << none << true << 2 << 1 << 1 << 1
                                                 << QStringList{"connected:1", "net:1"};
        // Status 1 is reported as net:0 and status 2, in the row above, as net:1.
        QTest::newRow("6604 device up, limited") << 6604 << none << true << 1 << 1 << 1 << 1
                                                 << QStringList{"connected:1", "net:0"};
        // The status is still 2 here, but a failed query is reported as no service instead of
        // being passed over.
        QTest::newRow("6601 net query fails") << 6601 << QString("KRVO_NetSrv_GetSrvStatus") << true
                                              << 2 << 1 << 1 << 1
                                              << QStringList{"connected:1", "net:0"};
        // Without a device the network is reported down first and the disconnection second, the
        // reverse of the order used when the device is up.
        QTest::newRow("6601 device absent") << 6601 << none << false << 2 << 1 << 1 << 1
                                            << QStringList{"net:0", "connected:0"};
        // The device is present, yet a failed status read gives the same signals as an absent one.
        QTest::newRow("6014 device read fails") << 6014 << QString("KRVO_DevSrv_GetDevStatus")
                                                << true << 2 << 1 << 1 << 1
                                                << QStringList{"net:0", "connected:0"};
        QTest::newRow("6002 sim invalid") << 6002 << none << true << 2 << 1 << 1 << 1
                                          << QStringList{"net:0", "sim:0"};
        QTest::newRow("6615 radio 1,1") << 6615 << none << true << 2 << 1 << 1 << 1
                                        << QStringList{"net:1"};
        // Both radio switches must be 1 for net:1; either one at 0 gives net:0, although the
        // network status stays 2.
        QTest::newRow("6615 radio 1,0") << 6615 << none << true << 2 << 1 << 0 << 1
                                        << QStringList{"net:0"};
        QTest::newRow("6615 radio 0,1") << 6615 << none << true << 2 << 0 << 1 << 1
                                        << QStringList{"net:0"};
        // Unlike the failed network query above, a failed radio read sends no signal, while the
        // event still counts as handled with result 1.
        QTest::newRow("6615 radio read fails") << 6615 << QString("KRVO_DevSrv_GetRFSwitch") << true
                                               << 2 << 1 << 1 << 1 << QStringList{};
        QTest::newRow("7 nothing") << 7 << none << true << 2 << 1 << 1 << 1 << QStringList{};
        QTest::newRow("20301 ready") << 20301 << none << true << 2 << 1 << 1 << 1
                                     << QStringList{"connected:1"};
        QTest::newRow("20302 sim ready") << 20302 << none << true << 2 << 1 << 1 << 1
                                         << QStringList{"simReady"};
        QTest::newRow("20303 nv ready") << 20303 << none << true << 2 << 1 << 1 << 1
                                        << QStringList{"deviceReady"};
        // The only row with result 0: a number the callback does not know is refused and signals
        // nothing.
        QTest::newRow("unknown") << 4242 << none << true << 2 << 1 << 1 << 0 << QStringList{};
    }

    void eventTable()
    {
        QFETCH(int, event);
        QFETCH(QString, fault);
        QFETCH(bool, devicePresent);
        QFETCH(int, netStatus);
        QFETCH(int, rfHardware);
        QFETCH(int, rfSoftware);
        QFETCH(int, result);
        QFETCH(QStringList, signalOrder);

        KRVO_Sim_SetDevicePresent(devicePresent);
        KRVO_Sim_SetNetStatus(netStatus);
        KRVO_Sim_SetRFSwitch(rfHardware, rfSoftware);
        // Pending simulator events are let through before the fault is set and the recorder
        // connected, so that the recorded signals come from the direct call below.
        KRVO_Sim_WaitForEvents();
        if (!fault.isEmpty())
            KRVO_Sim_SetFault(fault.toLatin1().constData(), KRVO_ERR_FAILED, -1);

        // The recorder must be connected before the callback is called, since signals emitted
        // earlier would be lost to it.
        SignalRecorder recorder(AddrBookLogic::Instance());
        QCOMPARE(AddrBookLogic::OnDeviceMgrInitEvent(event, nullptr), result);
        QCOMPARE(recorder.m_listSignals, signalOrder);
    }

    void shuttingDownIgnoresEvents()
    {
        SignalRecorder recorder(AddrBookLogic::Instance());
        CommonUtils::SetShuttingDown(true);
        const int iResult = AddrBookLogic::OnDeviceMgrInitEvent(KRVO_EVENT_DEV_DEVICE_INIT_FINISH, nullptr);
        // The flag is global and is cleared before the checks, because a failing QCOMPARE leaves
        // the function at once.
        CommonUtils::SetShuttingDown(false);
        QCOMPARE(iResult, 0);
        QVERIFY(recorder.m_listSignals.isEmpty());
    }

    // The SDK calls back on its own thread; receivers get the signals on theirs.
    void sdkEventsArriveQueuedOnReceiverThread()
    {
        AddrBookLogic* pLogic = AddrBookLogic::Instance();
        SignalRecorder recorder(pLogic);
        pLogic->RegisterCallbacks();
        KRVO_Sim_FireEvent(KRVO_CHANNEL_PB, KRVO_EVENT_PBM_EVENT_SIM_READY);
        KRVO_Sim_FireEvent(KRVO_CHANNEL_PB, KRVO_EVENT_PBM_EVENT_NV_READY);
        // This waits for the SDK side only. The signals are then still queued for this thread, and
        // QTRY_COMPARE runs the event loop until they have arrived or its time is up.
        KRVO_Sim_WaitForEvents();
        QTRY_COMPARE(recorder.m_listSignals, (QStringList{"simReady", "deviceReady"}));
        QVERIFY(recorder.m_bAllOnOwnThread);

        pLogic->unSDKRegisterEvent();
        KRVO_Sim_FireEvent(KRVO_CHANNEL_PB, KRVO_EVENT_PBM_EVENT_SIM_READY);
        KRVO_Sim_WaitForEvents();
        // A signal that got through in spite of the unregistering would be waiting in the queue;
        // processing it here would raise the count from 2 to 3.
        QCoreApplication::processEvents();
        QCOMPARE(recorder.m_listSignals.size(), 2);
    }

    void failedRegistrationStillRegistersTheOtherChannels()
    {
        AddrBookLogic* pLogic = AddrBookLogic::Instance();
        SignalRecorder recorder(pLogic);
        // Only the device manager registration is made to fail; the phonebook channel is expected
        // to work all the same.
        KRVO_Sim_SetFault("KRVO_DevSrv_RegisterDevMgrCallback", KRVO_ERR_FAILED, 1);
        pLogic->RegisterCallbacks();
        KRVO_Sim_FireEvent(KRVO_CHANNEL_DEV_MGR, KRVO_EVENT_PBM_EVENT_SIM_READY);
        KRVO_Sim_FireEvent(KRVO_CHANNEL_PB, KRVO_EVENT_PBM_EVENT_NV_READY);
        KRVO_Sim_WaitForEvents();
        // The SIM event was fired first, on the channel that failed to register. Had it got
        // through, simReady would be in the list too.
        QTRY_COMPARE(recorder.m_listSignals, QStringList{"deviceReady"});
    }

    void systemModeStatus_data()
    {
        QTest::addColumn<int>("netStatus");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<bool>("expected");
        QTest::newRow("service") << 2 << false << true;
        QTest::newRow("limited") << 1 << false << false;
        QTest::newRow("none") << 0 << false << false;
        // The status is 2, which alone would give true; the failed query turns the answer into
        // false.
        QTest::newRow("query fails") << 2 << true << false;
    }

    void systemModeStatus()
    {
        QFETCH(int, netStatus);
        QFETCH(bool, fail);
        QFETCH(bool, expected);
        KRVO_Sim_SetNetStatus(netStatus);
        KRVO_Sim_WaitForEvents();
        if (fail)
            KRVO_Sim_SetFault("KRVO_NetSrv_GetSrvStatus", KRVO_ERR_FAILED, -1);
        QCOMPARE(AddrBookLogic::Instance()->GetSystemModeStatus(), expected);
    }

    // The PIN state is decisive first, then product and SIM type must fit together: product 1
    // accepts types 3 and 4 but not 2, product 2 accepts 2 but not 4. The two fault rows go in
    // opposite directions: a failed PIN read refuses the SIM, a failed type read does not.
    void simValidForPhonebook_data()
    {
        QTest::addColumn<int>("pinState");
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("simType");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("expected");
        const QString none;
        QTest::newRow("pin disabled, product 1, UIM") << 8 << 1 << 3 << none << true;
        QTest::newRow("product 1, invalid sim") << 1 << 1 << 4 << none << true;
        QTest::newRow("product 1, USIM") << 1 << 1 << 2 << none << false;
        QTest::newRow("product 2, invalid sim") << 1 << 2 << 4 << none << false;
        QTest::newRow("product 2, USIM") << 1 << 2 << 2 << none << true;
        QTest::newRow("pin required") << 2 << 2 << 2 << none << false;
        // Product and SIM type are those of the first row, which is accepted, so the refusal comes
        // from the PIN state alone.
        QTest::newRow("pin required, UIM") << 2 << 1 << 3 << none << false;
        QTest::newRow("pin read fails") << 1 << 2 << 2 << QString("KRVO_DevSrv_GetPinStatus") << false;
        // Type 4 with product 2 is refused when it can be read, as a row above shows. The true
        // expected here therefore comes from the failed read, not from the type.
        QTest::newRow("sim type read fails") << 1 << 2 << 4 << QString("KRVO_DevSrv_GetSimType")
                                             << true;
    }

    void simValidForPhonebook()
    {
        QFETCH(int, pinState);
        QFETCH(int, product);
        QFETCH(int, simType);
        QFETCH(QString, fault);
        QFETCH(bool, expected);
        KRVO_Sim_SetPinState(pinState);
        KRVO_Sim_SetProductType(product);
        KRVO_Sim_SetSimType(simType);
        KRVO_Sim_WaitForEvents();
        if (!fault.isEmpty())
            KRVO_Sim_SetFault(fault.toLatin1().constData(), KRVO_ERR_FAILED, -1);
        QCOMPARE(AddrBookLogic::Instance()->IsSimValidForPB(), expected);
    }

    // Sorting is preserved unless the stored text begins with 0. "0x" therefore switches it off,
    // while "false" leaves it on, as the text is not read as a boolean.
    void sortPreserve_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("missing") << QString() << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("0 then text") << "0x" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("false") << "false" << true;
        // The value is not trimmed before the test: the first character is a blank, so the answer
        // stays true.
        QTest::newRow("blank before 0") << " 0" << true;
    }

    void sortPreserve()
    {
        QFETCH(QString, value);
        QFETCH(bool, expected);
        CommonUtils::SetSettings("addrbook", "sortpreserve", value);
        QCOMPARE(AddrBookLogic::Instance()->GetSortPreserve(), expected);
    }

private:
    AddrBookLogicTestEnv m_env;
};

// The application object made here is what lets the queued signals be delivered while a test
// waits.
QTEST_MAIN(TestLogicEvents)
#include "tst_logic_events.moc"
