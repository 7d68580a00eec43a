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
