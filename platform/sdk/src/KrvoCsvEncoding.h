#ifndef KRVO_CSV_ENCODING_H
#define KRVO_CSV_ENCODING_H

#include <QByteArray>

// How the bytes of a CSV file are text, decided over the whole file so that reading its
// header and importing it decide alike: UTF-8 or UTF-16 as a byte-order mark says; without
// one UTF-8, unless the file holds fewer valid multi-byte UTF-8 sequences than bytes that
// are not UTF-8, when it is Windows-1252 (a legacy export has no valid sequence at all).
class KrvoCsvEncoding {
public:
    // The file as UTF-8 without byte-order mark, for the parser. Bytes that are not UTF-8
    // in a UTF-8 file are left in place (they read as U+FFFD), a lone UTF-16 surrogate
    // becomes U+FFFD, and a last odd byte of a UTF-16 file is dropped. False for a file
    // holding NUL: that is no text.
    static bool ToUtf8(QByteArray bytes, QByteArray& utf8);
};

#endif
