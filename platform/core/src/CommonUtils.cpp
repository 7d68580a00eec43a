#include "CommonUtils.h"
#include "HostCoreLog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "Change.h"
#include "IVoiceCallService.h"
#include "Startup.h"

namespace {
QPointer<QWidget>& mainWindow()
{
    static QPointer<QWidget> window;
    return window;
}

QPointer<QObject>& layoutPlugin()
{
    static QPointer<QObject> plugin;
    return plugin;
}

const QChar kRightToLeftMark(0x200F);

// A shown window other than the dialog itself, or null.
QWidget* shownWindowBesides(QWidget* window, const QWidget* dialog)
{
    return window != nullptr && window != dialog && window->isVisible() ? window : nullptr;
}

// The window a dialog belongs to: its parent's window when that is shown (a parent
// that is never shown, such as a form's hidden shell, does not count), else the
// application's active window, else the host's main window; null when none is shown.
QWidget* anchorWindowOf(const QDialog* dialog)
{
    QWidget* parent = dialog->parentWidget();
    if (QWidget* window = shownWindowBesides(parent ? parent->window() : nullptr, dialog)) {
        return window;
    }
    if (QWidget* window = shownWindowBesides(QApplication::activeWindow(), dialog)) {
        return window;
    }
    return shownWindowBesides(CommonUtils::GetMainWindow(), dialog);
}
}  // namespace

QWidget* CommonUtils::GetMainWindow()
{
    return mainWindow().data();
}

void CommonUtils::SetMainWindow(QWidget* window)
{
    mainWindow() = window;
}

QObject* CommonUtils::GetLayoutPlugin()
{
    return layoutPlugin().data();
}

void CommonUtils::SetLayoutPlugin(QObject* plugin)
{
    layoutPlugin() = plugin;
}

QString CommonUtils::GetPluginLibraryPath()
{
    const QString fromEnvironment = qEnvironmentVariable("ADDRBOOK_APP_DIR");
    if (!fromEnvironment.isEmpty()) {
        return QDir::cleanPath(fromEnvironment);
    }
    return QCoreApplication::applicationDirPath();
}

bool CommonUtils::IsPluginAvailable(const QString& pluginId)
{
    PluginContainer* container = Startup::GetPluginContainer();
    return container != nullptr && container->IsPluginLoaded(pluginId);
}

bool CommonUtils::MakeCall(const QString& number, int type)
{
    if (number.trimmed().isEmpty()) {
        qWarning("CommonUtils::MakeCall: no number");
        return false;
    }
    PluginContainer* container = Startup::GetPluginContainer();
    QObject* plugin = container ? container->GetPlugin(HostPluginId::VoiceCall, 0) : nullptr;
    IVoiceCallService* voiceCall = qobject_cast<IVoiceCallService*>(plugin);
    if (voiceCall == nullptr) {
        qWarning("CommonUtils::MakeCall: the voice-call plug-in is not available");
        return false;
    }
    const bool placed = voiceCall->Call(number, type);
    qCDebug(lcHostCore, "CommonUtils::MakeCall: %s type=%d placed=%d", qUtf8Printable(number), type,
            placed);
    return placed;
}

void CommonUtils::MoveCentre(QDialog* dialog)
{
    if (dialog == nullptr) {
        return;
    }
    QWidget* anchor = anchorWindowOf(dialog);
    QScreen* screen = anchor ? anchor->screen() : dialog->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect desk = screen->availableGeometry();
    const QRect area = anchor ? anchor->frameGeometry() : desk;
    const QSize size = dialog->frameGeometry().size().expandedTo(dialog->size());
    QPoint topLeft(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
    // Kept on the screen, its top-left corner first when it is larger than the screen.
    topLeft.setX(qMax(desk.left(), qMin(topLeft.x(), desk.right() + 1 - size.width())));
    topLeft.setY(qMax(desk.top(), qMin(topLeft.y(), desk.bottom() + 1 - size.height())));
    // A dialog with a parent widget is a top-level window, so move() takes
    // global coordinates here.
    dialog->move(topLeft);
}

void CommonUtils::ParanthesisCorrectionForHeAndAr(QString& text)
{
    if (!Change::IsRightToLeft()) {
        return;
    }
    if (!text.contains(QLatin1Char('(')) && !text.contains(QLatin1Char(')'))) {
        return;
    }
    // A leading and a trailing right-to-left mark make the text a right-to-left
    // run, so a parenthesis at either end is mirrored as the reader expects.
    if (!text.startsWith(kRightToLeftMark)) {
        text.prepend(kRightToLeftMark);
    }
    if (!text.endsWith(kRightToLeftMark)) {
        text.append(kRightToLeftMark);
    }
}
