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
    : QMenu(tr("&Device"), parent), m_iPinState(KRVO_PIN_READY)
{
    m_pactionDevicePresent = addAction(tr("Data card attached"));
    m_pactionDevicePresent->setCheckable(true);
    connect(m_pactionDevicePresent, &QAction::toggled, this, &HostDeviceMenu::OnDevicePresent);

    QMenu* pmenuSim = addMenu(tr("SIM card"));
    m_pgroupSimState = addChoices(pmenuSim, {{tr("Ready"), KRVO_PIN_READY},
                                             {tr("Disabled: PIN required"), KRVO_PIN_REQUIRED},
                                             {tr("Disabled: PUK required"), KRVO_PUK_REQUIRED},
                                             {tr("Invalid"), SIM_STATE_INVALID},
                                             {tr("No SIM card"), KRVO_PIN_NO_SIM}});
    connect(m_pgroupSimState, &QActionGroup::triggered, this, &HostDeviceMenu::OnSimState);

    QMenu* pmenuSimType = addMenu(tr("SIM type"));
    m_pgroupSimType = addChoices(pmenuSimType, {{tr("SIM"), KRVO_SIM_SIM},
                                                {tr("USIM"), KRVO_SIM_USIM},
                                                {tr("UIM"), KRVO_SIM_UIM}});
    connect(m_pgroupSimType, &QActionGroup::triggered, this, &HostDeviceMenu::OnSimType);

    QMenu* pmenuNetwork = addMenu(tr("Network"));
    m_pgroupNetwork = addChoices(pmenuNetwork, {{tr("Service"), KRVO_NET_SERVICE},
                                                {tr("Limited service"), KRVO_NET_LIMITED},
                                                {tr("No service"), KRVO_NET_NO_SERVICE}});
    connect(m_pgroupNetwork, &QActionGroup::triggered, this, &HostDeviceMenu::OnNetworkStatus);

    m_pactionRadio = addAction(tr("Radio on"));
    m_pactionRadio->setCheckable(true);
    connect(m_pactionRadio, &QAction::toggled, this, &HostDeviceMenu::OnRadio);

    QMenu* pmenuCalls = addMenu(tr("Calls"));
    m_pgroupCalls = addChoices(pmenuCalls,
                               {{tr("Permitted"), HOST_NOTIFY_CALLS_PERMITTED},
                                {tr("Not permitted: no service"), HOST_NOTIFY_CALLS_BARRED_NO_SERVICE},
                                {tr("Not permitted: data connection"), HOST_NOTIFY_CALLS_BARRED_IN_DATA_CALL},
                                {tr("Not permitted: emergency only"), HOST_NOTIFY_CALLS_BARRED_EMERGENCY_ONLY}});
    checkChoice(m_pgroupCalls, HOST_NOTIFY_CALLS_PERMITTED);
    connect(m_pgroupCalls, &QActionGroup::triggered, this, &HostDeviceMenu::OnCallPermission);

    m_pactionMultiMode = addAction(tr("Multi-mode card"));
    m_pactionMultiMode->setCheckable(true);
    connect(m_pactionMultiMode, &QAction::toggled, this, &HostDeviceMenu::OnMultiModeCard);

    addSeparator();
    m_pactionSimPhonebookReady = addAction(tr("SIM phonebook loaded"));
    m_pactionSimPhonebookReady->setData(0);
    m_pactionCardPhonebookReady = addAction(tr("Card phonebook loaded"));
    m_pactionCardPhonebookReady->setData(1);
    for (QAction* paction : {m_pactionSimPhonebookReady, m_pactionCardPhonebookReady}) {
        paction->setCheckable(true);
        paction->setChecked(true);
        connect(paction, &QAction::triggered, this, [this, paction]() { OnPhonebookReady(paction); });
    }

    ReadDeviceState();
}

QActionGroup* HostDeviceMenu::addChoices(QMenu* pmenu, const QList<QPair<QString, int>>& listChoices)
{
    auto* pgroup = new QActionGroup(this);
    pgroup->setExclusive(true);
    for (const auto& choice : listChoices) {
        QAction* paction = pmenu->addAction(choice.first);
        paction->setCheckable(true);
        paction->setData(choice.second);
        pgroup->addAction(paction);
    }
    return pgroup;
}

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
    const QSignalBlocker blockPresent(m_pactionDevicePresent);
    const QSignalBlocker blockRadio(m_pactionRadio);
    const QSignalBlocker blockMultiMode(m_pactionMultiMode);

    int iDevice = KRVO_DEV_ABSENT;
    KRVO_DevSrv_GetDevStatus(&iDevice);
    m_pactionDevicePresent->setChecked(iDevice != KRVO_DEV_ABSENT);

    int iPin = KRVO_PIN_READY;
    KRVO_DevSrv_GetPinStatus(0, &iPin, nullptr, nullptr, nullptr);
    int iSimType = KRVO_SIM_SIM;
    KRVO_DevSrv_GetSimType(&iSimType);
    m_iPinState = iPin;
    checkChoice(m_pgroupSimState, iSimType == KRVO_SIM_INVALID ? SIM_STATE_INVALID : iPin);
    checkChoice(m_pgroupSimType, iSimType);

    int iNet = KRVO_NET_NO_SERVICE;
    KRVO_NetSrv_GetSrvStatus(&iNet);
    checkChoice(m_pgroupNetwork, iNet);

    int iHardwareOn = 1;
    int iSoftwareOn = 1;
    KRVO_DevSrv_GetRFSwitch(&iHardwareOn, &iSoftwareOn);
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
    const bool bNetworkUp = bPresent && iNet == KRVO_NET_SERVICE;
    emit hostNotification(HOST_NOTIFY_NET_STATE, bNetworkUp ? 1 : 0, 0);
    emit hostNotification(bNetworkUp ? HOST_NOTIFY_NET_UP : HOST_NOTIFY_NET_DOWN, 0, 0);
    sendCallPermission(bNetworkUp ? HOST_NOTIFY_CALLS_PERMITTED
                                  : HOST_NOTIFY_CALLS_BARRED_NO_SERVICE);
}

void HostDeviceMenu::OnSimState(QAction* paction)
{
    const int iChoice = paction->data().toInt();
    const int iPreviousPin = m_iPinState;
    if (iChoice == SIM_STATE_INVALID) {
        logResult("KRVO_Sim_SetSimType", KRVO_Sim_SetSimType(KRVO_SIM_INVALID));
        emit hostNotification(HOST_NOTIFY_SIM_DISABLED, 0, 0);
        return;
    }
    int iSimType = KRVO_SIM_SIM;
    KRVO_DevSrv_GetSimType(&iSimType);
    if (iSimType == KRVO_SIM_INVALID || iSimType == KRVO_SIM_NONE) {
        const QAction* pactionType = m_pgroupSimType->checkedAction();
        iSimType = pactionType ? pactionType->data().toInt() : KRVO_SIM_SIM;
        logResult("KRVO_Sim_SetSimType", KRVO_Sim_SetSimType(iSimType));
    }
    logResult("KRVO_Sim_SetPinState", KRVO_Sim_SetPinState(iChoice));
    m_iPinState = iChoice;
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
    logResult("KRVO_Sim_SetRFSwitch", KRVO_Sim_SetRFSwitch(1, bOn ? 1 : 0));
    sendCallPermission(bOn ? HOST_NOTIFY_CALLS_PERMITTED : HOST_NOTIFY_CALLS_BARRED_NO_SERVICE);
}

void HostDeviceMenu::OnCallPermission(QAction* paction)
{
    sendCallPermission(paction->data().toUInt());
}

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
    logResult("KRVO_Sim_SetPhonebookReady",
              KRVO_Sim_SetPhonebookReady(paction->data().toInt(), paction->isChecked()));
}
