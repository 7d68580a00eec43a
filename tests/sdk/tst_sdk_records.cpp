/*
 * Checks the record side of the phonebook SDK: storing and walking records, capacity, value
 * limits, field profiles, the list of available memories and argument errors. Each test works in a
 * data folder of its own and drives the simulated device through the KRVO_Sim calls before it uses
 * the phonebook calls. Some tests also open the phonebook database directly with SQLite, to write
 * as another process would or to leave the file as an older version would have. Reopening is done
 * by setting the data directory again, so the stored file is then the only source of the results.
 */
#include "SdkTestFolder.h"

#include <sqlite3.h>

#include <functional>
#include <memory>

class TestSdkRecords : public QObject {
    Q_OBJECT

private slots:
    // A new folder for each test and each data row also drops changed capacities, SIM types and
    // device states along with the records, as far as they live in the folder object or its files.
    // Tests should set up the state they need themselves.
    void init() { m_folder.reset(new SdkTestFolder); }
    void cleanup() { m_folder.reset(); }

    void freshFolderHoldsSamplesOnSimAndCardOnly();
    void addGetUpdateDelete_data();
    void addGetUpdateDelete();
    void recordSetIsSnapshotInIdOrder();
    void emptySetEndsAtOnce();
    void fullMemoryRefusesAdd();
    void capacityCountsEveryWrite_data();
    void capacityCountsEveryWrite();
    void openingRecountsOnlyAnOlderFile_data();
    void openingRecountsOnlyAnOlderFile();
    void valueLimits_data();
    void valueLimits();
    void profiles_data();
    void profiles();
    void profileReleaseChecksItsArray();
    void unavailableMemoriesFail();
    void memoryListFollowsDevice_data();
    void memoryListFollowsDevice();
    void storedRecordsSurviveReopening();
    void argumentChecks();

private:
    std::unique_ptr<SdkTestFolder> m_folder;
};

// Other tests build on this start: those on Local count from zero, while those on SIM and NV must
// first read how many records are already there.
void TestSdkRecords::freshFolderHoldsSamplesOnSimAndCardOnly()
{
    QVERIFY(MemorySize(PB_MEM_SIM) > 0);
    QVERIFY(MemorySize(PB_MEM_ME) > 0);
    QCOMPARE(MemorySize(PB_MEM_LOCAL), 0);
}

void TestSdkRecords::addGetUpdateDelete_data()
{
    QTest::addColumn<int>("memory");
    QTest::newRow("SIM") << int(PB_MEM_SIM);
    QTest::newRow("NV") << int(PB_MEM_ME);
    QTest::newRow("Local") << int(PB_MEM_LOCAL);
}

void TestSdkRecords::addGetUpdateDelete()
{
    QFETCH(int, memory);
    // SIM and NV start with sample records, so sizes are compared relative to this value.
    const int before = MemorySize(memory);
    int id = 0;
    QCOMPARE(AddRecord(memory, {{"Name", "Ada"}, {"mobile", "+4930123"}}, &id), int(KRVO_OK));
    QVERIFY(id > 0);
    QCOMPARE(MemorySize(memory), before + 1);
    QCOMPARE(RecordValue(memory, id, "Name"), QStringLiteral("Ada"));
    QCOMPARE(RecordValue(memory, id, "mobile"), QStringLiteral("+4930123"));

    KRVO_HANDLE record = nullptr;
    QCOMPARE(KRVO_PBSrv_GetAddrRecord(id, memory, &record), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_AddrRecord_SetValue(record, "Name", u"Ada L."), int(KRVO_OK));
    // The handle came from a stored record and only its name was changed. The update writes it
    // back with mobile intact, which the two value checks below confirm.
    QCOMPARE(KRVO_PBSrv_UpdateAddrRec(record, id), int(KRVO_OK));
    // The id argument decides which record is written, not the record the handle was fetched from.
    // An id that is not stored is refused; the update does not create it.
    QCOMPARE(KRVO_PBSrv_UpdateAddrRec(record, id + 1000), int(KRVO_ERR_NOT_FOUND));
    QCOMPARE(KRVO_PBSrv_AddrRecord_Release(record), int(KRVO_OK));
    QCOMPARE(RecordValue(memory, id, "Name"), QStringLiteral("Ada L."));
    QCOMPARE(RecordValue(memory, id, "mobile"), QStringLiteral("+4930123"));

    // An id of another memory is not found in this one.
    const int other = memory == PB_MEM_LOCAL ? PB_MEM_SIM : PB_MEM_LOCAL;
    QCOMPARE(KRVO_PBSrv_DelAddrRec(id, other), int(KRVO_ERR_NOT_FOUND));
    QCOMPARE(KRVO_PBSrv_DelAddrRec(id, memory), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_DelAddrRec(id, memory), int(KRVO_ERR_NOT_FOUND));
    // The handle in record was released above, and this failing fetch yields no new one to
    // release.
    QCOMPARE(KRVO_PBSrv_GetAddrRecord(id, memory, &record), int(KRVO_ERR_NOT_FOUND));
    QCOMPARE(MemorySize(memory), before);
}

void TestSdkRecords::recordSetIsSnapshotInIdOrder()
{
    QList<int> ids;
    // The names are added in reverse alphabetical order, so a list sorted by name would put Abe
    // first and fail the checks below.
    for (const char* name : {"Carl", "Bea", "Abe"}) {
        int id = 0;
        QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", name}, {"work", "0301"}}, &id), int(KRVO_OK));
        ids << id;
    }
    KRVO_HANDLE set = nullptr;
    QCOMPARE(KRVO_PBSrv_GetAddrRecList(PB_MEM_LOCAL, &set), int(KRVO_OK));
    // Added after the set was taken, so the count must stay at 3 and the walk must not meet this
    // record.
    QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "Late"}}), int(KRVO_OK));
    int count = 0;
    QCOMPARE(KRVO_PBSrv_AddrRecordSet_GetAddrRecordCount(set, &count), int(KRVO_OK));
    QCOMPARE(count, 3);

    const QList<WalkedRecord> walked = WalkSet(set, {"Name", "work", "homePhone"});
    QCOMPARE(walked.size(), 3);
    QCOMPARE(walked[0].id, ids[0]);
    QCOMPARE(walked[2].id, ids[2]);
    // homePhone was never set on these records and reads back as an empty string, not as an error.
    QCOMPARE(walked[0].values, QStringList({"Carl", "0301", ""}));
    QCOMPARE(walked[2].values[0], QStringLiteral("Abe"));

    // Past the end the walk stays ended.
    int id = 0;
    QCOMPARE(KRVO_PBSrv_AddrRecordSet_MoveNext(set), int(KRVO_ERR_END));
    QCOMPARE(KRVO_PBSrv_AddrRecordSet_GetID(set, &id), int(KRVO_ERR_END));
    QCOMPARE(KRVO_PBSrv_AddrRecordSet_Release(set), int(KRVO_OK));
    // A released handle is recognised as such, so a second release returns an error code.
    QCOMPARE(KRVO_PBSrv_AddrRecordSet_Release(set), int(KRVO_ERR_BAD_HANDLE));
}

void TestSdkRecords::emptySetEndsAtOnce()
{
    KRVO_HANDLE set = nullptr;
    QCOMPARE(KRVO_PBSrv_GetAddrRecList(PB_MEM_LOCAL, &set), int(KRVO_OK));
    int id = 0;
    // Without records there is no current one, so even a read before the first move reports the
    // end.
    QCOMPARE(KRVO_PBSrv_AddrRecordSet_GetID(set, &id), int(KRVO_ERR_END));
    QCOMPARE(KRVO_PBSrv_AddrRecordSet_MoveFirst(set), int(KRVO_ERR_END));
    QCOMPARE(KRVO_PBSrv_AddrRecordSet_MoveNext(set), int(KRVO_ERR_END));
    KRVO_PBSrv_AddrRecordSet_Release(set);
}

void TestSdkRecords::fullMemoryRefusesAdd()
{
    QCOMPARE(KRVO_Sim_SetCapacity(PB_MEM_LOCAL, 2), int(KRVO_OK));
    int capacity = 0;
    QCOMPARE(KRVO_PBSrv_GetCapacity(PB_MEM_LOCAL, &capacity), int(KRVO_OK));
    QCOMPARE(capacity, 2);
    // Two adds reach the capacity of 2. The third is refused, and the size stays at 2.
    QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "1"}}), int(KRVO_OK));
    QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "2"}}), int(KRVO_OK));
    QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "3"}}), int(KRVO_ERR_FULL));
    QCOMPARE(MemorySize(PB_MEM_LOCAL), 2);

    const int simUsed = MemorySize(PB_MEM_SIM);
    // A capacity equal to the number in use leaves no place at all, so the very first add is
    // refused. The samples already there make this a limit above zero.
    QCOMPARE(KRVO_Sim_SetCapacity(PB_MEM_SIM, simUsed), int(KRVO_OK));
    QCOMPARE(AddRecord(PB_MEM_SIM, {{"Name", "x"}}), int(KRVO_ERR_FULL));
}

namespace {
// Runs SQL on the phonebook file through a connection of its own, as another process would.
bool RunOnOwnConnection(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    if (ok) {
        // The SDK has the same file open. Waiting up to 5000 ms for a lock avoids failing at once
        // with a busy error.
        sqlite3_busy_timeout(db, 5000);
        ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close(db);
    return ok;
}

// Record sets are in id order, so the first record has the smallest id, the same one the MIN(id)
// statement in the capacity test picks. Returns -1 if Local is empty or cannot be read.
int FirstLocalId()
{
    KRVO_HANDLE set = nullptr;
    int id = -1;
    if (KRVO_PBSrv_GetAddrRecList(PB_MEM_LOCAL, &set) == KRVO_OK && KRVO_PBSrv_AddrRecordSet_MoveFirst(set) == KRVO_OK)
        KRVO_PBSrv_AddrRecordSet_GetID(set, &id);
    KRVO_PBSrv_AddrRecordSet_Release(set);
    return id;
}
}

// Local starts with three records and a capacity of five; after the steps, the size is as
// expected and exactly the places left can be filled before the memory refuses.
void TestSdkRecords::capacityCountsEveryWrite_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("size");
    QTest::newRow("adds up to full") << QStringList{"add", "add"} << 5;
    // The refused step fits only after two adds, since 3 + 2 fills the capacity of five.
    QTest::newRow("refused add at full") << QStringList{"add", "add", "refused"} << 5;
    QTest::newRow("delete frees a place") << QStringList{"add", "add", "delete"} << 4;
    QTest::newRow("update") << QStringList{"update", "update"} << 3;
    QTest::newRow("reset") << QStringList{"reset"} << 0;
    QTest::newRow("other connection adds") << QStringList{"add elsewhere"} << 4;
    QTest::newRow("other connection deletes") << QStringList{"delete elsewhere"} << 2;
    QTest::newRow("rolled-back add") << QStringList{"rolled-back add"} << 3;
    QTest::newRow("rolled-back delete") << QStringList{"rolled-back delete"} << 3;
    QTest::newRow("reopened") << QStringList{"add", "reopen"} << 4;
}

void TestSdkRecords::capacityCountsEveryWrite()
{
    QFETCH(QStringList, steps);
    QFETCH(int, size);
    constexpr int capacity = 5;
    QCOMPARE(KRVO_Sim_SetCapacity(PB_MEM_LOCAL, capacity), int(KRVO_OK));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", QString::number(i)}}), int(KRVO_OK));
    const QString file = m_folder->Path(QStringLiteral("phonebook.db"));
    const QByteArray localId = QByteArray::number(int(PB_MEM_LOCAL));
    const QByteArray insert = "INSERT INTO records (memory, Name) VALUES (" + localId + ", 'x');";
    // Deletes a single row, the oldest Local one. The filter on memory inside the subquery matters
    // because the SIM and NV samples are in the same phonebook and may have smaller ids.
    const QByteArray remove = "DELETE FROM records WHERE id = (SELECT MIN(id) FROM records WHERE memory = " + localId
        + ");";

    // The steps run in order on one folder, so each starts from the state the last one left.
    for (const QString& step : std::as_const(steps)) {
        if (step == "add") {
            QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", step}}), int(KRVO_OK));
        } else if (step == "refused") {
            QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", step}}), int(KRVO_ERR_FULL));
        } else if (step == "delete") {
            QCOMPARE(KRVO_PBSrv_DelAddrRec(FirstLocalId(), PB_MEM_LOCAL), int(KRVO_OK));
        } else if (step == "update") {
            // Fetches a stored record, changes one field and writes it back under the same id. The
            // number of records must not move, though the row is written again.
            const int id = FirstLocalId();
            KRVO_HANDLE record = nullptr;
            QCOMPARE(KRVO_PBSrv_GetAddrRecord(id, PB_MEM_LOCAL, &record), int(KRVO_OK));
            KRVO_PBSrv_AddrRecord_SetValue(record, "work", u"030");
            QCOMPARE(KRVO_PBSrv_UpdateAddrRec(record, id), int(KRVO_OK));
            KRVO_PBSrv_AddrRecord_Release(record);
        } else if (step == "reset") {
            QCOMPARE(KRVO_Sim_ResetAll(), int(KRVO_OK));
            // Sets the limit again after the reset, so the fill loop below can count up to five
            // regardless of what the reset does to capacities.
            QCOMPARE(KRVO_Sim_SetCapacity(PB_MEM_LOCAL, capacity), int(KRVO_OK));
        } else if (step == "add elsewhere") {
            // The SDK takes no part in this write, so a count kept only in its own memory would
            // miss it.
            QVERIFY(RunOnOwnConnection(file, insert.constData()));
        } else if (step == "delete elsewhere") {
            QVERIFY(RunOnOwnConnection(file, remove.constData()));
        } else if (step == "rolled-back add") {
            // Two rows are inserted and then undone. A count that was raised but not rolled back
            // with them would show 5 instead of 3.
            QVERIFY(RunOnOwnConnection(file, "BEGIN; " + insert + insert + " ROLLBACK;"));
        } else if (step == "rolled-back delete") {
            QVERIFY(RunOnOwnConnection(file, "BEGIN; " + remove + " ROLLBACK;"));
        } else if (step == "reopen") {
            // Setting the folder that is already in use opens its file again, so the size must
            // come from what was stored.
            QCOMPARE(KRVO_Sim_SetDataDirectory(m_folder->Path().toUtf8().constData()), int(KRVO_OK));
        } else {
            // Stops on a step name that no branch handles; without this a mistyped row could pass
            // without doing its step.
            QFAIL(qPrintable(step));
        }
    }
    QCOMPARE(MemorySize(PB_MEM_LOCAL), size);
    // Checks the limit as well as the reported size. With size 4 one add succeeds and the next is
    // refused; with size 0 five succeed first. A count that is too high refuses early, and one
    // that is too low lets the extra record in.
    for (int used = size; used < capacity; ++used)
        QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "fill"}}), int(KRVO_OK));
    QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "over"}}), int(KRVO_ERR_FULL));
    QCOMPARE(MemorySize(PB_MEM_LOCAL), capacity);
}

namespace {
// PRAGMA data_version changes when another connection has committed a change to the file.
int DataVersion(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return version;
}
}

// Local holds three records; the file is then changed as an older version, which kept no
// counts, would have left it. Reopening counts anew only then, and writes nothing otherwise.
void TestSdkRecords::openingRecountsOnlyAnOlderFile_data()
{
    QTest::addColumn<QByteArray>("olderWrites");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("writes");
    const QByteArray local = QByteArray::number(int(PB_MEM_LOCAL));
    const QByteArray insert = "INSERT INTO records (memory, Name) VALUES (" + local + ", 'x'); ";
    const QByteArray remove = "DELETE FROM records WHERE id = (SELECT MIN(id) FROM records WHERE memory = " + local
        + "); ";
    // Removes both triggers and the table, so nothing records the inserts that follow.
    const QByteArray noCounts = "DROP TRIGGER record_counted; DROP TRIGGER record_uncounted; DROP TABLE record_counts; ";
    // Nothing is changed in this row, so reopening must find three records and commit no write.
    QTest::newRow("up to date") << QByteArray() << 3 << false;
    // Two rows go in uncounted, so the recount must find 3 + 2 = 5.
    QTest::newRow("no counts table") << noCounts + insert + insert << 5 << true;
    // The counts table stays but misses one insert. Its stored 3 is out of date and the recount
    // must give 4.
    QTest::newRow("no insert trigger") << "DROP TRIGGER record_counted; " + insert << 4 << true;
    // The reverse case: a delete goes uncounted, so the stored 3 must become 2.
    QTest::newRow("no delete trigger") << "DROP TRIGGER record_uncounted; " + remove << 2 << true;
}

void TestSdkRecords::openingRecountsOnlyAnOlderFile()
{
    QFETCH(QByteArray, olderWrites);
    QFETCH(int, size);
    QFETCH(bool, writes);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", QString::number(i)}}), int(KRVO_OK));
    sqlite3* db = nullptr;
    const int opened = sqlite3_open(m_folder->Path(QStringLiteral("phonebook.db")).toUtf8().constData(), &db);
    // Created before the first check on the connection, because a failing QCOMPARE returns from
    // the function at once. sqlite3_open usually hands out a handle even on failure, and that must
    // be closed too.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(db, &sqlite3_close);
    QCOMPARE(opened, SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    // For the row with no older writes this runs an empty string, which SQLite accepts as nothing
    // to do.
    QCOMPARE(sqlite3_exec(db, olderWrites.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    // Read after the changes above and on the same connection. Those are this connection's own
    // commits, so from here on only a write by the SDK can alter the value.
    const int before = DataVersion(db);
    QVERIFY(before >= 0);

    QCOMPARE(KRVO_Sim_SetDataDirectory(m_folder->Path().toUtf8().constData()), int(KRVO_OK));
    QCOMPARE(MemorySize(PB_MEM_LOCAL), size);
    // The same connection is asked again. A changed value means that reopening committed
    // something, which is allowed only for the rows that needed a recount.
    QCOMPARE(DataVersion(db) != before, writes);
}

// Pairs of rows sit on either side of a limit: 48 and 49 characters for a Local name, 40 and 41
// for a Local mobile. A value that is too long and a key that the memory does not have give
// different error codes.
void TestSdkRecords::valueLimits_data()
{
    QTest::addColumn<int>("memory");
    QTest::addColumn<int>("simType");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");

    const int sim = KRVO_SIM_SIM;
    QTest::newRow("Local name at its length") << int(PB_MEM_LOCAL) << sim << QByteArray("Name") << QString(48, 'a') << int(KRVO_OK);
    QTest::newRow("Local name one over") << int(PB_MEM_LOCAL) << sim << QByteArray("Name") << QString(49, 'a') << int(KRVO_ERR_TOO_LONG);
    QTest::newRow("Local mobile 40") << int(PB_MEM_LOCAL) << sim << QByteArray("mobile") << QString(40, '1') << int(KRVO_OK);
    QTest::newRow("Local mobile 41") << int(PB_MEM_LOCAL) << sim << QByteArray("mobile") << QString(41, '1') << int(KRVO_ERR_TOO_LONG);
    QTest::newRow("empty value") << int(PB_MEM_LOCAL) << sim << QByteArray("remark") << QString() << int(KRVO_OK);
    QTest::newRow("SIM name 14 GSM chars") << int(PB_MEM_SIM) << sim << QByteArray("Name") << QString(14, 'e') << int(KRVO_OK);
    // The limit of 14 counts GSM units, not characters. A bracket belongs to the GSM extension
    // table and takes two units, so seven use 2 x 7 = 14 and fit, while eight need 16.
    QTest::newRow("SIM name 7 extension chars") << int(PB_MEM_SIM) << sim << QByteArray("Name") << QString(7, '[') << int(KRVO_OK);
    QTest::newRow("SIM name 8 extension chars") << int(PB_MEM_SIM) << sim << QByteArray("Name") << QString(8, '[') << int(KRVO_ERR_TOO_LONG);
    // Cyrillic letters are outside the GSM alphabet and take two bytes each in UCS-2. With one
    // byte to mark the coding, six letters need 13 of 14 bytes, and seven would need 15.
    QTest::newRow("SIM name 6 Cyrillic") << int(PB_MEM_SIM) << sim << QByteArray("Name") << QString::fromUtf8("Иванов") << int(KRVO_OK);
    QTest::newRow("SIM name 7 Cyrillic") << int(PB_MEM_SIM) << sim << QByteArray("Name") << QString::fromUtf8("Иванова") << int(KRVO_ERR_TOO_LONG);
    QTest::newRow("SIM mobile 21 digits") << int(PB_MEM_SIM) << sim << QByteArray("mobile") << QString(21, '5') << int(KRVO_ERR_TOO_LONG);
    QTest::newRow("SIM has no remark") << int(PB_MEM_SIM) << sim << QByteArray("remark") << QString("x") << int(KRVO_ERR_INVALID_ARG);
    QTest::newRow("SIM has no e-mail") << int(PB_MEM_SIM) << sim << QByteArray("Email") << QString("a@b") << int(KRVO_ERR_INVALID_ARG);
    // The same key and value as in the row before; only the SIM type differs, so the set of keys
    // depends on the card and not just on the memory.
    QTest::newRow("USIM has e-mail") << int(PB_MEM_SIM) << int(KRVO_SIM_USIM) << QByteArray("Email") << QString("a@b") << int(KRVO_OK);
    QTest::newRow("keys are case-sensitive") << int(PB_MEM_LOCAL) << sim << QByteArray("name") << QString("x") << int(KRVO_ERR_INVALID_ARG);
}

void TestSdkRecords::valueLimits()
{
    QFETCH(int, memory);
    QFETCH(int, simType);
    QFETCH(QByteArray, key);
    QFETCH(QString, value);
    QFETCH(int, expected);
    // Set before the record is created, so that the record belongs to the card type under test.
    QCOMPARE(KRVO_Sim_SetSimType(simType), int(KRVO_OK));
    KRVO_HANDLE record = nullptr;
    QCOMPARE(KRVO_PBSrv_CreateAddrRecord(memory, &record), int(KRVO_OK));
    // The limits are enforced when the value is set. Nothing is added to the memory here, so a
    // refusal cannot come from a full one.
    QCOMPARE(KRVO_PBSrv_AddrRecord_SetValue(record, key.constData(), U16(value).c_str()), expected);
    char16_t* stored = nullptr;
    // Accepted values must read back unchanged, which would reveal silent shortening.
    if (expected == KRVO_OK) {
        QCOMPARE(KRVO_PBSrv_AddrRecord_GetValue(record, key.constData(), &stored), int(KRVO_OK));
        QCOMPARE(TakeText(stored), value);
    }
    KRVO_PBSrv_AddrRecord_Release(record);
}

void TestSdkRecords::profiles_data()
{
    QTest::addColumn<int>("memory");
    QTest::addColumn<int>("simType");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("captions");

    // The full caption list for Local. NV and SIM take its first five and first two entries; USIM
    // needs a list of its own because it has e-mail but neither business nor home phone.
    const QStringList localCaptions = {"ID_STR_NAME", "ID_STR_MOBILE_PHONE", "ID_STR_BUSINESS_PHONE", "ID_STR_HOME_PHONE",
                                       "ID_STR_EMAIL", "ID_STR_NOTES", "ID_STR_IMAGE"};
    QTest::newRow("Local") << int(PB_MEM_LOCAL) << int(KRVO_SIM_SIM)
                           << QStringList{"Name", "mobile", "work", "homePhone", "Email", "remark", "image"}
                           << QStringList{"Name", "Mobile", "Number", "Number", "Email", "Remaik", "Image"} << localCaptions;
    QTest::newRow("NV") << int(PB_MEM_ME) << int(KRVO_SIM_SIM) << QStringList{"Name", "mobile", "work", "homePhone", "Email"}
                        << QStringList{"Name", "Mobile", "Number", "Number", "Email"} << localCaptions.mid(0, 5);
    QTest::newRow("SIM") << int(PB_MEM_SIM) << int(KRVO_SIM_SIM) << QStringList{"Name", "mobile"}
                         << QStringList{"Name", "Mobile"} << localCaptions.mid(0, 2);
    QTest::newRow("USIM") << int(PB_MEM_SIM) << int(KRVO_SIM_USIM) << QStringList{"Name", "mobile", "Email"}
                          << QStringList{"Name", "Mobile", "Email"}
                          << QStringList{"ID_STR_NAME", "ID_STR_MOBILE_PHONE", "ID_STR_EMAIL"};
}

void TestSdkRecords::profiles()
{
    QFETCH(int, memory);
    QFETCH(int, simType);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, types);
    QFETCH(QStringList, captions);
    QCOMPARE(KRVO_Sim_SetSimType(simType), int(KRVO_OK));
    PBProfileEntry* profile = nullptr;
    int count = 0;
    QCOMPARE(KRVO_PBSrv_GetProfile(memory, &profile, &count), int(KRVO_OK));
    QStringList gotKeys, gotTypes, gotCaptions;
    for (int i = 0; i < count; ++i) {
        gotKeys << profile[i].key;
        gotTypes << profile[i].type;
        gotCaptions << profile[i].captionId;
        QVERIFY(profile[i].maxLen > 0);
        // The flag is set for exactly the first two entries, Name and mobile, in every memory.
        QCOMPARE(profile[i].flag != 0, i < 2);
    }
    QCOMPARE(gotKeys, keys);
    QCOMPARE(gotTypes, types);
    QCOMPARE(gotCaptions, captions);
    // The text is the four-letter word null, not a null pointer, so a caller has to compare
    // strings to recognise it.
    QCOMPARE(QByteArray(profile[0].allowed), QByteArray("null"));
    QCOMPARE(QByteArray(profile[1].allowed), QByteArray("0123456789+*#pPwW"));
    if (memory == PB_MEM_SIM) {
        // These lengths agree with the value limits: 14 units for a SIM name and 20 digits for a
        // number, so 21 digits are refused there.
        QCOMPARE(profile[0].maxLen, 14);
        QCOMPARE(profile[1].maxLen, 20);
    }
    QCOMPARE(KRVO_PBSrv_ProfileRelease(memory, &profile), int(KRVO_OK));
    // Release takes the address of the pointer and clears it on success.
    QVERIFY(!profile);
}

void TestSdkRecords::profileReleaseChecksItsArray()
{
    PBProfileEntry* profile = nullptr;
    int count = 0;
    QCOMPARE(KRVO_PBSrv_GetProfile(PB_MEM_LOCAL, &profile, &count), int(KRVO_OK));
    // Release clears the pointer it is given, so a second one is kept to try the same array again
    // afterwards.
    PBProfileEntry* copy = profile;
    // The array belongs to Local. A release under the wrong memory is refused and must leave the
    // array valid, since the next call releases it properly.
    QCOMPARE(KRVO_PBSrv_ProfileRelease(PB_MEM_SIM, &profile), int(KRVO_ERR_BAD_HANDLE));
    QCOMPARE(KRVO_PBSrv_ProfileRelease(PB_MEM_LOCAL, &profile), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_ProfileRelease(PB_MEM_LOCAL, &copy), int(KRVO_ERR_BAD_HANDLE));
    PBProfileEntry foreign{};
    // This entry lives on the stack and was never handed out by GetProfile, so it must be refused
    // rather than freed.
    PBProfileEntry* foreignPointer = &foreign;
    QCOMPARE(KRVO_PBSrv_ProfileRelease(PB_MEM_LOCAL, &foreignPointer), int(KRVO_ERR_BAD_HANDLE));
}

void TestSdkRecords::unavailableMemoriesFail()
{
    int simId = 0;
    QCOMPARE(AddRecord(PB_MEM_SIM, {{"Name", "Kept"}}, &simId), int(KRVO_OK));
    QCOMPARE(KRVO_Sim_SetDevicePresent(false), int(KRVO_OK));
    KRVO_HANDLE handle = nullptr;
    int value = 0;
    // The id was given out by SIM, yet NV returns the same code for it. The missing memory is
    // therefore reported ahead of an unknown record.
    for (int memory : {int(PB_MEM_SIM), int(PB_MEM_ME)}) {
        QCOMPARE(KRVO_PBSrv_GetAddrRecList(memory, &handle), int(KRVO_ERR_NO_MEMORY));
        QCOMPARE(KRVO_PBSrv_CreateAddrRecord(memory, &handle), int(KRVO_ERR_NO_MEMORY));
        QCOMPARE(KRVO_PBSrv_GetCapacity(memory, &value), int(KRVO_ERR_NO_MEMORY));
        QCOMPARE(KRVO_PBSrv_GetSize(memory, &value), int(KRVO_ERR_NO_MEMORY));
        QCOMPARE(KRVO_PBSrv_DelAddrRec(simId, memory), int(KRVO_ERR_NO_MEMORY));
    }
    QCOMPARE(MemorySize(PB_MEM_LOCAL), 0);
    QCOMPARE(KRVO_Sim_SetDevicePresent(true), int(KRVO_OK));
    // Taking the device away hides its records but does not delete them; the same id is valid
    // again once it is back.
    QCOMPARE(RecordValue(PB_MEM_SIM, simId, "Name"), QStringLiteral("Kept"));
}

// In the expected lists 0 is the SIM and 1 the memory of the device. The SIM drops out if the PIN
// is still required, if the card is absent or invalid, or if its phonebook is not ready. Without a
// device the list is empty.
void TestSdkRecords::memoryListFollowsDevice_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("pinState");
    QTest::addColumn<int>("simType");
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("simReady");
    QTest::addColumn<QList<int>>("memories");

    QTest::newRow("all there") << true << int(KRVO_PIN_READY) << int(KRVO_SIM_SIM) << 2 << true << QList<int>{0, 1};
    QTest::newRow("PIN disabled") << true << int(KRVO_PIN_DISABLED) << int(KRVO_SIM_USIM) << 2 << true << QList<int>{0, 1};
    QTest::newRow("PIN required") << true << int(KRVO_PIN_REQUIRED) << int(KRVO_SIM_SIM) << 2 << true << QList<int>{1};
    QTest::newRow("no SIM") << true << int(KRVO_PIN_NO_SIM) << int(KRVO_SIM_NONE) << 2 << true << QList<int>{1};
    QTest::newRow("invalid SIM") << true << int(KRVO_PIN_READY) << int(KRVO_SIM_INVALID) << 2 << true << QList<int>{1};
    // Product type 1 turns the SIM type rule round: the type refused for product 2 in the row
    // above is accepted here, and the plain SIM type is refused in the next row.
    QTest::newRow("product 1 takes type 4") << true << int(KRVO_PIN_READY) << int(KRVO_SIM_INVALID) << 1 << true << QList<int>{0, 1};
    QTest::newRow("product 1 refuses SIM") << true << int(KRVO_PIN_READY) << int(KRVO_SIM_SIM) << 1 << true << QList<int>{1};
    QTest::newRow("SIM not loaded") << true << int(KRVO_PIN_READY) << int(KRVO_SIM_SIM) << 2 << false << QList<int>{1};
    QTest::newRow("no device") << false << int(KRVO_PIN_READY) << int(KRVO_SIM_SIM) << 2 << true << QList<int>{};
}

void TestSdkRecords::memoryListFollowsDevice()
{
    QFETCH(bool, present);
    QFETCH(int, pinState);
    QFETCH(int, simType);
    QFETCH(int, productType);
    QFETCH(bool, simReady);
    QFETCH(QList<int>, memories);
    QCOMPARE(KRVO_Sim_SetPinState(pinState), int(KRVO_OK));
    QCOMPARE(KRVO_Sim_SetSimType(simType), int(KRVO_OK));
    QCOMPARE(KRVO_Sim_SetProductType(productType), int(KRVO_OK));
    QCOMPARE(KRVO_Sim_SetPhonebookReady(PB_MEM_SIM, simReady), int(KRVO_OK));
    QCOMPARE(KRVO_Sim_SetDevicePresent(present), int(KRVO_OK));

    // A null list asks only for the number of memories. The starting value 99 shows that the call
    // sets the count even when the answer is 0.
    unsigned short count = 99;
    QCOMPARE(KRVO_PBSrv_PBGetMemoryListType(nullptr, &count), int(KRVO_OK));
    QCOMPARE(int(count), memories.size());
    // The marker values reveal which places the call wrote. On input count is the room in the
    // list, on output the number of entries filled in.
    unsigned short list[3] = {0xFFFF, 0xFFFF, 0xFFFF};
    count = 3;
    QCOMPARE(KRVO_PBSrv_PBGetMemoryListType(list, &count), int(KRVO_OK));
    QList<int> got;
    for (int i = 0; i < count; ++i)
        got << list[i];
    QCOMPARE(got, memories);
    // At most two memories are expected, so the third place must keep its marker even though there
    // was room for it.
    QCOMPARE(list[2], (unsigned short)0xFFFF);
    int capacity = 0;
    // The list and the other calls must agree: capacity can be read for the SIM exactly when the
    // SIM is listed.
    QCOMPARE(KRVO_PBSrv_GetCapacity(PB_MEM_SIM, &capacity) == KRVO_OK, memories.contains(0));
}

void TestSdkRecords::storedRecordsSurviveReopening()
{
    int id = 0;
    // The name mixes an accented letter with an emoji, which takes two UTF-16 units, so both must
    // survive the way into the file and back.
    QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", QString::fromUtf8("Zoë 😀")}}, &id), int(KRVO_OK));
    QTemporaryDir other;
    // Moves to an empty folder first, so the record found later must have been read from the first
    // folder again. Moving back also means that the temporary folder is no longer in use when it
    // is deleted at the end of the test.
    QCOMPARE(KRVO_Sim_SetDataDirectory(other.path().toUtf8().constData()), int(KRVO_OK));
    QCOMPARE(MemorySize(PB_MEM_LOCAL), 0);
    QCOMPARE(KRVO_Sim_SetDataDirectory(m_folder->Path().toUtf8().constData()), int(KRVO_OK));
    QCOMPARE(RecordValue(PB_MEM_LOCAL, id, "Name"), QString::fromUtf8("Zoë 😀"));
}

void TestSdkRecords::argumentChecks()
{
    KRVO_HANDLE record = nullptr;
    QCOMPARE(KRVO_PBSrv_CreateAddrRecord(PB_MEM_LOCAL, &record), int(KRVO_OK));
    KRVO_HANDLE released = nullptr;
    QCOMPARE(KRVO_PBSrv_CreateAddrRecord(PB_MEM_LOCAL, &released), int(KRVO_OK));
    // The pointer value is kept after the release on purpose, to serve as a stale handle in the
    // cases below.
    QCOMPARE(KRVO_PBSrv_AddrRecord_Release(released), int(KRVO_OK));
    KRVO_HANDLE set = nullptr;
    QCOMPARE(KRVO_PBSrv_GetAddrRecList(PB_MEM_LOCAL, &set), int(KRVO_OK));
    int local = 0;
    // A valid address that the SDK never gave out. It has to be refused without being treated as
    // an SDK object.
    KRVO_HANDLE foreign = &local;
    char16_t* text = nullptr;
    int value = 0;
    PBProfileEntry* profile = nullptr;

    // Each case holds a call and the code it must return. The lambdas capture the handles and
    // outputs by reference, so they use the values current when the loop reaches them. The order
    // counts: the case with an unknown record id passes released as its output and therefore comes
    // after the cases that need it as a stale handle.
    const struct {
        const char* name;
        std::function<int()> call;
        int expected;
    } cases[] = {
        {"unknown memory", [&] { return KRVO_PBSrv_GetAddrRecList(2, &set); }, KRVO_ERR_INVALID_ARG},
        {"unknown memory 8", [&] { return KRVO_PBSrv_GetSize(8, &value); }, KRVO_ERR_INVALID_ARG},
        {"null set output", [&] { return KRVO_PBSrv_GetAddrRecList(PB_MEM_LOCAL, nullptr); }, KRVO_ERR_INVALID_ARG},
        {"null profile output", [&] { return KRVO_PBSrv_GetProfile(PB_MEM_LOCAL, &profile, nullptr); }, KRVO_ERR_INVALID_ARG},
        {"null key", [&] { return KRVO_PBSrv_AddrRecord_GetValue(record, nullptr, &text); }, KRVO_ERR_INVALID_ARG},
        {"null value", [&] { return KRVO_PBSrv_AddrRecord_SetValue(record, "Name", nullptr); }, KRVO_ERR_INVALID_ARG},
        {"null new id", [&] { return KRVO_PBSrv_AddAddrRec(record, nullptr); }, KRVO_ERR_INVALID_ARG},
        {"released record", [&] { return KRVO_PBSrv_AddrRecord_GetValue(released, "Name", &text); }, KRVO_ERR_BAD_HANDLE},
        {"released record add", [&] { return KRVO_PBSrv_AddAddrRec(released, &value); }, KRVO_ERR_BAD_HANDLE},
        {"foreign pointer", [&] { return KRVO_PBSrv_AddrRecordSet_MoveFirst(foreign); }, KRVO_ERR_BAD_HANDLE},
        {"null handle", [&] { return KRVO_PBSrv_AddrRecord_Release(nullptr); }, KRVO_ERR_BAD_HANDLE},
        {"set as record", [&] { return KRVO_PBSrv_AddrRecord_GetValue(set, "Name", &text); }, KRVO_ERR_BAD_HANDLE},
        {"record as set", [&] { return KRVO_PBSrv_AddrRecordSet_Release(record); }, KRVO_ERR_BAD_HANDLE},
        {"record as group", [&] { return KRVO_PBSrv_AddrGroup_Release(record); }, KRVO_ERR_BAD_HANDLE},
        {"unknown record id", [&] { return KRVO_PBSrv_GetAddrRecord(424242, PB_MEM_LOCAL, &released); }, KRVO_ERR_NOT_FOUND},
        {"transaction on unknown memory", [&] { return KRVO_PBSrv_BeginTransaction(3); }, KRVO_ERR_INVALID_ARG},
        {"coding null output", [&] { return KRVO_PBSrv_PBContentCodingJudge(u"a", 1, 1, false, nullptr); }, KRVO_ERR_INVALID_ARG},
        {"coding negative length", [&] { short s; return KRVO_PBSrv_PBContentCodingJudge(u"a", -1, 1, false, &s); }, KRVO_ERR_INVALID_ARG},
        {"memory list null count", [&] { return KRVO_PBSrv_PBGetMemoryListType(nullptr, nullptr); }, KRVO_ERR_INVALID_ARG},
        {"PIN of SIM 1", [&] { return KRVO_DevSrv_GetPinStatus(1, &value, nullptr, nullptr, nullptr); }, KRVO_ERR_INVALID_ARG},
        {"null device status", [&] { return KRVO_DevSrv_GetDevStatus(nullptr); }, KRVO_ERR_INVALID_ARG},
        {"null folder", [&] { return KRVO_GetLogDirectory(nullptr); }, KRVO_ERR_INVALID_ARG},
        {"null callback", [&] { return KRVO_PBSrv_RegisterPBCallback(nullptr); }, KRVO_ERR_INVALID_ARG},
    };
    for (const auto& c : cases)
        QVERIFY2(c.call() == c.expected, c.name);
    // The record and the set were both passed to calls for another kind of handle above. Those
    // calls were refused, so the two are still open and are released here.
    KRVO_PBSrv_AddrRecord_Release(record);
    KRVO_PBSrv_AddrRecordSet_Release(set);
}

QTEST_GUILESS_MAIN(TestSdkRecords)
#include "tst_sdk_records.moc"
