#ifndef ADDRBOOKSELECTCONTACTSDLG_H
#define ADDRBOOKSELECTCONTACTSDLG_H

#include <memory>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "AddrBookTypes.h"
#include "IAddrBookUIPlugin.h"
#include "SC_Hash_Group_Node.h"

class AddrBookLogic;
class AddrBookThread;
class ExtendDialog;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

// The number picker: a modal dialog in which another plug-in's user picks phone numbers
// from the contacts of every memory. The object itself stays hidden; the visible dialog is
// a host dialog frame holding the main widget.
//
// Multi mode: a tree with check boxes, Add and Remove, the chosen-numbers table (the
// result) and a total line. Single mode: the tree alone; the result is the number of the
// current item.
//
// The tree is filled by background readers; column 0 of every item holds under
// Qt::UserRole either a memory number (0, 1, 4) for a memory node or the address of the
// item's LeafNodeData, which the picker owns.
//
// Use: construct, InitDlg once, Exec once, GetButtonClicked and GetRecords, delete.
class AddrBookSelectContactsDlg : public QWidget
{
    Q_OBJECT

public:
    enum NodeKind { NodeKindGroup = 1, NodeKindContact = 2, NodeKindNumber = 3 };

    struct LeafNodeData {
        _KRVO_EN_PHONEBOOK_MEMORY m_enType = PB_MEM_LOCAL;
        int m_iKind = NodeKindContact;
        int m_iID = 0;
        QString m_strName;
        QString m_strType;
        QString m_strNumber;
        bool m_bInList = false;
    };

    typedef QHash<int, SC_Hash_Group_Node*> GroupIndex;

    AddrBookSelectContactsDlg();
    ~AddrBookSelectContactsDlg() override;

    // The parent and the field type are accepted and not used.
    void InitDlg(QWidget* pparent, AddrBookLogic* plogic, bool bMulti, FIELD_TYPE enFieldType,
                 QList<QString> listNumbers);
    // Runs the dialog modally. The picker may be deleted while the loop runs (the window
    // closes it from outside), so nothing of it is used once the loop has ended.
    void Exec();
    bool GetButtonClicked() const;
    void GetRecords(QList<QString>& listNumbers);

    // The language text of an id; every visible text of the picker comes through here.
    static QString tr(const QString& strId);

public slots:
    void OnOKButtonClicked();
    void OnCancelButtonClicked();
    void OnHeaderClicked(int iColumn);
    void OnComboBoxIndexChanged(const QString& strText);
    void OnTableItemSelectionChanged();
    void OnAddButtonClicked();
    void OnRemoveButtonClicked();
    void OnTreeClicked(QTreeWidgetItem* pitem);

    void OnSimStatusChanged(bool bUsable);
    void OnDeviceStatusChanged(bool bConnected);
    void OnAddrBookDeviceReady();
    void OnAddrBookSimReady();

    void OnInitTreeFinished();
    void OnGroupReadFinished();
    void OnContactsReadFinished();
    void OnReadFinished();
    void OnAddContactToTree(int enType, const AddrBookRecord& record, quintptr node, int iIndex);
    void OnAddGroupsToTree(int enType, const AddrBookGroup& group);
    void OnAddGroupContacts(int enType, quintptr group, const AddrBookRecord& record);
    void OnAddContactsToTree(int iIndex);

private:
    Q_DISABLE_COPY(AddrBookSelectContactsDlg)
    friend class AddrBookBench;

    // Building the dialog
    bool createCommonUIElements();
    void setObjectNames();
    void layoutElements();
    void layoutMultiMode();
    void layoutSingleMode();
    void layoutButtonRow(int iSpacing);
    void connectSignals();
    void createTable();
    void constructTableHeader(int iColumn, const QString& strText);
    void createRow(int iRow, int iColumn, const QString& strText);
    void fillComboBox();
    void setLabelText();
    void setCellText(const QString& strName, const QString& strType, const QString& strNumber,
                     bool bResort);

    // Loading the tree
    void initTree();
    void checkSimStatus();
    void updateDeviceAndSimNodes();
    bool addTreeNode(QTreeWidgetItem** ppnode, _KRVO_EN_PHONEBOOK_MEMORY enType);
    void addGroupsToTree(_KRVO_EN_PHONEBOOK_MEMORY enType, QList<AddrBookGroup*> listGroups,
                         QList<AddrBookRecord>& listRecords, int iLast);
    // Null for a contact without any number, which is not listed.
    QTreeWidgetItem* AddRecordNodes(AddrBookRecord record, _KRVO_EN_PHONEBOOK_MEMORY enType);
    static QString contactNumber(const QList<AddrBookField>& listFields,
                                 const AddrBookRecord& record);
    // iMemberCount < 0: the count is asked of the logic.
    void OnAddGroup(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId, int iParentId,
                    QString strName, QTreeWidgetItem** ppnode = nullptr, int iMemberCount = -1);
    void attachWaitingGroups(int iParentId, QTreeWidgetItem* pparent);
    void attachWaitingGroupsToLocal();
    static bool isWithin(const QTreeWidgetItem* pitem, const QTreeWidgetItem* pancestor);
    GroupIndex* createHashForGroup(QTreeWidgetItem* pnode, QHash<int, QTreeWidgetItem*>* phash,
                                   int iGroupId);
    void setMemoryIndex(_KRVO_EN_PHONEBOOK_MEMORY enType, GroupIndex* pindex);
    QTreeWidgetItem* findNode(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId) const;
    SC_Hash_Group_Node* findIndexEntry(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId) const;
    QTreeWidgetItem* getNode(_KRVO_EN_PHONEBOOK_MEMORY enType) const;
    bool isNodePresentInTree(QTreeWidgetItem* pnode) const;
    void setNodeProperties(QTreeWidgetItem* pnode, QString strText, bool bShowCount, int iCount,
                           QVariant data);
    void setTreeColumnWidth(QTreeWidgetItem* pnode);
    int boundOfAdvance(const QString& strText);
    int recordCount(_KRVO_EN_PHONEBOOK_MEMORY enType) const;
    bool isHiddenMultiModeCard() const;
    bool readMemoryList(QList<unsigned short>& listMemories) const;
    void startReader(AddrBookThread* preader);
    void retireReader(AddrBookThread* preader);
    void finishReader(AddrBookThread* preader);

    // Checks and the chosen-number list
    bool checkChildState(QTreeWidgetItem* pnode);
    void uncheckAllChilds(QTreeWidgetItem* pnode);
    void uncheckParentState(QTreeWidgetItem* pnode);
    void addCheckedToTable(QTreeWidgetItem* pnode);
    bool isNumberAlreadyInTable(QString strNumber) const;
    void SetInitialPrerecordSet(bool bMulti, QList<QString> listNumbers);
    void SetPrerecordSet(bool bMulti, QList<QString> listNumbers);
    bool setPreRecordInTree(QTreeWidgetItem* pnode, QString strNumber, bool bAddRow, int iRow);

    // Live updates
    void removeTopLevelNode(QTreeWidgetItem* pnode);
    void removeTreeItem(QTreeWidgetItem* pparent, QTreeWidgetItem* pitem);

    static QString trId(const char* pszId);

    // Node data
    static bool isMemoryKey(quintptr key);
    static LeafNodeData* leafData(const QTreeWidgetItem* pitem);
    static QVariant leafVariant(LeafNodeData* pdata);
    static void freeNodeData(QTreeWidgetItem* pitem);
    static void deleteNode(QTreeWidgetItem* pitem);

    void stopReaders();
    void freeTree();

    QPointer<QWidget> m_pmainWidget;
    QPointer<ExtendDialog> m_pframe;
    QPointer<QTreeWidget> m_ptree;
    QComboBox* m_pcomboNumberType;
    QPushButton* m_pbuttonAdd;
    QPushButton* m_pbuttonRemove;
    QLabel* m_plabelTotal;
    QPushButton* m_pbuttonOK;
    QPushButton* m_pbuttonCancel;
    QTableWidget* m_ptable;
    QVBoxLayout* m_playoutLeft;
    QVBoxLayout* m_playoutMiddle;
    QVBoxLayout* m_playoutRight;
    QHBoxLayout* m_playoutMain;
    QHBoxLayout* m_playoutButtons;
    AddrBookLogic* m_plogic;
    QTreeWidgetItem* m_plocalNode;
    QTreeWidgetItem* m_psimNode;
    QTreeWidgetItem* m_pdeviceNode;
    bool m_bSimUsable;
    bool m_bOKClicked;
    QString m_strNumberType;
    QList<AddrBookRecord> m_listUngroupedRecords;
    QList<AddrBookGroup*> m_listGroups;
    QList<QString> m_listPreselected;
    QHash<_KRVO_EN_PHONEBOOK_MEMORY, GroupIndex*> m_hashNodeIndex;
    QList<QString> m_listLocalCaptionIds;
    // Their texts in the language the picker opened in: every number leaf of a load shows
    // one of them.
    QList<QString> m_listLocalCaptionTexts;
    bool m_bMulti;
    int m_iRunningChains;
    // The tree's font metrics, for the column width, and the font they were made from.
    std::unique_ptr<QFontMetrics> m_pTreeMetrics;
    QFont m_fontMeasured;
    // Advances of single characters below the combining marks in the tree's font, by code,
    // for the cheap width bound; -1 where not measured yet.
    std::vector<int> m_listCharAdvance;
    AddrBookThread* m_pgroupReader;
    AddrBookThread* m_psimReader;
    AddrBookThread* m_pdeviceReader;
    AddrBookThread* m_pungroupedReader;
    bool m_bHideOnMultiModeCard;
    // The first reader (every Local record); kept so that a picker closed while it runs
    // can stop and wait for it.
    AddrBookThread* m_plocalReader;
    // SIM and device readers and memory nodes that a newer node for the same memory
    // replaced. Still-queued results of a replaced reader name its old node and are
    // dropped; the old nodes stay alive until teardown so that their addresses cannot be
    // reused by new nodes meanwhile.
    QList<AddrBookThread*> m_listRetiredReaders;
    QList<QTreeWidgetItem*> m_listRetiredNodes;
    // Group nodes built before their parent group, outside the tree until it comes.
    struct WaitingGroup {
        int m_iParentId;
        QTreeWidgetItem* m_pnode;
    };
    QList<WaitingGroup> m_listWaitingGroups;
};

#endif
