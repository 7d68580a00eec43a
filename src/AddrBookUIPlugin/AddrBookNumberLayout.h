#ifndef ADDRBOOKNUMBERLAYOUT_H
#define ADDRBOOKNUMBERLAYOUT_H

#include <QString>
#include <QStyleOptionViewItem>

// Numbers are left-to-right text: inside a right-to-left layout a number keeps its "+" in
// front and its digits in order. Views draw a number cell with a left-to-right option, a
// text that shows a number among words isolates it, and number editors are left to right.
class AddrBookNumberLayout
{
public:
    // A text of a number's characters only, with a digit among them: digits, + * # and the
    // pause characters, with the blanks and separators people write numbers with.
    static bool IsNumberText(const QString& strText);
    // The option a view item's text is drawn with: for a number, left to right, aligned
    // where the item's own direction put it.
    static QStyleOptionViewItem TextOption(const QStyleOptionViewItem& option, const QString& strText);
    // The number as a left-to-right isolate, for a text that shows it among words in a
    // right-to-left layout; unchanged in a left-to-right one.
    static QString Isolated(const QString& strNumber);

private:
    AddrBookNumberLayout() = delete;
};

#endif
