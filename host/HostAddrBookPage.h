#ifndef HOSTADDRBOOKPAGE_H
#define HOSTADDRBOOKPAGE_H

#include <QWidget>

class QLabel;

// The main frame's address-book page: the plug-in's window is embedded in it at its full
// size. Without the plug-in it says why the page is empty.
class HostAddrBookPage : public QWidget
{
    Q_OBJECT

public:
    explicit HostAddrBookPage(QWidget* parent = nullptr);

    void ShowMissingPlugin(const QString& reason);
    // Its texts in the language now loaded.
    void ApplyLanguage();

signals:
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_plabelMissing;
    QString m_strMissingReason;
};

#endif
