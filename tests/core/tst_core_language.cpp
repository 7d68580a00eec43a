#include <QApplication>
#include <QtTest>

#include "Change.h"
#include "CommonUtils.h"

namespace {
const QString kModule = QStringLiteral("AddrBookUIPlugin");
}

class CoreLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(Change::LoadLanguage(QStringLiteral("en"))); }

    void textById_data();
    void textById();
    void textAndKey_data();
    void textAndKey();
    void rightToLeftLanguage();
    void unknownLanguageKeepsCurrent();
    void parenthesisCorrection_data();
    void parenthesisCorrection();
};

void CoreLanguageTest::textById_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("english button") << "en" << "IDS_OK" << "OK";
    QTest::newRow("english caption id of the SDK") << "en" << "ID_STR_HOME_PHONE" << "Home";
    QTest::newRow("english placeholder kept") << "en" << "IDS_SIM" << "%s Card";
    QTest::newRow("trailing blank kept") << "en" << "IDS_TOTAL_COUNT" << "Total: ";
    QTest::newRow("missing id comes back") << "en" << "IDS_NOT_THERE" << "IDS_NOT_THERE";
    QTest::newRow("empty id") << "en" << "" << "";
    QTest::newRow("arabic text") << "ar" << "IDS_CANCEL" << QString::fromUtf8("إلغاء");
    QTest::newRow("id missing in arabic comes back") << "ar" << "IDS_NV" << "IDS_NV";
}

void CoreLanguageTest::textById()
{
    QFETCH(QString, language);
    QFETCH(QString, id);
    QFETCH(QString, text);
    QVERIFY(Change::LoadLanguage(language));
    QCOMPARE(Change::tr(id, kModule), text);
}

void CoreLanguageTest::textAndKey_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("hasKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("menu entry with key") << "en" << "IDS_PMMENU_ADD" << true << "New Contact"
                                         << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("plain key") << "en" << "IDS_PMMENU_DELETE" << true << "Delete"
                               << QKeySequence(Qt::Key_Delete);
    QTest::newRow("entry without key") << "en" << "IDS_PMMENU_DELETE_ALL" << false << "Delete All"
                                       << QKeySequence();
    QTest::newRow("missing id") << "en" << "IDS_NOT_THERE" << false << "IDS_NOT_THERE"
                                << QKeySequence();
    QTest::newRow("key follows the language") << "ar" << "IDS_PMMENU_ADD" << true
                                              << QString::fromUtf8("جهة اتصال جديدة")
                                              << QKeySequence(Qt::CTRL | Qt::Key_J);
}

void CoreLanguageTest::textAndKey()
{
    QFETCH(QString, language);
    QFETCH(QString, id);
    QFETCH(bool, hasKey);
    QFETCH(QString, text);
    QFETCH(QKeySequence, key);
    QVERIFY(Change::LoadLanguage(language));
    QString gotText;
    QKeySequence gotKey(Qt::Key_F12);
    QCOMPARE(Change::tr(id, kModule, gotText, gotKey), hasKey);
    QCOMPARE(gotText, text);
    QCOMPARE(gotKey, key);
}

void CoreLanguageTest::rightToLeftLanguage()
{
    QVERIFY(!Change::IsRightToLeft());
    QVERIFY(Change::LoadLanguage(QStringLiteral("ar")));
    QVERIFY(Change::IsRightToLeft());
    QCOMPARE(Change::CurrentLanguage(), QStringLiteral("ar"));
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    QVERIFY(Change::LoadLanguage(QStringLiteral("en")));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY(Change::AvailableLanguages().contains(QStringLiteral("ar")));
}

void CoreLanguageTest::unknownLanguageKeepsCurrent()
{
    QVERIFY(Change::LoadLanguage(QStringLiteral("ar")));
    QVERIFY(!Change::LoadLanguage(QStringLiteral("xx")));
    QVERIFY(!Change::LoadLanguage(QString()));
    QCOMPARE(Change::CurrentLanguage(), QStringLiteral("ar"));
    QCOMPARE(Change::tr(QStringLiteral("IDS_OK"), kModule), QString::fromUtf8("موافق"));
}

void CoreLanguageTest::parenthesisCorrection_data()
{
    const QString rlm(QChar(0x200F));
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("corrected");
    QTest::newRow("left-to-right untouched") << "en" << "Local (12/500)" << "Local (12/500)";
    QTest::newRow("marked in right-to-left") << "ar" << "Group (3)" << rlm + "Group (3)" + rlm;
    QTest::newRow("no parenthesis") << "ar" << "Group" << "Group";
    QTest::newRow("not marked twice") << "ar" << rlm + "Group (3)" + rlm << rlm + "Group (3)" + rlm;
}

void CoreLanguageTest::parenthesisCorrection()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, corrected);
    QVERIFY(Change::LoadLanguage(language));
    CommonUtils::ParanthesisCorrectionForHeAndAr(text);
    QCOMPARE(text, corrected);
}

QTEST_MAIN(CoreLanguageTest)
#include "tst_core_language.moc"
