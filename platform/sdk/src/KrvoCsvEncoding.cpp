/*
 * Turns the raw bytes of a CSV file into UTF-8 without a byte-order mark. A leading mark decides
 * the encoding; without one, the bytes are weighed as UTF-8 and otherwise read as Windows-1252.
 * UTF-16 and Windows-1252 go through a decoder chunk by chunk, while UTF-8 input is moved, not
 * copied. Every path ends in the same NUL check.
 */
#include "KrvoCsvEncoding.h"

#include <QString>
#include <QStringDecoder>

namespace {
// Text is converted this many bytes at a time, so that no whole UTF-16 copy of a file exists.
const qsizetype kChunk = 64 * 1024;

struct Utf8Evidence {
    qsizetype valid = 0; // multi-byte sequences
    qsizetype bad = 0;   // bytes that belong to no sequence
};

// The length of the UTF-8 sequence at the start of bytes, 0 when it is none (overlong
// forms, surrogates and values past U+10FFFF are none).
qsizetype sequenceLength(const unsigned char* bytes, qsizetype available)
{
    const unsigned char lead = bytes[0];
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte has a narrowed range: after E0 it starts at A0 to exclude overlong
        // forms, after ED it ends at 9F to exclude surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    // The length test must come before bytes[1] is read, or a lead byte at the end of the data
    // would read past it.
    if (length == 0 || available < length || bytes[1] < low || bytes[1] > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (bytes[i] < 0x80 || bytes[i] > 0xBF)
            return 0;
    }
    return length;
}

Utf8Evidence weighUtf8(const QByteArray& bytes)
{
    Utf8Evidence evidence;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        if (data[i] < 0x80) {
            ++i;
            continue;
        }
        const qsizetype length = sequenceLength(data + i, size - i);
        if (length == 0) {
            ++evidence.bad;
            // Steps one byte only, so a sequence right after a stray byte still counts: C3 C3 A9
            // gives one bad and one valid.
            ++i;
        } else {
            ++evidence.valid;
            i += length;
        }
    }
    return evidence;
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// A surrogate without its partner is no character.
void replaceLoneSurrogates(QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}

QByteArray fromUtf16(const QByteArray& bytes, bool littleEndian)
{
    QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           QStringConverter::Flag::Stateless);
    // Leaves out the two mark bytes and a last odd byte: 7 bytes give 7 - 2 - 1 = 4.
    const qsizetype size = bytes.size() - 2 - bytes.size() % 2;
    QByteArray utf8;
    utf8.reserve(size / 2 * 3);
    for (qsizetype at = 2; at < 2 + size;) {
        qsizetype length = qMin(kChunk, 2 + size - at);
        const qsizetype last = at + length - 2;
        const char16_t unit = littleEndian ? char16_t(uchar(bytes[last]) | uchar(bytes[last + 1]) << 8)
                                           : char16_t(uchar(bytes[last]) << 8 | uchar(bytes[last + 1]));
        // A pair split by the chunk's end is decoded with the next chunk.
        if (isHighSurrogate(unit) && at + length < 2 + size)
            length -= 2;
        QString text = decoder(QByteArrayView(bytes.constData() + at, length));
        // Must run before toUtf8, since a lone surrogate has no UTF-8 form.
        replaceLoneSurrogates(text);
        utf8 += text.toUtf8();
        at += length;
    }
    return utf8;
}

QByteArray fromWindows1252(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
    // Without a codec of that name Latin-1 steps in; it differs in 80 to 9F, where byte 80 is then
    // U+0080 instead of the euro sign.
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringConverter::Latin1, QStringConverter::Flag::Stateless);
    QByteArray utf8;
    utf8.reserve(bytes.size() * 3);
    for (qsizetype at = 0; at < bytes.size(); at += kChunk)
        utf8 += QString(decoder(QByteArrayView(bytes).sliced(at, qMin(kChunk, bytes.size() - at)))).toUtf8();
    return utf8;
}
}

// Returns false when the text holds a NUL; utf8 has been overwritten by then.
bool KrvoCsvEncoding::ToUtf8(QByteArray bytes, QByteArray& utf8)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool littleEndian = bytes.startsWith("\xFF\xFE");
        utf8 = fromUtf16(bytes, littleEndian);
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        utf8 = std::move(bytes);
        utf8.remove(0, 3);
    } else {
        const Utf8Evidence evidence = weighUtf8(bytes);
        // A tie keeps UTF-8, so plain ASCII (0 and 0) passes unchanged. A lone E9 gives 0 against
        // 1 and is read as Windows-1252. Stray bytes in text kept as UTF-8 stay in the output.
        if (evidence.valid >= evidence.bad)
            utf8 = std::move(bytes);
        else
            utf8 = fromWindows1252(bytes);
    }
    // Checked after conversion because ASCII characters in UTF-16 contain zero bytes of their own.
    return !utf8.contains('\0');
}
