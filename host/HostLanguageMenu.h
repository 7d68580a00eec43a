#ifndef HOSTLANGUAGEMENU_H
#define HOSTLANGUAGEMENU_H

#include <QMenu>

class QActionGroup;

// The Language menu: one entry per installed language file; choosing one loads it and
// asks for the language-changed notification.
class HostLanguageMenu : public QMenu
{
    Q_OBJECT

public:
    explicit HostLanguageMenu(QWidget* parent = nullptr);

signals:
    void hostNotification(unsigned int id, unsigned int param1, unsigned int param2);

private slots:
    void OnLanguageChosen(QAction* paction);

private:
    QActionGroup* m_pgroupLanguages;
};

#endif
