// Local groups and their members.
#include "KrvoApi.h"
#include "KrvoText.h"

using namespace KrvoApi;

namespace {
// Counted in UTF-16 units: a name of 255 units is accepted and one of 256 is refused.
const size_t kMaxGroupName = 255;

// Groups exist in the Local memory only.
int checkGroupMemory(int memory)
{
    if (!KrvoIsMemory(memory))
        return KRVO_ERR_INVALID_ARG;
    return memory == PB_MEM_LOCAL ? KRVO_OK : KRVO_ERR_INVALID_ARG;
}

int checkArgumentsAndGroupMemory(bool argumentsSound, int memory)
{
    // Lets an entry point test its pointers and the memory in one step, with the pointers judged
    // first.
    return argumentsSound ? checkGroupMemory(memory) : KRVO_ERR_INVALID_ARG;
}

// The member ids of the group in the set; group 0 holds every Local record.
std::vector<int>* membersOf(KrvoGroupSet& set, int groupId)
{
    // The pointer returned leads into the set itself, so it holds only as long as the set and its
    // lists stay unchanged. An unknown id gives null, while group 0 is found even when there are
    // no Local records.
    if (groupId == 0)
        return &set.m_allLocalIds;
    for (KrvoStoredGroup& group : set.m_items) {
        if (group.id == groupId)
            return &group.members;
    }
    return nullptr;
}

int setName(KrvoGroup& group, const char16_t* name)
{
    // Both checks come before the object is changed, so a refused name leaves an earlier name and
    // its flag as they were.
    const std::u16string text = KrvoText::FromC(name);
    if (text.empty())
        return KRVO_ERR_INVALID_ARG;
    if (text.size() > kMaxGroupName)
        return KRVO_ERR_TOO_LONG;
    group.m_name = text;
    // The flag tells a name that was given from one that was not: AddGroup demands it, and
    // UpdateGroup uses it to decide whether to pass the name on.
    group.m_nameSet = true;
    return KRVO_OK;
}

// Every Local record already is in group 0, so adding to it or removing from it changes nothing.
int changeMembership(int groupId, int recordId, int memory, int (KrvoStore::*change)(int, int))
{
    // The memory is checked ahead of the shortcut for group 0, so group 0 with another memory is
    // still an error. With group 0 the record id is not looked at.
    if (const int check = checkGroupMemory(memory); check != KRVO_OK)
        return check;
    if (groupId == 0)
        return KRVO_OK;
    // The caller picks AddMember or RemoveMember through the member pointer; both take the group
    // id first and then the record id.
    return (Context().Store().*change)(groupId, recordId);
}
}

int KRVO_PBSrv_GetGroupList(int memory, KRVO_HANDLE* groupSet)
{
    KRVO_FAULT_POINT();
    if (const int check = checkArgumentsAndGroupMemory(groupSet != nullptr, memory); check != KRVO_OK)
        return check;
    // The set is filled once from the store and then stands alone: later changes to groups or
    // members do not show in it until a new list is fetched. A handle is made only after the store
    // has answered without error.
    auto set = std::make_shared<KrvoGroupSet>();
    const int result = Context().Store().ListGroups(set->m_items, set->m_allLocalIds);
    if (result != KRVO_OK)
        return result;
    *groupSet = Handles().Add(set);
    return KRVO_OK;
}

int KRVO_PBSrv_AddrGroupSet_MoveFirst(KRVO_HANDLE groupSet)
{
    KRVO_FAULT_POINT();
    return WithHandle<KrvoGroupSet>(groupSet, [](KrvoGroupSet& set) { return set.MoveFirst(); });
}

int KRVO_PBSrv_AddrGroupSet_MoveNext(KRVO_HANDLE groupSet)
{
    KRVO_FAULT_POINT();
    return WithHandle<KrvoGroupSet>(groupSet, [](KrvoGroupSet& set) { return set.MoveNext(); });
}

int KRVO_PBSrv_AddrGroupSet_GetID(KRVO_HANDLE groupSet, int* id)
{
    KRVO_FAULT_POINT();
    if (!id)
        return KRVO_ERR_INVALID_ARG;
    // The id belongs to the group at the set's current position, which MoveFirst and MoveNext
    // change.
    return ReadCurrent<KrvoGroupSet>(groupSet, [&](const KrvoStoredGroup& group) { *id = group.id; });
}

int KRVO_PBSrv_AddrGroupSet_GetParentID(KRVO_HANDLE groupSet, int* parentId)
{
    KRVO_FAULT_POINT();
    if (!parentId)
        return KRVO_ERR_INVALID_ARG;
    return ReadCurrent<KrvoGroupSet>(groupSet, [&](const KrvoStoredGroup& group) { *parentId = group.parentId; });
}

int KRVO_PBSrv_AddrGroupSet_GetName(KRVO_HANDLE groupSet, char16_t** name)
{
    KRVO_FAULT_POINT();
    if (!name)
        return KRVO_ERR_INVALID_ARG;
    // Each call makes a new copy of the name, so the text does not depend on the set staying open.
    return ReadCurrent<KrvoGroupSet>(groupSet,
                                     [&](const KrvoStoredGroup& group) { *name = KrvoText::NewCopy(group.name); });
}

int KRVO_PBSrv_AddrGroupSet_GetGroupSize(KRVO_HANDLE groupSet, int* size)
{
    KRVO_FAULT_POINT();
    if (!size)
        return KRVO_ERR_INVALID_ARG;
    return ReadCurrent<KrvoGroupSet>(groupSet,
                                     [&](const KrvoStoredGroup& group) { *size = int(group.members.size()); });
}

int KRVO_PBSrv_AddrGroupSet_GetAddrInGroupByID(KRVO_HANDLE groupSet, int groupId, int* count, int** ids)
{
    KRVO_FAULT_POINT();
    if (!count || !ids)
        return KRVO_ERR_INVALID_ARG;
    // The group is looked up by id and the set's position plays no part. The ids are not copied:
    // the array belongs to the set, so the caller must not free it and must stop reading it once
    // the set is released.
    return WithHandle<KrvoGroupSet>(groupSet, [&](KrvoGroupSet& set) -> int {
        std::vector<int>* members = membersOf(set, groupId);
        // An unknown group leaves both outputs untouched, whereas a known group without members
        // succeeds with a count of 0 and a null array.
        if (!members)
            return KRVO_ERR_NOT_FOUND;
        *count = int(members->size());
        *ids = members->empty() ? nullptr : members->data();
        return KRVO_OK;
    });
}

int KRVO_PBSrv_AddrGroupSet_Release(KRVO_HANDLE groupSet)
{
    KRVO_FAULT_POINT();
    return ReleaseHandle<KrvoGroupSet>(groupSet);
}

int KRVO_PBSrv_CreateAddrGroup(int memory, KRVO_HANDLE* group)
{
    KRVO_FAULT_POINT();
    // The memory is checked but not kept in the new object, which holds a name and a parent until
    // AddGroup or UpdateGroup hands them to the store.
    if (const int check = checkArgumentsAndGroupMemory(group != nullptr, memory); check != KRVO_OK)
        return check;
    *group = Handles().Add(std::make_shared<KrvoGroup>());
    return KRVO_OK;
}

int KRVO_PBSrv_AddrGroup_SetName(KRVO_HANDLE group, const char16_t* name)
{
    KRVO_FAULT_POINT();
    if (!name)
        return KRVO_ERR_INVALID_ARG;
    return WithHandle<KrvoGroup>(group, [&](KrvoGroup& object) { return setName(object, name); });
}

int KRVO_PBSrv_AddrGroup_SetParentID(KRVO_HANDLE group, int parentId)
{
    KRVO_FAULT_POINT();
    // A parent of 0 is accepted here, though 0 is refused as the id of a group to update or
    // delete.
    if (parentId < 0)
        return KRVO_ERR_INVALID_ARG;
    // Only the object behind the handle changes. Whether the parent exists is not checked at this
    // point.
    return WithHandle<KrvoGroup>(group, [&](KrvoGroup& object) -> int {
        object.m_parentId = parentId;
        object.m_parentSet = true;
        return KRVO_OK;
    });
}

int KRVO_PBSrv_AddrGroup_Release(KRVO_HANDLE group)
{
    KRVO_FAULT_POINT();
    return ReleaseHandle<KrvoGroup>(group);
}

int KRVO_PBSrv_AddGroup(KRVO_HANDLE group, int* newId)
{
    KRVO_FAULT_POINT();
    if (!newId)
        return KRVO_ERR_INVALID_ARG;
    return WithHandle<KrvoGroup>(group, [&](KrvoGroup& object) -> int {
        // A new group needs a name but no parent; without SetParentID the object's initial parent
        // id is used.
        if (!object.m_nameSet)
            return KRVO_ERR_INVALID_ARG;
        return Context().Store().AddGroup(object.m_name, object.m_parentId, *newId);
    });
}

int KRVO_PBSrv_UpdateGroup(KRVO_HANDLE group, int id)
{
    KRVO_FAULT_POINT();
    // Group 0 stands for all Local records and is not a stored group, so it can be neither renamed
    // nor moved.
    if (id <= 0)
        return KRVO_ERR_INVALID_ARG;
    return WithHandle<KrvoGroup>(group, [&](KrvoGroup& object) {
        // A part that was never set goes to the store as null. With only a name set, the call
        // passes the name's address and a null parent.
        return Context().Store().UpdateGroup(id, object.m_nameSet ? &object.m_name : nullptr,
                                             object.m_parentSet ? &object.m_parentId : nullptr);
    });
}

int KRVO_PBSrv_DelGroup(int id, int memory)
{
    KRVO_FAULT_POINT();
    if (const int check = checkGroupMemory(memory); check != KRVO_OK)
        return check;
    // As with an update, group 0 cannot be the target; stored groups have ids from 1 upwards.
    if (id <= 0)
        return KRVO_ERR_INVALID_ARG;
    return Context().Store().DeleteGroup(id);
}

int KRVO_PBSrv_AddAddrToGroup(int groupId, int recordId, int memory)
{
    KRVO_FAULT_POINT();
    return changeMembership(groupId, recordId, memory, &KrvoStore::AddMember);
}

int KRVO_PBSrv_DelAddrFromGroup(int groupId, int recordId, int memory)
{
    KRVO_FAULT_POINT();
    return changeMembership(groupId, recordId, memory, &KrvoStore::RemoveMember);
}
