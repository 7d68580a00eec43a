// Local groups and their members.
#include "KrvoApi.h"
#include "KrvoText.h"

using namespace KrvoApi;

namespace {
const size_t kMaxGroupName = 255;

KrvoHandleRegistry& handles()
{
    return KrvoHandleRegistry::Instance();
}

// Groups exist in the Local memory only.
int checkGroupMemory(int memory)
{
    if (!KrvoIsMemory(memory))
        return KRVO_ERR_INVALID_ARG;
    return memory == PB_MEM_LOCAL ? KRVO_OK : KRVO_ERR_INVALID_ARG;
}

template <class Read>
int readCurrentGroup(KRVO_HANDLE groupSet, Read read)
{
    auto set = handles().Get<KrvoGroupSet>(groupSet);
    if (!set)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(set->m_mutex);
    if (set->m_current < 0 || size_t(set->m_current) >= set->m_groups.size())
        return KRVO_ERR_END;
    read(set->m_groups[size_t(set->m_current)]);
    return KRVO_OK;
}
}

int KRVO_PBSrv_GetGroupList(int memory, KRVO_HANDLE* groupSet)
{
    KRVO_FAULT_POINT();
    if (!groupSet)
        return KRVO_ERR_INVALID_ARG;
    const int check = checkGroupMemory(memory);
    if (check != KRVO_OK)
        return check;
    auto set = std::make_shared<KrvoGroupSet>();
    const int result = Context().Store().ListGroups(set->m_groups, set->m_allLocalIds);
    if (result != KRVO_OK)
        return result;
    *groupSet = handles().Add(set);
    return KRVO_OK;
}

int KRVO_PBSrv_AddrGroupSet_MoveFirst(KRVO_HANDLE groupSet)
{
    KRVO_FAULT_POINT();
    auto set = handles().Get<KrvoGroupSet>(groupSet);
    if (!set)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(set->m_mutex);
    if (set->m_groups.empty()) {
        set->m_current = -1;
        return KRVO_ERR_END;
    }
    set->m_current = 0;
    return KRVO_OK;
}

int KRVO_PBSrv_AddrGroupSet_MoveNext(KRVO_HANDLE groupSet)
{
    KRVO_FAULT_POINT();
    auto set = handles().Get<KrvoGroupSet>(groupSet);
    if (!set)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(set->m_mutex);
    if (set->m_current < 0)
        return KRVO_ERR_END;
    if (size_t(set->m_current) + 1 >= set->m_groups.size()) {
        set->m_current = int(set->m_groups.size());
        return KRVO_ERR_END;
    }
    ++set->m_current;
    return KRVO_OK;
}

int KRVO_PBSrv_AddrGroupSet_GetID(KRVO_HANDLE groupSet, int* id)
{
    KRVO_FAULT_POINT();
    if (!id)
        return KRVO_ERR_INVALID_ARG;
    return readCurrentGroup(groupSet, [&](const KrvoStoredGroup& group) { *id = group.id; });
}

int KRVO_PBSrv_AddrGroupSet_GetParentID(KRVO_HANDLE groupSet, int* parentId)
{
    KRVO_FAULT_POINT();
    if (!parentId)
        return KRVO_ERR_INVALID_ARG;
    return readCurrentGroup(groupSet, [&](const KrvoStoredGroup& group) { *parentId = group.parentId; });
}

int KRVO_PBSrv_AddrGroupSet_GetName(KRVO_HANDLE groupSet, char16_t** name)
{
    KRVO_FAULT_POINT();
    if (!name)
        return KRVO_ERR_INVALID_ARG;
    return readCurrentGroup(groupSet, [&](const KrvoStoredGroup& group) { *name = KrvoText::NewCopy(group.name); });
}

int KRVO_PBSrv_AddrGroupSet_GetGroupSize(KRVO_HANDLE groupSet, int* size)
{
    KRVO_FAULT_POINT();
    if (!size)
        return KRVO_ERR_INVALID_ARG;
    return readCurrentGroup(groupSet, [&](const KrvoStoredGroup& group) { *size = int(group.members.size()); });
}

int KRVO_PBSrv_AddrGroupSet_GetAddrInGroupByID(KRVO_HANDLE groupSet, int groupId, int* count, int** ids)
{
    KRVO_FAULT_POINT();
    if (!count || !ids)
        return KRVO_ERR_INVALID_ARG;
    auto set = handles().Get<KrvoGroupSet>(groupSet);
    if (!set)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(set->m_mutex);
    std::vector<int>* members = nullptr;
    if (groupId == 0) {
        members = &set->m_allLocalIds;
    } else {
        for (KrvoStoredGroup& group : set->m_groups) {
            if (group.id == groupId)
                members = &group.members;
        }
    }
    if (!members)
        return KRVO_ERR_NOT_FOUND;
    *count = int(members->size());
    *ids = members->empty() ? nullptr : members->data();
    return KRVO_OK;
}

int KRVO_PBSrv_AddrGroupSet_Release(KRVO_HANDLE groupSet)
{
    KRVO_FAULT_POINT();
    return handles().Remove(groupSet, KrvoHandleType::GroupSet) ? KRVO_OK : KRVO_ERR_BAD_HANDLE;
}

int KRVO_PBSrv_CreateAddrGroup(int memory, KRVO_HANDLE* group)
{
    KRVO_FAULT_POINT();
    if (!group)
        return KRVO_ERR_INVALID_ARG;
    const int check = checkGroupMemory(memory);
    if (check != KRVO_OK)
        return check;
    *group = handles().Add(std::make_shared<KrvoGroup>());
    return KRVO_OK;
}

int KRVO_PBSrv_AddrGroup_SetName(KRVO_HANDLE group, const char16_t* name)
{
    KRVO_FAULT_POINT();
    if (!name)
        return KRVO_ERR_INVALID_ARG;
    auto object = handles().Get<KrvoGroup>(group);
    if (!object)
        return KRVO_ERR_BAD_HANDLE;
    const std::u16string text = KrvoText::FromC(name);
    if (text.empty())
        return KRVO_ERR_INVALID_ARG;
    if (text.size() > kMaxGroupName)
        return KRVO_ERR_TOO_LONG;
    std::lock_guard<std::mutex> lock(object->m_mutex);
    object->m_name = text;
    object->m_nameSet = true;
    return KRVO_OK;
}

int KRVO_PBSrv_AddrGroup_SetParentID(KRVO_HANDLE group, int parentId)
{
    KRVO_FAULT_POINT();
    if (parentId < 0)
        return KRVO_ERR_INVALID_ARG;
    auto object = handles().Get<KrvoGroup>(group);
    if (!object)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(object->m_mutex);
    object->m_parentId = parentId;
    object->m_parentSet = true;
    return KRVO_OK;
}

int KRVO_PBSrv_AddrGroup_Release(KRVO_HANDLE group)
{
    KRVO_FAULT_POINT();
    return handles().Remove(group, KrvoHandleType::Group) ? KRVO_OK : KRVO_ERR_BAD_HANDLE;
}

int KRVO_PBSrv_AddGroup(KRVO_HANDLE group, int* newId)
{
    KRVO_FAULT_POINT();
    if (!newId)
        return KRVO_ERR_INVALID_ARG;
    auto object = handles().Get<KrvoGroup>(group);
    if (!object)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(object->m_mutex);
    if (!object->m_nameSet)
        return KRVO_ERR_INVALID_ARG;
    return Context().Store().AddGroup(object->m_name, object->m_parentId, *newId);
}

int KRVO_PBSrv_UpdateGroup(KRVO_HANDLE group, int id)
{
    KRVO_FAULT_POINT();
    if (id <= 0)
        return KRVO_ERR_INVALID_ARG;
    auto object = handles().Get<KrvoGroup>(group);
    if (!object)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(object->m_mutex);
    return Context().Store().UpdateGroup(id, object->m_nameSet ? &object->m_name : nullptr,
                                         object->m_parentSet ? &object->m_parentId : nullptr);
}

int KRVO_PBSrv_DelGroup(int id, int memory)
{
    KRVO_FAULT_POINT();
    const int check = checkGroupMemory(memory);
    if (check != KRVO_OK)
        return check;
    if (id <= 0)
        return KRVO_ERR_INVALID_ARG;
    return Context().Store().DeleteGroup(id);
}

int KRVO_PBSrv_AddAddrToGroup(int groupId, int recordId, int memory)
{
    KRVO_FAULT_POINT();
    const int check = checkGroupMemory(memory);
    if (check != KRVO_OK)
        return check;
    if (groupId == 0)
        return KRVO_OK;
    return Context().Store().AddMember(groupId, recordId);
}

int KRVO_PBSrv_DelAddrFromGroup(int groupId, int recordId, int memory)
{
    KRVO_FAULT_POINT();
    const int check = checkGroupMemory(memory);
    if (check != KRVO_OK)
        return check;
    if (groupId == 0)
        return KRVO_OK;
    return Context().Store().RemoveMember(groupId, recordId);
}
