#ifndef KRVO_API_HELPERS_H
#define KRVO_API_HELPERS_H

#include "KrvoFaultInjector.h"
#include "KrvoHandles.h"
#include "KrvoProfiles.h"
#include "KrvoSdkContext.h"
#include "krvo_sdk.h"

// Helpers shared by the C entry points.
namespace KrvoApi {

inline KrvoSdkContext& Context()
{
    return KrvoSdkContext::Instance();
}

inline KrvoDeviceState DeviceState()
{
    return Context().Device().State();
}

// KRVO_OK when the memory exists and can be used now.
inline int CheckAvailable(int memory)
{
    if (!KrvoIsMemory(memory))
        return KRVO_ERR_INVALID_ARG;
    return DeviceState().MemoryAvailable(memory) ? KRVO_OK : KRVO_ERR_NO_MEMORY;
}

// CheckAvailable for calls whose other arguments must be sound first.
inline int CheckArgumentsAndMemory(bool argumentsSound, int memory)
{
    return argumentsSound ? CheckAvailable(memory) : KRVO_ERR_INVALID_ARG;
}

inline KrvoHandleRegistry& Handles()
{
    return KrvoHandleRegistry::Instance();
}

// Runs work on the handle's object, locked against other threads using the same handle.
// KRVO_ERR_BAD_HANDLE when the handle is not a live one of that kind.
template <class Object, class Work>
int WithHandle(KRVO_HANDLE handle, Work work)
{
    const std::shared_ptr<Object> object = Handles().Get<Object>(handle);
    if (!object)
        return KRVO_ERR_BAD_HANDLE;
    std::lock_guard<std::mutex> lock(object->m_mutex);
    return work(*object);
}

// Reads the item a set's walk stands on; KRVO_ERR_END before MoveFirst or past the last item.
template <class Set, class Read>
int ReadCurrent(KRVO_HANDLE handle, Read read)
{
    return WithHandle<Set>(handle, [&](Set& set) -> int {
        const auto* item = set.Current();
        if (!item)
            return KRVO_ERR_END;
        read(*item);
        return KRVO_OK;
    });
}

template <class Object>
int ReleaseHandle(KRVO_HANDLE handle)
{
    return Handles().Remove(handle, Object::kType) ? KRVO_OK : KRVO_ERR_BAD_HANDLE;
}

inline std::vector<KrvoFieldSpec> Profile(int memory)
{
    return KrvoProfiles::ForMemory(memory, DeviceState().simType);
}

// A record with an empty value for every field of the profile.
inline KrvoStoredRecord EmptyRecord(const std::vector<KrvoFieldSpec>& profile)
{
    KrvoStoredRecord record;
    for (const KrvoFieldSpec& field : profile)
        record.values[field.key] = std::u16string();
    return record;
}

// Only the profile's fields of a stored record, so that a record handle writes back no more.
inline KrvoStoredRecord ProfileView(const KrvoStoredRecord& stored, const std::vector<KrvoFieldSpec>& profile)
{
    KrvoStoredRecord record = EmptyRecord(profile);
    record.id = stored.id;
    for (auto& entry : record.values) {
        auto found = stored.values.find(entry.first);
        if (found != stored.values.end())
            entry.second = found->second;
    }
    return record;
}

}

#endif
