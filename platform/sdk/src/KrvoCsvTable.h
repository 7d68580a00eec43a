#ifndef KRVO_CSV_TABLE_H
#define KRVO_CSV_TABLE_H

#include <QString>
#include <QStringDecoder>
#include <QStringView>

#include <cstdint>
#include <vector>

// The rows of a CSV file: every cell's text in one buffer and each row as the end of its
// cells, so that a row costs a few bytes beyond its text. Rows are not padded: a row holds
// the cells the file gives it (the reader keeps no more than the header's columns), and a
// cell it does not hold reads as empty.
class KrvoCsvTable {
public:
    std::vector<QString> header;

    size_t RowCount() const { return m_rowEnds.size(); }
    QStringView Cell(size_t row, size_t column) const;

    // Room for that much text and that many cells and rows, so the buffers never grow by
    // copying; pages not written to are not taken from the system.
    void Reserve(size_t textUnits, size_t cells, size_t rows);
    // Appends a cell to the row being built, decoding its bytes; returns the cell's text.
    QStringView AppendCell(QStringDecoder& decoder, const char* data, size_t length);
    void AppendCell(QStringView text);
    void EndRow();
    // Forgets the cells appended since the last row ended.
    void DropRow();

private:
    size_t rowStart(size_t row) const { return row == 0 ? 0 : m_rowEnds[row - 1]; }
    size_t cellStart(size_t cell) const { return cell == 0 ? 0 : m_cellEnds[cell - 1]; }

    QString m_text;
    std::vector<uint32_t> m_cellEnds; // per cell: where its text ends in m_text
    std::vector<uint32_t> m_rowEnds;  // per row: where its cells end in m_cellEnds
};

#endif
