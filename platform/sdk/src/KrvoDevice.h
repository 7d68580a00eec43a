#ifndef KRVO_DEVICE_H
#define KRVO_DEVICE_H

#include <QByteArray>
#include <QString>

#include <mutex>
#include <string>

struct KrvoDeviceState {
    bool present = true;
    int pinState = 1;     // KRVO_PIN_READY
    int simType = 1;      // KRVO_SIM_SIM
    int productType = 2;
    bool multiMode = false;
    int rfHardware = 1;
    int rfSoftware = 1;
    int netStatus = 2;    // KRVO_NET_SERVICE
    bool simReady = true;
    bool cardReady = true;
    int capacity[3] = {250, 500, 5000}; // SIM, card, Local
    QString outlookFile;
    QString outlookExpressFile;

    bool SimUsable() const;
    bool MemoryAvailable(int memory) const;
    int Capacity(int memory) const;
};

// The simulated data card. Its state lives in "device.ini" in the data folder: read when
// the folder is opened, written by every setter, and read again when someone edits the
// file while the SDK runs. Every change fires the events the real card would send.
class KrvoDevice {
public:
    void Load(const QString& iniPath);
    KrvoDeviceState State();

    int SetPresent(bool present);
    int SetPinState(int pinState);
    int SetSimType(int simType);
    int SetProductType(int productType);
    int SetMultiMode(bool multiMode);
    int SetRFSwitch(int hardwareOn, int softwareOn);
    int SetNetStatus(int status);
    int SetPhonebookReady(int memory, bool ready);
    int SetCapacity(int memory, int capacity);
    int SetOutlookFile(const char* client, const QString& path);
    void ResetToDefaults();

private:
    void refreshLocked();
    KrvoDeviceState readLocked() const;
    void saveLocked();
    void changeLocked(const KrvoDeviceState& next);
    template <class Edit>
    int editState(Edit edit);
    static void fireChanges(const KrvoDeviceState& before, const KrvoDeviceState& after);

    std::mutex m_mutex;
    QString m_iniPath;
    KrvoDeviceState m_state;
    QByteArray m_savedContent;
    std::string m_savedStamp;
};

#endif
