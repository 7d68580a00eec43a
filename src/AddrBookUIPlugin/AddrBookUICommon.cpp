/*
 * Builds the captions of the SIM and card-memory tree nodes from translated texts, putting the
 * card word from the host's settings in place of "%s" in the SIM caption.
 */
#include "AddrBookUICommon.h"

#include "AddrBookLog.h"
#include "Change.h"
#include "CommonUtils.h"
#include "krvo_sdk.h"

QString AddrBookUICommon::m_sstrUserIdentity;

QString AddrBookUICommon::GetUserIdentityByString()
{
    // Cleared first, so a failed product query gives an empty word instead of the one from an
    // earlier call. Product 1 reads the key "uimtype", any other value "simtype".
    m_sstrUserIdentity = QString();
    int iProduct = 0;
    if (ADDRBOOK_SDK(KRVO_DevSrv_GetProductType, &iProduct) == 0) {
        const QString strKey = iProduct == 1 ? QStringLiteral("uimtype") : QStringLiteral("simtype");
        m_sstrUserIdentity = CommonUtils::GetSettings(QStringLiteral("customize"), strKey);
    }
    return m_sstrUserIdentity;
}

QString AddrBookUICommon::GetSIMText()
{
    QString strText = Change::tr(QStringLiteral("IDS_SIM"), QStringLiteral("AddrBookUIPlugin"));
    return strText.replace(QStringLiteral("%s"), GetUserIdentityByString());
}

QString AddrBookUICommon::GetNodeText(ADDRBOOK_TYPE enType)
{
    switch (enType) {
    case PB_MEM_SIM:
        return GetSIMText();
    case PB_MEM_ME:
        return Change::tr(QStringLiteral("IDS_NV"), QStringLiteral("AddrBookUIPlugin"));
    default:
        qCDebug(lcAddrBook, "QString AddrBookUICommon::GetNodeText(ADDRBOOK_TYPE enType) compilation fix in qt");
        return QString();
    }
}
