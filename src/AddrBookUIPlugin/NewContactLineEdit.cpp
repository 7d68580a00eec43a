/*
 * Redirects and filters the keys of a contact form's line editor. keyPressEvent works in a fixed
 * order: arrows first, then the Ctrl+N and Ctrl+F signals, then the number filter, then QLineEdit.
 * setNumberField switches the filter on, while setFieldInfo stores the field and at most changes
 * the direction. The filter sees key presses; text set by the program does not pass through it.
 */
#include "NewContactLineEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>

#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "CommonUtils.h"

NewContactLineEdit::NewContactLineEdit(QWidget* parent)
    : QLineEdit(parent), m_bNumberField(false)
{
    // Flipping the application's direction once makes a line edit created under a
    // right-to-left language take the direction up like every widget made before it.
    if (QApplication::layoutDirection() == Qt::RightToLeft) {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QApplication::setLayoutDirection(Qt::RightToLeft);
    }
}

void NewContactLineEdit::setNumberField(bool bNumberField)
{
    m_bNumberField = bNumberField;
    if (bNumberField)
        setLayoutDirection(Qt::LeftToRight);
}

void NewContactLineEdit::setFieldInfo(const AddrBookField& field)
{
    m_fieldInfo = field;
    if (AddrBookLogic::IsPhoneField(field))
        setLayoutDirection(Qt::LeftToRight);
}

// Turns 12-5 into 12\-5, so that the set means 1, 2, hyphen and 5 instead of a range from 2 to 5.
QString NewContactLineEdit::BracketEscaped(const QString& strChars)
{
    QString strEscaped;
    for (const QChar ch : strChars) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char(']') || ch == QLatin1Char('[')
            || ch == QLatin1Char('^') || ch == QLatin1Char('-'))
            strEscaped += QLatin1Char('\\');
        strEscaped += ch;
    }
    return strEscaped;
}

bool NewContactLineEdit::IsNumberKeyAccepted(const QString& strKeyText, int iKey)
{
    // Backspace, Enter and Ctrl combinations carry no text or a control character; they have to
    // pass, or the editor could not be operated.
    if (strKeyText.isEmpty() || !strKeyText.at(0).isPrint())
        return true;
    if (iKey == 0)
        return true;

    // Every number editor takes the Local mobile field's characters, whatever its memory.
    QString strAllowed;
    if (AddrBookLogic* pLogic = AddrBookLogic::Instance())
        pLogic->GetRegExpForNewContactDlg(PB_MEM_LOCAL, strAllowed, QStringLiteral("mobile"));
    // An allowed set of "null", or none at all, restricts nothing.
    if (strAllowed.isEmpty() || strAllowed == QLatin1String("null"))
        return true;
    // The set 0123456789*# accepts "5" and "+5". It refuses "55", because one character is
    // matched, and a lone "+", unless the set itself contains it.
    const QRegularExpression regExp(QRegularExpression::anchoredPattern(
        QStringLiteral("[+]{0,1}[") + BracketEscaped(strAllowed) + QLatin1Char(']')));
    return regExp.isValid() && regExp.match(strKeyText).hasMatch();
}

void NewContactLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (!event || CommonUtils::IsShuttingDown())
        return;

    const int iKey = event->key();
    if (iKey == Qt::Key_Up || iKey == Qt::Key_Down) {
        event->accept();
        // The modifiers are kept, so Shift+Up extends the selection as Shift+Left does.
        QKeyEvent sideways(QEvent::KeyPress, iKey == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                           event->modifiers(), QString(), false, 1);
        QLineEdit::keyPressEvent(&sideways);
        return;
    }

    // The event's own modifiers count too: a synthesised key press need not have updated
    // the application's keyboard state.
    const bool bCtrl = (QApplication::keyboardModifiers() | event->modifiers()) & Qt::ControlModifier;
    // Neither branch returns: a plain N or F still has to reach the filter or QLineEdit below to
    // be typed.
    if (iKey == Qt::Key_N) {
        if (bCtrl) {
            qCDebug(lcAddrBook, "%s: %s: %s Cntrl N pressed in the Search Edit Box",
                    AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__), __func__);
            emit newContact();
        }
        event->accept();
    } else if (iKey == Qt::Key_F) {
        if (bCtrl) {
            qCDebug(lcAddrBook, "%s: %s: %s Cntrl F pressed in the Search Edit Box",
                    AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__), __func__);
            emit showHideSearchControl();
        }
        event->accept();
    }

    // Keys without text, such as Home or Delete on many platforms, skip the filter. A refused key
    // ends here and changes nothing.
    if (m_bNumberField && !event->text().isEmpty()) {
        if (IsNumberKeyAccepted(event->text(), iKey))
            QLineEdit::keyPressEvent(event);
        return;
    }
    QLineEdit::keyPressEvent(event);
}
