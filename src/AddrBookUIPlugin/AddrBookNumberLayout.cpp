/*
 * Keeps numbers readable in right-to-left layouts in two independent ways. TextOption changes a
 * cell's drawing direction when IsNumberText accepts its text, while Isolated wraps a number in
 * Unicode control characters and does not check its content.
 */
#include "AddrBookNumberLayout.h"

#include <QGuiApplication>
#include <QStyle>

#include "AddrBookDialString.h"
#include "AddrBookLogic.h"

namespace {

constexpr char16_t LEFT_TO_RIGHT_ISOLATE = 0x2066;
constexpr char16_t POP_DIRECTIONAL_ISOLATE = 0x2069;

} // namespace

bool AddrBookNumberLayout::IsNumberText(const QString& strText)
{
    const QString strBare = AddrBookLogic::StripNumberFormatting(strText);
    bool bDigit = false;
    for (const QChar ch : strBare) {
        // Digits are ASCII once stripped.
        if (!AddrBookDialString::IsDialCharacter(ch) && !ch.isSpace())
            return false;
        bDigit = bDigit || ch.isDigit();
    }
    // Without a digit the text is no number: "+*" passes the loop but returns false.
    return bDigit;
}

QStyleOptionViewItem AddrBookNumberLayout::TextOption(const QStyleOptionViewItem& option,
                                                      const QString& strText)
{
    QStyleOptionViewItem optionText(option);
    if (option.direction == Qt::RightToLeft && IsNumberText(strText)) {
        // Must precede the direction change: left alignment means the right edge here, and would
        // otherwise flip.
        optionText.displayAlignment = QStyle::visualAlignment(option.direction, option.displayAlignment);
        optionText.direction = Qt::LeftToRight;
    }
    return optionText;
}

QString AddrBookNumberLayout::Isolated(const QString& strNumber)
{
    if (!QGuiApplication::isRightToLeft() || strNumber.isEmpty())
        return strNumber;
    return QChar(LEFT_TO_RIGHT_ISOLATE) + strNumber + QChar(POP_DIRECTIONAL_ISOLATE);
}
