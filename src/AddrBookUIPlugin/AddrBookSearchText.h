#ifndef ADDRBOOKSEARCHTEXT_H
#define ADDRBOOKSEARCHTEXT_H

#include <algorithm>

#include <QString>

#include "AddrBookLogic.h"

// The text a contact search matches. A value matches when it holds the text, ignoring
// case. A text typed as a number ("+49 171", "(030) 12") also matches a value that holds
// the number as the phonebook stores numbers, cleaned by the same rule.
class AddrBookSearchText
{
public:
    explicit AddrBookSearchText(const QString& strText) : m_strText(strText)
    {
        const QString strNumber = AddrBookLogic::StripNumberFormatting(strText);
        const bool bHasDigit = std::any_of(strNumber.cbegin(), strNumber.cend(),
                                           [](QChar ch) { return ch.isDigit(); });
        // Only number characters: digits, + * # and what the clean-up drops.
        if (bHasDigit && strNumber != strText
            && AddrBookLogic::IsValidPhoneValue(AddrBookField(), strNumber))
            m_strNumber = strNumber;
    }

    bool Matches(const QString& strValue) const
    {
        return strValue.contains(m_strText, Qt::CaseInsensitive)
            || (!m_strNumber.isEmpty() && strValue.contains(m_strNumber));
    }

    // Every value this text matches is matched by the previous text too, so the rows shown
    // for that one can be narrowed in place. The text holds the previous one; a number
    // must hold the previous text in its cleaned form as well ("(" then "(0" does not).
    bool Narrows(const AddrBookSearchText& previous) const
    {
        if (!m_strText.contains(previous.m_strText))
            return false;
        if (m_strNumber.isEmpty() || previous.m_strText.isEmpty())
            return true;
        return m_strNumber.contains(previous.m_strText, Qt::CaseInsensitive)
            || (!previous.m_strNumber.isEmpty() && m_strNumber.contains(previous.m_strNumber));
    }

private:
    QString m_strText;
    QString m_strNumber;
};

#endif
