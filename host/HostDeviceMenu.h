#ifndef HOSTDEVICEMENU_H
#define HOSTDEVICEMENU_H

#include <QMenu>

#include "HostLanguageTexts.h"

class QAction;
class QActionGroup;

// The Device menu: changes the simulated data card's state through the SDK's simulator
// and asks for the host notifications that belong to each change.
class HostDeviceMenu : public QMenu
{
    Q_OBJECT

public:
    explicit HostDeviceMenu(QWidget* parent = nullptr);

    // Reads the simulated device's state into the menu's check marks.
    void ReadDeviceState();
    void ApplyLanguage() { m_texts.Apply(); }

signals:
    void hostNotification(unsigned int id, unsigned int param1, unsigned int param2);

private slots:
    void OnDevicePresent(bool bPresent);
    void OnSimState(QAction* paction);
    void OnSimType(QAction* paction);
    void OnNetworkStatus(QAction* paction);
    void OnRadio(bool bOn);
    void OnCallPermission(QAction* paction);
    void OnMultiModeCard(bool bMultiMode);
    void OnPhonebookReady(QAction* paction);

private:
    QAction* addTextAction(QMenu* pmenu, const char* pszId);
    QMenu* addTextMenu(const char* pszId);
    // A choice's label is a language text id, or a name shown as it is in every language.
    enum class ChoiceLabels { TextIds, Names };
    QActionGroup* addChoices(QMenu* pmenu, const QList<QPair<const char*, int>>& listChoices,
                             ChoiceLabels enLabels = ChoiceLabels::TextIds);
    void sendCallPermission(unsigned int id);
    static void checkChoice(QActionGroup* pgroup, int iValue);
    static void logResult(const char* pszFunction, int iResult);

    QAction* m_pactionDevicePresent;
    QActionGroup* m_pgroupSimState;
    QActionGroup* m_pgroupSimType;
    QActionGroup* m_pgroupNetwork;
    QAction* m_pactionRadio;
    QActionGroup* m_pgroupCalls;
    QAction* m_pactionMultiMode;
    QAction* m_pactionSimPhonebookReady;
    QAction* m_pactionCardPhonebookReady;
    int m_iPinState;
    HostLanguageTexts m_texts;
};

#endif
