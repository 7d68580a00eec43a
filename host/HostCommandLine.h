#ifndef HOSTCOMMANDLINE_H
#define HOSTCOMMANDLINE_H

#include <QString>

class QCoreApplication;

// What the host was asked to do on its command line.
struct HostCommandLine
{
    // Where to write a PNG of the main window once it has started; empty: run normally.
    QString m_strScreenshotFile;
    // Whether the address book's debug lines ("addrbook" category) are switched on.
    bool m_bDebugLog = false;

    // Parses the application's arguments; exits the process on --help or a bad option.
    static HostCommandLine Parse(const QCoreApplication& app);
};

#endif
