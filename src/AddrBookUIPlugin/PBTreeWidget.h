#ifndef PBTREEWIDGET_H
#define PBTREEWIDGET_H

#include <QList>
#include <QString>
#include <QTreeWidget>

#include "AddrBookTypes.h"

// The window's phonebook tree. Remembers the node the window shows and the fill level of
// each memory.
class PBTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit PBTreeWidget(QWidget* parent = nullptr);

    // Memory and group id of a node: 4 and 0, then a root's memory or a group's id. A null
    // node or one without data leaves both as they were.
    void getGroupId(QTreeWidgetItem* pitem, _KRVO_EN_PHONEBOOK_MEMORY& enType, int& iGroupId);
    // True when the memory's cached used count has reached a known capacity.
    bool isMaxContactsPresent(_KRVO_EN_PHONEBOOK_MEMORY enType) const;
    // Reads and caches the memory's capacity and used count; -1 for both when unreadable.
    int getMaxCapacity(_KRVO_EN_PHONEBOOK_MEMORY enType);

    QList<QString> m_listDroppedIds;
    bool m_bCtrlAtDrop;
    bool m_bSubGroupsAllowed;
    _KRVO_EN_PHONEBOOK_MEMORY m_enShownMemory;
    int m_iShownGroupId;
    bool m_bDropPending;
    bool m_bHandleSelection;
    QTreeWidgetItem* m_pitemShown;
    int m_iCacheSimUsed;
    int m_iCacheSimCapacity;
    int m_iCacheLocalUsed;
    int m_iCacheLocalCapacity;
    int m_iCacheNvUsed;
    int m_iCacheNvCapacity;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool cacheFor(_KRVO_EN_PHONEBOOK_MEMORY enType, int*& piUsed, int*& piCapacity);
};

#endif
