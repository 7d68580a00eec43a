/*
 * Keeps the registered listeners and passes each message to them in the order they joined.
 * Broadcast and Push differ only in the word they log. Both log before delivering, so a message
 * that a listener sends in reply appears below the one that caused it.
 */
#include "HostNotifyService.h"

#include "HostNotifyLogPane.h"
#include "INotify.h"

HostNotifyService::HostNotifyService(HostNotifyLogPane* logPane, QObject* parent)
    : QObject(parent), m_pLogPane(logPane)
{
}

void HostNotifyService::Release()
{
}

int HostNotifyService::GetLastError()
{
    return 0;
}

bool HostNotifyService::AddListener(INotify* listener)
{
    // Refusing duplicates means one RemoveListener call is enough. The pointers are not owned, so
    // a listener must be removed before it is destroyed.
    if (!listener || m_listListeners.contains(listener))
        return false;
    m_listListeners.append(listener);
    return true;
}

bool HostNotifyService::RemoveListener(INotify* listener)
{
    return m_listListeners.removeOne(listener);
}

void HostNotifyService::Broadcast(unsigned int id, unsigned int param1, unsigned int param2)
{
    if (m_pLogPane)
        m_pLogPane->AddEntry(QStringLiteral("broadcast"), id, param1, param2);
    deliver(id, param1, param2);
}

void HostNotifyService::Push(unsigned int id, unsigned int param1, unsigned int param2)
{
    if (m_pLogPane)
        m_pLogPane->AddEntry(QStringLiteral("push"), id, param1, param2);
    deliver(id, param1, param2);
}

void HostNotifyService::deliver(unsigned int id, unsigned int param1, unsigned int param2)
{
    // A listener may send a message of its own (or leave) while it is told of this one.
    const QList<INotify*> listListeners = m_listListeners;
    // Walks the copy but checks the live list: if the first of three listeners removes the second,
    // the second is skipped and the third is still told. One added meanwhile waits for the next
    // message.
    for (INotify* pListener : listListeners) {
        if (m_listListeners.contains(pListener))
            pListener->Notify(id, param1, param2);
    }
}
