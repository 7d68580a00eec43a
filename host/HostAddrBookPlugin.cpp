/*
 * Loads the address-book library, keeps two interface pointers into its root object and forwards
 * the host's calls to them. Load must succeed first: until then, and again after Shutdown,
 * IsLoaded is false and the forwarding methods do nothing or return false, 0 or null. The
 * destructor also runs Shutdown, so an explicit earlier call is optional.
 */
#include "HostAddrBookPlugin.h"

#include <QRect>
#include <QWidget>

#include "CommonUtils.h"
#include "HostInterfaces.h"

HostAddrBookPlugin::HostAddrBookPlugin(QObject* parent)
    : QObject(parent), m_pUIPlugin(nullptr), m_pNotify(nullptr), m_bShutDown(false)
{
}

HostAddrBookPlugin::~HostAddrBookPlugin()
{
    Shutdown();
}

QString HostAddrBookPlugin::LibraryPath()
{
    return CommonUtils::GetPluginLibraryPath() + QStringLiteral("/plugins/libAddrBookUIPlugin.so");
}

bool HostAddrBookPlugin::Load()
{
    m_loader.setFileName(LibraryPath());
    QObject* pRoot = m_loader.instance();
    if (!pRoot) {
        m_strError = tr("%1: %2").arg(LibraryPath(), m_loader.errorString());
        qWarning("address book plug-in not loaded: %s", qUtf8Printable(m_strError));
        return false;
    }
    m_pUIPlugin = qobject_cast<IUIPlugin*>(pRoot);
    m_pNotify = qobject_cast<INotify*>(pRoot);
    // Both interfaces are required. With one missing, both pointers are cleared, because IsLoaded
    // looks at m_pUIPlugin alone.
    if (!m_pUIPlugin || !m_pNotify) {
        m_strError = tr("The plug-in %1 does not offer the host's interfaces.").arg(LibraryPath());
        m_pUIPlugin = nullptr;
        m_pNotify = nullptr;
        return false;
    }
    // A failed Init is logged but does not undo the load: IsLoaded is true afterwards.
    if (!m_pUIPlugin->Init())
        qWarning("address book plug-in: Init failed");
    return true;
}

bool HostAddrBookPlugin::IsLoaded() const
{
    return m_pUIPlugin && !m_bShutDown;
}

QString HostAddrBookPlugin::ErrorString() const
{
    return m_strError;
}

IUIPlugin* HostAddrBookPlugin::UIPlugin() const
{
    return IsLoaded() ? m_pUIPlugin : nullptr;
}

bool HostAddrBookPlugin::ShowIn(QWidget* page)
{
    if (!IsLoaded() || !page)
        return false;
    QRect rect = page->rect();
    return m_pUIPlugin->ShowWindow(page, rect);
}

void HostAddrBookPlugin::FitTo(QWidget* page)
{
    if (!IsLoaded() || !page)
        return;
    QRect rect = page->rect();
    m_pUIPlugin->FitSize(rect);
}

void HostAddrBookPlugin::Hide()
{
    if (IsLoaded())
        m_pUIPlugin->Hide();
}

int HostAddrBookPlugin::Notify(unsigned int id, unsigned int param1, unsigned int param2)
{
    if (!IsLoaded())
        return 0;
    // Listeners of notified() that are connected directly run before the plug-in handles the
    // notification.
    emit notified(id, param1, param2);
    return m_pNotify->Notify(id, param1, param2);
}

void HostAddrBookPlugin::Shutdown()
{
    if (!IsLoaded())
        return;
    // Set before the plug-in is torn down, so a call that comes back in meanwhile finds IsLoaded
    // false, and a second Shutdown returns at once.
    m_bShutDown = true;
    CommonUtils::SetShuttingDown(true);
    m_pUIPlugin->UnSDKRegisterEvent();
    m_pUIPlugin->OnDestroy();
}
