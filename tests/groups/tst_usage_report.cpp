// The usage report file kpi-pb.dat written by the window for the host's update agent.
#include <QDomDocument>
#include <QRegularExpression>
#include <QtTest>

#include "AddrBookGroupsTestEnv.h"

// Checks what SavePBInfoForAgent() leaves on disk for each state the report can be in before the
// call: absent, already holding the value, incomplete, broken or unreadable. init() resets the
// environment and only then builds the window, so the window starts on fresh state. A test then
// prepares the file with writeReport() or just its folder, calls save(), and compares raw bytes,
// the XML condensed by summary(), or the permissions. The helpers share the path from
// m_env.ReportFile().
class TestAddrBookUsageReport : public QObject
{
    Q_OBJECT

private:
    AddrBookGroupsTestEnv m_env;
    AddrBookDlg* m_pWindow = nullptr;

    // The arguments are the same in each test, so a successful save has to leave an item "PB01"
    // whose PBisUsing is 1.
    bool save() { return m_pWindow->SavePBInfoForAgent("PB01", "PBisUsing", "1"); }

    QByteArray readReport() const
    {
        // A file that cannot be opened reads as an empty array, which fails against the non-empty
        // contents the tests expect.
        QFile file(m_env.ReportFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool writeReport(const QByteArray& baContent) const
    {
        // The folder is made here, so tests that start from an existing report need no
        // MakeAgentFolder().
        if (!QDir().mkpath(QFileInfo(m_env.ReportFile()).path()))
            return false;
        QFile file(m_env.ReportFile());
        return file.open(QIODevice::WriteOnly) && file.write(baContent) == baContent.size();
    }

    // Read-write for the owner, read-only for everyone else.
    static QFile::Permissions ownerWritesOthersRead()
    {
        // Qt reports the file's owner and the current user separately. Both sets are needed for an
        // exact comparison, as the test owns the file it checks.
        return QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
               | QFile::ReadGroup | QFile::ReadOther;
    }

    // "itemname: tag=text, tag=text; itemname: ..." for every child element of the root.
    static QString summary(const QByteArray& baContent)
    {
        QDomDocument doc;
        if (!doc.setContent(baContent))
            return QStringLiteral("not XML");
        QStringList listItems;
        const QDomElement root = doc.documentElement();
        // Walking elements only skips the indentation between them, so compact and indented
        // reports give the same summary.
        for (QDomElement item = root.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
            QStringList listValues;
            for (QDomElement value = item.firstChildElement(); !value.isNull();
                 value = value.nextSiblingElement()) {
                // The start time depends on the clock and is shown as "T". A changed time is
                // therefore invisible here and needs a check of its own.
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
        // A failure here keeps the test function from running, so the tests use m_pWindow
        // unchecked.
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
        // Only the shape is checked, as in "2020-01-01 10:00:00", because the value is the time of
        // the run.
        QVERIFY2(QRegularExpression("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$").match(strStart).hasMatch(),
                 qPrintable(strStart));
        QVERIFY(baContent.startsWith("<?xml version"));
        QVERIFY(baContent.contains("encoding"));
        // Pins the layout: the item indented by four blanks, its values by eight, the start time
        // first.
        QVERIFY(baContent.contains("\n    <Item itemname=\"PB01\">\n        <LogStartTime>"));

        QCOMPARE(QFile::permissions(m_env.ReportFile()), ownerWritesOthersRead());
    }

    // Nor is the file written again: a rewrite would cost a synced file for nothing.
    void secondCallChangesNothing()
    {
        QVERIFY(m_env.MakeAgentFolder());
        QVERIFY(save());
        const QByteArray baFirst = readReport();
        const QDateTime timeWritten = QFileInfo(m_env.ReportFile()).lastModified();
        // Waits longer than a second, so that a rewrite would show even where file times are kept
        // in whole seconds.
        QTest::qWait(1100);
        QVERIFY(save());
        QCOMPARE(readReport(), baFirst);
        QCOMPARE(QFileInfo(m_env.ReportFile()).lastModified(), timeWritten);
    }

    // A report that already says the window is in use is not rewritten, whatever its layout.
    void reportHoldingTheValueIsLeftAsItIs()
    {
        // All on one line and without an XML declaration, unlike a report the window creates, so
        // any rewrite would change the bytes.
        const QByteArray baContent("<Client version=\"1.0\" entity=\"agent\"><Item itemname=\"PB01\">"
                                   "<LogStartTime>2020-01-01 10:00:00</LogStartTime><ReportType>2</ReportType>"
                                   "<PBisUsing>1</PBisUsing></Item></Client>");
        QVERIFY(writeReport(baContent));
        QVERIFY(save());
        QCOMPARE(readReport(), baContent);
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
        // Only the first PBisUsing is set, from 0 to 1; the later one keeps its 7 and the order
        // stays.
        QTest::newRow("value replaced in place")
            << QByteArray("<Client><Item itemname=\"PB01\"><PBisUsing>0</PBisUsing><X>a</X>"
                          "<PBisUsing>7</PBisUsing></Item></Client>")
            << "Client PB01: PBisUsing=1, X=a, PBisUsing=7";
        // An item of another name stays untouched, and a complete PB01 item is appended after it.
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
        // Adds a permission the saved report must not have, so the last check proves that saving
        // sets the permissions instead of keeping the old ones.
        QVERIFY(QFile::setPermissions(m_env.ReportFile(), QFile::permissions(m_env.ReportFile())
                                                              | QFile::WriteOther));
        QVERIFY(save());
        QCOMPARE(summary(readReport()), expected);
        QCOMPARE(QFile::permissions(m_env.ReportFile()), ownerWritesOthersRead());
    }

    void startTimeOfAnExistingItemIsKept()
    {
        QVERIFY(writeReport("<Client><Item itemname=\"PB01\"><LogStartTime>2020-01-01 10:00:00"
                            "</LogStartTime></Item></Client>"));
        QVERIFY(save());
        // Looks at the raw bytes, since summary() would show "T" for a new time as well.
        QVERIFY(readReport().contains("<LogStartTime>2020-01-01 10:00:00</LogStartTime>"));
    }

    // A report that is not XML is of no use to the agent: a fresh one replaces it.
    void brokenReportIsReplaced_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not XML") << QByteArray("PB01=1\n");
        QTest::newRow("unclosed element") << QByteArray("<Client><Item itemname=\"PB01\">");
        QTest::newRow("empty") << QByteArray();
    }

    void brokenReportIsReplaced()
    {
        QFETCH(QByteArray, content);
        // Holds for the empty row too: writing nothing returns 0, which equals the content's size.
        QVERIFY(writeReport(content));
        QVERIFY(save());
        QCOMPARE(summary(readReport()), QStringLiteral("Client PB01: LogStartTime=T, ReportType=2, PBisUsing=1"));
        QCOMPARE(QFile::permissions(m_env.ReportFile()), ownerWritesOthersRead());
    }

    // A report the plug-in may not read is not overwritten.
    void unreadableReportIsLeftAlone()
    {
        const QByteArray baContent("<Client/>");
        QVERIFY(writeReport(baContent));
        QFile::setPermissions(m_env.ReportFile(), QFile::WriteOwner);
        QFile probe(m_env.ReportFile());
        // Some users, such as root, can read the file whatever its permissions are; the refusal
        // cannot be provoked for them.
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("file permissions do not bind this user");
        QVERIFY(!save());
        // Reading has to be allowed again first, or readReport() would return nothing.
        QFile::setPermissions(m_env.ReportFile(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(readReport(), baContent);
    }

    // The folders above the report are made as a new user's data folder lacks them.
    void missingFoldersAreMade()
    {
        // Makes sure the folder is really absent, as the test would otherwise prove nothing.
        QVERIFY(!QDir(QFileInfo(m_env.ReportFile()).path()).exists());
        QVERIFY(save());
        QCOMPARE(summary(readReport()), QStringLiteral("Client PB01: LogStartTime=T, ReportType=2, PBisUsing=1"));
        QCOMPARE(QFile::permissions(m_env.ReportFile()), ownerWritesOthersRead());
    }

    void noReportWithoutLogFolder()
    {
        // With the folder in place, the refusal can only come from the failing log directory call.
        QVERIFY(m_env.MakeAgentFolder());
        KRVO_Sim_SetFault("KRVO_GetLogDirectory", KRVO_ERR_FAILED, -1);
        QVERIFY(!save());
        KRVO_Sim_ClearFaults();
        QVERIFY(!QFile::exists(m_env.ReportFile()));
        // A path built on an empty base would be relative, so the current folder must not have
        // received a report either.
        QVERIFY(!QFile::exists(QDir::current().filePath("OnlineUpdate/UpdateInfo/kpi-pb.dat")));
    }
};

QTEST_MAIN(TestAddrBookUsageReport)
#include "tst_usage_report.moc"
