#ifndef KRVO_HANDLES_H
#define KRVO_HANDLES_H

#include "KrvoHandleRegistry.h"
#include "KrvoStore.h"

#include <string>
#include <vector>

// A snapshot of items walked with MoveFirst and MoveNext.
template <class Item>
struct KrvoItemSet : KrvoHandleObject {
    std::vector<Item> m_items;
    int m_current = -1; // -1 until MoveFirst; the size once MoveNext has passed the last item

    int MoveFirst()
    {
        m_current = m_items.empty() ? -1 : 0;
        return m_items.empty() ? KRVO_ERR_END : KRVO_OK;
    }

    int MoveNext()
    {
        if (m_current < 0)
            return KRVO_ERR_END;
        if (size_t(m_current) + 1 >= m_items.size()) {
            m_current = int(m_items.size());
            return KRVO_ERR_END;
        }
        ++m_current;
        return KRVO_OK;
    }

    // Null before MoveFirst and past the last item.
    Item* Current()
    {
        const bool onItem = m_current >= 0 && size_t(m_current) < m_items.size();
        return onItem ? &m_items[size_t(m_current)] : nullptr;
    }
};

struct KrvoRecordSet : KrvoItemSet<KrvoStoredRecord> {
    static constexpr KrvoHandleType kType = KrvoHandleType::RecordSet;
    KrvoHandleType Type() const override { return kType; }
    int m_memory = PB_MEM_LOCAL;
    std::vector<std::string> m_keys;   // the memory's profile keys when the set was made
};

struct KrvoRecord : KrvoHandleObject {
    static constexpr KrvoHandleType kType = KrvoHandleType::Record;
    KrvoHandleType Type() const override { return kType; }
    int m_memory = PB_MEM_LOCAL;
    KrvoStoredRecord m_record;         // id -1 until stored
};

struct KrvoGroupSet : KrvoItemSet<KrvoStoredGroup> {
    static constexpr KrvoHandleType kType = KrvoHandleType::GroupSet;
    KrvoHandleType Type() const override { return kType; }
    std::vector<int> m_allLocalIds;    // the members of group 0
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
