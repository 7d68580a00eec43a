// AddrBookDlg: notifications to the host's notify service and the sibling plug-ins found in
// the host's plug-in container.
#include "AddrBookDlg.h"

#include <QWidget>

#include <algorithm>

#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "CommonUtils.h"
#include "HostInterfaceIds.h"
#include "ILayoutPlugin.h"
#include "IMainFrameUIService.h"
#include "INotifyService.h"
#include "Startup.h"

namespace {

// Finds plug-ins in the host's container, sends messages through its notify service, and brings
// this plug-in's page to the front. For the phone numbers of contacts, copyContactsForPushNotify
// first stores them per record, and sendNotifyToSMS later sends and removes those of one record.
// The container is asked for anew on each use, and a missing plug-in means the message is dropped.
const char* const PLUGIN_NAME = "AddrBookUIPlugin";

} // namespace

// Also refreshes m_pPluginContainer. The result is null when the container or the plug-in is
// absent, so callers can use it as a presence test.
QObject* AddrBookDlg::getPlugin(const QString& strPluginId, int iFlags)
{
    m_pPluginContainer = Startup::GetPluginContainer();
    if (!m_pPluginContainer)
        return nullptr;
    return m_pPluginContainer->GetPlugin(strPluginId, iFlags);
}

// Works on a local pointer and leaves m_pPluginContainer as it was.
bool AddrBookDlg::checkPluginLoad(const QString& strPluginId)
{
    PluginContainer* pContainer = Startup::GetPluginContainer();
    return pContainer && pContainer->IsPluginLoaded(strPluginId);
}

// Hands one message to Push. A missing container or plug-in is logged and the message is lost;
// nothing is queued for later.
void AddrBookDlg::pushNotify(unsigned int uiId, unsigned int uiParam1, unsigned int uiParam2)
{
    PluginContainer* pContainer = Startup::GetPluginContainer();
    if (!pContainer) {
        qCWarning(lcAddrBook, "%s: %s: Plugin container is null ", AddrBookLog::BaseName(__FILE__),
                  __func__);
        return;
    }
    QObject* pPlugin = pContainer->GetPlugin(QString::fromLatin1(HostPluginId::NotifyService),
                                             HostPluginFlags::NotifyService);
    if (!pPlugin) {
        qCWarning(lcAddrBook, "%s: %s: plugin is not loaded ", AddrBookLog::BaseName(__FILE__),
                  __func__);
        return;
    }
    if (INotifyService* pService = qobject_cast<INotifyService*>(pPlugin))
        pService->Push(uiId, uiParam1, uiParam2);
}

void AddrBookDlg::broadcastMsg(unsigned int uiId, unsigned int uiParam1, unsigned int uiParam2)
{
    QObject* pPlugin = getPlugin(QString::fromLatin1(HostPluginId::NotifyService),
                                 HostPluginFlags::NotifyService);
    // qobject_cast returns null for a null object, so one test covers both a missing plug-in and
    // one without this interface.
    if (INotifyService* pService = qobject_cast<INotifyService*>(pPlugin))
        pService->Broadcast(uiId, uiParam1, uiParam2);
}

void AddrBookDlg::copyContactsForPushNotify(QList<AddrBookRecord>& listRecords,
                                            _KRVO_EN_PHONEBOOK_MEMORY enType)
{
    // Only the latest batch is kept; numbers not yet sent from an earlier one are discarded.
    m_listPushNotifyRecords.clear();
    // The phone fields are those of the memory the values come from: after a copy to another
    // memory the destination's profile would pick the wrong columns.
    QList<QString> listFieldIds;
    // Without m_pLogic both lists stay empty, and the entries then carry an id but no numbers.
    QList<QString> listPhoneIds;
    if (m_pLogic) {
        m_pLogic->GetFieldNames(enType, listFieldIds);
        m_pLogic->GetPhoneFieldLangID(enType, listPhoneIds);
    }

    for (const AddrBookRecord& record : std::as_const(listRecords)) {
        AddrBookRecord entry;
        entry.m_iID = record.m_iID;
        // Values and field names are matched by position, so the shorter list sets the limit: 3
        // fields and 2 values compare 2 pairs.
        const int iCount = std::min<int>(listFieldIds.size(), record.m_listData.size());
        for (int j = 0; j < iCount; ++j) {
            const QString& strValue = record.m_listData.at(j);
            // With the fields name, mobile and work, the values "A", "555" and "" leave just
            // "555": the first is no phone field and the last is empty.
            if (strValue.isEmpty() || !listPhoneIds.contains(listFieldIds.at(j)))
                continue;
            qCDebug(lcAddrBook, "%s: %s: %s data=%s", AddrBookLog::Now().constData(),
                    AddrBookLog::BaseName(__FILE__), __func__, qUtf8Printable(strValue));
            entry.m_listData.append(strValue);
        }
        // A record without numbers is stored too; sendNotifyToSMS then removes it without sending
        // anything.
        m_listPushNotifyRecords.append(entry);
    }
    qCDebug(lcAddrBook, "%s: %s: %s count=%d", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__, int(m_listPushNotifyRecords.size()));
}

// Sends one message per stored number of the record, then forgets the record, so a second call
// with the same id sends nothing.
void AddrBookDlg::sendNotifyToSMS(int iRecordId, unsigned int uiId)
{
    for (auto it = m_listPushNotifyRecords.begin(); it != m_listPushNotifyRecords.end();) {
        if (it->m_iID != iRecordId) {
            ++it;
            continue;
        }
        for (const QString& strValue : std::as_const(it->m_listData)) {
            // A number the conversion rejects (too long, '*', '#', ...) travels as 0.
            bool bOk = false;
            // An int ends at 2147483647, so "3000000000" fails and is sent as 0.
            int iNumber = strValue.toInt(&bOk, 10);
            if (!bOk)
                iNumber = 0;
            qCDebug(lcAddrBook, "%s: %s: %s phone number=%d", AddrBookLog::Now().constData(),
                    AddrBookLog::BaseName(__FILE__), __func__, iNumber);
            // The memory is the one current at sending, not the one passed when the numbers were
            // stored.
            pushNotify(uiId, static_cast<unsigned int>(m_enCurrentMemory),
                       static_cast<unsigned int>(iNumber));
        }
        // erase returns the element after the removed one, so the iterator must not be advanced
        // here as well; the loop goes on to catch duplicates of the id.
        it = m_listPushNotifyRecords.erase(it);
    }
}

void AddrBookDlg::LaunchAddrBookUIPlugin()
{
    ADDRBOOK_LOG_SCOPE();
    QObject* pLayout = CommonUtils::GetLayoutPlugin();
    QObject* pMainFrame = getPlugin(QString::fromLatin1(HostPluginId::MainFrame),
                                    HostPluginFlags::MainFrame);
    // Both plug-ins are checked before anything is shown, so a failure here leaves the screen
    // unchanged.
    if (!pMainFrame || !pLayout) {
        qCWarning(lcAddrBook, "Failed to get plugin object or layout plugin");
        return;
    }
    IMainFrameUIService* pMainFrameService = qobject_cast<IMainFrameUIService*>(pMainFrame);
    if (!pMainFrameService) {
        qCWarning(lcAddrBook, "pmainFrameUIService NULL");
        return;
    }
    QWidget* pMainWindow = CommonUtils::GetMainWindow();
    // A window that is already active is left alone; otherwise it is shown, raised above the
    // others and given the focus.
    if (pMainWindow && !pMainWindow->isActiveWindow()) {
        pMainWindow->show();
        pMainWindow->raise();
        pMainWindow->activateWindow();
    }
    pMainFrameService->ShowMainFrame();
    // The page is chosen by the plug-in's name, after the main frame is shown.
    if (ILayoutPlugin* pLayoutPlugin = qobject_cast<ILayoutPlugin*>(pLayout))
        pLayoutPlugin->ShowPluginPage(QString::fromLatin1(PLUGIN_NAME));
    else
        qCWarning(lcAddrBook, "%s: %s: the layout plug-in has no page switcher",
                  AddrBookLog::BaseName(__FILE__), __func__);
}
