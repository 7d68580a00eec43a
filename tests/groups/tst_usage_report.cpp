// The usage report file kpi-pb.dat written by the window for the host's update agent.
#include <QDomDocument>
#include <QRegularExpression>
#include <QtTest>

#include "AddrBookGroupsTestEnv.h"

class TestAddrBookUsageReport : public QObject
{
    Q_OBJECT

private:
    AddrBookGroupsTestEnv m_env;
    AddrBookDlg* m_pWindow = nullptr;

    bool save() { return m_pWindow->SavePBInfoForAgent("PB01", "PBisUsing", "1"); }

    QByteArray readReport() const
    {
        QFile file(m_env.ReportFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool writeReport(const QByteArray& baContent) const
    {
        if (!QDir().mkpath(QFileInfo(m_env.ReportFile()).path()))
            return false;
        QFile file(m_env.ReportFile());
        return file.open(QIODevice::WriteOnly) && file.write(baContent) == baContent.size();
    }

    // "itemname: tag=text, tag=text; itemname: ..." for every child element of the root.
    static QString summary(const QByteArray& baContent)
    {
        QDomDocument doc;
        if (!doc.setContent(baContent))
            return QStringLiteral("not XML");
        QStringList listItems;
        const QDomElement root = doc.documentElement();
        for (QDomElement item = root.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
            QStringList listValues;
            for (QDomElement value = item.firstChildElement(); !value.isNull();
                 value = value.nextSiblingElement()) {
                listValues.append(value.tagName() + '='
                                  + (value.tagName() == "LogStartTime" ? QStringLiteral("T") : value.text()));
            }
            listItems.append(item.attribute("itemname") + ": " + listValues.join(", "));
        }
        return root.tagName() + " " + listItems.join("; ");
    }

private slots:
    void initTestCase() { QVERIFY(m_env.SetUp()); }
    void cleanupTestCase() { m_env.TearDown(); }
    void init()
    {
        m_env.Reset();
        m_pWindow = AddrBookGroupsTestEnv::BuildWindow();
        QVERIFY(m_pWindow);
    }
    void cleanup() { AddrBookGroupsTestEnv::DestroyService(); }

    void fileBesideTheLogFolder()
    {
        QCOMPARE(QFileInfo(AddrBookDlg::UsageReportFile()).absoluteFilePath(),
                 QFileInfo(m_env.ReportFile()).absoluteFilePath());
    }

    void firstCallCreatesTheReport()
    {
        QVERIFY(m_env.MakeAgentFolder());
        QVERIFY(save());

        const QByteArray baContent = readReport();
        QCOMPARE(summary(baContent), QStringLiteral("Client PB01: LogStartTime=T, ReportType=2, PBisUsing=1"));
        QDomDocument doc;
        QVERIFY(doc.setContent(baContent));
        const QDomElement root = doc.documentElement();
        QCOMPARE(root.attribute("version"), QStringLiteral("1.0"));
        QCOMPARE(root.attribute("entity"), QStringLiteral("agent"));
        const QString strStart = root.firstChildElement().firstChildElement("LogStartTime").text();
        QVERIFY2(QRegularExpression("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$").match(strStart).hasMatch(),
                 qPrintable(strStart));
        QVERIFY(baContent.startsWith("<?xml version"));
        QVERIFY(baContent.contains("encoding"));
        QVERIFY(baContent.contains("\n    <Item itemname=\"PB01\">\n        <LogStartTime>"));

        const QFile::Permissions permissions = QFile::permissions(m_env.ReportFile());
        QVERIFY(permissions & QFile::ReadOwner);
        QVERIFY(permissions & QFile::WriteOwner);
        QVERIFY(permissions & QFile::WriteOther);
    }

    void secondCallChangesNothing()
    {
        QVERIFY(m_env.MakeAgentFolder());
        QVERIFY(save());
        const QByteArray baFirst = readReport();
        QTest::qWait(1100);
        QVERIFY(save());
        QCOMPARE(readReport(), baFirst);
    }

    void updatesAnExistingReport_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");

        QTest::newRow("item without PBisUsing")
            << QByteArray("<Client version=\"1.0\" entity=\"agent\"><Item itemname=\"PB01\">"
                          "<LogStartTime>2020-01-01 10:00:00</LogStartTime><ReportType>2</ReportType>"
                          "</Item></Client>")
            << "Client PB01: LogStartTime=T, ReportType=2, PBisUsing=1";
        QTest::newRow("value replaced in place")
            << QByteArray("<Client><Item itemname=\"PB01\"><PBisUsing>0</PBisUsing><X>a</X>"
                          "<PBisUsing>7</PBisUsing></Item></Client>")
            << "Client PB01: PBisUsing=1, X=a, PBisUsing=7";
        QTest::newRow("another module's item")
            << QByteArray("<Client><Item itemname=\"SM01\"><SMSisUsing>1</SMSisUsing></Item></Client>")
            << "Client SM01: SMSisUsing=1; PB01: LogStartTime=T, ReportType=2, PBisUsing=1";
        QTest::newRow("root without items")
            << QByteArray("<?xml version=\"1.0\"?><Client/>")
            << "Client PB01: LogStartTime=T, ReportType=2, PBisUsing=1";
    }

    void updatesAnExistingReport()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QVERIFY(writeReport(content));
        QVERIFY(save());
        QCOMPARE(summary(readReport()), expected);
        QVERIFY(QFile::permissions(m_env.ReportFile()) & QFile::WriteOther);
    }

    void startTimeOfAnExistingItemIsKept()
    {
        QVERIFY(writeReport("<Client><Item itemname=\"PB01\"><LogStartTime>2020-01-01 10:00:00"
                            "</LogStartTime></Item></Client>"));
        QVERIFY(save());
        QVERIFY(readReport().contains("<LogStartTime>2020-01-01 10:00:00</LogStartTime>"));
    }

    // Nothing the plug-in cannot make sense of is overwritten.
    void unusableReportIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readable");

        QTest::newRow("not XML") << QByteArray("PB01=1\n") << true;
        QTest::newRow("unclosed element") << QByteArray("<Client><Item itemname=\"PB01\">") << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("unreadable") << QByteArray("<Client/>") << false;
    }

    void unusableReportIsLeftAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, readable);
        QVERIFY(writeReport(content));
        if (!readable) {
            QFile::setPermissions(m_env.ReportFile(), QFile::WriteOwner);
            QFile probe(m_env.ReportFile());
            if (probe.open(QIODevice::ReadOnly))
                QSKIP("file permissions do not bind this user");
        }
        QVERIFY(!save());
        QFile::setPermissions(m_env.ReportFile(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(readReport(), content);
    }

    void noReportWithoutItsFolder_data()
    {
        QTest::addColumn<bool>("agentFolder");
        QTest::addColumn<bool>("logFolderKnown");

        QTest::newRow("no OnlineUpdate folder") << false << true;
        QTest::newRow("no log folder") << true << false;
    }

    void noReportWithoutItsFolder()
    {
        QFETCH(bool, agentFolder);
        QFETCH(bool, logFolderKnown);
        if (agentFolder)
            QVERIFY(m_env.MakeAgentFolder());
        if (!logFolderKnown)
            KRVO_Sim_SetFault("KRVO_GetLogDirectory", KRVO_ERR_FAILED, -1);
        QVERIFY(!save());
        KRVO_Sim_ClearFaults();
        QVERIFY(!QFile::exists(m_env.ReportFile()));
        QVERIFY(!QFile::exists(QDir::current().filePath("OnlineUpdate/UpdateInfo/kpi-pb.dat")));
    }
};

QTEST_MAIN(TestAddrBookUsageReport)
#include "tst_usage_report.moc"
