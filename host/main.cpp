/*
 * Starts the host: reads the command line, prepares the data folder, restores language and skin,
 * then shows the window, loads the plug-in and runs the event loop. When a screenshot file is
 * given, the run ends by itself after the attempt to write it.
 */
#include <QApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>

#include "CommonUtils.h"
#include "HostCommandLine.h"
#include "HostDataFolder.h"
#include "HostLanguageMenu.h"
#include "HostMainWindow.h"
#include "HostScreenshot.h"

namespace {

void loadSkin(QApplication& app)
{
    QFile file(CommonUtils::GetPluginLibraryPath() + QStringLiteral("/skin/IDS_SKIN_DEFAULT.qss"));
    // A missing skin only leaves a warning, and the host runs with the default look.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("no skin at %s", qUtf8Printable(file.fileName()));
        return;
    }
    app.setStyleSheet(QString::fromUtf8(file.readAll()));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("addrbook-host"));
    const HostCommandLine commandLine = HostCommandLine::Parse(app);
    // QT_LOGGING_RULES, when set, still has the last word.
    if (commandLine.m_bDebugLog)
        QLoggingCategory::setFilterRules(QStringLiteral("addrbook.debug=true\nhostcore.debug=true"));

    // Before the first SDK call: the simulated device reads its folder once.
    HostDataFolder::Prepare();
    // Before the window is built, because its constructor already sets texts in the language
    // loaded by then.
    HostLanguageMenu::RestoreLanguage();
    loadSkin(app);

    HostMainWindow window;
    window.show();
    window.StartPlugin();

    HostScreenshot* pScreenshot = nullptr;
    int iScreenshotResult = 0;
    if (!commandLine.m_strScreenshotFile.isEmpty()) {
        pScreenshot = new HostScreenshot(&window, commandLine.m_strScreenshotFile, &window);
        QObject::connect(pScreenshot, &HostScreenshot::finished, &window,
                         [&window, &iScreenshotResult](bool bWritten) {
                             iScreenshotResult = bWritten ? 0 : 1;
                             // Closing reaches closeEvent, which shuts the plug-in down and quits,
                             // so exec returns below.
                             window.close();
                         });
        pScreenshot->Start();
    }

    const int iResult = app.exec();
    // Closing the window has already done this; the call covers an event loop that ended another
    // way.
    window.ShutdownPlugin();
    // A screenshot run reports the outcome of the picture, 0 for written and 1 for failed, in
    // place of the event loop's own code.
    return pScreenshot ? iScreenshotResult : iResult;
}
