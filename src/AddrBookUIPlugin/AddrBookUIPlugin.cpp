#include "AddrBookUIPlugin.h"

#include <QDebug>

#include "AddrBookLog.h"
#include "AddrBookUIService.h"

#ifndef ADDRBOOK_PLUGIN_BUILD_KEY
#define ADDRBOOK_PLUGIN_BUILD_KEY "unknown"
#endif

namespace {

void logCalled(const char* pszOperation)
{
    qCDebug(lcAddrBook, "%s: %s called", __FILE__, pszOperation);
}

// Set by OnDestroy, cleared by Init: calls that arrive after the host destroyed the
// plug-in must not build a new service and window whose callbacks nobody would unregister.
bool s_bDestroyedByHost = false;

// The service for a forwarding call: created on first use, none after OnDestroy.
CAddrBookUIService* service()
{
    return s_bDestroyedByHost ? nullptr : CAddrBookUIService::instance();
}

} // namespace

extern "C" Q_DECL_EXPORT const char* qt_plugin_query_verification_data()
{
    static const char szVerificationData[] = "pattern=QT_PLUGIN_VERIFICATION_DATA\n"
                                             "version=" QT_VERSION_STR "\n"
                                             "debug=false\n"
                                             "buildkey=" ADDRBOOK_PLUGIN_BUILD_KEY;
    return szVerificationData;
}

CAddrBookUIPlugin::CAddrBookUIPlugin()
{
    logCalled(__func__);
}

CAddrBookUIPlugin::~CAddrBookUIPlugin()
{
    logCalled(__func__);
}

bool CAddrBookUIPlugin::ShowWindow(QWidget* parent, QRect& rect)
{
    CAddrBookUIService* pService = service();
    return pService && pService->ShowWindow(parent, rect);
}

int CAddrBookUIPlugin::DoModal()
{
    if (CAddrBookUIService* pService = service())
        pService->DoModal();
    return 1;
}

void CAddrBookUIPlugin::Hide()
{
    if (CAddrBookUIService* pService = service())
        pService->Hide();
}

void CAddrBookUIPlugin::FitSize(QRect& rect)
{
    if (CAddrBookUIService* pService = service())
        pService->FitSize(rect);
}

bool CAddrBookUIPlugin::IsReady()
{
    logCalled(__func__);
    return false;
}

bool CAddrBookUIPlugin::ChangeLang(QString const& lang)
{
    // Language changes arrive as host notification 320.
    return !lang.isEmpty();
}

bool CAddrBookUIPlugin::Init()
{
    // Init is the host's (re)start: after OnDestroy only Init brings the service back.
    s_bDestroyedByHost = false;
    CAddrBookUIService* pService = service();
    return pService && pService->Init();
}

int CAddrBookUIPlugin::GetPluginType()
{
    logCalled(__func__);
    return 0;
}

QString CAddrBookUIPlugin::GetCLSID()
{
    logCalled(__func__);
    return QString();
}

int CAddrBookUIPlugin::GetVersion()
{
    logCalled(__func__);
    return 0;
}

QString CAddrBookUIPlugin::GetPluginName()
{
    logCalled(__func__);
    return QStringLiteral("AddrBookUIPlugin");
}

bool CAddrBookUIPlugin::IsAllowRelease()
{
    logCalled(__func__);
    return false;
}

bool CAddrBookUIPlugin::QueryInterface(int id, QObject** out)
{
    logCalled(__func__);
    if (id != HOST_QUERY_ADDRBOOK_SERVICE || !out)
        return false;
    CAddrBookUIService* pService = service();
    if (!pService)
        return false;
    *out = pService;
    return true;
}

void CAddrBookUIPlugin::UnSDKRegisterEvent()
{
    qCDebug(lcAddrBook, "%s: %s called", __FILE__, __func__);
    // Only a service that is already there has callbacks to unregister.
    if (CAddrBookUIService* pService = CAddrBookUIService::existingInstance())
        pService->unSDKRegisterEvent();
    qCDebug(lcAddrBook, "%s: %s exit", __FILE__, __func__);
}

void CAddrBookUIPlugin::Release()
{
    logCalled(__func__);
}

int CAddrBookUIPlugin::GetLastError()
{
    logCalled(__func__);
    return 0;
}

void CAddrBookUIPlugin::OnDestroy()
{
    logCalled(__func__);
    // Refused from here on, also while the window is being torn down below.
    s_bDestroyedByHost = true;
    CAddrBookUIService::Destroy();
}

int CAddrBookUIPlugin::Notify(unsigned int id, unsigned int param1, unsigned int param2)
{
    CAddrBookUIService* pService = service();
    return pService ? pService->Notify(id, param1, param2) : 0;
}
