/*
 * Loads the plug-in library from disk and checks what a host relies on: the root object, the
 * metadata, the exported functions, the interface casts and the life cycle from Init to OnDestroy.
 * A QPluginLoader and a QLibrary open the same file, so the objects behind Qt's loader can be
 * compared with the raw exports. All slots share one root object; hostLifecycle comes last because
 * it builds and destroys the plug-in's window, and it leaves the plug-in initialised for
 * cleanupTestCase to take down.
 */
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QTest>
#include <QWidget>

#include "HostInterfaces.h"
#include "PluginTestEnvironment.h"

// The plug-in module loaded and driven the way the host does it.
class TestPluginLoading : public QObject
{
    Q_OBJECT

private:
    PluginTestEnvironment m_environment;
    QPluginLoader m_loader;
    QLibrary m_library;

    // The loader creates the object on the first call and returns the same one afterwards, so
    // state set by one slot is seen by the next.
    QObject* root() { return m_loader.instance(); }
    static QWidget* embeddedWindow(QWidget* page);

private slots:
    void initTestCase();
    void cleanupTestCase();

    void rootObjectIsSingle();
    void metaData();
    void verificationData();
    void interfaceCasts_data();
    void interfaceCasts();
    void hostLifecycle();
};

// Finds the plug-in's window among the page's direct children, or returns null. The class is
// matched by name, so the test needs no declaration of it.
QWidget* TestPluginLoading::embeddedWindow(QWidget* page)
{
    const QList<QWidget*> listChildren = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* pchild : listChildren) {
        if (pchild->inherits("AddrBookDlg"))
            return pchild;
    }
    return nullptr;
}

void TestPluginLoading::initTestCase()
{
    QVERIFY(m_environment.Prepare());
    const QString strPath =
        CommonUtils::GetPluginLibraryPath() + QStringLiteral("/plugins/libAddrBookUIPlugin.so");
    m_loader.setFileName(strPath);
    QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
    m_library.setFileName(strPath);
    // Loading the same file again maps no second copy, so functions resolved here act on the
    // instance that m_loader holds.
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
}

void TestPluginLoading::cleanupTestCase()
{
    // The cast gives null if the library never loaded, and the teardown is then skipped.
    if (IUIPlugin* pPlugin = qobject_cast<IUIPlugin*>(root())) {
        pPlugin->UnSDKRegisterEvent();
        pPlugin->OnDestroy();
    }
}

void TestPluginLoading::rootObjectIsSingle()
{
    QObject* pRoot = root();
    QVERIFY(pRoot);
    QCOMPARE(pRoot->metaObject()->className(), "CAddrBookUIPlugin");
    QCOMPARE(root(), pRoot);

    using InstanceFunction = QObject* (*)();
    auto fnInstance = reinterpret_cast<InstanceFunction>(m_library.resolve("qt_plugin_instance"));
    QVERIFY(fnInstance);
    // The raw export must return the loader's object on each call; a second instance would split
    // the plug-in's state in two.
    QCOMPARE(fnInstance(), pRoot);
    QCOMPARE(fnInstance(), pRoot);
}

void TestPluginLoading::metaData()
{
    const QJsonObject metaData = m_loader.metaData();
    QCOMPARE(metaData.value(QStringLiteral("IID")).toString(), QStringLiteral(HOST_IID_IUIPlugin));
    QCOMPARE(metaData.value(QStringLiteral("className")).toString(),
             QStringLiteral("CAddrBookUIPlugin"));
}

void TestPluginLoading::verificationData()
{
    using VerificationFunction = const char* (*)();
    auto fnVerification = reinterpret_cast<VerificationFunction>(
        m_library.resolve("qt_plugin_query_verification_data"));
    QVERIFY(fnVerification);
    const QStringList listLines = QString::fromLatin1(fnVerification()).split(QLatin1Char('\n'));
    // Exactly four lines also means no line break at the end, since split would turn that into a
    // fifth, empty entry.
    QCOMPARE(listLines.size(), 4);
    QCOMPARE(listLines.at(0), QStringLiteral("pattern=QT_PLUGIN_VERIFICATION_DATA"));
    QCOMPARE(listLines.at(1), QStringLiteral("version=" QT_VERSION_STR));
    QCOMPARE(listLines.at(2), QStringLiteral("debug=false"));
    // Processor, system, compiler and configuration, as in Qt's own build keys.
    QVERIFY(listLines.at(3).startsWith(QStringLiteral("buildkey=")));
    // Cuts off the "buildkey=" label and splits the rest at spaces; an extra space would add an
    // entry and fail the count.
    const QStringList listKey = listLines.at(3).mid(int(qstrlen("buildkey="))).split(QLatin1Char(' '));
    QCOMPARE(listKey.size(), 4);
    QCOMPARE(listKey.at(3), QStringLiteral("full-config"));
}

// The answer column says which address the cast must return: the object itself, its IUIPlugin
// part, its INotify part, or null for "none".
void TestPluginLoading::interfaceCasts_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("answer");
    QTest::newRow("class name") << QByteArray("CAddrBookUIPlugin") << "object";
    QTest::newRow("IUIPlugin") << QByteArray("IUIPlugin") << "ui";
    QTest::newRow("IBasePlugin id") << QByteArray(HOST_IID_IBasePlugin) << "ui";
    QTest::newRow("IUIPlugin id") << QByteArray(HOST_IID_IUIPlugin) << "ui";
    QTest::newRow("INotify") << QByteArray("INotify") << "notify";
    QTest::newRow("INotify id") << QByteArray(HOST_IID_INotify) << "notify";
    QTest::newRow("QObject") << QByteArray("QObject") << "object";
    // This interface is known by its id only: the row with the id above succeeds, the bare class
    // name does not.
    QTest::newRow("IBasePlugin by name") << QByteArray("IBasePlugin") << "none";
    QTest::newRow("IBaseInterface") << QByteArray("IBaseInterface") << "none";
    // The service is a separate object, obtained through QueryInterface, so the root object must
    // not claim to be it.
    QTest::newRow("service id") << QByteArray(HOST_IID_IAddrBookUIPlugin) << "none";
    QTest::newRow("service class") << QByteArray("CAddrBookUIService") << "none";
    QTest::newRow("prefix only") << QByteArray(HOST_INTERFACE_PREFIX) << "none";
}

void TestPluginLoading::interfaceCasts()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, answer);
    QObject* pRoot = root();
    // With several base classes each part of the object can have its own address, so the pointer
    // is compared and not merely tested for null. dynamic_cast supplies the address expected for
    // each part.
    void* pexpected = nullptr;
    if (answer == QLatin1String("object"))
        pexpected = pRoot;
    else if (answer == QLatin1String("ui"))
        pexpected = dynamic_cast<IUIPlugin*>(pRoot);
    else if (answer == QLatin1String("notify"))
        pexpected = dynamic_cast<INotify*>(pRoot);
    // Without this check a failed dynamic_cast would leave null and let a row pass as if "none"
    // had been expected.
    if (answer != QLatin1String("none"))
        QVERIFY(pexpected);
    QCOMPARE(pRoot->qt_metacast(name.constData()), pexpected);
}

void TestPluginLoading::hostLifecycle()
{
    IUIPlugin* pPlugin = qobject_cast<IUIPlugin*>(root());
    INotify* pNotify = qobject_cast<INotify*>(root());
    QVERIFY(pPlugin && pNotify);

    QVERIFY(pPlugin->Init());
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 1);

    QWidget page;
    page.resize(640, 480);
    QRect rect = page.rect();
    QVERIFY(pPlugin->ShowWindow(&page, rect));
    QWidget* pWindow = embeddedWindow(&page);
    QVERIFY(pWindow);
    // The window must fill the rectangle passed in, here the whole 640 by 480 page.
    QCOMPARE(pWindow->geometry(), page.rect());
    QCOMPARE(pWindow->objectName(), QStringLiteral("AddrBookUIPlugin_MainWidget"));

    QObject* pService = nullptr;
    QVERIFY(pPlugin->QueryInterface(4097, &pService));
    QVERIFY(qobject_cast<IAddrBookUIPlugin*>(pService));
    QObject* pServiceAgain = nullptr;
    QVERIFY(pPlugin->QueryInterface(4097, &pServiceAgain));
    // Repeated queries return the same service object, so callers may compare or keep the pointer.
    QCOMPARE(pServiceAgain, pService);

    QCOMPARE(pNotify->Notify(320, 0, 0), 0);
    pPlugin->Hide();
    // The page is never shown, so isVisible would be false in any case; isVisibleTo reveals
    // whether the window itself was hidden.
    QVERIFY(!pWindow->isVisibleTo(&page));

    // Events are unregistered before the window is destroyed, the same order as in
    // cleanupTestCase. The window must be gone before the page on the stack is, because a parent
    // deletes its children.
    pPlugin->UnSDKRegisterEvent();
    pPlugin->OnDestroy();
    QVERIFY(!embeddedWindow(&page));
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 0);

    // A notification that arrives after the host destroyed the plug-in builds nothing.
    QCOMPARE(pNotify->Notify(577, 0, 0), 0);
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 0);

    // The plug-in can be started again after OnDestroy, with one window and not two.
    QVERIFY(pPlugin->Init());
    QCOMPARE(PluginTestEnvironment::AddrBookWindowCount(), 1);
}

QTEST_MAIN(TestPluginLoading)
#include "tst_plugin_loading.moc"
