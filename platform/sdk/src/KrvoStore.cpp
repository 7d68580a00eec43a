#include "KrvoStore.h"

#include "KrvoProfiles.h"
#include "krvo_sdk.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>
#include <initializer_list>

namespace {

// One use of a cached prepared statement, made ready for the next use when it goes out of
// scope. The integers given with the SQL are bound to ?1, ?2 and on; a statement that failed
// to prepare reports storage errors.
class Statement {
public:
    Statement(KrvoStatementCache& cache, const std::string& sql, std::initializer_list<int> integers = {})
        : m_db(cache.Database()), m_stmt(cache.Prepared(sql))
    {
        int index = 1;
        for (int value : integers)
            BindInt(index++, value);
    }
    ~Statement()
    {
        if (m_stmt)
            KrvoStatementCache::Release(m_stmt);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return m_stmt != nullptr; }
    void BindInt(int index, int value) { sqlite3_bind_int(m_stmt, index, value); }
    // Left unbound, a parameter is NULL.
    void BindText(int index, const std::u16string& value)
    {
        sqlite3_bind_text16(m_stmt, index, value.data(), int(value.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
    }
    int Int(int column) { return sqlite3_column_int(m_stmt, column); }
    std::u16string Text(int column)
    {
        const void* text = sqlite3_column_text16(m_stmt, column);
        if (!text)
            return std::u16string();
        const int bytes = sqlite3_column_bytes16(m_stmt, column);
        return std::u16string(static_cast<const char16_t*>(text), size_t(bytes) / sizeof(char16_t));
    }

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return Ok() ? sqlite3_step(m_stmt) : SQLITE_ERROR; }

    // For statements that return no rows.
    int Run() { return Step() == SQLITE_DONE ? KRVO_OK : KRVO_ERR_STORAGE; }

    int RunInsert(int& newId)
    {
        if (Step() != SQLITE_DONE)
            return KRVO_ERR_STORAGE;
        newId = int(sqlite3_last_insert_rowid(m_db));
        return KRVO_OK;
    }

    // KRVO_ERR_NOT_FOUND when the statement changed no row.
    int RunChange()
    {
        if (Step() != SQLITE_DONE)
            return KRVO_ERR_STORAGE;
        return sqlite3_changes(m_db) > 0 ? KRVO_OK : KRVO_ERR_NOT_FOUND;
    }

    // KRVO_OK when the statement returns a row, KRVO_ERR_NOT_FOUND when it returns none.
    int RunFind()
    {
        const int step = Step();
        if (step == SQLITE_ROW)
            return KRVO_OK;
        return step == SQLITE_DONE ? KRVO_ERR_NOT_FOUND : KRVO_ERR_STORAGE;
    }

    // Calls read for every row; KRVO_OK once all rows are read.
    template <class Read>
    int ReadRows(Read read)
    {
        int step;
        while ((step = Step()) == SQLITE_ROW)
            read(*this);
        return step == SQLITE_DONE ? KRVO_OK : KRVO_ERR_STORAGE;
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt;
};

std::string quoted(const std::string& key)
{
    return "\"" + key + "\"";
}

std::string columnList()
{
    std::string list;
    for (const std::string& key : KrvoProfiles::AllKeys())
        list += ", " + quoted(key);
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

// Only known keys become column names in SQL.
bool hasOnlyKnownKeys(const KrvoStoredRecord& record)
{
    for (const auto& entry : record.values) {
        if (!isKnownKey(entry.first))
            return false;
    }
    return true;
}

// The parameters ?first, ?first+1, ... in the order of KrvoProfiles::AllKeys().
std::string parameterList(int first)
{
    std::string list;
    for (size_t i = 0; i < KrvoProfiles::AllKeys().size(); ++i)
        list += ", ?" + std::to_string(first + int(i));
    return list;
}

// Binds the record's values to the parameters of their keys (see parameterList); the keys the
// record has no value for stay NULL.
void bindValues(Statement& statement, const KrvoStoredRecord& record, int first)
{
    const std::vector<std::string>& keys = KrvoProfiles::AllKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        auto found = record.values.find(keys[i]);
        if (found != record.values.end())
            statement.BindText(first + int(i), found->second);
    }
}

// A new record, stored only while the memory holds fewer records than ?2: one statement, so
// the capacity is checked and taken at once. The values are ?3 on.
const std::string& insertSql()
{
    static const std::string sql = "INSERT INTO records (memory" + columnList() + ") SELECT ?1" + parameterList(3)
        + " WHERE COALESCE((SELECT used FROM record_counts WHERE memory = ?1), 0) < ?2";
    return sql;
}

// The record's values set, the ones not given (NULL) kept. The values are ?3 on.
const std::string& updateSql()
{
    static const std::string sql = [] {
        std::string assignments;
        int index = 3;
        for (const std::string& key : KrvoProfiles::AllKeys()) {
            if (!assignments.empty())
                assignments += ", ";
            assignments += quoted(key) + " = COALESCE(?" + std::to_string(index++) + ", " + quoted(key) + ")";
        }
        return "UPDATE records SET " + assignments + " WHERE memory = ?1 AND id = ?2";
    }();
    return sql;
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

// The group with the id or one of its sub-groups, at any depth.
const char kGroupAndSubGroups[] = "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION SELECT g.id FROM addr_groups g "
                                  "JOIN sub ON g.parent_id = sub.id) ";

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

template <class Work>
int KrvoStore::withDatabase(Work work)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return KRVO_ERR_STORAGE;
    return work();
}

int KrvoStore::Open(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return openLocked(path);
}

void KrvoStore::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    closeLocked();
}

void KrvoStore::closeLocked()
{
    m_statements.Clear();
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
    closeLocked();
    struct stat info;
    const bool fresh = ::stat(path.c_str(), &info) != 0;
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        closeLocked();
        return KRVO_ERR_STORAGE;
    }
    m_path = path;
    m_statements.SetDatabase(m_db);
    sqlite3_busy_timeout(m_db, 5000);
    if (execLocked("PRAGMA encoding = 'UTF-16le'") != KRVO_OK || execLocked("PRAGMA journal_mode = WAL") != KRVO_OK
        || execLocked("PRAGMA synchronous = NORMAL") != KRVO_OK || execLocked("PRAGMA foreign_keys = ON") != KRVO_OK
        || createSchemaLocked(fresh) != KRVO_OK) {
        closeLocked();
        return KRVO_ERR_STORAGE;
    }
    return KRVO_OK;
}

int KrvoStore::createSchemaLocked(bool addSamples)
{
    std::string records = "CREATE TABLE IF NOT EXISTS records (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                          "memory INTEGER NOT NULL";
    for (const std::string& key : KrvoProfiles::AllKeys())
        records += ", " + quoted(key) + " TEXT";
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
    if (result == KRVO_OK)
        result = createRecordCountsLocked();
    if (result == KRVO_OK && addSamples)
        result = addSamplesLocked();
    if (result != KRVO_OK) {
        execLocked("ROLLBACK");
        return result;
    }
    return execLocked("COMMIT");
}

// How many records each memory holds, kept by triggers in the same transaction as the
// change, so a rolled-back change or another connection's writes leave it right. Only a
// file written before the table and both triggers were kept is counted anew; opening any
// other file writes nothing.
int KrvoStore::createRecordCountsLocked()
{
    bool kept = false;
    if (recordCountsKeptLocked(kept) != KRVO_OK)
        return KRVO_ERR_STORAGE;
    if (kept)
        return KRVO_OK;
    const char* const statements[] = {
        "CREATE TABLE IF NOT EXISTS record_counts (memory INTEGER PRIMARY KEY, used INTEGER NOT NULL)",
        "CREATE TRIGGER IF NOT EXISTS record_counted AFTER INSERT ON records BEGIN "
        "INSERT INTO record_counts (memory, used) VALUES (NEW.memory, 1) "
        "ON CONFLICT (memory) DO UPDATE SET used = used + 1; END",
        "CREATE TRIGGER IF NOT EXISTS record_uncounted AFTER DELETE ON records BEGIN "
        "UPDATE record_counts SET used = used - 1 WHERE memory = OLD.memory; END",
        "DELETE FROM record_counts",
        "INSERT INTO record_counts (memory, used) SELECT memory, COUNT(*) FROM records GROUP BY memory",
    };
    for (const char* sql : statements) {
        if (execLocked(sql) != KRVO_OK)
            return KRVO_ERR_STORAGE;
    }
    return KRVO_OK;
}

int KrvoStore::recordCountsKeptLocked(bool& kept)
{
    Statement statement(m_statements,
                        "SELECT COUNT(*) FROM sqlite_master WHERE (type = 'table' AND name = 'record_counts') "
                        "OR (type = 'trigger' AND name IN ('record_counted', 'record_uncounted'))");
    if (statement.Step() != SQLITE_ROW)
        return KRVO_ERR_STORAGE;
    kept = statement.Int(0) == 3;
    return KRVO_OK;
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
        if (insertLocked(sample.memory, record, INT_MAX, id) != KRVO_OK)
            return KRVO_ERR_STORAGE;
    }
    return KRVO_OK;
}

int KrvoStore::ListRecords(int memory, std::vector<KrvoStoredRecord>& out)
{
    return withDatabase([&]() -> int {
        out.clear();
        static const std::string sql = "SELECT id" + columnList() + " FROM records WHERE memory = ?1 ORDER BY id";
        Statement statement(m_statements, sql, {memory});
        return statement.ReadRows([&](Statement& row) { out.push_back(readRecordRow(row)); });
    });
}

int KrvoStore::GetRecord(int memory, int id, KrvoStoredRecord& out)
{
    return withDatabase([&]() -> int {
        static const std::string sql = "SELECT id" + columnList() + " FROM records WHERE memory = ?1 AND id = ?2";
        Statement statement(m_statements, sql, {memory, id});
        const int found = statement.RunFind();
        if (found == KRVO_OK)
            out = readRecordRow(statement);
        return found;
    });
}

int KrvoStore::insertLocked(int memory, const KrvoStoredRecord& record, int capacity, int& newId)
{
    if (!hasOnlyKnownKeys(record))
        return KRVO_ERR_INVALID_ARG;
    Statement statement(m_statements, insertSql(), {memory, capacity});
    bindValues(statement, record, 3);
    const int stored = statement.RunChange();
    if (stored == KRVO_ERR_NOT_FOUND)
        return KRVO_ERR_FULL;
    if (stored == KRVO_OK)
        newId = int(sqlite3_last_insert_rowid(m_db));
    return stored;
}

int KrvoStore::countLocked(int memory, int& count)
{
    Statement statement(m_statements, "SELECT COALESCE((SELECT used FROM record_counts WHERE memory = ?1), 0)",
                        {memory});
    if (statement.Step() != SQLITE_ROW)
        return KRVO_ERR_STORAGE;
    count = statement.Int(0);
    return KRVO_OK;
}

int KrvoStore::AddRecord(int memory, const KrvoStoredRecord& record, int capacity, int& newId)
{
    return withDatabase([&]() -> int { return insertLocked(memory, record, capacity, newId); });
}

int KrvoStore::UpdateRecord(int memory, int id, const KrvoStoredRecord& record)
{
    return withDatabase([&]() -> int {
        if (const int found = findRecordLocked(memory, id); found != KRVO_OK)
            return found;
        if (record.values.empty())
            return KRVO_OK;
        if (!hasOnlyKnownKeys(record))
            return KRVO_ERR_INVALID_ARG;
        Statement statement(m_statements, updateSql(), {memory, id});
        bindValues(statement, record, 3);
        return statement.Run();
    });
}

int KrvoStore::DeleteRecord(int memory, int id)
{
    return withDatabase([&]() -> int {
        return Statement(m_statements, "DELETE FROM records WHERE memory = ?1 AND id = ?2", {memory, id}).RunChange();
    });
}

int KrvoStore::CountRecords(int memory, int& count)
{
    return withDatabase([&]() -> int { return countLocked(memory, count); });
}

int KrvoStore::findRecordLocked(int memory, int id)
{
    return Statement(m_statements, "SELECT 1 FROM records WHERE memory = ?1 AND id = ?2", {memory, id}).RunFind();
}

int KrvoStore::findGroupLocked(int id)
{
    return Statement(m_statements, "SELECT 1 FROM addr_groups WHERE id = ?1", {id}).RunFind();
}

int KrvoStore::ListGroups(std::vector<KrvoStoredGroup>& groups, std::vector<int>& allLocalIds)
{
    return withDatabase([&]() -> int {
        // One read transaction, so the groups, their members and the Local ids agree.
        if (execLocked("BEGIN") != KRVO_OK)
            return KRVO_ERR_STORAGE;
        groups.clear();
        allLocalIds.clear();
        int result = readGroupsLocked(groups);
        if (result == KRVO_OK)
            result = readMembersLocked(groups);
        if (result == KRVO_OK)
            result = readLocalIdsLocked(allLocalIds);
        execLocked("COMMIT");
        return result;
    });
}

int KrvoStore::readGroupsLocked(std::vector<KrvoStoredGroup>& groups)
{
    Statement statement(m_statements, "SELECT id, parent_id, name FROM addr_groups ORDER BY id");
    return statement.ReadRows([&](Statement& row) {
        groups.push_back(KrvoStoredGroup{row.Int(0), row.Int(1), row.Text(2), {}});
    });
}

int KrvoStore::readMembersLocked(std::vector<KrvoStoredGroup>& groups)
{
    Statement statement(m_statements, "SELECT group_id, record_id FROM group_members ORDER BY record_id");
    return statement.ReadRows([&](Statement& row) {
        const int groupId = row.Int(0);
        for (KrvoStoredGroup& group : groups) {
            if (group.id == groupId)
                group.members.push_back(row.Int(1));
        }
    });
}

int KrvoStore::readLocalIdsLocked(std::vector<int>& ids)
{
    Statement statement(m_statements, "SELECT id FROM records WHERE memory = ?1 ORDER BY id", {PB_MEM_LOCAL});
    return statement.ReadRows([&](Statement& row) { ids.push_back(row.Int(0)); });
}

int KrvoStore::AddGroup(const std::u16string& name, int parentId, int& newId)
{
    return withDatabase([&]() -> int {
        if (parentId != 0) {
            if (const int found = findGroupLocked(parentId); found != KRVO_OK)
                return found;
        }
        Statement statement(m_statements, "INSERT INTO addr_groups (parent_id, name) VALUES (?1, ?2)", {parentId});
        statement.BindText(2, name);
        return statement.RunInsert(newId);
    });
}

// The new parent must exist and must not be the group or one of its sub-groups.
int KrvoStore::checkNewParentLocked(int id, int parentId)
{
    const std::string sql = std::string(kGroupAndSubGroups) + "SELECT 1 FROM sub WHERE id = ?2";
    const int below = Statement(m_statements, sql, {id, parentId}).RunFind();
    if (below == KRVO_OK)
        return KRVO_ERR_INVALID_ARG;
    if (below != KRVO_ERR_NOT_FOUND)
        return below;
    return findGroupLocked(parentId);
}

int KrvoStore::UpdateGroup(int id, const std::u16string* name, const int* parentId)
{
    return withDatabase([&]() -> int {
        if (const int found = findGroupLocked(id); found != KRVO_OK)
            return found;
        if (parentId && *parentId != 0) {
            if (const int parentSound = checkNewParentLocked(id, *parentId); parentSound != KRVO_OK)
                return parentSound;
        }
        Statement statement(m_statements, "UPDATE addr_groups SET name = COALESCE(?2, name), "
                                  "parent_id = COALESCE(?3, parent_id) WHERE id = ?1", {id});
        if (name)
            statement.BindText(2, *name);
        if (parentId)
            statement.BindInt(3, *parentId);
        return statement.Run();
    });
}

int KrvoStore::DeleteGroup(int id)
{
    return withDatabase([&]() -> int {
        if (const int found = findGroupLocked(id); found != KRVO_OK)
            return found;
        // Members go with their groups (ON DELETE CASCADE); the records stay.
        const std::string sql = std::string(kGroupAndSubGroups) + "DELETE FROM addr_groups WHERE id IN sub";
        return Statement(m_statements, sql, {id}).Run();
    });
}

int KrvoStore::AddMember(int groupId, int recordId)
{
    return withDatabase([&]() -> int {
        int found = findGroupLocked(groupId);
        if (found == KRVO_OK)
            found = findRecordLocked(PB_MEM_LOCAL, recordId);
        if (found != KRVO_OK)
            return found;
        return Statement(m_statements, "INSERT OR IGNORE INTO group_members (group_id, record_id) VALUES (?1, ?2)",
                         {groupId, recordId})
            .Run();
    });
}

int KrvoStore::RemoveMember(int groupId, int recordId)
{
    return withDatabase([&]() -> int {
        return Statement(m_statements, "DELETE FROM group_members WHERE group_id = ?1 AND record_id = ?2", {groupId, recordId})
            .RunChange();
    });
}

int KrvoStore::ClearAll()
{
    return withDatabase([&]() -> int {
        if (execLocked("BEGIN IMMEDIATE") != KRVO_OK)
            return KRVO_ERR_STORAGE;
        if (execLocked("DELETE FROM group_members") != KRVO_OK || execLocked("DELETE FROM addr_groups") != KRVO_OK
            || execLocked("DELETE FROM records") != KRVO_OK) {
            execLocked("ROLLBACK");
            return KRVO_ERR_STORAGE;
        }
        return execLocked("COMMIT");
    });
}
