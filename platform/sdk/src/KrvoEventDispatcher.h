#ifndef KRVO_EVENT_DISPATCHER_H
#define KRVO_EVENT_DISPATCHER_H

#include "krvo_sdk.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// Delivers device events on a thread of its own, in the order they were fired, to every
// callback registered on the event's channel.
class KrvoEventDispatcher {
public:
    static constexpr int kChannelCount = 4;
    static KrvoEventDispatcher& Instance();
    ~KrvoEventDispatcher();

    int Register(int channel, KRVO_EventCallback callback);
    // Once this returns (off the event thread), the callback is not running and is not called again.
    int Unregister(int channel, KRVO_EventCallback callback);
    int Fire(int channel, int event);
    // Blocks until every event fired so far has been delivered. Fails on the event thread.
    int WaitForIdle();

private:
    struct Event {
        int channel;
        int event;
    };
    void run();
    void startLocked();

    std::mutex m_mutex;
    std::condition_variable m_wakeup;
    std::condition_variable m_progress;
    std::deque<Event> m_queue;
    std::vector<KRVO_EventCallback> m_callbacks[kChannelCount];
    KRVO_EventCallback m_running = nullptr;
    std::uint64_t m_fired = 0;
    std::uint64_t m_delivered = 0;
    bool m_stop = false;
    std::thread m_thread;
};

#endif
