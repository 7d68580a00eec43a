// Profiles, transactions, record sets, records, capacity and the memory list.
#include "KrvoApi.h"
#include "KrvoNameCoding.h"
#include "KrvoText.h"
#include "KrvoTransactionCounter.h"

using namespace KrvoApi;

namespace {
// A key the record does not hold is an argument error and leaves the output alone. A key with an
// empty text is found and gives a copy of that empty text.
int valueOf(const KrvoStoredRecord& record, const char* key, char16_t** value)
{
    auto found = record.values.find(key);
    if (found == record.values.end())
        return KRVO_ERR_INVALID_ARG;
    *value = KrvoText::NewCopy(found->second);
    return KRVO_OK;
}

// The length the memory counts against the field's limit: coded bytes for the SIM's names,
// UTF-16 units elsewhere.
size_t storedLength(int memory, const KrvoFieldSpec& field, const char16_t* value, size_t units, int productType)
{
    if (!KrvoProfiles::CountsCodedBytes(memory, field))
        return units;
    // Product type 1 passes false and every other type true, in the argument that the coding judge
    // below fills from notGsmProduct. The same name can therefore have a different length after
    // the product type changes.
    return size_t(KrvoNameCoding::CodedLength(value, units, productType != 1, false));
}

int setValue(KrvoRecord& record, const char* key, const char16_t* value)
{
    // SIM type and product type are taken from one state, so the profile and the length rule
    // belong to the same device.
    const KrvoDeviceState state = DeviceState();
    const std::vector<KrvoFieldSpec> profile = KrvoProfiles::ForMemory(record.m_memory, state.simType);
    // The key is checked against the profile of the present SIM type and not against the keys the
    // record already holds, so a record created under another SIM type follows the current fields.
    const KrvoFieldSpec* field = KrvoProfiles::Find(profile, key);
    if (!field)
        return KRVO_ERR_INVALID_ARG;
    const size_t units = KrvoText::Length(value);
    // A value may fill the field exactly: with a limit of 20 a stored length of 20 passes and 21
    // is refused. The record is changed only after this check.
    if (storedLength(record.m_memory, *field, value, units, state.productType) > size_t(field->maxLen))
        return KRVO_ERR_TOO_LONG;
    record.m_record.values[field->key] = std::u16string(value, units);
    return KRVO_OK;
}

int addRecord(KrvoRecord& record, int* newId)
{
    // The memory was checked when the record object was made, but its state may have changed
    // since, so it is checked again before the store is written.
    if (const int check = CheckAvailable(record.m_memory); check != KRVO_OK)
        return check;
    // The limit comes from the device state and not from the store, so it is handed over with each
    // add and a changed capacity counts from the next call.
    const int capacity = DeviceState().Capacity(record.m_memory);
    // The store writes into a local id, so a failed add changes neither the record object nor the
    // caller's newId.
    int id = 0;
    const int result = Context().Store().AddRecord(record.m_memory, record.m_record, capacity, id);
    if (result != KRVO_OK)
        return result;
    // The object takes over its new id but stays open, still separate from the stored record.
    record.m_record.id = id;
    *newId = id;
    return KRVO_OK;
}

// Wraps the values in a new record object bound to the memory. Both fetched and newly created
// records come through here, so both are used and released in the same way.
KRVO_HANDLE addRecordHandle(int memory, const KrvoStoredRecord& values)
{
    auto record = std::make_shared<KrvoRecord>();
    record->m_memory = memory;
    record->m_record = values;
    return Handles().Add(record);
}
}

// ---- profiles ----

int KRVO_PBSrv_GetProfile(int memory, PBProfileEntry** profile, int* count)
{
    KRVO_FAULT_POINT();
    // Only the memory number has to be valid; availability is not asked for here, unlike in the
    // record calls.
    if (!profile || !count || !KrvoIsMemory(memory))
        return KRVO_ERR_INVALID_ARG;
    // The array is made under the memory's number and must be released with that same number,
    // since ProfileRelease passes both on.
    const std::vector<KrvoFieldSpec> fields = Profile(memory);
    *profile = KrvoProfileAllocations::Instance().Make(memory, fields);
    *count = int(fields.size());
    return KRVO_OK;
}

int KRVO_PBSrv_ProfileRelease(int memory, PBProfileEntry** profile)
{
    // The fault is handled by hand here because the caller's array needs care: a caller told that
    // the release failed still holds the pointer, so the array is set aside instead of freed.
    // KRVO_Sim_ClearFaults frees those arrays later.
    int faultResult = 0;
    if (KrvoFaultInjector::Instance().Take(__func__, faultResult)) {
        if (profile && *profile)
            KrvoProfileAllocations::Instance().SetAside(memory, *profile);
        return faultResult;
    }
    if (!profile || !*profile || !KrvoIsMemory(memory))
        return KRVO_ERR_INVALID_ARG;
    const int result = KrvoProfileAllocations::Instance().Release(memory, *profile);
    // The caller's pointer is cleared only when the release succeeded, so a second call with the
    // same variable finds null and is refused.
    if (result == KRVO_OK)
        *profile = nullptr;
    return result;
}

// ---- transactions ----

int KRVO_PBSrv_BeginTransaction(int memory)
{
    KRVO_FAULT_POINT();
    // Transactions go straight to the counter: they neither touch the store nor hold back or undo
    // any write.
    return KrvoTransactionCounter::Instance().Begin(memory);
}

int KRVO_PBSrv_EndTransaction(int memory)
{
    KRVO_FAULT_POINT();
    return KrvoTransactionCounter::Instance().End(memory);
}

// ---- record sets ----

int KRVO_PBSrv_GetAddrRecList(int memory, KRVO_HANDLE* recordSet)
{
    KRVO_FAULT_POINT();
    if (const int check = CheckArgumentsAndMemory(recordSet != nullptr, memory); check != KRVO_OK)
        return check;
    // The records are fetched into a list of their own, so the set is a picture of this moment;
    // records added or deleted later do not change it.
    std::vector<KrvoStoredRecord> stored;
    const int result = Context().Store().ListRecords(memory, stored);
    if (result != KRVO_OK)
        return result;
    auto set = std::make_shared<KrvoRecordSet>();
    set->m_memory = memory;
    // One profile supplies the keys and the view of every record, so the fields agree even if the
    // SIM type changes meanwhile.
    const std::vector<KrvoFieldSpec> profile = Profile(memory);
    set->m_keys = KrvoProfiles::KeysOf(profile);
    set->m_items.reserve(stored.size());
    for (const KrvoStoredRecord& record : stored)
        set->m_items.push_back(ProfileView(record, profile));
    *recordSet = Handles().Add(set);
    return KRVO_OK;
}

int KRVO_PBSrv_AddrRecordSet_MoveFirst(KRVO_HANDLE recordSet)
{
    KRVO_FAULT_POINT();
    return WithHandle<KrvoRecordSet>(recordSet, [](KrvoRecordSet& set) { return set.MoveFirst(); });
}

int KRVO_PBSrv_AddrRecordSet_MoveNext(KRVO_HANDLE recordSet)
{
    KRVO_FAULT_POINT();
    return WithHandle<KrvoRecordSet>(recordSet, [](KrvoRecordSet& set) { return set.MoveNext(); });
}

int KRVO_PBSrv_AddrRecordSet_GetID(KRVO_HANDLE recordSet, int* id)
{
    KRVO_FAULT_POINT();
    if (!id)
        return KRVO_ERR_INVALID_ARG;
    return ReadCurrent<KrvoRecordSet>(recordSet, [&](const KrvoStoredRecord& record) { *id = record.id; });
}

int KRVO_PBSrv_AddrRecordSet_GetValue(KRVO_HANDLE recordSet, const char* key, char16_t** value)
{
    KRVO_FAULT_POINT();
    if (!key || !value)
        return KRVO_ERR_INVALID_ARG;
    // The value lookup can fail for an unknown key, so its result has to be passed on. A position
    // without a record gives KRVO_ERR_END, which differs from the argument error for an unknown
    // key.
    return WithHandle<KrvoRecordSet>(recordSet, [&](KrvoRecordSet& set) -> int {
        const KrvoStoredRecord* record = set.Current();
        return record ? valueOf(*record, key, value) : KRVO_ERR_END;
    });
}

int KRVO_PBSrv_AddrRecordSet_GetAddrRecordCount(KRVO_HANDLE recordSet, int* count)
{
    KRVO_FAULT_POINT();
    if (!count)
        return KRVO_ERR_INVALID_ARG;
    return WithHandle<KrvoRecordSet>(recordSet, [&](KrvoRecordSet& set) -> int {
        *count = int(set.Count());
        return KRVO_OK;
    });
}

int KRVO_PBSrv_AddrRecordSet_Release(KRVO_HANDLE recordSet)
{
    KRVO_FAULT_POINT();
    return ReleaseHandle<KrvoRecordSet>(recordSet);
}

// ---- records ----

int KRVO_PBSrv_GetAddrRecord(int id, int memory, KRVO_HANDLE* record)
{
    KRVO_FAULT_POINT();
    if (const int check = CheckArgumentsAndMemory(record != nullptr, memory); check != KRVO_OK)
        return check;
    // The handle gets values of its own: changing them does not touch the store until
    // UpdateAddrRec is called.
    KrvoStoredRecord stored;
    const int result = Context().Store().GetRecord(memory, id, stored);
    if (result != KRVO_OK)
        return result;
    *record = addRecordHandle(memory, ProfileView(stored, Profile(memory)));
    return KRVO_OK;
}

int KRVO_PBSrv_CreateAddrRecord(int memory, KRVO_HANDLE* record)
{
    KRVO_FAULT_POINT();
    // Nothing is stored yet. The new object starts with the profile's empty record, and an id
    // exists only once AddAddrRec has succeeded.
    if (const int check = CheckArgumentsAndMemory(record != nullptr, memory); check != KRVO_OK)
        return check;
    *record = addRecordHandle(memory, EmptyRecord(Profile(memory)));
    return KRVO_OK;
}

int KRVO_PBSrv_AddAddrRec(KRVO_HANDLE record, int* newId)
{
    KRVO_FAULT_POINT();
    if (!newId)
        return KRVO_ERR_INVALID_ARG;
    return WithHandle<KrvoRecord>(record, [&](KrvoRecord& object) { return addRecord(object, newId); });
}

int KRVO_PBSrv_UpdateAddrRec(KRVO_HANDLE record, int id)
{
    KRVO_FAULT_POINT();
    // The id argument names the stored record to overwrite, while the handle supplies the memory
    // and the values. A record read under one id can thus be written over another in the same
    // memory.
    return WithHandle<KrvoRecord>(record, [&](KrvoRecord& object) {
        if (const int check = CheckAvailable(object.m_memory); check != KRVO_OK)
            return check;
        return Context().Store().UpdateRecord(object.m_memory, id, object.m_record);
    });
}

int KRVO_PBSrv_DelAddrRec(int id, int memory)
{
    KRVO_FAULT_POINT();
    if (const int check = CheckAvailable(memory); check != KRVO_OK)
        return check;
    return Context().Store().DeleteRecord(memory, id);
}

int KRVO_PBSrv_AddrRecord_GetValue(KRVO_HANDLE record, const char* key, char16_t** value)
{
    KRVO_FAULT_POINT();
    if (!key || !value)
        return KRVO_ERR_INVALID_ARG;
    // Reads the object's own values, including those set but not yet written to the store.
    return WithHandle<KrvoRecord>(record, [&](KrvoRecord& object) { return valueOf(object.m_record, key, value); });
}

int KRVO_PBSrv_AddrRecord_SetValue(KRVO_HANDLE record, const char* key, const char16_t* value)
{
    KRVO_FAULT_POINT();
    if (!key || !value)
        return KRVO_ERR_INVALID_ARG;
    // Changes only the object; AddAddrRec or UpdateAddrRec has to follow for the value to be
    // stored.
    return WithHandle<KrvoRecord>(record, [&](KrvoRecord& object) { return setValue(object, key, value); });
}

int KRVO_PBSrv_AddrRecord_Release(KRVO_HANDLE record)
{
    KRVO_FAULT_POINT();
    return ReleaseHandle<KrvoRecord>(record);
}

// ---- capacity ----

int KRVO_PBSrv_GetCapacity(int memory, int* capacity)
{
    KRVO_FAULT_POINT();
    if (const int check = CheckArgumentsAndMemory(capacity != nullptr, memory); check != KRVO_OK)
        return check;
    *capacity = DeviceState().Capacity(memory);
    return KRVO_OK;
}

int KRVO_PBSrv_GetSize(int memory, int* used)
{
    KRVO_FAULT_POINT();
    if (const int check = CheckArgumentsAndMemory(used != nullptr, memory); check != KRVO_OK)
        return check;
    return Context().Store().CountRecords(memory, *used);
}

// ---- coding and memories ----

int KRVO_PBSrv_PBContentCodingJudge(const char16_t* text, int length, int notGsmProduct, bool all, short* coded)
{
    KRVO_FAULT_POINT();
    // A null text is accepted with length 0 only; a negative length is refused before it is cast
    // to size_t.
    if (!coded || length < 0 || (!text && length > 0))
        return KRVO_ERR_INVALID_ARG;
    // The result is capped because the output is a short: 40000 bytes are reported as 32767, where
    // a plain cast to 16 bits would give -25536.
    const int bytes = KrvoNameCoding::CodedLength(text, size_t(length), notGsmProduct != 0, all);
    *coded = short(bytes > 32767 ? 32767 : bytes);
    return KRVO_OK;
}

int KRVO_PBSrv_PBGetMemoryListType(unsigned short* list, unsigned short* count)
{
    KRVO_FAULT_POINT();
    if (!count)
        return KRVO_ERR_INVALID_ARG;
    const KrvoDeviceState state = DeviceState();
    // Two places are enough because only the SIM and ME memories are tested, the SIM first. The
    // Local memory is never listed.
    unsigned short memories[2];
    unsigned short available = 0;
    if (state.MemoryAvailable(PB_MEM_SIM))
        memories[available++] = PB_MEM_SIM;
    if (state.MemoryAvailable(PB_MEM_ME))
        memories[available++] = PB_MEM_ME;
    // With a null list the call is a question for the size, and the value that count held on entry
    // is ignored.
    if (!list) {
        *count = available;
        return KRVO_OK;
    }
    unsigned short written = 0;
    // On entry count is the room in the list, on return the number written. With both memories
    // available and room for 1, only the SIM is written, count stays 1 and the result is still
    // KRVO_OK.
    while (written < available && written < *count) {
        list[written] = memories[written];
        ++written;
    }
    *count = written;
    return KRVO_OK;
}
