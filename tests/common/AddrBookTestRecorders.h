#ifndef ADDRBOOKTESTRECORDERS_H
#define ADDRBOOKTESTRECORDERS_H

#include <QObject>
#include <QStringList>

#include "INotifyService.h"

// The notify service's plumbing for a test's recorder: listeners are accepted and
// ignored; the recorder writes the messages it cares about into m_listMessages.
class AddrBookTestNotifyRecorder : public QObject, public INotifyService
{
public:
    QStringList m_listMessages;

    // The messages so far; the list starts empty again.
    QStringList Take()
    {
        QStringList listTaken = m_listMessages;
        m_listMessages.clear();
        return listTaken;
    }
    void Release() override {}
    int GetLastError() override { return 0; }
    bool AddListener(INotify*) override { return true; }
    bool RemoveListener(INotify*) override { return true; }
    void Broadcast(unsigned int, unsigned int, unsigned int) override {}
};

#endif
