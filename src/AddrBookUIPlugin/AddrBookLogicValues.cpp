// AddrBookLogic: the record writer and the validation of phone numbers and e-mail addresses.
#include "AddrBookLogic.h"

#include "AddrBookLog.h"
#include "AddrBookSdkText.h"
#include "krvo_sdk.h"

namespace {

bool isPhoneKey(const QString& strKey)
{
    for (const char* pszKey : {"Mobile", "work", "officePhone", "homePhone"}) {
        if (strKey.compare(QLatin1String(pszKey), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isImageField(const AddrBookField& field)
{
    return field.m_strKey.compare(QLatin1String("image"), Qt::CaseInsensitive) == 0
        || field.m_strType == QLatin1String("Image");
}

// The characters the profile allows in a number ("null" allows none beyond the digits).
QString profileNumberChars(const AddrBookField& field)
{
    return field.m_strAllowed == QLatin1String("null") ? QString() : field.m_strAllowed;
}

bool isEmailKey(const QString& strKey)
{
    return strKey.compare(QLatin1String("email"), Qt::CaseInsensitive) == 0;
}

// Numbers, addresses and picture paths are refused rather than cut: a shortened one
// reaches someone else or names another file.
bool mustNotBeCut(const AddrBookField& field)
{
    return AddrBookLogic::IsPhoneField(field) || isEmailKey(field.m_strKey)
        || field.m_strType == QLatin1String("Email") || isImageField(field);
}

// A decimal digit of any script, or one of + * #.
bool isPhoneChar(uint uCodePoint)
{
    return QChar::isDigit(char32_t(uCodePoint)) || uCodePoint == '+' || uCodePoint == '*'
        || uCodePoint == '#';
}

} // namespace

bool AddrBookLogic::cutValue(const AddrBookField& field, QString& strValue)
{
    const int iMaxLen = field.m_iMaxLen;
    if (iMaxLen < 0 || strValue.length() <= iMaxLen)
        return true;
    if (mustNotBeCut(field)) {
        qCWarning(lcAddrBook, "value of field %s is %d characters long, the field holds %d: refused",
                 qUtf8Printable(field.m_strKey), int(strValue.length()), iMaxLen);
        return false;
    }
    int iKeep = iMaxLen;
    if (iKeep > 0 && strValue.at(iKeep - 1).isHighSurrogate() && strValue.at(iKeep).isLowSurrogate())
        --iKeep;
    strValue = strValue.left(iKeep);
    return true;
}

bool AddrBookLogic::createAddrRecSetValues(_KRVO_EN_PHONEBOOK_MEMORY enType, void*& hRecord,
                                           QList<QString> listValues,
                                           QList<AddrBookField> listFields, int& iNonEmptyCount)
{
    ADDRBOOK_LOG_SCOPE();
    const int iCreate = ADDRBOOK_SDK(KRVO_PBSrv_CreateAddrRecord, enType, &hRecord);
    if (iCreate != 0) {
        qCWarning(lcAddrBook, "KRVO_PBSrv_CreateAddrRecord returned %li", long(iCreate));
        return false;
    }

    const int iCount = qMin(listValues.size(), listFields.size());
    for (int i = 0; i < iCount; ++i) {
        const AddrBookField& field = listFields.at(i);
        QString strValue = listValues.at(i);
        // The SDK takes values up to their first NUL: storing the rest silently would lose it.
        if (strValue.contains(QChar(u'\0'))) {
            qCWarning(lcAddrBook, "value of field %s holds a NUL character: refused",
                      qUtf8Printable(field.m_strKey));
            return false;
        }
        if (IsPhoneField(field)) {
            strValue = StripNumberFormatting(strValue);
            if (!IsValidPhoneValue(field, strValue))
                return false;
        }
        if (isEmailKey(field.m_strKey) && IsValidEmail(strValue) != 0)
            return false;
        if (!cutValue(field, strValue))
            return false;
        if (!strValue.isEmpty())
            ++iNonEmptyCount;

        const QByteArray key = field.m_strKey.toLatin1();
        const int iSet = ADDRBOOK_SDK(KRVO_PBSrv_AddrRecord_SetValue, hRecord, key.constData(),
                                      AddrBookSdkText::ToSdk(strValue));
        if (iSet != 0) {
            qCWarning(lcAddrBook, "KRVO_PBSrv_AddrRecord_SetValue returned %li", long(iSet));
            return false;
        }
    }
    return true;
}

bool AddrBookLogic::isValidPhoneNum(QString strValue)
{
    const QList<uint> listCodePoints = strValue.toUcs4();
    for (const uint uCodePoint : listCodePoints) {
        if (!isPhoneChar(uCodePoint))
            return false;
    }
    return true;
}

bool AddrBookLogic::IsPhoneField(const AddrBookField& field)
{
    return isPhoneKey(field.m_strKey) || field.m_strType == QLatin1String("Mobile")
        || field.m_strType == QLatin1String("Number");
}

bool AddrBookLogic::IsValidPhoneValue(const AddrBookField& field, const QString& strValue)
{
    const QString strProfileChars = profileNumberChars(field);
    const QList<uint> listCodePoints = strValue.toUcs4();
    for (const uint uCodePoint : listCodePoints) {
        const bool bProfileChar = uCodePoint <= 0xFFFF && strProfileChars.contains(QChar(char16_t(uCodePoint)));
        if (!bProfileChar && !isPhoneChar(uCodePoint))
            return false;
    }
    return true;
}

// Blanks of every kind (spreadsheets write no-break and thin spaces), hyphens, dots,
// parentheses and slashes only make a number readable. Decimal digits of other scripts are
// written as ASCII digits, the only ones the host dials, so that a stored number is the
// number called.
QString AddrBookLogic::StripNumberFormatting(QString strValue)
{
    QString strNumber;
    strNumber.reserve(strValue.size());
    const QList<uint> listCodePoints = strValue.toUcs4();
    for (const uint uValue : listCodePoints) {
        const char32_t uCodePoint = uValue;
        switch (QChar::category(uCodePoint)) {
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            continue;
        case QChar::Number_DecimalDigit:
            strNumber.append(QChar(char16_t(u'0' + QChar::digitValue(uCodePoint))));
            continue;
        default:
            break;
        }
        if (uCodePoint == u'-' || uCodePoint == u'.' || uCodePoint == u'(' || uCodePoint == u')'
            || uCodePoint == u'/')
            continue;
        strNumber.append(QChar::fromUcs4(uCodePoint));
    }
    return strNumber;
}

int AddrBookLogic::IsValidEmail(QString strValue)
{
    if (strValue.isEmpty())
        return 0;
    for (const QChar ch : strValue) {
        if (ch.unicode() > 127)
            return -2;
    }
    if (!strValue.contains(QLatin1Char('@')))
        return -1;
    return 0;
}
