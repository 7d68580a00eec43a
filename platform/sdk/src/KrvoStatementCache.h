#ifndef KRVO_STATEMENT_CACHE_H
#define KRVO_STATEMENT_CACHE_H

#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

// The prepared statements of one database connection, by their SQL, so a call that runs
// the same SQL again does not prepare it anew. The statements are finalised by Clear(),
// which must run before the connection closes.
class KrvoStatementCache {
public:
    ~KrvoStatementCache();

    void SetDatabase(sqlite3* db);
    sqlite3* Database() const { return m_db; }

    // The statement for the SQL, reset and without bindings; null when it cannot be prepared.
    sqlite3_stmt* Prepared(const std::string& sql);
    // Makes a statement handed out by Prepared() ready for its next use.
    static void Release(sqlite3_stmt* statement);

    void Clear();

private:
    sqlite3* m_db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> m_statements;
};

#endif
