// AddrBookLogic: import and export of contacts through the SDK.
#include "AddrBookLogic.h"

#include "AddrBookImportedRecords.h"

#include <vector>

#include "AddrBookLog.h"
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

// The set the SDK made, ready to be walked: its destination profile and its count go with it.
int AddrBookLogic::openImportedRecords(const char* pszSdkName, int iSdkResult,
                                       AddrBookImportedRecords& records,
                                       _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    if (iSdkResult != 0 || !records.m_recordSet.Get()) {
        qCWarning(lcAddrBook, "%s returned %li", pszSdkName, long(iSdkResult));
        records.m_recordSet.Release();
        return 1;
    }
    vecfield listFields;
    int iCount = 0;
    if (GetAllFields(listFields, enType) != 0 || listFields.isEmpty()
        || ADDRBOOK_SDK(KRVO_PBSrv_AddrRecordSet_GetAddrRecordCount, records.m_recordSet.Get(),
                        &iCount) != 0) {
        qCWarning(lcAddrBook, "the imported set cannot be read: no field profile or no count");
        records.m_recordSet.Release();
        return 1;
    }
    records.m_enType = enType;
    records.m_listFields = listFields;
    records.m_iCount = iCount;
    records.m_bWalkStarted = false;
    records.m_bAtEnd = false;
    return 0;
}

// Cleaned first: a control character alone would make a name cost double on the SIM.
void AddrBookLogic::prepareImportedRecords(_KRVO_EN_PHONEBOOK_MEMORY enType,
                                           const vecfield& listFields,
                                           QList<AddrBookRecord>& listRecords)
{
    cleanImportedValues(listFields, listRecords);
    cutNamesToCoding(enType, listFields, listRecords);
}

int AddrBookLogic::readAllImportedRecords(AddrBookImportedRecords& records,
                                          QList<AddrBookRecord>& listRecords)
{
    const int iResult = getRecordsFromRecList(records.m_enType, records.m_recordSet.Get(), listRecords);
    if (iResult != 0) {
        qCWarning(lcAddrBook, "getRecordsFromRecList returned %li", long(iResult));
        return 1;
    }
    prepareImportedRecords(records.m_enType, records.m_listFields, listRecords);
    return 0;
}

int AddrBookLogic::TakeImportedRecords(AddrBookImportedRecords& records, int iMax,
                                       QList<AddrBookRecord>& listRecords)
{
    ADDRBOOK_LOG_SCOPE();
    listRecords.clear();
    if (!records.HasMore())
        return 1;
    ADDRBOOK_TRANSACTION(transaction, records.m_enType);
    void* hRecordSet = records.m_recordSet.Get();
    if (!records.m_bWalkStarted) {
        records.m_bWalkStarted = true;
        if (ADDRBOOK_SDK_WALK(KRVO_PBSrv_AddrRecordSet_MoveFirst, hRecordSet) != 0) {
            records.m_bAtEnd = true;
            return 1;
        }
    }
    const int iWanted = qMax(1, iMax);
    int iAsked = 0;
    const auto fnGoOn = [&]() {
        ++iAsked;
        return listRecords.size() < iWanted;
    };
    const auto fnAppend = [&](AddrBookRecord&& record) {
        listRecords.append(std::move(record));
        return true;
    };
    const int iResult = WalkRecordSet(hRecordSet, records.m_listFields, fnGoOn, fnAppend);
    // The walk asks before each record and moves on after each one: asked once more than it
    // read, its move past the last record taken found another.
    records.m_bAtEnd = iResult != 0 || iAsked == listRecords.size();
    if (iResult != 0) {
        qCWarning(lcAddrBook, "reading the imported set returned %li", long(iResult));
        return 1;
    }
    prepareImportedRecords(records.m_enType, records.m_listFields, listRecords);
    return 0;
}

int AddrBookLogic::ImportFromFile(QString strPath, const QList<int>& listFieldMap,
                                  AddrBookImportedRecords& records,
                                  _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    ADDRBOOK_LOG_SCOPE();
    records.m_recordSet.Release();
    if (!isFieldMapForProfile(listFieldMap, enType))
        return 1;
    const std::vector<int> vecMap(listFieldMap.cbegin(), listFieldMap.cend());

    ADDRBOOK_TRANSACTION(transaction, enType);
    const int iResult = ADDRBOOK_SDK(KRVO_PBSrv_ImportFromFile, AddrBookSdkText::ToSdk(strPath),
                                     vecMap.data(), enType, records.m_recordSet.Out());
    return openImportedRecords("KRVO_PBSrv_ImportFromFile", iResult, records, enType);
}

int AddrBookLogic::ImportFromOutlook(QString strClient, const QList<int>& listFieldMap,
                                     AddrBookImportedRecords& records,
                                     _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    ADDRBOOK_LOG_SCOPE();
    records.m_recordSet.Release();
    if (!isFieldMapForProfile(listFieldMap, enType))
        return 1;
    const std::vector<int> vecMap(listFieldMap.cbegin(), listFieldMap.cend());

    ADDRBOOK_TRANSACTION(transaction, enType);
    const int iResult = ADDRBOOK_SDK(KRVO_PBSrv_ImportFromOutlook,
                                     AddrBookSdkText::ToSdk(strClient), vecMap.data(), enType,
                                     records.m_recordSet.Out());
    return openImportedRecords("KRVO_PBSrv_ImportFromOutlook", iResult, records, enType);
}

int AddrBookLogic::ImportFromFile(QString strPath, const QList<int>& listFieldMap,
                                  QList<AddrBookRecord>& listRecords,
                                  _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    AddrBookImportedRecords records;
    if (ImportFromFile(strPath, listFieldMap, records, enType) != 0)
        return 1;
    return readAllImportedRecords(records, listRecords);
}

int AddrBookLogic::ImportFromOutlook(QString strClient, const QList<int>& listFieldMap,
                                     QList<AddrBookRecord>& listRecords,
                                     _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    AddrBookImportedRecords records;
    if (ImportFromOutlook(strClient, listFieldMap, records, enType) != 0)
        return 1;
    return readAllImportedRecords(records, listRecords);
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
