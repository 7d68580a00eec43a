#ifndef HOSTLANGUAGEMENU_H
#define HOSTLANGUAGEMENU_H

#include <QMenu>

#include "HostLanguageTexts.h"

class QActionGroup;

// The Language menu: one entry per installed language file; choosing one loads it,
// keeps it in the host's settings (group "host", key "language") for the next start and
// asks for the language-changed notification.
class HostLanguageMenu : public QMenu
{
    Q_OBJECT

public:
    explicit HostLanguageMenu(QWidget* parent = nullptr);

    // Loads the language kept in the settings, if any; false when none is kept or it
    // cannot be loaded (English stays).
    static bool RestoreLanguage();
    void ApplyLanguage() { m_texts.Apply(); }

signals:
    void hostNotification(unsigned int id, unsigned int param1, unsigned int param2);

private slots:
    void OnLanguageChosen(QAction* paction);

private:
    QActionGroup* m_pgroupLanguages;
    HostLanguageTexts m_texts;
};

#endif
