// Device, network, callbacks and folders.
#include "KrvoApi.h"
#include "KrvoEventDispatcher.h"
#include "KrvoText.h"
#include "krvo_sim_control.h"

using namespace KrvoApi;

namespace {
// These three counts are constants, so a query reports the same retries whatever PIN state the
// device is set to.
const unsigned char kPinRetries = 3;
const unsigned char kPukRetries = 10;
const unsigned char kPin2Retries = 3;

KrvoEventDispatcher& events()
{
    return KrvoEventDispatcher::Instance();
}

// Hands out a copy of the path of one named subfolder. The caller's pointer is written only on
// success: a null pointer or an empty path from the context returns before it is touched.
int folder(const char* name, char16_t** path)
{
    if (!path)
        return KRVO_ERR_INVALID_ARG;
    const QString found = Context().SubFolder(QLatin1String(name));
    if (found.isEmpty())
        return KRVO_ERR_STORAGE;
    *path = KrvoText::NewCopy(found);
    return KRVO_OK;
}

// Reads the state for a query that fails while no device is plugged in.
template <class Read>
int readPresentDevice(bool argumentsSound, Read read)
{
    // Arguments are judged before the device, so a bad call gets KRVO_ERR_INVALID_ARG even while
    // no device is plugged in.
    if (!argumentsSound)
        return KRVO_ERR_INVALID_ARG;
    // Presence and values come from this one state object, so the reader cannot mix a present
    // device with values fetched after it was unplugged.
    const KrvoDeviceState state = DeviceState();
    if (!state.present)
        return KRVO_ERR_FAILED;
    read(state);
    return KRVO_OK;
}
}

// ---- callbacks ----

int KRVO_PBSrv_RegisterPBCallback(KRVO_EventCallback callback)
{
    // The fault point stands first in these entry points, ahead of the argument checks, so a fault
    // set for the function shows even when the call itself would be refused.
    KRVO_FAULT_POINT();
    return events().Register(KRVO_CHANNEL_PB, callback);
}

int KRVO_PBSrv_UnRegisterPBCallback(KRVO_EventCallback callback)
{
    KRVO_FAULT_POINT();
    return events().Unregister(KRVO_CHANNEL_PB, callback);
}

int KRVO_DevSrv_RegisterDevInitEventCallback(KRVO_EventCallback callback)
{
    KRVO_FAULT_POINT();
    return events().Register(KRVO_CHANNEL_DEV_INIT, callback);
}

int KRVO_DevSrv_UnRegisterDevInitEventCallback(KRVO_EventCallback callback)
{
    KRVO_FAULT_POINT();
    return events().Unregister(KRVO_CHANNEL_DEV_INIT, callback);
}

int KRVO_DevSrv_RegisterDevMgrCallback(KRVO_EventCallback callback)
{
    KRVO_FAULT_POINT();
    return events().Register(KRVO_CHANNEL_DEV_MGR, callback);
}

int KRVO_DevSrv_UnRegisterDevMgrCallback(KRVO_EventCallback callback)
{
    KRVO_FAULT_POINT();
    return events().Unregister(KRVO_CHANNEL_DEV_MGR, callback);
}

int KRVO_NetSrv_RegisterNetSrvEvent(KRVO_EventCallback callback)
{
    KRVO_FAULT_POINT();
    return events().Register(KRVO_CHANNEL_NET, callback);
}

int KRVO_NetSrv_UnRegisterNetSrvEvent(KRVO_EventCallback callback)
{
    KRVO_FAULT_POINT();
    return events().Unregister(KRVO_CHANNEL_NET, callback);
}

// ---- device ----

int KRVO_DevSrv_GetDevStatus(int* status)
{
    KRVO_FAULT_POINT();
    // An absent device is an answer here and not an error: the call returns KRVO_OK with
    // KRVO_DEV_ABSENT, so this function does not go through readPresentDevice.
    if (!status)
        return KRVO_ERR_INVALID_ARG;
    *status = DeviceState().present ? KRVO_DEV_AVAILABLE : KRVO_DEV_ABSENT;
    return KRVO_OK;
}

int KRVO_DevSrv_GetPinStatus(int simIndex, int* pinState, unsigned char* retriesPin, unsigned char* retriesPuk,
                             unsigned char* retriesPin2)
{
    KRVO_FAULT_POINT();
    // Only SIM index 0 is known and only pinState is required. The three retry pointers may be
    // null, and each is filled on its own.
    return readPresentDevice(simIndex == 0 && pinState != nullptr, [&](const KrvoDeviceState& state) {
        *pinState = state.pinState;
        if (retriesPin)
            *retriesPin = kPinRetries;
        if (retriesPuk)
            *retriesPuk = kPukRetries;
        if (retriesPin2)
            *retriesPin2 = kPin2Retries;
    });
}

int KRVO_DevSrv_GetSimType(int* simType)
{
    KRVO_FAULT_POINT();
    return readPresentDevice(simType != nullptr, [&](const KrvoDeviceState& state) { *simType = state.simType; });
}

int KRVO_DevSrv_GetProductType(int* productType)
{
    KRVO_FAULT_POINT();
    return readPresentDevice(productType != nullptr,
                             [&](const KrvoDeviceState& state) { *productType = state.productType; });
}

int KRVO_DevSrv_GetRFSwitch(int* hardwareOn, int* softwareOn)
{
    KRVO_FAULT_POINT();
    // Both switches are required outputs; with either pointer null neither is written.
    return readPresentDevice(hardwareOn && softwareOn, [&](const KrvoDeviceState& state) {
        *hardwareOn = state.rfHardware;
        *softwareOn = state.rfSoftware;
    });
}

int KRVO_DevSrv_GetMultiModeCardStatus(bool* isMultiMode, int* activeMode, int* modeCount, int* reserved)
{
    KRVO_FAULT_POINT();
    // Only isMultiMode must be given; the other outputs are optional. The active mode is reported
    // as 0 for single-mode and multi-mode cards alike.
    return readPresentDevice(isMultiMode != nullptr, [&](const KrvoDeviceState& state) {
        *isMultiMode = state.multiMode;
        if (activeMode)
            *activeMode = 0;
        // A multi-mode card reports 2 modes and any other card 1, so the count is never 0 while a
        // device is present.
        if (modeCount)
            *modeCount = state.multiMode ? 2 : 1;
        if (reserved)
            *reserved = 0;
    });
}

// ---- network ----

int KRVO_NetSrv_GetSrvStatus(int* status)
{
    KRVO_FAULT_POINT();
    if (!status)
        return KRVO_ERR_INVALID_ARG;
    // The stored network status counts only while a device is present. Without one the call still
    // succeeds and reports no service, whatever status was set earlier.
    const KrvoDeviceState state = DeviceState();
    *status = state.present ? state.netStatus : KRVO_NET_NO_SERVICE;
    return KRVO_OK;
}

// ---- folders ----

int KRVO_GetLogDirectory(char16_t** path)
{
    KRVO_FAULT_POINT();
    return folder("log", path);
}

int KRVO_GetUserDataDirectory(char16_t** path)
{
    KRVO_FAULT_POINT();
    return folder("userdata", path);
}
