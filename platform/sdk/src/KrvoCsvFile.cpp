#include "KrvoCsvFile.h"

#include "krvo_sdk.h"

#include <QFile>
#include <QStringDecoder>

#include <csv.h>

namespace {
// Larger files are refused: an address book export is far smaller, and every cell of a file
// is held in memory while it is imported.
const qint64 kMaxFileSize = 16 * 1024 * 1024;
const qint64 kHeaderChunk = 64 * 1024;
const size_t kFieldBlock = 1024 * 1024;

struct ParseState {
    std::vector<std::vector<QString>> rows;
    std::vector<QString> row;
};

void onField(void* data, size_t length, void* state)
{
    auto* parse = static_cast<ParseState*>(state);
    parse->row.push_back(data ? QString::fromUtf8(static_cast<const char*>(data), qsizetype(length)) : QString());
}

void onRowEnd(int, void* state)
{
    auto* parse = static_cast<ParseState*>(state);
    parse->rows.push_back(std::move(parse->row));
    parse->row.clear();
}

// Only blanks around unquoted fields are dropped; a tab may be the delimiter.
int isBlank(unsigned char c)
{
    return c == ' ';
}

bool isBlankRow(const std::vector<QString>& row)
{
    for (const QString& field : row) {
        if (!field.trimmed().isEmpty())
            return false;
    }
    return true;
}

// Text holding NUL is not a CSV file. Other control characters may come with a contact's
// values (the import drops them), so a file the export wrote always reads back.
bool looksBinary(const QString& text)
{
    return text.contains(QChar(u'\0'));
}

// Where the header line ends in the raw bytes read so far: after the line break that closes
// the first line holding more than blanks and delimiters, outside quotes; -1 when that line
// has not ended yet. UTF-16 is walked in code units, other encodings byte by byte (the
// characters looked at are ASCII in all of them).
qint64 headerEnd(const QByteArray& bytes)
{
    int unit = 1;
    int low = 0;
    qint64 start = 0;
    if (bytes.startsWith("\xFF\xFE")) {
        unit = 2;
        start = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        unit = 2;
        low = 1;
        start = 2;
    }
    bool quoted = false;
    bool content = false;
    for (qint64 i = start; i + unit <= bytes.size(); i += unit) {
        const char c = bytes.at(i + low);
        if (unit == 2 && bytes.at(i + 1 - low) != 0) {
            content = true;
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
            content = true;
        } else if (quoted) {
            continue;
        } else if (c == '\n') {
            if (content)
                return i + unit;
        } else if (c != ' ' && c != '\t' && c != '\r' && c != ',' && c != ';') {
            content = true;
        }
    }
    return -1;
}

bool decodeWith(QStringConverter::Encoding encoding, const QByteArray& bytes, QString& text)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    text = decoder(bytes);
    return !decoder.hasError();
}

QString cleanHeaderName(const QString& name)
{
    QString clean = name.trimmed();
    // The names are handed out joined with commas and split again by the caller.
    clean.replace(QLatin1Char(','), QLatin1Char(' '));
    clean.replace(QLatin1Char('\r'), QLatin1Char(' '));
    clean.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return clean;
}
}

bool KrvoCsvFile::Decode(const QByteArray& bytes, QString& text)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeWith(QStringConverter::Utf8, bytes.mid(3), text);
    if (bytes.startsWith("\xFF\xFE"))
        return bytes.size() % 2 == 0 && decodeWith(QStringConverter::Utf16LE, bytes.mid(2), text);
    if (bytes.startsWith("\xFE\xFF"))
        return bytes.size() % 2 == 0 && decodeWith(QStringConverter::Utf16BE, bytes.mid(2), text);
    if (decodeWith(QStringConverter::Utf8, bytes, text))
        return true;
    QStringDecoder legacy("windows-1252");
    if (!legacy.isValid())
        return decodeWith(QStringConverter::Latin1, bytes, text);
    text = legacy(bytes);
    return !legacy.hasError();
}

char KrvoCsvFile::DetectDelimiter(const QString& text)
{
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            break;
        else if (c == QLatin1Char(','))
            ++commas;
        else if (c == QLatin1Char(';'))
            ++semicolons;
        else if (c == QLatin1Char('\t'))
            ++tabs;
    }
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}

int KrvoCsvFile::Read(const QString& path, KrvoCsvTable& table)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return KRVO_ERR_FILE;
    if (file.size() > kMaxFileSize)
        return KRVO_ERR_FILE;
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize)
        return KRVO_ERR_FILE;
    return ReadBytes(bytes, table);
}

int KrvoCsvFile::ReadHeader(const QString& path, std::vector<QString>& header)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return KRVO_ERR_FILE;
    if (file.size() > kMaxFileSize)
        return KRVO_ERR_FILE;
    // Only the header line is read and parsed, however long the file.
    QByteArray bytes;
    qint64 end = -1;
    while (end < 0 && !file.atEnd() && bytes.size() <= kMaxFileSize) {
        const QByteArray chunk = file.read(kHeaderChunk);
        if (chunk.isEmpty())
            break;
        bytes += chunk;
        end = headerEnd(bytes);
    }
    // A binary file may well have a first line: what was read besides it tells.
    QString text;
    if (!Decode(bytes.left(bytes.size() - bytes.size() % 2), text) && !Decode(bytes, text))
        text.clear();
    if (looksBinary(text))
        return KRVO_ERR_FILE;
    if (end >= 0)
        bytes.truncate(end);
    KrvoCsvTable table;
    const int result = ReadBytes(bytes, table);
    if (result != KRVO_OK)
        return result;
    header = std::move(table.header);
    return KRVO_OK;
}

int KrvoCsvFile::ReadBytes(const QByteArray& bytes, KrvoCsvTable& table)
{
    QString text;
    if (!Decode(bytes, text) || looksBinary(text))
        return KRVO_ERR_FILE;
    const QByteArray utf8 = text.toUtf8();

    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        return KRVO_ERR_FILE;
    csv_set_delim(&parser, static_cast<unsigned char>(DetectDelimiter(text)));
    csv_set_space_func(&parser, isBlank);
    // The parser grows its field buffer by this much at a time: by its default of 128 bytes
    // one long cell (a large note) would be copied over and over while it is read.
    csv_set_blk_size(&parser, kFieldBlock);
    ParseState state;
    const size_t parsed = csv_parse(&parser, utf8.constData(), size_t(utf8.size()), onField, onRowEnd, &state);
    const bool ok = parsed == size_t(utf8.size()) && csv_fini(&parser, onField, onRowEnd, &state) == 0;
    csv_free(&parser);
    if (!ok)
        return KRVO_ERR_FILE;

    KrvoCsvTable result;
    for (std::vector<QString>& row : state.rows) {
        if (isBlankRow(row))
            continue;
        if (result.header.empty()) {
            for (const QString& name : row)
                result.header.push_back(cleanHeaderName(name));
            continue;
        }
        row.resize(result.header.size());
        result.rows.push_back(std::move(row));
    }
    if (result.header.empty())
        return KRVO_ERR_FILE;
    table = std::move(result);
    return KRVO_OK;
}
