/*
 * Turns a notification id into a short phrase for the notifications page and the status bar. The
 * phrases are fixed English literals that do not pass through the language texts, so they stay the
 * same after a change of language.
 */
#include "HostNotificationNames.h"

QString HostNotificationName(unsigned int id)
{
    // Each case returns directly, so nothing falls through. Two constants with the same value
    // would not compile here, which keeps one phrase to one id.
    switch (id) {
    case HOST_NOTIFY_CONTACT_ADDED: return QStringLiteral("contact added");
    case HOST_NOTIFY_CONTACT_EDITED: return QStringLiteral("contact edited");
    case HOST_NOTIFY_CONTACT_DELETED: return QStringLiteral("contact deleted");
    case HOST_NOTIFY_SIM_NODE: return QStringLiteral("SIM phonebook node");
    case HOST_NOTIFY_DEVICE_NODE: return QStringLiteral("device phonebook node");
    case HOST_NOTIFY_LANGUAGE: return QStringLiteral("language changed");
    case HOST_NOTIFY_NET_STATE: return QStringLiteral("network service state");
    case HOST_NOTIFY_CLOSE_PICKER: return QStringLiteral("close the number picker");
    case HOST_NOTIFY_NET_DOWN: return QStringLiteral("network service lost");
    case HOST_NOTIFY_NET_UP: return QStringLiteral("network service available");
    case HOST_NOTIFY_SIM_ENABLED: return QStringLiteral("SIM enabled");
    case HOST_NOTIFY_SIM_DISABLED: return QStringLiteral("SIM disabled");
    case HOST_NOTIFY_SIM_UNLOCKED: return QStringLiteral("SIM unlocked");
    case HOST_NOTIFY_CALLS_BARRED_NO_SERVICE: return QStringLiteral("calls not permitted: no service");
    case HOST_NOTIFY_CALLS_BARRED_IN_DATA_CALL: return QStringLiteral("calls not permitted: data connection");
    case HOST_NOTIFY_CALLS_BARRED_EMERGENCY_ONLY: return QStringLiteral("calls not permitted: emergency only");
    case HOST_NOTIFY_CALLS_PERMITTED: return QStringLiteral("calls permitted");
    case HOST_NOTIFY_SYSMODE: return QStringLiteral("system mode changed");
    // An id without a case of its own still gets a word, so the result is never empty. Callers
    // pass the number along with the phrase, and that number is what tells such ids apart.
    default: return QStringLiteral("notification");
    }
}
