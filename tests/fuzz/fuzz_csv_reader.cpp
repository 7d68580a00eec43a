// Fuzzing entry point for the SDK's CSV reader: any bytes are read as a file's header and as
// the whole file. Besides not crashing, the two readings must agree: the import reads a file
// only when the header read does, with the same header, and refuses it for the same reason
// when the header read refuses it. Every row kept has something in the header's columns.
#include "KrvoCsvFile.h"
#include "krvo_sdk.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
void fail(const char* what)
{
    std::fprintf(stderr, "CSV reader: %s\n", what);
    std::abort();
}

void checkRows(const KrvoCsvTable& table)
{
    const size_t width = table.header.size();
    if (width == 0 || width > KrvoCsvFile::kMaxColumns)
        fail("a header read with no columns or with too many");
    for (size_t row = 0; row < table.RowCount(); ++row) {
        bool content = false;
        for (size_t column = 0; column < width; ++column)
            content = content || !table.Cell(row, column).trimmed().isEmpty();
        if (!content)
            fail("a row with nothing in the header's columns was kept");
        if (!table.Cell(row, width).isEmpty())
            fail("a cell beyond the header's columns was kept");
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    KrvoCsvTable header;
    KrvoCsvTable rows;
    const int headerResult = KrvoCsvFile::ReadBytes(bytes, KrvoCsvFile::Extent::Header, header);
    const int rowsResult = KrvoCsvFile::ReadBytes(bytes, KrvoCsvFile::Extent::Rows, rows);
    if (headerResult != KRVO_OK && rowsResult != headerResult)
        fail("the header read refused a file the import read or refused otherwise");
    if (rowsResult != KRVO_OK)
        return 0;
    if (header.header != rows.header)
        fail("the header read and the import found different headers");
    checkRows(rows);
    return 0;
}
