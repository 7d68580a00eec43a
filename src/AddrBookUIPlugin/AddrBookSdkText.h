#ifndef ADDRBOOKSDKTEXT_H
#define ADDRBOOKSDKTEXT_H

#include <QString>

// Text to and from the device SDK: UTF-16 in, SDK-allocated UTF-16 buffers out.
namespace AddrBookSdkText {

inline const char16_t* ToSdk(const QString& strText)
{
    return reinterpret_cast<const char16_t*>(strText.utf16());
}

// Converts an SDK buffer and frees it; a null buffer gives a null string.
inline QString Take(char16_t* pszText)
{
    if (!pszText)
        return QString();
    QString strText = QString::fromUtf16(pszText);
    delete[] pszText;
    return strText;
}

} // namespace AddrBookSdkText

#endif
