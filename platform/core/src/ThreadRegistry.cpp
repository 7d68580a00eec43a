/*
 * Counts running threads and lets a caller wait, within a time limit, until all have reported
 * their end. Each ThreadCountInc needs one matching ThreadCountDec, and the decrement that reaches
 * zero wakes the waiters. The shutdown flag is separate: it is atomic, needs no mutex and stops no
 * thread by itself.
 */
#include "CommonUtils.h"
#include "HostCoreLog.h"

#include <atomic>

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

namespace {
struct ThreadRegistry
{
    QMutex mutex;
    QWaitCondition allStopped;
    int count = 0;
    std::atomic<bool> shuttingDown{false};
};

ThreadRegistry& registry()
{
    static ThreadRegistry instance;
    return instance;
}
}  // namespace

bool CommonUtils::IsShuttingDown()
{
    return registry().shuttingDown.load();
}

void CommonUtils::SetShuttingDown(bool shuttingDown)
{
    registry().shuttingDown.store(shuttingDown);
}

void CommonUtils::ThreadCountInc(const QString& function, const QString& file)
{
    ThreadRegistry& reg = registry();
    QMutexLocker locker(&reg.mutex);
    ++reg.count;
    qCDebug(lcHostCore, "ThreadCountInc: %s: %s: count=%d", qUtf8Printable(file),
            qUtf8Printable(function), reg.count);
}

void CommonUtils::ThreadCountDec(const QString& function, const QString& file)
{
    ThreadRegistry& reg = registry();
    QMutexLocker locker(&reg.mutex);
    // An unmatched decrement is logged and dropped, so the count never becomes negative.
    if (reg.count == 0) {
        qWarning("ThreadCountDec without ThreadCountInc: %s: %s", qUtf8Printable(file),
                 qUtf8Printable(function));
        return;
    }
    --reg.count;
    qCDebug(lcHostCore, "ThreadCountDec: %s: %s: count=%d", qUtf8Printable(file),
            qUtf8Printable(function), reg.count);
    if (reg.count == 0) {
        reg.allStopped.wakeAll();
    }
}

int CommonUtils::ThreadCount()
{
    ThreadRegistry& reg = registry();
    QMutexLocker locker(&reg.mutex);
    return reg.count;
}

bool CommonUtils::WaitForThreadToStop(QThread* thread, unsigned int msecs)
{
    if (thread == nullptr) {
        return true;
    }
    if (thread == QThread::currentThread()) {
        qWarning("WaitForThreadToStop: a thread cannot wait for itself");
        return false;
    }
    // Widened to qint64, 4294967295 stays a finite wait of about 49 days; as -1 it would mean
    // forever.
    return thread->wait(QDeadlineTimer(static_cast<qint64>(msecs)));
}

bool CommonUtils::WaitForAllThreadsToStop(unsigned int msecs)
{
    ThreadRegistry& reg = registry();
    // One deadline covers the whole loop, so repeated wake-ups do not extend the limit.
    QDeadlineTimer deadline(static_cast<qint64>(msecs));
    QMutexLocker locker(&reg.mutex);
    while (reg.count > 0) {
        // wait releases the mutex while sleeping, which lets ThreadCountDec in, and holds it again
        // on return. After a timeout the count still decides, as the last thread may have just
        // finished.
        if (!reg.allStopped.wait(&reg.mutex, deadline)) {
            return reg.count == 0;
        }
    }
    return true;
}
