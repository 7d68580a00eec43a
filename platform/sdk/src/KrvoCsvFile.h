#ifndef KRVO_CSV_FILE_H
#define KRVO_CSV_FILE_H

#include "KrvoCsvTable.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Reads a CSV file the one way for both its header and its rows: the encoding (see
// KrvoCsvEncoding), the delimiter, the header line and what is refused are decided by the
// same steps, and reading the header is reading the file stopped after its header.
class KrvoCsvFile {
public:
    // Larger files are refused: an address book export is far smaller.
    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
    // A header with more columns is refused (KRVO_ERR_TOO_MANY_COLUMNS): no address book
    // has that many fields.
    static constexpr size_t kMaxColumns = 1024;

    enum class Extent { Header, Rows };

    static int Read(const QString& path, KrvoCsvTable& table);
    // The column names of the file's header line, without reading the rows.
    static int ReadHeader(const QString& path, std::vector<QString>& header);
    static int ReadBytes(QByteArray bytes, Extent extent, KrvoCsvTable& table);
};

#endif
