// Groups of Local contacts: listing, duplicate names, add, rename, delete, members.
#include <QtTest>

#include "AddrBookLogicTestEnv.h"

namespace {

// Seven values, the name first and six empty ones; membersAndDelete relies on this count and on
// the name being at index 0.
QList<QString> localValues(const QString& strName)
{
    return {strName, QString(), QString(), QString(), QString(), QString(), QString()};
}

} // namespace

// Runs the group methods against the simulated Local memory and checks both their result codes and
// what is stored afterwards. In these tests 0 means done, 1 a failure or refusal, and 18 a name
// already taken under the same parent. Most checks build groups with addGroup, act on them and
// read them back with GetGroups or GetGroupInfo. Faults are set in the SDK after the groups exist,
// so that they strike the call under test and not the preparation.
class TestLogicGroups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_env.SetUp()); }
    void init()
    {
        m_env.Reset();
        // Reset has destroyed the previous object, so the pointer is fetched anew for each test;
        // the old one would dangle.
        m_pLogic = AddrBookLogic::Instance();
    }
    void cleanup()
    {
        // Runs after each test, those with faults included: a path that returns the right code but
        // leaves a transaction open is still caught here. Reset sets the counts back, so the
        // balance covers one test.
        QVERIFY(AddrBookLogicTestEnv::TransactionsBalanced(PB_MEM_LOCAL));
        m_env.TearDown();
    }

    void noGroupsYet()
    {
        // With no group stored the name counts as free, although listing the groups gives 1 in the
        // same state. AddGroup depends on this for the first group.
        QCOMPARE(m_pLogic->IsGroupAlreadyExists(PB_MEM_LOCAL, "Friends", 0), 0);
        QList<AddrBookGroup*> listGroups;
        QCOMPARE(m_pLogic->GetGroups(listGroups, PB_MEM_LOCAL), 1); // the walk has no first group
        QVERIFY(listGroups.isEmpty());
        int iId = 0;
        QCOMPARE(m_pLogic->AddGroup(PB_MEM_LOCAL, "Friends", 0, iId), 0);
        QVERIFY(iId > 0);
    }

    void listAndDetails()
    {
        const int iFriends = addGroup("Friends", 0);
        // The parent is a real group, so that the parent ID read back below is not just the 0 used
        // for the top level.
        const int iSchool = addGroup("School", iFriends);
        int iRecord = -1;
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_LOCAL, localValues("Ann"), iRecord), 0);
        QCOMPARE(m_pLogic->AddAddrToGroup(PB_MEM_LOCAL, iRecord, iSchool), 0);

        QList<AddrBookGroup*> listGroups;
        QCOMPARE(m_pLogic->GetGroups(listGroups, PB_MEM_LOCAL), 0);
        QCOMPARE(listGroups.size(), 2);
        // The listed groups are heap objects owned by the caller and have to be deleted here.
        qDeleteAll(listGroups);

        AddrBookGroup group;
        group.m_iID = iSchool;
        QCOMPARE(m_pLogic->GetGroupInfo(PB_MEM_LOCAL, group), 0);
        QCOMPARE(group.m_strName, QString("School"));
        QCOMPARE(group.m_iParentID, iFriends);
        QCOMPARE(group.m_iMemberCount, 1);

        AddrBookGroup unknown;
        unknown.m_iID = 4711;
        // A failed lookup must leave the passed object as it was; the name set here is compared
        // after the call.
        unknown.m_strName = QStringLiteral("kept");
        QTest::ignoreMessage(QtWarningMsg, "GetGroupInfo could not find the info for the given group id");
        QCOMPARE(m_pLogic->GetGroupInfo(PB_MEM_LOCAL, unknown), 1);
        QCOMPARE(unknown.m_strName, QString("kept"));
    }

    void nameUsedUnderTheSameParent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("underOther");
        QTest::addColumn<int>("result");
        QTest::newRow("same name, same parent") << "Friends" << false << 18;
        // Names are compared with regard to case, so "friends" can stand beside "Friends".
        QTest::newRow("other case") << "friends" << false << 0;
        // Only groups under the same parent compete for a name: "Friends" at the top level does
        // not block "Friends" under "Other".
        QTest::newRow("other parent") << "Friends" << true << 0;
    }

    void nameUsedUnderTheSameParent()
    {
        QFETCH(QString, name);
        QFETCH(bool, underOther);
        QFETCH(int, result);
        const int iOther = addGroup("Other", 0);
        addGroup("Friends", 0);
        const int iParent = underOther ? iOther : 0;
        QCOMPARE(m_pLogic->IsGroupAlreadyExists(PB_MEM_LOCAL, name, iParent), result);
        int iNewId = -7;
        // Adding must come to the same verdict as the check alone, so both are held against one
        // expected value.
        QCOMPARE(m_pLogic->AddGroup(PB_MEM_LOCAL, name, iParent, iNewId), result);
        QList<AddrBookGroup*> listGroups;
        m_pLogic->GetGroups(listGroups, PB_MEM_LOCAL);
        // Two groups were prepared; a third may appear only if the name was accepted.
        QCOMPARE(listGroups.size(), result == 0 ? 3 : 2);
        qDeleteAll(listGroups);
    }

    void rename_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<int>("result");
        // A group does not collide with itself, so storing its present name again is no duplicate.
        QTest::newRow("own unchanged name") << "School" << 0;
        QTest::newRow("free name") << "College" << 0;
        QTest::newRow("sibling's name") << "Work" << 18;
    }

    void rename()
    {
        QFETCH(QString, newName);
        QFETCH(int, result);
        const int iFriends = addGroup("Friends", 0);
        const int iSchool = addGroup("School", iFriends);
        addGroup("Work", iFriends);
        QCOMPARE(m_pLogic->UpdateGroup(PB_MEM_LOCAL, iSchool, newName, iFriends), result);
        AddrBookGroup group;
        group.m_iID = iSchool;
        QCOMPARE(m_pLogic->GetGroupInfo(PB_MEM_LOCAL, group), 0);
        // After a refusal with 18 the old name must still be stored, not the rejected one.
        QCOMPARE(group.m_strName, result == 0 ? newName : QString("School"));
        QCOMPARE(group.m_iParentID, iFriends);
    }

    // Names are stored trimmed; a blank one is refused as an empty one is, and one holding
    // NUL, which the SDK would cut there, is refused as well.
    void namesThatLookAlikeOrHoldNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("stored");
        // The NUL is joined in as a QChar because text built from a plain C string would end
        // there; the result has three characters.
        const QString strNul = QStringLiteral("x") + QChar(u'\0') + QStringLiteral("y");
        // Trimmed, this is "Friends", which exists at the top level, hence 18 and not 0.
        QTest::newRow("trailing blank") << "Friends " << 18 << "";
        QTest::newRow("leading blank") << " Friends" << 18 << "";
        QTest::newRow("tab around a free name") << "\tWork " << 0 << "Work";
        QTest::newRow("only blanks") << "   " << 1 << "";
        QTest::newRow("empty") << "" << 1 << "";
        QTest::newRow("NUL inside") << strNul << 1 << "";
    }

    void namesThatLookAlikeOrHoldNothing()
    {
        QFETCH(QString, name);
        QFETCH(int, result);
        QFETCH(QString, stored);
        addGroup("Friends", 0);
        const int iSchool = addGroup("School", 0);
        int iNewId = -7;
        QCOMPARE(m_pLogic->AddGroup(PB_MEM_LOCAL, name, 0, iNewId), result);
        // Once added, the name is taken for the renamed group too.
        QCOMPARE(m_pLogic->UpdateGroup(PB_MEM_LOCAL, iSchool, name, 0), result == 0 ? 18 : result);
        QList<AddrBookGroup*> listGroups;
        m_pLogic->GetGroups(listGroups, PB_MEM_LOCAL);
        QStringList listNames;
        for (const AddrBookGroup* pGroup : std::as_const(listGroups))
            listNames.append(pGroup->m_strName);
        qDeleteAll(listGroups);
        // The order is compared too: the groups come back in the order they were added, with the
        // new one last and under its trimmed name.
        const QStringList listExpected = result == 0
            ? QStringList{"Friends", "School", stored}
            : QStringList{"Friends", "School"};
        QCOMPARE(listNames, listExpected);
    }

    // A name stored with surrounding blanks (by another program, through the SDK alone) is
    // the same name as the trimmed one: a new group or another group's rename cannot take
    // it, the group itself can be renamed to it.
    void storedNameWithBlanksIsTaken_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("trailing blank stored") << "Friends " << "Friends";
        QTest::newRow("leading blank stored") << " Friends" << "Friends";
        // The two texts differ as they stand; they match only because both the stored name and the
        // new one are trimmed for the comparison.
        QTest::newRow("blanks on both sides") << "Friends " << " Friends";
    }

    void storedNameWithBlanksIsTaken()
    {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        // Written past the logic, since AddGroup would trim the name and the blanks would never
        // reach the memory.
        const int iStored = addRawGroup(stored);
        QVERIFY(iStored > 0);
        const int iSchool = addGroup("School", 0);
        QCOMPARE(m_pLogic->IsGroupAlreadyExists(PB_MEM_LOCAL, name, 0), 18);
        int iNewId = -7;
        QCOMPARE(m_pLogic->AddGroup(PB_MEM_LOCAL, name, 0, iNewId), 18);
        QCOMPARE(m_pLogic->UpdateGroup(PB_MEM_LOCAL, iSchool, name, 0), 18);
        // The name is taken by this very group, so the rename passes where the one for School gave
        // 18; it also replaces the stored blanks, as the last check shows.
        QCOMPARE(m_pLogic->UpdateGroup(PB_MEM_LOCAL, iStored, name, 0), 0);
        AddrBookGroup group;
        group.m_iID = iStored;
        QCOMPARE(m_pLogic->GetGroupInfo(PB_MEM_LOCAL, group), 0);
        QCOMPARE(group.m_strName, name.trimmed());
    }

    // A name that cannot be checked is never reported as free.
    void unreadableGroupListIsAFailure_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("list") << "KRVO_PBSrv_GetGroupList";
        QTest::newRow("walk") << "KRVO_PBSrv_AddrGroupSet_MoveFirst";
        QTest::newRow("name") << "KRVO_PBSrv_AddrGroupSet_GetName";
        QTest::newRow("parent") << "KRVO_PBSrv_AddrGroupSet_GetParentID";
    }

    void unreadableGroupListIsAFailure()
    {
        QFETCH(QString, fault);
        addGroup("Friends", 0);
        KRVO_Sim_SetFault(fault.toLatin1().constData(), KRVO_ERR_STORAGE, 1);
        // "Friends" exists, so an undisturbed check would give 18. The 1 shows that the read error
        // is reported and the name not taken for free.
        QCOMPARE(m_pLogic->IsGroupAlreadyExists(PB_MEM_LOCAL, "Friends", 0), 1);
        // A count of 1 lets the fault strike once, and the check above has used it up, so it is
        // set again for AddGroup.
        KRVO_Sim_SetFault(fault.toLatin1().constData(), KRVO_ERR_STORAGE, 1);
        int iNewId = 0;
        // "Family" is free and would normally be added. As the list cannot be read, nothing is
        // stored, and the listing below still finds one group.
        QCOMPARE(m_pLogic->AddGroup(PB_MEM_LOCAL, "Family", 0, iNewId), 1);
        QList<AddrBookGroup*> listGroups;
        QCOMPARE(m_pLogic->GetGroups(listGroups, PB_MEM_LOCAL), 0);
        QCOMPARE(listGroups.size(), 1);
        qDeleteAll(listGroups);
    }

    // Each of these reads belongs to listing a single group; one failure makes the whole listing
    // fail.
    void groupReadFailure_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("id") << "KRVO_PBSrv_AddrGroupSet_GetID";
        QTest::newRow("name") << "KRVO_PBSrv_AddrGroupSet_GetName";
        QTest::newRow("size") << "KRVO_PBSrv_AddrGroupSet_GetGroupSize";
    }

    void groupReadFailure()
    {
        QFETCH(QString, fault);
        addGroup("Friends", 0);
        KRVO_Sim_SetFault(fault.toLatin1().constData(), KRVO_ERR_STORAGE, 1);
        QList<AddrBookGroup*> listGroups;
        QCOMPARE(m_pLogic->GetGroups(listGroups, PB_MEM_LOCAL), 1);
        // No half-read list is handed out on failure, so there is nothing for the caller to
        // delete.
        QVERIFY(listGroups.isEmpty());
    }

    void storingTheGroupFails()
    {
        KRVO_Sim_SetFault("KRVO_PBSrv_AddGroup", KRVO_ERR_STORAGE, 1);
        int iNewId = 0;
        QCOMPARE(m_pLogic->AddGroup(PB_MEM_LOCAL, "Friends", 0, iNewId), 1);
        // The name check ahead of the store succeeded, but the failed store must leave no trace:
        // the name is still free.
        QCOMPARE(m_pLogic->IsGroupAlreadyExists(PB_MEM_LOCAL, "Friends", 0), 0);
    }

    void membersAndDelete()
    {
        const int iFriends = addGroup("Friends", 0);
        int iAnn = -1;
        int iBob = -1;
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_LOCAL, localValues("Ann"), iAnn), 0);
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_LOCAL, localValues("Bob"), iBob), 0);
        QCOMPARE(m_pLogic->AddAddrToGroup(PB_MEM_LOCAL, iAnn, iFriends), 0);
        QCOMPARE(m_pLogic->AddAddrToGroup(PB_MEM_LOCAL, iBob, iFriends), 0);
        // Group 0 is accepted without an error and takes Bob out of no group: he is still counted
        // in Friends below. An unknown ID such as 4711 gives 1.
        QCOMPARE(m_pLogic->AddAddrToGroup(PB_MEM_LOCAL, iBob, 0), 0);
        QCOMPARE(m_pLogic->AddAddrToGroup(PB_MEM_LOCAL, iBob, 4711), 1);

        QList<AddrBookRecord> listMembers;
        QCOMPARE(m_pLogic->GetRecordInGroup(listMembers, PB_MEM_LOCAL, iFriends), 0);
        QCOMPARE(listMembers.size(), 2);
        QCOMPARE(listMembers.at(0).m_listData.size(), 7);

        QCOMPARE(m_pLogic->RemoveAddrFromGroup(PB_MEM_LOCAL, iAnn, iFriends), 0);
        // The same list is passed again without being cleared. It ends with one entry, so the call
        // replaces the contents and does not append to the two from before.
        QCOMPARE(m_pLogic->GetRecordInGroup(listMembers, PB_MEM_LOCAL, iFriends), 0);
        QCOMPARE(listMembers.size(), 1);
        QCOMPARE(listMembers.at(0).m_iID, iBob);
        QCOMPARE(listMembers.at(0).m_listData.at(0), QString("Bob"));

        QCOMPARE(m_pLogic->DelGroup(PB_MEM_LOCAL, iFriends), 0);
        // The group is gone after the first call, so a second delete of the same ID reports a
        // failure.
        QCOMPARE(m_pLogic->DelGroup(PB_MEM_LOCAL, iFriends), 1);
        // Deleting a group removes the grouping only; Ann and Bob both remain as contacts.
        QCOMPARE(m_pLogic->GetAddrRecordCount(PB_MEM_LOCAL), 2);
    }

    void memberReadFailure()
    {
        const int iFriends = addGroup("Friends", 0);
        int iAnn = -1;
        QCOMPARE(m_pLogic->AddRecord(PB_MEM_LOCAL, localValues("Ann"), iAnn), 0);
        QCOMPARE(m_pLogic->AddAddrToGroup(PB_MEM_LOCAL, iAnn, iFriends), 0);
        KRVO_Sim_SetFault("KRVO_PBSrv_AddrRecord_GetValue", KRVO_ERR_STORAGE, 1);
        QList<AddrBookRecord> listMembers;
        QCOMPARE(m_pLogic->GetRecordInGroup(listMembers, PB_MEM_LOCAL, iFriends), 1);
        // One unreadable value of one member fails the whole call, and the list stays empty
        // instead of holding a partly filled record.
        QVERIFY(listMembers.isEmpty());
    }

private:
    // Returns the new ID, or -100 if adding failed. The QtTest check macros cannot be used here,
    // because they return without a value on failure.
    int addGroup(const QString& strName, int iParentId)
    {
        int iId = 0;
        const int iResult = m_pLogic->AddGroup(PB_MEM_LOCAL, strName, iParentId, iId);
        return iResult == 0 ? iId : -100;
    }

    // A group under Local written through the SDK alone, its name as given.
    static int addRawGroup(const QString& strName)
    {
        KRVO_HANDLE hGroup = nullptr;
        if (KRVO_PBSrv_CreateAddrGroup(PB_MEM_LOCAL, &hGroup) != 0)
            return -1;
        int iId = -1;
        // The chain stops at the first step that fails, so the group is stored only with both name
        // and parent set. The text pointer belongs to strName, which outlives the call.
        const bool bAdded =
            KRVO_PBSrv_AddrGroup_SetName(hGroup, reinterpret_cast<const char16_t*>(strName.utf16())) == 0
            && KRVO_PBSrv_AddrGroup_SetParentID(hGroup, 0) == 0 && KRVO_PBSrv_AddGroup(hGroup, &iId) == 0;
        // The handle is released whether or not the group was stored; only a failed create, which
        // returns earlier, has none to release.
        KRVO_PBSrv_AddrGroup_Release(hGroup);
        return bAdded ? iId : -1;
    }

    // One environment serves all tests of the class: its folder stays, and Reset empties the
    // phonebooks in between.
    AddrBookLogicTestEnv m_env;
    AddrBookLogic* m_pLogic = nullptr;
};

QTEST_MAIN(TestLogicGroups)
#include "tst_logic_groups.moc"
