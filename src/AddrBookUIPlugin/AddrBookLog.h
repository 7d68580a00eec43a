#ifndef ADDRBOOKLOG_H
#define ADDRBOOKLOG_H

#include <QByteArray>
#include <QDebug>
#include <QLoggingCategory>
#include <QTime>

#include <cstdio>

#include "krvo_sdk.h"

// Every log line of the plug-in goes to this category ("addrbook"). Its debug lines are off
// unless switched on (QT_LOGGING_RULES="addrbook.debug=true", or the host's --debug-log);
// while off, their arguments are not even formatted.
Q_DECLARE_LOGGING_CATEGORY(lcAddrBook)

// The plug-in's log lines: entry and exit of an operation, and every device SDK call
// before and after with its result (a non-zero result also on the warning channel).
namespace AddrBookLog {

// The time of a log line, "hh:mm:ss:zzz", formatted without a heap allocation.
class TimeStamp
{
public:
    TimeStamp()
    {
        const QTime time = QTime::currentTime();
        std::snprintf(m_szText, sizeof m_szText, "%02d:%02d:%02d:%03d", time.hour(), time.minute(),
                      time.second(), time.msec());
    }
    const char* constData() const { return m_szText; }

private:
    char m_szText[16];
};

inline TimeStamp Now()
{
    return TimeStamp();
}

inline const char* BaseName(const char* pszPath)
{
    const char* pszBase = pszPath;
    for (const char* p = pszPath; *p; ++p) {
        if (*p == '/' || *p == '\\')
            pszBase = p + 1;
    }
    return pszBase;
}

inline void Enter(const char* pszFile, const char* pszFunction)
{
    qCDebug(lcAddrBook, "%s: %s: %s Enter", Now().constData(), BaseName(pszFile), pszFunction);
}

inline void Exit(const char* pszFile, const char* pszFunction)
{
    qCDebug(lcAddrBook, "%s: %s: %s Exit", Now().constData(), BaseName(pszFile), pszFunction);
}

inline void ArgIsNull(const char* pszFile, const char* pszFunction, int iLine)
{
    qCWarning(lcAddrBook, "Arg is NULL: %s: %s: %s %d", Now().constData(), BaseName(pszFile), pszFunction,
             iLine);
}

inline void Calling(const char* pszFile, const char* pszFunction, const char* pszSdkFunction)
{
    qCDebug(lcAddrBook, "%s: %s: %s: Calling %s ()", Now().constData(), BaseName(pszFile), pszFunction,
           pszSdkFunction);
}

inline void Returned(const char* pszFile, const char* pszFunction, const char* pszSdkFunction,
                     long lResult)
{
    qCDebug(lcAddrBook, "%s: %s: %s: %s () returned %li", Now().constData(), BaseName(pszFile), pszFunction,
           pszSdkFunction, lResult);
    if (lResult != 0) {
        qCWarning(lcAddrBook, "%s: %s: %s: %s () returned %li", Now().constData(), BaseName(pszFile),
                 pszFunction, pszSdkFunction, lResult);
    }
}

template <typename Call>
int SdkCall(const char* pszFile, const char* pszFunction, const char* pszSdkFunction, Call call)
{
    Calling(pszFile, pszFunction, pszSdkFunction);
    const int iResult = call();
    Returned(pszFile, pszFunction, pszSdkFunction, iResult);
    return iResult;
}

// A call one of whose failures is an answer rather than a fault (the end of a set, a client
// that is not installed): that result goes to the debug output only, with its meaning; any
// other failure is a warning as for every call.
template <typename Call>
int SdkCallAnswering(const char* pszFile, const char* pszFunction, const char* pszSdkFunction,
                     int iAnswer, const char* pszMeaning, Call call)
{
    Calling(pszFile, pszFunction, pszSdkFunction);
    const int iResult = call();
    if (iResult == iAnswer)
        qCDebug(lcAddrBook, "%s: %s: %s: %s () returned %li: %s", Now().constData(),
                BaseName(pszFile), pszFunction, pszSdkFunction, long(iResult), pszMeaning);
    else
        Returned(pszFile, pszFunction, pszSdkFunction, iResult);
    return iResult;
}

// Logs Enter when constructed and Exit when the scope ends.
class Scope
{
public:
    Scope(const char* pszFile, const char* pszFunction)
        : m_pszFile(pszFile), m_pszFunction(pszFunction)
    {
        Enter(m_pszFile, m_pszFunction);
    }
    ~Scope() { Exit(m_pszFile, m_pszFunction); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    const char* m_pszFile;
    const char* m_pszFunction;
};

} // namespace AddrBookLog

// ADDRBOOK_SDK(KRVO_PBSrv_GetSize, memory, &used): calls the SDK function with the
// arguments, logging the call and its result.
#define ADDRBOOK_SDK(function, ...) \
    AddrBookLog::SdkCall(__FILE__, __func__, #function, [&]() { return function(__VA_ARGS__); })

// ADDRBOOK_SDK_WALK(KRVO_PBSrv_AddrRecordSet_MoveNext, set): as ADDRBOOK_SDK, for a walk's
// steps, whose end is no failure.
#define ADDRBOOK_SDK_WALK(function, ...) \
    AddrBookLog::SdkCallAnswering(__FILE__, __func__, #function, KRVO_ERR_END, "end of the set", \
                                  [&]() { return function(__VA_ARGS__); })

// ADDRBOOK_SDK_INSTALLED(KRVO_PBSrv_IsOutlookInstalled, client): as ADDRBOOK_SDK, for asking
// whether a client is installed, where "not installed" is an answer.
#define ADDRBOOK_SDK_INSTALLED(function, ...) \
    AddrBookLog::SdkCallAnswering(__FILE__, __func__, #function, KRVO_ERR_NOT_INSTALLED, \
                                  "not installed", [&]() { return function(__VA_ARGS__); })

#define ADDRBOOK_LOG_SCOPE() AddrBookLog::Scope addrBookLogScope_(__FILE__, __func__)

#endif
