#ifndef COMMONUTILS_H
#define COMMONUTILS_H

#include <functional>

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include "HostCoreGlobal.h"

class QObject;
class QThread;
class QWidget;

// Call types of MakeCall.
enum _UI_EN_CALL_TYPE
{
    UI_CALL_TYPE_VOICE = 0,
    UI_CALL_TYPE_VIDEO = 1
};

// One ShowMessage request, as handed to the message-box hook.
struct MessageBoxCall
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* parent = nullptr;
    QString caption;
    QString text;
    QStringList buttons;      // the non-empty button ids, in order
    QStringList buttonTexts;  // their translations
    bool modal = true;
    QString checkText;
    bool checked = false;
};

class HOSTCORE_EXPORT CommonUtils
{
public:
    // Settings by (group, key) in the host's INI file; an empty value counts as unset.
    static QString GetSettings(const QString& group, const QString& key);
    static void SetSettings(const QString& group, const QString& key, const QString& value);
    // $ADDRBOOK_HOST_DATA_DIR, else ~/.local/share/addrbook-host.
    static QString GetHostDataPath();
    static QString GetSettingsFilePath();

    // Shutdown flag and plug-in thread bookkeeping; safe from any thread.
    static bool IsShuttingDown();
    static void SetShuttingDown(bool shuttingDown);
    static void ThreadCountInc(const QString& function, const QString& file);
    static void ThreadCountDec(const QString& function, const QString& file);
    static int ThreadCount();
    // Waits until the thread has finished; false on time-out or when asked to
    // wait for the calling thread itself. A null thread counts as stopped.
    static bool WaitForThreadToStop(QThread* thread, unsigned int msecs);
    // Waits until ThreadCount() is 0; false on time-out.
    static bool WaitForAllThreadsToStop(unsigned int msecs);

    // A message box with translated button ids; returns the pressed button as a
    // QMessageBox::StandardButton value (1024 = Ok). "modal" chooses
    // application-modal (true) or modal to the parent window only (false); the
    // call always waits for the answer. The box opens centred as MoveCentre does;
    // without a caption its title is the translated "IDS_ERROR_CAPTION" (critical
    // boxes) or "IDS_PROMPT_CAPTION" (all others).
    static int ShowMessage(QMessageBox::Icon icon, QWidget* parent, const QString& caption,
                           const QString& text, const QString& button1Id,
                           const QString& button2Id = QString(),
                           const QString& button3Id = QString(), bool modal = true,
                           Qt::WindowFlags flags = Qt::WindowCloseButtonHint,
                           QDialog** dialogOut = nullptr, const QString& checkText = QString(),
                           bool checked = false);
    // For tests: every ShowMessage call goes to the hook instead of a box and the
    // hook's result is the answer. An empty function removes the hook.
    static void SetMessageBoxHook(std::function<int(const MessageBoxCall&)> hook);

    static QWidget* GetMainWindow();
    static void SetMainWindow(QWidget* window);
    static QObject* GetLayoutPlugin();
    static void SetLayoutPlugin(QObject* layoutPlugin);

    // The application folder holding "/plugins", "/skin" and "/translations".
    static QString GetPluginLibraryPath();

    // Presence test in the plug-in container.
    static bool IsPluginAvailable(const QString& pluginId);
    // Places a call through the voice-call plug-in; true when it was placed.
    static bool MakeCall(const QString& number, int type);

    // Centres the dialog on the window it belongs to: its parent's window when shown,
    // else the active window, else the main window, else the screen; it stays on the screen.
    static void MoveCentre(QDialog* dialog);
    // In a right-to-left language, marks a text holding parentheses so that
    // they are drawn the right way round next to left-to-right runs.
    static void ParanthesisCorrectionForHeAndAr(QString& text);
    // Escapes the text as HTML, then makes http, https and mailto addresses links.
    static QString ParseAndCreateHyperLinks(const QString& text);
};

#endif
