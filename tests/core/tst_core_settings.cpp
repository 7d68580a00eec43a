/*
 * Writes settings through CommonUtils and reads them back, both through its own getter and
 * straight from the INI file. initTestCase() must redirect the data folder to a temporary one
 * before the first settings call. All tests share that folder, so values written by one are still
 * there for the next.
 */
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "CommonUtils.h"

class CoreSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void emptyValueUnsets();
    void storedAsIniInDataFolder();

private:
    // Removes the folder and the settings in it when the test object is destroyed.
    QTemporaryDir m_dir;
};

void CoreSettingsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The "host" subfolder is not created here; storing a value has to bring it into being.
    qputenv("ADDRBOOK_HOST_DATA_DIR", (m_dir.path() + QStringLiteral("/host")).toUtf8());
}

void CoreSettingsTest::roundTrip_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("flag") << "callui" << "callvoice" << "1";
    // Semicolon, equals sign and comma have a meaning in INI files and must come back unchanged.
    QTest::newRow("text with separators") << "customize" << "simtype" << "U SIM; =,x";
    QTest::newRow("non-latin text") << "customize" << "uimtype" << QString::fromUtf8("بطاقة");
    QTest::newRow("mixed-case group") << "DualModeCard" << "HideDoubleModeCardNode" << "true";
}

void CoreSettingsTest::roundTrip()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, value);
    CommonUtils::SetSettings(group, key, value);
    QCOMPARE(CommonUtils::GetSettings(group, key), value);
    // The same key under another group, such as "calluix" for "callui", must not find the value.
    QCOMPARE(CommonUtils::GetSettings(group + QStringLiteral("x"), key), QString());
}

void CoreSettingsTest::emptyValueUnsets()
{
    CommonUtils::SetSettings(QStringLiteral("addrbook"), QStringLiteral("sortpreserve"),
                             QStringLiteral("0"));
    CommonUtils::SetSettings(QStringLiteral("addrbook"), QStringLiteral("sortpreserve"), QString());
    QCOMPARE(CommonUtils::GetSettings(QStringLiteral("addrbook"), QStringLiteral("sortpreserve")),
             QString());
    // GetSettings returns an empty string both for a missing key and for a stored empty text, so
    // the file itself is asked whether the key is gone.
    QSettings file(CommonUtils::GetSettingsFilePath(), QSettings::IniFormat);
    QVERIFY(!file.contains(QStringLiteral("addrbook/sortpreserve")));
    QCOMPARE(CommonUtils::GetSettings(QStringLiteral("nogroup"), QStringLiteral("nokey")), QString());
    QCOMPARE(CommonUtils::GetSettings(QString(), QStringLiteral("key")), QString());
}

void CoreSettingsTest::storedAsIniInDataFolder()
{
    CommonUtils::SetSettings(QStringLiteral("customize"), QStringLiteral("pbnamecode"),
                             QStringLiteral("2"));
    const QString path = m_dir.path() + QStringLiteral("/host/settings.ini");
    QCOMPARE(CommonUtils::GetSettingsFilePath(), path);
    QFile file(path);
    // Reading the file right after SetSettings also shows that the value has reached the disk by
    // then.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    QVERIFY(content.contains(QStringLiteral("[customize]")));
    QVERIFY(content.contains(QStringLiteral("pbnamecode=2")));
}

// No widgets are used, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(CoreSettingsTest)
#include "tst_core_settings.moc"
