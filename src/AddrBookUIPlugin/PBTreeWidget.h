#ifndef PBTREEWIDGET_H
#define PBTREEWIDGET_H

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTreeWidget>

#include <functional>

#include "AddrBookTypes.h"

class QMimeData;

// The window's phonebook tree. Remembers the node the window shows and the fill level of
// each memory, turns the group and send shortcuts into signals on the nodes where they make
// sense, and takes contacts dragged out of the contact table.
class PBTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit PBTreeWidget(QWidget* parent = nullptr);

    // Memory and group id of a node: 4 and 0, then a root's memory or a group's id. A null
    // node or one without data leaves both as they were.
    void getGroupId(QTreeWidgetItem* pitem, _KRVO_EN_PHONEBOOK_MEMORY& enType, int& iGroupId);
    // A new group may be made under the Local root, and under a group when sub-groups are
    // allowed.
    bool checkIfCreateNew(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId) const;
    // True when the memory's cached used count has reached a known capacity.
    bool isMaxContactsPresent(_KRVO_EN_PHONEBOOK_MEMORY enType) const;
    // Reads and caches the memory's capacity and used count; -1 for both when unreadable.
    int getMaxCapacity(_KRVO_EN_PHONEBOOK_MEMORY enType);
    // The first node whose rectangle holds the given one; memory 8 and group -1 when none.
    void GetItemAtPos(QRect rect, _KRVO_EN_PHONEBOOK_MEMORY& enType, int& iGroupId,
                      QTreeWidgetItem** ppitem);
    // Lets the window start the copy of a drop through its selection handling.
    void ItemSelectionChanged();

    // The ids text of a contact drag, or a null string when the data is no contact drag.
    static QString ContactDragIds(const QMimeData* pMimeData);
    // The record ids of an ids text; false when any of them is not a positive number.
    static bool ParseDroppedIds(const QString& strIds, QList<QString>& listIds);
    // Ends the hovering of a drag that left, was refused or ended without a drop: the window
    // handles selections again and the node it shows is the current one.
    void EndDragHover();

    // Tells whether drag data comes from the window's own contact table; the tree takes
    // part in no other drag.
    std::function<bool(const QMimeData* pMimeData)> m_fnIsOwnContactDrag;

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

signals:
    void newContact();
    void deleteGroup();
    void newGroup();
    void renameGroup();
    void showHideSearchControl();
    void sendMessage();
    void sendMmsMessage();
    // A node's name editor has closed, however it was left: Return, Escape, focus loss, or
    // the current node changing (arrow keys, clicks, the window itself).
    void nameEditorClosed(QWidget* editor);
    // Contacts were dropped on a node of a memory that has no room for them: the drop is
    // refused and the window says why.
    void dropOnFullMemory();

public slots:
    void OnSendSMS();
    void OnSendMMS();
    void OnShortKeyDelGroup();
    void OnShortKeyNewGroup();
    void OnShortKeyRenameGroup();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    QString ownContactDragIds(const QMimeData* pMimeData) const;
    void refuseDrop(QDropEvent* event);
    bool cacheFor(_KRVO_EN_PHONEBOOK_MEMORY enType, int*& piUsed, int*& piCapacity);
    void currentGroupId(_KRVO_EN_PHONEBOOK_MEMORY& enType, int& iGroupId);
    void showShownNodeAgain();
    void logInvalidArea(const char* pszFunction) const;

    // An editor the view closed while making another node current, reported once the view
    // is done with the node it left.
    bool m_bChangingCurrent = false;
    QPointer<QWidget> m_pEditorClosedMeanwhile;
};

#endif
