#ifndef ADDRBOOKIMPORTEDRECORDS_H
#define ADDRBOOKIMPORTEDRECORDS_H

#include "AddrBookLogic.h"
#include "AddrBookSdkHandle.h"
#include "AddrBookTypes.h"
#include "krvo_sdk.h"

// The contacts an import read from its source, still in the SDK's record set, which holds
// them compactly. AddrBookLogic opens it (ImportFromFile, ImportFromOutlook) and hands its
// records out a few at a time, in source order (TakeImportedRecords): a record is made only
// when it is taken, so a large source never lives in memory a second time as records.
// Releases the set when it goes.
class AddrBookImportedRecords
{
public:
    AddrBookImportedRecords() = default;

    // Every contact of the source, taken or not.
    int Count() const { return m_iCount; }
    // Whether a walk may still find records: false before the import and once the set's end
    // (or a failure) was reached.
    bool HasMore() const { return m_recordSet.Get() && !m_bAtEnd; }
    _KRVO_EN_PHONEBOOK_MEMORY Memory() const { return m_enType; }

    AddrBookImportedRecords(const AddrBookImportedRecords&) = delete;
    AddrBookImportedRecords& operator=(const AddrBookImportedRecords&) = delete;

private:
    friend class AddrBookLogic;

    AddrBookSdkHandle m_recordSet{&KRVO_PBSrv_AddrRecordSet_Release, "KRVO_PBSrv_AddrRecordSet_Release",
                                  __FILE__, "AddrBookImportedRecords"};
    _KRVO_EN_PHONEBOOK_MEMORY m_enType = PB_MEM_LOCAL;
    // The destination's profile as the import read it: every record is made in it.
    AddrBookLogic::vecfield m_listFields;
    int m_iCount = 0;
    bool m_bWalkStarted = false;
    bool m_bAtEnd = false;
};

#endif
