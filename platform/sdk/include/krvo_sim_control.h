/*
 * Control interface of the simulated data card behind the device SDK. Not part of the
 * KRVO_ interface the plug-in uses: the host's Device menu, the tests and the benchmarks
 * use it to change the simulated device's state. Each state change fires the matching
 * callback events on the SDK's event thread, in the order given below.
 */
#ifndef KRVO_SIM_CONTROL_H
#define KRVO_SIM_CONTROL_H

#include "krvo_sdk.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The channels callbacks are registered on. */
enum { KRVO_CHANNEL_DEV_INIT = 0, KRVO_CHANNEL_DEV_MGR = 1, KRVO_CHANNEL_NET = 2, KRVO_CHANNEL_PB = 3 };

/* The data folder: $KRVO_DATA_DIR when set, otherwise ~/.local/share/krvo-sim. It holds
 * "phonebook.db", "device.ini" (the simulated device, editable by a person), "log/" and
 * "userdata/". Closes the open database and reloads the device from the new folder. */
KRVO_API int KRVO_Sim_SetDataDirectory(const char *utf8Path);
/* The data folder in use, UTF-8, NUL-terminated; freed by the caller with delete[]. */
KRVO_API int KRVO_Sim_GetDataDirectory(char **utf8Path);

/* Device state. Each setter stores the value (also in device.ini) and, when the state
 * changes, fires:
 *  device present: 6601 on the device-manager channel, then (arriving) 20301, 20302 and
 *                  20303 on the phonebook channel for the phonebooks that are available;
 *  SIM usable or not (pin state, SIM type, product type): 6002 on the device-manager
 *                  channel when the SIM becomes unusable, 20302 when the SIM memory becomes
 *                  available;
 *  radio switch:   6615 on the device-manager channel;
 *  network status: 6604 on the network channel;
 *  multi-mode card, capacity, Outlook files: nothing.
 * While the device is absent only arrival fires anything. Setting a value it already has
 * fires nothing. The SIM is usable when the PIN state is 1 or 8 and the SIM type suits the
 * product: types 3 and 4 for product type 1, types 1, 2 and 3 for any other product.
 * Editing device.ini while the SDK runs has the same effect as the setters (the file is
 * looked at on each device query). Out-of-range values fail with KRVO_ERR_INVALID_ARG. */
KRVO_API int KRVO_Sim_SetDevicePresent(bool present);
KRVO_API int KRVO_Sim_SetPinState(int pinState);
KRVO_API int KRVO_Sim_SetSimType(int simType);
KRVO_API int KRVO_Sim_SetProductType(int productType);
KRVO_API int KRVO_Sim_SetMultiModeCard(bool multiMode);
KRVO_API int KRVO_Sim_SetRFSwitch(int hardwareOn, int softwareOn);
KRVO_API int KRVO_Sim_SetNetStatus(int status);
/* Whether the SIM (0) or card (1) phonebook has finished loading; true fires 20302/20303. */
KRVO_API int KRVO_Sim_SetPhonebookReady(int memory, bool ready);
KRVO_API int KRVO_Sim_SetCapacity(int memory, int capacity);
/* Where the named Outlook client's contacts file is ("" = not installed). */
KRVO_API int KRVO_Sim_SetOutlookContactsFile(const char *client, const char *utf8Path);

/* Fires one event on one channel, as the device would (any event number). */
KRVO_API int KRVO_Sim_FireEvent(int channel, int event);
/* Blocks until every event fired so far has been delivered to every callback. Fails with
 * KRVO_ERR_FAILED when called from a callback (on the event thread). */
KRVO_API int KRVO_Sim_WaitForEvents(void);

/* Fault injection for tests: the named KRVO_ function (e.g. "KRVO_DevSrv_GetDevStatus")
 * returns result without doing anything, for its next `times` calls (-1: until cleared).
 * result 0 clears the fault. KRVO_Sim_ClearFaults clears them all, and frees the profiles
 * whose KRVO_PBSrv_ProfileRelease failed by a fault (their callers cannot free them).
 * The name "KrvoCsvFile memory" (any non-zero result) makes the CSV reader fail to get
 * memory for a file, as when the system has none left. */
KRVO_API int KRVO_Sim_SetFault(const char *function, int result, int times);
KRVO_API int KRVO_Sim_ClearFaults(void);

/* Transactions counted per memory since the last reset, over all threads. */
KRVO_API int KRVO_Sim_GetTransactionCounts(int memory, int *begins, int *ends);
KRVO_API int KRVO_Sim_ResetTransactionCounts(void);

/* Empties all three memories and the groups, and restores the default device (no events). */
KRVO_API int KRVO_Sim_ResetAll(void);

#ifdef __cplusplus
}
#endif

#endif
