#ifndef KRVO_HANDLE_REGISTRY_H
#define KRVO_HANDLE_REGISTRY_H

#include "krvo_sdk.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

enum class KrvoHandleType { RecordSet, Record, GroupSet, Group, Profile };

// Base of every object handed out as a KRVO_HANDLE. Its mutex serialises threads that
// use the same handle at once.
struct KrvoHandleObject {
    virtual ~KrvoHandleObject() = default;
    virtual KrvoHandleType Type() const = 0;
    std::mutex m_mutex;
};

// Live handles. Handle values are never reused, so a released handle stays unknown, and a
// handle of one kind is refused where another kind is expected. Objects are shared: a
// release while another thread still works on the object frees it when that thread is done.
class KrvoHandleRegistry {
public:
    static KrvoHandleRegistry& Instance();

    KRVO_HANDLE Add(std::shared_ptr<KrvoHandleObject> object);
    std::shared_ptr<KrvoHandleObject> Find(KRVO_HANDLE handle, KrvoHandleType type);
    bool Remove(KRVO_HANDLE handle, KrvoHandleType type);

    template <class T>
    std::shared_ptr<T> Get(KRVO_HANDLE handle)
    {
        return std::static_pointer_cast<T>(Find(handle, T::kType));
    }

private:
    std::mutex m_mutex;
    std::uintptr_t m_next = 0x4b520010;
    std::unordered_map<std::uintptr_t, std::shared_ptr<KrvoHandleObject>> m_objects;
};

#endif
