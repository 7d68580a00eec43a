#ifndef HOSTCALLWINDOW_H
#define HOSTCALLWINDOW_H

#include <QWidget>

// The small "calling" window of the call stand-ins.
class HostCallWindow : public QWidget
{
    Q_OBJECT

public:
    HostCallWindow(const QString& kind, const QString& number, QWidget* parent = nullptr);
};

#endif
