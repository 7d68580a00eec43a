// The simulator's own control interface.
#include "KrvoApi.h"
#include "KrvoEventDispatcher.h"
#include "KrvoText.h"
#include "KrvoTransactionCounter.h"
#include "krvo_sim_control.h"

using namespace KrvoApi;

int KRVO_Sim_SetDataDirectory(const char* utf8Path)
{
    // An empty path is refused like a null one, before the context is asked to change its
    // directory.
    if (!utf8Path || !*utf8Path)
        return KRVO_ERR_INVALID_ARG;
    return Context().SetDataDirectory(QString::fromUtf8(utf8Path));
}

int KRVO_Sim_GetDataDirectory(char** utf8Path)
{
    // Hands out a new UTF-8 copy, so the text stays as it was when the directory is changed later.
    if (!utf8Path)
        return KRVO_ERR_INVALID_ARG;
    *utf8Path = KrvoText::NewCopy(Context().DataDirectory().toUtf8().toStdString());
    return KRVO_OK;
}

int KRVO_Sim_SetDevicePresent(bool present)
{
    // This setter and those after it pass the value to the device object and return its result;
    // they hold no fault point, so a test can still steer the device while faults are set.
    return Context().Device().SetPresent(present);
}

int KRVO_Sim_SetPinState(int pinState)
{
    return Context().Device().SetPinState(pinState);
}

int KRVO_Sim_SetSimType(int simType)
{
    return Context().Device().SetSimType(simType);
}

int KRVO_Sim_SetProductType(int productType)
{
    return Context().Device().SetProductType(productType);
}

int KRVO_Sim_SetMultiModeCard(bool multiMode)
{
    return Context().Device().SetMultiMode(multiMode);
}

int KRVO_Sim_SetRFSwitch(int hardwareOn, int softwareOn)
{
    return Context().Device().SetRFSwitch(hardwareOn, softwareOn);
}

int KRVO_Sim_SetNetStatus(int status)
{
    return Context().Device().SetNetStatus(status);
}

int KRVO_Sim_SetPhonebookReady(int memory, bool ready)
{
    return Context().Device().SetPhonebookReady(memory, ready);
}

int KRVO_Sim_SetCapacity(int memory, int capacity)
{
    return Context().Device().SetCapacity(memory, capacity);
}

int KRVO_Sim_SetOutlookContactsFile(const char* client, const char* utf8Path)
{
    if (!client || !utf8Path)
        return KRVO_ERR_INVALID_ARG;
    return Context().Device().SetOutlookFile(client, QString::fromUtf8(utf8Path));
}

int KRVO_Sim_FireEvent(int channel, int event)
{
    // Called for its effect alone, with the result dropped: the context is reached before the
    // dispatcher is given an event.
    Context();
    return KrvoEventDispatcher::Instance().Fire(channel, event);
}

int KRVO_Sim_WaitForEvents(void)
{
    return KrvoEventDispatcher::Instance().WaitForIdle();
}

int KRVO_Sim_SetFault(const char* function, int result, int times)
{
    return KrvoFaultInjector::Instance().Set(function, result, times);
}

int KRVO_Sim_ClearFaults(void)
{
    // Clearing the faults also ends the life of the profile arrays kept back by faulted releases,
    // so a caller must not read such an array after this call.
    KrvoFaultInjector::Instance().ClearAll();
    KrvoProfileAllocations::Instance().FreeSetAside();
    return KRVO_OK;
}

int KRVO_Sim_GetTransactionCounts(int memory, int* begins, int* ends)
{
    return KrvoTransactionCounter::Instance().Counts(memory, begins, ends);
}

int KRVO_Sim_ResetTransactionCounts(void)
{
    // Clears the counter alone; stored records and device state stay.
    KrvoTransactionCounter::Instance().Reset();
    return KRVO_OK;
}

int KRVO_Sim_ResetAll(void)
{
    // Device settings go first and then the store, whose result is the one returned. Faults and
    // transaction counts are not touched here and have their own calls.
    Context().Device().ResetToDefaults();
    return Context().Store().ClearAll();
}
