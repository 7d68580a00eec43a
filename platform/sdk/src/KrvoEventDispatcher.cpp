#include "KrvoEventDispatcher.h"

#include "KrvoFaultInjector.h"
#include "KrvoHandleRegistry.h"
#include "KrvoProfiles.h"
#include "KrvoSdkContext.h"
#include "KrvoTransactionCounter.h"

#include <algorithm>

KrvoEventDispatcher& KrvoEventDispatcher::Instance()
{
    // Callbacks call back into the SDK: what they may use must outlive the event thread, so
    // it is made first and, as statics go, destroyed after this.
    KrvoSdkContext::Instance();
    KrvoHandleRegistry::Instance();
    KrvoProfileAllocations::Instance();
    KrvoTransactionCounter::Instance();
    KrvoFaultInjector::Instance();
    static KrvoEventDispatcher instance;
    return instance;
}

KrvoEventDispatcher::~KrvoEventDispatcher()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wakeup.notify_all();
    if (m_thread.joinable()) {
        if (m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
}

int KrvoEventDispatcher::Register(int channel, KRVO_EventCallback callback)
{
    if (channel < 0 || channel >= kChannelCount || !callback)
        return KRVO_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<KRVO_EventCallback>& list = m_callbacks[channel];
    if (std::find(list.begin(), list.end(), callback) == list.end())
        list.push_back(callback);
    return KRVO_OK;
}

int KrvoEventDispatcher::Unregister(int channel, KRVO_EventCallback callback)
{
    if (channel < 0 || channel >= kChannelCount || !callback)
        return KRVO_ERR_INVALID_ARG;
    std::unique_lock<std::mutex> lock(m_mutex);
    std::vector<KRVO_EventCallback>& list = m_callbacks[channel];
    auto it = std::find(list.begin(), list.end(), callback);
    if (it == list.end())
        return KRVO_ERR_NOT_FOUND;
    list.erase(it);
    if (m_thread.get_id() != std::this_thread::get_id())
        m_progress.wait(lock, [&] { return m_running != callback; });
    return KRVO_OK;
}

void KrvoEventDispatcher::startLocked()
{
    if (!m_thread.joinable())
        m_thread = std::thread(&KrvoEventDispatcher::run, this);
}

int KrvoEventDispatcher::Fire(int channel, int event)
{
    if (channel < 0 || channel >= kChannelCount)
        return KRVO_ERR_INVALID_ARG;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stop)
            return KRVO_ERR_FAILED;
        startLocked();
        m_queue.push_back(Event{channel, event});
        ++m_fired;
    }
    m_wakeup.notify_one();
    return KRVO_OK;
}

int KrvoEventDispatcher::WaitForIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id())
        return KRVO_ERR_FAILED;
    const std::uint64_t target = m_fired;
    m_progress.wait(lock, [&] { return m_delivered >= target || m_stop; });
    return KRVO_OK;
}

void KrvoEventDispatcher::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wakeup.wait(lock, [&] { return m_stop || !m_queue.empty(); });
        if (m_stop)
            break;
        const Event event = m_queue.front();
        m_queue.pop_front();
        // Walk by index against the live list: a callback unregistered meanwhile is skipped.
        std::vector<KRVO_EventCallback> pending = m_callbacks[event.channel];
        for (KRVO_EventCallback callback : pending) {
            const std::vector<KRVO_EventCallback>& live = m_callbacks[event.channel];
            if (std::find(live.begin(), live.end(), callback) == live.end())
                continue;
            m_running = callback;
            lock.unlock();
            callback(event.event, nullptr);
            lock.lock();
            m_running = nullptr;
            m_progress.notify_all();
        }
        ++m_delivered;
        m_progress.notify_all();
    }
    m_progress.notify_all();
}
