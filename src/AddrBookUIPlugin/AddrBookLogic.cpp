// AddrBookLogic: the singleton's life, the SDK event callback and the device state.
#include "AddrBookLogic.h"

#include <QMutexLocker>

#include "AddrBookLog.h"
#include "CommonUtils.h"
#include "krvo_sdk.h"

Q_LOGGING_CATEGORY(lcAddrBook, "addrbook")

AddrBookLogic* AddrBookLogic::m_pInstance = nullptr;
QMutex AddrBookLogic::m_mutexInstance;

AddrBookLogic::AddrBookLogic() : QObject(nullptr), m_iMobileIndex(1) {}

AddrBookLogic::~AddrBookLogic() = default;

AddrBookLogic* AddrBookLogic::Instance()
{
    ADDRBOOK_LOG_SCOPE();
    QMutexLocker locker(&m_mutexInstance);
    if (!m_pInstance) {
        RegisterMetaTypes();
        m_pInstance = new AddrBookLogic();
    }
    return m_pInstance;
}

void AddrBookLogic::Destroy()
{
    ADDRBOOK_LOG_SCOPE();
    // The callback holds the same lock while it emits, so the object never goes away
    // under a running callback.
    QMutexLocker locker(&m_mutexInstance);
    delete m_pInstance;
    m_pInstance = nullptr;
}

void AddrBookLogic::RegisterMetaTypes()
{
    qRegisterMetaType<AddrBookRecord>("AddrBookRecord");
    qRegisterMetaType<AddrBookGroup>("AddrBookGroup");
    qRegisterMetaType<AddrBookField>("AddrBookField");
    qRegisterMetaType<QList<AddrBookRecord>>("QList<AddrBookRecord>");
    qRegisterMetaType<_KRVO_EN_PHONEBOOK_MEMORY>("_KRVO_EN_PHONEBOOK_MEMORY");
    qRegisterMetaType<_KRVO_EN_PHONEBOOK_MEMORY>("ADDRBOOK_TYPE");
    qRegisterMetaType<_ADDRBOOK_OPERATION_TYPE>("_ADDRBOOK_OPERATION_TYPE");
    qRegisterMetaType<_ADDRBOOK_OPERATION_TYPE>("ADDRBOOK_OPERATION_TYPE");
}

void AddrBookLogic::RegisterCallbacks()
{
    ADDRBOOK_LOG_SCOPE();
    ADDRBOOK_SDK(KRVO_DevSrv_RegisterDevInitEventCallback, &AddrBookLogic::OnDeviceMgrInitEvent);
    ADDRBOOK_SDK(KRVO_DevSrv_RegisterDevMgrCallback, &AddrBookLogic::OnDeviceMgrInitEvent);
    ADDRBOOK_SDK(KRVO_NetSrv_RegisterNetSrvEvent, &AddrBookLogic::OnDeviceMgrInitEvent);
    ADDRBOOK_SDK(KRVO_PBSrv_RegisterPBCallback, &AddrBookLogic::OnDeviceMgrInitEvent);
}

void AddrBookLogic::unSDKRegisterEvent()
{
    ADDRBOOK_LOG_SCOPE();
    ADDRBOOK_SDK(KRVO_DevSrv_UnRegisterDevInitEventCallback, &AddrBookLogic::OnDeviceMgrInitEvent);
    ADDRBOOK_SDK(KRVO_DevSrv_UnRegisterDevMgrCallback, &AddrBookLogic::OnDeviceMgrInitEvent);
    ADDRBOOK_SDK(KRVO_NetSrv_UnRegisterNetSrvEvent, &AddrBookLogic::OnDeviceMgrInitEvent);
    ADDRBOOK_SDK(KRVO_PBSrv_UnRegisterPBCallback, &AddrBookLogic::OnDeviceMgrInitEvent);
}

int AddrBookLogic::OnDeviceMgrInitEvent(int event, void* /*data*/)
{
    qCDebug(lcAddrBook, "%s: %s called, enNotifyType = %d", AddrBookLog::Now().constData(), __func__, event);
    if (CommonUtils::IsShuttingDown())
        return 0;
    QMutexLocker locker(&m_mutexInstance);
    if (!m_pInstance)
        return 0;
    return m_pInstance->handleEvent(event);
}

int AddrBookLogic::handleEvent(int event)
{
    switch (event) {
    case KRVO_EVENT_DEV_INIT_STARTED_FINISH:
    case KRVO_EVENT_DEV_DEVICE_INIT_FINISH:
    case KRVO_EVENT_DEV_DEVICE_STATUS:
        emitDeviceInitFinished();
        return 1;
    case KRVO_EVENT_DEV_SIM_INVALID:
        dropSimProfile();
        emit signalNetStatus(false);
        emit signalSimStatus(false);
        return 1;
    case KRVO_EVENT_DEV_RF_SWITCH:
        emitRadioSwitchChanged();
        return 1;
    case KRVO_EVENT_NOTHING:
        return 1;
    case KRVO_EVENT_PBM_EVENT_READY:
        emit signalDeviceConnected(true);
        return 1;
    case KRVO_EVENT_PBM_EVENT_SIM_READY:
        dropSimProfile();
        emit signalAddrBookSimReady();
        return 1;
    case KRVO_EVENT_PBM_EVENT_NV_READY:
        emit signalAddrBookDeviceReady();
        return 1;
    default:
        return 0;
    }
}

void AddrBookLogic::emitDeviceInitFinished()
{
    // A status that cannot be read keeps the preset, which is not "available".
    int iStatus = 4;
    ADDRBOOK_SDK(KRVO_DevSrv_GetDevStatus, &iStatus);
    if (iStatus == KRVO_DEV_AVAILABLE) {
        emit signalDeviceConnected(true);
        emit signalNetStatus(GetSystemModeStatus());
    } else {
        emit signalNetStatus(false);
        emit signalDeviceConnected(false);
    }
}

void AddrBookLogic::emitRadioSwitchChanged()
{
    int iHardwareOn = 0;
    int iSoftwareOn = 0;
    if (ADDRBOOK_SDK(KRVO_DevSrv_GetRFSwitch, &iHardwareOn, &iSoftwareOn) != 0)
        return;
    emit signalNetStatus(iHardwareOn == 1 && iSoftwareOn == 1);
}

bool AddrBookLogic::GetSystemModeStatus()
{
    ADDRBOOK_LOG_SCOPE();
    int iStatus = 0;
    if (ADDRBOOK_SDK(KRVO_NetSrv_GetSrvStatus, &iStatus) != 0)
        return false;
    return iStatus == KRVO_NET_SERVICE;
}

bool AddrBookLogic::IsSimValidForPB()
{
    const QByteArray now = AddrBookLog::Now();
    qCDebug(lcAddrBook, "%s : %s : %s : Entered", now.constData(), AddrBookLog::BaseName(__FILE__), __func__);

    bool bValid = false;
    int iPinState = 0;
    unsigned char ucRetriesPin = 0;
    unsigned char ucRetriesPuk = 0;
    unsigned char ucRetriesPin2 = 0;
    const int iPinResult = ADDRBOOK_SDK(KRVO_DevSrv_GetPinStatus, 0, &iPinState, &ucRetriesPin,
                                        &ucRetriesPuk, &ucRetriesPin2);
    if (iPinResult == 0 && (iPinState == KRVO_PIN_READY || iPinState == KRVO_PIN_DISABLED)) {
        int iProduct = 3;
        ADDRBOOK_SDK(KRVO_DevSrv_GetProductType, &iProduct);
        int iSimType = 0;
        if (ADDRBOOK_SDK(KRVO_DevSrv_GetSimType, &iSimType) != 0)
            bValid = true;
        else if (iProduct == 1)
            bValid = (iSimType == KRVO_SIM_UIM || iSimType == KRVO_SIM_INVALID);
        else
            bValid = (iSimType != KRVO_SIM_INVALID);
    }

    qCDebug(lcAddrBook, "%s : %s : %s : Exit isSimValid value is %d", AddrBookLog::Now().constData(),
           AddrBookLog::BaseName(__FILE__), __func__, bValid ? 1 : 0);
    return bValid;
}

bool AddrBookLogic::GetSortPreserve()
{
    ADDRBOOK_LOG_SCOPE();
    const QString strValue =
        CommonUtils::GetSettings(QStringLiteral("addrbook"), QStringLiteral("sortpreserve"));
    return !(!strValue.isEmpty() && strValue.at(0) == QLatin1Char('0'));
}

void AddrBookLogic::ClearDeviceInfo()
{
    ADDRBOOK_LOG_SCOPE();
    QMutexLocker locker(&m_mutexProfiles);
    m_hashProfiles.remove(PB_MEM_SIM);
    m_hashProfiles.remove(PB_MEM_ME);
}
