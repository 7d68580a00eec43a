/*
 * Shows the program's message boxes with translated button texts and returns the chosen button as
 * an int. ShowMessage gathers its arguments into a MessageBoxCall; an installed hook gets that
 * record and answers in place of a dialog. Without a hook, the button ids are mapped to Qt
 * standard buttons, the box is built and run, and the answer is read back before the box is
 * deleted. The hook is the only state that changes between calls, and a mutex guards it.
 */
#include "CommonUtils.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

#include "Change.h"

namespace {
const char kModule[] = "AddrBookUIPlugin";

// This mutex and the hook below are function-local statics, built on first use, so even a call
// made during static initialisation elsewhere finds them ready.
QMutex& hookMutex()
{
    static QMutex mutex;
    return mutex;
}

std::function<int(const MessageBoxCall&)>& messageBoxHook()
{
    static std::function<int(const MessageBoxCall&)> hook;
    return hook;
}

// A box that opens centred on the window it belongs to, once it has sized
// itself to its texts.
class CentredMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        // A spontaneous show comes from the window system, for example when a minimised box is
        // restored. Skipping it leaves a box that the user has moved where it is.
        if (!event->spontaneous()) {
            CommonUtils::MoveCentre(this);
        }
    }
};

// The title of a box whose caller passes no caption: the translated caption of
// its kind, never the program's name that the window system would show.
QString titleOf(QMessageBox::Icon icon, const QString& caption)
{
    if (!caption.isEmpty()) {
        return caption;
    }
    // Information, Warning, Question and NoIcon all share the prompt caption.
    const char* id = icon == QMessageBox::Critical ? "IDS_ERROR_CAPTION" : "IDS_PROMPT_CAPTION";
    return Change::tr(QString::fromLatin1(id), QString::fromLatin1(kModule));
}

// Well-known button ids keep their standard role (so Ok answers 1024 and
// Cancel is the escape button); any other id takes the next free standard
// button in the order below.
QMessageBox::StandardButton standardButtonOf(const QString& id)
{
    static const QHash<QString, QMessageBox::StandardButton> known = {
        {QStringLiteral("IDS_OK"), QMessageBox::Ok},
        {QStringLiteral("IDS_CANCEL"), QMessageBox::Cancel},
        {QStringLiteral("IDS_YES"), QMessageBox::Yes},
        {QStringLiteral("IDS_NO"), QMessageBox::No},
        {QStringLiteral("IDS_CLOSE"), QMessageBox::Close},
        {QStringLiteral("IDS_RETRY"), QMessageBox::Retry},
        {QStringLiteral("IDS_IGNORE"), QMessageBox::Ignore},
        {QStringLiteral("IDS_ABORT"), QMessageBox::Abort},
        {QStringLiteral("IDS_SAVE"), QMessageBox::Save},
        {QStringLiteral("IDS_APPLY"), QMessageBox::Apply},
    };
    // NoButton marks an id outside the table; assignButtons reads it as a place still to be
    // filled.
    return known.value(id, QMessageBox::NoButton);
}

QList<QMessageBox::StandardButton> assignButtons(const QStringList& ids)
{
    static const QList<QMessageBox::StandardButton> spare = {
        QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Ignore, QMessageBox::Retry,
        QMessageBox::Abort};
    QList<QMessageBox::StandardButton> assigned;
    for (const QString& id : ids) {
        assigned.append(standardButtonOf(id));
    }
    // Known ids have claimed their buttons in the first pass, so a custom id cannot take one that
    // a later id needs. For a custom id followed by IDS_OK the list is {NoButton, Ok}; Ok is
    // taken, so the custom id becomes Cancel. Five spares are enough for the three ids ShowMessage
    // can pass.
    for (QMessageBox::StandardButton& button : assigned) {
        if (button != QMessageBox::NoButton) {
            continue;
        }
        for (QMessageBox::StandardButton candidate : spare) {
            if (!assigned.contains(candidate)) {
                button = candidate;
                break;
            }
        }
    }
    return assigned;
}
// The pressed button; a box closed or rejected without one answers with its
// escape button (Cancel when present, the only button of a one-button box).
int answerOf(QMessageBox* box)
{
    QAbstractButton* pressed = box->clickedButton();
    if (pressed == nullptr) {
        pressed = box->escapeButton();
    }
    if (pressed == nullptr) {
        pressed = box->button(QMessageBox::Cancel);
    }
    if (pressed == nullptr && box->buttons().size() == 1) {
        pressed = box->buttons().constFirst();
    }
    // With no button to answer for, the result is 0, the value of NoButton.
    return pressed ? int(box->standardButton(pressed)) : int(QMessageBox::NoButton);
}
}  // namespace

// Replaces the hook set before; an empty function removes it, and ShowMessage opens real boxes
// again.
void CommonUtils::SetMessageBoxHook(std::function<int(const MessageBoxCall&)> hook)
{
    QMutexLocker locker(&hookMutex());
    messageBoxHook() = std::move(hook);
}

int CommonUtils::ShowMessage(QMessageBox::Icon icon, QWidget* parent, const QString& caption,
                             const QString& text, const QString& button1Id,
                             const QString& button2Id, const QString& button3Id, bool modal,
                             Qt::WindowFlags flags, QDialog** dialogOut,
                             const QString& checkText, bool checked)
{
    MessageBoxCall call;
    call.icon = icon;
    call.parent = parent;
    call.caption = caption;
    call.text = text;
    call.modal = modal;
    call.checkText = checkText;
    call.checked = checked;
    // Both lists grow together, so index i means the same button in each; an empty id adds to
    // neither.
    for (const QString& id : {button1Id, button2Id, button3Id}) {
        if (!id.isEmpty()) {
            call.buttons.append(id);
            call.buttonTexts.append(Change::tr(id, QString::fromLatin1(kModule)));
        }
    }
    // Cleared before the hook can answer, because no dialog is built here in that case and the
    // caller must not be left with an old pointer.
    if (dialogOut != nullptr) {
        *dialogOut = nullptr;
    }

    // The hook is copied under the lock but called outside it. A hook that itself calls
    // ShowMessage would otherwise block on the mutex its own thread holds.
    std::function<int(const MessageBoxCall&)> hook;
    {
        QMutexLocker locker(&hookMutex());
        hook = messageBoxHook();
    }
    if (hook) {
        return hook(call);
    }

    // exec runs an event loop in which the parent, and the box with it, may be destroyed; the
    // QPointer then turns null instead of dangling.
    QPointer<QMessageBox> box = new CentredMessageBox(icon, titleOf(icon, caption), text,
                                                      QMessageBox::NoButton, parent,
                                                      flags | Qt::Dialog);
    box->setObjectName(QStringLiteral("CommonUtils_MessageBox"));
    // Without a parent there is no window to block, so the whole application is blocked even when
    // modal is false. exec waits for the answer in both cases.
    box->setWindowModality(modal || parent == nullptr ? Qt::ApplicationModal : Qt::WindowModal);
    const QList<QMessageBox::StandardButton> roles = assignButtons(call.buttons);
    // assignButtons keeps order and length, so roles and buttonTexts share their index. The first
    // button becomes the default one.
    for (int i = 0; i < roles.size(); ++i) {
        QAbstractButton* button = box->addButton(roles.at(i));
        button->setText(call.buttonTexts.at(i));
        if (i == 0) {
            box->setDefaultButton(roles.at(i));
        }
    }
    if (roles.isEmpty()) {
        box->setStandardButtons(QMessageBox::Ok);
        box->button(QMessageBox::Ok)->setText(Change::tr(QStringLiteral("IDS_OK"),
                                                         QString::fromLatin1(kModule)));
    }
    if (!checkText.isEmpty()) {
        QCheckBox* checkBox = new QCheckBox(checkText, box);
        checkBox->setChecked(checked);
        box->setCheckBox(checkBox);
    }
    // Code running inside exec's event loop can reach the box through this pointer, so dialogOut
    // must stay valid until the call returns.
    if (dialogOut != nullptr) {
        *dialogOut = box.data();
    }
    box->exec();
    if (dialogOut != nullptr) {
        *dialogOut = nullptr;
    }
    // The box was destroyed while it was open: there is no button left to ask and nothing to
    // delete.
    if (box.isNull()) {
        return QMessageBox::NoButton;
    }
    const int result = answerOf(box.data());
    delete box.data();
    return result;
}
