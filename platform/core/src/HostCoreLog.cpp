/*
 * Defines the lcHostCore logging category with warnings as its lowest default level.
 */
#include "HostCoreLog.h"

Q_LOGGING_CATEGORY(lcHostCore, "hostcore", QtWarningMsg)
