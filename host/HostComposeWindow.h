#ifndef HOSTCOMPOSEWINDOW_H
#define HOSTCOMPOSEWINDOW_H

#include <functional>

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The compose window of the SMS and MMS stand-ins: shows the recipients and the text it
// was handed; its pick button lets the user choose recipients from the address book.
class HostComposeWindow : public QWidget
{
    Q_OBJECT

public:
    // Fills numbers with the chosen ones (it holds the current recipients when called);
    // false when nothing was chosen or no picker is available.
    using NumberPicker = std::function<bool(QList<QString>& numbers)>;

    HostComposeWindow(const QString& kind, NumberPicker picker, QWidget* parent = nullptr);

    void SetRecipients(const QString& recipients);
    void SetText(const QString& text);
    QString Recipients() const;
    QString Text() const;

    // Recipient lists are numbers separated by ";"; empty entries are dropped.
    static QList<QString> SplitRecipients(const QString& recipients);

public slots:
    void OnPickRecipients();

private:
    NumberPicker m_fnPicker;
    QLineEdit* m_peditRecipients;
    QPlainTextEdit* m_peditText;
    QLabel* m_plabelStatus;
};

#endif
