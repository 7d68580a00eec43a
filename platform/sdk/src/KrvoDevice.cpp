/*
 * Keeps the state of a simulated data card in memory and in an INI file, and turns the difference
 * between two states into events. Setters with a restricted argument check it first; then all of
 * them go through editState, which picks up outside edits, changes a copy, saves it and fires
 * events. State picks up outside edits as well, so an edit of the file is noticed at the next such
 * call, not when it happens. Load must come first: without a path nothing is saved or read again.
 * Methods ending in Locked expect the caller to hold m_mutex, which is not recursive.
 */
#include "KrvoDevice.h"

#include "KrvoEventDispatcher.h"
#include "KrvoIniFile.h"
#include "krvo_sim_control.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <cstring>
#include <string>

#include <sys/stat.h>

namespace {
// The file's bytes; a change in them is an edit by someone else.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Size, inode and modification time to the nanosecond: unchanged means not edited.
std::string fileStamp(const QString& path)
{
    struct stat info;
    // A file that cannot be examined gets the empty stamp, which no existing file has, so its
    // disappearance and its return both count as a change.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::string();
    return std::to_string(info.st_size) + ':' + std::to_string(info.st_ino) + ':'
        + std::to_string(info.st_mtim.tv_sec) + '.' + std::to_string(info.st_mtim.tv_nsec);
}

// The slots follow the order of KrvoDeviceState::capacity, which readLocked and saveLocked also
// use: SIM, NV, Local. Callers must test for -1 before indexing.
int capacitySlot(int memory)
{
    switch (memory) {
    case PB_MEM_SIM: return 0;
    case PB_MEM_ME: return 1;
    case PB_MEM_LOCAL: return 2;
    default: return -1;
    }
}

bool zeroOrOne(int value)
{
    return value == 0 || value == 1;
}

// The state's file of the contacts client, null for an unknown client.
QString KrvoDeviceState::*outlookFileOf(const char* client)
{
    // strcmp may not be given null. The names must match exactly, including case.
    if (!client)
        return nullptr;
    if (std::strcmp(client, "Outlook") == 0)
        return &KrvoDeviceState::outlookFile;
    if (std::strcmp(client, "Outlook Express") == 0)
        return &KrvoDeviceState::outlookExpressFile;
    return nullptr;
}

// Shared by the setter and the file reader so that both accept the same values. They are listed
// singly because they have gaps: by the notes in the saved file they are 1 to 4 and 8, so a range
// check would let 5 through.
bool validPin(int pin)
{
    return pin == KRVO_PIN_READY || pin == KRVO_PIN_REQUIRED || pin == KRVO_PUK_REQUIRED || pin == KRVO_PIN_NO_SIM
        || pin == KRVO_PIN_DISABLED;
}

}

bool KrvoDeviceState::SimUsable() const
{
    // A disabled PIN check opens the card just as a ready PIN does.
    if (!present || (pinState != KRVO_PIN_READY && pinState != KRVO_PIN_DISABLED))
        return false;
    // A product of type 1 takes UIM cards (and reports them as type 3 or 4); other products
    // take SIM, USIM and UIM cards.
    if (productType == 1)
        return simType == KRVO_SIM_UIM || simType == KRVO_SIM_INVALID;
    return simType == KRVO_SIM_SIM || simType == KRVO_SIM_USIM || simType == KRVO_SIM_UIM;
}

bool KrvoDeviceState::MemoryAvailable(int memory) const
{
    switch (memory) {
    case PB_MEM_LOCAL: return true;
    // The SIM phonebook depends on more than its own flag: a change of PIN state, SIM type or
    // product type can take it away while simReady stays true.
    case PB_MEM_SIM: return SimUsable() && simReady;
    case PB_MEM_ME: return present && cardReady;
    default: return false;
    }
}

int KrvoDeviceState::Capacity(int memory) const
{
    const int slot = capacitySlot(memory);
    return slot < 0 ? 0 : capacity[slot];
}

void KrvoDevice::Load(const QString& iniPath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_iniPath = iniPath;
    // A missing file is created with the defaults, so that there is something to edit.
    if (!QFileInfo::exists(iniPath)) {
        m_state = KrvoDeviceState();
        saveLocked();
        return;
    }
    m_state = readLocked();
    // The baseline for refreshLocked; without it the first call after loading would take the file
    // for edited. Loading itself fires no events.
    m_savedContent = fileContent(m_iniPath);
    m_savedStamp = fileStamp(m_iniPath);
}

KrvoDeviceState KrvoDevice::readLocked() const
{
    const KrvoDeviceState defaults;
    KrvoDeviceState state;
    // Each number is read with its default and a check of its range, so a value such as
    // NetworkStatus=7 does not reach the state.
    const KrvoIniFile ini = KrvoIniFile::Parse(fileContent(m_iniPath));
    auto nonNegative = [](int v) { return v >= 0; };
    state.present = ini.Bool("Device", "Present", defaults.present);
    state.pinState = ini.Int("Device", "PinState", defaults.pinState, validPin);
    state.simType = ini.Int("Device", "SimType", defaults.simType, [](int v) { return v >= 0 && v <= 4; });
    state.productType = ini.Int("Device", "ProductType", defaults.productType, nonNegative);
    state.multiMode = ini.Bool("Device", "MultiModeCard", defaults.multiMode);
    state.rfHardware = ini.Int("Device", "RadioHardware", defaults.rfHardware, zeroOrOne);
    state.rfSoftware = ini.Int("Device", "RadioSoftware", defaults.rfSoftware, zeroOrOne);
    state.netStatus = ini.Int("Device", "NetworkStatus", defaults.netStatus, [](int v) { return v >= 0 && v <= 2; });
    state.simReady = ini.Bool("Device", "SimPhonebookReady", defaults.simReady);
    state.cardReady = ini.Bool("Device", "CardPhonebookReady", defaults.cardReady);
    state.capacity[0] = ini.Int("Capacity", "SIM", defaults.capacity[0], nonNegative);
    state.capacity[1] = ini.Int("Capacity", "NV", defaults.capacity[1], nonNegative);
    state.capacity[2] = ini.Int("Capacity", "Local", defaults.capacity[2], nonNegative);
    state.outlookFile = ini.Text("Outlook", "Outlook");
    state.outlookExpressFile = ini.Text("Outlook", "OutlookExpress");
    return state;
}

void KrvoDevice::saveLocked()
{
    if (m_iniPath.isEmpty())
        return;
    auto flag = [](bool on) { return on ? "true" : "false"; };
    QString text;
    QTextStream out(&text);
    out << "; The simulated data card. Edit freely, also while the SDK runs: each change\n"
           "; fires the events the card would send. Unknown or bad values fall back to the default.\n"
           "[Device]\n"
           "; true or false: whether the card is plugged in\n"
        << "Present=" << flag(m_state.present) << "\n"
        << "; 1 ready, 2 PIN required, 3 PUK required, 4 no SIM, 8 PIN check disabled\n"
        << "PinState=" << m_state.pinState << "\n"
        << "; 0 none, 1 SIM, 2 USIM (has e-mail), 3 UIM, 4 invalid\n"
        << "SimType=" << m_state.simType << "\n"
        << "; 1 takes UIM cards (SIM type 3 or 4); any other number takes SIM, USIM and UIM cards\n"
        << "ProductType=" << m_state.productType << "\n"
        << "MultiModeCard=" << flag(m_state.multiMode) << "\n"
        << "; radio switches, 0 or 1; the radio is on when both are 1\n"
        << "RadioHardware=" << m_state.rfHardware << "\n"
        << "RadioSoftware=" << m_state.rfSoftware << "\n"
        << "; 0 no service, 1 limited, 2 service\n"
        << "NetworkStatus=" << m_state.netStatus << "\n"
        << "; whether the card has finished loading its SIM and its own phonebook\n"
        << "SimPhonebookReady=" << flag(m_state.simReady) << "\n"
        << "CardPhonebookReady=" << flag(m_state.cardReady) << "\n"
        << "\n[Capacity]\n"
        << "SIM=" << m_state.capacity[0] << "\n"
        << "NV=" << m_state.capacity[1] << "\n"
        << "Local=" << m_state.capacity[2] << "\n"
        << "\n[Outlook]\n"
        << "; CSV files exported from each client (Outlook's English column names); empty: not installed\n"
        << "Outlook=" << m_state.outlookFile << "\n"
        << "OutlookExpress=" << m_state.outlookExpressFile << "\n";
    out.flush();
    // QSaveFile puts the new content in place only on commit, so someone reading the file
    // meanwhile sees the old text or the new one, never half of it.
    QSaveFile file(m_iniPath);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
    // Remembers our own write, so that the next refreshLocked does not mistake it for an edit by
    // someone else.
    m_savedContent = fileContent(m_iniPath);
    m_savedStamp = fileStamp(m_iniPath);
}

void KrvoDevice::refreshLocked()
{
    if (m_iniPath.isEmpty())
        return;
    const std::string stamp = fileStamp(m_iniPath);
    // The stamp is the cheap test made on each call; the content is read only when the stamp
    // differs.
    if (stamp == m_savedStamp)
        return;
    // The stamp was taken before the content is read. An edit arriving in between leaves a newer
    // stamp on disk, so the next call looks again.
    m_savedStamp = stamp;
    const QByteArray content = fileContent(m_iniPath);
    // A file saved again with the same bytes is no change. An empty one, which is also how a
    // missing or unreadable file reads, keeps the last state instead of resetting the card to
    // defaults.
    if (content == m_savedContent || content.isEmpty())
        return;
    m_savedContent = content;
    const KrvoDeviceState before = m_state;
    m_state = readLocked();
    fireChanges(before, m_state);
}

KrvoDeviceState KrvoDevice::State()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    refreshLocked();
    return m_state;
}

void KrvoDevice::fireChanges(const KrvoDeviceState& before, const KrvoDeviceState& after)
{
    KrvoEventDispatcher& events = KrvoEventDispatcher::Instance();
    // Plugging in and pulling out fire the same device event; only plugging in adds the phonebook
    // events. Other differences in the same change get no event of their own, hence the return.
    if (before.present != after.present) {
        events.Fire(KRVO_CHANNEL_DEV_MGR, KRVO_EVENT_DEV_DEVICE_INIT_FINISH);
        if (after.present) {
            events.Fire(KRVO_CHANNEL_PB, KRVO_EVENT_PBM_EVENT_READY);
            if (after.MemoryAvailable(PB_MEM_SIM))
                events.Fire(KRVO_CHANNEL_PB, KRVO_EVENT_PBM_EVENT_SIM_READY);
            if (after.MemoryAvailable(PB_MEM_ME))
                events.Fire(KRVO_CHANNEL_PB, KRVO_EVENT_PBM_EVENT_NV_READY);
        }
        return;
    }
    if (!after.present)
        return;
    // Only the loss of the SIM is reported here. With a USIM in a product of type 0 and simReady
    // set, going from PIN ready to PIN required fires SIM_INVALID; going back fires SIM_READY
    // below.
    if (before.SimUsable() && !after.SimUsable())
        events.Fire(KRVO_CHANNEL_DEV_MGR, KRVO_EVENT_DEV_SIM_INVALID);
    if (!before.MemoryAvailable(PB_MEM_SIM) && after.MemoryAvailable(PB_MEM_SIM))
        events.Fire(KRVO_CHANNEL_PB, KRVO_EVENT_PBM_EVENT_SIM_READY);
    if (!before.MemoryAvailable(PB_MEM_ME) && after.MemoryAvailable(PB_MEM_ME))
        events.Fire(KRVO_CHANNEL_PB, KRVO_EVENT_PBM_EVENT_NV_READY);
    // One event covers both switches, even when both change at once.
    if (before.rfHardware != after.rfHardware || before.rfSoftware != after.rfSoftware)
        events.Fire(KRVO_CHANNEL_DEV_MGR, KRVO_EVENT_DEV_RF_SWITCH);
    if (before.netStatus != after.netStatus)
        events.Fire(KRVO_CHANNEL_NET, KRVO_EVENT_DEV_DEVICE_STATUS);
}

void KrvoDevice::changeLocked(const KrvoDeviceState& next)
{
    const KrvoDeviceState before = m_state;
    m_state = next;
    // Saved before the events go out, so the file already holds the new state by then. Setting a
    // value it already has still writes the file but fires nothing.
    saveLocked();
    fireChanges(before, m_state);
}

// Applies edit to the latest state, saves it and fires the events of the change.
template <class Edit>
int KrvoDevice::editState(Edit edit)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Takes in outside edits first, as saving writes every field and would overwrite them. Their
    // events are fired before those of this edit.
    refreshLocked();
    KrvoDeviceState next = m_state;
    edit(next);
    changeLocked(next);
    return KRVO_OK;
}

int KrvoDevice::SetPresent(bool present)
{
    return editState([&](KrvoDeviceState& state) { state.present = present; });
}

int KrvoDevice::SetPinState(int pinState)
{
    if (!validPin(pinState))
        return KRVO_ERR_INVALID_ARG;
    return editState([&](KrvoDeviceState& state) { state.pinState = pinState; });
}

int KrvoDevice::SetSimType(int simType)
{
    if (simType < KRVO_SIM_NONE || simType > KRVO_SIM_INVALID)
        return KRVO_ERR_INVALID_ARG;
    return editState([&](KrvoDeviceState& state) { state.simType = simType; });
}

int KrvoDevice::SetProductType(int productType)
{
    if (productType < 0)
        return KRVO_ERR_INVALID_ARG;
    // Can make the SIM usable or unusable: a USIM works with type 0 but not with type 1, so that
    // switch fires SIM_INVALID on a present card with an open PIN.
    return editState([&](KrvoDeviceState& state) { state.productType = productType; });
}

int KrvoDevice::SetMultiMode(bool multiMode)
{
    // fireChanges does not compare this field, so the change is saved without an event.
    return editState([&](KrvoDeviceState& state) { state.multiMode = multiMode; });
}

int KrvoDevice::SetRFSwitch(int hardwareOn, int softwareOn)
{
    if (!zeroOrOne(hardwareOn) || !zeroOrOne(softwareOn))
        return KRVO_ERR_INVALID_ARG;
    // Both switches are set in one edit, so the file is written once and at most one event is
    // fired.
    return editState([&](KrvoDeviceState& state) {
        state.rfHardware = hardwareOn;
        state.rfSoftware = softwareOn;
    });
}

int KrvoDevice::SetNetStatus(int status)
{
    if (status < KRVO_NET_NO_SERVICE || status > KRVO_NET_SERVICE)
        return KRVO_ERR_INVALID_ARG;
    return editState([&](KrvoDeviceState& state) { state.netStatus = status; });
}

int KrvoDevice::SetPhonebookReady(int memory, bool ready)
{
    // The local phonebook has no ready flag, as MemoryAvailable reports it available at all times.
    if (memory != PB_MEM_SIM && memory != PB_MEM_ME)
        return KRVO_ERR_INVALID_ARG;
    bool KrvoDeviceState::*flag = memory == PB_MEM_SIM ? &KrvoDeviceState::simReady : &KrvoDeviceState::cardReady;
    return editState([&](KrvoDeviceState& state) { state.*flag = ready; });
}

int KrvoDevice::SetCapacity(int memory, int capacity)
{
    const int slot = capacitySlot(memory);
    // The slot is checked before the edit uses it as an index; a capacity of 0 is allowed.
    if (slot < 0 || capacity < 0)
        return KRVO_ERR_INVALID_ARG;
    return editState([&](KrvoDeviceState& state) { state.capacity[slot] = capacity; });
}

int KrvoDevice::SetOutlookFile(const char* client, const QString& path)
{
    QString KrvoDeviceState::*file = outlookFileOf(client);
    if (!file)
        return KRVO_ERR_INVALID_ARG;
    return editState([&](KrvoDeviceState& state) { state.*file = path; });
}

void KrvoDevice::ResetToDefaults()
{
    // Needs no refreshLocked, since whatever the file held is replaced. Unlike the setters, this
    // fires no events.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state = KrvoDeviceState();
    saveLocked();
}
