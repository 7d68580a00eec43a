#ifndef HOSTSCREENSHOT_H
#define HOSTSCREENSHOT_H

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Writes a PNG of a window once start-up has settled (the plug-in's background readers
// have finished), then reports whether the file was written.
class HostScreenshot : public QObject
{
    Q_OBJECT

public:
    HostScreenshot(QWidget* window, const QString& file, QObject* parent = nullptr);

    void Start();

signals:
    void finished(bool bWritten);

private slots:
    void OnPoll();

private:
    bool write();

    QPointer<QWidget> m_pWindow;
    QString m_strFile;
    QTimer m_timerPoll;
    QElapsedTimer m_elapsed;
};

#endif
