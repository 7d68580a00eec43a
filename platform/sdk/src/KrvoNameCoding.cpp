#include "KrvoNameCoding.h"

namespace {
// The characters of the GSM 03.38 default alphabet that are not 7-bit ASCII.
const char16_t kDefaultNonAscii[] = {
    0x00A3, 0x00A5, 0x00E8, 0x00E9, 0x00F9, 0x00EC, 0x00F2, 0x00C7, 0x00D8, 0x00F8, 0x00C5, 0x00E5,
    0x0394, 0x03A6, 0x0393, 0x039B, 0x03A9, 0x03A0, 0x03A8, 0x03A3, 0x0398, 0x039E, 0x00C6, 0x00E6,
    0x00DF, 0x00C9, 0x00A4, 0x00A1, 0x00C4, 0x00D6, 0x00D1, 0x00DC, 0x00A7, 0x00BF, 0x00E4, 0x00F6,
    0x00F1, 0x00FC, 0x00E0};
// 7-bit ASCII characters that the default alphabet lacks (besides the extension ones).
const char16_t kAsciiMissing[] = {0x0060};
const char16_t kExtension[] = {0x000C, 0x005E, 0x007B, 0x007D, 0x005C, 0x005B, 0x007E, 0x005D, 0x007C, 0x20AC};

template <size_t N>
bool contains(const char16_t (&table)[N], char16_t c)
{
    for (char16_t t : table) {
        if (t == c)
            return true;
    }
    return false;
}

int ucs2Length(size_t length)
{
    return int(1 + 2 * length);
}
}

bool KrvoNameCoding::InExtensionTable(char16_t c)
{
    return contains(kExtension, c);
}

bool KrvoNameCoding::InDefaultAlphabet(char16_t c)
{
    if (c < 0x80) {
        if (c == 0x0A || c == 0x0D)
            return true;
        if (c < 0x20 || c == 0x7F)
            return false;
        return !contains(kAsciiMissing, c) && !InExtensionTable(c);
    }
    return contains(kDefaultNonAscii, c);
}

int KrvoNameCoding::CodedLength(const char16_t* text, size_t length, bool notGsmProduct, bool all)
{
    if (length == 0)
        return 0;
    if (all)
        return ucs2Length(length);
    int bytes = 0;
    for (size_t i = 0; i < length; ++i) {
        const char16_t c = text[i];
        if (!notGsmProduct) {
            if (c >= 0x80 || InExtensionTable(c))
                return ucs2Length(length);
            bytes += 1;
        } else if (InDefaultAlphabet(c)) {
            bytes += 1;
        } else if (InExtensionTable(c)) {
            bytes += 2;
        } else {
            return ucs2Length(length);
        }
    }
    return bytes;
}
