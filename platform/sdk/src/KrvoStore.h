#ifndef KRVO_STORE_H
#define KRVO_STORE_H

#include "KrvoStatementCache.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

struct KrvoStoredRecord {
    int id = -1;
    std::map<std::string, std::u16string> values; // by profile key
};

struct KrvoStoredGroup {
    int id = 0;
    int parentId = 0;
    std::u16string name;
    std::vector<int> members;
};

// The phonebook database: records of the three memories, the Local groups and their
// members, in one SQLite file. Every call is one committed statement or transaction, so
// nothing reported as stored is lost when the process dies. Results are KRVO_ codes.
// The records of a memory are counted in the database itself and the statements stay
// prepared, so a call costs the same however many records the memories hold.
class KrvoStore {
public:
    ~KrvoStore();

    // Opens (creating when missing) the database; a new file gets the sample contacts.
    int Open(const std::string& path);
    void Close();

    int ListRecords(int memory, std::vector<KrvoStoredRecord>& out);
    int GetRecord(int memory, int id, KrvoStoredRecord& out);
    int AddRecord(int memory, const KrvoStoredRecord& record, int capacity, int& newId);
    int UpdateRecord(int memory, int id, const KrvoStoredRecord& record);
    int DeleteRecord(int memory, int id);
    int CountRecords(int memory, int& count);

    int ListGroups(std::vector<KrvoStoredGroup>& groups, std::vector<int>& allLocalIds);
    int AddGroup(const std::u16string& name, int parentId, int& newId);
    int UpdateGroup(int id, const std::u16string* name, const int* parentId);
    int DeleteGroup(int id);
    int AddMember(int groupId, int recordId);
    int RemoveMember(int groupId, int recordId);

    int ClearAll();

private:
    // Runs work under the lock; KRVO_ERR_STORAGE while no database is open.
    template <class Work>
    int withDatabase(Work work);
    int openLocked(const std::string& path);
    void closeLocked();
    int createSchemaLocked(bool addSamples);
    int addSamplesLocked();
    int createRecordCountsLocked();
    // kept is true when the file holds the counts table and both of its triggers.
    int recordCountsKeptLocked(bool& kept);
    // KRVO_ERR_FULL when the memory holds capacity records already.
    int insertLocked(int memory, const KrvoStoredRecord& record, int capacity, int& newId);
    int countLocked(int memory, int& count);
    // KRVO_OK when found, KRVO_ERR_NOT_FOUND when not, KRVO_ERR_STORAGE when the query fails.
    int findGroupLocked(int id);
    int findRecordLocked(int memory, int id);
    int readGroupsLocked(std::vector<KrvoStoredGroup>& groups);
    int readMembersLocked(std::vector<KrvoStoredGroup>& groups);
    int readLocalIdsLocked(std::vector<int>& ids);
    int checkNewParentLocked(int id, int parentId);
    int execLocked(const char* sql);

    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
    KrvoStatementCache m_statements;
    std::string m_path;
};

#endif
