#include "CommonUtils.h"

#include <QRegularExpression>

namespace {
// Only these schemes become links; the address runs to the next blank,
// angle bracket or double quote.
const QRegularExpression& linkPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("(?:https?://|mailto:)[^\\s<>\"]+"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Punctuation that ends a sentence is not part of the address; a closing
// parenthesis only when the address opened none.
int trimmedLength(const QString& address)
{
    int length = address.size();
    while (length > 0) {
        const QChar last = address.at(length - 1);
        if (QStringLiteral(".,;:!?'").contains(last)) {
            --length;
        } else if (last == QLatin1Char(')')
                   && address.left(length).count(QLatin1Char('('))
                          < address.left(length).count(QLatin1Char(')'))) {
            --length;
        } else {
            break;
        }
    }
    return length;
}

bool hasTarget(const QString& address)
{
    const int colon = address.indexOf(QLatin1Char(':'));
    QString rest = address.mid(colon + 1);
    while (rest.startsWith(QLatin1Char('/'))) {
        rest.remove(0, 1);
    }
    return !rest.isEmpty();
}
}  // namespace

QString CommonUtils::ParseAndCreateHyperLinks(const QString& text)
{
    QString result;
    int position = 0;
    QRegularExpressionMatchIterator it = linkPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // The scheme must start a word ("xhttp://" is no address).
        if (match.capturedStart() > 0 && text.at(match.capturedStart() - 1).isLetterOrNumber()) {
            continue;
        }
        const QString address = match.captured().left(trimmedLength(match.captured()));
        if (!hasTarget(address)) {
            continue;
        }
        result += text.mid(position, match.capturedStart() - position).toHtmlEscaped();
        const QString escaped = address.toHtmlEscaped();
        result += QStringLiteral("<a href=\"%1\">%1</a>").arg(escaped);
        position = match.capturedStart() + address.size();
    }
    result += text.mid(position).toHtmlEscaped();
    return result;
}
