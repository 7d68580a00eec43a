#ifndef KRVO_IMPORTED_RECORDS_H
#define KRVO_IMPORTED_RECORDS_H

#include "KrvoCsvTable.h"
#include "KrvoProfiles.h"
#include "KrvoStore.h"

#include <string>
#include <vector>

// The records of an import, one per row of the source table, each filled through the field
// map only when a walk reaches it: a large file is then held once, as its rows, and not a
// second time as records.
class KrvoImportedRecords {
public:
    // keys: the profile's keys, in its order; fieldMap: a source column or -1 for each field of the profile.
    KrvoImportedRecords(KrvoCsvTable table, const std::vector<KrvoFieldSpec>& profile,
                        const std::vector<std::string>& keys, const int* fieldMap);

    size_t Count() const { return m_table.RowCount(); }
    // The record of the row, valid until the next call.
    KrvoStoredRecord* At(size_t row);

private:
    KrvoCsvTable m_table;
    std::vector<std::string> m_keys;
    std::vector<int> m_columns;
    KrvoStoredRecord m_record;
    size_t m_row = size_t(-1);
};

#endif
