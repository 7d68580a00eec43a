#ifndef KRVO_TRANSACTION_COUNTER_H
#define KRVO_TRANSACTION_COUNTER_H

#include <atomic>

// Phonebook transactions are brackets counted per thread and memory. They take no lock:
// a worker may hold one open while it waits for the GUI thread, which opens its own.
class KrvoTransactionCounter {
public:
    static KrvoTransactionCounter& Instance();

    int Begin(int memory);
    int End(int memory);
    // Depth of the calling thread's transactions on the memory.
    int Depth(int memory) const;
    int Counts(int memory, int* begins, int* ends) const;
    void Reset();

private:
    static int slot(int memory);
    std::atomic<int> m_begins[3] = {};
    std::atomic<int> m_ends[3] = {};
};

#endif
