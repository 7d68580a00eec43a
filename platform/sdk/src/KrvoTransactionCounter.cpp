#include "KrvoTransactionCounter.h"

#include "krvo_sdk.h"

namespace {
thread_local int t_depth[3] = {0, 0, 0};
}

KrvoTransactionCounter& KrvoTransactionCounter::Instance()
{
    static KrvoTransactionCounter instance;
    return instance;
}

int KrvoTransactionCounter::slot(int memory)
{
    switch (memory) {
    case PB_MEM_SIM: return 0;
    case PB_MEM_ME: return 1;
    case PB_MEM_LOCAL: return 2;
    default: return -1;
    }
}

int KrvoTransactionCounter::Begin(int memory)
{
    const int s = slot(memory);
    if (s < 0)
        return KRVO_ERR_INVALID_ARG;
    ++t_depth[s];
    ++m_begins[s];
    return KRVO_OK;
}

int KrvoTransactionCounter::End(int memory)
{
    const int s = slot(memory);
    if (s < 0)
        return KRVO_ERR_INVALID_ARG;
    if (t_depth[s] == 0)
        return KRVO_ERR_FAILED;
    --t_depth[s];
    ++m_ends[s];
    return KRVO_OK;
}

int KrvoTransactionCounter::Depth(int memory) const
{
    const int s = slot(memory);
    return s < 0 ? 0 : t_depth[s];
}

int KrvoTransactionCounter::Counts(int memory, int* begins, int* ends) const
{
    const int s = slot(memory);
    if (s < 0 || !begins || !ends)
        return KRVO_ERR_INVALID_ARG;
    *begins = m_begins[s];
    *ends = m_ends[s];
    return KRVO_OK;
}

void KrvoTransactionCounter::Reset()
{
    for (int s = 0; s < 3; ++s) {
        m_begins[s] = 0;
        m_ends[s] = 0;
    }
}
