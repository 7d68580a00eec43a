#ifndef ADDRBOOKTRANSACTION_H
#define ADDRBOOKTRANSACTION_H

#include "AddrBookLog.h"
#include "krvo_sdk.h"

// An SDK transaction on one memory, begun on construction and ended by End() or at the
// end of the scope; both calls are logged under the caller's function name.
class AddrBookTransaction
{
public:
    AddrBookTransaction(int iMemory, const char* pszFile, const char* pszFunction)
        : m_iMemory(iMemory), m_pszFile(pszFile), m_pszFunction(pszFunction)
    {
        AddrBookLog::SdkCall(m_pszFile, m_pszFunction, "KRVO_PBSrv_BeginTransaction",
                             [this]() { return KRVO_PBSrv_BeginTransaction(m_iMemory); });
    }
    ~AddrBookTransaction() { End(); }

    void End()
    {
        if (!m_bOpen)
            return;
        m_bOpen = false;
        AddrBookLog::SdkCall(m_pszFile, m_pszFunction, "KRVO_PBSrv_EndTransaction",
                             [this]() { return KRVO_PBSrv_EndTransaction(m_iMemory); });
    }

    AddrBookTransaction(const AddrBookTransaction&) = delete;
    AddrBookTransaction& operator=(const AddrBookTransaction&) = delete;

private:
    int m_iMemory;
    const char* m_pszFile;
    const char* m_pszFunction;
    bool m_bOpen = true;
};

#define ADDRBOOK_TRANSACTION(name, memory) AddrBookTransaction name((memory), __FILE__, __func__)

#endif
