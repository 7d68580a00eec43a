#include "KrvoHandleRegistry.h"

KrvoHandleRegistry& KrvoHandleRegistry::Instance()
{
    static KrvoHandleRegistry instance;
    return instance;
}

KRVO_HANDLE KrvoHandleRegistry::Add(std::shared_ptr<KrvoHandleObject> object)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_next += 16;
    m_objects.emplace(m_next, std::move(object));
    return reinterpret_cast<KRVO_HANDLE>(m_next);
}

std::shared_ptr<KrvoHandleObject> KrvoHandleRegistry::Find(KRVO_HANDLE handle, KrvoHandleType type)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_objects.find(reinterpret_cast<std::uintptr_t>(handle));
    if (it == m_objects.end() || it->second->Type() != type)
        return nullptr;
    return it->second;
}

bool KrvoHandleRegistry::Remove(KRVO_HANDLE handle, KrvoHandleType type)
{
    std::shared_ptr<KrvoHandleObject> dropped;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_objects.find(reinterpret_cast<std::uintptr_t>(handle));
    if (it == m_objects.end() || it->second->Type() != type)
        return false;
    dropped = std::move(it->second);
    m_objects.erase(it);
    return true;
}
