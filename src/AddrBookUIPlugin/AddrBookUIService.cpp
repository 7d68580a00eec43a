/*
 * Keeps the single phonebook service and the one window it owns, and passes host calls and
 * notifications on to that window. Creating the service through instance() also builds the window.
 * Most calls reach the window through GetWindow(), which hides it until its build has finished.
 * Showing the window, saving a number and picking numbers try to build a missing one, while
 * notifications, resizing, hiding, the head image and e-mail requests do without.
 */
#include "AddrBookUIService.h"

#include <QCoreApplication>
#include <QDebug>
#include <QWidget>

#include "AddrBookDlg.h"
#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "CommonUtils.h"
#include "PBTreeWidget.h"
#include "krvo_sdk.h"

namespace {

// The result of a window build that failed.
constexpr int ADDRBOOK_BUILD_FAILED = 13;

// Host notifications the window reacts to.
enum : unsigned int {
    HOST_NOTIFY_LANGUAGE_CHANGED = 320,
    HOST_NOTIFY_NET_SERVICE_STATE = 515,
    HOST_NOTIFY_CLOSE_NUMBER_PICKER = 519,
    HOST_NOTIFY_NET_SERVICE_DOWN = 576,
    HOST_NOTIFY_NET_SERVICE_UP = 577,
    HOST_NOTIFY_SIM_ENABLED = 578,
    HOST_NOTIFY_SIM_DISABLED = 579,
    HOST_NOTIFY_SIM_ENABLED_AGAIN = 581,
    HOST_NOTIFY_CALL_NOT_PERMITTED_FIRST = 784,
    HOST_NOTIFY_CALL_NOT_PERMITTED_SECOND = 785,
    HOST_NOTIFY_CALL_NOT_PERMITTED_THIRD = 786,
    HOST_NOTIFY_CALL_PERMITTED = 787,
    HOST_NOTIFY_SYSTEM_MODE_CHANGED = 4101
};

} // namespace

CAddrBookUIService* CAddrBookUIService::m_pInstance = nullptr;

CAddrBookUIService* CAddrBookUIService::instance()
{
    if (!m_pInstance) {
        // The pointer is set before Init() runs, so a call to instance() made during the window
        // build gets this object and does not construct a second one. A failed Init() still leaves
        // the service in place.
        m_pInstance = new CAddrBookUIService();
        m_pInstance->Init();
    }
    return m_pInstance;
}

CAddrBookUIService* CAddrBookUIService::existingInstance()
{
    return m_pInstance;
}

void CAddrBookUIService::Destroy()
{
    // Without a service this does nothing, so a repeated call is harmless. The pointer is cleared
    // after the delete, so existingInstance() still finds the service while its destructor runs.
    delete m_pInstance;
    m_pInstance = nullptr;
}

CAddrBookUIService::CAddrBookUIService()
    : m_pAddrBookDlg(nullptr), m_bWindowBuilt(false)
{
}

CAddrBookUIService::~CAddrBookUIService()
{
    ADDRBOOK_LOG_SCOPE();
    delete m_pAddrBookDlg;
    m_pAddrBookDlg = nullptr;
    m_bWindowBuilt = false;
}

AddrBookDlg* CAddrBookUIService::GetWindow() const
{
    // A half-built window counts as none here. Code that must reach it anyway, such as the
    // destructor and unSDKRegisterEvent(), uses the member directly.
    return m_bWindowBuilt ? m_pAddrBookDlg : nullptr;
}

bool CAddrBookUIService::Init()
{
    ADDRBOOK_LOG_SCOPE();
    QCoreApplication::addLibraryPath(CommonUtils::GetPluginLibraryPath()
                                     + QStringLiteral("/plugins"));
    return constructDialog(CommonUtils::GetMainWindow()) == 0;
}

// Returns 0 or ADDRBOOK_BUILD_FAILED. An existing window is reused and the parent argument is then
// ignored. A build that failed after the window was obtained is not tried again by this service;
// one that got no window at all is, because the pointer is still null.
int CAddrBookUIService::constructDialog(QWidget* parent)
{
    if (m_pAddrBookDlg) {
        // A window whose build failed half-way is kept (its parts may be in use) but is
        // never reported as built.
        if (!m_bWindowBuilt)
            return ADDRBOOK_BUILD_FAILED;
        m_pAddrBookDlg->HideImageAddRess();
        return 0;
    }
    return buildWindow(parent);
}

int CAddrBookUIService::buildWindow(QWidget* parent)
{
    AddrBookDlg* pWindow = AddrBookDlg::Instance();
    if (!pWindow) {
        AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__);
        return ADDRBOOK_BUILD_FAILED;
    }
    // Stored before the window is initialised, so that after a failure further down the destructor
    // can still delete it and unSDKRegisterEvent() can still reach its logic.
    m_pAddrBookDlg = pWindow;

    pWindow->InitWindow(parent);
    pWindow->setObjectName(QStringLiteral("AddrBookUIPlugin_MainWidget"));
    pWindow->InitTree();

    // The tree comes from InitTree(), and its shown node decides which records the table is filled
    // with, so this check has to sit between the two steps.
    PBTreeWidget* pTree = pWindow->m_ptreePhonebook;
    if (!pTree || !pTree->m_pitemShown) {
        qCWarning(lcAddrBook, "%s: %s: %s: the window has no tree node to show", AddrBookLog::Now().constData(),
                 AddrBookLog::BaseName(__FILE__), __func__);
        return ADDRBOOK_BUILD_FAILED;
    }
    pWindow->UpdateTableRecords(pTree->m_pitemShown);
    pWindow->HideImageAddRess();
    // Set last: until here GetWindow() returns null, so a notification that arrives during the
    // build is dropped.
    m_bWindowBuilt = true;
    return 0;
}

bool CAddrBookUIService::isNetworkServiceUp()
{
    int iStatus = 0;
    const int iResult = ADDRBOOK_SDK(KRVO_NetSrv_GetSrvStatus, &iStatus);
    // A failed status query counts as no service.
    return iResult == 0 && iStatus == KRVO_NET_SERVICE;
}

bool CAddrBookUIService::createWindow(QWidget* parent)
{
    ADDRBOOK_LOG_SCOPE();
    if (constructDialog(parent) == ADDRBOOK_BUILD_FAILED)
        return false;
    // Asked again for every show, because Notify() drops network notifications while there is no
    // finished window, and the window would otherwise start from an outdated state.
    const bool bNetworkUp = isNetworkServiceUp();
    qCDebug(lcAddrBook, "%s: %s: %s: network service %s", AddrBookLog::Now().constData(),
           AddrBookLog::BaseName(__FILE__), __func__, bNetworkUp ? "up" : "down");
    if (AddrBookDlg* pWindow = GetWindow())
        pWindow->OnNetStatusChanged(bNetworkUp);
    return true;
}

bool CAddrBookUIService::ShowWindow(QWidget* parent, QRect& rect)
{
    // The window is built without a parent here; the host's parent is set below once the build has
    // succeeded.
    const bool bCreated = createWindow(nullptr);
    AddrBookDlg* pWindow = GetWindow();
    if (pWindow && bCreated) {
        // setParent() hides the widget and puts it at the origin of its new parent, so the move
        // and show() must come after it.
        pWindow->setParent(parent);
        pWindow->SetTreeFocus();
        pWindow->resize(rect.width(), rect.height());
        pWindow->move(rect.topLeft());
        qCDebug(lcAddrBook, "%s, %s: %s: %s rect: x=%d, y=%d, width=%d, height=%d",
               AddrBookLog::Now().constData(), __FILE__, "ShowWindow", "CAddrBookUIPlugin",
               pWindow->x(), pWindow->y(), pWindow->width(), pWindow->height());
        pWindow->setContentsMargins(4, 0, 4, 0);
        pWindow->setAttribute(Qt::WA_MouseTracking);
        pWindow->show();
        // Puts the page at the bottom of its parent's stack, so overlapping siblings stay in front
        // of it.
        pWindow->lower();
    } else {
        qCWarning(lcAddrBook, "CreateWindow failed inside the function ShowWindow");
    }
    return bCreated;
}

void CAddrBookUIService::FitSize(QRect& rect)
{
    ADDRBOOK_LOG_SCOPE();
    if (AddrBookDlg* pWindow = GetWindow()) {
        // The rectangle is only read: its size is applied first, then its top left corner, which
        // is relative to the window's parent if it has one.
        pWindow->resize(rect.width(), rect.height());
        pWindow->move(rect.topLeft());
    }
}

void CAddrBookUIService::Hide()
{
    ADDRBOOK_LOG_SCOPE();
    if (AddrBookDlg* pWindow = GetWindow()) {
        // A pending contact edit and an open group-name editor are committed before the
        // page goes away.
        pWindow->OnTableItemSelectionChanged();
        pWindow->CloseEditor();
        pWindow->hide();
    }
}

int CAddrBookUIService::DoModal()
{
    // No modal loop is run; the plug-in's own DoModal() ignores this value and returns 1 itself.
    return 1;
}

void CAddrBookUIService::unSDKRegisterEvent()
{
    qCDebug(lcAddrBook, "%s: %s called", __FILE__, __func__);
    // Asks the window for the logic it made rather than AddrBookLogic::Instance(), which
    // would create the logic just to unregister it. A half-built window counts too: its
    // logic may already have registered.
    AddrBookLogic* pLogic = m_pAddrBookDlg ? m_pAddrBookDlg->GetAddrbookLogic() : nullptr;
    if (pLogic)
        pLogic->unSDKRegisterEvent();
    qCDebug(lcAddrBook, "%s: %s exit", __FILE__, __func__);
}

// Returns 0 whether or not the notification was handled, so the caller learns nothing from the
// result. Notifications that come without a finished window are lost, not queued.
int CAddrBookUIService::Notify(unsigned int id, unsigned int param1, unsigned int param2)
{
    Q_UNUSED(param2);
    AddrBookDlg* pWindow = GetWindow();
    if (!pWindow)
        return 0;
    switch (id) {
    case HOST_NOTIFY_LANGUAGE_CHANGED:
        pWindow->SetLanguage();
        break;
    case HOST_NOTIFY_NET_SERVICE_STATE:
        // This notification carries the state in param1, while 576 and 577 carry it in the id: 515
        // with param1 = 1 has the same effect as 577, and 515 with param1 = 0 the same as 576.
        pWindow->OnNetStatusChanged(param1 != 0);
        break;
    case HOST_NOTIFY_CLOSE_NUMBER_PICKER:
        pWindow->onCloseSelectDlg();
        break;
    case HOST_NOTIFY_NET_SERVICE_DOWN:
        pWindow->OnNetStatusChanged(false);
        break;
    case HOST_NOTIFY_NET_SERVICE_UP:
        pWindow->OnNetStatusChanged(true);
        break;
    case HOST_NOTIFY_SIM_ENABLED:
    case HOST_NOTIFY_SIM_ENABLED_AGAIN:
        // The argument means disabled, so both enabling notifications pass false.
        pWindow->OnSimDisabled(false);
        break;
    case HOST_NOTIFY_SIM_DISABLED:
        pWindow->OnSimDisabled(true);
        break;
    case HOST_NOTIFY_CALL_NOT_PERMITTED_FIRST:
    case HOST_NOTIFY_CALL_NOT_PERMITTED_SECOND:
    case HOST_NOTIFY_CALL_NOT_PERMITTED_THIRD:
        pWindow->setCallPermission(false);
        break;
    case HOST_NOTIFY_CALL_PERMITTED:
        pWindow->setCallPermission(true);
        break;
    case HOST_NOTIFY_SYSTEM_MODE_CHANGED:
        pWindow->OnSysmodeChanged();
        break;
    default:
        break;
    }
    return 0;
}

// True guarantees that GetWindow() is not null, since constructDialog() returns 0 only for a
// finished window. The callers below rely on this and use the pointer unchecked.
bool CAddrBookUIService::ensureWindow()
{
    if (GetWindow())
        return true;
    return constructDialog(CommonUtils::GetMainWindow()) == 0;
}

// The save requests report what the window did: false when no contact was stored.
bool CAddrBookUIService::SaveNumberToAddrBook(QString number, QWidget* parent)
{
    if (!ensureWindow())
        return false;
    return GetWindow()->SaveNumberToAddrBook(number, parent);
}

void CAddrBookUIService::SearchMobile(QString number, QString name, int& count, bool exact)
{
    Q_UNUSED(number);
    Q_UNUSED(name);
    Q_UNUSED(count);
    Q_UNUSED(exact);
    qCDebug(lcAddrBook, "%s: %s called", __FILE__, __func__);
}

bool CAddrBookUIService::OpenNumSelectDlg(bool multi, FIELD_TYPE type, QList<QString>& numbers)
{
    if (!ensureWindow())
        return false;
    AddrBookDlg* pWindow = GetWindow();
    // ShowWindow() builds the window without a parent, so one may still be missing here. A parent
    // that is already set is left alone.
    if (!pWindow->parent())
        pWindow->setParent(CommonUtils::GetMainWindow());
    return pWindow->OpenNumSelectDlg(multi, type, numbers);
}

bool CAddrBookUIService::SaveNumberToSIM(QString number, QWidget* parent)
{
    Q_UNUSED(parent);
    if (!ensureWindow())
        return false;
    return GetWindow()->SaveNumberToSIM(number);
}

QString CAddrBookUIService::GetNumberHeadImage(QString number)
{
    AddrBookDlg* pWindow = GetWindow();
    if (!pWindow)
        return QString();
    // The window's own answer comes first; the Local records are searched by number only when it
    // is empty.
    const QString strImage = pWindow->GetNumberHeadImage(number);
    if (!strImage.isEmpty())
        return strImage;
    AddrBookLogic* pLogic = pWindow->GetAddrbookLogic();
    if (!pLogic)
        return QString();
    return pLogic->GetRecordImage(PB_MEM_LOCAL, number);
}

bool CAddrBookUIService::SaveEmail(QString address)
{
    AddrBookDlg* pWindow = GetWindow();
    if (!pWindow)
        return false;
    return pWindow->SaveEmail(address);
}
