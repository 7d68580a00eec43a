/*
 * Builds the checkable entries that drive the simulated data card, and turns a choice into
 * simulator calls and host notifications. ReadDeviceState copies the simulator's values into the
 * check marks; in the other direction the slots write a choice to the simulator, log a nonzero
 * result and emit hostNotification where one belongs to the change. Check marks set by code must
 * not be taken for user choices: the toggled switches are blocked during a read, and the groups
 * listen to triggered, which setChecked does not emit. m_iPinState carries the last PIN state
 * between the SIM slots.
 */
#include "HostDeviceMenu.h"

#include <QAction>
#include <QActionGroup>

#include "HostNotificationNames.h"
#include "krvo_sim_control.h"

namespace {

// The SIM states the menu offers: a PIN state of the simulator, or an invalid SIM card.
constexpr int SIM_STATE_INVALID = -1;

} // namespace

HostDeviceMenu::HostDeviceMenu(QWidget* parent)
    : QMenu(parent), m_iPinState(KRVO_PIN_READY)
{
    m_texts.Add(this, "IDS_HOST_MENU_DEVICE");
    m_pactionDevicePresent = addTextAction(this, "IDS_HOST_DEVICE_ATTACHED");
    m_pactionDevicePresent->setCheckable(true);
    connect(m_pactionDevicePresent, &QAction::toggled, this, &HostDeviceMenu::OnDevicePresent);

    QMenu* pmenuSim = addTextMenu("IDS_HOST_DEVICE_SIM");
    m_pgroupSimState = addChoices(pmenuSim, {{"IDS_HOST_SIM_READY", KRVO_PIN_READY},
                                             {"IDS_HOST_SIM_PIN", KRVO_PIN_REQUIRED},
                                             {"IDS_HOST_SIM_PUK", KRVO_PUK_REQUIRED},
                                             {"IDS_HOST_SIM_INVALID", SIM_STATE_INVALID},
                                             {"IDS_HOST_SIM_NONE", KRVO_PIN_NO_SIM}});
    connect(m_pgroupSimState, &QActionGroup::triggered, this, &HostDeviceMenu::OnSimState);

    // The card types are names, the same in every language.
    QMenu* pmenuSimType = addTextMenu("IDS_HOST_DEVICE_SIM_TYPE");
    m_pgroupSimType = addChoices(pmenuSimType, {{"SIM", KRVO_SIM_SIM}, {"USIM", KRVO_SIM_USIM}, {"UIM", KRVO_SIM_UIM}},
                                 ChoiceLabels::Names);
    connect(m_pgroupSimType, &QActionGroup::triggered, this, &HostDeviceMenu::OnSimType);

    QMenu* pmenuNetwork = addTextMenu("IDS_HOST_DEVICE_NETWORK");
    m_pgroupNetwork = addChoices(pmenuNetwork, {{"IDS_HOST_NET_SERVICE", KRVO_NET_SERVICE},
                                                {"IDS_HOST_NET_LIMITED", KRVO_NET_LIMITED},
                                                {"IDS_HOST_NET_NONE", KRVO_NET_NO_SERVICE}});
    connect(m_pgroupNetwork, &QActionGroup::triggered, this, &HostDeviceMenu::OnNetworkStatus);

    m_pactionRadio = addTextAction(this, "IDS_HOST_DEVICE_RADIO");
    m_pactionRadio->setCheckable(true);
    connect(m_pactionRadio, &QAction::toggled, this, &HostDeviceMenu::OnRadio);

    QMenu* pmenuCalls = addTextMenu("IDS_HOST_DEVICE_CALLS");
    m_pgroupCalls = addChoices(pmenuCalls,
                               {{"IDS_HOST_CALLS_PERMITTED", HOST_NOTIFY_CALLS_PERMITTED},
                                {"IDS_HOST_CALLS_NO_SERVICE", HOST_NOTIFY_CALLS_BARRED_NO_SERVICE},
                                {"IDS_HOST_CALLS_DATA", HOST_NOTIFY_CALLS_BARRED_IN_DATA_CALL},
                                {"IDS_HOST_CALLS_EMERGENCY", HOST_NOTIFY_CALLS_BARRED_EMERGENCY_ONLY}});
    // The call permission is not read back by ReadDeviceState, so its starting mark is set here.
    checkChoice(m_pgroupCalls, HOST_NOTIFY_CALLS_PERMITTED);
    connect(m_pgroupCalls, &QActionGroup::triggered, this, &HostDeviceMenu::OnCallPermission);

    m_pactionMultiMode = addTextAction(this, "IDS_HOST_DEVICE_MULTIMODE");
    m_pactionMultiMode->setCheckable(true);
    connect(m_pactionMultiMode, &QAction::toggled, this, &HostDeviceMenu::OnMultiModeCard);

    addSeparator();
    m_pactionSimPhonebookReady = addTextAction(this, "IDS_HOST_SIM_PHONEBOOK_LOADED");
    // The number is passed as the first argument of KRVO_Sim_SetPhonebookReady and tells the two
    // phonebooks apart in their shared slot.
    m_pactionSimPhonebookReady->setData(0);
    m_pactionCardPhonebookReady = addTextAction(this, "IDS_HOST_CARD_PHONEBOOK_LOADED");
    m_pactionCardPhonebookReady->setData(1);
    for (QAction* paction : {m_pactionSimPhonebookReady, m_pactionCardPhonebookReady}) {
        paction->setCheckable(true);
        // Both entries start checked without a call to the simulator: the connection is made
        // afterwards, and it uses triggered rather than toggled.
        paction->setChecked(true);
        connect(paction, &QAction::triggered, this, [this, paction]() { OnPhonebookReady(paction); });
    }

    // Comes last because it uses the actions and groups created above.
    ReadDeviceState();
}

QAction* HostDeviceMenu::addTextAction(QMenu* pmenu, const char* pszId)
{
    QAction* paction = pmenu->addAction(QString());
    m_texts.Add(paction, pszId);
    return paction;
}

QMenu* HostDeviceMenu::addTextMenu(const char* pszId)
{
    QMenu* pmenu = addMenu(QString());
    m_texts.Add(pmenu, pszId);
    return pmenu;
}

// Makes a group of mutually exclusive entries and stores each value as its action's data, from
// which the slots and checkChoice read it back. With TextIds the label is registered in m_texts
// and follows the language; with Names it is fixed.
QActionGroup* HostDeviceMenu::addChoices(QMenu* pmenu, const QList<QPair<const char*, int>>& listChoices,
                                         ChoiceLabels enLabels)
{
    auto* pgroup = new QActionGroup(this);
    pgroup->setExclusive(true);
    for (const auto& choice : listChoices) {
        QAction* paction = enLabels == ChoiceLabels::TextIds
                               ? addTextAction(pmenu, choice.first)
                               : pmenu->addAction(QString::fromLatin1(choice.first));
        paction->setCheckable(true);
        paction->setData(choice.second);
        pgroup->addAction(paction);
    }
    return pgroup;
}

// Ticks the entry whose data equals iValue; the exclusive group unticks the previous one. When no
// entry matches, the current mark stays, which OnSimState relies on to find the last card type. No
// group slot runs, since triggered is not emitted.
void HostDeviceMenu::checkChoice(QActionGroup* pgroup, int iValue)
{
    for (QAction* paction : pgroup->actions()) {
        if (paction->data().toInt() == iValue) {
            paction->setChecked(true);
            return;
        }
    }
}

void HostDeviceMenu::logResult(const char* pszFunction, int iResult)
{
    if (iResult != 0)
        qWarning("Device menu: %s returned %d", pszFunction, iResult);
}

void HostDeviceMenu::ReadDeviceState()
{
    // These three switches are connected through toggled, which setChecked emits on a change.
    // Without the blockers, reading the state would run their slots, write back to the simulator
    // and send notifications. The blocks end when the method returns.
    const QSignalBlocker blockPresent(m_pactionDevicePresent);
    const QSignalBlocker blockRadio(m_pactionRadio);
    const QSignalBlocker blockMultiMode(m_pactionMultiMode);

    // Here and below, each variable starts with a fallback that stands if the SDK call leaves it
    // unwritten.
    int iDevice = KRVO_DEV_ABSENT;
    KRVO_DevSrv_GetDevStatus(&iDevice);
    m_pactionDevicePresent->setChecked(iDevice != KRVO_DEV_ABSENT);

    int iPin = KRVO_PIN_READY;
    KRVO_DevSrv_GetPinStatus(0, &iPin, nullptr, nullptr, nullptr);
    int iSimType = KRVO_SIM_SIM;
    KRVO_DevSrv_GetSimType(&iSimType);
    m_iPinState = iPin;
    // An invalid card is a card type, not a PIN state, but the menu lists it among the SIM states,
    // so it takes precedence here. m_iPinState still keeps the PIN state underneath.
    checkChoice(m_pgroupSimState, iSimType == KRVO_SIM_INVALID ? SIM_STATE_INVALID : iPin);
    checkChoice(m_pgroupSimType, iSimType);

    int iNet = KRVO_NET_NO_SERVICE;
    KRVO_NetSrv_GetSrvStatus(&iNet);
    checkChoice(m_pgroupNetwork, iNet);

    int iHardwareOn = 1;
    int iSoftwareOn = 1;
    KRVO_DevSrv_GetRFSwitch(&iHardwareOn, &iSoftwareOn);
    // The radio counts as on just when both switches are on: hardware 1 and software 0 leaves the
    // entry unticked.
    m_pactionRadio->setChecked(iHardwareOn != 0 && iSoftwareOn != 0);

    bool bMultiMode = false;
    KRVO_DevSrv_GetMultiModeCardStatus(&bMultiMode, nullptr, nullptr, nullptr);
    m_pactionMultiMode->setChecked(bMultiMode);
}

void HostDeviceMenu::OnDevicePresent(bool bPresent)
{
    logResult("KRVO_Sim_SetDevicePresent", KRVO_Sim_SetDevicePresent(bPresent));
    // The device's arrival and removal reach the address book as SDK events; the network
    // and call state go with the card.
    int iNet = KRVO_NET_NO_SERVICE;
    if (bPresent)
        KRVO_NetSrv_GetSrvStatus(&iNet);
    // Limited service counts as down. A device present with KRVO_NET_LIMITED sends
    // HOST_NOTIFY_NET_STATE with 0, then HOST_NOTIFY_NET_DOWN, then
    // HOST_NOTIFY_CALLS_BARRED_NO_SERVICE.
    const bool bNetworkUp = bPresent && iNet == KRVO_NET_SERVICE;
    emit hostNotification(HOST_NOTIFY_NET_STATE, bNetworkUp ? 1 : 0, 0);
    emit hostNotification(bNetworkUp ? HOST_NOTIFY_NET_UP : HOST_NOTIFY_NET_DOWN, 0, 0);
    sendCallPermission(bNetworkUp ? HOST_NOTIFY_CALLS_PERMITTED
                                  : HOST_NOTIFY_CALLS_BARRED_NO_SERVICE);
}

void HostDeviceMenu::OnSimState(QAction* paction)
{
    const int iChoice = paction->data().toInt();
    // Saved before m_iPinState is overwritten, as the last notification depends on the state being
    // left.
    const int iPreviousPin = m_iPinState;
    // The PIN state is neither changed in the simulator nor in m_iPinState, so going from PUK to
    // invalid and then to ready still counts as leaving PUK.
    if (iChoice == SIM_STATE_INVALID) {
        logResult("KRVO_Sim_SetSimType", KRVO_Sim_SetSimType(KRVO_SIM_INVALID));
        emit hostNotification(HOST_NOTIFY_SIM_DISABLED, 0, 0);
        return;
    }
    int iSimType = KRVO_SIM_SIM;
    KRVO_DevSrv_GetSimType(&iSimType);
    // A PIN state needs a usable card, so an invalid or absent type is replaced first. The type
    // menu still has its last tick, because an invalid type matches none of its entries; if
    // nothing was ever ticked, KRVO_SIM_SIM is used.
    if (iSimType == KRVO_SIM_INVALID || iSimType == KRVO_SIM_NONE) {
        const QAction* pactionType = m_pgroupSimType->checkedAction();
        iSimType = pactionType ? pactionType->data().toInt() : KRVO_SIM_SIM;
        logResult("KRVO_Sim_SetSimType", KRVO_Sim_SetSimType(iSimType));
    }
    logResult("KRVO_Sim_SetPinState", KRVO_Sim_SetPinState(iChoice));
    m_iPinState = iChoice;
    // PIN required, PUK required and no SIM are alike to the listeners: each is reported as
    // disabled.
    if (iChoice != KRVO_PIN_READY) {
        emit hostNotification(HOST_NOTIFY_SIM_DISABLED, 0, 0);
        return;
    }
    // A SIM unblocked with its PUK is reported as unlocked, any other as enabled again.
    emit hostNotification(iPreviousPin == KRVO_PUK_REQUIRED ? HOST_NOTIFY_SIM_UNLOCKED
                                                            : HOST_NOTIFY_SIM_ENABLED, 0, 0);
}

void HostDeviceMenu::OnSimType(QAction* paction)
{
    logResult("KRVO_Sim_SetSimType", KRVO_Sim_SetSimType(paction->data().toInt()));
    // Picking a type ends an invalid card, so the state mark moves from "invalid" back to the
    // remembered PIN state.
    checkChoice(m_pgroupSimState, m_iPinState);
    emit hostNotification(HOST_NOTIFY_SYSMODE, 0, 0);
}

void HostDeviceMenu::OnNetworkStatus(QAction* paction)
{
    const int iStatus = paction->data().toInt();
    logResult("KRVO_Sim_SetNetStatus", KRVO_Sim_SetNetStatus(iStatus));
    const bool bUp = iStatus == KRVO_NET_SERVICE;
    emit hostNotification(HOST_NOTIFY_NET_STATE, bUp ? 1 : 0, 0);
    emit hostNotification(bUp ? HOST_NOTIFY_NET_UP : HOST_NOTIFY_NET_DOWN, 0, 0);
}

void HostDeviceMenu::OnRadio(bool bOn)
{
    // The first argument stays 1; the menu entry controls the second one.
    logResult("KRVO_Sim_SetRFSwitch", KRVO_Sim_SetRFSwitch(1, bOn ? 1 : 0));
    sendCallPermission(bOn ? HOST_NOTIFY_CALLS_PERMITTED : HOST_NOTIFY_CALLS_BARRED_NO_SERVICE);
}

void HostDeviceMenu::OnCallPermission(QAction* paction)
{
    // The action's data is the notification id itself, so no mapping is needed.
    sendCallPermission(paction->data().toUInt());
}

// Keeps the Calls menu in step when the permission changes through the device or radio entry.
// Ticking the entry does not run OnCallPermission, so the notification goes out once per change.
void HostDeviceMenu::sendCallPermission(unsigned int id)
{
    checkChoice(m_pgroupCalls, int(id));
    emit hostNotification(id, 0, 0);
}

void HostDeviceMenu::OnMultiModeCard(bool bMultiMode)
{
    logResult("KRVO_Sim_SetMultiModeCard", KRVO_Sim_SetMultiModeCard(bMultiMode));
    emit hostNotification(HOST_NOTIFY_SYSMODE, 0, 0);
}

void HostDeviceMenu::OnPhonebookReady(QAction* paction)
{
    // Qt flips a checkable action before it emits triggered, so isChecked() is already the new
    // state.
    logResult("KRVO_Sim_SetPhonebookReady",
              KRVO_Sim_SetPhonebookReady(paction->data().toInt(), paction->isChecked()));
}
