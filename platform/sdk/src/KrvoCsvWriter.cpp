/*
 * Builds the whole file in memory, passing each header name and cell through Field, and only then
 * opens the target path.
 */
#include "KrvoCsvWriter.h"

#include "KrvoText.h"
#include "krvo_sdk.h"

#include <QSaveFile>

#include <csv.h>

QByteArray KrvoCsvWriter::Field(const QByteArray& utf8)
{
    // Semicolons and tabs are quoted too, as KrvoCsvFile weighs them as delimiters; outer spaces
    // are quoted because its parser drops blanks around unquoted fields.
    const bool needsQuotes = utf8.contains(',') || utf8.contains('"') || utf8.contains('\r') || utf8.contains('\n')
        || utf8.contains(';') || utf8.contains('\t') || utf8.startsWith(' ') || utf8.endsWith(' ');
    if (!needsQuotes)
        return utf8;
    // Room for the worst case, each byte a quote that gets doubled, plus the enclosing pair: 3
    // bytes need at most 8.
    QByteArray quoted(utf8.size() * 2 + 2, Qt::Uninitialized);
    const size_t written = csv_write(quoted.data(), size_t(quoted.size()), utf8.constData(), size_t(utf8.size()));
    quoted.truncate(qsizetype(written));
    return quoted;
}

int KrvoCsvWriter::Write(const QString& path, const std::vector<std::string>& header,
                         const std::vector<std::vector<std::u16string>>& rows)
{
    QByteArray content("\xEF\xBB\xBF");
    for (size_t i = 0; i < header.size(); ++i) {
        if (i > 0)
            content += ',';
        content += Field(QByteArray::fromStdString(header[i]));
    }
    content += "\r\n";
    for (const std::vector<std::u16string>& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                content += ',';
            content += Field(KrvoText::ToQString(row[i]).toUtf8());
        }
        content += "\r\n";
    }
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly))
        return KRVO_ERR_FILE;
    // A short write returns before commit, which leaves the old file in place.
    if (file.write(content) != content.size() || !file.commit())
        return KRVO_ERR_FILE;
    return KRVO_OK;
}
