// AddrBookLogic: reading, writing and counting records.
#include "AddrBookLogic.h"

#include <QDir>
#include <QFileInfo>

#include "AddrBookLog.h"
#include "AddrBookSdkHandle.h"
#include "AddrBookSdkText.h"
#include "AddrBookTransaction.h"
#include "krvo_sdk.h"

namespace {

// Converts the keys once, so that a walk over many records does not repeat it for each one. Entry
// i belongs to field i, and the list must outlive the SDK calls that take a pointer into its byte
// arrays.
QList<QByteArray> fieldKeys(const AddrBookLogic::vecfield& listFields)
{
    QList<QByteArray> listKeys;
    listKeys.reserve(listFields.size());
    for (const AddrBookField& field : listFields)
        listKeys.append(field.m_strKey.toLatin1());
    return listKeys;
}

// One value per field of the set's current record, appended; 0 or the SDK's failure.
int readRecordSetValues(void* hRecordSet, const QList<QByteArray>& listKeys,
                        QList<QString>& listValues)
{
    listValues.reserve(listValues.size() + listKeys.size());
    for (const QByteArray& key : listKeys) {
        char16_t* pszValue = nullptr;
        const int iResult = ADDRBOOK_SDK(KRVO_PBSrv_AddrRecordSet_GetValue, hRecordSet,
                                         key.constData(), &pszValue);
        // A failed call may or may not have set the buffer; delete[] accepts null, so both cases
        // are covered. Values of earlier fields stay in listValues, so a caller must discard a
        // list that came with a failure.
        if (iResult != 0) {
            delete[] pszValue;
            return iResult;
        }
        listValues.append(AddrBookSdkText::Take(pszValue));
    }
    return 0;
}

} // namespace

// Counterpart of readRecordSetValues for a single record handle, with the same appending and the
// same partial list on failure. It returns the SDK's own code, which GetRecord and getRecordInRoot
// turn into 1.
int AddrBookLogic::ReadRecordValues(void* hRecord, const vecfield& listFields,
                                    QList<QString>& listValues)
{
    listValues.reserve(listValues.size() + listFields.size());
    for (const AddrBookField& field : listFields) {
        const QByteArray key = field.m_strKey.toLatin1();
        char16_t* pszValue = nullptr;
        const int iResult =
            ADDRBOOK_SDK(KRVO_PBSrv_AddrRecord_GetValue, hRecord, key.constData(), &pszValue);
        if (iResult != 0) {
            delete[] pszValue;
            return iResult;
        }
        listValues.append(AddrBookSdkText::Take(pszValue));
    }
    return 0;
}

// Starts at the set's current record, so the caller has to position the set first, as
// walkRecordSet does with MoveFirst. Both callbacks can end the walk: fnGoOn before a record is
// read, fnRecord after it has received one. Such a stop returns 0, the same as reaching the end;
// only a failed read returns the SDK's code.
int AddrBookLogic::WalkRecordSet(void* hRecordSet, const vecfield& listFields,
                                 const std::function<bool()>& fnGoOn,
                                 const std::function<bool(AddrBookRecord&&)>& fnRecord)
{
    const QList<QByteArray> listKeys = fieldKeys(listFields);
    while (fnGoOn()) {
        // A new record for each pass: readRecordSetValues appends, so a reused one would carry
        // over the values of the record before.
        AddrBookRecord record;
        int iResult = ADDRBOOK_SDK(KRVO_PBSrv_AddrRecordSet_GetID, hRecordSet, &record.m_iID);
        if (iResult == 0)
            iResult = readRecordSetValues(hRecordSet, listKeys, record.m_listData);
        if (iResult != 0)
            return iResult;
        if (!fnRecord(std::move(record)))
            break;
        // Any non-zero result counts as the end of the set and not as an error.
        if (ADDRBOOK_SDK_WALK(KRVO_PBSrv_AddrRecordSet_MoveNext, hRecordSet) != 0)
            break;
    }
    return 0;
}

// Differs from WalkRecordSet only in the case of its first letter: this one rewinds the set,
// collects every record and reduces failures to 1. It appends without clearing, and if the third
// record cannot be read, the first two remain in listRecords.
int AddrBookLogic::walkRecordSet(void* hRecordSet, const vecfield& listFields,
                                 QList<AddrBookRecord>& listRecords)
{
    if (ADDRBOOK_SDK_WALK(KRVO_PBSrv_AddrRecordSet_MoveFirst, hRecordSet) != 0)
        return 1;
    const auto fnAppend = [&](AddrBookRecord&& record) {
        listRecords.append(std::move(record));
        return true;
    };
    return WalkRecordSet(hRecordSet, listFields, []() { return true; }, fnAppend) == 0 ? 0 : 1;
}

// SIM and card names are cut to what the memory's name coding holds.
void AddrBookLogic::cutNamesToCoding(_KRVO_EN_PHONEBOOK_MEMORY enType, const vecfield& listFields,
                                     QList<AddrBookRecord>& listRecords)
{
    if (enType != PB_MEM_SIM && enType != PB_MEM_ME)
        return;
    for (AddrBookRecord& record : listRecords) {
        // Both limits are needed because a record may hold fewer values than the profile has
        // fields.
        for (int i = 0; i < listFields.size() && i < record.m_listData.size(); ++i) {
            // compare returns 0 for equal keys, so a non-zero result means another field, which is
            // left as it is.
            if (listFields.at(i).m_strKey.compare(QLatin1String("Name"), Qt::CaseInsensitive))
                continue;
            QString strCut;
            GetFieldString(strCut, record.m_listData.at(i), listFields.at(i).m_iMaxLen, enType);
            record.m_listData[i] = strCut;
        }
    }
}

int AddrBookLogic::GetRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, int iRecordId,
                             QList<QString>& listValues)
{
    ADDRBOOK_LOG_SCOPE();
    vecfield listFields;
    // The result is not checked here: an empty field list makes the overload below return 1.
    GetAllFields(listFields, enType);
    return GetRecord(enType, iRecordId, listFields, listValues);
}

int AddrBookLogic::GetRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, int iRecordId, const vecfield& listFields,
                             QList<QString>& listValues)
{
    if (listFields.isEmpty())
        return 1;

    ADDRBOOK_HANDLE(record, KRVO_PBSrv_AddrRecord_Release);
    const int iResult = ADDRBOOK_SDK(KRVO_PBSrv_GetAddrRecord, iRecordId, enType, record.Out());
    // A success code without a handle is a failure too, since there would be no record to read
    // from.
    if (iResult != 0 || !record.Get()) {
        qCWarning(lcAddrBook, "KRVO_PBSrv_GetAddrRecord returned %li and hRecord value is %d", long(iResult),
                 record.Get() ? 1 : 0);
        return 1;
    }
    return ReadRecordValues(record.Get(), listFields, listValues) == 0 ? 0 : 1;
}

int AddrBookLogic::GetRecordInGroup(QList<AddrBookRecord>& listRecords,
                                    _KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId)
{
    ADDRBOOK_LOG_SCOPE();
    // Receivers index a record's values by field position: without a profile there is
    // nothing they could use.
    vecfield listFields;
    const int iFields = GetAllFields(listFields, enType);
    if (iFields != 0 || listFields.isEmpty()) {
        qCWarning(lcAddrBook, "GetAllFields returned %li with %d fields", long(iFields), int(listFields.size()));
        return 1;
    }

    // Group 0 stands for the whole memory and is read through the record list below; other groups
    // go through their member IDs.
    if (iGroupId != 0) {
        const int iResult = getRecordInRoot(listRecords, enType, iGroupId, listFields);
        if (iResult != 0) {
            qCWarning(lcAddrBook, "getRecordInRoot returned %li", long(iResult));
            return 1;
        }
        return 0;
    }

    ADDRBOOK_HANDLE(recordSet, KRVO_PBSrv_AddrRecordSet_Release);
    // Declared outside the braces because it is checked after them. The braces limit the first
    // transaction to the list call, and the walk then runs in a second one.
    int iResult = 0;
    {
        ADDRBOOK_TRANSACTION(transaction, enType);
        iResult = ADDRBOOK_SDK(KRVO_PBSrv_GetAddrRecList, enType, recordSet.Out());
    }
    if (iResult != 0)
        return 1;
    if (!recordSet.Get())
        return 0;

    // Cleared only once there is a set to walk; the earlier exits of the group 0 path leave the
    // caller's list untouched.
    listRecords.clear();
    // Declared after recordSet, so it is destroyed first: the transaction object is gone before
    // the handle of the set.
    ADDRBOOK_TRANSACTION(transaction, enType);
    return walkRecordSet(recordSet.Get(), listFields, listRecords);
}

// Works in three steps: get the memory's group set, ask it for the member IDs of iGroupId, then
// fetch each member as a record of its own. listRecords follows the order of those IDs. A failure
// midway returns 1 with the members read so far still in the list.
int AddrBookLogic::getRecordInRoot(QList<AddrBookRecord>& listRecords,
                                   _KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId,
                                   QList<AddrBookField> listFields)
{
    ADDRBOOK_LOG_SCOPE();
    if (enType == PB_MEM_SIM || enType == PB_MEM_ME) {
        qCWarning(lcAddrBook, "groups not supported for sim - enType passed to GetRecordInRoot is SIM");
        return 1;
    }
    if (listFields.isEmpty()) {
        qCWarning(lcAddrBook, "getRecordInRoot: the memory has no field profile");
        return 1;
    }

    listRecords.clear();
    ADDRBOOK_HANDLE(groupSet, KRVO_PBSrv_AddrGroupSet_Release);
    int iResult = 0;
    {
        ADDRBOOK_TRANSACTION(transaction, enType);
        iResult = ADDRBOOK_SDK(KRVO_PBSrv_GetGroupList, enType, groupSet.Out());
    }
    if (!groupSet.Get()) {
        qCWarning(lcAddrBook, "KRVO_PBSrv_GetGroupList returned %li and hGroupSet is null", long(iResult));
        return 1;
    }
    if (iResult != 0)
        return 1;

    int iCount = 0;
    int* pIds = nullptr;
    {
        ADDRBOOK_TRANSACTION(transaction, enType);
        iResult = ADDRBOOK_SDK(KRVO_PBSrv_AddrGroupSet_GetAddrInGroupByID, groupSet.Get(), iGroupId,
                               &iCount, &pIds);
    }
    if (iResult != 0)
        return 1;
    // A null array is only an error when members were announced. With a count of 0 the loop does
    // not run, and the group is returned as empty with 0.
    if (iCount > 0 && !pIds)
        return 1;

    // One transaction spans the whole loop, while each record handle lives for a single pass.
    ADDRBOOK_TRANSACTION(transaction, enType);
    for (int i = 0; i < iCount; ++i) {
        ADDRBOOK_HANDLE(record, KRVO_PBSrv_AddrRecord_Release);
        if (ADDRBOOK_SDK(KRVO_PBSrv_GetAddrRecord, pIds[i], enType, record.Out()) != 0)
            return 1;
        // A member without a record is left out, whereas an error code ends the whole read. With
        // IDs 4, 7 and 9, where 7 yields no record, the list holds 4 and 9 and the result is 0.
        if (!record.Get()) {
            qCWarning(lcAddrBook, "getRecordInRoot: no record for member %d of group %d, skipped", pIds[i],
                     iGroupId);
            continue;
        }
        AddrBookRecord member;
        member.m_iID = pIds[i];
        if (ReadRecordValues(record.Get(), listFields, member.m_listData) != 0)
            return 1;
        listRecords.append(member);
    }
    return 0;
}

// Reads a set that the caller already holds. The handle is not released here and remains the
// caller's, but its current position is moved by the walk.
int AddrBookLogic::getRecordsFromRecList(_KRVO_EN_PHONEBOOK_MEMORY enType, void* hRecordSet,
                                         QList<AddrBookRecord>& listRecords)
{
    ADDRBOOK_LOG_SCOPE();
    // Cleared before the checks, so a failure there returns an empty list and not older records.
    listRecords.clear();
    if (!hRecordSet) {
        qCWarning(lcAddrBook, "failure exit in getRecordsFromRecList - hAddrRecordSet is NULL");
        return 1;
    }
    vecfield listFields;
    const int iFields = GetAllFields(listFields, enType);
    if (iFields != 0 || listFields.isEmpty()) {
        qCWarning(lcAddrBook, "GetAllFields returned %li", long(iFields != 0 ? iFields : 1));
        return 1;
    }

    ADDRBOOK_TRANSACTION(transaction, enType);
    return walkRecordSet(hRecordSet, listFields, listRecords);
}

// Requires the stored number to contain the last 8 characters of strNumber and to lie wholly
// within it. For "+15550123456" a stored "5550123456" matches, while "0123456" is too short to
// contain "50123456". Below 8 characters right(8) is the whole number, so "112" matches only
// "112".
bool AddrBookLogic::numberMatches(const QString& strStored, const QString& strNumber)
{
    if (strStored.isEmpty() || strNumber.isEmpty())
        return false;
    return strStored.contains(strNumber.right(8)) && strNumber.contains(strStored);
}

QString AddrBookLogic::picturePathInPhotoFolder(const QString& strPath)
{
    if (strPath.isEmpty())
        return QString();
    char16_t* pszUserData = nullptr;
    if (ADDRBOOK_SDK(KRVO_GetUserDataDirectory, &pszUserData) != 0) {
        delete[] pszUserData;
        return QString();
    }
    const QString strUserData = AddrBookSdkText::Take(pszUserData);
    if (strUserData.isEmpty())
        return QString();

    // The folder name is joined without a separator, so the user data directory has to end in one.
    // canonicalPath is empty when the folder does not exist, which the next check catches.
    const QString strPhotoDir = QDir(strUserData + QStringLiteral("photo")).canonicalPath();
    const QFileInfo info(strPath);
    if (strPhotoDir.isEmpty() || !info.isFile())
        return QString();
    // Canonical paths have links and ".." resolved, so the real location is compared. The added
    // slash keeps out folders that merely begin alike: "/u/photo2/a.jpg" starts with "/u/photo"
    // but not with "/u/photo/".
    if (!info.canonicalFilePath().startsWith(strPhotoDir + QLatin1Char('/'))) {
        qCWarning(lcAddrBook, "GetRecordImage: picture %s is outside %s, not handed on",
                 qUtf8Printable(strPath), qUtf8Printable(strPhotoDir));
        return QString();
    }
    return strPath;
}

// Searches the records in set order, and the first one with a matching number decides the result.
// An empty string covers every other outcome: no match, no picture or a failed call.
QString AddrBookLogic::GetRecordImage(_KRVO_EN_PHONEBOOK_MEMORY enType, QString strNumber)
{
    ADDRBOOK_LOG_SCOPE();
    if (strNumber.isEmpty())
        return QString();

    vecfield listFields;
    if (GetAllFields(listFields, enType) != 0 || listFields.isEmpty())
        return QString();
    // Field positions are looked up once and then used on every record's values. -1 means that the
    // profile has no image field; if it has several, the first is taken.
    int iImageIndex = -1;
    QList<int> listNumberIndexes;
    for (int i = 0; i < listFields.size(); ++i) {
        const QString& strKey = listFields.at(i).m_strKey;
        if (strKey == QLatin1String("mobile") || strKey == QLatin1String("work"))
            listNumberIndexes.append(i);
        else if (strKey == QLatin1String("image") && iImageIndex < 0)
            iImageIndex = i;
    }

    ADDRBOOK_HANDLE(recordSet, KRVO_PBSrv_AddrRecordSet_Release);
    int iResult = 0;
    {
        ADDRBOOK_TRANSACTION(transaction, enType);
        iResult = ADDRBOOK_SDK(KRVO_PBSrv_GetAddrRecList, enType, recordSet.Out());
    }
    if (iResult != 0 || !recordSet.Get())
        return QString();

    ADDRBOOK_TRANSACTION(transaction, enType);
    if (ADDRBOOK_SDK_WALK(KRVO_PBSrv_AddrRecordSet_MoveFirst, recordSet.Get()) != 0)
        return QString();
    const QList<QByteArray> listKeys = fieldKeys(listFields);
    do {
        int iId = 0;
        if (ADDRBOOK_SDK(KRVO_PBSrv_AddrRecordSet_GetID, recordSet.Get(), &iId) != 0)
            return QString();
        QList<QString> listValues;
        // In a do-while loop, continue goes to the condition, so MoveNext still runs and an
        // unreadable record is merely skipped. Past this line there is one value per field, which
        // keeps the at() calls below in range.
        if (readRecordSetValues(recordSet.Get(), listKeys, listValues) != 0)
            continue;
        for (int iIndex : listNumberIndexes) {
            if (!numberMatches(listValues.at(iIndex), strNumber))
                continue;
            if (iImageIndex < 0)
                return QString();
            return picturePathInPhotoFolder(listValues.at(iImageIndex));
        }
    } while (ADDRBOOK_SDK_WALK(KRVO_PBSrv_AddrRecordSet_MoveNext, recordSet.Get()) == 0);
    return QString();
}

// -1 reports a failure, so that 0 can mean an empty memory. Here a missing set is a failure, while
// GetRecordInGroup returns 0 for it.
int AddrBookLogic::GetAddrRecordCount(_KRVO_EN_PHONEBOOK_MEMORY enType)
{
    ADDRBOOK_LOG_SCOPE();
    ADDRBOOK_HANDLE(recordSet, KRVO_PBSrv_AddrRecordSet_Release);
    if (ADDRBOOK_SDK(KRVO_PBSrv_GetAddrRecList, enType, recordSet.Out()) != 0 || !recordSet.Get())
        return -1;
    int iCount = 0;
    if (ADDRBOOK_SDK(KRVO_PBSrv_AddrRecordSet_GetAddrRecordCount, recordSet.Get(), &iCount) != 0)
        return -1;
    return iCount;
}

// Returns 1 when an SDK call fails and -1 when the reported capacity is below 1. In the latter
// case iCapacity already holds that value and iUsed has not been written.
int AddrBookLogic::GetAddrCapacity(_KRVO_EN_PHONEBOOK_MEMORY enType, int& iCapacity, int& iUsed)
{
    ADDRBOOK_LOG_SCOPE();
    if (ADDRBOOK_SDK(KRVO_PBSrv_GetCapacity, enType, &iCapacity) != 0)
        return 1;
    if (iCapacity < 1) {
        qCWarning(lcAddrBook, "capacity is less than 0 in GetAddrCapacity");
        return -1;
    }
    if (ADDRBOOK_SDK(KRVO_PBSrv_GetSize, enType, &iUsed) != 0)
        return 1;
    return 0;
}

// Values are matched to fields by position, so their number must equal the profile's; otherwise -1
// is returned before the SDK creates anything. Later failures return 1.
int AddrBookLogic::AddRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, QList<QString> listValues,
                             int& iNewId)
{
    ADDRBOOK_LOG_SCOPE();
    vecfield listFields;
    GetAllFields(listFields, enType);
    if (listValues.size() != listFields.size()) {
        qCWarning(lcAddrBook, "number of fields are not matching in AddRecord and exiting");
        return -1;
    }

    ADDRBOOK_HANDLE(record, KRVO_PBSrv_AddrRecord_Release);
    int iNonEmpty = 0;
    // The callee writes straight into the handle's storage, so a record that was created before a
    // value is refused still belongs to this handle.
    if (!createAddrRecSetValues(enType, *record.Out(), listValues, listFields, iNonEmpty)) {
        qCWarning(lcAddrBook, "createAddrRecSetValues returned false");
        return 1;
    }
    // Values are counted after clean-up: a phone value of "( - )" is stripped to nothing and does
    // not count. A record with only empty values never reaches the SDK's add call.
    if (iNonEmpty == 0) {
        qCWarning(lcAddrBook, "KRVO_PBSrv_AddAddrRec returned %li", -1L);
        return 1;
    }
    return ADDRBOOK_SDK(KRVO_PBSrv_AddAddrRec, record.Get(), &iNewId) == 0 ? 0 : 1;
}

// Builds a complete new record and hands it over under the existing ID. Every field is set, empty
// ones included, so the caller must pass unchanged values too. Unlike in AddRecord, iNonEmpty is
// not examined.
int AddrBookLogic::UpdateRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, int iRecordId,
                                const QList<QString>& listValues)
{
    ADDRBOOK_LOG_SCOPE();
    vecfield listFields;
    GetAllFields(listFields, enType);
    if (listValues.size() != listFields.size()) {
        qCWarning(lcAddrBook, "number of fields are not matching in UpdateRecord and exiting");
        return -1;
    }

    ADDRBOOK_HANDLE(record, KRVO_PBSrv_AddrRecord_Release);
    int iNonEmpty = 0;
    if (!createAddrRecSetValues(enType, *record.Out(), listValues, listFields, iNonEmpty)) {
        qCWarning(lcAddrBook, "createAddrRecSetValues returned false");
        return 1;
    }
    return ADDRBOOK_SDK(KRVO_PBSrv_UpdateAddrRec, record.Get(), iRecordId) == 0 ? 0 : 1;
}

int AddrBookLogic::DelRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, const int& iRecordId)
{
    ADDRBOOK_LOG_SCOPE();
    return ADDRBOOK_SDK(KRVO_PBSrv_DelAddrRec, iRecordId, enType) == 0 ? 0 : 1;
}
