/*
 * Checks the address-group calls of the phonebook SDK against a data folder that is new for each
 * test. Groups are built through a handle: create it, set name and parent, then add or update,
 * after which the integer id alone stands for the stored group. The helpers read the stored state
 * back through a fresh group list, so the expectations test what was saved and not what a handle
 * still holds. Between them the tests cover nesting, membership, deletion, moving and refused
 * input.
 */
#include "SdkTestFolder.h"

class TestSdkGroups : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function, and around each row of a
    // data-driven one, so groups and records never carry over. The expected list sizes and
    // positions depend on that empty start.
    void init() { m_folder.reset(new SdkTestFolder); }
    void cleanup() { m_folder.reset(); }

    void nestedGroupsAreListed();
    void membershipAndGroupZero();
    void deletingGroupTakesSubGroupsNotRecords();
    void deletingRecordLeavesItsGroups();
    void updateRenamesAndMoves();
    void refusals_data();
    void refusals();

private:
    int addGroup(const QString& name, int parentId, int* result = nullptr);
    // One row of the group list, copied out so that it stays usable after the list handle has been
    // released.
    struct Listed {
        int id;
        int parentId;
        QString name;
        int size;
    };
    QList<Listed> listGroups();
    QList<int> members(int groupId);

    std::unique_ptr<SdkTestFolder> m_folder;
};

// Runs the create, name, parent, add sequence and stops at the first call that fails. The code of
// that call goes to result if the caller passed one. The returned id stays -1 unless AddGroup was
// reached and wrote one, which is why callers can test for id > 0.
int TestSdkGroups::addGroup(const QString& name, int parentId, int* result)
{
    KRVO_HANDLE group = nullptr;
    int r = KRVO_PBSrv_CreateAddrGroup(PB_MEM_LOCAL, &group);
    if (r == KRVO_OK)
        r = KRVO_PBSrv_AddrGroup_SetName(group, U16(name).c_str());
    if (r == KRVO_OK)
        r = KRVO_PBSrv_AddrGroup_SetParentID(group, parentId);
    int id = -1;
    if (r == KRVO_OK)
        r = KRVO_PBSrv_AddGroup(group, &id);
    // Released on the failure path too. Later calls need only the id, so the handle is not kept.
    KRVO_PBSrv_AddrGroup_Release(group);
    if (result)
        *result = r;
    return id;
}

// Takes a new list on each call, so a caller sees changes made since the last one. A failed list
// call and a memory without groups both give an empty result.
QList<TestSdkGroups::Listed> TestSdkGroups::listGroups()
{
    QList<Listed> out;
    KRVO_HANDLE set = nullptr;
    if (KRVO_PBSrv_GetGroupList(PB_MEM_LOCAL, &set) != KRVO_OK)
        return out;
    for (int r = KRVO_PBSrv_AddrGroupSet_MoveFirst(set); r == KRVO_OK; r = KRVO_PBSrv_AddrGroupSet_MoveNext(set)) {
        // The getters below are not checked, so the fields start from known values.
        Listed group{0, 0, {}, 0};
        char16_t* name = nullptr;
        KRVO_PBSrv_AddrGroupSet_GetID(set, &group.id);
        KRVO_PBSrv_AddrGroupSet_GetParentID(set, &group.parentId);
        KRVO_PBSrv_AddrGroupSet_GetName(set, &name);
        KRVO_PBSrv_AddrGroupSet_GetGroupSize(set, &group.size);
        group.name = TakeText(name);
        out << group;
    }
    KRVO_PBSrv_AddrGroupSet_Release(set);
    return out;
}

// Returns the record ids in a group, or the single entry -1 if the list or the group cannot be
// read. That keeps an unknown group apart from an existing group without members, which gives an
// empty list.
QList<int> TestSdkGroups::members(int groupId)
{
    QList<int> out;
    KRVO_HANDLE set = nullptr;
    if (KRVO_PBSrv_GetGroupList(PB_MEM_LOCAL, &set) != KRVO_OK)
        return {-1};
    // Starting at -1 means the copy loop does not run if the call fails without setting a count.
    int count = -1;
    int* ids = nullptr;
    if (KRVO_PBSrv_AddrGroupSet_GetAddrInGroupByID(set, groupId, &count, &ids) != KRVO_OK)
        out << -1;
    for (int i = 0; i < count; ++i)
        out << ids[i];
    KRVO_PBSrv_AddrGroupSet_Release(set);
    return out;
}

void TestSdkGroups::nestedGroupsAreListed()
{
    KRVO_HANDLE set = nullptr;
    QCOMPARE(KRVO_PBSrv_GetGroupList(PB_MEM_LOCAL, &set), int(KRVO_OK));
    // An empty list still comes with a valid handle; it is the first move that reports the end.
    QCOMPARE(KRVO_PBSrv_AddrGroupSet_MoveFirst(set), int(KRVO_ERR_END));
    KRVO_PBSrv_AddrGroupSet_Release(set);

    const int friends = addGroup("Friends", 0);
    const int school = addGroup(QString::fromUtf8("Schule – Köln"), friends);
    const int deeper = addGroup("Class 5b", school);
    QVERIFY(friends > 0 && school > 0 && deeper > 0);
    const QList<Listed> groups = listGroups();
    // The rows come back in the order the groups were added, and the checks by index rely on this.
    QCOMPARE(groups.size(), 3);
    QCOMPARE(groups[0].name, QStringLiteral("Friends"));
    QCOMPARE(groups[0].parentId, 0);
    QCOMPARE(groups[1].name, QString::fromUtf8("Schule – Köln"));
    QCOMPARE(groups[1].parentId, friends);
    QCOMPARE(groups[2].parentId, school);
}

void TestSdkGroups::membershipAndGroupZero()
{
    const int group = addGroup("Work", 0);
    int a = 0, b = 0;
    QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "A"}}, &a), int(KRVO_OK));
    QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "B"}}, &b), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_AddAddrToGroup(group, b, PB_MEM_LOCAL), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_AddAddrToGroup(group, a, PB_MEM_LOCAL), int(KRVO_OK));
    // Joining twice succeeds but adds nothing: the size below stays 2. The members also come back
    // as a, b although b joined first.
    QCOMPARE(KRVO_PBSrv_AddAddrToGroup(group, a, PB_MEM_LOCAL), int(KRVO_OK));
    QCOMPARE(members(group), QList<int>({a, b}));
    QCOMPARE(listGroups().value(0).size, 2);

    // Group 0 is the Local memory: every Local record, and joining or leaving it changes nothing.
    QCOMPARE(KRVO_PBSrv_AddAddrToGroup(0, a, PB_MEM_LOCAL), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_DelAddrFromGroup(0, a, PB_MEM_LOCAL), int(KRVO_OK));
    QCOMPARE(members(0), QList<int>({a, b}));

    QCOMPARE(KRVO_PBSrv_DelAddrFromGroup(group, a, PB_MEM_LOCAL), int(KRVO_OK));
    // Unlike a repeated join, a repeated leave is reported as an error.
    QCOMPARE(KRVO_PBSrv_DelAddrFromGroup(group, a, PB_MEM_LOCAL), int(KRVO_ERR_NOT_FOUND));
    QCOMPARE(members(group), QList<int>({b}));
    // No group has this id, so the helper returns its -1 marker.
    QCOMPARE(members(group + 100), QList<int>({-1}));
}

void TestSdkGroups::deletingGroupTakesSubGroupsNotRecords()
{
    const int top = addGroup("Top", 0);
    const int sub = addGroup("Sub", top);
    const int other = addGroup("Other", 0);
    int id = 0;
    QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "A"}}, &id), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_AddAddrToGroup(sub, id, PB_MEM_LOCAL), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_AddAddrToGroup(other, id, PB_MEM_LOCAL), int(KRVO_OK));
    // Removing Top also removes Sub, which held the record. The record itself stays in Local and
    // keeps its place in Other.
    QCOMPARE(KRVO_PBSrv_DelGroup(top, PB_MEM_LOCAL), int(KRVO_OK));
    const QList<Listed> groups = listGroups();
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups[0].id, other);
    QCOMPARE(members(other), QList<int>({id}));
    QCOMPARE(MemorySize(PB_MEM_LOCAL), 1);
    QCOMPARE(KRVO_PBSrv_DelGroup(sub, PB_MEM_LOCAL), int(KRVO_ERR_NOT_FOUND));
}

void TestSdkGroups::deletingRecordLeavesItsGroups()
{
    const int group = addGroup("G", 0);
    int id = 0;
    QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "A"}}, &id), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_AddAddrToGroup(group, id, PB_MEM_LOCAL), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_DelAddrRec(id, PB_MEM_LOCAL), int(KRVO_OK));
    // An empty list, not -1, shows that the group outlived its last member.
    QCOMPARE(members(group), QList<int>());
}

void TestSdkGroups::updateRenamesAndMoves()
{
    const int a = addGroup("A", 0);
    const int b = addGroup("B", 0);
    const int child = addGroup("Child", a);
    KRVO_HANDLE group = nullptr;
    QCOMPARE(KRVO_PBSrv_CreateAddrGroup(PB_MEM_LOCAL, &group), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_AddrGroup_SetName(group, u"Renamed"), int(KRVO_OK));
    // Only the name was set on this handle. The parent remains a, so an update leaves a property
    // that was never set as it is stored.
    QCOMPARE(KRVO_PBSrv_UpdateGroup(group, child), int(KRVO_OK));
    QCOMPARE(listGroups()[2].name, QStringLiteral("Renamed"));
    QCOMPARE(listGroups()[2].parentId, a);

    QCOMPARE(KRVO_PBSrv_AddrGroup_SetParentID(group, b), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_UpdateGroup(group, child), int(KRVO_OK));
    QCOMPARE(listGroups()[2].parentId, b);
    // A group cannot move below itself or its own sub-groups.
    QCOMPARE(KRVO_PBSrv_AddrGroup_SetParentID(group, child), int(KRVO_OK));
    // Child now lies under b, so putting b under child would close a loop. The next call tries to
    // make child its own parent.
    QCOMPARE(KRVO_PBSrv_UpdateGroup(group, b), int(KRVO_ERR_INVALID_ARG));
    QCOMPARE(KRVO_PBSrv_UpdateGroup(group, child), int(KRVO_ERR_INVALID_ARG));
    QCOMPARE(KRVO_PBSrv_UpdateGroup(group, 999), int(KRVO_ERR_NOT_FOUND));
    KRVO_PBSrv_AddrGroup_Release(group);
}

// The values are cast to int because Qt Test matches each value against its column's type, and an
// enum is not an int there.
void TestSdkGroups::refusals_data()
{
    QTest::addColumn<int>("memory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("parentId");
    QTest::addColumn<int>("expected");
    QTest::newRow("SIM has no groups") << int(PB_MEM_SIM) << "G" << 0 << int(KRVO_ERR_INVALID_ARG);
    QTest::newRow("NV has no groups") << int(PB_MEM_ME) << "G" << 0 << int(KRVO_ERR_INVALID_ARG);
    QTest::newRow("empty name") << int(PB_MEM_LOCAL) << "" << 0 << int(KRVO_ERR_INVALID_ARG);
    QTest::newRow("unknown parent") << int(PB_MEM_LOCAL) << "G" << 77 << int(KRVO_ERR_NOT_FOUND);
}

void TestSdkGroups::refusals()
{
    QFETCH(int, memory);
    QFETCH(QString, name);
    QFETCH(int, parentId);
    QFETCH(int, expected);
    KRVO_HANDLE group = nullptr;
    // Creating, naming and adding are chained, so result holds the first refusal, whichever call
    // makes it. The rows fix the error code, not the call that returns it.
    int result = KRVO_PBSrv_CreateAddrGroup(memory, &group);
    if (result == KRVO_OK)
        result = KRVO_PBSrv_AddrGroup_SetName(group, U16(name).c_str());
    KRVO_PBSrv_AddrGroup_SetParentID(group, parentId);
    int id = 0;
    if (result == KRVO_OK)
        result = KRVO_PBSrv_AddGroup(group, &id);
    QCOMPARE(result, expected);
    KRVO_PBSrv_AddrGroup_Release(group);
    // A refused group must leave nothing behind in the list.
    QCOMPARE(listGroups().size(), 0);
    int record = 0;
    QCOMPARE(AddRecord(PB_MEM_LOCAL, {{"Name", "A"}}, &record), int(KRVO_OK));
    QCOMPARE(KRVO_PBSrv_AddAddrToGroup(55, record, PB_MEM_LOCAL), int(KRVO_ERR_NOT_FOUND));
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(TestSdkGroups)
#include "tst_sdk_groups.moc"
