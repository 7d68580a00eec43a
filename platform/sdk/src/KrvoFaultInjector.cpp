#include "KrvoFaultInjector.h"

#include "krvo_sdk.h"

KrvoFaultInjector& KrvoFaultInjector::Instance()
{
    static KrvoFaultInjector instance;
    return instance;
}

int KrvoFaultInjector::Set(const char* function, int result, int times)
{
    if (!function || !*function || times == 0 || times < -1)
        return KRVO_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (result == 0)
        m_faults.erase(function);
    else
        m_faults[function] = Fault{result, times};
    m_any = !m_faults.empty();
    return KRVO_OK;
}

void KrvoFaultInjector::ClearAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.clear();
    m_any = false;
}

bool KrvoFaultInjector::Take(const char* function, int& result)
{
    if (!m_any)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_faults.find(function);
    if (it == m_faults.end())
        return false;
    result = it->second.result;
    if (it->second.remaining > 0 && --it->second.remaining == 0)
        m_faults.erase(it);
    m_any = !m_faults.empty();
    return true;
}
