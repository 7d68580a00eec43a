#include "KrvoStore.h"

#include "KrvoProfiles.h"
#include "krvo_sdk.h"

#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// One prepared statement, finalised when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql)
    {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK)
            m_stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return m_stmt != nullptr; }
    void BindInt(int index, int value) { sqlite3_bind_int(m_stmt, index, value); }
    void BindText(int index, const std::u16string& value)
    {
        sqlite3_bind_text16(m_stmt, index, value.data(), int(value.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return sqlite3_step(m_stmt); }
    int Int(int column) { return sqlite3_column_int(m_stmt, column); }
    std::u16string Text(int column)
    {
        const void* text = sqlite3_column_text16(m_stmt, column);
        if (!text)
            return std::u16string();
        const int bytes = sqlite3_column_bytes16(m_stmt, column);
        return std::u16string(static_cast<const char16_t*>(text), size_t(bytes) / sizeof(char16_t));
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

std::string columnList()
{
    std::string list;
    for (const std::string& key : KrvoProfiles::AllKeys())
        list += ", \"" + key + "\"";
    return list;
}

bool isKnownKey(const std::string& key)
{
    for (const std::string& known : KrvoProfiles::AllKeys()) {
        if (known == key)
            return true;
    }
    return false;
}

KrvoStoredRecord readRecordRow(Statement& statement)
{
    KrvoStoredRecord record;
    record.id = statement.Int(0);
    int column = 1;
    for (const std::string& key : KrvoProfiles::AllKeys())
        record.values[key] = statement.Text(column++);
    return record;
}

struct Sample {
    int memory;
    const char16_t* name;
    const char16_t* mobile;
    const char16_t* work;
    const char16_t* email;
};

const Sample kSamples[] = {
    {PB_MEM_SIM, u"Anna Berg", u"+4915112345678", nullptr, nullptr},
    {PB_MEM_SIM, u"Jonas Weber", u"01701234567", nullptr, nullptr},
    {PB_MEM_SIM, u"Voicemail", u"+4917633", nullptr, nullptr},
    {PB_MEM_ME, u"Clara Novak", u"+420601234567", u"+420221234567", u"clara@example.com"},
    {PB_MEM_ME, u"David Lee", u"13800138000", nullptr, nullptr},
    {PB_MEM_ME, u"Emma Rossi", u"+393331234567", nullptr, u"emma@example.org"},
};

}

KrvoStore::~KrvoStore()
{
    Close();
}

int KrvoStore::Open(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return openLocked(path);
}

void KrvoStore::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

int KrvoStore::execLocked(const char* sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? KRVO_OK : KRVO_ERR_STORAGE;
}

int KrvoStore::openLocked(const std::string& path)
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    struct stat info;
    const bool fresh = ::stat(path.c_str(), &info) != 0;
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return KRVO_ERR_STORAGE;
    }
    m_path = path;
    sqlite3_busy_timeout(m_db, 5000);
    if (execLocked("PRAGMA encoding = 'UTF-16le'") != KRVO_OK || execLocked("PRAGMA journal_mode = WAL") != KRVO_OK
        || execLocked("PRAGMA synchronous = NORMAL") != KRVO_OK || execLocked("PRAGMA foreign_keys = ON") != KRVO_OK
        || createSchemaLocked(fresh) != KRVO_OK) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return KRVO_ERR_STORAGE;
    }
    return KRVO_OK;
}

int KrvoStore::createSchemaLocked(bool addSamples)
{
    std::string records = "CREATE TABLE IF NOT EXISTS records (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                          "memory INTEGER NOT NULL";
    for (const std::string& key : KrvoProfiles::AllKeys())
        records += ", \"" + key + "\" TEXT";
    records += ")";
    if (execLocked("BEGIN IMMEDIATE") != KRVO_OK)
        return KRVO_ERR_STORAGE;
    int result = execLocked(records.c_str());
    if (result == KRVO_OK)
        result = execLocked("CREATE INDEX IF NOT EXISTS records_by_memory ON records (memory, id)");
    if (result == KRVO_OK)
        result = execLocked("CREATE TABLE IF NOT EXISTS addr_groups (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                            "parent_id INTEGER NOT NULL DEFAULT 0, name TEXT NOT NULL)");
    if (result == KRVO_OK)
        result = execLocked("CREATE TABLE IF NOT EXISTS group_members ("
                            "group_id INTEGER NOT NULL REFERENCES addr_groups (id) ON DELETE CASCADE, "
                            "record_id INTEGER NOT NULL REFERENCES records (id) ON DELETE CASCADE, "
                            "PRIMARY KEY (group_id, record_id))");
    if (result == KRVO_OK)
        result = execLocked("CREATE INDEX IF NOT EXISTS members_by_record ON group_members (record_id)");
    if (result == KRVO_OK && addSamples)
        result = addSamplesLocked();
    if (result != KRVO_OK) {
        execLocked("ROLLBACK");
        return result;
    }
    return execLocked("COMMIT");
}

int KrvoStore::addSamplesLocked()
{
    for (const Sample& sample : kSamples) {
        KrvoStoredRecord record;
        record.values["Name"] = sample.name;
        record.values["mobile"] = sample.mobile;
        if (sample.work)
            record.values["work"] = sample.work;
        if (sample.email)
            record.values["Email"] = sample.email;
        int id = 0;
        if (insertLocked(sample.memory, record, id) != KRVO_OK)
            return KRVO_ERR_STORAGE;
    }
    return KRVO_OK;
}

int KrvoStore::ListRecords(int memory, std::vector<KrvoStoredRecord>& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return KRVO_ERR_STORAGE;
    Statement statement(m_db, "SELECT id" + columnList() + " FROM records WHERE memory = ?1 ORDER BY id");
    if (!statement.Ok())
        return KRVO_ERR_STORAGE;
    statement.BindInt(1, memory);
    out.clear();
    int step;
    while ((step = statement.Step()) == SQLITE_ROW)
        out.push_back(readRecordRow(statement));
    return step == SQLITE_DONE ? KRVO_OK : KRVO_ERR_STORAGE;
}

int KrvoStore::GetRecord(int memory, int id, KrvoStoredRecord& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return KRVO_ERR_STORAGE;
    Statement statement(m_db, "SELECT id" + columnList() + " FROM records WHERE memory = ?1 AND id = ?2");
    if (!statement.Ok())
        return KRVO_ERR_STORAGE;
    statement.BindInt(1, memory);
    statement.BindInt(2, id);
    const int step = statement.Step();
    if (step == SQLITE_ROW) {
        out = readRecordRow(statement);
        return KRVO_OK;
    }
    return step == SQLITE_DONE ? KRVO_ERR_NOT_FOUND : KRVO_ERR_STORAGE;
}

int KrvoStore::insertLocked(int memory, const KrvoStoredRecord& record, int& newId)
{
    std::string columns = "memory";
    std::string values = "?1";
    std::vector<const std::u16string*> bound;
    for (const auto& entry : record.values) {
        if (!isKnownKey(entry.first))
            return KRVO_ERR_INVALID_ARG;
        bound.push_back(&entry.second);
        columns += ", \"" + entry.first + "\"";
        values += ", ?" + std::to_string(bound.size() + 1);
    }
    Statement statement(m_db, "INSERT INTO records (" + columns + ") VALUES (" + values + ")");
    if (!statement.Ok())
        return KRVO_ERR_STORAGE;
    statement.BindInt(1, memory);
    for (size_t i = 0; i < bound.size(); ++i)
        statement.BindText(int(i) + 2, *bound[i]);
    if (statement.Step() != SQLITE_DONE)
        return KRVO_ERR_STORAGE;
    newId = int(sqlite3_last_insert_rowid(m_db));
    return KRVO_OK;
}

int KrvoStore::countLocked(int memory, int& count)
{
    Statement statement(m_db, "SELECT COUNT(*) FROM records WHERE memory = ?1");
    if (!statement.Ok())
        return KRVO_ERR_STORAGE;
    statement.BindInt(1, memory);
    if (statement.Step() != SQLITE_ROW)
        return KRVO_ERR_STORAGE;
    count = statement.Int(0);
    return KRVO_OK;
}

int KrvoStore::AddRecord(int memory, const KrvoStoredRecord& record, int capacity, int& newId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return KRVO_ERR_STORAGE;
    int count = 0;
    if (countLocked(memory, count) != KRVO_OK)
        return KRVO_ERR_STORAGE;
    if (count >= capacity)
        return KRVO_ERR_FULL;
    return insertLocked(memory, record, newId);
}

int KrvoStore::UpdateRecord(int memory, int id, const KrvoStoredRecord& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return KRVO_ERR_STORAGE;
    bool exists = false;
    if (recordExistsLocked(memory, id, exists) != KRVO_OK)
        return KRVO_ERR_STORAGE;
    if (!exists)
        return KRVO_ERR_NOT_FOUND;
    if (record.values.empty())
        return KRVO_OK;
    std::string assignments;
    std::vector<const std::u16string*> bound;
    for (const auto& entry : record.values) {
        if (!isKnownKey(entry.first))
            return KRVO_ERR_INVALID_ARG;
        bound.push_back(&entry.second);
        if (!assignments.empty())
            assignments += ", ";
        assignments += "\"" + entry.first + "\" = ?" + std::to_string(bound.size() + 2);
    }
    Statement statement(m_db, "UPDATE records SET " + assignments + " WHERE memory = ?1 AND id = ?2");
    if (!statement.Ok())
        return KRVO_ERR_STORAGE;
    statement.BindInt(1, memory);
    statement.BindInt(2, id);
    for (size_t i = 0; i < bound.size(); ++i)
        statement.BindText(int(i) + 3, *bound[i]);
    return statement.Step() == SQLITE_DONE ? KRVO_OK : KRVO_ERR_STORAGE;
}

int KrvoStore::DeleteRecord(int memory, int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return KRVO_ERR_STORAGE;
    Statement statement(m_db, "DELETE FROM records WHERE memory = ?1 AND id = ?2");
    if (!statement.Ok())
        return KRVO_ERR_STORAGE;
    statement.BindInt(1, memory);
    statement.BindInt(2, id);
    if (statement.Step() != SQLITE_DONE)
        return KRVO_ERR_STORAGE;
    return sqlite3_changes(m_db) > 0 ? KRVO_OK : KRVO_ERR_NOT_FOUND;
}

int KrvoStore::CountRecords(int memory, int& count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return KRVO_ERR_STORAGE;
    return countLocked(memory, count);
}

int KrvoStore::recordExistsLocked(int memory, int id, bool& exists)
{
    Statement statement(m_db, "SELECT 1 FROM records WHERE memory = ?1 AND id = ?2");
    if (!statement.Ok())
        return KRVO_ERR_STORAGE;
    statement.BindInt(1, memory);
    statement.BindInt(2, id);
    const int step = statement.Step();
    exists = step == SQLITE_ROW;
    return step == SQLITE_ROW || step == SQLITE_DONE ? KRVO_OK : KRVO_ERR_STORAGE;
}

int KrvoStore::groupExistsLocked(int id, bool& exists)
{
    Statement statement(m_db, "SELECT 1 FROM addr_groups WHERE id = ?1");
    if (!statement.Ok())
        return KRVO_ERR_STORAGE;
    statement.BindInt(1, id);
    const int step = statement.Step();
    exists = step == SQLITE_ROW;
    return step == SQLITE_ROW || step == SQLITE_DONE ? KRVO_OK : KRVO_ERR_STORAGE;
}

int KrvoStore::ListGroups(std::vector<KrvoStoredGroup>& groups, std::vector<int>& allLocalIds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return KRVO_ERR_STORAGE;
    // One read transaction, so the groups, their members and the Local ids agree.
    if (execLocked("BEGIN") != KRVO_OK)
        return KRVO_ERR_STORAGE;
    int result = KRVO_OK;
    groups.clear();
    allLocalIds.clear();
    {
        Statement list(m_db, "SELECT id, parent_id, name FROM addr_groups ORDER BY id");
        int step = SQLITE_ERROR;
        if (list.Ok()) {
            while ((step = list.Step()) == SQLITE_ROW)
                groups.push_back(KrvoStoredGroup{list.Int(0), list.Int(1), list.Text(2), {}});
        }
        if (step != SQLITE_DONE)
            result = KRVO_ERR_STORAGE;
    }
    if (result == KRVO_OK) {
        Statement members(m_db, "SELECT group_id, record_id FROM group_members ORDER BY record_id");
        int step = SQLITE_ERROR;
        if (members.Ok()) {
            while ((step = members.Step()) == SQLITE_ROW) {
                const int groupId = members.Int(0);
                for (KrvoStoredGroup& group : groups) {
                    if (group.id == groupId)
                        group.members.push_back(members.Int(1));
                }
            }
        }
        if (step != SQLITE_DONE)
            result = KRVO_ERR_STORAGE;
    }
    if (result == KRVO_OK) {
        Statement local(m_db, "SELECT id FROM records WHERE memory = ?1 ORDER BY id");
        int step = SQLITE_ERROR;
        if (local.Ok()) {
            local.BindInt(1, PB_MEM_LOCAL);
            while ((step = local.Step()) == SQLITE_ROW)
                allLocalIds.push_back(local.Int(0));
        }
        if (step != SQLITE_DONE)
            result = KRVO_ERR_STORAGE;
    }
    execLocked("COMMIT");
    return result;
}

int KrvoStore::AddGroup(const std::u16string& name, int parentId, int& newId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return KRVO_ERR_STORAGE;
    if (parentId != 0) {
        bool exists = false;
        if (groupExistsLocked(parentId, exists) != KRVO_OK)
            return KRVO_ERR_STORAGE;
        if (!exists)
            return KRVO_ERR_NOT_FOUND;
    }
    Statement statement(m_db, "INSERT INTO addr_groups (parent_id, name) VALUES (?1, ?2)");
    if (!statement.Ok())
        return KRVO_ERR_STORAGE;
    statement.BindInt(1, parentId);
    statement.BindText(2, name);
    if (statement.Step() != SQLITE_DONE)
        return KRVO_ERR_STORAGE;
    newId = int(sqlite3_last_insert_rowid(m_db));
    return KRVO_OK;
}

int KrvoStore::UpdateGroup(int id, const std::u16string* name, const int* parentId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return KRVO_ERR_STORAGE;
    bool exists = false;
    if (groupExistsLocked(id, exists) != KRVO_OK)
        return KRVO_ERR_STORAGE;
    if (!exists)
        return KRVO_ERR_NOT_FOUND;
    if (parentId && *parentId != 0) {
        // The new parent must exist and must not be the group or one of its sub-groups.
        Statement below(m_db, "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION SELECT g.id FROM addr_groups g "
                              "JOIN sub ON g.parent_id = sub.id) SELECT 1 FROM sub WHERE id = ?2");
        if (!below.Ok())
            return KRVO_ERR_STORAGE;
        below.BindInt(1, id);
        below.BindInt(2, *parentId);
        const int step = below.Step();
        if (step == SQLITE_ROW)
            return KRVO_ERR_INVALID_ARG;
        if (step != SQLITE_DONE)
            return KRVO_ERR_STORAGE;
        bool parentExists = false;
        if (groupExistsLocked(*parentId, parentExists) != KRVO_OK)
            return KRVO_ERR_STORAGE;
        if (!parentExists)
            return KRVO_ERR_NOT_FOUND;
    }
    Statement statement(m_db, "UPDATE addr_groups SET name = COALESCE(?2, name), "
                              "parent_id = COALESCE(?3, parent_id) WHERE id = ?1");
    if (!statement.Ok())
        return KRVO_ERR_STORAGE;
    statement.BindInt(1, id);
    if (name)
        statement.BindText(2, *name);
    if (parentId)
        statement.BindInt(3, *parentId);
    return statement.Step() == SQLITE_DONE ? KRVO_OK : KRVO_ERR_STORAGE;
}

int KrvoStore::DeleteGroup(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return KRVO_ERR_STORAGE;
    bool exists = false;
    if (groupExistsLocked(id, exists) != KRVO_OK)
        return KRVO_ERR_STORAGE;
    if (!exists)
        return KRVO_ERR_NOT_FOUND;
    // Members go with their groups (ON DELETE CASCADE); the records stay.
    Statement statement(m_db, "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION SELECT g.id FROM addr_groups g "
                              "JOIN sub ON g.parent_id = sub.id) DELETE FROM addr_groups WHERE id IN sub");
    if (!statement.Ok())
        return KRVO_ERR_STORAGE;
    statement.BindInt(1, id);
    return statement.Step() == SQLITE_DONE ? KRVO_OK : KRVO_ERR_STORAGE;
}

int KrvoStore::AddMember(int groupId, int recordId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return KRVO_ERR_STORAGE;
    bool groupExists = false;
    bool recordExists = false;
    if (groupExistsLocked(groupId, groupExists) != KRVO_OK
        || recordExistsLocked(PB_MEM_LOCAL, recordId, recordExists) != KRVO_OK)
        return KRVO_ERR_STORAGE;
    if (!groupExists || !recordExists)
        return KRVO_ERR_NOT_FOUND;
    Statement statement(m_db, "INSERT OR IGNORE INTO group_members (group_id, record_id) VALUES (?1, ?2)");
    if (!statement.Ok())
        return KRVO_ERR_STORAGE;
    statement.BindInt(1, groupId);
    statement.BindInt(2, recordId);
    return statement.Step() == SQLITE_DONE ? KRVO_OK : KRVO_ERR_STORAGE;
}

int KrvoStore::RemoveMember(int groupId, int recordId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return KRVO_ERR_STORAGE;
    Statement statement(m_db, "DELETE FROM group_members WHERE group_id = ?1 AND record_id = ?2");
    if (!statement.Ok())
        return KRVO_ERR_STORAGE;
    statement.BindInt(1, groupId);
    statement.BindInt(2, recordId);
    if (statement.Step() != SQLITE_DONE)
        return KRVO_ERR_STORAGE;
    return sqlite3_changes(m_db) > 0 ? KRVO_OK : KRVO_ERR_NOT_FOUND;
}

int KrvoStore::ClearAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return KRVO_ERR_STORAGE;
    if (execLocked("BEGIN IMMEDIATE") != KRVO_OK)
        return KRVO_ERR_STORAGE;
    if (execLocked("DELETE FROM group_members") != KRVO_OK || execLocked("DELETE FROM addr_groups") != KRVO_OK
        || execLocked("DELETE FROM records") != KRVO_OK) {
        execLocked("ROLLBACK");
        return KRVO_ERR_STORAGE;
    }
    return execLocked("COMMIT");
}
