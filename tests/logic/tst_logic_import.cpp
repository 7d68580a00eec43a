// Import from CSV files and Outlook, and export to CSV files, through the SDK.
#include <QtTest>

#include "AddrBookImportedRecords.h"
#include "AddrBookLogicTestEnv.h"

namespace {

// Builds a field map in which no column feeds a field, marked by -1. The parentheses matter:
// braces would give the two-element list {iFields, -1}.
QList<int> unmapped(int iFields)
{
    return QList<int>(iFields, -1);
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, so no test may count on records or
// faults left by another. A test feeds AddrBookLogic a file, mostly one made by writeCsv(), and
// reads 0 as success and 1 as failure.
class TestLogicImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_env.SetUp()); }
    void init()
    {
        m_env.Reset();
        m_pLogic = AddrBookLogic::Instance();
    }
    // Runs after failed tests too, so the calls a test made are checked for a transaction left
    // open in either memory.
    void cleanup()
    {
        QVERIFY(AddrBookLogicTestEnv::TransactionsBalanced(PB_MEM_LOCAL));
        QVERIFY(AddrBookLogicTestEnv::TransactionsBalanced(PB_MEM_SIM));
        m_env.TearDown();
    }

    void importMapsColumnsOntoFields()
    {
        const QString strPath = writeCsv("Phone,Full name\r\n112,Ann\r\n113,Bob\r\n");
        QList<int> listMap = unmapped(7);
        // The index is the field and the value is the column, counted from 0: field 0 takes column
        // 1, "Full name", and field 1 takes column 0, "Phone". The second record thus starts with
        // "Bob", "113", and field 2, left at -1, stays empty.
        listMap[0] = 1;
        listMap[1] = 0;
        QList<AddrBookRecord> listRecords;
        QCOMPARE(m_pLogic->ImportFromFile(strPath, listMap, listRecords, PB_MEM_LOCAL), 0);
        QCOMPARE(listRecords.size(), 2);
        QCOMPARE(listRecords.at(1).m_listData.size(), 7);
        QCOMPARE(listRecords.at(1).m_listData.at(0), QString("Bob"));
        QCOMPARE(listRecords.at(1).m_listData.at(1), QString("113"));
        QVERIFY(listRecords.at(1).m_listData.at(2).isEmpty());
        // Import only hands the records to the caller; the memory itself still holds none.
        QCOMPARE(m_pLogic->GetAddrRecordCount(PB_MEM_LOCAL), 0);
    }

    void unmappedImportGivesEmptyRecordsThatAreNotStored()
    {
        const QString strPath = writeCsv("Phone,Full name\r\n112,Ann\r\n");
        QList<AddrBookRecord> listRecords;
        QCOMPARE(m_pLogic->ImportFromFile(strPath, unmapped(7), listRecords, PB_MEM_LOCAL), 0);
        QCOMPARE(listRecords.size(), 1);
        int iId = -1;
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_LOCAL, listRecords.at(0).m_listData, iId), 1);
    }

    // A name is cut to the SIM's coding after its control characters are gone, which would
    // otherwise code the whole name in two bytes a character.
    void importIntoTheSimCutsNamesToTheCoding_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("long name") << QByteArray("abcdefghijklmnopqrst");
        // The hex escape ends at the k, which is no hex digit; a letter from a to f would be read
        // as part of it.
        QTest::newRow("control character in it") << QByteArray("abcdefghij\x01klmnopqrst");
    }

    void importIntoTheSimCutsNamesToTheCoding()
    {
        QFETCH(QByteArray, name);
        const QString strPath = writeCsv("Name,Phone\r\n" + name + ",112\r\n");
        QList<AddrBookRecord> listRecords;
        QCOMPARE(m_pLogic->ImportFromFile(strPath, {0, 1}, listRecords, PB_MEM_SIM), 0);
        QCOMPARE(listRecords.size(), 1);
        // Both rows end in the same 14 of the 20 letters, so the control character takes no room.
        // The outer parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE(listRecords.at(0).m_listData, (QList<QString>{"abcdefghijklmn", "112"}));
    }

    // Taken a few at a time, an import gives the records the whole import gives, in order,
    // cleaned and cut alike; its count is every contact of the file.
    void takenInPartsAsAWhole_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::addColumn<int>("part");
        const bool bSim = true;
        QTest::newRow("local, parts of two") << !bSim << 2;
        QTest::newRow("local, one part larger than the file") << !bSim << 50;
        QTest::newRow("sim, parts of one") << bSim << 1;
        QTest::newRow("sim, parts of three") << bSim << 3;
    }

    void takenInPartsAsAWhole()
    {
        QFETCH(bool, sim);
        QFETCH(int, part);
        // Five contacts that need different treatment: a name too long for the SIM, a control
        // character, numbers with separators, a number without digits and an empty name, which
        // still counts as a contact.
        const QString strPath = writeCsv("Name,Phone\r\n"
                                         "Ann with a long long name,+49 170 1234\r\n"
                                         "Be\x01n,(030) 12-34\r\n"
                                         "Cy,call me\r\n"
                                         ",1\r\n"
                                         "Dee,0 30 / 5\r\n");
        const auto enMemory = sim ? PB_MEM_SIM : PB_MEM_LOCAL;
        QList<int> listMap = unmapped(sim ? 2 : 7);
        listMap[0] = 0;
        listMap[1] = 1;
        QList<AddrBookRecord> listWhole;
        QCOMPARE(m_pLogic->ImportFromFile(strPath, listMap, listWhole, enMemory), 0);
        QCOMPARE(listWhole.size(), 5);

        AddrBookImportedRecords records;
        QCOMPARE(m_pLogic->ImportFromFile(strPath, listMap, records, enMemory), 0);
        QCOMPARE(records.Count(), 5);
        QList<AddrBookRecord> listTaken;
        while (records.HasMore()) {
            // The list starts with a leftover record: were a part appended to it, a full part
            // would exceed the size limit below and the leftover would end up in listTaken.
            QList<AddrBookRecord> listPart{AddrBookRecord()};
            QCOMPARE(m_pLogic->TakeImportedRecords(records, part, listPart), 0);
            // Five contacts in parts of three can come as 3 and then 2. An empty part could keep
            // the loop from ending, so it fails the test.
            QVERIFY(!listPart.isEmpty() && listPart.size() <= part);
            listTaken += listPart;
        }
        QCOMPARE(listTaken.size(), listWhole.size());
        for (qsizetype i = 0; i < listWhole.size(); ++i) {
            QCOMPARE(listTaken.at(i).m_iID, listWhole.at(i).m_iID);
            QCOMPARE(listTaken.at(i).m_listData, listWhole.at(i).m_listData);
        }
        QList<AddrBookRecord> listAfter;
        QCOMPARE(m_pLogic->TakeImportedRecords(records, part, listAfter), 1);
        QVERIFY(listAfter.isEmpty());
    }

    // The SDK reads one map entry per field: a map of another length never reaches it.
    void fieldMapOfTheWrongLengthIsRefused_data()
    {
        QTest::addColumn<int>("entries");
        QTest::newRow("one short") << 6;
        QTest::newRow("one more") << 8;
        QTest::newRow("empty") << 0;
    }

    void fieldMapOfTheWrongLengthIsRefused()
    {
        QFETCH(int, entries);
        const QString strPath = writeCsv("Name\r\nAnn\r\n");
        // Outlook is set up with a contact, so that the refusal below is due to the map and not to
        // Outlook being absent.
        KRVO_Sim_SetOutlookContactsFile("Outlook", writeCsv("First Name\r\nAnn\r\n").toUtf8().constData());
        QList<AddrBookRecord> listRecords{AddrBookRecord()};
        QCOMPARE(m_pLogic->ImportFromFile(strPath, unmapped(entries), listRecords, PB_MEM_LOCAL), 1);
        QCOMPARE(m_pLogic->ImportFromOutlook("Outlook", unmapped(entries), listRecords, PB_MEM_LOCAL),
                 1);
        // The leftover record is still there, so the refusal comes before the list is cleared, and
        // no transaction has been begun by then.
        QCOMPARE(listRecords.size(), 1);
        QCOMPARE(AddrBookLogicTestEnv::Begins(PB_MEM_LOCAL), 0);
    }

    void importFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QByteArray>("content");
        // The list goes in with one leftover record. A 1 here means the failure came before the
        // list was touched, a 0 that it had been emptied by then.
        QTest::addColumn<int>("recordsLeft");
        const QByteArray ann("Name\r\nAnn\r\n");
        QTest::newRow("no such file") << QString() << false << ann << 1;
        QTest::newRow("sdk import fails") << "KRVO_PBSrv_ImportFromFile" << true << ann << 1;
        QTest::newRow("profile unreadable") << "KRVO_PBSrv_GetProfile" << true << ann << 1;
        QTest::newRow("reading the set fails") << "KRVO_PBSrv_AddrRecordSet_GetValue" << true << ann
                                               << 0;
        QTest::newRow("no contacts in the file") << QString() << true << QByteArray("Name\r\n") << 0;
    }

    void importFailures()
    {
        QFETCH(QString, fault);
        QFETCH(bool, fileExists);
        QFETCH(QByteArray, content);
        QFETCH(int, recordsLeft);
        const QString strPath = fileExists ? writeCsv(content)
                                           : QDir(m_env.Path()).filePath("missing.csv");
        if (!fault.isEmpty())
            KRVO_Sim_SetFault(fault.toLatin1().constData(), KRVO_ERR_FAILED, -1);
        QList<AddrBookRecord> listRecords{AddrBookRecord()};
        QCOMPARE(m_pLogic->ImportFromFile(strPath, {0, -1}, listRecords, PB_MEM_SIM), 1);
        QCOMPARE(listRecords.size(), recordsLeft);
    }

    void outlook()
    {
        QVERIFY(!m_pLogic->IsOutlookInstalled("Outlook"));
        const QString strContacts =
            writeCsv("First Name,Last Name,Mobile Phone\r\nAnn,Lee,112\r\n");
        KRVO_Sim_SetOutlookContactsFile("Outlook", strContacts.toUtf8().constData());
        QVERIFY(m_pLogic->IsOutlookInstalled("Outlook"));
        QVERIFY(!m_pLogic->IsOutlookInstalled("Outlook Express"));

        QList<QString> listKeys;
        QCOMPARE(m_pLogic->GetAllFieldsForOutlook(listKeys, PB_MEM_SIM), 0);
        QList<AddrBookRecord> listRecords;
        // Entry 1 of the map yields 112, which stands in the third column of the file, not the
        // second. An Outlook map therefore does not count the file's columns, as the map for a CSV
        // file does.
        QCOMPARE(m_pLogic->ImportFromOutlook("Outlook", {0, 1}, listRecords, PB_MEM_SIM), 0);
        QCOMPARE(listRecords.size(), 1);
        QCOMPARE(listRecords.at(0).m_listData.size(), 2);
        QCOMPARE(listRecords.at(0).m_listData.at(1), QString("112"));
    }

    void exportWritesTheChosenRecords()
    {
        int iAnn = -1;
        int iBob = -1;
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_SIM, {"Ann", "112"}, iAnn), 0);
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_SIM, {"Bob", "113"}, iBob), 0);
        const QString strPath = QDir(m_env.Path()).filePath("out.csv");
        QCOMPARE(m_pLogic->ExportToFile(strPath, {iBob}, PB_MEM_SIM), 0);

        QList<AddrBookRecord> listRecords;
        // Reading the file back checks the export: a single record, with the name in column 0 and
        // the number in column 1.
        QCOMPARE(m_pLogic->ImportFromFile(strPath, {0, 1}, listRecords, PB_MEM_SIM), 0);
        QCOMPARE(listRecords.size(), 1);
        QCOMPARE(listRecords.at(0).m_listData, (QList<QString>{"Bob", "113"}));

        // An ID that no record has makes the export fail. The fault is set only afterwards, so it
        // cannot be the cause here, and the last call uses a valid ID so that the SDK error alone
        // explains its failure.
        QCOMPARE(m_pLogic->ExportToFile(strPath, {4711}, PB_MEM_SIM), 1);
        KRVO_Sim_SetFault("KRVO_PBSrv_ExportToFile", KRVO_ERR_FILE, 1);
        QCOMPARE(m_pLogic->ExportToFile(strPath, {iAnn}, PB_MEM_SIM), 1);
    }

    void exportOfNoRecordsFollowsTheSdk()
    {
        const QString strPath = QDir(m_env.Path()).filePath("empty.csv");
        // An empty ID list is no error, and the file is created all the same.
        QCOMPARE(m_pLogic->ExportToFile(strPath, {}, PB_MEM_LOCAL), 0);
        QVERIFY(QFile::exists(strPath));
    }

private:
    // The counter is never reset, so the names run in1.csv, in2.csv and so on, and two files of
    // one test do not overwrite each other. The file is not opened in text mode, so \r\n reaches
    // the disk unchanged.
    QString writeCsv(const QByteArray& content)
    {
        const QString strPath =
            QDir(m_env.Path()).filePath(QStringLiteral("in%1.csv").arg(++m_iFiles));
        QFile file(strPath);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return strPath;
    }

    AddrBookLogicTestEnv m_env;
    AddrBookLogic* m_pLogic = nullptr;
    int m_iFiles = 0;
};

QTEST_MAIN(TestLogicImport)
#include "tst_logic_import.moc"
