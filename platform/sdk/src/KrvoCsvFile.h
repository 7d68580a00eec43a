#ifndef KRVO_CSV_FILE_H
#define KRVO_CSV_FILE_H

#include <QByteArray>
#include <QString>

#include <vector>

struct KrvoCsvTable {
    std::vector<QString> header;
    std::vector<std::vector<QString>> rows; // every row as long as the header
};

// Reads a CSV file: UTF-8 (with or without byte-order mark), UTF-16 with a byte-order
// mark, or else Windows-1252; comma, semicolon or tab as decided by the header line.
class KrvoCsvFile {
public:
    static int Read(const QString& path, KrvoCsvTable& table);
    // The column names of the file's header line, without reading further.
    static int ReadHeader(const QString& path, std::vector<QString>& header);
    static int ReadBytes(const QByteArray& bytes, KrvoCsvTable& table);

    static bool Decode(const QByteArray& bytes, QString& text);
    static char DetectDelimiter(const QString& text);
};

#endif
