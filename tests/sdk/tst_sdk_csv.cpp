// How the SDK reads a CSV file: which line is the header, its delimiter and encoding, and
// which files are refused. Reading the header is the same reading stopped after the
// header, so the two agree on all of it.
#include "SdkCsvFiles.h"

namespace {
// The order is that of the import map: entry i of a map names the file column for key i.
const QList<QByteArray> kLocalKeys = {"Name", "mobile", "work", "homePhone", "Email", "remark", "image"};
// Larger than 64 KiB, so whatever follows a field of this size lies beyond the first chunk of the
// file.
const qsizetype kBeyondFirstChunk = 70 * 1024;

QByteArray utf16(const QString& text, bool littleEndian = true)
{
    return QByteArray(littleEndian ? "\xFF\xFE" : "\xFE\xFF")
        + Encode(littleEndian ? "UTF-16LE" : "UTF-16BE", text);
}

// "Name,Note" and a first contact whose note takes the file past its first 64 KiB.
QByteArray longFirstContact(const QByteArray& name)
{
    return "Name,Note\r\n" + name + ",\"" + QByteArray(kBeyondFirstChunk, 'x') + "\"\r\n";
}

// The first fields of Local, one per header column, mapped onto the columns in order.
QList<QByteArray> mapInOrder(int columns, int* map)
{
    // An entry of -1 leaves the field without a column. For two columns the map is 0, 1 and then
    // five times -1, and the keys returned are Name and mobile.
    for (int i = 0; i < 7; ++i)
        map[i] = i < columns ? i : -1;
    return kLocalKeys.mid(0, qMin(columns, 7));
}
}

class TestSdkCsv : public QObject {
    Q_OBJECT

private slots:
    // Each data row gets its own folder, so files and records from one row cannot reach the next.
    void init() { m_folder.reset(new SdkTestFolder); }
    void cleanup() { m_folder.reset(); }

    void headerAndImportAgree_data();
    void headerAndImportAgree();
    void wideHeaders_data();
    void wideHeaders();
    void readerWithoutMemoryRefusesTheFile();
    void importedSetWalksLikeAStoredOne();

private:
    std::unique_ptr<SdkTestFolder> m_folder;
};

void TestSdkCsv::headerAndImportAgree_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("header");   // as the field description gives it; empty: refused
    QTest::addColumn<bool>("importReads"); // false: a row after the header is refused
    QTest::addColumn<QList<QStringList>>("rows");
    const QList<QStringList> al = {{"Al", "1"}};

    // Line ends
    QTest::newRow("CR line ends") << QByteArray("Name,Mobile\rAl,1\rBo,2\r") << "Name,Mobile" << true
                                  << QList<QStringList>{{"Al", "1"}, {"Bo", "2"}};
    // The open quote comes after the header, so the field description still succeeds while the
    // import refuses the file.
    QTest::newRow("CR line ends, a later row unterminated")
        << QByteArray("Name,Mobile\rAl,1\r\"Bo,2\r") << "Name,Mobile" << false << QList<QStringList>{};
    QTest::newRow("CRLF and LF mixed") << QByteArray("Name,Mobile\r\nAl,1\nBo,2\r\n") << "Name,Mobile" << true
                                       << QList<QStringList>{{"Al", "1"}, {"Bo", "2"}};

    // Which line is the header
    QTest::newRow("byte-order mark and an empty line")
        << QByteArray("\xEF\xBB\xBF\r\nName,Mobile\r\nAl,1\r\n") << "Name,Mobile" << true << al;
    QTest::newRow("first line a quoted empty cell")
        << QByteArray("\"\"\r\nName,Mobile\r\nAl,1\r\n") << "Name,Mobile" << true << al;
    // The line of empty cells is passed over, which makes "Al,1" the header and leaves no row to
    // import.
    QTest::newRow("first line of quoted empty cells: the next line is the header")
        << QByteArray("\"\",\"\"\r\nAl,1\r\n") << "Al,1" << true << QList<QStringList>{};
    QTest::newRow("a line of other delimiters before the header")
        << QByteArray(";;\r\nName,Mobile\r\nAl,1\r\n") << "Name,Mobile" << true << al;

    // Delimiter
    QTest::newRow("blank first line before a semicolon header")
        << QByteArray("\r\nName;mobile\r\nAnna;+49 160 1234567\r\n") << "Name,mobile" << true
        << QList<QStringList>{{"Anna", "+49 160 1234567"}};
    // The header holds one comma and one semicolon, and the row holds only a semicolon, so that
    // wins. The comma inside the name is given as a space, which leaves two spaces and keeps the
    // comma-separated description unambiguous.
    QTest::newRow("comma and semicolon tie: the rows decide")
        << QByteArray("Name, first;Mobile\r\nAl;1\r\n") << "Name  first,Mobile" << true << al;
    // The header and the row each hold one of both characters, so neither settles it and the comma
    // is taken.
    QTest::newRow("a tie the rows leave open: comma")
        << QByteArray("Name;x,Mobile\r\nA;b,1\r\n") << "Name;x,Mobile" << true
        << QList<QStringList>{{"A;b", "1"}};
    QTest::newRow("sep=; names the delimiter")
        << QByteArray("sep=;\r\nName;Mobile\r\nAl;1\r\n") << "Name,Mobile" << true << al;
    // Without the first line this would be the same kind of tie, so the named delimiter must be
    // obeyed and the semicolons stay in the values.
    QTest::newRow("sep=, over semicolons")
        << QByteArray("sep=,\nName;x,Mobile\nAl;y,1\n") << "Name;x,Mobile" << true
        << QList<QStringList>{{"Al;y", "1"}};
    QTest::newRow("sep= and a tab after a byte-order mark")
        << QByteArray("\xEF\xBB\xBFsep=\t\rName\tMobile\rAl\t1\r") << "Name,Mobile" << true << al;
    // The bar is not accepted as a delimiter, so the line counts as a header with a single column,
    // and only the first cell of the row is read.
    QTest::newRow("sep= with another character is a header")
        << QByteArray("sep=|\r\nAl,1\r\n") << "sep=|" << true << QList<QStringList>{{"Al"}};

    // Rows
    QTest::newRow("a row with values only beyond the header is skipped")
        << QByteArray("Name,Mobile\r\n,,Extra\r\nAl,1\r\n") << "Name,Mobile" << true << al;
    // The record is kept, with an empty text for the column the row does not reach.
    QTest::newRow("a short row's missing cell reads empty")
        << QByteArray("Name,Mobile\r\nAl\r\n") << "Name,Mobile" << true << QList<QStringList>{{"Al", ""}};

    // Quotes
    QTest::newRow("quotes inside an unquoted field")
        << QByteArray("Name,Phone\r\nBob \"The Builder\" Smith,1\r\n") << "Name,Phone" << true
        << QList<QStringList>{{"Bob \"The Builder\" Smith", "1"}};
    // A quote has a special meaning only at the start of a field; here it is an ordinary character
    // of the name.
    QTest::newRow("quote inside an unquoted header name")
        << QByteArray("Na\"me,Phone\r\nA,1\r\n") << "Na\"me,Phone" << true << QList<QStringList>{{"A", "1"}};
    QTest::newRow("tab after a closing quote")
        << QByteArray("Name,Phone\r\n\"Al\"\t,1\r\n") << "Name,Phone" << true << al;
    // Inside quotes a doubled quote stands for one, and a line break belongs to the value, both of
    // its characters included.
    QTest::newRow("quoted line break and quote")
        << QByteArray("Name,Note\r\nA,\"x\"\"y\r\nz\"\r\n") << "Name,Note" << true
        << QList<QStringList>{{"A", "x\"y\r\nz"}};

    // Encoding
    QTest::newRow("UTF-8 with one Windows-1252 byte")
        << QByteArray("Name,Mobile\r\nJ\xC3\xBCrgen Gro\xC3\x9F,1\r\nZo\xC3\xAB,2\r\nRen\xE9,3\r\n") << "Name,Mobile"
        << true
        << QList<QStringList>{{QString::fromUtf8("Jürgen Groß"), "1"}, {QString::fromUtf8("Zoë"), "2"},
                              {QStringLiteral("Ren\uFFFD"), "3"}};
    // The valid sequence near the start makes the file UTF-8. The stray byte, met only after the
    // first chunk, must not turn it into Windows-1252 and spoil the earlier name; it becomes a
    // replacement character.
    QTest::newRow("UTF-8 names, one stray byte past the first 64 KiB")
        << longFirstContact("Zo\xC3\xAB") + "Ren\xE9,1\r\n" << "Name,Note" << true
        << QList<QStringList>{{QString::fromUtf8("Zoë"), QString(kBeyondFirstChunk, u'x')},
                              {QStringLiteral("Ren\uFFFD"), "1"}};
    // Here the only valid sequence is in the header, and that is enough to keep the file UTF-8.
    QTest::newRow("UTF-8 header name, one stray byte past the first 64 KiB")
        << "Zo\xC3\xAB,Note\r\nA,\"" + QByteArray(kBeyondFirstChunk, 'x') + "\"\r\nRen\xE9,1\r\n"
        << QString::fromUtf8("Zoë,Note") << true
        << QList<QStringList>{{"A", QString(kBeyondFirstChunk, u'x')}, {QStringLiteral("Ren\uFFFD"), "1"}};
    // None of the accented bytes forms a valid UTF-8 sequence, so the whole file is read as
    // Windows-1252 and no character is lost.
    QTest::newRow("Windows-1252 without a UTF-8 sequence")
        << Encode("windows-1252", QString::fromUtf8("Name,Mobile\r\nJürgen Groß,1\r\nZoë,2\r\n")) << "Name,Mobile"
        << true << QList<QStringList>{{QString::fromUtf8("Jürgen Groß"), "1"}, {QString::fromUtf8("Zoë"), "2"}};
    // The mark settles the encoding, so the bad byte is replaced instead of being read as a
    // Windows-1252 letter.
    QTest::newRow("UTF-8 with a byte-order mark and a bad byte")
        << QByteArray("\xEF\xBB\xBFName\r\nA\xFF\r\n") << "Name" << true
        << QList<QStringList>{{QStringLiteral("A\uFFFD")}};
    QTest::newRow("lone UTF-16 surrogate")
        << utf16(QStringLiteral("Name,Mobile\r\nA") + QChar(0xD800) + QStringLiteral("b,1\r\n")) << "Name,Mobile"
        << true << QList<QStringList>{{QStringLiteral("A\uFFFDb"), "1"}};
    // Counted after the byte-order mark, the header line takes 6 units and the x's 32,761,
    // together 32,767. The first half of the pair is therefore unit 32,768, the last one in 64
    // KiB, and its second half comes after that boundary.
    const QString pairAtChunkEnd = QString(32767 - 6, u'x') + QString::fromUtf8("😀");
    QTest::newRow("UTF-16 pair across the first 64 KiB")
        << utf16(QStringLiteral("Name\r\n") + pairAtChunkEnd + QStringLiteral("\r\n")) << "Name" << true
        << QList<QStringList>{{pairAtChunkEnd}};
    // The single added byte is half a UTF-16 unit; it must be dropped without costing the last row
    // or the file.
    QTest::newRow("UTF-16 and a line feed appended")
        << utf16(QStringLiteral("Name,Mobile\r\nAl,1\r\n")) + "\n" << "Name,Mobile" << true << al;
    QTest::newRow("UTF-16 BE cut in its last character")
        << utf16(QStringLiteral("Name,Mobile\r\nAl,1\r\n"), false) + QByteArray(1, '\0') << "Name,Mobile" << true << al;

    // Refused by both
    QTest::newRow("NUL past the first 64 KiB")
        << longFirstContact("A") + QByteArray("B\0,1\r\n", 6) << QString() << false << QList<QStringList>{};
}

void TestSdkCsv::headerAndImportAgree()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, header);
    QFETCH(bool, importReads);
    QFETCH(QList<QStringList>, rows);
    const QString path = m_folder->Path("in.csv");
    WriteFile(path, bytes);
    int result = KRVO_OK;
    QCOMPARE(FieldDescription(path, &result), header);
    // The row with a NUL past the first 64 KiB has a readable header and is refused even so: the
    // field description also depends on what follows the header.
    QCOMPARE(result, int(header.isEmpty() ? KRVO_ERR_FILE : KRVO_OK));

    int map[7];
    // Splitting the description gives the true column count because commas inside names were given
    // as spaces. A refused file still needs some map, so it gets one column.
    const QList<QByteArray> keys = mapInOrder(int(header.isEmpty() ? 1 : header.split(u',').size()), map);
    QList<WalkedRecord> imported;
    // ImportFile() fills the list only on success, so a refused import compares as no rows.
    QCOMPARE(ImportFile(path, map, PB_MEM_LOCAL, keys, imported), int(importReads ? KRVO_OK : KRVO_ERR_FILE));
    QList<QStringList> values;
    for (const WalkedRecord& record : imported)
        values << record.values;
    QCOMPARE(values, rows);
}

// The header is limited to what an address book can have; later lines are not.
void TestSdkCsv::wideHeaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("column"); // mapped onto the name
    QTest::addColumn<QStringList>("names");
    QTest::newRow("250,001 columns over short rows")
        << QByteArray("a,").repeated(250000) + "a\r\n" + QByteArray("x\r\n").repeated(2000)
        << int(KRVO_ERR_TOO_MANY_COLUMNS) << 0 << QStringList{};
    // 1024 repeats and one more cell make 1,025 columns, one above the limit.
    QTest::newRow("1,025 columns") << QByteArray("a,").repeated(1024) + "a\r\nx\r\n"
                                   << int(KRVO_ERR_TOO_MANY_COLUMNS) << 0 << QStringList{};
    // 1023 repeats and one more cell make exactly 1,024 columns. Index 1023 is the last of them,
    // which the first row reaches and the short row does not.
    QTest::newRow("1,024 columns: a short row's last cell reads empty")
        << QByteArray("a,").repeated(1023) + "a\r\n" + QByteArray(",").repeated(1023) + "last\r\nshort\r\n"
        << int(KRVO_OK) << 1023 << QStringList{"last", ""};
    // This line has far more cells than a header may have, but it is skipped as blank before the
    // limit is applied.
    QTest::newRow("a blank line of 250,000 delimiters before the header")
        << QByteArray(",").repeated(250000) + "\r\nName\r\nAl\r\n" << int(KRVO_OK) << 0 << QStringList{"Al"};
}

void TestSdkCsv::wideHeaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(int, column);
    QFETCH(QStringList, names);
    const QString path = m_folder->Path("wide.csv");
    WriteFile(path, bytes);
    int described = KRVO_OK;
    FieldDescription(path, &described);
    // The description must give the same result code as the import below, not merely fail as well.
    QCOMPARE(described, result);
    const int map[7] = {column, -1, -1, -1, -1, -1, -1};
    QList<WalkedRecord> imported;
    QCOMPARE(ImportFile(path, map, PB_MEM_LOCAL, {"Name"}, imported), result);
    QStringList values;
    for (const WalkedRecord& record : imported)
        values << record.values;
    QCOMPARE(values, names);
}

// The process goes on; the file is refused and can be read once memory is there again.
void TestSdkCsv::readerWithoutMemoryRefusesTheFile()
{
    const QString path = m_folder->Path("in.csv");
    WriteFile(path, "Name,Mobile\r\nAl,1\r\n");
    const int map[7] = {0, 1, -1, -1, -1, -1, -1};
    QList<WalkedRecord> imported;
    // The fault lasts for three reads: the field description, the file import and the Outlook
    // import use one each. The reads after them then succeed without the faults being cleared.
    QCOMPARE(KRVO_Sim_SetFault("KrvoCsvFile memory", KRVO_ERR_FAILED, 3), int(KRVO_OK));
    int result = KRVO_OK;
    QCOMPARE(FieldDescription(path, &result), QString());
    // The caller sees the general file error, not the code given to the fault.
    QCOMPARE(result, int(KRVO_ERR_FILE));
    QCOMPARE(ImportFile(path, map, PB_MEM_LOCAL, {"Name"}, imported), int(KRVO_ERR_FILE));
    const QString outlook = m_folder->Path("outlook.csv");
    WriteFile(outlook, "First Name,Mobile Phone\r\nAl,1\r\n");
    QCOMPARE(KRVO_Sim_SetOutlookContactsFile("Outlook", outlook.toUtf8().constData()), int(KRVO_OK));
    KRVO_HANDLE set = nullptr;
    // The Outlook import reads its contacts from a CSV file here, so it has to fail in the same
    // way as a plain file.
    QCOMPARE(KRVO_PBSrv_ImportFromOutlook(u"Outlook", map, PB_MEM_LOCAL, &set), int(KRVO_ERR_FILE));

    QCOMPARE(FieldDescription(path), QStringLiteral("Name,Mobile"));
    QCOMPARE(ImportFile(path, map, PB_MEM_LOCAL, {"Name", "mobile"}, imported), int(KRVO_OK));
    QCOMPARE(imported.value(0).values, QStringList({"Al", "1"}));
}

// An import's records are made from its rows as the walk reaches them: counting, walking
// again from the start and reading past the end behave as for a set of stored records.
void TestSdkCsv::importedSetWalksLikeAStoredOne()
{
    const QString path = m_folder->Path("in.csv");
    WriteFile(path, "Name,Mobile\r\nAl,1\r\nBo\r\nCy,3\r\n");
    // The first two columns are swapped on purpose: "Al,1" must give the name "1" and the mobile
    // "Al", which shows that the map is followed and not the header names.
    const int map[7] = {1, 0, -1, -1, -1, -1, -1};
    KRVO_HANDLE set = nullptr;
    QCOMPARE(KRVO_PBSrv_ImportFromFile(U16(path).c_str(), map, PB_MEM_LOCAL, &set), int(KRVO_OK));
    int count = 0;
    QCOMPARE(KRVO_PBSrv_AddrRecordSet_GetAddrRecordCount(set, &count), int(KRVO_OK));
    QCOMPARE(count, 3);
    char16_t* value = nullptr;
    // A new set stands before its first record, so there is no value to read until MoveFirst has
    // been called.
    QCOMPARE(KRVO_PBSrv_AddrRecordSet_GetValue(set, "Name", &value), int(KRVO_ERR_END));
    const QList<QByteArray> keys = {"Name", "mobile", "work"};
    const QList<WalkedRecord> first = WalkSet(set, keys);
    // Moving on past the end keeps answering with the end code and does not wrap round to the
    // first record.
    QCOMPARE(KRVO_PBSrv_AddrRecordSet_MoveNext(set), int(KRVO_ERR_END));
    QCOMPARE(KRVO_PBSrv_AddrRecordSet_GetValue(set, "Name", &value), int(KRVO_ERR_END));
    // WalkSet() begins with MoveFirst, so a set that has run to its end can be walked again and
    // its rows are made anew.
    const QList<WalkedRecord> again = WalkSet(set, keys);
    // The walked values are copies, so the set can go before the comparisons, any of which may
    // leave the function early.
    KRVO_PBSrv_AddrRecordSet_Release(set);
    QCOMPARE(first.size(), 3);
    // Imported records are not stored in any memory yet, so they have no id of their own and
    // report -1.
    QCOMPARE(first[0].id, -1);
    QCOMPARE(first[0].values, QStringList({"1", "Al", ""}));
    // The row "Bo" has only column 0, which is mapped to the mobile; the name comes from the
    // absent column 1 and reads empty.
    QCOMPARE(first[1].values, QStringList({"", "Bo", ""}));
    QCOMPARE(first[2].values, QStringList({"3", "Cy", ""}));
    QCOMPARE(again.size(), 3);
    QCOMPARE(again[1].values, first[1].values);
}

QTEST_GUILESS_MAIN(TestSdkCsv)
#include "tst_sdk_csv.moc"
