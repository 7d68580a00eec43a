#ifndef HOSTCORELOG_H
#define HOSTCORELOG_H

#include <QLoggingCategory>

// The core library's debug lines (thread counts, calls placed, pictures it cannot read) go to
// the "hostcore" category, off unless switched on like the plug-in's ("hostcore.debug=true"
// in QT_LOGGING_RULES, or the host's --debug-log); its warnings always show.
Q_DECLARE_LOGGING_CATEGORY(lcHostCore)

#endif
