/*
 * Stores cells by running end offsets: appending a cell records where the text then ends, and
 * EndRow records how many cells exist by then. Cells "ab", "" and "c" in one row give cell ends 2,
 * 2, 3 and row end 3.
 */
#include "KrvoCsvTable.h"

QStringView KrvoCsvTable::Cell(size_t row, size_t column) const
{
    if (row >= m_rowEnds.size())
        return QStringView();
    const size_t cell = rowStart(row) + column;
    // Rows can be shorter than the header; without this check a missing cell would show the next
    // row's text.
    if (cell >= m_rowEnds[row])
        return QStringView();
    const size_t start = cellStart(cell);
    return QStringView(m_text).mid(qsizetype(start), qsizetype(m_cellEnds[cell] - start));
}

void KrvoCsvTable::Reserve(size_t textUnits, size_t cells, size_t rows)
{
    m_text.reserve(qsizetype(textUnits));
    m_cellEnds.reserve(cells);
    m_rowEnds.reserve(rows);
}

QStringView KrvoCsvTable::AppendCell(QStringDecoder& decoder, const char* data, size_t length)
{
    const qsizetype start = m_text.size();
    // UTF-8 never takes fewer bytes than UTF-16 units.
    m_text.resize(start + qsizetype(length));
    const QChar* end = decoder.appendToBuffer(m_text.data() + start, QByteArrayView(data, qsizetype(length)));
    m_text.resize(end - m_text.constData());
    m_cellEnds.push_back(uint32_t(m_text.size()));
    return QStringView(m_text).mid(start);
}

void KrvoCsvTable::AppendCell(QStringView text)
{
    m_text.append(text);
    m_cellEnds.push_back(uint32_t(m_text.size()));
}

void KrvoCsvTable::EndRow()
{
    m_rowEnds.push_back(uint32_t(m_cellEnds.size()));
}

void KrvoCsvTable::DropRow()
{
    // The last row end is the count of cells to keep, 0 when no row has ended yet.
    const size_t cells = m_rowEnds.empty() ? 0 : m_rowEnds.back();
    m_cellEnds.resize(cells);
    m_text.truncate(qsizetype(cellStart(cells)));
}
