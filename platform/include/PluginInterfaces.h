#ifndef PLUGININTERFACES_H
#define PLUGININTERFACES_H

#include "HostInterfaces.h"

#endif
