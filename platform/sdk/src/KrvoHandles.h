#ifndef KRVO_HANDLES_H
#define KRVO_HANDLES_H

#include "KrvoHandleRegistry.h"
#include "KrvoStore.h"

#include <string>
#include <vector>

struct KrvoRecordSet : KrvoHandleObject {
    static constexpr KrvoHandleType kType = KrvoHandleType::RecordSet;
    KrvoHandleType Type() const override { return kType; }
    int m_memory = PB_MEM_LOCAL;
    std::vector<std::string> m_keys;   // the memory's profile keys when the set was made
    std::vector<KrvoStoredRecord> m_records;
    int m_current = -1;                // -1 until MoveFirst
};

struct KrvoRecord : KrvoHandleObject {
    static constexpr KrvoHandleType kType = KrvoHandleType::Record;
    KrvoHandleType Type() const override { return kType; }
    int m_memory = PB_MEM_LOCAL;
    KrvoStoredRecord m_record;         // id -1 until stored
};

struct KrvoGroupSet : KrvoHandleObject {
    static constexpr KrvoHandleType kType = KrvoHandleType::GroupSet;
    KrvoHandleType Type() const override { return kType; }
    std::vector<KrvoStoredGroup> m_groups;
    std::vector<int> m_allLocalIds;    // the members of group 0
    int m_current = -1;
};

struct KrvoGroup : KrvoHandleObject {
    static constexpr KrvoHandleType kType = KrvoHandleType::Group;
    KrvoHandleType Type() const override { return kType; }
    std::u16string m_name;
    bool m_nameSet = false;
    int m_parentId = 0;
    bool m_parentSet = false;
};

#endif
