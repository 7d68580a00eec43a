/*
 * Tests how phonebook contacts travel to and from CSV files, from quoting, encodings and
 * delimiters to refused input. A typical test writes bytes into the folder that init created,
 * reads the header names, imports with a field map and compares the resulting records. A map has
 * one entry per field of the target memory: the entry is the column to read, or -1 to leave the
 * field empty. The contacts import at the end differs, as its map counts the memory's own fields
 * instead of file columns. A successful import yields a record set that must be released.
 */
#include "SdkCsvFiles.h"

#include <QRandomGenerator>

namespace {
// The order matters: it is the column order of a Local export and the field order that map entries
// follow.
const QList<QByteArray> kLocalKeys = {"Name", "mobile", "work", "homePhone", "Email", "remark", "image"};
// Reads field n from column n, which fits a file exported from Local.
const int kIdentity[7] = {0, 1, 2, 3, 4, 5, 6};

QByteArray readFile(const QString& path)
{
    // A missing file reads as empty, so the content checks that follow fail.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class TestSdkFiles : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folder.reset(new SdkTestFolder); }
    void cleanup() { m_folder.reset(); }

    void exportImportRoundTrip();
    void exportRefusesUnknownIdAndLeavesNoFile();
    void exportOfNothingWritesHeader();
    void encodings_data();
    void encodings();
    void delimiters_data();
    void delimiters();
    void blankLinesAndShortRows();
    void malformedFilesFail_data();
    void malformedFilesFail();
    void randomBytesNeverCrash();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void fieldDescriptionHandshake();
    void fieldMapChoosesColumns();
    void outlookContacts();

private:
    std::unique_ptr<SdkTestFolder> m_folder;
};

void TestSdkFiles::exportImportRoundTrip()
{
    // The values need care in CSV: commas, quotes, line breaks of both kinds, outer spaces, other
    // delimiters, non-ASCII letters and control characters.
    const QList<SdkValues> contacts = {
        {{"Name", "Smith, John"}, {"mobile", "+441234"}, {"remark", "says \"hi\""}},
        {{"Name", QString::fromUtf8("Zoë Ωmega 王")}, {"remark", "line one\r\nline two\nthree"}},
        {{"Name", " padded "}, {"Email", "a@b.c"}, {"image", "/tmp/p;q\tr.bmp"}},
        // Control characters a contact may hold do not make the file one the import refuses.
        {{"Name", QStringLiteral("bell\x01 del\x7f")}, {"remark", QStringLiteral("esc\x1b")}},
    };
    QList<int> ids;
    for (const SdkValues& contact : contacts) {
        int id = 0;
        QCOMPARE(AddRecord(PB_MEM_LOCAL, contact, &id), int(KRVO_OK));
        ids << id;
    }
    // Differs from the order of adding, so the test can tell that rows follow the id array.
    const QList<int> order = {ids[2], ids[0], ids[1], ids[3]};
    const QString path = m_folder->Path("out.csv");
    QCOMPARE(KRVO_PBSrv_ExportToFile(U16(path).c_str(), order.constData(), int(order.size()), PB_MEM_LOCAL), int(KRVO_OK));

    const QByteArray bytes = readFile(path);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBFName,mobile,work,homePhone,Email,remark,image\r\n"));
    // A field is quoted when it holds a comma or a quote, and inner quotes are doubled; the phone
    // number stays bare. Empty fields keep their commas, so the empty image at the end leaves a
    // comma before the line break.
    QVERIFY(bytes.contains("\"Smith, John\",+441234,,,,\"says \"\"hi\"\"\",\r\n"));
    QVERIFY(bytes.endsWith("\r\n"));

    QList<WalkedRecord> imported;
    QCOMPARE(ImportFile(path, kIdentity, PB_MEM_LOCAL, kLocalKeys, imported), int(KRVO_OK));
    QCOMPARE(imported.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // Undoes the export order: rows 0, 1 and 2 map to contacts 2, 0 and 1, and row 3 stays 3.
        const SdkValues& original = contacts[i == 3 ? 3 : (i + 2) % 3];
        // Imported records carry -1 instead of the ids they were exported under.
        QCOMPARE(imported[i].id, -1);
        // A key the contact lacks gives an empty string here, so fields left out must come back
        // empty too.
        for (int k = 0; k < kLocalKeys.size(); ++k)
            QCOMPARE(imported[i].values[k], original.value(QString::fromLatin1(kLocalKeys[k])));
    }
}

void TestSdkFiles::exportRefusesUnknownIdAndLeavesNoFile()
{
    int id = 0;
    QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "A"}}, &id), int(KRVO_OK));
    // The valid id comes first, so the export meets a good record before the unknown one and still
    // must leave no file.
    const int ids[2] = {id, id + 500};
    const QString path = m_folder->Path("missing.csv");
    QCOMPARE(KRVO_PBSrv_ExportToFile(U16(path).c_str(), ids, 2, PB_MEM_LOCAL), int(KRVO_ERR_NOT_FOUND));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(KRVO_PBSrv_ExportToFile(U16(m_folder->Path("no/such/dir.csv")).c_str(), ids, 1, PB_MEM_LOCAL),
             int(KRVO_ERR_FILE));
}

void TestSdkFiles::exportOfNothingWritesHeader()
{
    const QString path = m_folder->Path("sim.csv");
    // A null id array is accepted with a count of 0. SIM has two fields, hence the short header.
    QCOMPARE(KRVO_PBSrv_ExportToFile(U16(path).c_str(), nullptr, 0, PB_MEM_SIM), int(KRVO_OK));
    QCOMPARE(readFile(path), QByteArray("\xEF\xBB\xBFName,mobile\r\n"));
}

void TestSdkFiles::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString text = QString::fromUtf8("Name,Mobile\r\nJosé Ñúñez €,0123\r\n");
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QTest::newRow("UTF-8") << text.toUtf8();
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE") + Encode("UTF-16LE", text);
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF") + Encode("UTF-16BE", text);
    // There is no BOM here, and the é is the single byte E9 followed by a space, which isn't valid
    // UTF-8. The file still has to be read correctly.
    QTest::newRow("Windows-1252") << Encode("windows-1252", text);
}

void TestSdkFiles::encodings()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_folder->Path("in.csv");
    WriteFile(path, bytes);
    QCOMPARE(FieldDescription(path), QStringLiteral("Name,Mobile"));
    // Columns are chosen by position, so the header "Mobile" needn't match the key "mobile". The
    // number keeps its leading zero because it is handled as text.
    const int map[7] = {0, 1, -1, -1, -1, -1, -1};
    QList<WalkedRecord> imported;
    QCOMPARE(ImportFile(path, map, PB_MEM_LOCAL, {"Name", "mobile"}, imported), int(KRVO_OK));
    QCOMPARE(imported.size(), 1);
    QCOMPARE(imported[0].values, QStringList({QString::fromUtf8("José Ñúñez €"), "0123"}));
}

void TestSdkFiles::delimiters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The quoted note holds a semicolon and a tab, which must neither split the field nor sway the
    // choice of delimiter. The last row differs from the semicolon row just in its LF line ends.
    QTest::newRow("comma") << QByteArray("Name,Phone,Note\r\nA,1,\"x;y\tz\"\r\n");
    QTest::newRow("semicolon") << QByteArray("Name;Phone;Note\r\nA;1;\"x;y\tz\"\r\n");
    QTest::newRow("tab") << QByteArray("Name\tPhone\tNote\r\nA\t1\t\"x;y\tz\"\r\n");
    QTest::newRow("semicolon with a comma in a field") << QByteArray("Name;Phone;Note\nA;1;\"x;y\tz\"\n");
}

void TestSdkFiles::delimiters()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_folder->Path("in.csv");
    WriteFile(path, bytes);
    // The description is joined with commas whatever delimiter the file uses.
    QCOMPARE(FieldDescription(path), QStringLiteral("Name,Phone,Note"));
    const int map[7] = {0, 1, -1, -1, -1, 2, -1};
    QList<WalkedRecord> imported;
    QCOMPARE(ImportFile(path, map, PB_MEM_LOCAL, {"Name", "mobile", "remark"}, imported), int(KRVO_OK));
    QCOMPARE(imported.size(), 1);
    QCOMPARE(imported[0].values, QStringList({"A", "1", "x;y\tz"}));
}

void TestSdkFiles::blankLinesAndShortRows()
{
    const QString path = m_folder->Path("in.csv");
    // The blank line before the header is skipped, as are the later blank ones, the row of empty
    // fields and the line of spaces. "A" lacks two columns, which come back empty; the fourth
    // column of "B" isn't mapped and is ignored. Two records remain.
    WriteFile(path, "\r\nName,Phone,Note\n\nA\n\r\n,,\nB,2,long,extra\n  \n");
    const int map[7] = {0, 1, -1, -1, -1, 2, -1};
    QList<WalkedRecord> imported;
    QCOMPARE(ImportFile(path, map, PB_MEM_LOCAL, {"Name", "mobile", "remark"}, imported), int(KRVO_OK));
    QCOMPARE(imported.size(), 2);
    QCOMPARE(imported[0].values, QStringList({"A", "", ""}));
    QCOMPARE(imported[1].values, QStringList({"B", "2", "long"}));
}

// The header names come from the header line alone: a fault further down shows only when
// the file is imported.
void TestSdkFiles::malformedFilesFail_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("header");
    QTest::newRow("unterminated quote") << QByteArray("Name,Phone\r\n\"A,1\r\n") << "Name,Phone";
    QTest::newRow("text after a closing quote") << QByteArray("Name,Phone\r\n\"A\"b,1\r\n") << "Name,Phone";
    // The length is passed because a C string would end at the NUL: 12 bytes of header line, 5 for
    // the row and 2 for its line end make 19. Unlike the quoting faults above, a NUL below the
    // header also costs the header names.
    QTest::newRow("NUL bytes") << QByteArray("Name,Phone\r\nA\0B,1\r\n", 19) << QString();
    QTest::newRow("NUL in the header") << QByteArray("Na\0me,Phone\r\nA,1\r\n", 19) << QString();
    QTest::newRow("unterminated quote in the header") << QByteArray("\"Name,Phone\r\n") << QString();
    QTest::newRow("image header") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << QString();
    // Without a BOM, the ASCII letters in UTF-16 show up as bytes with a NUL after each.
    QTest::newRow("UTF-16 without BOM") << Encode("UTF-16LE", "Name,Phone\r\n") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("only blank lines") << QByteArray("\r\n\r\n  \n") << QString();
}

void TestSdkFiles::malformedFilesFail()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, header);
    const QString path = m_folder->Path("bad.csv");
    WriteFile(path, bytes);
    int result = KRVO_OK;
    QCOMPARE(FieldDescription(path, &result), header);
    QCOMPARE(result, int(header.isEmpty() ? KRVO_ERR_FILE : KRVO_OK));
    // A marker that is not a real handle and is not dereferenced. It must still be there after the
    // failed import, so callers can't take the output as set unless the result is KRVO_OK.
    KRVO_HANDLE set = reinterpret_cast<KRVO_HANDLE>(0x1);
    QCOMPARE(KRVO_PBSrv_ImportFromFile(U16(path).c_str(), kIdentity, PB_MEM_LOCAL, &set), int(KRVO_ERR_FILE));
    QCOMPARE(set, reinterpret_cast<KRVO_HANDLE>(0x1));
    QCOMPARE(KRVO_PBSrv_ImportFromFile(U16(m_folder->Path("absent.csv")).c_str(), kIdentity, PB_MEM_LOCAL, &set),
             int(KRVO_ERR_FILE));
}

void TestSdkFiles::fileSizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("accepted");
    // The limit is inclusive: exactly 16 MiB is accepted.
    QTest::newRow("16 MiB") << qint64(16 * 1024 * 1024) << true;
    QTest::newRow("one byte more") << qint64(16 * 1024 * 1024 + 1) << false;
}

// One contact, then a remark long enough to give the file its size.
void TestSdkFiles::fileSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, accepted);
    QByteArray bytes("Name,remark\r\nAnna,");
    // The text so far is 18 bytes and 2 are kept for the line end, so 16 MiB, or 16777216 bytes,
    // takes 16777196 filler letters.
    bytes += QByteArray(size - bytes.size() - 2, 'r');
    bytes += "\r\n";
    const QString path = m_folder->Path("large.csv");
    WriteFile(path, bytes);
    int result = KRVO_OK;
    // The limit holds for reading the header too, although the header is just the first few bytes.
    QCOMPARE(FieldDescription(path, &result), accepted ? QStringLiteral("Name,remark") : QString());
    const int map[7] = {0, -1, -1, -1, -1, -1, -1};
    QList<WalkedRecord> imported;
    QCOMPARE(ImportFile(path, map, PB_MEM_LOCAL, {"Name"}, imported), int(accepted ? KRVO_OK : KRVO_ERR_FILE));
    if (accepted)
        QCOMPARE(imported.size(), 1);
}

void TestSdkFiles::randomBytesNeverCrash()
{
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(4711);
    const QString path = m_folder->Path("noise.csv");
    for (int round = 0; round < 50; ++round) {
        QByteArray bytes(int(random.bounded(1, 2000)), Qt::Uninitialized);
        for (char& c : bytes)
            c = char(random.bounded(256));
        // A NUL gets a file refused outright, so odd rounds swap NULs for commas to let the noise
        // get further into the parser.
        if (round % 2)
            bytes.replace('\0', ',');
        WriteFile(path, bytes);
        KRVO_HANDLE set = nullptr;
        const int result = KRVO_PBSrv_ImportFromFile(U16(path).c_str(), kIdentity, PB_MEM_LOCAL, &set);
        // KRVO_ERR_INVALID_ARG can occur because the map asks for seven columns and a noise header
        // may have fewer. A set exists to be released just on KRVO_OK.
        QVERIFY(result == KRVO_ERR_FILE || result == KRVO_ERR_INVALID_ARG || result == KRVO_OK);
        if (result == KRVO_OK)
            KRVO_PBSrv_AddrRecordSet_Release(set);
    }
}

void TestSdkFiles::fieldDescriptionHandshake()
{
    const QString path = m_folder->Path("in.csv");
    WriteFile(path, "Name,,Mobile,\"Last, First\",Mobile\r\n");
    const std::u16string path16 = U16(path);
    int size = 0;
    QCOMPARE(KRVO_PBSrv_GetFileFieldDescription(path16.c_str(), nullptr, &size), int(KRVO_ERR_MORE_DATA));
    // The comma inside the quoted name becomes a space, which leaves two spaces in a row. That way
    // splitting at commas still gives the true column positions; empty and repeated names keep
    // their places as well.
    const QByteArray expected("Name,,Mobile,Last  First,Mobile");
    // The size counts the terminating NUL: 31 characters need 32 bytes. The buffer of 31 below is
    // one short and must get the needed size back.
    QCOMPARE(size, int(expected.size()) + 1);
    QByteArray small(size - 1, 'x');
    int smallSize = int(small.size());
    QCOMPARE(KRVO_PBSrv_GetFileFieldDescription(path16.c_str(), small.data(), &smallSize), int(KRVO_ERR_MORE_DATA));
    QCOMPARE(smallSize, size);
    QByteArray buffer(size, 'x');
    QCOMPARE(KRVO_PBSrv_GetFileFieldDescription(path16.c_str(), buffer.data(), &size), int(KRVO_OK));
    QCOMPARE(QByteArray(buffer.constData()), expected);
    QCOMPARE(KRVO_PBSrv_GetFileFieldDescription(path16.c_str(), buffer.data(), nullptr), int(KRVO_ERR_INVALID_ARG));
    QCOMPARE(KRVO_PBSrv_GetFileFieldDescription(nullptr, buffer.data(), &size), int(KRVO_ERR_INVALID_ARG));
}

void TestSdkFiles::fieldMapChoosesColumns()
{
    const QString path = m_folder->Path("in.csv");
    WriteFile(path, "Name,Phone,Phone\r\nA,first,second\r\n");
    // Name has no column and stays empty, mobile reads column 2 and work reads column 1. Positions
    // tell the two "Phone" columns apart, which names couldn't.
    const int map[7] = {-1, 2, 1, -1, -1, -1, -1};
    QList<WalkedRecord> imported;
    QCOMPARE(ImportFile(path, map, PB_MEM_LOCAL, {"Name", "mobile", "work"}, imported), int(KRVO_OK));
    QCOMPARE(imported.value(0).values, QStringList({"", "second", "first"}));
    // The file has columns 0 to 2, so 3 is refused instead of giving an empty field. The same goes
    // for -2 below: it isn't taken as another way to write -1.
    const int outOfRange[7] = {0, 3, -1, -1, -1, -1, -1};
    QCOMPARE(ImportFile(path, outOfRange, PB_MEM_LOCAL, {"Name"}, imported), int(KRVO_ERR_INVALID_ARG));
    const int belowMinusOne[2] = {-2, 0};
    QCOMPARE(ImportFile(path, belowMinusOne, PB_MEM_SIM, {"Name"}, imported), int(KRVO_ERR_INVALID_ARG));
}

void TestSdkFiles::outlookContacts()
{
    // No contacts file has been set yet, and that alone makes the program count as not installed.
    QCOMPARE(KRVO_PBSrv_IsOutlookInstalled("Outlook"), int(KRVO_ERR_NOT_INSTALLED));
    const QString path = m_folder->Path("outlook.csv");
    WriteFile(path, "\xEF\xBB\xBF\"First Name\",\"Middle Name\",\"Last Name\",\"Business Phone\",\"Home Phone\","
                    "\"Mobile Phone\",\"E-mail Address\",\"Notes\"\r\n"
                    "Jane,Q,Doe,0301,0302,0170,jane@example.com,\"met at, the fair\"\r\n"
                    ",,Solo,,,0171,,\r\n");
    QCOMPARE(KRVO_Sim_SetOutlookContactsFile("Outlook", path.toUtf8().constData()), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_IsOutlookInstalled("Outlook"), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_IsOutlookInstalled("Outlook Express"), int(KRVO_ERR_NOT_INSTALLED));
    QCOMPARE(KRVO_PBSrv_IsOutlookInstalled("Thunderbird"), int(KRVO_ERR_NOT_INSTALLED));

    // Local: positions count Local's own fields; here mobile and work are swapped.
    const int map[7] = {0, 2, 1, 3, 4, 5, -1};
    KRVO_HANDLE set = nullptr;
    QCOMPARE(KRVO_PBSrv_ImportFromOutlook(u"Outlook", map, PB_MEM_LOCAL, &set), int(KRVO_OK));
    const QList<WalkedRecord> local = WalkSet(set, kLocalKeys);
    KRVO_PBSrv_AddrRecordSet_Release(set);
    QCOMPARE(local.size(), 2);
    // Entry 2 puts the business number into mobile and entry 1 puts the mobile number into work.
    // The name joins first and last name and leaves out the middle one; with a last name alone, as
    // in the next record, no stray space is added.
    QCOMPARE(local[0].values, QStringList({"Jane Doe", "0301", "0170", "0302", "jane@example.com", "met at, the fair", ""}));
    QCOMPARE(local[1].values[0], QStringLiteral("Solo"));

    // SIM: two fields, so the map has two entries.
    const int simMap[2] = {0, 1};
    QCOMPARE(KRVO_PBSrv_ImportFromOutlook(u"Outlook", simMap, PB_MEM_SIM, &set), int(KRVO_OK));
    const QList<WalkedRecord> sim = WalkSet(set, {"Name", "mobile"});
    // The set is walked before it is released, and the comparison uses the copied values.
    KRVO_PBSrv_AddrRecordSet_Release(set);
    QCOMPARE(sim.value(0).values, QStringList({"Jane Doe", "0170"}));

    QCOMPARE(KRVO_PBSrv_ImportFromOutlook(u"Outlook Express", map, PB_MEM_LOCAL, &set), int(KRVO_ERR_NOT_INSTALLED));
    // The path is still configured, but the answer depends on the file being there at the time of
    // the call.
    QFile::remove(path);
    QCOMPARE(KRVO_PBSrv_IsOutlookInstalled("Outlook"), int(KRVO_ERR_NOT_INSTALLED));
}

QTEST_GUILESS_MAIN(TestSdkFiles)
#include "tst_sdk_files.moc"
