// CSV import and export, and the Outlook stand-in.
#include "KrvoApi.h"
#include "KrvoCsvFile.h"
#include "KrvoCsvWriter.h"
#include "KrvoOutlookContacts.h"
#include "KrvoText.h"

#include <cstring>
#include <new>

using namespace KrvoApi;

namespace {
// Every entry is -1 or a column below sourceColumns.
bool validFieldMap(const int* fieldMap, size_t fields, size_t sourceColumns)
{
    // With 4 source columns the entries -1 to 3 pass, while -2 and 4 are refused. The sign is
    // tested before the cast, because -1 turned into size_t would be a huge column number.
    for (size_t i = 0; i < fields; ++i) {
        if (fieldMap[i] < -1 || (fieldMap[i] >= 0 && size_t(fieldMap[i]) >= sourceColumns))
            return false;
    }
    return true;
}

// An unstored record set of the memory, one record per source row, filled by the map.
int makeImportedSet(int memory, const std::vector<KrvoFieldSpec>& profile, const int* fieldMap,
                    KrvoCsvTable&& rows, KRVO_HANDLE* recordSet)
{
    // The map's length is not passed by the caller: it must hold one entry for each field of the
    // memory's profile, as that many are read here. The check runs before the set is built, so a
    // refused map leaves no handle behind.
    if (!validFieldMap(fieldMap, profile.size(), rows.header.size()))
        return KRVO_ERR_INVALID_ARG;
    auto set = std::make_shared<KrvoRecordSet>();
    set->m_memory = memory;
    set->m_keys = KrvoProfiles::KeysOf(profile);
    // m_keys must be filled before this line, which passes it on. The rows are moved into the
    // imported records, so the caller's table is spent afterwards.
    set->m_imported = std::make_unique<KrvoImportedRecords>(std::move(rows), profile, set->m_keys, fieldMap);
    *recordSet = Handles().Add(set);
    return KRVO_OK;
}

// A reader that cannot get the memory a file needs refuses the file.
template <class Work>
int refusedWithoutMemory(Work work)
{
    // Only a failed allocation is turned into a result; any other exception passes through to the
    // caller.
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return KRVO_ERR_FILE;
    }
}
}

int KRVO_PBSrv_GetFileFieldDescription(const char16_t* path, char* buffer, int* size)
{
    KRVO_FAULT_POINT();
    // A null buffer is allowed and serves to ask for the size; size itself is required because it
    // carries the answer back.
    if (!path || !size || *size < 0)
        return KRVO_ERR_INVALID_ARG;
    return refusedWithoutMemory([&]() {
        std::vector<QString> header;
        const int result = KrvoCsvFile::ReadHeader(KrvoText::ToQString(path), header);
        if (result != KRVO_OK)
            return result;
        QByteArray names;
        for (size_t i = 0; i < header.size(); ++i) {
            if (i > 0)
                names += ',';
            names += header[i].toUtf8();
        }
        // The count is in UTF-8 bytes plus the ending zero. For the columns Name and Phone the
        // text "Name,Phone" has 10 bytes, so 11 are needed: a size of 10 gives KRVO_ERR_MORE_DATA
        // with size set to 11, and nothing is copied.
        const int needed = int(names.size()) + 1;
        if (!buffer || *size < needed) {
            *size = needed;
            return int(KRVO_ERR_MORE_DATA);
        }
        // The copy takes needed bytes, one more than the text, because QByteArray keeps a zero
        // behind its data.
        std::memcpy(buffer, names.constData(), size_t(needed));
        *size = needed;
        return int(KRVO_OK);
    });
}

int KRVO_PBSrv_ImportFromFile(const char16_t* path, const int* fieldMap, int memory, KRVO_HANDLE* recordSet)
{
    KRVO_FAULT_POINT();
    const bool argumentsSound = path && fieldMap && recordSet;
    // Arguments and memory are checked before the file is opened, and recordSet is written only
    // once the whole import has succeeded.
    if (const int check = CheckArgumentsAndMemory(argumentsSound, memory); check != KRVO_OK)
        return check;
    return refusedWithoutMemory([&]() {
        KrvoCsvTable table;
        const int result = KrvoCsvFile::Read(KrvoText::ToQString(path), table);
        if (result != KRVO_OK)
            return result;
        return makeImportedSet(memory, Profile(memory), fieldMap, std::move(table), recordSet);
    });
}

int KRVO_PBSrv_ExportToFile(const char16_t* path, const int* ids, int count, int memory)
{
    KRVO_FAULT_POINT();
    // A null id list is fine when count is 0; the writer then gets the keys and no rows.
    const bool argumentsSound = path && count >= 0 && (ids || count == 0);
    if (const int check = CheckArgumentsAndMemory(argumentsSound, memory); check != KRVO_OK)
        return check;
    // The profile is fetched once and used for the rows and for the keys below, so each value
    // stands in the column of its key.
    const std::vector<KrvoFieldSpec> profile = Profile(memory);
    std::vector<std::vector<std::u16string>> rows;
    rows.reserve(size_t(count));
    // All records are read before the writer is called. An id that cannot be read ends the export
    // here, with no file begun.
    for (int i = 0; i < count; ++i) {
        KrvoStoredRecord stored;
        const int result = Context().Store().GetRecord(memory, ids[i], stored);
        if (result != KRVO_OK)
            return result;
        std::vector<std::u16string> row;
        // A key the record lacks gives an empty text through operator[], which keeps the columns
        // aligned. The entry is added to the local copy only.
        for (const KrvoFieldSpec& field : profile)
            row.push_back(stored.values[field.key]);
        rows.push_back(std::move(row));
    }
    return KrvoCsvWriter::Write(KrvoText::ToQString(path), KrvoProfiles::KeysOf(profile), rows);
}

int KRVO_PBSrv_IsOutlookInstalled(const char* client)
{
    KRVO_FAULT_POINT();
    if (!client)
        return KRVO_ERR_INVALID_ARG;
    return KrvoOutlookContacts::IsInstalled(QString::fromLatin1(client)) ? KRVO_OK : KRVO_ERR_NOT_INSTALLED;
}

int KRVO_PBSrv_ImportFromOutlook(const char16_t* client, const int* fieldMap, int memory, KRVO_HANDLE* recordSet)
{
    KRVO_FAULT_POINT();
    const bool argumentsSound = client && fieldMap && recordSet;
    if (const int check = CheckArgumentsAndMemory(argumentsSound, memory); check != KRVO_OK)
        return check;
    return refusedWithoutMemory([&]() {
        // The same profile goes to the contact reader and to the import, since the map's positions
        // are counted in its fields.
        const std::vector<KrvoFieldSpec> profile = Profile(memory);
        KrvoCsvTable contacts;
        const int result = KrvoOutlookContacts::Read(KrvoText::ToQString(client), profile, contacts);
        if (result != KRVO_OK)
            return result;
        // The map's positions count the destination's own fields, in which order the contacts come.
        return makeImportedSet(memory, profile, fieldMap, std::move(contacts), recordSet);
    });
}
