/*
 * Declares the host's options, lets Qt parse the application's arguments and copies the results
 * into a plain struct, so that callers need not know the parser.
 */
#include "HostCommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

HostCommandLine HostCommandLine::Parse(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Desktop host of the address book on a simulated data card.\n"
        "Data folder: $ADDRBOOK_HOST_DATA_DIR (default ~/.local/share/addrbook-host); "
        "the simulated device: $KRVO_DATA_DIR (default <data folder>/device)."));
    parser.addHelpOption();
    const QCommandLineOption screenshot(
        QStringList{QStringLiteral("screenshot")},
        QStringLiteral("Writes a PNG of the main window to <file> after start-up and exits."),
        QStringLiteral("file"));
    parser.addOption(screenshot);
    const QCommandLineOption debugLog(
        QStringList{QStringLiteral("debug-log")},
        QStringLiteral("Writes the address book's and the core library's debug lines to stderr "
                       "(as QT_LOGGING_RULES=\"addrbook.debug=true;hostcore.debug=true\" does)."));
    parser.addOption(debugLog);
    // Does not return on --help or an unknown option, so the lines below see valid arguments.
    parser.process(app);

    HostCommandLine commandLine;
    // Without --screenshot the value is an empty string, which stands for a normal run;
    // "--screenshot a.png" gives "a.png".
    commandLine.m_strScreenshotFile = parser.value(screenshot);
    commandLine.m_bDebugLog = parser.isSet(debugLog);
    return commandLine;
}
