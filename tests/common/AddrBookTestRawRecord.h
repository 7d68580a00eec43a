#ifndef ADDRBOOKTESTRAWRECORD_H
#define ADDRBOOKTESTRAWRECORD_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include "krvo_sdk.h"

// A contact stored through the SDK alone, each value under its key as given, past the
// logic's writer and its checks: as the device, an older release or another program may
// have written it. The new record's id, or -1.
namespace AddrBookTestRawRecord {

inline int Add(_KRVO_EN_PHONEBOOK_MEMORY enType, const QList<QPair<QByteArray, QString>>& listValues)
{
    KRVO_HANDLE hRecord = nullptr;
    if (KRVO_PBSrv_CreateAddrRecord(enType, &hRecord) != KRVO_OK)
        return -1;
    bool bSet = true;
    for (const auto& value : listValues) {
        bSet = bSet
            && KRVO_PBSrv_AddrRecord_SetValue(hRecord, value.first.constData(),
                                              reinterpret_cast<const char16_t*>(value.second.utf16()))
                   == KRVO_OK;
    }
    int iId = -1;
    const bool bAdded = bSet && KRVO_PBSrv_AddAddrRec(hRecord, &iId) == KRVO_OK;
    KRVO_PBSrv_AddrRecord_Release(hRecord);
    return bAdded ? iId : -1;
}

} // namespace AddrBookTestRawRecord

#endif
