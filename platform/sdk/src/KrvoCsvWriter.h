#ifndef KRVO_CSV_WRITER_H
#define KRVO_CSV_WRITER_H

#include <QString>

#include <string>
#include <vector>

// Writes a CSV file as RFC 4180 describes it: UTF-8 with a byte-order mark, CRLF line
// ends, fields quoted when they need it. The file is replaced only once fully written.
class KrvoCsvWriter {
public:
    static int Write(const QString& path, const std::vector<std::string>& header,
                     const std::vector<std::vector<std::u16string>>& rows);
    static QByteArray Field(const QByteArray& utf8);
};

#endif
