#ifndef ADDRBOOKDIALSTRING_H
#define ADDRBOOKDIALSTRING_H

#include <QString>

#include "AddrBookLogic.h"

// What of a stored number may be handed to the host's call: the digits and the dial
// characters + * # and the pauses p P w W. Blanks, brackets, separators and anything
// else a user typed or an import brought are dropped; an empty result places no call.
// Digits of other scripts are dialled as the ASCII digits the phonebook stores for them.
namespace AddrBookDialString {

inline bool IsDialCharacter(QChar ch)
{
    return (ch >= u'0' && ch <= u'9') || ch == u'+' || ch == u'*' || ch == u'#' || ch == u'p'
           || ch == u'P' || ch == u'w' || ch == u'W';
}

inline QString ForCall(const QString& strNumber)
{
    const QString strStored = AddrBookLogic::StripNumberFormatting(strNumber);
    QString strDial;
    strDial.reserve(strStored.size());
    for (const QChar ch : strStored) {
        if (IsDialCharacter(ch))
            strDial.append(ch);
    }
    return strDial;
}

} // namespace AddrBookDialString

#endif // ADDRBOOKDIALSTRING_H
