/*
 * Checks the coded length the SDK reports for a phonebook text. In the expected values, a text
 * within the alphabet costs one per character and two per extension character; any other text
 * costs two per UTF-16 unit plus one for the whole, and an empty text costs nothing.
 */
#include "SdkTestFolder.h"

class TestSdkCoding : public QObject {
    Q_OBJECT

private slots:
    void codedLength_data();
    void codedLength();
    void lengthLimitsTheText();
};

void TestSdkCoding::codedLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("notGsmProduct");
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("coded");

    QTest::newRow("empty") << QString() << 1 << false << 0;
    QTest::newRow("empty, all") << QString() << 1 << true << 0;
    QTest::newRow("ASCII") << "Anna Berg" << 1 << false << 9;
    QTest::newRow("digits and signs") << "+49 (30) 12-34" << 1 << false << 14;
    // Seven characters, four of them extension characters: 3 + 4 * 2 = 11.
    QTest::newRow("extension chars") << "a[b]{c}" << 1 << false << 11;
    QTest::newRow("euro sign") << QString::fromUtf8("5€") << 1 << false << 3;
    QTest::newRow("backslash, tilde, bar, caret") << "\\~|^" << 1 << false << 8;
    QTest::newRow("accents in the alphabet") << QString::fromUtf8("Müller Åsa Niño") << 1 << false << 15;
    QTest::newRow("Greek capitals in the alphabet") << QString::fromUtf8("ΔΦΓΛΩ") << 1 << false << 5;
    // One character outside the alphabet changes the cost of the whole text: 7 * 2 + 1 = 15.
    QTest::newRow("accent outside the alphabet") << QString::fromUtf8("Sánchez") << 1 << false << 15;
    QTest::newRow("lower c cedilla outside") << QString::fromUtf8("ça") << 1 << false << 5;
    QTest::newRow("backtick outside") << "a`b" << 1 << false << 7;
    QTest::newRow("Cyrillic") << QString::fromUtf8("Иван") << 1 << false << 9;
    QTest::newRow("CJK") << QString::fromUtf8("王小明") << 1 << false << 7;
    QTest::newRow("emoji counts two units") << QString::fromUtf8("A😀") << 1 << false << 7;
    QTest::newRow("all: ASCII as UCS-2") << "Anna" << 1 << true << 9;
    QTest::newRow("product 1: plain ASCII") << "Anna Berg" << 0 << false << 9;
    // With notGsmProduct at 0 an extension character already forces the wide form: 3 * 2 + 1 = 7,
    // not 4.
    QTest::newRow("product 1: extension char") << "a[b" << 0 << false << 7;
    QTest::newRow("product 1: accent in alphabet") << QString::fromUtf8("é") << 0 << false << 3;
    QTest::newRow("product 1: all") << "ab" << 0 << true << 5;
}

void TestSdkCoding::codedLength()
{
    QFETCH(QString, text);
    QFETCH(int, notGsmProduct);
    QFETCH(bool, all);
    QFETCH(int, coded);
    short result = -1;
    QCOMPARE(KRVO_PBSrv_PBContentCodingJudge(reinterpret_cast<const char16_t*>(text.utf16()), int(text.size()),
                                             notGsmProduct, all, &result),
             int(KRVO_OK));
    QCOMPARE(int(result), coded);
}

void TestSdkCoding::lengthLimitsTheText()
{
    // Only the first `length` units count, whatever follows.
    short result = -1;
    // Counting the third letter as well would give 3 * 2 + 1 = 7 instead of 2.
    QCOMPARE(KRVO_PBSrv_PBContentCodingJudge(u"abИ", 2, 1, false, &result), int(KRVO_OK));
    QCOMPARE(int(result), 2);
    // A null text is accepted when the length is 0.
    QCOMPARE(KRVO_PBSrv_PBContentCodingJudge(nullptr, 0, 1, false, &result), int(KRVO_OK));
    QCOMPARE(int(result), 0);
}

QTEST_GUILESS_MAIN(TestSdkCoding)
#include "tst_sdk_coding.moc"
