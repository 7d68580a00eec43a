// Records: reading, writing, counting, the value writer and the picture look-up.
#include <QtTest>

#include "AddrBookLogicTestEnv.h"
#include "AddrBookTestRawRecord.h"

namespace {

// Local profile: Name, mobile, work, homePhone, Email, remark, image.
QList<QString> localValues(const QString& strName, const QString& strMobile = QString(),
                           const QString& strWork = QString(), const QString& strImage = QString())
{
    // The list has to carry all seven entries in this order, even when most are empty, because a
    // list of another length is turned down (see valueCountMustMatchTheProfile). Tests that need
    // homePhone, Email or remark fill them afterwards by index 3, 4 or 5.
    return {strName, strMobile, strWork, QString(), QString(), QString(), strImage};
}

// Stores the values as given, past the writer's checks, as another program could.
int addPastTheWriter(const QList<QString>& listValues)
{
    // The position in this array ties a value to its key, so the order must stay the same as in
    // localValues. The loop indexes it without a check, so a caller may pass seven values at most.
    static const char* const keys[] = {"Name", "mobile", "work", "homePhone", "Email", "remark", "image"};
    QList<QPair<QByteArray, QString>> listKeyed;
    for (int i = 0; i < listValues.size(); ++i)
        listKeyed.append({keys[i], listValues.at(i)});
    // The caller takes a result above zero as success.
    return AddrBookTestRawRecord::Add(PB_MEM_LOCAL, listKeyed);
}

// A result of 0 also proves that the list could be read, since a failed read gives -1 (see
// countAndCapacity).
int localCount()
{
    return AddrBookLogic::Instance()->GetAddrRecordCount(PB_MEM_LOCAL);
}

} // namespace

// QtTest calls init and cleanup around each test and around each of its data rows, so no row sees
// a record that an earlier one stored. The look-up tests rely on real files below the
// environment's user data directory, which makePhoto creates.
class TestLogicRecords : public QObject
{
    Q_OBJECT

private slots:
    // When this check fails QtTest runs none of the tests, so they may take a working environment
    // for granted.
    void initTestCase() { QVERIFY(m_env.SetUp()); }
    void init()
    {
        m_env.Reset();
        // Fetched again for every row, because memoryReadFailures destroys the singleton and a
        // pointer kept from before must not be used after that.
        m_pLogic = AddrBookLogic::Instance();
    }
    void cleanup()
    {
        // The balance is checked while the state the test left behind is still there, so before
        // TearDown. A begun transaction that some failure path never ended shows up here, in
        // whichever test took that path.
        QVERIFY(AddrBookLogicTestEnv::TransactionsBalanced(PB_MEM_LOCAL));
        QVERIFY(AddrBookLogicTestEnv::TransactionsBalanced(PB_MEM_SIM));
        m_env.TearDown();
    }

    void addReadUpdateDelete()
    {
        // Starting at -1 makes the later check for at least 1 prove that AddRecord wrote the id.
        int iId = -1;
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_LOCAL, localValues("Ann", "+4915112345678"), iId), 0);
        QVERIFY(iId >= 1);

        QList<QString> listValues;
        QCOMPARE(m_pLogic->GetRecord(PB_MEM_LOCAL, iId, listValues), 0);
        QCOMPARE(listValues.size(), 7);
        QCOMPARE(listValues.at(0), QString("Ann"));
        QCOMPARE(listValues.at(1), QString("+4915112345678"));

        QCOMPARE(m_pLogic->UpdateRecord(PB_MEM_LOCAL, iId, localValues("Anna", "112")), 0);
        // Emptied so that the values of the first read cannot satisfy the comparison below.
        listValues.clear();
        QCOMPARE(m_pLogic->GetRecord(PB_MEM_LOCAL, iId, listValues), 0);
        QCOMPARE(listValues.at(0), QString("Anna"));

        QCOMPARE(m_pLogic->DelRecord(PB_MEM_LOCAL, iId), 0);
        listValues.clear();
        // A record that is gone gives 1, for reading as well as for a second deletion; -1 is kept
        // for a value list that does not fit the profile.
        QCOMPARE(m_pLogic->GetRecord(PB_MEM_LOCAL, iId, listValues), 1);
        QCOMPARE(m_pLogic->DelRecord(PB_MEM_LOCAL, iId), 1);
    }

    void valueCountMustMatchTheProfile()
    {
        int iId = -1;
        QList<QString> listShort = localValues("Ann");
        // Six values are left for a profile of seven fields.
        listShort.removeLast();
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_LOCAL, listShort, iId), -1);
        // No record 1 exists, as the add above was refused; the short list still gives -1.
        QCOMPARE(m_pLogic->UpdateRecord(PB_MEM_LOCAL, 1, listShort), -1);
        QCOMPARE(localCount(), 0);
    }

    // Adding a contact with nothing in it gives 1 and leaves the count at 1. Emptying a contact
    // that exists succeeds, and the record stays and reads back empty.
    void emptyRecordIsOnlyRefusedWhenAdded()
    {
        int iId = -1;
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_LOCAL, localValues("Ann"), iId), 0);
        // A second variable, so that iId still names Ann for the update below.
        int iNotStored = -1;
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_LOCAL, localValues(QString()), iNotStored), 1);
        QCOMPARE(localCount(), 1);
        QCOMPARE(m_pLogic->UpdateRecord(PB_MEM_LOCAL, iId, localValues(QString())), 0);
        QList<QString> listValues;
        QCOMPARE(m_pLogic->GetRecord(PB_MEM_LOCAL, iId, listValues), 0);
        QVERIFY(listValues.at(0).isEmpty());
    }

    // Result 0 means stored and 1 means refused. Refused rows carry an empty stored list, because
    // writerRules returns before it would compare it.
    void writerRules_data()
    {
        QTest::addColumn<QList<QString>>("values");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<QString>>("stored");

        // One character that takes two UTF-16 units in a QString. Behind the 47 letters of name47
        // its halves are units 48 and 49, so a plain cut at 48 would split it.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        const QString name47(47, QLatin1Char('n'));
        QList<QString> listEmail = localValues("Ann");
        listEmail[4] = QStringLiteral("ann@example.org");
        QList<QString> listBadEmail = localValues("Ann");
        listBadEmail[4] = QStringLiteral("ann.example.org");
        QList<QString> listLongEmail = localValues("Ann");
        // 95 letters and the six characters of the ending make 101, which the row below expects to
        // be refused.
        listLongEmail[4] = QString(95, QLatin1Char('a')) + QStringLiteral("@b.org");
        QList<QString> listLongRemark = localValues("Ann");
        // 250 characters go in and 200 are expected back, so a remark is shortened where an
        // address or a number is refused.
        listLongRemark[5] = QString(250, QLatin1Char('r'));
        QList<QString> listCutRemark = listLongRemark;
        listCutRemark[5] = QString(200, QLatin1Char('r'));

        QTest::newRow("valid values") << listEmail << 0 << listEmail;
        // A number is stored as its digits, whoever wrote it for people to read.
        QTest::newRow("mobile with blank") << localValues("Ann", "0151 123") << 0
                                           << localValues("Ann", "0151123");
        QTest::newRow("mobile with hyphen") << localValues("Ann", "0151-123") << 0
                                            << localValues("Ann", "0151123");
        QTest::newRow("dots, parentheses and slashes")
            << localValues("Ann", "(030) 12.34/56") << 0 << localValues("Ann", "030123456");
        QTest::newRow("no-break, narrow and thin spaces")
            << localValues("Ann", QString::fromUtf8("+47 22 11 22　33")) << 0
            << localValues("Ann", "+4722112233");
        // The host dials ASCII digits only: other scripts' digits are stored as those.
        QTest::newRow("arabic-indic digits")
            << localValues("Ann", QString::fromUtf8("٠١٧١ ۵۵"))
            << 0 << localValues("Ann", "017155");
        // Separators are removed from number fields; in a name the blank, the hyphen and the
        // parentheses are part of the text.
        QTest::newRow("a name keeps its blanks and hyphens")
            << localValues("Ann-Kathrin Lee (work)", "1") << 0
            << localValues("Ann-Kathrin Lee (work)", "1");
        QTest::newRow("e-mail without at") << listBadEmail << 1 << QList<QString>();
        // With the row of 40 digits further down this pins the limit from both sides: 40 are
        // stored, 41 are refused. A number cut short would reach somebody else.
        QTest::newRow("mobile too long: refused, not cut")
            << localValues("Ann", QString(41, QLatin1Char('1'))) << 1 << QList<QString>();
        QTest::newRow("work number too long: refused")
            << localValues("Ann", QString(), QString(41, QLatin1Char('2'))) << 1 << QList<QString>();
        QTest::newRow("e-mail too long: refused") << listLongEmail << 1 << QList<QString>();
        QTest::newRow("mobile at its maximum") << localValues("Ann", QString(40, QLatin1Char('1')))
                                               << 0
                                               << localValues("Ann", QString(40, QLatin1Char('1')));
        // 60 letters come back as 48.
        QTest::newRow("long name cut") << localValues(QString(60, QLatin1Char('n'))) << 0
                                       << localValues(QString(48, QLatin1Char('n')));
        // 47 letters, two units of the emoji and the x make 50 units. The cut at 48 would keep
        // half a character, so it moves back to 47.
        QTest::newRow("name cut before a surrogate pair")
            << localValues(name47 + emoji + QStringLiteral("x")) << 0 << localValues(name47);
        QTest::newRow("long remark cut") << listLongRemark << 0 << listCutRemark;
        // Every number field follows one rule, the one the contact form's editors keep.
        QTest::newRow("work number with blank")
            << localValues("Ann", QString(), "030 1234") << 0 << localValues("Ann", QString(), "0301234");
        // The p and the W are neither removed nor refused, unlike the x in the next row.
        QTest::newRow("pause characters of the profile")
            << localValues("Ann", "123p45W6") << 0 << localValues("Ann", "123p45W6");
        // A foreign letter is not dropped like a blank; storing 12345 instead would change the
        // number silently.
        QTest::newRow("letter outside the profile")
            << localValues("Ann", "123x45") << 1 << QList<QString>();
        // The SDK would keep a value only up to its NUL.
        QTest::newRow("NUL in a name")
            << localValues(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")) << 1
            << QList<QString>();
        // A cut path would name another file.
        QTest::newRow("picture path too long: refused, not cut")
            << localValues("Ann", QString(), QString(), QStringLiteral("/p/") + QString(1030, QLatin1Char('x')))
            << 1 << QList<QString>();
    }

    void writerRules()
    {
        QFETCH(QList<QString>, values);
        QFETCH(int, result);
        QFETCH(QList<QString>, stored);
        int iId = -1;
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_LOCAL, values, iId), result);
        // A refused value must leave no record at all, not one with the other fields filled.
        if (result != 0) {
            QCOMPARE(localCount(), 0);
            return;
        }
        QList<QString> listValues;
        QCOMPARE(m_pLogic->GetRecord(PB_MEM_LOCAL, iId, listValues), 0);
        // The whole list is compared, so a rule that touched a neighbouring field would be noticed
        // too.
        QCOMPARE(listValues, stored);
    }

    // Calls the step behind AddRecord directly, because the half-filled record it leaves can only
    // be looked at through its handle.
    void writerStopsAtTheFirstRefusedValue()
    {
        AddrBookLogic::vecfield listFields;
        QCOMPARE(m_pLogic->GetAllFields(listFields, PB_MEM_LOCAL), 0);
        QList<QString> listValues = localValues("Ann", "112", "113");
        listValues[3] = QStringLiteral("12x34");
        listValues[4] = QStringLiteral("ann@example.org");
        // Passed in as null and set by the call, even though the call reports failure.
        void* hRecord = nullptr;
        int iNonEmpty = 0;
        QVERIFY(!m_pLogic->createAddrRecSetValues(PB_MEM_LOCAL, hRecord, listValues, listFields,
                                                  iNonEmpty));
        QVERIFY(hRecord);
        // Name, mobile and work were set before homePhone, 12x34, was refused, which makes three.
        QCOMPARE(iNonEmpty, 3);
        QCOMPARE(valueOf(hRecord, "work"), QString("113"));
        QVERIFY(valueOf(hRecord, "homePhone").isEmpty());
        // The address is valid, yet it stands behind the refused field and is never reached.
        QVERIFY(valueOf(hRecord, "Email").isEmpty());
        // The handle belongs to the caller after a failed call as well, so it is released here.
        KRVO_PBSrv_AddrRecord_Release(hRecord);
    }

    void phoneNumbers_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        // The check looks at the characters present; that there are none is no error.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("leading plus") << "+4915112345678" << true;
        QTest::newRow("star and hash") << "*100#" << true;
        QTest::newRow("only star and hash") << "*#" << true;
        // A plus passes at any place, just as star and hash pass without a digit: the order of the
        // characters is not judged.
        QTest::newRow("plus in the middle") << "12+34" << true;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\xD9\xA1\xD9\xA2\xD9\xA3") << true;
        // AddRecord takes a number with a blank and stores it without one, while this check judges
        // the value as it stands and removes nothing.
        QTest::newRow("blank") << "0151 1234" << false;
        QTest::newRow("hyphen") << "0151-1234" << false;
        QTest::newRow("parentheses") << "(0151)1234" << false;
        QTest::newRow("letter") << "0151a" << false;
    }

    void phoneNumbers()
    {
        QFETCH(QString, value);
        QFETCH(bool, valid);
        QCOMPARE(m_pLogic->isValidPhoneNum(value), valid);
    }

    // Three outcomes: 0 for accepted, -1 for no at sign and -2 for a character outside ASCII. The
    // last row has both defects and expects -2, so the ASCII test has precedence.
    void emailAddresses_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("result");
        QTest::newRow("empty") << QString() << 0;
        // The presence of the at sign is enough; what stands on either side may be empty.
        QTest::newRow("a@") << "a@" << 0;
        QTest::newRow("lone at") << "@" << 0;
        QTest::newRow("no at") << "address-without-at" << -1;
        QTest::newRow("non-ascii") << QString::fromUtf8("j\xC3\xBCrgen@example.org") << -2;
        QTest::newRow("non-ascii without at") << QString::fromUtf8("j\xC3\xBCrgen") << -2;
    }

    void emailAddresses()
    {
        QFETCH(QString, value);
        QFETCH(int, result);
        QCOMPARE(m_pLogic->IsValidEmail(value), result);
    }

    void readWholeMemory()
    {
        int iId = -1;
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_SIM, {"Ann", "112"}, iId), 0);
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_SIM, {"Bob", "113"}, iId), 0);
        // The list starts with a stale entry, so a size of 2 proves that it was emptied before it
        // was filled.
        QList<AddrBookRecord> listRecords{AddrBookRecord()};
        QCOMPARE(m_pLogic->GetRecordInGroup(listRecords, PB_MEM_SIM, 0), 0);
        QCOMPARE(listRecords.size(), 2);
        // The second AddRecord overwrote iId, so it now names Bob, who is expected after Ann.
        QCOMPARE(listRecords.at(1).m_iID, iId);
        QCOMPARE(listRecords.at(1).m_listData, (QList<QString>{"Bob", "113"}));
    }

    // The walk of an empty memory has no first record: reported as 1, with no records.
    void emptyMemoryReadsAsNoRecords()
    {
        QList<AddrBookRecord> listRecords{AddrBookRecord()};
        QCOMPARE(m_pLogic->GetRecordInGroup(listRecords, PB_MEM_LOCAL, 0), 1);
        QVERIFY(listRecords.isEmpty());
    }

    // The output list goes in with one stale entry. A recordsLeft of 1 means the call failed
    // before it emptied the list, 0 that it had emptied it and gave back no partial result.
    void memoryReadFailures_data()
    {
        QTest::addColumn<int>("memory");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("recordsLeft");
        // No fault is set for this row; asking the SIM for a group is the failure.
        QTest::newRow("sim has no groups") << 0 << 5 << QString() << 1;
        QTest::newRow("profile unreadable") << 4 << 0 << "KRVO_PBSrv_GetProfile" << 1;
        QTest::newRow("list unreadable") << 4 << 0 << "KRVO_PBSrv_GetAddrRecList" << 1;
        QTest::newRow("walk fails") << 4 << 0 << "KRVO_PBSrv_AddrRecordSet_MoveFirst" << 0;
        QTest::newRow("value unreadable") << 4 << 0 << "KRVO_PBSrv_AddrRecordSet_GetValue" << 0;
        // Group 0 reads a whole memory, so this row names group 1 to bring the group list into
        // play.
        QTest::newRow("group list unreadable") << 4 << 1 << "KRVO_PBSrv_GetGroupList" << 0;
    }

    void memoryReadFailures()
    {
        QFETCH(int, memory);
        QFETCH(int, group);
        QFETCH(QString, fault);
        QFETCH(int, recordsLeft);
        int iId = -1;
        // Both memories get a record, because an empty one gives 1 as well and would look like the
        // failure wanted here.
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_LOCAL, localValues("Ann"), iId), 0);
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_SIM, {"Ann", "112"}, iId), 0);
        // The two calls above may have read the profiles already, and then the fault on reading a
        // profile would never be met.
        AddrBookLogic::Destroy(); // an empty profile cache
        m_pLogic = AddrBookLogic::Instance();
        if (!fault.isEmpty())
            KRVO_Sim_SetFault(fault.toLatin1().constData(), KRVO_ERR_FAILED, -1);
        QList<AddrBookRecord> listRecords{AddrBookRecord()};
        QCOMPARE(m_pLogic->GetRecordInGroup(listRecords, _KRVO_EN_PHONEBOOK_MEMORY(memory), group),
                 1);
        QCOMPARE(listRecords.size(), recordsLeft);
    }

    void countAndCapacity()
    {
        int iId = -1;
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_SIM, {"Ann", "112"}, iId), 0);
        QCOMPARE(m_pLogic->GetAddrRecordCount(PB_MEM_SIM), 1);
        // A value no call reports, so a variable left untouched can be told from one that was
        // written.
        int iCapacity = -5;
        int iUsed = -5;
        QCOMPARE(m_pLogic->GetAddrCapacity(PB_MEM_SIM, iCapacity, iUsed), 0);
        QCOMPARE(iCapacity, 250);
        QCOMPARE(iUsed, 1);

        KRVO_Sim_SetFault("KRVO_PBSrv_GetAddrRecList", KRVO_ERR_FAILED, 1);
        QCOMPARE(m_pLogic->GetAddrRecordCount(PB_MEM_SIM), -1);
        KRVO_Sim_SetFault("KRVO_PBSrv_GetSize", KRVO_ERR_FAILED, 1);
        QCOMPARE(m_pLogic->GetAddrCapacity(PB_MEM_SIM, iCapacity, iUsed), 1);

        KRVO_Sim_SetCapacity(PB_MEM_SIM, 0);
        iUsed = -5;
        // A capacity of 0 is handed out but reported as -1, apart from the 1 of a failed call, and
        // the used count is not written.
        QCOMPARE(m_pLogic->GetAddrCapacity(PB_MEM_SIM, iCapacity, iUsed), -1);
        QCOMPARE(iCapacity, 0);
        QCOMPARE(iUsed, -5);
    }

    void pictureOfANumber_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("found");
        // The stored value is the tail of the number asked for, so a contact saved without the
        // country code is found for an incoming international number.
        QTest::newRow("national form of an international number")
            << "15112345678" << QString() << "+4915112345678" << true;
        // The last eleven digits agree, but the stored zero meets the 9 of the country code, so
        // the value is no tail of the number.
        QTest::newRow("extra leading zero") << "015112345678" << QString() << "+4915112345678" << false;
        // Digits are compared as stored; a blank inside is not skipped.
        QTest::newRow("blank in the last 8") << QString() << "1511234 5678" << "+4915112345678"
                                             << false;
        QTest::newRow("work number") << QString() << "15112345678" << "+4915112345678" << true;
        QTest::newRow("short number equal") << "112" << QString() << "112" << true;
        // A short number must match whole: 1122 begins with 112 and is still another number.
        QTest::newRow("short number longer value") << "1122" << QString() << "112" << false;
        // Here the empty number would equal the empty fields, and in the next row there are stored
        // numbers; neither may yield a picture.
        QTest::newRow("empty number") << QString() << QString() << QString() << false;
        QTest::newRow("empty number, numbers stored") << "112" << "113" << QString() << false;
    }

    void pictureOfANumber()
    {
        QFETCH(QString, mobile);
        QFETCH(QString, work);
        QFETCH(QString, number);
        QFETCH(bool, found);
        // A real file in the photo folder is needed, since GetRecordImage hands on no path to a
        // missing file.
        const QString strPicture = makePhoto("a.bmp");
        // Numbers the writer would refuse (a blank inside) may come from elsewhere.
        QVERIFY(addPastTheWriter(localValues("Ann", mobile, work, strPicture)) > 0);
        QCOMPARE(m_pLogic->GetRecordImage(PB_MEM_LOCAL, number), found ? strPicture : QString());
    }

    void pictureOfTheFirstMatchingContact()
    {
        const QString strFirst = makePhoto("first.bmp");
        const QString strSecond = makePhoto("second.bmp");
        int iId = -1;
        // Ann has a number but no picture, so the look-up of 999 ends in an empty string.
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_LOCAL, localValues("Ann", "999"), iId), 0);
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_LOCAL, localValues("Bob", "112", {}, strFirst), iId), 0);
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_LOCAL, localValues("Cid", "112", {}, strSecond), iId), 0);
        QCOMPARE(m_pLogic->GetRecordImage(PB_MEM_LOCAL, "112"), strFirst);
        QCOMPARE(m_pLogic->GetRecordImage(PB_MEM_LOCAL, "999"), QString());
    }

    void pictureOnlyFromThePhotoFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("handedOn");
        QTest::newRow("file in photo folder") << "inside" << true;
        QTest::newRow("missing file in photo folder") << "missing" << false;
        QTest::newRow("file elsewhere") << "outside" << false;
        QTest::newRow("dot-dot out of the folder") << "dotdot" << false;
        QTest::newRow("link in the folder to elsewhere") << "link" << false;
        QTest::newRow("the folder itself") << "folder" << false;
    }

    void pictureOnlyFromThePhotoFolder()
    {
        QFETCH(QString, kind);
        QFETCH(bool, handedOn);
        const QString strPhotoDir = AddrBookLogicTestEnv::UserDataDirectory() + "photo";
        const QString strOutside = QDir(m_env.Path()).filePath("secret.bmp");
        // The file exists, so a refusal can only come from where it lies.
        writeFile(strOutside);
        QString strPath;
        if (kind == "inside") {
            strPath = makePhoto("in.bmp");
        } else if (kind == "missing") {
            makePhoto("in.bmp");
            strPath = strPhotoDir + "/gone.bmp";
        } else if (kind == "outside") {
            strPath = strOutside;
        } else if (kind == "dotdot") {
            // The folder must exist for the steps upwards in the path to lead anywhere.
            makePhoto("in.bmp");
            strPath = strPhotoDir + "/../../secret.bmp";
            // Puts a file exactly where the path leads, so that it is not refused merely for being
            // absent. QFile::copy leaves a file already there as it is.
            QFile::copy(strOutside, QDir(strPhotoDir + "/../..").absoluteFilePath("secret.bmp"));
        } else if (kind == "link") {
            makePhoto("in.bmp");
            strPath = strPhotoDir + "/link.bmp";
            // QFile::link does not replace an existing name.
            QFile::remove(strPath);
            QVERIFY(QFile::link(strOutside, strPath));
        } else {
            makePhoto("in.bmp");
            strPath = strPhotoDir;
        }
        int iId = -1;
        // Every kind of path is stored without complaint; the place is judged at the look-up.
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_LOCAL, localValues("Ann", "112", {}, strPath), iId), 0);
        QCOMPARE(m_pLogic->GetRecordImage(PB_MEM_LOCAL, "112"), handedOn ? strPath : QString());
    }

private:
    // Gives an empty string for a failed call and for a missing value alike.
    static QString valueOf(void* hRecord, const char* pszKey)
    {
        char16_t* pszValue = nullptr;
        if (KRVO_PBSrv_AddrRecord_GetValue(hRecord, pszKey, &pszValue) != KRVO_OK || !pszValue)
            return QString();
        const QString strValue = QString::fromUtf16(pszValue);
        // The buffer belongs to the caller; fromUtf16 has made its own copy by now.
        delete[] pszValue;
        return strValue;
    }

    // A failed QVERIFY leaves this helper only. The test counts as failed, yet the caller carries
    // on.
    static void writeFile(const QString& strPath)
    {
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("BM");
    }

    // May be called repeatedly, as mkpath also succeeds for a folder that exists. Returns the path
    // in the form the tests store in a contact.
    static QString makePhoto(const QString& strName)
    {
        const QString strDir = AddrBookLogicTestEnv::UserDataDirectory() + "photo";
        QDir().mkpath(strDir);
        const QString strPath = strDir + "/" + strName;
        writeFile(strPath);
        return strPath;
    }

    AddrBookLogicTestEnv m_env;
    // The singleton, not owned here.
    AddrBookLogic* m_pLogic = nullptr;
};

QTEST_MAIN(TestLogicRecords)
#include "tst_logic_records.moc"
