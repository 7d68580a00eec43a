// AddrBookLogic: import and export of contacts through the SDK.
#include "AddrBookLogic.h"

#include <vector>

#include "AddrBookLog.h"
#include "AddrBookSdkHandle.h"
#include "AddrBookSdkText.h"
#include "AddrBookTransaction.h"
#include "krvo_sdk.h"

int AddrBookLogic::ExportToFile(QString strPath, const QList<int>& listRecordIds,
                                _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    ADDRBOOK_LOG_SCOPE();
    std::vector<int> vecIds(listRecordIds.cbegin(), listRecordIds.cend());
    vecIds.reserve(1); // a valid array also for an empty list
    const int iResult = ADDRBOOK_SDK(KRVO_PBSrv_ExportToFile, AddrBookSdkText::ToSdk(strPath),
                                     vecIds.data(), int(vecIds.size()), enType);
    if (iResult != 0) {
        qCWarning(lcAddrBook, "KRVO_PBSrv_ExportToFile returned %li", long(iResult));
        return 1;
    }
    return 0;
}

// The SDK reads as many map entries as the memory has fields; a map of another length
// would make it read past the array or leave fields unmapped.
bool AddrBookLogic::isFieldMapForProfile(const QList<int>& listFieldMap,
                                         _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    vecfield listFields;
    if (GetAllFields(listFields, enType) != 0 || listFields.isEmpty()) {
        qCWarning(lcAddrBook, "import: the field profile of memory %d cannot be read", int(enType));
        return false;
    }
    if (listFieldMap.size() != listFields.size()) {
        qCWarning(lcAddrBook, "import: the field map has %d entries, the memory %d fields",
                 int(listFieldMap.size()), int(listFields.size()));
        return false;
    }
    return true;
}

int AddrBookLogic::importRecordSet(const char* pszSdkName, int iSdkResult, void* hRecordSet,
                                   QList<AddrBookRecord>& listRecords,
                                   _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    if (iSdkResult != 0 || !hRecordSet) {
        qCWarning(lcAddrBook, "%s returned %li", pszSdkName, long(iSdkResult));
        return 1;
    }
    const int iResult = getRecordsFromRecList(enType, hRecordSet, listRecords);
    if (iResult != 0) {
        qCWarning(lcAddrBook, "getRecordsFromRecList returned %li", long(iResult));
        return 1;
    }
    return 0;
}

int AddrBookLogic::ImportFromFile(QString strPath, const QList<int>& listFieldMap,
                                  QList<AddrBookRecord>& listRecords,
                                  _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    ADDRBOOK_LOG_SCOPE();
    if (!isFieldMapForProfile(listFieldMap, enType))
        return 1;
    const std::vector<int> vecMap(listFieldMap.cbegin(), listFieldMap.cend());

    ADDRBOOK_TRANSACTION(transaction, enType);
    ADDRBOOK_HANDLE(recordSet, KRVO_PBSrv_AddrRecordSet_Release);
    const int iResult = ADDRBOOK_SDK(KRVO_PBSrv_ImportFromFile, AddrBookSdkText::ToSdk(strPath),
                                     vecMap.data(), enType, recordSet.Out());
    return importRecordSet("KRVO_PBSrv_ImportFromFile", iResult, recordSet.Get(), listRecords,
                           enType);
}

int AddrBookLogic::ImportFromOutlook(QString strClient, const QList<int>& listFieldMap,
                                     QList<AddrBookRecord>& listRecords,
                                     _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    ADDRBOOK_LOG_SCOPE();
    if (!isFieldMapForProfile(listFieldMap, enType))
        return 1;
    const std::vector<int> vecMap(listFieldMap.cbegin(), listFieldMap.cend());

    ADDRBOOK_TRANSACTION(transaction, enType);
    ADDRBOOK_HANDLE(recordSet, KRVO_PBSrv_AddrRecordSet_Release);
    const int iResult = ADDRBOOK_SDK(KRVO_PBSrv_ImportFromOutlook,
                                     AddrBookSdkText::ToSdk(strClient), vecMap.data(), enType,
                                     recordSet.Out());
    return importRecordSet("KRVO_PBSrv_ImportFromOutlook", iResult, recordSet.Get(), listRecords,
                           enType);
}

bool AddrBookLogic::IsOutlookInstalled(QString strClient)
{
    ADDRBOOK_LOG_SCOPE();
    const QByteArray client = strClient.toLatin1();
    if (ADDRBOOK_SDK(KRVO_PBSrv_IsOutlookInstalled, client.constData()) != 0) {
        qCWarning(lcAddrBook, "The api KRVO_PBSrv_IsOutlookInstalled is failed");
        return false;
    }
    return true;
}
