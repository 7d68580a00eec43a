#include "KrvoText.h"

#include <cstring>

namespace KrvoText {

size_t Length(const char16_t* text)
{
    size_t n = 0;
    while (text[n] != 0)
        ++n;
    return n;
}

std::u16string FromC(const char16_t* text)
{
    return text ? std::u16string(text, Length(text)) : std::u16string();
}

QString ToQString(const char16_t* text)
{
    return text ? QString::fromUtf16(text, qsizetype(Length(text))) : QString();
}

QString ToQString(const std::u16string& text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

std::u16string FromQString(const QString& text)
{
    return text.toStdU16String();
}

char16_t* NewCopy(const std::u16string& text)
{
    char16_t* out = new char16_t[text.size() + 1];
    std::memcpy(out, text.data(), text.size() * sizeof(char16_t));
    out[text.size()] = 0;
    return out;
}

char16_t* NewCopy(const QString& text)
{
    return NewCopy(FromQString(text));
}

char* NewCopy(const std::string& text)
{
    char* out = new char[text.size() + 1];
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = 0;
    return out;
}

}
