#include "KrvoImportedRecords.h"

#include "KrvoApi.h"

KrvoImportedRecords::KrvoImportedRecords(KrvoCsvTable table, const std::vector<KrvoFieldSpec>& profile,
                                         const std::vector<std::string>& keys, const int* fieldMap)
    : m_table(std::move(table)), m_keys(keys), m_columns(fieldMap, fieldMap + profile.size()),
      m_record(KrvoApi::EmptyRecord(profile))
{
}

KrvoStoredRecord* KrvoImportedRecords::At(size_t row)
{
    if (row >= Count())
        return nullptr;
    if (row != m_row) {
        for (size_t i = 0; i < m_keys.size(); ++i) {
            const QStringView cell = m_columns[i] >= 0 ? m_table.Cell(row, size_t(m_columns[i])) : QStringView();
            std::u16string& value = m_record.values[m_keys[i]];
            if (cell.isEmpty())
                value.clear();
            else
                value.assign(cell.utf16(), size_t(cell.size()));
        }
        m_row = row;
    }
    return &m_record;
}
