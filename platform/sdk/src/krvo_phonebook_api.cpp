// Profiles, transactions, record sets, records, capacity and the memory list.
#include "KrvoApi.h"
#include "KrvoNameCoding.h"
#include "KrvoText.h"
#include "KrvoTransactionCounter.h"

using namespace KrvoApi;

namespace {
KrvoHandleRegistry& handles()
{
    return KrvoHandleRegistry::Instance();
}

int valueOf(const KrvoStoredRecord& record, const char* key, char16_t** value)
{
    if (!key || !value)
        return KRVO_ERR_INVALID_ARG;
    auto found = record.values.find(key);
    if (found == record.values.end())
        return KRVO_ERR_INVALID_ARG;
    *value = KrvoText::NewCopy(found->second);
    return KRVO_OK;
}
}

// ---- profiles ----

int KRVO_PBSrv_GetProfile(int memory, PBProfileEntry** profile, int* count)
{
    KRVO_FAULT_POINT();
    if (!profile || !count || !KrvoIsMemory(memory))
        return KRVO_ERR_INVALID_ARG;
    const std::vector<KrvoFieldSpec> fields = Profile(memory);
    *profile = KrvoProfileAllocations::Instance().Make(memory, fields);
    *count = int(fields.size());
    return KRVO_OK;
}

int KRVO_PBSrv_ProfileRelease(int memory, PBProfileEntry** profile)
{
    KRVO_FAULT_POINT();
    if (!profile || !*profile || !KrvoIsMemory(memory))
        return KRVO_ERR_INVALID_ARG;
    const int result = KrvoProfileAllocations::Instance().Release(memory, *profile);
    if (result == KRVO_OK)
        *profile = nullptr;
    return result;
}

// ---- transactions ----

int KRVO_PBSrv_BeginTransaction(int memory)
{
    KRVO_FAULT_POINT();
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
    if (!recordSet)
        return KRVO_ERR_INVALID_ARG;
    const int available = CheckAvailable(memory);
    if (available != KRVO_OK)
        return available;
    auto set = std::make_shared<KrvoRecordSet>();
    set->m_memory = memory;
    const std::vector<KrvoFieldSpec> profile = Profile(memory);
    set->m_keys = KrvoProfiles::KeysOf(profile);
    std::vector<KrvoStoredRecord> stored;
    const int result = Context().Store().ListRecords(memory, stored);
    if (result != KRVO_OK)
        return result;
    set->m_records.reserve(stored.size());
    for (const KrvoStoredRecord& record : stored)
        set->m_records.push_back(ProfileView(record, profile));
    *recordSet = handles().Add(set);
    return KRVO_OK;
}

int KRVO_PBSrv_AddrRecordSet_MoveFirst(KRVO_HANDLE recordSet)
{
    KRVO_FAULT_POINT();
    auto set = handles().Get<KrvoRecordSet>(recordSet);
    if (!set)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(set->m_mutex);
    if (set->m_records.empty()) {
        set->m_current = -1;
        return KRVO_ERR_END;
    }
    set->m_current = 0;
    return KRVO_OK;
}

int KRVO_PBSrv_AddrRecordSet_MoveNext(KRVO_HANDLE recordSet)
{
    KRVO_FAULT_POINT();
    auto set = handles().Get<KrvoRecordSet>(recordSet);
    if (!set)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(set->m_mutex);
    if (set->m_current < 0)
        return KRVO_ERR_END;
    if (size_t(set->m_current) + 1 >= set->m_records.size()) {
        set->m_current = int(set->m_records.size());
        return KRVO_ERR_END;
    }
    ++set->m_current;
    return KRVO_OK;
}

int KRVO_PBSrv_AddrRecordSet_GetID(KRVO_HANDLE recordSet, int* id)
{
    KRVO_FAULT_POINT();
    if (!id)
        return KRVO_ERR_INVALID_ARG;
    auto set = handles().Get<KrvoRecordSet>(recordSet);
    if (!set)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(set->m_mutex);
    if (set->m_current < 0 || size_t(set->m_current) >= set->m_records.size())
        return KRVO_ERR_END;
    *id = set->m_records[size_t(set->m_current)].id;
    return KRVO_OK;
}

int KRVO_PBSrv_AddrRecordSet_GetValue(KRVO_HANDLE recordSet, const char* key, char16_t** value)
{
    KRVO_FAULT_POINT();
    if (!key || !value)
        return KRVO_ERR_INVALID_ARG;
    auto set = handles().Get<KrvoRecordSet>(recordSet);
    if (!set)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(set->m_mutex);
    if (set->m_current < 0 || size_t(set->m_current) >= set->m_records.size())
        return KRVO_ERR_END;
    return valueOf(set->m_records[size_t(set->m_current)], key, value);
}

int KRVO_PBSrv_AddrRecordSet_GetAddrRecordCount(KRVO_HANDLE recordSet, int* count)
{
    KRVO_FAULT_POINT();
    if (!count)
        return KRVO_ERR_INVALID_ARG;
    auto set = handles().Get<KrvoRecordSet>(recordSet);
    if (!set)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(set->m_mutex);
    *count = int(set->m_records.size());
    return KRVO_OK;
}

int KRVO_PBSrv_AddrRecordSet_Release(KRVO_HANDLE recordSet)
{
    KRVO_FAULT_POINT();
    return handles().Remove(recordSet, KrvoHandleType::RecordSet) ? KRVO_OK : KRVO_ERR_BAD_HANDLE;
}

// ---- records ----

int KRVO_PBSrv_GetAddrRecord(int id, int memory, KRVO_HANDLE* record)
{
    KRVO_FAULT_POINT();
    if (!record)
        return KRVO_ERR_INVALID_ARG;
    const int available = CheckAvailable(memory);
    if (available != KRVO_OK)
        return available;
    KrvoStoredRecord stored;
    const int result = Context().Store().GetRecord(memory, id, stored);
    if (result != KRVO_OK)
        return result;
    auto object = std::make_shared<KrvoRecord>();
    object->m_memory = memory;
    object->m_record = ProfileView(stored, Profile(memory));
    *record = handles().Add(object);
    return KRVO_OK;
}

int KRVO_PBSrv_CreateAddrRecord(int memory, KRVO_HANDLE* record)
{
    KRVO_FAULT_POINT();
    if (!record)
        return KRVO_ERR_INVALID_ARG;
    const int available = CheckAvailable(memory);
    if (available != KRVO_OK)
        return available;
    auto object = std::make_shared<KrvoRecord>();
    object->m_memory = memory;
    object->m_record = EmptyRecord(Profile(memory));
    *record = handles().Add(object);
    return KRVO_OK;
}

int KRVO_PBSrv_AddAddrRec(KRVO_HANDLE record, int* newId)
{
    KRVO_FAULT_POINT();
    if (!newId)
        return KRVO_ERR_INVALID_ARG;
    auto object = handles().Get<KrvoRecord>(record);
    if (!object)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(object->m_mutex);
    const int available = CheckAvailable(object->m_memory);
    if (available != KRVO_OK)
        return available;
    const int capacity = DeviceState().Capacity(object->m_memory);
    int id = 0;
    const int result = Context().Store().AddRecord(object->m_memory, object->m_record, capacity, id);
    if (result != KRVO_OK)
        return result;
    object->m_record.id = id;
    *newId = id;
    return KRVO_OK;
}

int KRVO_PBSrv_UpdateAddrRec(KRVO_HANDLE record, int id)
{
    KRVO_FAULT_POINT();
    auto object = handles().Get<KrvoRecord>(record);
    if (!object)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(object->m_mutex);
    const int available = CheckAvailable(object->m_memory);
    if (available != KRVO_OK)
        return available;
    return Context().Store().UpdateRecord(object->m_memory, id, object->m_record);
}

int KRVO_PBSrv_DelAddrRec(int id, int memory)
{
    KRVO_FAULT_POINT();
    const int available = CheckAvailable(memory);
    if (available != KRVO_OK)
        return available;
    return Context().Store().DeleteRecord(memory, id);
}

int KRVO_PBSrv_AddrRecord_GetValue(KRVO_HANDLE record, const char* key, char16_t** value)
{
    KRVO_FAULT_POINT();
    if (!key || !value)
        return KRVO_ERR_INVALID_ARG;
    auto object = handles().Get<KrvoRecord>(record);
    if (!object)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(object->m_mutex);
    return valueOf(object->m_record, key, value);
}

int KRVO_PBSrv_AddrRecord_SetValue(KRVO_HANDLE record, const char* key, const char16_t* value)
{
    KRVO_FAULT_POINT();
    if (!key || !value)
        return KRVO_ERR_INVALID_ARG;
    auto object = handles().Get<KrvoRecord>(record);
    if (!object)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(object->m_mutex);
    const KrvoDeviceState state = DeviceState();
    const std::vector<KrvoFieldSpec> profile = KrvoProfiles::ForMemory(object->m_memory, state.simType);
    const KrvoFieldSpec* field = KrvoProfiles::Find(profile, key);
    if (!field)
        return KRVO_ERR_INVALID_ARG;
    const size_t units = KrvoText::Length(value);
    const size_t length = KrvoProfiles::CountsCodedBytes(object->m_memory, *field)
        ? size_t(KrvoNameCoding::CodedLength(value, units, state.productType != 1, false))
        : units;
    if (length > size_t(field->maxLen))
        return KRVO_ERR_TOO_LONG;
    object->m_record.values[field->key] = std::u16string(value, units);
    return KRVO_OK;
}

int KRVO_PBSrv_AddrRecord_Release(KRVO_HANDLE record)
{
    KRVO_FAULT_POINT();
    return handles().Remove(record, KrvoHandleType::Record) ? KRVO_OK : KRVO_ERR_BAD_HANDLE;
}

// ---- capacity ----

int KRVO_PBSrv_GetCapacity(int memory, int* capacity)
{
    KRVO_FAULT_POINT();
    if (!capacity)
        return KRVO_ERR_INVALID_ARG;
    const int available = CheckAvailable(memory);
    if (available != KRVO_OK)
        return available;
    *capacity = DeviceState().Capacity(memory);
    return KRVO_OK;
}

int KRVO_PBSrv_GetSize(int memory, int* used)
{
    KRVO_FAULT_POINT();
    if (!used)
        return KRVO_ERR_INVALID_ARG;
    const int available = CheckAvailable(memory);
    if (available != KRVO_OK)
        return available;
    return Context().Store().CountRecords(memory, *used);
}

// ---- coding and memories ----

int KRVO_PBSrv_PBContentCodingJudge(const char16_t* text, int length, int notGsmProduct, bool all, short* coded)
{
    KRVO_FAULT_POINT();
    if (!coded || length < 0 || (!text && length > 0))
        return KRVO_ERR_INVALID_ARG;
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
    unsigned short memories[2];
    unsigned short available = 0;
    if (state.MemoryAvailable(PB_MEM_SIM))
        memories[available++] = PB_MEM_SIM;
    if (state.MemoryAvailable(PB_MEM_ME))
        memories[available++] = PB_MEM_ME;
    if (!list) {
        *count = available;
        return KRVO_OK;
    }
    unsigned short written = 0;
    while (written < available && written < *count) {
        list[written] = memories[written];
        ++written;
    }
    *count = written;
    return KRVO_OK;
}
