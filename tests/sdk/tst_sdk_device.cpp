/*
 * Drives a simulated device through its C API and compares queries, error codes and the device.ini
 * file with one another. Before a test, init builds a new data folder and empties the event list;
 * cleanup destroys the folder afterwards. One callback serves the device, network and phonebook
 * channels and appends to a list under a mutex, because events arrive on another thread.
 * takeEvents waits for delivery, then copies and empties that list. The callbacks are registered
 * once in initTestCase and stay in place from test to test.
 */
#include "SdkTestFolder.h"

#include <QDir>
#include <QFile>
#include <QMutex>

namespace {
QMutex g_mutex;
QList<int> g_events;

// The channel isn't recorded, so the list shows the order of events across the three channels but
// not where one came from.
int onEvent(int event, void*)
{
    QMutexLocker lock(&g_mutex);
    g_events << event;
    return 1;
}

QList<int> takeEvents()
{
    // The wait must come before the lock: a callback still to run needs the mutex, and waiting for
    // it while holding the mutex would never end.
    KRVO_Sim_WaitForEvents();
    QMutexLocker lock(&g_mutex);
    const QList<int> out = g_events;
    g_events.clear();
    return out;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QVERIFY returns from this helper alone, so after a failed open the calling test is marked as
    // failed but carries on. The QFile destructor closes the file, so the bytes are written before
    // the caller goes back to the SDK.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
}

class TestSdkDevice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KRVO_DevSrv_RegisterDevMgrCallback(onEvent);
        KRVO_NetSrv_RegisterNetSrvEvent(onEvent);
        KRVO_PBSrv_RegisterPBCallback(onEvent);
    }
    void init()
    {
        m_folder.reset(new SdkTestFolder);
        // Drops whatever building the folder queued, along with leftovers of the test before.
        takeEvents();
    }
    void cleanup() { m_folder.reset(); }

    void freshFolderWritesDefaultConfiguration();
    void configurationIsReadFromTheFolder();
    void editingConfigurationWhileRunningFiresEvents();
    void settersAreWrittenToConfiguration();
    void queriesFollowTheState_data();
    void queriesFollowTheState();
    void faultsByFunctionName();
    void foldersEndWithSlashBelowDataFolder();
    void resetEmptiesMemoriesAndRestoresDevice();

private:
    std::unique_ptr<SdkTestFolder> m_folder;
};

void TestSdkDevice::freshFolderWritesDefaultConfiguration()
{
    // No setter has run yet, so the file must be there as soon as the folder object is built. The
    // checks are substring matches: they prove neither a key's section nor the order of lines.
    const QByteArray ini = readFile(m_folder->Path("device.ini"));
    for (const char* line : {"Present=true", "PinState=1", "SimType=1", "ProductType=2", "NetworkStatus=2",
                             "SIM=250", "NV=500", "Local=5000"})
        QVERIFY2(ini.contains(line), line);
    char* folder = nullptr;
    QCOMPARE(KRVO_Sim_GetDataDirectory(&folder), int(KRVO_OK));
    QCOMPARE(QString::fromUtf8(folder), QDir(m_folder->Path()).absolutePath());
    // The call hands over an array that the caller owns and must free with delete[].
    delete[] folder;
}

void TestSdkDevice::configurationIsReadFromTheFolder()
{
    QTemporaryDir dir;
    // Written before the folder is selected, so the SDK finds it there. It calls for lenient
    // parsing: a comment line, a lower-case key and spaces around key and value.
    writeFile(dir.filePath("device.ini"), "# by hand\n[device]\n present = false \nSimType=2\nNetworkStatus=7\n"
                                          "[Capacity]\nSIM=10\n");
    QCOMPARE(KRVO_Sim_SetDataDirectory(dir.path().toUtf8().constData()), int(KRVO_OK));
    int status = -1;
    QCOMPARE(KRVO_DevSrv_GetDevStatus(&status), int(KRVO_OK));
    QCOMPARE(status, int(KRVO_DEV_ABSENT));
    QCOMPARE(KRVO_Sim_SetDevicePresent(true), int(KRVO_OK));
    int value = 0;
    QCOMPARE(KRVO_DevSrv_GetSimType(&value), int(KRVO_OK));
    QCOMPARE(value, int(KRVO_SIM_USIM));
    QCOMPARE(KRVO_NetSrv_GetSrvStatus(&value), int(KRVO_OK));
    QCOMPARE(value, int(KRVO_NET_SERVICE)); // out of range: the default
    QCOMPARE(KRVO_PBSrv_GetCapacity(PB_MEM_SIM, &value), int(KRVO_OK));
    QCOMPARE(value, 10);
    takeEvents();
}

void TestSdkDevice::editingConfigurationWhileRunningFiresEvents()
{
    const QString path = m_folder->Path("device.ini");
    QByteArray ini = readFile(path);
    // Both replacements depend on the exact default lines; without a match the text stays as it
    // was and the comparisons below fail.
    ini.replace("NetworkStatus=2", "NetworkStatus=0");
    ini.replace("PinState=1", "PinState=2");
    writeFile(path, ini);
    int status = -1;
    // No call tells the SDK about the edit; this query must already answer from the new file.
    QCOMPARE(KRVO_NetSrv_GetSrvStatus(&status), int(KRVO_OK));
    QCOMPARE(status, int(KRVO_NET_NO_SERVICE));
    // The two changed settings arrive in one rewrite of the file and give two events in a fixed
    // order.
    QCOMPARE(takeEvents(), QList<int>({KRVO_EVENT_DEV_SIM_INVALID, KRVO_EVENT_DEV_DEVICE_STATUS}));
    unsigned short count = 0;
    QCOMPARE(KRVO_PBSrv_PBGetMemoryListType(nullptr, &count), int(KRVO_OK));
    QCOMPARE(int(count), 1);
}

void TestSdkDevice::settersAreWrittenToConfiguration()
{
    QCOMPARE(KRVO_Sim_SetRFSwitch(0, 1), int(KRVO_OK));
    QCOMPARE(KRVO_Sim_SetCapacity(PB_MEM_ME, 42), int(KRVO_OK));
    QCOMPARE(KRVO_Sim_SetOutlookContactsFile("Outlook Express", "/x/y.csv"), int(KRVO_OK));
    // Read straight after the setters without a wait, so a setter has to update the file before it
    // returns. The name with a space is stored under a key without one.
    const QByteArray ini = readFile(m_folder->Path("device.ini"));
    QVERIFY(ini.contains("RadioHardware=0"));
    QVERIFY(ini.contains("NV=42"));
    QVERIFY(ini.contains("OutlookExpress=/x/y.csv"));
    QCOMPARE(KRVO_Sim_SetOutlookContactsFile("Mail", "/x"), int(KRVO_ERR_INVALID_ARG));
    QCOMPARE(KRVO_Sim_SetPinState(5), int(KRVO_ERR_INVALID_ARG));
    QCOMPARE(KRVO_Sim_SetRFSwitch(2, 1), int(KRVO_ERR_INVALID_ARG));
    QCOMPARE(KRVO_Sim_SetCapacity(3, 1), int(KRVO_ERR_INVALID_ARG));
    takeEvents();
}

// Device and network status answer even when the device is absent, with values of their own; the
// remaining queries return expectedResult.
void TestSdkDevice::queriesFollowTheState_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("expectedResult");
    QTest::addColumn<int>("devStatus");
    QTest::addColumn<int>("netStatus");
    QTest::newRow("present") << true << int(KRVO_OK) << int(KRVO_DEV_AVAILABLE) << int(KRVO_NET_SERVICE);
    QTest::newRow("absent") << false << int(KRVO_ERR_FAILED) << int(KRVO_DEV_ABSENT) << int(KRVO_NET_NO_SERVICE);
}

void TestSdkDevice::queriesFollowTheState()
{
    QFETCH(bool, present);
    QFETCH(int, expectedResult);
    QFETCH(int, devStatus);
    QFETCH(int, netStatus);
    QCOMPARE(KRVO_Sim_SetMultiModeCard(true), int(KRVO_OK));
    QCOMPARE(KRVO_Sim_SetDevicePresent(present), int(KRVO_OK));
    int value = -1, other = -1;
    unsigned char pinRetries = 0;
    bool multi = false;
    QCOMPARE(KRVO_DevSrv_GetDevStatus(&value), int(KRVO_OK));
    QCOMPARE(value, devStatus);
    QCOMPARE(KRVO_NetSrv_GetSrvStatus(&value), int(KRVO_OK));
    QCOMPARE(value, netStatus);
    QCOMPARE(KRVO_DevSrv_GetPinStatus(0, &value, &pinRetries, nullptr, nullptr), expectedResult);
    QCOMPARE(KRVO_DevSrv_GetSimType(&value), expectedResult);
    QCOMPARE(KRVO_DevSrv_GetProductType(&value), expectedResult);
    QCOMPARE(KRVO_DevSrv_GetRFSwitch(&value, &other), expectedResult);
    QCOMPARE(KRVO_DevSrv_GetMultiModeCardStatus(&multi, nullptr, nullptr, nullptr), expectedResult);
    // The queries share value, so here it holds what GetRFSwitch wrote last. For an absent device
    // these outputs aren't examined, since the calls failed.
    if (present) {
        QCOMPARE(pinRetries, (unsigned char)3);
        QVERIFY(multi);
        QCOMPARE(value, 1);
        QCOMPARE(other, 1);
    }
    takeEvents();
}

void TestSdkDevice::faultsByFunctionName()
{
    int status = 0;
    // A count of 2 fails the next two calls and lets the third through. A count of -1 keeps
    // failing until the fault is set to 0 or cleared, and a count of 0 is refused.
    QCOMPARE(KRVO_Sim_SetFault("KRVO_DevSrv_GetDevStatus", KRVO_ERR_STORAGE, 2), int(KRVO_OK));
    QCOMPARE(KRVO_DevSrv_GetDevStatus(&status), int(KRVO_ERR_STORAGE));
    QCOMPARE(KRVO_DevSrv_GetDevStatus(&status), int(KRVO_ERR_STORAGE));
    QCOMPARE(KRVO_DevSrv_GetDevStatus(&status), int(KRVO_OK));

    QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_AddAddrRec", KRVO_ERR_FAILED, -1), int(KRVO_OK));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "x"}}), int(KRVO_ERR_FAILED));
    QCOMPARE(MemorySize(PB_MEM_LOCAL), 0);
    QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_AddAddrRec", 0, -1), int(KRVO_OK));
    QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "x"}}), int(KRVO_OK));

    QCOMPARE(KRVO_Sim_SetFault("KRVO_NetSrv_GetSrvStatus", 1, -1), int(KRVO_OK));
    QCOMPARE(KRVO_Sim_SetFault("KRVO_DevSrv_GetRFSwitch", 1, -1), int(KRVO_OK));
    QCOMPARE(KRVO_Sim_ClearFaults(), int(KRVO_OK));
    QCOMPARE(KRVO_NetSrv_GetSrvStatus(&status), int(KRVO_OK));
    QCOMPARE(KRVO_Sim_SetFault(nullptr, 1, 1), int(KRVO_ERR_INVALID_ARG));
    QCOMPARE(KRVO_Sim_SetFault("KRVO_DevSrv_GetDevStatus", 1, 0), int(KRVO_ERR_INVALID_ARG));
}

void TestSdkDevice::foldersEndWithSlashBelowDataFolder()
{
    char16_t* log = nullptr;
    char16_t* userData = nullptr;
    QCOMPARE(KRVO_GetLogDirectory(&log), int(KRVO_OK));
    QCOMPARE(KRVO_GetUserDataDirectory(&userData), int(KRVO_OK));
    const QString logPath = TakeText(log);
    const QString userPath = TakeText(userData);
    const QString base = QDir(m_folder->Path()).absolutePath();
    QCOMPARE(logPath, base + "/log/");
    QCOMPARE(userPath, base + "/userdata/");
    QVERIFY(QDir(userPath).exists());
    // The caller's rule: cut before the last "/", then after the new last "/".
    QString parent = logPath.left(logPath.lastIndexOf('/'));
    // For "/d/log/" the first cut gives "/d/log"; its last slash is at index 2, so keeping 3
    // characters gives "/d/", with the slash still on the end.
    parent = parent.left(parent.lastIndexOf('/') + 1);
    QCOMPARE(parent, base + "/");
}

void TestSdkDevice::resetEmptiesMemoriesAndRestoresDevice()
{
    QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "x"}}), int(KRVO_OK));
    QCOMPARE(KRVO_Sim_SetSimType(KRVO_SIM_USIM), int(KRVO_OK));
    QCOMPARE(KRVO_Sim_ResetAll(), int(KRVO_OK));
    for (int memory : {int(PB_MEM_SIM), int(PB_MEM_ME), int(PB_MEM_LOCAL)})
        QCOMPARE(MemorySize(memory), 0);
    int type = 0;
    QCOMPARE(KRVO_DevSrv_GetSimType(&type), int(KRVO_OK));
    QCOMPARE(type, int(KRVO_SIM_SIM));
    takeEvents();
}

QTEST_GUILESS_MAIN(TestSdkDevice)
#include "tst_sdk_device.moc"
