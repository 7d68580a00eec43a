#ifndef SC_HASH_GROUP_NODE_H
#define SC_HASH_GROUP_NODE_H

#include <QHash>

class QTreeWidgetItem;

// One entry of the picker's node index: a memory node (group id 0) or a Local group node,
// with the contact nodes registered under it by record id. The index owns the contacts
// hash; the tree owns the items.
struct SC_Hash_Group_Node {
    QTreeWidgetItem* m_pnode = nullptr;
    QHash<int, QTreeWidgetItem*>* m_phashContacts = nullptr;

    ~SC_Hash_Group_Node() { delete m_phashContacts; }
};

#endif
