#ifndef KRVO_TEXT_H
#define KRVO_TEXT_H

#include <QString>
#include <string>

// Conversions between the C interface's NUL-terminated UTF-16 text and the library's strings.
namespace KrvoText {
// Length in 16-bit units of a NUL-terminated text.
size_t Length(const char16_t* text);
std::u16string FromC(const char16_t* text);
QString ToQString(const char16_t* text);
QString ToQString(const std::u16string& text);
std::u16string FromQString(const QString& text);
// A copy allocated with new[], as every text handed out by the SDK is.
char16_t* NewCopy(const std::u16string& text);
char16_t* NewCopy(const QString& text);
char* NewCopy(const std::string& text);
}

#endif
