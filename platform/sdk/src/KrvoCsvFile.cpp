#include "KrvoCsvFile.h"

#include "KrvoCsvEncoding.h"
#include "KrvoCsvParser.h"
#include "KrvoFaultInjector.h"
#include "krvo_sdk.h"

#include <QFile>
#include <QStringDecoder>

#include <new>

namespace {
// Tests make the reader fail to get memory with a fault of this name.
const char* const kMemoryFault = "KrvoCsvFile memory";
// When the header line holds as many columns for two delimiters, this many rows after it
// tell which one the file uses.
const size_t kProbeRows = 20;
// In this order when nothing else tells.
const char kDelimiters[] = {',', ';', '\t'};

// Before the header, a line of nothing but blanks and delimiters (of any kind: which one
// the file uses is not known yet) is no header.
bool isBlankBeforeHeader(QStringView cell)
{
    for (const QChar c : cell) {
        if (!c.isSpace() && c != QLatin1Char(',') && c != QLatin1Char(';'))
            return false;
    }
    return true;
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

// What the parse is for: trying a delimiter on the header and the rows after it, the
// header alone, or the whole file.
enum class Goal { Probe, Header, Rows };

// Takes the parsed rows: blank lines before the header are skipped, the first other row is
// the header, and of each later row only the cells in the header's columns are kept; a row
// with nothing in them is skipped like a blank line.
class TableSink : public KrvoCsvRowSink {
public:
    TableSink(Goal goal, KrvoCsvTable& table) : m_goal(goal), m_table(table) {}

    void OnCell(const char* data, size_t length) override
    {
        if (!m_headerFound)
            takeHeaderCell(data, length);
        else if (m_goal == Goal::Rows && m_cells < m_table.header.size())
            m_rowHasContent = !m_table.AppendCell(m_decoder, data, length).trimmed().isEmpty() || m_rowHasContent;
        ++m_cells;
    }

    bool OnRowEnd() override
    {
        const size_t cells = m_cells;
        m_cells = 0;
        if (!m_headerFound)
            return takeHeaderRow(cells);
        if (m_goal == Goal::Probe) {
            m_matchingRows += cells == m_width ? 1 : 0;
            return ++m_probedRows < kProbeRows;
        }
        if (m_rowHasContent)
            m_table.EndRow();
        else
            m_table.DropRow();
        m_rowHasContent = false;
        return true;
    }

    bool HeaderFound() const { return m_headerFound; }
    bool TooManyColumns() const { return m_width > KrvoCsvFile::kMaxColumns; }
    size_t Width() const { return m_width; }
    size_t MatchingRows() const { return m_matchingRows; }

private:
    // A probe needs no names, only whether the row is blank.
    void takeHeaderCell(const char* data, size_t length)
    {
        const bool named = m_goal != Goal::Probe && m_cells < KrvoCsvFile::kMaxColumns;
        if (!named && !m_blankRow)
            return;
        QString name = m_decoder(QByteArrayView(data, qsizetype(length)));
        m_blankRow = m_blankRow && isBlankBeforeHeader(name);
        if (named)
            m_names.push_back(std::move(name));
    }

    bool takeHeaderRow(size_t cells)
    {
        const bool blank = m_blankRow;
        m_blankRow = true;
        if (blank) {
            m_names.clear();
            return true;
        }
        m_headerFound = true;
        m_width = cells;
        if (TooManyColumns())
            return false;
        for (const QString& name : m_names)
            m_table.header.push_back(cleanHeaderName(name));
        m_names.clear();
        return m_goal != Goal::Header;
    }

    const Goal m_goal;
    KrvoCsvTable& m_table;
    QStringDecoder m_decoder{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
    std::vector<QString> m_names;
    size_t m_cells = 0;
    bool m_blankRow = true;
    bool m_headerFound = false;
    size_t m_width = 0;
    bool m_rowHasContent = false;
    size_t m_probedRows = 0;
    size_t m_matchingRows = 0;
};

// A first line "sep=;" (or "sep=," or "sep=" and a tab), as spreadsheet programs write it,
// names the delimiter; start is then set past that line.
char namedDelimiter(QByteArrayView text, qsizetype& start)
{
    if (!text.startsWith("sep=") || text.size() < 5)
        return 0;
    const char delimiter = text[4];
    if (delimiter != ',' && delimiter != ';' && delimiter != '\t')
        return 0;
    qsizetype end = 5;
    if (end < text.size() && text[end] == '\r')
        ++end;
    if (end < text.size() && text[end] == '\n')
        ++end;
    if (end == 5 && end < text.size())
        return 0;
    start = end;
    return delimiter;
}

// The delimiter that gives the header the most columns; when several give it more than one,
// the one whose next rows have as many cells as the header most often. A header that no
// delimiter splits keeps the first.
char chooseDelimiter(QByteArrayView text)
{
    std::vector<char> candidates;
    for (const char delimiter : kDelimiters) {
        if (text.contains(delimiter))
            candidates.push_back(delimiter);
    }
    // One that is not in the file splits nothing.
    if (candidates.size() < 2)
        return candidates.empty() ? kDelimiters[0] : candidates.front();
    char best = candidates.front();
    size_t bestWidth = 0;
    size_t bestMatching = 0;
    for (const char delimiter : candidates) {
        KrvoCsvTable scratch;
        TableSink probe(Goal::Probe, scratch);
        KrvoCsvParser::Parse(text, delimiter, probe);
        if (!probe.HeaderFound())
            continue;
        const bool tied = probe.Width() == bestWidth && bestWidth > 1;
        if (probe.Width() > bestWidth || (tied && probe.MatchingRows() > bestMatching)) {
            best = delimiter;
            bestWidth = probe.Width();
            bestMatching = probe.MatchingRows();
        }
    }
    return best;
}

int load(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return KRVO_ERR_FILE;
    if (file.size() > KrvoCsvFile::kMaxFileSize)
        return KRVO_ERR_FILE;
    int ignored = 0;
    if (KrvoFaultInjector::Instance().Take(kMemoryFault, ignored))
        throw std::bad_alloc();
    bytes = file.read(KrvoCsvFile::kMaxFileSize + 1);
    return bytes.size() > KrvoCsvFile::kMaxFileSize ? KRVO_ERR_FILE : KRVO_OK;
}
}

int KrvoCsvFile::Read(const QString& path, KrvoCsvTable& table)
{
    QByteArray bytes;
    const int result = load(path, bytes);
    return result == KRVO_OK ? ReadBytes(std::move(bytes), Extent::Rows, table) : result;
}

int KrvoCsvFile::ReadHeader(const QString& path, std::vector<QString>& header)
{
    QByteArray bytes;
    int result = load(path, bytes);
    KrvoCsvTable table;
    if (result == KRVO_OK)
        result = ReadBytes(std::move(bytes), Extent::Header, table);
    if (result == KRVO_OK)
        header = std::move(table.header);
    return result;
}

int KrvoCsvFile::ReadBytes(QByteArray bytes, Extent extent, KrvoCsvTable& table)
{
    QByteArray utf8;
    if (!KrvoCsvEncoding::ToUtf8(std::move(bytes), utf8))
        return KRVO_ERR_FILE;
    qsizetype start = 0;
    char delimiter = namedDelimiter(utf8, start);
    const QByteArrayView text = QByteArrayView(utf8).sliced(start);
    if (!delimiter)
        delimiter = chooseDelimiter(text);

    KrvoCsvTable result;
    if (extent == Extent::Rows) {
        // Bounds: a UTF-16 unit per byte; a cell per byte and row; a row per two bytes.
        const size_t size = size_t(text.size());
        result.Reserve(size, size + size / 2 + 2, size / 2 + 1);
    }
    TableSink sink(extent == Extent::Rows ? Goal::Rows : Goal::Header, result);
    const KrvoCsvParser::Result parse = KrvoCsvParser::Parse(text, delimiter, sink);
    if (sink.TooManyColumns())
        return KRVO_ERR_TOO_MANY_COLUMNS;
    const bool read = parse == KrvoCsvParser::Result::Complete
        || (parse == KrvoCsvParser::Result::Stopped && extent == Extent::Header);
    if (!read || !sink.HeaderFound())
        return KRVO_ERR_FILE;
    table = std::move(result);
    return KRVO_OK;
}
