#ifndef KRVO_HANDLES_H
#define KRVO_HANDLES_H

#include "KrvoHandleRegistry.h"
#include "KrvoImportedRecords.h"
#include "KrvoStore.h"

#include <memory>
#include <string>
#include <vector>

// A snapshot of items walked with MoveFirst and MoveNext.
template <class Item>
struct KrvoItemSet : KrvoHandleObject {
    std::vector<Item> m_items;
    int m_current = -1; // -1 until MoveFirst; the size once MoveNext has passed the last item

    virtual size_t Count() const { return m_items.size(); }

    int MoveFirst()
    {
        m_current = Count() == 0 ? -1 : 0;
        return Count() == 0 ? KRVO_ERR_END : KRVO_OK;
    }

    int MoveNext()
    {
        if (m_current < 0)
            return KRVO_ERR_END;
        if (size_t(m_current) + 1 >= Count()) {
            m_current = int(Count());
            return KRVO_ERR_END;
        }
        ++m_current;
        return KRVO_OK;
    }

    // Null before MoveFirst and past the last item.
    Item* Current()
    {
        const bool onItem = m_current >= 0 && size_t(m_current) < Count();
        return onItem ? At(size_t(m_current)) : nullptr;
    }

protected:
    virtual Item* At(size_t index) { return &m_items[index]; }
};

struct KrvoRecordSet : KrvoItemSet<KrvoStoredRecord> {
    static constexpr KrvoHandleType kType = KrvoHandleType::RecordSet;
    KrvoHandleType Type() const override { return kType; }
    int m_memory = PB_MEM_LOCAL;
    std::vector<std::string> m_keys;   // the memory's profile keys when the set was made
    std::unique_ptr<KrvoImportedRecords> m_imported; // an import's records, in place of m_items

    size_t Count() const override { return m_imported ? m_imported->Count() : m_items.size(); }

protected:
    KrvoStoredRecord* At(size_t index) override { return m_imported ? m_imported->At(index) : &m_items[index]; }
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
