#ifndef ADDRBOOKDLG_H
#define ADDRBOOKDLG_H

#include <QList>
#include <QString>
#include <QWidget>

#include "AddrBookThread.h"
#include "AddrBookTypes.h"

class AddrBookLogic;
class AddrBookTableWidget;
class AddrBookEditDlg;
class AddrBookWaitingDlg;
class PBTreeWidget;
class PluginContainer;
class SearchLineEdit;
class UITableItem;
class QHBoxLayout;
class QIcon;
class QPaintEvent;
class QSplitter;
class QTextBrowser;
class QTreeWidgetItem;
class QVBoxLayout;

// Notifications the window sends through the host's notify service: contact changes are
// pushed once per phone number, node changes broadcast with 1 (there) or 0 (gone).
enum : unsigned int {
    ADDRBOOK_NOTIFY_CONTACT_ADDED = 288,
    ADDRBOOK_NOTIFY_CONTACT_EDITED = 289,
    ADDRBOOK_NOTIFY_CONTACT_DELETED = 290,
    ADDRBOOK_NOTIFY_SIM_NODE = 291,
    ADDRBOOK_NOTIFY_NV_NODE = 292
};

// The address book's main window: the tree of memories and groups, the contact table
// filled in the background for the chosen node, the hidden preview and the read-only
// contact pane. One per process, built by the phonebook service and deleted by it.
class AddrBookDlg : public QWidget
{
    Q_OBJECT

public:
    static AddrBookDlg* Instance();
    ~AddrBookDlg() override;

    AddrBookDlg* InitWindow(QWidget* parent);
    void InitTree();
    void UpdateTableRecords(QTreeWidgetItem* item);
    void HideImageAddRess();
    void SetTreeFocus();
    void SetLanguage();
    AddrBookLogic* GetAddrbookLogic();

    // The window's language texts. Pass a QString: a string literal would pick QObject's
    // static tr() instead.
    QString tr(const QString& strId);

    // The tree; the service reads the node it shows (m_pitemShown).
    PBTreeWidget* m_ptreePhonebook;

    // Read-only views for the window's own users (the table's delegate, the service).
    AddrBookTableWidget* GetContactTable() const { return m_ptableContacts; }
    AddrBookThread* GetReadThread() const { return m_pReadThread; }
    _KRVO_EN_PHONEBOOK_MEMORY GetCurrentMemory() const { return m_enCurrentMemory; }
    int GetCurrentGroupId() const { return m_iCurrentGroupId; }
    QTreeWidgetItem* GetLocalRoot() const { return m_pitemLocalRoot; }
    QTreeWidgetItem* GetSimRoot() const { return m_pitemSimRoot; }
    QTreeWidgetItem* GetNvRoot() const { return m_pitemNvRoot; }
    bool IsSimConnected() const { return m_bSimConnected; }
    bool IsNetworkUp() const { return m_bNetworkUp; }
    bool IsRadioOff() const { return m_bRadioOff; }
    bool IsCallPermitted() const { return m_bCallPermitted; }

    // Device, SIM, network and call state reported by the host's notifications
    void setCallPermission(bool bPermitted);
    void OnSimDisabled(bool bDisabled);
    void OnSysmodeChanged();

    // Host notifications and sibling plug-ins
    QObject* getPlugin(const QString& strPluginId, int iFlags);
    bool checkPluginLoad(const QString& strPluginId);
    void pushNotify(unsigned int uiId, unsigned int uiParam1, unsigned int uiParam2);
    void broadcastMsg(unsigned int uiId, unsigned int uiParam1, unsigned int uiParam2);
    void copyContactsForPushNotify(QList<AddrBookRecord>& listRecords,
                                   _KRVO_EN_PHONEBOOK_MEMORY enType);
    void sendNotifyToSMS(int iRecordId, unsigned int uiId);
    void LaunchAddrBookUIPlugin();
    bool isPhoneField(const QString& strCaptionId);

    // Tree (nodes, captions, selection)
    void addTreeNode(QTreeWidgetItem** ppitem, _KRVO_EN_PHONEBOOK_MEMORY enType);
    void addGroupsToTree(QTreeWidgetItem* pitemParent, QList<AddrBookGroup*>& listGroups,
                         int iParentId);
    void setTreeData(quintptr key, int iSortColumn, bool bSortedByUser, Qt::SortOrder enOrder,
                     QTreeWidgetItem* pitem);
    void setLocalText();
    void setNodeText(QTreeWidgetItem* pitem, _KRVO_EN_PHONEBOOK_MEMORY enType, bool bWithCounts);
    void updateNodes();
    void updateGroupInfoInTree(QTreeWidgetItem* pitem, AddrBookGroup* pGroup,
                               _KRVO_EN_PHONEBOOK_MEMORY enType, quintptr key);
    void rePaintTree();
    void getImageIconFromFile(const QString& strPath, int iFrame, QIcon& icon);
    void setTreeColumnWidth(QTreeWidgetItem* pitem);
    void setCorrectTreeWidth();
    QTreeWidgetItem* getGroupAndParentIds(_KRVO_EN_PHONEBOOK_MEMORY& enType, int& iGroupId,
                                          int& iParentId, QTreeWidgetItem* pitem);
    QTreeWidgetItem* getGroupId(_KRVO_EN_PHONEBOOK_MEMORY& enType, int& iGroupId);
    bool isNodePresentInTree(QTreeWidgetItem* pitem);
    bool isSimorDeviceNodeExist();
    void removeTreeItem(QTreeWidgetItem* pitemParent, QTreeWidgetItem* pitem);
    void deleteTreeVariantData();
    void updateDeviceAndSimNode(bool bCheckSim);

    // Contact table
    void createNewTable();
    void constructTable(_KRVO_EN_PHONEBOOK_MEMORY enType);
    UITableItem* constructTableHeader(int iColumn, const QString& strCaption);
    void getColumnCount(_KRVO_EN_PHONEBOOK_MEMORY enType, int& iCount);
    void startThreadAndUpdateTable(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId);
    void clearTable(AddrBookTableWidget* ptable);
    void addContactToTable(_KRVO_EN_PHONEBOOK_MEMORY enType, const AddrBookRecord& record,
                           int iGroupId, int& iRow);
    void setTableContent(_KRVO_EN_PHONEBOOK_MEMORY enType, const AddrBookRecord& record);
    void getFieldNames();
    void connectHandlersForTable();
    void disconnectHandlersForTable();

    // Right pane and small helpers
    void createNewRightPane();
    void setArabicLanguage();

    // A SIM or card node's caption: the name, then "(used/capacity)" after a successful
    // capacity read that found either non-zero (a negative used count shows as 0).
    static QString NodeCaption(const QString& strName, int iResult, int iCapacity, int iUsed);

    // Local groups: the name editor and the group writes (AddrBookDlgGroups.cpp)
    bool saveGroupName(QString& strName, QTreeWidgetItem* pitem);
    void CloseEditor();
    // Usage report for the host's update agent (AddrBookDlgUsageReport.cpp)
    bool SavePBInfoForAgent(QString strItemName, QString strTag, QString strValue);
    static QString UsageReportFile();

public slots:
    // Device, SIM, network and radio state reported by the logic
    void OnNetStatusChanged(bool bUp);
    void OnRFStatusChanged(bool bRadioOff);
    void OnSimStatusChanged(bool bUsable);
    void OnDeviceStatusChanged(bool bConnected);
    void OnAddrBookSimReady();
    void OnAddrBookDeviceReady();

    void OnTreeClicked(QTreeWidgetItem* itemwidget);
    void OnAddContactToTable(int enType, quintptr iData, int iGroupid, int iCurrentRow,
                             int iColumnCount);
    void OnReadFinished();
    void OnHeaderClicked(int iLogicalIndex);
    void OnSplitterMoved(int, int);

    // Local groups
    void OnNewGroupClicked();
    void OnRenameGroupClicked();
    void OnDeleteGroupClicked();
    void OnEditorClosed(QWidget* editor);
    void OnShortKeyNewGroup();
    void OnShortKeyRenameGroup();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TestAddrBookWindow;
    friend class TestAddrBookGroups;
    friend class TestAddrBookStatus;

    AddrBookDlg();
    Q_DISABLE_COPY(AddrBookDlg)

    void createTreeWidget();
    void buildTreeRoots();
    void readLocalGroupsIntoTree();
    void swapLocalAndSimRoots(QTreeWidgetItem* pitemClicked);
    void setRootIcon(QTreeWidgetItem* pitem, const QString& strFile);
    void enableSimNode(bool bCheckSim);
    void addNvNode();
    void hideMultiModeNode(QTreeWidgetItem* pitem);
    void freeNodeData(QTreeWidgetItem* pitem);
    void disableSimNode();
    void removeRootNode(QTreeWidgetItem*& pitemRoot, unsigned int uiNotifyId, const char* pszLog);
    bool isCurrentNode(const QTreeWidgetItem* pitem) const;
    void clearTableRows(AddrBookTableWidget* ptable);
    static bool isInSubtree(const QTreeWidgetItem* pitem, const QTreeWidgetItem* pitemTop);
    QString pluginFile(const QString& strRelative) const;
    void saveTableState();
    void restoreTableState();
    void showTableColumns();
    void setNoRecordPreview();
    UITableItem* newCell(_KRVO_EN_PHONEBOOK_MEMORY enType, int iRecordId, int iGroupId,
                         const QString& strValue, bool bEditable) const;

    static AddrBookDlg* m_pInstance;

    int m_iSimUsed;
    int m_iSimCapacity;
    int m_iLocalUsed;
    int m_iLocalCapacity;
    int m_iNvUsed;
    int m_iNvCapacity;
    int m_iTotalRowCount;
    int m_iProcessedRowCount;
    int m_iSucceededRowCount;
    int m_iCurrentGroupId;
    bool m_bOperationRunning;
    AddrBookThread m_threadOperation;
    AddrBookThread* m_pReadThread;
    AddrBookThread* m_pOldReadThread;
    _KRVO_EN_PHONEBOOK_MEMORY m_enTableMemory;
    _KRVO_EN_PHONEBOOK_MEMORY m_enSourceMemory;
    _KRVO_EN_PHONEBOOK_MEMORY m_enDestinationMemory;
    _ADDRBOOK_OPERATION_TYPE m_enOperation;
    _ADDRBOOK_OPERATION_TYPE m_enReadOperation;
    AddrBookWaitingDlg* m_pWaitingDlg;
    AddrBookRecord m_recordShown;
    int m_iEditedRow;
    bool m_bNewContactAllowed;
    // Contacts whose phone numbers wait to be pushed to the host: per entry the record id
    // and only its non-empty phone values.
    QList<AddrBookRecord> m_listPushNotifyRecords;
    bool m_bCallPermitted;
    QWidget* m_pwidgetLeftColumn;
    QHBoxLayout* m_playoutCentral;
    QVBoxLayout* m_playoutLeftColumn;
    QSplitter* m_psplitterMain;
    _KRVO_EN_PHONEBOOK_MEMORY m_enCurrentMemory;
    QTreeWidgetItem* m_pitemLocalRoot;
    QTreeWidgetItem* m_pitemSimRoot;
    QTreeWidgetItem* m_pitemNvRoot;
    QTreeWidgetItem* m_pitemLastClicked;
    QSplitter* m_psplitterPreview;
    AddrBookTableWidget* m_ptableContacts;
    AddrBookTableWidget* m_ptablePrevious;
    QTextBrowser* m_ptextPreview;
    AddrBookLogic* m_pLogic;
    QWidget* m_pwidgetToolBar;
    SearchLineEdit* m_pSearchEdit;
    AddrBookEditDlg* m_pdlgContactForm;
    PluginContainer* m_pPluginContainer;
    QWidget* m_pwidgetTableContainer;
    QVBoxLayout* m_playoutTableContainer;
    QHBoxLayout* m_playoutPreviewRow;
    QHBoxLayout* m_playoutTreeRow;
    QWidget* m_pwidgetRightPane;
    QHBoxLayout* m_playoutRightPane;
    bool m_bSimConnected;
    bool m_bNetworkUp;
    bool m_bRadioOff;
    QString m_strSearchText;
    bool m_bSortPreserve;
    bool m_bPreviewEmpty;
    bool m_bRemovingTreeItem;
    QList<QString> m_listFieldNames;
    bool m_bRightToLeft;
    bool m_bSaveTableState;
    QList<int> m_listColumnWidths;
    int m_iSortColumn;
    Qt::SortOrder m_enSortOrder;
    bool m_bCopyMoveRunning;
    bool m_bDeletingContacts;
    bool m_bMultiModeCard;
    bool m_bHideMultiModeNodes;
    // Set by the destructor: queued results it delivers only free what they carry.
    bool m_bDestroying;

    // Group-name editing: the node being named, its caption before a rename (empty while a
    // new group is named) and where a new group goes.
    QTreeWidgetItem* m_pitemEditedGroup = nullptr;
    QString m_strGroupNameBeforeEdit;
    QTreeWidgetItem* m_pitemNewGroupParent = nullptr;
    int m_iNewGroupParentId = 0;
    bool m_bNewGroupPending = false;
    bool m_bClosingEditor = false;
};

#endif
