/*
 * Polls until start-up has settled, then saves the window as a PNG and emits finished with the
 * outcome. Start sets both the clock and the timer going, and OnPoll decides when waiting ends.
 */
#include "HostScreenshot.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

#include "CommonUtils.h"

namespace {

// Start-up is taken as settled once no plug-in thread has run for a moment, and at the
// latest after the longest wait.
constexpr int POLL_MSECS = 100;
// The thread count is also zero before the first thread has started, so it means nothing until
// this time has passed.
constexpr int SHORTEST_WAIT_MSECS = 800;
constexpr int LONGEST_WAIT_MSECS = 10000;

} // namespace

HostScreenshot::HostScreenshot(QWidget* window, const QString& file, QObject* parent)
    : QObject(parent), m_pWindow(window), m_strFile(file)
{
    m_timerPoll.setInterval(POLL_MSECS);
    connect(&m_timerPoll, &QTimer::timeout, this, &HostScreenshot::OnPoll);
}

void HostScreenshot::Start()
{
    m_elapsed.start();
    m_timerPoll.start();
}

void HostScreenshot::OnPoll()
{
    const qint64 iElapsed = m_elapsed.elapsed();
    // With no threads running, a poll at 300 ms waits on and one at 900 ms writes; with threads
    // still running, writing waits for the first poll at 10000 ms or later.
    const bool bSettled = iElapsed >= SHORTEST_WAIT_MSECS && CommonUtils::ThreadCount() == 0;
    if (!bSettled && iElapsed < LONGEST_WAIT_MSECS)
        return;
    // Stopped before the signal, so no further poll can write a second time.
    m_timerPoll.stop();
    emit finished(write());
}

bool HostScreenshot::write()
{
    if (!m_pWindow) {
        qWarning("screenshot: the window is gone");
        return false;
    }
    // The result is not checked here: if the folder cannot be made, the save below fails and is
    // reported.
    QDir().mkpath(QFileInfo(m_strFile).absolutePath());
    const bool bWritten = m_pWindow->grab().save(m_strFile, "PNG");
    if (bWritten)
        qInfo("screenshot written to %s", qUtf8Printable(m_strFile));
    else
        qWarning("screenshot: %s could not be written", qUtf8Printable(m_strFile));
    return bWritten;
}
