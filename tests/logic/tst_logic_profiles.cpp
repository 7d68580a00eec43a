// Field profiles: the SDK read, the per-memory cache and the queries built on it.
#include <QtTest>

#include "AddrBookLogicTestEnv.h"

// The tests tell the cache from a fresh read by making KRVO_PBSrv_GetProfile fail: a result of 0
// can then only come from the cache, and a 1 shows that the SDK was asked. A fault count of -1
// lasts for later calls as well, a count of 1 for a single call.
class TestLogicProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_env.SetUp()); }
    void init()
    {
        m_env.Reset();
        m_pLogic = AddrBookLogic::Instance();
    }
    void cleanup() { m_env.TearDown(); }

    void localProfileFieldsComeFromTheSdkEntries()
    {
        AddrBookLogic::vecfield listFields;
        QCOMPARE(m_pLogic->GetAllFields(listFields, PB_MEM_LOCAL), 0);
        QCOMPARE(listFields.size(), 7);
        const AddrBookField& mobile = listFields.at(1);
        QCOMPARE(mobile.m_strKey, QString("mobile"));
        QCOMPARE(mobile.m_strType, QString("Mobile"));
        QCOMPARE(mobile.m_strCaptionId, QString("ID_STR_MOBILE_PHONE"));
        QCOMPARE(mobile.m_strAllowed, QString("0123456789+*#pPwW"));
        QCOMPARE(mobile.m_strDenied, QString("null"));
        QCOMPARE(mobile.m_iMaxLen, 40);
        QVERIFY(mobile.m_bFlag);
        QVERIFY(!listFields.at(2).m_bFlag);
    }

    void mobileIndexFollowsOnlyTheLocalProfile()
    {
        // No GetAllFields() is needed before this call. The result is an index into the local
        // field list, which is how the last check uses it.
        QCOMPARE(m_pLogic->GetMobileIndex(), 1);
        AddrBookLogic::vecfield listSim;
        QCOMPARE(m_pLogic->GetAllFields(listSim, PB_MEM_SIM), 0);
        QCOMPARE(m_pLogic->GetMobileIndex(), 1);
        AddrBookLogic::vecfield listLocal;
        QCOMPARE(m_pLogic->GetAllFields(listLocal, PB_MEM_LOCAL), 0);
        QCOMPARE(listLocal.at(m_pLogic->GetMobileIndex()).m_strType, QString("Mobile"));
    }

    void profileIsCachedUntilTheDeviceGoesAway()
    {
        AddrBookLogic::vecfield listSim;
        AddrBookLogic::vecfield listLocal;
        QCOMPARE(m_pLogic->GetAllFields(listSim, PB_MEM_SIM), 0);
        QCOMPARE(m_pLogic->GetAllFields(listLocal, PB_MEM_LOCAL), 0);

        KRVO_Sim_SetFault("KRVO_PBSrv_GetProfile", KRVO_ERR_FAILED, -1);
        AddrBookLogic::vecfield listCached;
        QCOMPARE(m_pLogic->GetAllFields(listCached, PB_MEM_SIM), 0);
        QCOMPARE(listCached.size(), listSim.size());

        // Only the SIM profile is dropped: with the fault still on, the SIM read fails and gives
        // an empty list, while the local one is answered from the cache.
        m_pLogic->ClearDeviceInfo();
        AddrBookLogic::vecfield listAfterClear;
        QCOMPARE(m_pLogic->GetAllFields(listAfterClear, PB_MEM_SIM), 1);
        QVERIFY(listAfterClear.isEmpty());
        QCOMPARE(m_pLogic->GetAllFields(listAfterClear, PB_MEM_LOCAL), 0);
        QCOMPARE(listAfterClear.size(), listLocal.size());
    }

    // The SIM's fields depend on its type: a type changed with the card attached (no event
    // comes for it) is read afresh, and the records of the new type can be read and added.
    void simProfileFollowsTheSimType_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("USIM to SIM") << int(KRVO_SIM_USIM) << int(KRVO_SIM_SIM)
                                     << QStringList{"Name", "mobile"};
        QTest::newRow("SIM to USIM") << int(KRVO_SIM_SIM) << int(KRVO_SIM_USIM)
                                     << QStringList{"Name", "mobile", "Email"};
    }

    void simProfileFollowsTheSimType()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, keys);
        QCOMPARE(KRVO_Sim_SetSimType(from), 0);
        AddrBookLogic::vecfield listBefore;
        QCOMPARE(m_pLogic->GetAllFields(listBefore, PB_MEM_SIM), 0);
        // AddRecord() gets one value per field: {"Old", "111"} for a SIM, and an empty third value
        // for the Email field of a USIM.
        QList<QString> listOld{"Old", "111"};
        while (listOld.size() < listBefore.size())
            listOld.append(QString());
        int iOldId = -1;
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_SIM, listOld, iOldId), 0);

        QCOMPARE(KRVO_Sim_SetSimType(to), 0);
        AddrBookLogic::vecfield listAfter;
        QCOMPARE(m_pLogic->GetAllFields(listAfter, PB_MEM_SIM), 0);
        QStringList listKeys;
        for (const AddrBookField& field : listAfter)
            listKeys.append(field.m_strKey);
        QCOMPARE(listKeys, keys);

        // The record stored under the old type must come back in the new layout: with 2 values
        // after a change to SIM, with 3 after a change to USIM.
        QList<AddrBookRecord> listRecords;
        QCOMPARE(m_pLogic->GetRecordInGroup(listRecords, PB_MEM_SIM, 0), 0);
        QCOMPARE(listRecords.size(), 1);
        QCOMPARE(listRecords.first().m_listData.size(), keys.size());
        QCOMPARE(listRecords.first().m_listData.value(0), QString("Old"));
        QList<QString> listNew{"New", "222"};
        while (listNew.size() < keys.size())
            listNew.append(QString());
        int iNewId = -1;
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_SIM, listNew, iNewId), 0);
        QVERIFY(iNewId > 0);
    }

    // A SIM that becomes unusable or ready may be another card: its profile is read again.
    void simStatusEventDropsTheSimProfile_data()
    {
        QTest::addColumn<int>("event");
        QTest::newRow("SIM invalid") << int(KRVO_EVENT_DEV_SIM_INVALID);
        QTest::newRow("SIM phonebook ready") << int(KRVO_EVENT_PBM_EVENT_SIM_READY);
    }

    void simStatusEventDropsTheSimProfile()
    {
        QFETCH(int, event);
        AddrBookLogic::vecfield listSimRead;
        QCOMPARE(m_pLogic->GetAllFields(listSimRead, PB_MEM_SIM), 0);
        // Both profiles are cached first, so that the checks at the end can show that the event
        // drops the SIM's and keeps the local one.
        AddrBookLogic::vecfield listLocalRead;
        QCOMPARE(m_pLogic->GetAllFields(listLocalRead, PB_MEM_LOCAL), 0);
        // The callbacks must be registered before the event is fired, or the logic does not
        // receive it. The wait must come before they are unregistered, so that the event has been
        // handled by the time the cache is checked.
        m_pLogic->RegisterCallbacks();
        KRVO_Sim_FireEvent(event == KRVO_EVENT_DEV_SIM_INVALID ? KRVO_CHANNEL_DEV_MGR : KRVO_CHANNEL_PB,
                           event);
        KRVO_Sim_WaitForEvents();
        m_pLogic->unSDKRegisterEvent();

        KRVO_Sim_SetFault("KRVO_PBSrv_GetProfile", KRVO_ERR_FAILED, -1);
        AddrBookLogic::vecfield listSim;
        QCOMPARE(m_pLogic->GetAllFields(listSim, PB_MEM_SIM), 1);
        AddrBookLogic::vecfield listLocal;
        QCOMPARE(m_pLogic->GetAllFields(listLocal, PB_MEM_LOCAL), 0);
    }

    // Same SIM type, same card: the profile stays cached.
    void simProfileCachedWhileTheTypeStays()
    {
        AddrBookLogic::vecfield listSim;
        QCOMPARE(m_pLogic->GetAllFields(listSim, PB_MEM_SIM), 0);
        KRVO_Sim_SetFault("KRVO_PBSrv_GetProfile", KRVO_ERR_FAILED, -1);
        AddrBookLogic::vecfield listCached;
        QCOMPARE(m_pLogic->GetAllFields(listCached, PB_MEM_SIM), 0);
        QCOMPARE(listCached.size(), listSim.size());
    }

    void failedReadsAreNotCached_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("fieldsReturned");
        QTest::newRow("profile read fails") << "KRVO_PBSrv_GetProfile" << 0;
        // When only the release fails, the 7 fields have been read and are still handed out, yet
        // the result is 1 and nothing is cached.
        QTest::newRow("release fails") << "KRVO_PBSrv_ProfileRelease" << 7;
    }

    void failedReadsAreNotCached()
    {
        QFETCH(QString, fault);
        QFETCH(int, fieldsReturned);
        KRVO_Sim_SetFault(fault.toLatin1().constData(), KRVO_ERR_FAILED, 1);
        AddrBookLogic::vecfield listFields;
        QCOMPARE(m_pLogic->GetAllFields(listFields, PB_MEM_LOCAL), 1);
        QCOMPARE(listFields.size(), fieldsReturned);

        // The next request goes to the SDK again.
        KRVO_Sim_SetFault("KRVO_PBSrv_GetProfile", KRVO_ERR_FAILED, 1);
        // The first 1 proves that the SDK was asked, as a cached profile would have given 0. The
        // call after it finds the fault used up and succeeds.
        AddrBookLogic::vecfield listAgain;
        QCOMPARE(m_pLogic->GetAllFields(listAgain, PB_MEM_LOCAL), 1);
        QCOMPARE(m_pLogic->GetAllFields(listAgain, PB_MEM_LOCAL), 0);
    }

    void phoneFieldCaptions()
    {
        QList<QString> listIds{"stale"};
        m_pLogic->GetPhoneFieldLangID(PB_MEM_LOCAL, listIds);
        // Only the captions of phone fields come back, 3 of the 7 local fields, and the leftover
        // entry is gone. Neither this call nor GetFieldNames() needs the profile to be read
        // beforehand.
        QCOMPARE(listIds, (QList<QString>{"ID_STR_MOBILE_PHONE", "ID_STR_BUSINESS_PHONE",
                                          "ID_STR_HOME_PHONE"}));
        QList<QString> listNames;
        m_pLogic->GetFieldNames(PB_MEM_SIM, listNames);
        QCOMPARE(listNames, (QList<QString>{"ID_STR_NAME", "ID_STR_MOBILE_PHONE"}));
    }

    void unreadableProfileGivesEmptyNames()
    {
        // The lists are emptied even when the profile cannot be read, so a caller does not go on
        // with captions from an earlier call.
        KRVO_Sim_SetFault("KRVO_PBSrv_GetProfile", KRVO_ERR_FAILED, -1);
        QList<QString> listNames{"stale"};
        m_pLogic->GetFieldNames(PB_MEM_LOCAL, listNames);
        QVERIFY(listNames.isEmpty());
        QList<QString> listIds{"stale"};
        m_pLogic->GetPhoneFieldLangID(PB_MEM_LOCAL, listIds);
        QVERIFY(listIds.isEmpty());
    }

    void allowedCharactersFromTheCacheOnly()
    {
        QString strAllowed = QStringLiteral("unchanged");
        // No profile has been read since init(), and this method does not fetch one itself: it
        // leaves the string as it was. A caller has to set a default and have the profile read
        // first.
        m_pLogic->GetRegExpForNewContactDlg(PB_MEM_LOCAL, strAllowed, "MOBILE");
        QCOMPARE(strAllowed, QString("unchanged"));

        AddrBookLogic::vecfield listFields;
        m_pLogic->GetAllFields(listFields, PB_MEM_LOCAL);
        // MOBILE finds the field whose key is mobile, so case does not count.
        m_pLogic->GetRegExpForNewContactDlg(PB_MEM_LOCAL, strAllowed, "MOBILE");
        QCOMPARE(strAllowed, QString("0123456789+*#pPwW"));
        strAllowed = QStringLiteral("unchanged");
        m_pLogic->GetRegExpForNewContactDlg(PB_MEM_LOCAL, strAllowed, "nosuchkey");
        QCOMPARE(strAllowed, QString("unchanged"));
    }

    void outlookKeysReadAfresh_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("keys");
        QTest::newRow("read") << QString() << 0 << 7;
        QTest::newRow("profile read fails") << "KRVO_PBSrv_GetProfile" << 1 << 0;
        QTest::newRow("release fails") << "KRVO_PBSrv_ProfileRelease" << 1 << 7;
    }

    void outlookKeysReadAfresh()
    {
        QFETCH(QString, fault);
        QFETCH(int, result);
        QFETCH(int, keys);
        AddrBookLogic::vecfield listFields;
        // Fills the cache on purpose: the faults still reach GetAllFieldsForOutlook(), which shows
        // that it does not use the cached profile.
        QCOMPARE(m_pLogic->GetAllFields(listFields, PB_MEM_LOCAL), 0);
        if (!fault.isEmpty())
            KRVO_Sim_SetFault(fault.toLatin1().constData(), KRVO_ERR_FAILED, -1);
        QList<QString> listKeys;
        QCOMPARE(m_pLogic->GetAllFieldsForOutlook(listKeys, PB_MEM_LOCAL), result);
        QCOMPARE(listKeys.size(), keys);
        if (keys > 0)
            QCOMPARE(listKeys.first(), QString("Name"));
    }

    void fieldStringFitsTheCoding_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("maxLen");
        // In the rows below, 0 is the SIM, 1 the card and 4 the local memory; the test casts the
        // number to the enum.
        QTest::addColumn<int>("memory");
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("nameCode");
        QTest::addColumn<QString>("expected");

        const QString ascii20 = QStringLiteral("abcdefghijklmnopqrst");
        const QString accented20(20, QChar(0x00E9));
        // A CJK character lies outside the GSM alphabet and so forces UCS2. The emoji takes two
        // UTF-16 units, a surrogate pair.
        const QString cjk10(10, QChar(0x4E2D));
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("empty") << QString() << 14 << 0 << 2 << QString() << QString();
        QTest::newRow("local keeps everything") << ascii20 << 3 << 4 << 2 << QString() << ascii20;
        QTest::newRow("sim gsm text") << ascii20 << 14 << 0 << 2 << QString() << ascii20.left(14);
        QTest::newRow("card gsm text") << ascii20 << 14 << 1 << 2 << QString() << ascii20.left(14);
        QTest::newRow("sim fits") << ascii20.left(5) << 14 << 0 << 2 << QString() << ascii20.left(5);
        // Two bytes a character leave less room: a maximum of 14 holds 14 GSM characters but only
        // 6 in UCS2.
        QTest::newRow("sim ucs2 text") << cjk10 << 14 << 0 << 2 << QString() << cjk10.left(6);
        QTest::newRow("gsm accents, product 2") << accented20 << 14 << 0 << 2 << QString()
                                                << accented20.left(14);
        // The same accented text keeps 14 characters with product 2 and 6 with product 1, so the
        // product decides how accents are coded.
        QTest::newRow("accents as ucs2, product 1") << accented20 << 14 << 0 << 1 << QString()
                                                    << accented20.left(6);
        // The setting makes even plain ASCII count as UCS2, so 6 characters remain. Spaces around
        // the word are ignored but its case is not: ALL has no effect.
        QTest::newRow("pbnamecode all") << ascii20 << 14 << 0 << 2 << " all " << ascii20.left(6);
        QTest::newRow("pbnamecode ALL is not all") << ascii20 << 14 << 0 << 2 << "ALL"
                                                   << ascii20.left(14);
        // Zero is a real limit that leaves nothing, while a negative maximum means none.
        QTest::newRow("no room ends empty") << ascii20 << 0 << 0 << 2 << QString() << QString();
        QTest::newRow("negative maximum: no limit") << ascii20 << -1 << 0 << 2 << QString() << ascii20;
        // A cut that dropped one character at a time and measured the rest again would do work
        // growing with the square of the length; this row would show it in its running time.
        QTest::newRow("a million characters") << QString(1000000, QLatin1Char('n')) << 14 << 0 << 2
                                              << QString() << QString(14, QLatin1Char('n'));
        // The result has 3 UTF-16 units, the a and one whole pair. A fourth unit would be the
        // first half of the next emoji.
        QTest::newRow("pair not split") << QString("a") + emoji + emoji + emoji << 8 << 0 << 2
                                        << QString() << QString("a") + emoji;
    }

    void fieldStringFitsTheCoding()
    {
        QFETCH(QString, value);
        QFETCH(int, maxLen);
        QFETCH(int, memory);
        QFETCH(int, product);
        QFETCH(QString, nameCode);
        QFETCH(QString, expected);
        KRVO_Sim_SetProductType(product);
        // Written for every row, even when empty, so that the " all " of one row does not carry
        // over to the next.
        CommonUtils::SetSettings("customize", "pbnamecode", nameCode);
        QString strOut = QStringLiteral("stale");
        m_pLogic->GetFieldString(strOut, value, maxLen, _KRVO_EN_PHONEBOOK_MEMORY(memory));
        QCOMPARE(strOut, expected);
    }

private:
    AddrBookLogicTestEnv m_env;
    AddrBookLogic* m_pLogic = nullptr;
};

QTEST_MAIN(TestLogicProfiles)
#include "tst_logic_profiles.moc"
