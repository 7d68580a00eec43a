/*
 * Takes the plug-in object and its phonebook service through start, use, shutdown and restart,
 * checking which calls may build the service and its window. One plug-in object serves the whole
 * run, while init() and cleanup() destroy the shared service around each test. A test reaches the
 * service either through the plug-in, which builds it with its window, or through
 * newServiceWithoutWindow(), whose result the test deletes itself. Window counts from the test
 * environment show that nothing was built twice or left over. SDK events are fired in the
 * simulator and waited for before a result is read.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidgetItem>
#include <QWidget>

#include "AddrBookDlg.h"
#include "AddrBookLogic.h"
#include "AddrBookUIPlugin.h"
#include "AddrBookUIService.h"
#include "PluginTestEnvironment.h"

// The plug-in object and the phonebook service, as the host and sibling plug-ins call them.
class TestAddrBookUIService : public QObject
{
    Q_OBJECT

private:
    // Travels through the data table as an int and is cast back in loggingOperations(), so a new
    // value needs a row in the table and a case in runOperation().
    enum Operation {
        OpIsReady, OpIsAllowRelease, OpGetPluginType, OpGetVersion, OpGetLastError,
        OpGetPluginName, OpGetCLSID, OpChangeLangEmpty, OpChangeLangOther, OpRelease
    };
    // Selects the call that lateCallsAfterDestroyBuildNothing() makes after shutdown; it is also
    // passed as an int.
    enum LateCall { LateNotify, LateShowWindow, LateFitSize, LateHide, LateDoModal, LateQuery };

    // Declared ahead of m_plugin, so it is constructed before the plug-in and destroyed after it.
    PluginTestEnvironment m_environment;
    CAddrBookUIPlugin m_plugin;

    // Wraps each answer in a QVariant, so that bool, number and text results fit one expected
    // column.
    static QVariant runOperation(CAddrBookUIPlugin& plugin, Operation enOperation);
    // A service that never built its window (the friend's way in: the public road builds).
    static CAddrBookUIService* newServiceWithoutWindow();
    static void deleteService(CAddrBookUIService* pService) { delete pService; }

private slots:
    void initTestCase();
    // QtTest runs init() and cleanup() around each data row, not just each function, so no row
    // sees the service of the row before.
    void init();
    void cleanup();

    void loggingOperations_data();
    void loggingOperations();
    void queryInterface();
    void serviceInterfaceCasts_data();
    void serviceInterfaceCasts();

    void initBuildsServiceAndWindowOnce();
    void unregisterWithoutServiceCreatesNothing();
    void unregisterStopsSdkEvents();
    void lateCallsAfterDestroyBuildNothing_data();
    void lateCallsAfterDestroyBuildNothing();
    void halfBuiltWindowKeepsFailing();

    void notifyBeforeWindow();
    void notifyIds_data();
    void notifyIds();
    void requestsBeforeWindow();
    void requestsAfterWindow();
    void showWindowGeometry();
};

QVariant TestAddrBookUIService::runOperation(CAddrBookUIPlugin& plugin, Operation enOperation)
{
    switch (enOperation) {
    case OpIsReady: return plugin.IsReady();
    case OpIsAllowRelease: return plugin.IsAllowRelease();
    case OpGetPluginType: return plugin.GetPluginType();
    case OpGetVersion: return plugin.GetVersion();
    case OpGetLastError: return plugin.GetLastError();
    case OpGetPluginName: return plugin.GetPluginName();
    // QString compares null and empty as equal. The marker text keeps them apart, so an empty
    // CLSID would not pass for a null one.
    case OpGetCLSID: return plugin.GetCLSID().isNull() ? QStringLiteral("<null>") : plugin.GetCLSID();
    case OpChangeLangEmpty: return plugin.ChangeLang(QString());
    case OpChangeLangOther: return plugin.ChangeLang(QStringLiteral("ar"));
    // There is no answer to compare here, so a fixed text fills the expected column; what counts
    // is the service check that follows in the test.
    case OpRelease: plugin.Release(); return QStringLiteral("<none>");
    }
    // Reached only by a number outside the enum. The invalid QVariant then differs from the
    // expected values in the table.
    return QVariant();
}

CAddrBookUIService* TestAddrBookUIService::newServiceWithoutWindow()
{
    return new CAddrBookUIService();
}

void TestAddrBookUIService::initTestCase()
{
    QVERIFY(m_environment.Prepare());
}

void TestAddrBookUIService::init()
{
    // Every test starts as a host that has started the plug-in (so nothing is refused) but
    // whose service has not been made yet.
    QVERIFY(m_plugin.Init());
    // The order matters: Init() ends the refusal that OnDestroy() leaves behind, but it also
    // builds the service. Dropping the service first would let each test start with one already in
    // place.
    CAddrBookUIService::Destroy();
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 0);
}

void TestAddrBookUIService::cleanup()
{
    // Runs even when a check has ended the test early, so a failed test does not hand its service
    // to the next one.
    CAddrBookUIService::Destroy();
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 0);
}

void TestAddrBookUIService::loggingOperations_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("afterInit");
    QTest::addColumn<QVariant>("expected");

    // The expected value holds before and after Init alike, because these answers must not depend
    // on whether the service exists.
    const QList<QPair<const char*, QPair<Operation, QVariant>>> listRows = {
        {"IsReady", {OpIsReady, false}},
        {"IsAllowRelease", {OpIsAllowRelease, false}},
        {"GetPluginType", {OpGetPluginType, 0}},
        {"GetVersion", {OpGetVersion, 0}},
        {"GetLastError", {OpGetLastError, 0}},
        {"GetPluginName", {OpGetPluginName, QStringLiteral("AddrBookUIPlugin")}},
        {"GetCLSID", {OpGetCLSID, QStringLiteral("<null>")}},
        {"ChangeLang empty", {OpChangeLangEmpty, false}},
        {"ChangeLang other", {OpChangeLangOther, true}},
        {"Release", {OpRelease, QStringLiteral("<none>")}},
    };
    // Ten operations in two passes give twenty rows, named for example "IsReady before Init" and
    // "IsReady after Init".
    for (bool bAfterInit : {false, true}) {
        for (const auto& row : listRows) {
            QTest::addRow("%s %s", row.first, bAfterInit ? "after Init" : "before Init")
                << int(row.second.first) << bAfterInit << row.second.second;
        }
    }
}

void TestAddrBookUIService::loggingOperations()
{
    QFETCH(int, operation);
    QFETCH(bool, afterInit);
    QFETCH(QVariant, expected);

    if (afterInit)
        QVERIFY(m_plugin.Init());
    // The check after this one works in both directions: before Init no operation may build the
    // service, and after Init none may drop it, Release() included.
    QCOMPARE(runOperation(m_plugin, Operation(operation)), expected);
    // Operations that only answer never build the service.
    QCOMPARE(CAddrBookUIService::existingInstance() != nullptr, afterInit);
}

void TestAddrBookUIService::queryInterface()
{
    // Gives the out pointer a known value, so the refused id 4096 can be seen to leave it alone
    // instead of setting it to null.
    QObject sentinel;
    QObject* pout = &sentinel;
    QVERIFY(!m_plugin.QueryInterface(4096, &pout));
    QCOMPARE(pout, &sentinel);

    // init() has destroyed the service, so this request has to build it. The second request below
    // must then return the same object.
    QVERIFY(m_plugin.QueryInterface(4097, &pout));
    QVERIFY(pout);
    QCOMPARE(pout, static_cast<QObject*>(CAddrBookUIService::existingInstance()));
    QObject* pagain = nullptr;
    QVERIFY(m_plugin.QueryInterface(4097, &pagain));
    QCOMPARE(pagain, pout);
    QVERIFY(qobject_cast<IAddrBookUIPlugin*>(pout));
}

void TestAddrBookUIService::serviceInterfaceCasts_data()
{
    // The answer column names the expected pointer: "object" is the QObject base, "interface" is
    // the IAddrBookUIPlugin base, and "none" is null.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("answer");
    QTest::newRow("class name") << QByteArray("CAddrBookUIService") << "object";
    QTest::newRow("interface name") << QByteArray("IAddrBookUIPlugin") << "interface";
    QTest::newRow("interface id") << QByteArray(HOST_IID_IAddrBookUIPlugin) << "interface";
    QTest::newRow("QObject") << QByteArray("QObject") << "object";
    // The service has a Notify() of its own, yet a cast to either of these two interfaces must
    // give null.
    QTest::newRow("plug-in interface") << QByteArray(HOST_IID_IUIPlugin) << "none";
    QTest::newRow("notify interface") << QByteArray("INotify") << "none";
}

void TestAddrBookUIService::serviceInterfaceCasts()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, answer);
    CAddrBookUIService* pService = newServiceWithoutWindow();
    // Stays null for the "none" rows. The casts below pick the base before the address becomes a
    // void pointer, because two bases of one object can lie at different addresses.
    void* pexpected = nullptr;
    if (answer == QLatin1String("object"))
        pexpected = static_cast<QObject*>(pService);
    else if (answer == QLatin1String("interface"))
        pexpected = static_cast<IAddrBookUIPlugin*>(pService);
    // qt_metacast() returns a bare address. A pointer to the wrong base would still compile in the
    // caller and then call the wrong functions, so the exact address is compared.
    QCOMPARE(pService->qt_metacast(name.constData()), pexpected);
    deleteService(pService);
}

void TestAddrBookUIService::initBuildsServiceAndWindowOnce()
{
    QVERIFY(m_plugin.Init());
    CAddrBookUIService* pService = CAddrBookUIService::existingInstance();
    QVERIFY(pService);
    AddrBookDlg* pWindow = pService->GetWindow();
    QVERIFY(pWindow);
    QCOMPARE(pWindow->objectName(), QStringLiteral("AddrBookUIPlugin_MainWidget"));

    // The host's own Init comes after the one instance() ran: nothing is built twice.
    QVERIFY(m_plugin.Init());
    QCOMPARE(CAddrBookUIService::existingInstance(), pService);
    QCOMPARE(pService->GetWindow(), pWindow);
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 1);
    // Init() has already run many times in this process by now, so a count of one shows that
    // repeated starts do not pile up the same library path.
    const QString strPlugins = CommonUtils::GetPluginLibraryPath() + QStringLiteral("/plugins");
    QCOMPARE(QCoreApplication::libraryPaths().count(strPlugins), 1);
}

void TestAddrBookUIService::unregisterWithoutServiceCreatesNothing()
{
    // Unregistering has to look for an existing service. Fetching one through a call that creates
    // it would build a window during shutdown.
    m_plugin.UnSDKRegisterEvent();
    QVERIFY(!CAddrBookUIService::existingInstance());
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 0);
}

void TestAddrBookUIService::unregisterStopsSdkEvents()
{
    QVERIFY(m_plugin.Init());
    AddrBookLogic* pLogic = CAddrBookUIService::existingInstance()->GetWindow()->GetAddrbookLogic();
    QSignalSpy spy(pLogic, &AddrBookLogic::signalAddrBookSimReady);
    // Fired once while registered, to show that the event does reach the logic. Without this,
    // silence after unregistering would prove nothing.
    QCOMPARE(KRVO_Sim_FireEvent(KRVO_CHANNEL_PB, KRVO_EVENT_PBM_EVENT_SIM_READY), 0);
    // The count is read only after the simulator has delivered its events; otherwise an unchanged
    // count could just mean that the event was still on its way.
    QCOMPARE(KRVO_Sim_WaitForEvents(), 0);
    QCOMPARE(spy.count(), 1);

    m_plugin.UnSDKRegisterEvent();
    // Firing succeeds even with no listener, so the unchanged count of one is the only sign that
    // the callback is gone.
    QCOMPARE(KRVO_Sim_FireEvent(KRVO_CHANNEL_PB, KRVO_EVENT_PBM_EVENT_SIM_READY), 0);
    QCOMPARE(KRVO_Sim_WaitForEvents(), 0);
    QCOMPARE(spy.count(), 1);
    // Unregistering leaves the service and its window in place for OnDestroy.
    QVERIFY(CAddrBookUIService::existingInstance()->GetWindow());
}

void TestAddrBookUIService::lateCallsAfterDestroyBuildNothing_data()
{
    QTest::addColumn<int>("call");
    QTest::newRow("Notify") << int(LateNotify);
    QTest::newRow("ShowWindow") << int(LateShowWindow);
    QTest::newRow("FitSize") << int(LateFitSize);
    QTest::newRow("Hide") << int(LateHide);
    QTest::newRow("DoModal") << int(LateDoModal);
    QTest::newRow("QueryInterface") << int(LateQuery);
}

void TestAddrBookUIService::lateCallsAfterDestroyBuildNothing()
{
    QFETCH(int, call);
    QVERIFY(m_plugin.Init());
    // Events are cut off while the service still exists, and only then does OnDestroy() remove it
    // together with its window.
    m_plugin.UnSDKRegisterEvent();
    // Unlike the Destroy() call in init(), this also makes the plug-in refuse later calls until
    // Init() runs again. After a plain Destroy(), ShowWindow() would build a new window, as
    // showWindowGeometry() shows.
    m_plugin.OnDestroy();
    QVERIFY(!CAddrBookUIService::existingInstance());
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 0);

    QWidget page;
    QRect rect(0, 0, 300, 200);
    QObject* pout = nullptr;
    // Each refused call has its own neutral answer: 0 from Notify, false from ShowWindow and
    // QueryInterface, 1 from DoModal. FitSize and Hide return nothing to check, so for them the
    // test rests on the instance and window checks below.
    switch (LateCall(call)) {
    case LateNotify: QCOMPARE(m_plugin.Notify(320, 0, 0), 0); break;
    case LateShowWindow: QVERIFY(!m_plugin.ShowWindow(&page, rect)); break;
    case LateFitSize: m_plugin.FitSize(rect); break;
    case LateHide: m_plugin.Hide(); break;
    case LateDoModal: QCOMPARE(m_plugin.DoModal(), 1); break;
    case LateQuery:
        QVERIFY(!m_plugin.QueryInterface(4097, &pout));
        QVERIFY(!pout);
        break;
    }
    QVERIFY(!CAddrBookUIService::existingInstance());
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 0);

    // The host starting again brings everything back.
    QVERIFY(m_plugin.Init());
    QVERIFY(CAddrBookUIService::existingInstance()->GetWindow());
}

void TestAddrBookUIService::halfBuiltWindowKeepsFailing()
{
    // The state a build leaves when the window was stored but its tree showed no node.
    CAddrBookUIService* pService = newServiceWithoutWindow();
    // Sets the stored pointer and the flag apart from each other, so the calls below must go by
    // the flag and not by the pointer.
    pService->m_pAddrBookDlg = AddrBookDlg::Instance();
    pService->m_bWindowBuilt = false;

    // Asked twice, because the second attempt also finds a stored window and must still report 13
    // instead of taking it for a finished one.
    QCOMPARE(pService->constructDialog(nullptr), 13);
    QCOMPARE(pService->constructDialog(nullptr), 13);
    QVERIFY(!pService->Init());
    QVERIFY(!pService->createWindow(nullptr));
    QWidget page;
    QRect rect(0, 0, 300, 200);
    // Has to come before the call. QtTest fails the test if the announced warning does not appear,
    // so this also checks that the failure is logged.
    QTest::ignoreMessage(QtWarningMsg, "CreateWindow failed inside the function ShowWindow");
    QVERIFY(!pService->ShowWindow(&page, rect));
    // The window must not have been handed to the page, since a QWidget deletes its children. The
    // member is read directly because GetWindow() gives null in this state.
    QVERIFY(!pService->m_pAddrBookDlg->parent());
    QVERIFY(!pService->GetWindow());
    QVERIFY(!pService->SaveEmail(QStringLiteral("a@example.org")));
    QVERIFY(!pService->SaveNumberToAddrBook(QStringLiteral("12345"), nullptr));
    QCOMPARE(pService->GetNumberHeadImage(QStringLiteral("12345")), QString());
    QCOMPARE(pService->Notify(320, 0, 0), 0);
    // Still the one window stored above: none of the failed calls built a second one.
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 1);
    deleteService(pService);
}

void TestAddrBookUIService::notifyBeforeWindow()
{
    CAddrBookUIService* pService = newServiceWithoutWindow();
    // With a window, 320 is one of the ids in notifyIds(). Here it must be answered with 0 without
    // building a window for it.
    QCOMPARE(pService->Notify(320, 0, 0), 0);
    QVERIFY(!pService->GetWindow());
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 0);
    deleteService(pService);
}

void TestAddrBookUIService::notifyIds_data()
{
    // effect: what the window shows afterwards; the opposite state is set up first.
    QTest::addColumn<uint>("id");
    QTest::addColumn<uint>("param1");
    QTest::addColumn<QString>("effect");
    for (uint id : {320u, 519u})
        QTest::addRow("handled %u", id) << id << 1u << "";
    // For 515 the first parameter decides: 1 means up and 0 means down.
    QTest::newRow("515 up") << 515u << 1u << "network up";
    QTest::newRow("515 down") << 515u << 0u << "network down";
    // For 576 and 577 the id alone decides. The parameters are set against the result, 1 for down
    // and 0 for up, so reading them as for 515 would fail.
    QTest::newRow("576") << 576u << 1u << "network down";
    QTest::newRow("577") << 577u << 0u << "network up";
    for (uint id : {578u, 581u})
        QTest::addRow("%u", id) << id << 1u << "SIM enabled";
    QTest::newRow("579") << 579u << 1u << "SIM disabled";
    for (uint id : {784u, 785u, 786u})
        QTest::addRow("%u", id) << id << 1u << "calls barred";
    QTest::newRow("787") << 787u << 1u << "calls permitted";
    QTest::newRow("4101") << 4101u << 1u << "system mode";
    // Several of these sit right beside ids with an effect, such as 580 between 579 and 581, or
    // 4100 and 4102 around 4101, to catch a range check that is too wide.
    for (uint id : {0u, 288u, 291u, 321u, 580u, 788u, 4100u, 4102u})
        QTest::addRow("ignored %u", id) << id << 1u << "";
}

void TestAddrBookUIService::notifyIds()
{
    QFETCH(uint, id);
    QFETCH(uint, param1);
    QFETCH(QString, effect);
    QVERIFY(m_plugin.Init());
    AddrBookDlg* pWindow = CAddrBookUIService::existingInstance()->GetWindow();
    // Rows that turn something on first get the off state, so the change can be seen. Rows that
    // turn something off start from the state Init() left.
    if (effect == QLatin1String("network up"))
        pWindow->OnNetStatusChanged(false);
    else if (effect == QLatin1String("SIM enabled"))
        pWindow->OnSimDisabled(true);
    else if (effect == QLatin1String("calls permitted"))
        pWindow->setCallPermission(false);
    // Taken after the preparation and before Notify(), so that states the row does not name can be
    // compared with it. Id 784, for example, may change the call permission but not the network or
    // the SIM.
    const bool bNetworkUp = pWindow->IsNetworkUp();
    const bool bSimConnected = pWindow->IsSimConnected();
    const bool bCallPermitted = pWindow->IsCallPermitted();

    // Handled and ignored ids both return 0, so the effect has to be read from the window.
    QCOMPARE(m_plugin.Notify(id, param1, 0), 0);
    QCOMPARE(CAddrBookUIService::existingInstance()->GetWindow(), pWindow);
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 1);

    // The root is tested first because it can be null: after the system mode message both roots
    // are gone.
    const bool bSimNodeEnabled =
        pWindow->GetSimRoot() && (pWindow->GetSimRoot()->flags() & Qt::ItemIsEnabled);
    if (effect.startsWith(QLatin1String("network")))
        QCOMPARE(pWindow->IsNetworkUp(), effect == QLatin1String("network up"));
    else
        QCOMPARE(pWindow->IsNetworkUp(), bNetworkUp);
    if (effect.startsWith(QLatin1String("SIM"))) {
        QCOMPARE(bSimNodeEnabled, effect == QLatin1String("SIM enabled"));
        // The connected flag and the enabled state of the tree node have to change together.
        QCOMPARE(pWindow->IsSimConnected(), bSimNodeEnabled);
    } else if (effect == QLatin1String("system mode")) {
        QVERIFY(!pWindow->GetSimRoot());
        QVERIFY(!pWindow->GetNvRoot());
        QVERIFY(!pWindow->IsSimConnected());
    } else {
        QCOMPARE(pWindow->IsSimConnected(), bSimConnected);
        QVERIFY(pWindow->GetSimRoot());
    }
    if (effect.startsWith(QLatin1String("calls")))
        QCOMPARE(pWindow->IsCallPermitted(), effect == QLatin1String("calls permitted"));
    else
        QCOMPARE(pWindow->IsCallPermitted(), bCallPermitted);
}

void TestAddrBookUIService::requestsBeforeWindow()
{
    CAddrBookUIService* pService = newServiceWithoutWindow();
    // Without a window nothing was registered: unregistering makes no logic to ask the SDK.
    // A pending fault on the SDK's unregister call is still there afterwards.
    const int iFaultResult = 99;
    // The fault applies to one call only. If unSDKRegisterEvent() reached the SDK it would use the
    // fault up, and the direct call after it would no longer return 99.
    QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_UnRegisterPBCallback", iFaultResult, 1), 0);
    pService->unSDKRegisterEvent();
    const int iUnregister = KRVO_PBSrv_UnRegisterPBCallback(&AddrBookLogic::OnDeviceMgrInitEvent);
    // Cleared before the comparison, because a failed QCOMPARE leaves the function at once and
    // would carry the fault into the next test.
    KRVO_Sim_ClearFaults();
    QCOMPARE(iUnregister, iFaultResult);

    QVERIFY(!pService->SaveEmail(QStringLiteral("a@example.org")));
    QCOMPARE(pService->GetNumberHeadImage(QStringLiteral("12345")), QString());
    // An arbitrary start value: without a window the search must leave the caller's count as it
    // was, not set it to 0.
    int iCount = 7;
    pService->SearchMobile(QStringLiteral("12345"), QString(), iCount, true);
    QCOMPARE(iCount, 7);
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 0);

    // Saving a number builds the window first, then stores the number as a new contact.
    QVERIFY(pService->SaveNumberToAddrBook(QStringLiteral("12345"), nullptr));
    QVERIFY(pService->GetWindow());
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 1);
    AddrBookLogic* pLogic = pService->GetWindow()->GetAddrbookLogic();
    QList<AddrBookRecord> listRecords;
    QCOMPARE(pLogic->GetRecordInGroup(listRecords, PB_MEM_LOCAL, 0), 0);
    QCOMPARE(listRecords.size(), 1);
    QVERIFY(listRecords.first().m_listData.contains(QStringLiteral("12345")));
    // The record is in the SDK's local memory, which destroying the service in cleanup() does not
    // empty, so the test removes it itself.
    QCOMPARE(pLogic->DelRecord(PB_MEM_LOCAL, listRecords.first().m_iID), 0);
    deleteService(pService);
}

void TestAddrBookUIService::requestsAfterWindow()
{
    QVERIFY(m_plugin.Init());
    CAddrBookUIService* pService = CAddrBookUIService::existingInstance();
    AddrBookLogic* pLogic = pService->GetWindow()->GetAddrbookLogic();

    QList<AddrBookField> listFields;
    QCOMPARE(pLogic->GetAllFields(listFields, PB_MEM_LOCAL), 0);
    QList<QString> listValues;
    int iMobile = -1;
    int iImage = -1;
    for (int i = 0; i < listFields.size(); ++i) {
        // One empty text per field keeps the values in step with the field list, so an index found
        // in one is valid in the other.
        listValues.append(QString());
        if (listFields.at(i).m_strKey == QLatin1String("mobile"))
            iMobile = i;
        else if (listFields.at(i).m_strKey == QLatin1String("image"))
            iImage = i;
    }
    // Both are used as list indexes below, where -1 would be out of range.
    QVERIFY(iMobile >= 0 && iImage >= 0);
    listValues[0] = QStringLiteral("Picture Owner");
    listValues[iMobile] = QStringLiteral("5550123");
    // Only pictures the photo editor saved (in the user-data photo folder) are handed out.
    char16_t* pszUserData = nullptr;
    QCOMPARE(KRVO_GetUserDataDirectory(&pszUserData), 0);
    // The two parts are joined without a slash, so this relies on the directory text ending in a
    // separator.
    const QString strPhotoDir = QString::fromUtf16(pszUserData) + QStringLiteral("photo");
    delete[] pszUserData;
    QVERIFY(QDir().mkpath(strPhotoDir));
    QFile picture(strPhotoDir + QStringLiteral("/owner.bmp"));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write("BM");
    picture.close();
    // Read only after the file has been written, because canonicalFilePath() gives an empty text
    // for a file that does not exist.
    const QString strPicture = QFileInfo(picture).canonicalFilePath();
    listValues[iImage] = strPicture;
    int iId = -1;
    QCOMPARE(pLogic->AddRecord(PB_MEM_LOCAL, listValues, iId), 0);

    // The contact table knows nothing of a contact added behind its back: the picture
    // comes from the Local records.
    QCOMPARE(pService->GetNumberHeadImage(QStringLiteral("5550123")), strPicture);
    QCOMPARE(pService->GetNumberHeadImage(QStringLiteral("5550999")), QString());
    QCOMPARE(pLogic->DelRecord(PB_MEM_LOCAL, iId), 0);
}

void TestAddrBookUIService::showWindowGeometry()
{
    QWidget page;
    page.resize(800, 600);
    // QRect counts both corner points as inside, so the width is 409 - 10 + 1 = 400 and the height
    // is 319 - 20 + 1 = 300.
    QRect rect(QPoint(10, 20), QPoint(409, 319));
    QVERIFY(m_plugin.ShowWindow(&page, rect));
    AddrBookDlg* pWindow = CAddrBookUIService::existingInstance()->GetWindow();
    QVERIFY(pWindow);
    QCOMPARE(pWindow->parentWidget(), &page);
    QCOMPARE(pWindow->geometry(), QRect(10, 20, 400, 300));
    QCOMPARE(pWindow->contentsMargins(), QMargins(4, 0, 4, 0));
    QVERIFY(pWindow->hasMouseTracking());
    // The page itself is never shown, so isVisible() would be false here; isVisibleTo() asks only
    // about the window's own state below the page.
    QVERIFY(pWindow->isVisibleTo(&page));

    // By the same corner arithmetic, 204 - 5 + 1 = 200 and 105 - 6 + 1 = 100.
    QRect rectFit(QPoint(5, 6), QPoint(204, 105));
    m_plugin.FitSize(rectFit);
    QCOMPARE(pWindow->geometry(), QRect(5, 6, 200, 100));

    m_plugin.Hide();
    QVERIFY(!pWindow->isVisibleTo(&page));

    // The window goes with the service, not with the page.
    m_plugin.OnDestroy();
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 0);
}

// The tests create widgets, so they need the application object with GUI support that this macro
// sets up.
QTEST_MAIN(TestAddrBookUIService)
#include "tst_plugin_service.moc"
