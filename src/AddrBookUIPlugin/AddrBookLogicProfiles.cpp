// AddrBookLogic: the per-memory field profiles and the queries built on them.
#include "AddrBookLogic.h"

#include <QMutexLocker>

#include <climits>
#include <utility>

#include "AddrBookLog.h"
#include "AddrBookSdkText.h"
#include "CommonUtils.h"
#include "krvo_sdk.h"

namespace {

// Every text is copied into a QString, so the field stays valid after the SDK's profile array has
// been released.
AddrBookField fieldFromEntry(const PBProfileEntry& entry)
{
    AddrBookField field;
    field.m_strKey = QString::fromLatin1(entry.key);
    field.m_strType = QString::fromUtf8(entry.type);
    field.m_strCaptionId = QString::fromUtf8(entry.captionId);
    field.m_strDenied = QString::fromUtf8(entry.denied);
    field.m_strAllowed = QString::fromUtf8(entry.allowed);
    field.m_bFlag = entry.flag != 0;
    field.m_iMaxLen = entry.maxLen;
    return field;
}

// The card's SIM type now, or -1 when it cannot be read.
int currentSimType()
{
    int iSimType = KRVO_SIM_NONE;
    if (ADDRBOOK_SDK(KRVO_DevSrv_GetSimType, &iSimType) != 0)
        return -1;
    return iSimType;
}

} // namespace

// Hands out a copy made under the lock, so the caller can go through it while another thread
// replaces or drops the cached profile. Without an entry, listFields is left as it was.
bool AddrBookLogic::lookUpProfile(_KRVO_EN_PHONEBOOK_MEMORY enType, vecfield& listFields)
{
    QMutexLocker locker(&m_mutexProfiles);
    const auto it = m_hashProfiles.constFind(enType);
    if (it == m_hashProfiles.constEnd())
        return false;
    listFields = it.value();
    return true;
}

void AddrBookLogic::storeProfile(_KRVO_EN_PHONEBOOK_MEMORY enType, const vecfield& listFields,
                                 int iSimType)
{
    // Profile and SIM type change under one lock, so no other thread sees a new profile paired
    // with the old type.
    QMutexLocker locker(&m_mutexProfiles);
    m_hashProfiles.insert(enType, listFields);
    if (enType == PB_MEM_SIM)
        m_iSimTypeOfProfile = iSimType;
}

// The SIM's fields depend on its type, which can change while the card stays attached: a
// cached SIM profile serves only the type it was read for.
void AddrBookLogic::dropSimProfileUnlessFor(int iSimType)
{
    QMutexLocker locker(&m_mutexProfiles);
    // An unreadable type (-1) says nothing about the card, so the cached profile is kept. A
    // profile stored while the type was unknown is dropped as soon as a type can be read, since no
    // valid type equals -1.
    if (iSimType < 0 || iSimType == m_iSimTypeOfProfile)
        return;
    if (m_hashProfiles.remove(PB_MEM_SIM) > 0)
        qCDebug(lcAddrBook, "%s: %s SIM type %d: cached profile dropped", AddrBookLog::Now().constData(),
                __func__, iSimType);
}

// A SIM that became usable or unusable may be another card: its profile is read again.
void AddrBookLogic::dropSimProfile()
{
    QMutexLocker locker(&m_mutexProfiles);
    m_hashProfiles.remove(PB_MEM_SIM);
    m_iSimTypeOfProfile = -1;
}

void AddrBookLogic::setMobileIndex(int iMobileIndex)
{
    QMutexLocker locker(&m_mutexProfiles);
    m_iMobileIndex = iMobileIndex;
}

// Serves the cached profile, or reads it from the SDK and caches it. listFields must come in
// empty, because entries already in it would pass for a cached answer. A profile without fields
// also gives 0, so callers that need fields test for an empty list too. The lock is not held
// during the SDK calls; two threads may both read the profile, and the later store replaces the
// earlier one.
int AddrBookLogic::GetAllFields(QList<AddrBookField>& listFields, _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    qCDebug(lcAddrBook, "%s: %s called", AddrBookLog::Now().constData(), __func__);
    // Read before the profile: if the card's type changes in between, the profile is filed under
    // the earlier type and the next call that sees the new one drops it.
    const int iSimType = enType == PB_MEM_SIM ? currentSimType() : -1;
    if (enType == PB_MEM_SIM)
        dropSimProfileUnlessFor(iSimType);
    lookUpProfile(enType, listFields);
    if (!listFields.isEmpty())
        return 0;

    PBProfileEntry* pProfile = nullptr;
    int iCount = 0;
    if (ADDRBOOK_SDK(KRVO_PBSrv_GetProfile, enType, &pProfile, &iCount) != 0)
        return 1;
    if (!pProfile)
        return 1;

    int iMobileIndex = -1;
    for (int i = 0; i < iCount; ++i) {
        listFields.append(fieldFromEntry(pProfile[i]));
        // With the types Name, Number, Mobile the index becomes 2; of several Mobile fields the
        // last one counts. Other memories leave the index alone.
        if (enType == PB_MEM_LOCAL && listFields.last().m_strType == QLatin1String("Mobile"))
            iMobileIndex = i;
    }
    if (iMobileIndex >= 0)
        setMobileIndex(iMobileIndex);

    // The fields are copies by now, so the array can go. If the release fails, nothing is cached
    // and the next call asks the SDK again.
    if (ADDRBOOK_SDK(KRVO_PBSrv_ProfileRelease, enType, &pProfile) != 0)
        return 1;
    storeProfile(enType, listFields, iSimType);
    return 0;
}

// Gives caption ids, not translated texts, in profile order. If the SDK delivers no profile, the
// list ends up empty.
void AddrBookLogic::GetFieldNames(_KRVO_EN_PHONEBOOK_MEMORY enType, QList<QString>& listNames)
{
    vecfield listFields;
    GetAllFields(listFields, enType);
    listNames.clear();
    for (const AddrBookField& field : std::as_const(listFields))
        listNames.append(field.m_strCaptionId);
}

void AddrBookLogic::GetPhoneFieldLangID(_KRVO_EN_PHONEBOOK_MEMORY enType, QList<QString>& listIds)
{
    vecfield listFields;
    GetAllFields(listFields, enType);
    listIds.clear();
    for (const AddrBookField& field : std::as_const(listFields)) {
        // Goes by the type alone, so a field that only its key marks as a phone is not listed.
        if (field.m_strType == QLatin1String("Mobile") || field.m_strType == QLatin1String("Number"))
            listIds.append(field.m_strCaptionId);
    }
}

int AddrBookLogic::GetMobileIndex()
{
    QMutexLocker locker(&m_mutexProfiles);
    return m_iMobileIndex;
}

// Looks in the cache only and never asks the SDK, so GetAllFields must have run for this memory
// before. If the profile is not cached or no key matches, strAllowed keeps the caller's value.
void AddrBookLogic::GetRegExpForNewContactDlg(_KRVO_EN_PHONEBOOK_MEMORY enType,
                                              QString& strAllowed, QString strKey)
{
    qCDebug(lcAddrBook, "%s : %s : %s : Entered", AddrBookLog::Now().constData(),
           AddrBookLog::BaseName(__FILE__), __func__);
    vecfield listFields;
    if (lookUpProfile(enType, listFields)) {
        for (const AddrBookField& field : std::as_const(listFields)) {
            if (field.m_strKey.compare(strKey, Qt::CaseInsensitive) == 0) {
                strAllowed = field.m_strAllowed;
                break;
            }
        }
    }
    qCDebug(lcAddrBook, "%s : %s : %s : Exit", AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__),
           __func__);
}

// Reads the SDK's profile directly, past the cache, and appends to listKeys without clearing it. A
// failed release gives 1 although the keys have been added.
int AddrBookLogic::GetAllFieldsForOutlook(QList<QString>& listKeys, _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    qCDebug(lcAddrBook, "%s: %s: %s Enter ", AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__),
           __func__);
    int iResult = 1;
    PBProfileEntry* pProfile = nullptr;
    int iCount = 0;
    if (ADDRBOOK_SDK(KRVO_PBSrv_GetProfile, enType, &pProfile, &iCount) == 0 && pProfile) {
        for (int i = 0; i < iCount; ++i)
            listKeys.append(QString::fromLatin1(pProfile[i].key));
        if (ADDRBOOK_SDK(KRVO_PBSrv_ProfileRelease, enType, &pProfile) == 0)
            iResult = 0;
    }
    qCDebug(lcAddrBook, "%s: %s: %s Exit ", AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__),
           __func__);
    return iResult;
}

void AddrBookLogic::GetFieldString(QString& strOut, QString strValue, int iMaxLen,
                                   _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    if (strValue.isEmpty()) {
        strOut = QString();
        return;
    }
    // Set to the whole value first, so each early return below hands it back uncut.
    strOut = strValue;
    if (enType != PB_MEM_SIM && enType != PB_MEM_ME)
        return;
    if (iMaxLen < 0)
        return;

    int iProduct = 0;
    ADDRBOOK_SDK(KRVO_DevSrv_GetProductType, &iProduct);
    const bool bAll = CommonUtils::GetSettings(QStringLiteral("customize"),
                                               QStringLiteral("pbnamecode"))
                          .trimmed() == QLatin1String("all");

    // A longer beginning never codes shorter, so the longest one that fits is found by
    // doubling a probe until it no longer fits, then halving the gap: the judgements look
    // at about twice as many characters as are kept, however long the value, and none
    // copies it.
    const char16_t* pszValue = AddrBookSdkText::ToSdk(strValue);
    // Judges only the first iLength characters, in place. The SDK takes an int length, hence the
    // cap.
    auto fits = [&](qsizetype iLength) {
        short sCoded = 0;
        ADDRBOOK_SDK(KRVO_PBSrv_PBContentCodingJudge, pszValue, int(qMin<qsizetype>(iLength, INT_MAX)),
                     iProduct != 1 ? 1 : 0, bAll, &sCoded);
        return sCoded <= iMaxLen;
    };
    // From here on a beginning of iFits characters is known to fit, and one of iTooLong, once set,
    // is known not to.
    qsizetype iFits = 0; // the empty text codes to 0
    qsizetype iTooLong = -1;
    // Suppose 11 of 20 characters fit: the probes 1, 2, 4 and 8 fit and 16 does not, which leaves
    // the gap 8 to 16. Capping the probe at the value's length makes the last one judge the whole
    // value.
    for (qsizetype iProbe = 1; iTooLong < 0; iProbe *= 2) {
        const qsizetype iLength = qMin(iProbe, strValue.length());
        if (!fits(iLength))
            iTooLong = iLength;
        else if (iLength == strValue.length())
            return; // the whole value fits
        else
            iFits = iLength;
    }
    // Continuing that example, 12 is too long, 10 fits and 11 fits, so the loop stops at 11. If
    // even the first character is too long, the gap is 0 to 1, the loop does not run and the
    // result is empty.
    while (iTooLong - iFits > 1) {
        const qsizetype iMiddle = iFits + (iTooLong - iFits) / 2;
        if (fits(iMiddle))
            iFits = iMiddle;
        else
            iTooLong = iMiddle;
    }
    // Never keep half of a surrogate pair.
    if (iFits > 0 && strValue.at(iFits - 1).isHighSurrogate())
        --iFits;
    strOut = strValue.left(iFits);
}
