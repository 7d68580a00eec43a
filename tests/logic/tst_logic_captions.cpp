// Captions of the SIM and card-memory tree nodes.
#include <QLoggingCategory>
#include <QtTest>

#include "AddrBookLog.h"
#include "AddrBookLogicTestEnv.h"
#include "AddrBookUICommon.h"
#include "Change.h"

// Puts a product type into the simulated device, in some rows makes reading it fail, and compares
// the texts AddrBookUICommon builds from it. The card word is checked alone first, then inside the
// SIM caption, where it replaces the %s of the translated template. The last test changes the
// global logging rules and has to put them back for whatever runs later.
class TestLogicCaptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_env.SetUp()); }
    void init()
    {
        // Reset removes the settings file, so the two card words have to be written after it.
        m_env.Reset();
        CommonUtils::SetSettings("customize", "uimtype", "UIM");
        CommonUtils::SetSettings("customize", "simtype", "SIM");
    }
    void cleanup() { m_env.TearDown(); }

    void cardWordByProductType_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<QString>("expected");
        QTest::newRow("product 1") << 1 << false << "UIM";
        QTest::newRow("product 2") << 2 << false << "SIM";
        // Product 0 gets the simtype word as 2 does; of the products tried, just 1 selects the
        // uimtype word.
        QTest::newRow("product 0") << 0 << false << "SIM";
        // The product is 1 here, so the empty result shows that a failed read gives no word at
        // all, neither UIM nor a default.
        QTest::newRow("product unreadable") << 1 << true << QString();
    }

    void cardWordByProductType()
    {
        QFETCH(int, product);
        QFETCH(bool, fail);
        QFETCH(QString, expected);
        KRVO_Sim_SetProductType(product);
        // A wrong value is planted first, so the last comparison proves that the call overwrites
        // the static, even with an empty string after a failed read.
        AddrBookUICommon::m_sstrUserIdentity = QStringLiteral("stale");
        if (fail)
            KRVO_Sim_SetFault("KRVO_DevSrv_GetProductType", KRVO_ERR_FAILED, -1);
        QCOMPARE(AddrBookUICommon::GetUserIdentityByString(), expected);
        QCOMPARE(AddrBookUICommon::m_sstrUserIdentity, expected);
    }

    void simCaptionCarriesTheCardWord_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::addColumn<QString>("word");
        QTest::newRow("readable") << false << "UIM";
        QTest::newRow("unreadable") << true << QString();
    }

    void simCaptionCarriesTheCardWord()
    {
        QFETCH(bool, fail);
        QFETCH(QString, word);
        const QString strTemplate = Change::tr("IDS_SIM", "AddrBookUIPlugin");
        if (!strTemplate.contains(QLatin1String("%s")))
            QSKIP("the language has no placeholder in IDS_SIM");
        KRVO_Sim_SetProductType(1);
        if (fail)
            KRVO_Sim_SetFault("KRVO_DevSrv_GetProductType", KRVO_ERR_FAILED, -1);

        const QString strCaption = AddrBookUICommon::GetSIMText();
        QVERIFY(!strCaption.contains(QLatin1String("%s")));
        if (word.isEmpty()) {
            QCOMPARE(strCaption, QString(strTemplate).remove(QLatin1String("%s")));
        } else {
            // The translated text may already hold the word itself. A template "UIM: %s" has one
            // placeholder and one own UIM, so the caption must hold two.
            QCOMPARE(strCaption.count(word),
                     strTemplate.count(QLatin1String("%s")) + strTemplate.count(word));
        }
        QCOMPARE(AddrBookUICommon::GetNodeText(PB_MEM_SIM), strCaption);
    }

    void nodeTextOfOtherMemories()
    {
        QCOMPARE(AddrBookUICommon::GetNodeText(PB_MEM_ME), Change::tr("IDS_NV", "AddrBookUIPlugin"));
        QCOMPARE(AddrBookUICommon::GetNodeText(PB_MEM_LOCAL), QString());
    }

    // Debug lines are off by default; switched on, the line is the prescribed one.
    void debugLinesSwitchedOn()
    {
        QVERIFY(!lcAddrBook().isDebugEnabled());
        QVERIFY(lcAddrBook().isWarningEnabled());
        QLoggingCategory::setFilterRules(QStringLiteral("addrbook.debug=true"));
        // The expected message must be announced before the call; QtTest fails the test if it
        // never arrives.
        QTest::ignoreMessage(QtDebugMsg,
                             "QString AddrBookUICommon::GetNodeText(ADDRBOOK_TYPE enType) "
                             "compilation fix in qt");
        QCOMPARE(AddrBookUICommon::GetNodeText(PB_MEM_LOCAL), QString());
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(!lcAddrBook().isDebugEnabled());
    }

private:
    AddrBookLogicTestEnv m_env;
};

QTEST_MAIN(TestLogicCaptions)
#include "tst_logic_captions.moc"
