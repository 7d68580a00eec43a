#ifndef KRVO_FAULT_INJECTOR_H
#define KRVO_FAULT_INJECTOR_H

#include <atomic>
#include <map>
#include <mutex>
#include <string>

// Test faults: a named SDK function answers with a given result instead of doing its work.
class KrvoFaultInjector {
public:
    static KrvoFaultInjector& Instance();

    // times -1: until cleared; result 0 clears the function's fault.
    int Set(const char* function, int result, int times);
    void ClearAll();
    // True when the function has a pending fault; result then holds what it returns.
    bool Take(const char* function, int& result);

private:
    struct Fault {
        int result = 0;
        int remaining = -1;
    };
    std::mutex m_mutex;
    std::map<std::string, Fault> m_faults;
    std::atomic<bool> m_any{false};
};

// First statement of every KRVO_ function.
#define KRVO_FAULT_POINT()                                               \
    do {                                                                 \
        int krvoFaultResult_ = 0;                                        \
        if (KrvoFaultInjector::Instance().Take(__func__, krvoFaultResult_)) \
            return krvoFaultResult_;                                     \
    } while (0)

#endif
