#ifndef ADDRBOOKSDKHANDLE_H
#define ADDRBOOKSDKHANDLE_H

#include "AddrBookLog.h"
#include "krvo_sdk.h"

// Owns one SDK handle (record, record set, group set or group) and releases it with its
// Release call, logged under the caller's function name, at the end of the scope.
class AddrBookSdkHandle
{
public:
    typedef int (*ReleaseFunction)(KRVO_HANDLE);

    AddrBookSdkHandle(ReleaseFunction pfnRelease, const char* pszReleaseName, const char* pszFile,
                      const char* pszFunction)
        : m_pfnRelease(pfnRelease), m_pszReleaseName(pszReleaseName), m_pszFile(pszFile),
          m_pszFunction(pszFunction)
    {
    }
    ~AddrBookSdkHandle() { Release(); }

    KRVO_HANDLE* Out() { return &m_hHandle; }
    KRVO_HANDLE Get() const { return m_hHandle; }

    void Release()
    {
        if (!m_hHandle)
            return;
        KRVO_HANDLE hHandle = m_hHandle;
        m_hHandle = nullptr;
        AddrBookLog::SdkCall(m_pszFile, m_pszFunction, m_pszReleaseName,
                             [&]() { return m_pfnRelease(hHandle); });
    }

    AddrBookSdkHandle(const AddrBookSdkHandle&) = delete;
    AddrBookSdkHandle& operator=(const AddrBookSdkHandle&) = delete;

private:
    KRVO_HANDLE m_hHandle = nullptr;
    ReleaseFunction m_pfnRelease;
    const char* m_pszReleaseName;
    const char* m_pszFile;
    const char* m_pszFunction;
};

#define ADDRBOOK_HANDLE(name, release) AddrBookSdkHandle name(&release, #release, __FILE__, __func__)

#endif
