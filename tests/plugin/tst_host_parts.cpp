/*
 * Checks the host's own pieces without its main window: the sibling plug-ins found through the
 * plug-in container, the notify log, the call and compose windows, the device and language menus
 * and the data folder. initTestCase builds one log pane and one HostSiblingPlugins whose hooks
 * write into fields of the test object, and the slots then run in declaration order against these.
 * The log, the page list and the main frame counter are not cleared between slots, so a new test
 * that adds to them early would upset the exact comparisons further down. The menu tests build
 * their own menus and read the outcome back through SDK calls or settings.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <QDir>

#include "CommonUtils.h"
#include "HostCallWindow.h"
#include "HostComposeWindow.h"
#include "HostDataFolder.h"
#include "HostDeviceMenu.h"
#include "Change.h"
#include "HostInterfaces.h"
#include "HostLanguageMenu.h"
#include "HostNotifyLogPane.h"
#include "HostNotifyService.h"
#include "HostSiblingPlugins.h"
#include "HostSmsPlugin.h"
#include "PluginContainer.h"
#include "PluginTestEnvironment.h"
#include "Startup.h"

namespace {

// Records what reaches a listener of the notify service.
class RecordingListener : public INotify
{
public:
    // Flattens one call to "id:param1:param2", so a single list comparison covers order, count and
    // values: Notify(288, 4, 12345) is stored as "288:4:12345".
    int Notify(unsigned int id, unsigned int param1, unsigned int param2) override
    {
        m_listReceived << QStringLiteral("%1:%2:%3").arg(id).arg(param1).arg(param2);
        return 0;
    }
    QStringList m_listReceived;
};

// Descends one menu level per entry of the path. For {"Network", "No service"} the first round
// finds the Network entry and moves into its submenu, and the second returns the action inside it.
// The result is null when an entry is not found, when an entry before the last has no submenu, and
// when the path is empty. pmenu itself must not be null.
QAction* findAction(QMenu* pmenu, const QStringList& listPath)
{
    for (int i = 0; i < listPath.size(); ++i) {
        QAction* pfound = nullptr;
        for (QAction* paction : pmenu->actions()) {
            // The whole text has to match, a mnemonic's ampersand included. The loop runs on after
            // a hit, so the last of several equal texts wins.
            if (paction->text() == listPath.at(i))
                pfound = paction;
        }
        if (!pfound)
            return nullptr;
        // Tested before the step into a submenu, because the last entry is usually a plain action
        // whose menu() is null.
        if (i == listPath.size() - 1)
            return pfound;
        pmenu = pfound->menu();
        if (!pmenu)
            return nullptr;
    }
    return nullptr;
}

// Turns each recorded emission into "first:second" of its arguments, in the order sent; further
// arguments are left out of the comparison. An emission with 515 and 0 becomes "515:0".
QStringList notificationsOf(const QSignalSpy& spy)
{
    QStringList listSent;
    for (const QList<QVariant>& arguments : spy)
        listSent << QStringLiteral("%1:%2").arg(arguments.at(0).toUInt()).arg(arguments.at(1).toUInt());
    return listSent;
}

// Picks the SDK query that confirms a menu action. It travels through the test table as an int and
// is cast back in deviceMenu, which spares registering the enum as a metatype.
enum DeviceValue { ValueNetwork, ValuePin, ValueSimType, ValueDevice, ValueRadio, ValueMultiMode };

// Reads the state back from the SDK rather than from the menu, so a row proves that the action
// reached it. Return codes are not looked at: a query that writes nothing leaves iValue at -1,
// which no row expects, and the comparison fails.
int readDeviceValue(DeviceValue enValue)
{
    int iValue = -1;
    int iOther = -1;
    bool bMultiMode = false;
    switch (enValue) {
    case ValueNetwork: KRVO_NetSrv_GetSrvStatus(&iValue); break;
    case ValuePin: KRVO_DevSrv_GetPinStatus(0, &iValue, nullptr, nullptr, nullptr); break;
    case ValueSimType: KRVO_DevSrv_GetSimType(&iValue); break;
    case ValueDevice: KRVO_DevSrv_GetDevStatus(&iValue); break;
    // The call fills two switches; the second is the one compared, and iOther only takes up the
    // first.
    case ValueRadio: KRVO_DevSrv_GetRFSwitch(&iOther, &iValue); break;
    case ValueMultiMode: KRVO_DevSrv_GetMultiModeCardStatus(&bMultiMode, nullptr, nullptr, nullptr);
        iValue = bMultiMode ? 1 : 0;
        break;
    }
    return iValue;
}

} // namespace

class TestHostParts : public QObject
{
    Q_OBJECT

private:
    PluginTestEnvironment m_environment;
    // Owned here, and also handed to m_pSiblings, which is therefore deleted first.
    HostNotifyLogPane* m_ppaneLog = nullptr;
    HostSiblingPlugins* m_pSiblings = nullptr;
    // The numbers the picker hook was given, one entry per call, copied before the hook overwrites
    // them.
    QList<QList<QString>> m_listPickerCalls;
    // What the picker hook hands back next; an empty list plays a user who cancels.
    QList<QString> m_listPickerAnswer;
    int m_iMainFrameShown = 0;
    QStringList m_listPagesShown;

private slots:
    void initTestCase();
    void cleanupTestCase();

    void siblingLookups_data();
    void siblingLookups();
    void makeCallOpensCallingWindow();
    void notifyServiceLogsAndDelivers();
    void smsComposeShowsRecipientsAndPicks();
    void mainFrameAndLayout();
    void deviceMenu_data();
    void deviceMenu();
    void languageMenu();
    void dataFolderLayoutAndDefaults();
};

void TestHostParts::initTestCase()
{
    QVERIFY(m_environment.Prepare());
    m_ppaneLog = new HostNotifyLogPane();
    HostSiblingPlugins::Hooks hooks;
    // The list is both input and output: it arrives with the current recipients and leaves with
    // the choice. On a cancel it stays untouched and false tells the caller to keep what it had.
    hooks.pickNumbers = [this](QList<QString>& numbers) {
        m_listPickerCalls << numbers;
        if (m_listPickerAnswer.isEmpty())
            return false;
        numbers = m_listPickerAnswer;
        return true;
    };
    hooks.showMainFrame = [this]() { ++m_iMainFrameShown; };
    hooks.showPluginPage = [this](const QString& name) {
        m_listPagesShown << name;
        // One page name succeeds and every other fails, so mainFrameAndLayout can see both results
        // come through the layout plug-in.
        return name == QLatin1String("AddrBookUIPlugin");
    };
    m_pSiblings = new HostSiblingPlugins(m_ppaneLog, hooks);
}

void TestHostParts::cleanupTestCase()
{
    // Deleting the siblings must also withdraw them from the container and clear the layout
    // plug-in, which the next two checks confirm. The log pane goes last because the siblings were
    // built with it.
    delete m_pSiblings;
    QVERIFY(!Startup::GetPluginContainer()->IsPluginLoaded(QString::fromLatin1(HostPluginId::SMS)));
    QVERIFY(!CommonUtils::GetLayoutPlugin());
    delete m_ppaneLog;
}

// Each row pairs a plug-in id and lookup flags with the interface id that the returned object has
// to answer to.
void TestHostParts::siblingLookups_data()
{
    QTest::addColumn<QString>("pluginId");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QByteArray>("interfaceId");
    // The flags the address book window looks its siblings up with.
    QTest::newRow("SMS") << QString::fromLatin1(HostPluginId::SMS) << 4097 << QByteArray(HOST_IID_ISMSUIService);
    QTest::newRow("MMS") << QString::fromLatin1(HostPluginId::MMS) << 32785 << QByteArray(HOST_IID_IMMSUIPlugin);
    QTest::newRow("notify") << QString::fromLatin1(HostPluginId::NotifyService) << 8209
                            << QByteArray(HOST_IID_INotifyService);
    QTest::newRow("main frame") << QString::fromLatin1(HostPluginId::MainFrame) << 4113
                                << QByteArray(HOST_IID_IMainFrameUIService);
    QTest::newRow("voice call") << QString::fromLatin1(HostPluginId::VoiceCall) << 0
                                << QByteArray(HOST_IID_IVoiceCallService);
    // Voice and video calls share one interface id and differ only in the plug-in id they are
    // found under.
    QTest::newRow("video call") << QString::fromLatin1(HostPluginId::VideoCall) << 0
                                << QByteArray(HOST_IID_IVoiceCallService);
}

void TestHostParts::siblingLookups()
{
    QFETCH(QString, pluginId);
    QFETCH(int, flags);
    QFETCH(QByteArray, interfaceId);
    PluginContainer* pContainer = Startup::GetPluginContainer();
    QVERIFY(pContainer);
    QVERIFY(pContainer->IsPluginLoaded(pluginId));
    QVERIFY(CommonUtils::IsPluginAvailable(pluginId));
    QObject* pPlugin = pContainer->GetPlugin(pluginId, flags);
    QVERIFY(pPlugin);
    // qobject_cast to an interface goes through qt_metacast with this id, so a null here would
    // mean that callers get the object but cannot use it.
    QVERIFY(pPlugin->qt_metacast(interfaceId.constData()));
}

void TestHostParts::makeCallOpensCallingWindow()
{
    // An empty number is refused, and the caller learns of it from the return value.
    QVERIFY(!CommonUtils::MakeCall(QString(), 0));
    QVERIFY(CommonUtils::MakeCall(QStringLiteral("5550123"), 0));
    HostCallWindow* pwindow = nullptr;
    // MakeCall reports only success, so the window it opened is looked for among the application's
    // top-level widgets.
    for (QWidget* pwidget : QApplication::topLevelWidgets()) {
        if (auto* pcall = qobject_cast<HostCallWindow*>(pwidget))
            pwindow = pcall;
    }
    QVERIFY(pwindow);
    QVERIFY(pwindow->isVisible());
    QVERIFY(pwindow->findChild<QLabel*>()->text().contains(QStringLiteral("5550123")));
    pwindow->close();
}

// The listener lives on this function's stack, so it has to be removed from the service before the
// function returns. Push and Broadcast both reach it, and both are logged.
void TestHostParts::notifyServiceLogsAndDelivers()
{
    auto* pService = qobject_cast<INotifyService*>(Startup::GetPluginContainer()->GetPlugin(
        QString::fromLatin1(HostPluginId::NotifyService), 8209));
    QVERIFY(pService);
    RecordingListener listener;
    QVERIFY(pService->AddListener(&listener));
    // A second registration of the same listener is turned down; otherwise it would receive each
    // message twice.
    QVERIFY(!pService->AddListener(&listener));

    pService->Push(288, 4, 12345);
    pService->Broadcast(291, 1, 0);
    QVERIFY(pService->RemoveListener(&listener));
    // Sent after the removal: it still goes into the log but no longer to the listener, hence
    // three log entries against two received messages.
    pService->Push(290, 4, 1);

    QCOMPARE(listener.m_listReceived, (QStringList{"288:4:12345", "291:1:0"}));
    const QStringList listLog = m_ppaneLog->Entries();
    // The pane is shared by the whole run, so this count also requires that no earlier slot has
    // logged anything.
    QCOMPARE(listLog.size(), 3);
    QVERIFY(listLog.at(0).contains(QStringLiteral("push  288 (contact added)  param1=4 param2=12345")));
    QVERIFY(listLog.at(1).contains(QStringLiteral("broadcast  291 (SIM phonebook node)  param1=1 param2=0")));
    QVERIFY(listLog.at(2).contains(QStringLiteral("push  290 (contact deleted)")));
}

void TestHostParts::smsComposeShowsRecipientsAndPicks()
{
    HostSmsPlugin* pSms = m_pSiblings->Sms();
    // Recipients travel as one string with a semicolon after each number, and the compose window
    // shows it unchanged, the closing semicolon included.
    pSms->SendSMS(QStringLiteral("111;222;"), QStringLiteral("Name : Ann\n"), nullptr);
    HostComposeWindow* pwindow = pSms->LastComposeWindow();
    QVERIFY(pwindow);
    QCOMPARE(pwindow->Recipients(), QStringLiteral("111;222;"));
    QCOMPARE(pwindow->Text(), QStringLiteral("Name : Ann\n"));

    // Nothing picked: the recipients stay as they were.
    m_listPickerCalls.clear();
    m_listPickerAnswer.clear();
    pwindow->OnPickRecipients();
    QCOMPARE(pwindow->Recipients(), QStringLiteral("111;222;"));

    // The picker starts from the current recipients and its choice replaces them.
    m_listPickerAnswer = {QStringLiteral("111"), QStringLiteral("333")};
    pwindow->OnPickRecipients();
    QCOMPARE(m_listPickerCalls.size(), 2);
    // "111;222;" reaches the picker as two numbers: the closing semicolon must not produce an
    // empty third one. On the way back the choice is joined as "111;333", with no semicolon at the
    // end.
    QCOMPARE(m_listPickerCalls.at(1), (QList<QString>{"111", "222"}));
    QCOMPARE(pwindow->Recipients(), QStringLiteral("111;333"));
    pwindow->close();
}

void TestHostParts::mainFrameAndLayout()
{
    auto* pMainFrame = qobject_cast<IMainFrameUIService*>(Startup::GetPluginContainer()->GetPlugin(
        QString::fromLatin1(HostPluginId::MainFrame), 4113));
    QVERIFY(pMainFrame);
    pMainFrame->ShowMainFrame();
    // Exactly one, because no other slot asks for the main frame and the counter starts at zero.
    QCOMPARE(m_iMainFrameShown, 1);

    auto* pLayout = qobject_cast<ILayoutPlugin*>(CommonUtils::GetLayoutPlugin());
    QVERIFY(pLayout);
    QVERIFY(pLayout->ShowPluginPage(QStringLiteral("AddrBookUIPlugin")));
    QVERIFY(!pLayout->ShowPluginPage(QStringLiteral("SMSUIPlugin")));
    // The refused page is listed too: the hook records the name before it decides on the answer.
    QCOMPARE(m_listPagesShown, (QStringList{"AddrBookUIPlugin", "SMSUIPlugin"}));
}

// Each row names a path to trigger first without observing it, the path under test, the exact
// notifications in order, and the query with the value it must then give. In "network back" the
// setup takes the service away; choosing "Service" must then send 515:1 and 577:0 and leave the
// network status at 2.
void TestHostParts::deviceMenu_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("action");
    QTest::addColumn<QStringList>("notifications");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");

    const QStringList none;
    QTest::newRow("network lost") << none << QStringList{"Network", "No service"}
                                  << QStringList{"515:0", "576:0"} << int(ValueNetwork) << 0;
    QTest::newRow("network limited") << none << QStringList{"Network", "Limited service"}
                                     << QStringList{"515:0", "576:0"} << int(ValueNetwork) << 1;
    QTest::newRow("network back") << QStringList{"Network", "No service"}
                                  << QStringList{"Network", "Service"}
                                  << QStringList{"515:1", "577:0"} << int(ValueNetwork) << 2;
    QTest::newRow("SIM PIN locked") << none << QStringList{"SIM card", "Disabled: PIN required"}
                                    << QStringList{"579:0"} << int(ValuePin) << 2;
    QTest::newRow("SIM ready after PIN") << QStringList{"SIM card", "Disabled: PIN required"}
                                         << QStringList{"SIM card", "Ready"}
                                         << QStringList{"578:0"} << int(ValuePin) << 1;
    // The same "Ready" action as in the row above, but the notification depends on the state being
    // left: 581 after a required PUK, 578 after a required PIN.
    QTest::newRow("SIM ready after PUK") << QStringList{"SIM card", "Disabled: PUK required"}
                                         << QStringList{"SIM card", "Ready"}
                                         << QStringList{"581:0"} << int(ValuePin) << 1;
    // An invalid card shows in the SIM type, not in the PIN status. The notification is the same
    // 579 as for a locked or absent card, so only the query tells these cases apart.
    QTest::newRow("SIM invalid") << none << QStringList{"SIM card", "Invalid"}
                                 << QStringList{"579:0"} << int(ValueSimType) << 4;
    QTest::newRow("SIM valid again") << QStringList{"SIM card", "Invalid"}
                                     << QStringList{"SIM card", "Ready"}
                                     << QStringList{"578:0"} << int(ValueSimType) << 1;
    QTest::newRow("no SIM") << none << QStringList{"SIM card", "No SIM card"}
                            << QStringList{"579:0"} << int(ValuePin) << 4;
    QTest::newRow("SIM type") << none << QStringList{"SIM type", "USIM"}
                              << QStringList{"4101:0"} << int(ValueSimType) << 2;
    QTest::newRow("radio off") << none << QStringList{"Radio on"}
                               << QStringList{"784:0"} << int(ValueRadio) << 0;
    // "Radio on" is a toggle: the setup switches it off, and the second trigger of the same entry
    // switches it on again.
    QTest::newRow("radio on") << QStringList{"Radio on"} << QStringList{"Radio on"}
                              << QStringList{"787:0"} << int(ValueRadio) << 1;
    QTest::newRow("multi-mode") << none << QStringList{"Multi-mode card"}
                                << QStringList{"4101:0"} << int(ValueMultiMode) << 1;
    // Taking the card away also ends service and radio, so the notifications of "network lost" and
    // "radio off" arrive together, network first. Putting it back sends the opposite three in the
    // same order.
    QTest::newRow("card removed") << none << QStringList{"Data card attached"}
                                  << QStringList{"515:0", "576:0", "784:0"} << int(ValueDevice) << 0;
    QTest::newRow("card back") << QStringList{"Data card attached"} << QStringList{"Data card attached"}
                               << QStringList{"515:1", "577:0", "787:0"} << int(ValueDevice) << 3;
    // Barring calls leaves the network alone: its status still reads 2, the value that "network
    // back" ends with.
    QTest::newRow("calls barred") << none << QStringList{"Calls", "Not permitted: emergency only"}
                                  << QStringList{"786:0"} << int(ValueNetwork) << 2;
}

void TestHostParts::deviceMenu()
{
    QFETCH(QStringList, setup);
    QFETCH(QStringList, action);
    QFETCH(QStringList, notifications);
    QFETCH(int, value);
    QFETCH(int, expected);

    // The device state belongs to the SDK and outlives each row's menu. Without the reset a toggle
    // such as "Radio on" would start from wherever the previous row left it.
    QCOMPARE(KRVO_Sim_ResetAll(), 0);
    HostDeviceMenu menu;
    if (!setup.isEmpty()) {
        QAction* psetup = findAction(&menu, setup);
        QVERIFY(psetup);
        psetup->trigger();
    }
    // Created after the setup action, so that action's notifications are not counted. The
    // comparison follows trigger() without waiting, so the menu has to emit before trigger()
    // returns.
    QSignalSpy spy(&menu, &HostDeviceMenu::hostNotification);
    QAction* paction = findAction(&menu, action);
    QVERIFY(paction);
    paction->trigger();
    QCOMPARE(notificationsOf(spy), notifications);
    QCOMPARE(readDeviceValue(DeviceValue(value)), expected);
    QCOMPARE(KRVO_Sim_WaitForEvents(), 0);
}

void TestHostParts::languageMenu()
{
    QVERIFY(Change::AvailableLanguages().contains(QStringLiteral("ar")));
    HostLanguageMenu menu;
    QSignalSpy spy(&menu, &HostLanguageMenu::hostNotification);
    QAction* parabic = nullptr;
    for (QAction* paction : menu.actions()) {
        // Matched by the language code stored in the action, which does not depend on how the
        // entry is worded.
        if (paction->data().toString() == QLatin1String("ar"))
            parabic = paction;
    }
    QVERIFY(parabic);
    parabic->trigger();
    QCOMPARE(Change::CurrentLanguage(), QStringLiteral("ar"));
    QCOMPARE(notificationsOf(spy), QStringList{"320:0"});
    // Loading a language directly does not touch the saved choice. That leaves English current and
    // "ar" stored, so the restore below has something visible to change.
    QVERIFY(Change::LoadLanguage(QStringLiteral("en")));

    // The choice is kept for the next start; a kept language that is gone leaves English.
    QCOMPARE(CommonUtils::GetSettings("host", "language"), QStringLiteral("ar"));
    QVERIFY(HostLanguageMenu::RestoreLanguage());
    QCOMPARE(Change::CurrentLanguage(), QStringLiteral("ar"));
    QVERIFY(Change::LoadLanguage(QStringLiteral("en")));
    // "xx" stands for a language that cannot be loaded: the restore reports false and English,
    // loaded just before, stays current.
    CommonUtils::SetSettings("host", "language", "xx");
    QVERIFY(!HostLanguageMenu::RestoreLanguage());
    QCOMPARE(Change::CurrentLanguage(), QStringLiteral("en"));
    // An empty setting counts as no choice and also gives false. It clears the value this test
    // stored as well.
    CommonUtils::SetSettings("host", "language", QString());
    QVERIFY(!HostLanguageMenu::RestoreLanguage());
}

// A fresh data folder gets the report folder beside the SDK's log folder and the
// default settings; values the user set stay.
void TestHostParts::dataFolderLayoutAndDefaults()
{
    // Starts with no settings file, then stores one value as a user would. Prepare must fill in
    // the absent simtype and callvoice but leave uimtype at "RUIM".
    QFile::remove(CommonUtils::GetSettingsFilePath());
    CommonUtils::SetSettings("customize", "uimtype", "RUIM");
    HostDataFolder::Prepare();

    const QString strUpdateInfo = HostDataFolder::UpdateInfoFolder();
    QCOMPARE(strUpdateInfo, HostDataFolder::DeviceFolder() + "/OnlineUpdate/UpdateInfo");
    QVERIFY(QDir(strUpdateInfo).exists());
    QCOMPARE(CommonUtils::GetSettings("customize", "simtype"), QStringLiteral("SIM"));
    QCOMPARE(CommonUtils::GetSettings("customize", "uimtype"), QStringLiteral("RUIM"));
    QCOMPARE(CommonUtils::GetSettings("callui", "callvoice"), QStringLiteral("1"));

    // The second pass has no user value, and uimtype becomes "UIM". This shows that the "RUIM"
    // above was a kept value and not the default.
    QFile::remove(CommonUtils::GetSettingsFilePath());
    HostDataFolder::Prepare();
    QCOMPARE(CommonUtils::GetSettings("customize", "uimtype"), QStringLiteral("UIM"));
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here for
// the program to link.
QTEST_MAIN(TestHostParts)
#include "tst_host_parts.moc"
