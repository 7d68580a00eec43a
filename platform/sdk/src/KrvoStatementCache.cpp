#include "KrvoStatementCache.h"

#include <sqlite3.h>

KrvoStatementCache::~KrvoStatementCache()
{
    Clear();
}

void KrvoStatementCache::SetDatabase(sqlite3* db)
{
    Clear();
    m_db = db;
}

sqlite3_stmt* KrvoStatementCache::Prepared(const std::string& sql)
{
    if (!m_db)
        return nullptr;
    auto found = m_statements.find(sql);
    if (found != m_statements.end())
        return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(m_db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    m_statements.emplace(sql, statement);
    return statement;
}

void KrvoStatementCache::Release(sqlite3_stmt* statement)
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void KrvoStatementCache::Clear()
{
    for (auto& entry : m_statements)
        sqlite3_finalize(entry.second);
    m_statements.clear();
    m_db = nullptr;
}
