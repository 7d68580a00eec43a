#ifndef ADDRBOOKDIALSTRING_H
#define ADDRBOOKDIALSTRING_H

#include <QString>

// What of a stored number may be handed to the host's call: the digits and the dial
// characters + * # and the pauses p P w W. Blanks, brackets, separators and anything
// else a user typed or an import brought are dropped; an empty result places no call.
namespace AddrBookDialString {

inline bool IsDialCharacter(QChar ch)
{
    return (ch >= u'0' && ch <= u'9') || ch == u'+' || ch == u'*' || ch == u'#' || ch == u'p'
           || ch == u'P' || ch == u'w' || ch == u'W';
}

inline QString ForCall(const QString& strNumber)
{
    QString strDial;
    strDial.reserve(strNumber.size());
    for (const QChar ch : strNumber) {
        if (IsDialCharacter(ch))
            strDial.append(ch);
    }
    return strDial;
}

} // namespace AddrBookDialString

#endif // ADDRBOOKDIALSTRING_H
