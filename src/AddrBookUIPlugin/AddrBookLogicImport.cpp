// AddrBookLogic: import and export of contacts through the SDK.
#include "AddrBookLogic.h"

#include <vector>

#include "AddrBookLog.h"
#include "AddrBookSdkHandle.h"
#include "AddrBookSdkText.h"
#include "AddrBookTransaction.h"
#include "krvo_sdk.h"

namespace {

// Control characters other than tab and line breaks have no place in a contact: a file that
// carried one would come back from an export as one the import refuses.
QString withoutControlChars(const QString& strValue)
{
    QString strClean;
    strClean.reserve(strValue.size());
    for (const QChar ch : strValue) {
        const char16_t u = ch.unicode();
        const bool bControl = (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7F;
        if (!bControl)
            strClean.append(ch);
    }
    return strClean;
}

// Exporters write numbers for people to read ("+33 6 12 34 56 78", "(030) 123-4567"); the
// phonebook keeps the digits. What is still no number afterwards is refused when stored.
void cleanImportedValues(const AddrBookLogic::vecfield& listFields, QList<AddrBookRecord>& listRecords)
{
    for (AddrBookRecord& record : listRecords) {
        const qsizetype iCount = qMin(record.m_listData.size(), listFields.size());
        for (qsizetype i = 0; i < iCount; ++i) {
            QString& strValue = record.m_listData[i];
            if (strValue.isEmpty())
                continue;
            strValue = withoutControlChars(strValue);
            if (AddrBookLogic::IsPhoneField(listFields.at(i)))
                strValue = AddrBookLogic::StripNumberFormatting(strValue);
        }
    }
}

} // namespace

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
    vecfield listFields;
    GetAllFields(listFields, enType);
    // Cleaned first: a control character alone would make a name cost double on the SIM.
    cleanImportedValues(listFields, listRecords);
    cutNamesToCoding(enType, listFields, listRecords);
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
    // A client that is not there is the common case, asked at every selection change.
    const int iResult = ADDRBOOK_SDK_INSTALLED(KRVO_PBSrv_IsOutlookInstalled, client.constData());
    if (iResult != 0 && iResult != KRVO_ERR_NOT_INSTALLED)
        qCWarning(lcAddrBook, "The api KRVO_PBSrv_IsOutlookInstalled is failed");
    return iResult == 0;
}
