#ifndef HOSTNOTIFYLOGPANE_H
#define HOSTNOTIFYLOGPANE_H

#include <QWidget>

class QListWidget;
class QPushButton;

// The notifications page: one line per notification, newest last.
class HostNotifyLogPane : public QWidget
{
    Q_OBJECT

public:
    explicit HostNotifyLogPane(QWidget* parent = nullptr);

    // channel: how it travelled ("broadcast", "push", "to address book").
    void AddEntry(const QString& channel, unsigned int id, unsigned int param1,
                  unsigned int param2);
    QStringList Entries() const;
    // Its texts in the language now loaded.
    void ApplyLanguage();

private:
    QListWidget* m_plistEntries;
    QPushButton* m_pbuttonClear;
};

#endif
