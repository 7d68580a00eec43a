// AddrBookLogic: groups of Local contacts and their members.
#include "AddrBookLogic.h"

#include "AddrBookLog.h"
#include "AddrBookSdkHandle.h"
#include "AddrBookSdkText.h"
#include "AddrBookTransaction.h"
#include "krvo_sdk.h"

namespace {

// The name a group already holds with that parent.
const int GROUP_NAME_USED = 18;

// The SDK ends an empty walk with KRVO_ERR_END; -1 is accepted as the same answer.
bool isEmptyWalk(int iMoveFirstResult)
{
    return iMoveFirstResult == KRVO_ERR_END || iMoveFirstResult == -1;
}

// Names are kept without surrounding blanks, so that " Family" is the same group name as
// "Family". A blank name is refused like an empty one, and one holding NUL, which the SDK
// would cut there, is refused as well.
bool groupNameUsable(QString& strName)
{
    // The trim works on the caller's own variable through the reference, so AddGroup and
    // UpdateGroup go on to compare and store the trimmed name, not the one they were given.
    strName = strName.trimmed();
    if (strName.isEmpty() || strName.contains(QChar(u'\0'))) {
        qCWarning(lcAddrBook, "group name is blank or holds a NUL character: refused");
        return false;
    }
    return true;
}

} // namespace

// Appends one heap-allocated group per entry of the SDK's set. An empty set gives 1, the same as a
// failed read, because the first move has nothing to stand on. When a read fails halfway, the
// groups appended before it stay in the list, so the caller has to delete the list's contents
// whatever the result.
int AddrBookLogic::GetGroups(QList<AddrBookGroup*>& listGroups, _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    ADDRBOOK_LOG_SCOPE();
    ADDRBOOK_HANDLE(groupSet, KRVO_PBSrv_AddrGroupSet_Release);
    int iResult = 0;
    {
        // The inner block ends this transaction as soon as the set is fetched; the walk below
        // opens its own.
        ADDRBOOK_TRANSACTION(transaction, enType);
        iResult = ADDRBOOK_SDK(KRVO_PBSrv_GetGroupList, enType, groupSet.Out());
    }
    if (iResult != 0 || !groupSet.Get()) {
        qCWarning(lcAddrBook, "KRVO_PBSrv_GetGroupList returned %li", long(iResult));
        return 1;
    }

    ADDRBOOK_TRANSACTION(transaction, enType);
    if (ADDRBOOK_SDK_WALK(KRVO_PBSrv_AddrGroupSet_MoveFirst, groupSet.Get()) != 0)
        return 1;

    KRVO_HANDLE hSet = groupSet.Get();
    do {
        auto* pGroup = new AddrBookGroup();
        char16_t* pszName = nullptr;
        // The reads stop at the first failure, and pszName is then still null unless the name call
        // itself set it.
        const bool bRead = ADDRBOOK_SDK(KRVO_PBSrv_AddrGroupSet_GetID, hSet, &pGroup->m_iID) == 0
            && ADDRBOOK_SDK(KRVO_PBSrv_AddrGroupSet_GetParentID, hSet, &pGroup->m_iParentID) == 0
            && ADDRBOOK_SDK(KRVO_PBSrv_AddrGroupSet_GetName, hSet, &pszName) == 0;
        // Taken before bRead is tested, so that a name buffer is handed over on the failing path
        // as well.
        pGroup->m_strName = AddrBookSdkText::Take(pszName);
        if (!bRead
            || ADDRBOOK_SDK(KRVO_PBSrv_AddrGroupSet_GetGroupSize, hSet, &pGroup->m_iMemberCount) != 0) {
            // This group is not in the list yet, so nobody else would delete it.
            delete pGroup;
            return 1;
        }
        listGroups.append(pGroup);
    } while (ADDRBOOK_SDK_WALK(KRVO_PBSrv_AddrGroupSet_MoveNext, hSet) == 0);
    return 0;
}

// The caller sets group.m_iID; parent, name and member count are filled in from the matching
// entry. When no group has that id the result is 1 and the other members keep their values.
int AddrBookLogic::GetGroupInfo(_KRVO_EN_PHONEBOOK_MEMORY enType, AddrBookGroup& group)
{
    ADDRBOOK_LOG_SCOPE();
    QList<AddrBookGroup*> listGroups;
    // The result can be ignored: after a failure the list is either empty or holds the groups read
    // so far, and a match among those is still valid.
    GetGroups(listGroups, enType);
    int iResult = 1;
    if (listGroups.isEmpty()) {
        qCWarning(lcAddrBook, "GetGroups in GetGroupInfo returns empty list");
    } else {
        for (const AddrBookGroup* pGroup : qAsConst(listGroups)) {
            if (pGroup->m_iID != group.m_iID)
                continue;
            group.m_iParentID = pGroup->m_iParentID;
            group.m_strName = pGroup->m_strName;
            group.m_iMemberCount = pGroup->m_iMemberCount;
            iResult = 0;
            break;
        }
        if (iResult != 0)
            qCWarning(lcAddrBook, "GetGroupInfo could not find the info for the given group id");
    }
    // Reached on every path, since GetGroups passes ownership of its groups to this method.
    qDeleteAll(listGroups);
    return iResult;
}

// Answers 0 when the name is free, 18 when it is taken and 1 when that cannot be found out. A
// clash needs both the same name, case included, and the same parent, so "Family" may exist once
// under each parent.
int AddrBookLogic::IsGroupAlreadyExists(_KRVO_EN_PHONEBOOK_MEMORY enType, QString strName,
                                        int iParentId, int iOwnGroupId)
{
    ADDRBOOK_LOG_SCOPE();
    ADDRBOOK_HANDLE(groupSet, KRVO_PBSrv_AddrGroupSet_Release);
    int iResult = 0;
    {
        ADDRBOOK_TRANSACTION(transaction, enType);
        iResult = ADDRBOOK_SDK(KRVO_PBSrv_GetGroupList, enType, groupSet.Out());
    }
    if (iResult != 0 || !groupSet.Get())
        return 1;

    KRVO_HANDLE hSet = groupSet.Get();
    const int iFirst = ADDRBOOK_SDK_WALK(KRVO_PBSrv_AddrGroupSet_MoveFirst, hSet);
    // No groups at all means that the name is free. This has to be told apart from a real failure,
    // or the very first group could never be added.
    if (isEmptyWalk(iFirst))
        return 0;
    if (iFirst != 0)
        return 1;

    // Names are compared as they are kept, without surrounding blanks: a name stored with
    // them by another program is still the same name.
    const QString strWanted = strName.trimmed();
    // Any read that fails means the name cannot be known to be free.
    do {
        char16_t* pszName = nullptr;
        if (ADDRBOOK_SDK(KRVO_PBSrv_AddrGroupSet_GetName, hSet, &pszName) != 0) {
            // Take is not reached on this path, so a buffer the call may have set is freed here.
            delete[] pszName;
            return 1;
        }
        const QString strStored = AddrBookSdkText::Take(pszName);
        int iStoredParent = -1;
        if (ADDRBOOK_SDK(KRVO_PBSrv_AddrGroupSet_GetParentID, hSet, &iStoredParent) != 0)
            return 1;
        if (strStored.trimmed() == strWanted && iStoredParent == iParentId) {
            if (iOwnGroupId == -1)
                return GROUP_NAME_USED;
            // Renaming group 4 from "Family" to "Family " finds its own entry: the trimmed names
            // match, the stored id is 4, and the walk goes on. Another group, say 7, with that
            // name and parent gives 18.
            int iStoredId = 0;
            if (ADDRBOOK_SDK(KRVO_PBSrv_AddrGroupSet_GetID, hSet, &iStoredId) != 0)
                return 1;
            if (iStoredId != iOwnGroupId)
                return GROUP_NAME_USED;
        }
    } while (ADDRBOOK_SDK_WALK(KRVO_PBSrv_AddrGroupSet_MoveNext, hSet) == 0);
    return 0;
}

// iNewId is meant to be used only after a result of 0. The name check's result is passed on
// unchanged, so a caller can tell a used name (18) from any other failure (1).
int AddrBookLogic::AddGroup(_KRVO_EN_PHONEBOOK_MEMORY enType, QString strName, int iParentId,
                            int& iNewId)
{
    ADDRBOOK_LOG_SCOPE();
    if (!groupNameUsable(strName))
        return 1;
    const int iExists = IsGroupAlreadyExists(enType, strName, iParentId);
    if (iExists != 0) {
        qCWarning(lcAddrBook, "IsGroupAlreadyExists returned %li", long(iExists));
        return iExists;
    }

    // Declared together with its release call, so that the early returns below need no clean-up of
    // their own.
    ADDRBOOK_HANDLE(group, KRVO_PBSrv_AddrGroup_Release);
    if (ADDRBOOK_SDK(KRVO_PBSrv_CreateAddrGroup, enType, group.Out()) != 0)
        return 1;
    if (ADDRBOOK_SDK(KRVO_PBSrv_AddrGroup_SetName, group.Get(), AddrBookSdkText::ToSdk(strName)) != 0)
        return 1;
    if (ADDRBOOK_SDK(KRVO_PBSrv_AddrGroup_SetParentID, group.Get(), iParentId) != 0)
        return 1;
    if (ADDRBOOK_SDK(KRVO_PBSrv_AddGroup, group.Get(), &iNewId) != 0)
        return 1;
    return 0;
}

// The new name is checked among the groups under iParentId, with iGroupId left out of the clash,
// so saving a group under its present name is accepted.
int AddrBookLogic::UpdateGroup(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId, QString strNewName,
                               int iParentId)
{
    ADDRBOOK_LOG_SCOPE();
    if (!groupNameUsable(strNewName))
        return 1;
    const int iExists = IsGroupAlreadyExists(enType, strNewName, iParentId, iGroupId);
    if (iExists != 0) {
        qCWarning(lcAddrBook, "IsGroupAlreadyExists returned %li", long(iExists));
        return iExists;
    }

    ADDRBOOK_HANDLE(group, KRVO_PBSrv_AddrGroup_Release);
    if (ADDRBOOK_SDK(KRVO_PBSrv_CreateAddrGroup, enType, group.Out()) != 0)
        return 1;
    if (ADDRBOOK_SDK(KRVO_PBSrv_AddrGroup_SetName, group.Get(), AddrBookSdkText::ToSdk(strNewName))
        != 0)
        return 1;
    // The group object only carries the new values; the id passed here selects the stored group
    // that receives them.
    if (ADDRBOOK_SDK(KRVO_PBSrv_UpdateGroup, group.Get(), iGroupId) != 0)
        return 1;
    return 0;
}

int AddrBookLogic::DelGroup(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId)
{
    ADDRBOOK_LOG_SCOPE();
    return ADDRBOOK_SDK(KRVO_PBSrv_DelGroup, iGroupId, enType) == 0 ? 0 : 1;
}

// The SDK takes the group id before the record id, the reverse of this method's order. Both are
// plain ints, so the compiler would not notice a swap.
int AddrBookLogic::AddAddrToGroup(_KRVO_EN_PHONEBOOK_MEMORY enType, int iRecordId, int iGroupId)
{
    ADDRBOOK_LOG_SCOPE();
    return ADDRBOOK_SDK(KRVO_PBSrv_AddAddrToGroup, iGroupId, iRecordId, enType) == 0 ? 0 : 1;
}

// Same argument order towards the SDK as in AddAddrToGroup: group first, then record.
int AddrBookLogic::RemoveAddrFromGroup(_KRVO_EN_PHONEBOOK_MEMORY enType, int iRecordId,
                                       int iGroupId)
{
    ADDRBOOK_LOG_SCOPE();
    return ADDRBOOK_SDK(KRVO_PBSrv_DelAddrFromGroup, iGroupId, iRecordId, enType) == 0 ? 0 : 1;
}
