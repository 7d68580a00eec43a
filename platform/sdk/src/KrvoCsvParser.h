#ifndef KRVO_CSV_PARSER_H
#define KRVO_CSV_PARSER_H

#include <QByteArrayView>

#include <cstddef>

// Receives the cells and row ends of a parse. OnRowEnd returning false ends the parse there.
class KrvoCsvRowSink {
public:
    virtual ~KrvoCsvRowSink() = default;
    virtual void OnCell(const char* data, size_t length) = 0;
    virtual bool OnRowEnd() = 0;
};

// CSV parsing of UTF-8 text by libcsv. Rows end at CR, LF or CRLF alike; blank lines give no
// row; blanks around unquoted fields and between a closing quote and the delimiter are
// dropped. A quote inside an unquoted field is a character of the field, as spreadsheet
// programs read it. What cannot be read one way only is malformed: an unterminated quoted
// field, and text other than blanks after a closing quote.
class KrvoCsvParser {
public:
    enum class Result { Complete, Stopped, Malformed, NoMemory };
    static Result Parse(QByteArrayView text, char delimiter, KrvoCsvRowSink& sink);
};

#endif
