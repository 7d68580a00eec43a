#ifndef ADDRBOOKDLG_H
#define ADDRBOOKDLG_H

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "AddrBookImportedRecords.h"
#include "AddrBookThread.h"
#include "AddrBookTypes.h"
#include "IAddrBookUIPlugin.h"
#include "QBuildMenu.h"
#include "ToolBarLogic.h"

class AddrBookLogic;
class AddrBookSearchText;
class ExtendDialog;
class QButtonGroup;
class QContextMenuEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QShortcut;
class QTableWidget;
class ChoosePhoneNumber;
class QAction;
class QPoint;
struct TableRowData;
class AddrBookTableWidget;
class AddrBookEditDlg;
class AddrBookSelectContactsDlg;
class AddrBookFieldMapDlg;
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
class QTableWidgetItem;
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

// The toolbar's button ids (Config.xml); the button group reports them on a click.
enum : int {
    ADDRBOOK_TB_NEW = 9000,
    ADDRBOOK_TB_EDIT = 9001,
    ADDRBOOK_TB_DELETE = 9002,
    ADDRBOOK_TB_CALL = 9003,
    ADDRBOOK_TB_SEND_SMS = 9005,
    ADDRBOOK_TB_SEARCH = 9006,
    ADDRBOOK_TB_IMPORT_MOE = 9007,
    ADDRBOOK_TB_IMPORT_MOO = 9008
};

// What the table's selection or the tree node allows: the context for which the menus
// and the toolbar are recomputed.
enum ADDRBOOK_ENABLE_STATUS {
    ADDRBOOK_STATUS_SINGLE_ROW = 0,
    ADDRBOOK_STATUS_MULTIPLE_ROWS = 1,
    ADDRBOOK_STATUS_LOCAL_ROOT = 2,
    ADDRBOOK_STATUS_LOCAL_GROUP = 3,
    ADDRBOOK_STATUS_SIM_OR_NV_ROOT = 4,
    ADDRBOOK_STATUS_NONE = 5,
    ADDRBOOK_STATUS_IN_LOCAL_GROUP = 6
};

// What a send covers: the selected rows, or every contact of the node shown (any other value).
enum ADDRBOOK_SEND_TYPE {
    ADDRBOOK_SEND_SELECTED = 0,
    ADDRBOOK_SEND_NODE = 1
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

    // Tree (nodes, captions, selection)
    void addTreeNode(QTreeWidgetItem** ppitem, _KRVO_EN_PHONEBOOK_MEMORY enType);
    void addGroupsToTree(QTreeWidgetItem* pitemParent, QList<AddrBookGroup*>& listGroups,
                         int iParentId);
    void setTreeData(quintptr key, int iSortColumn, bool bSortedByUser, Qt::SortOrder enOrder,
                     QTreeWidgetItem* pitem);
    void setLocalText();
    void setNodeText(QTreeWidgetItem* pitem, _KRVO_EN_PHONEBOOK_MEMORY enType);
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

    // Selection and preview (AddrBookDlgSelection.cpp)
    ADDRBOOK_ENABLE_STATUS tableSelectionStatus();
    _KRVO_EN_PHONEBOOK_MEMORY selectedRowsMemory() const;
    int selectedRangeRowCount() const;
    void restoreShownNodeAfterDrop();
    void dropNotStarted();
    void setShownMemoryFrom(QTreeWidgetItem* pitem);
    int selectedRowsGroupId() const;
    void updateItemsSelectionChange();
    void constructPreview(int iRow, int iColumnCount, QString& strText, TableRowData* pData);

    // SMS, MMS and business cards through the host's plug-ins (AddrBookDlgSend.cpp)
    void sendSMS(ADDRBOOK_SEND_TYPE enType);
    void sendMMS(ADDRBOOK_SEND_TYPE enType);
    QString sendSingleSMS();
    QString sendMultipleSMS();
    void sendCard();
    QString getContactItems(const QList<AddrBookField>& listFields);

    // Calls (AddrBookDlgCall.cpp)
    void ShowCallMenu(const QPoint& position);

    // The table's context menu and its enable rules (AddrBookDlgMenu.cpp)
    void constructContextMenu();
    void tableMenuConnect();
    void handleCallAndContactItemsConnect(const MENU::QActionInfo& info);
    void handleMoveItemsConnect(const MENU::QActionInfo& info);
    void handleCopyItemsConnect(const MENU::QActionInfo& info);
    void tableMenuConnectMMS(const MENU::QActionInfo& info, QMenu* pmenuSend);
    void tableMenuConnectCall(const MENU::QActionInfo& info, const QString& strPluginId);
    QAction* getAction(const QString& strId, const QList<MENU::QActionInfo>& listActions);
    void setMenuShortCuts();
    void tableContextMenuEvent(QContextMenuEvent* event);
    void updateContextMenu(ADDRBOOK_ENABLE_STATUS enStatus);
    void updateMenu(ADDRBOOK_ENABLE_STATUS enStatus, QAction* pactionRemoveFromGroup);
    void updateTableMenu(bool bSelectionItems, bool bDeleteItems, bool bExportSelected);
    void updateSIMLocalMenu(bool bLocalNode);
    void updateLocalMenu();
    void updateSIMMenu();
    void updateTableSend(bool bEnable);
    void updateTableCall(bool bEnable);
    void updateActionItem();
    void enableOutlookMenu(bool bEnable, int iId);
    void offerOutlookImport(int iId, bool bOffered);

    // Toolbar and search box (AddrBookDlgToolBar.cpp)
    void createToolBar(QWidget* pwidgetParent);
    void destroyToolBar();
    void deleteToolBarObjects();
    void enableItem(int iId);
    void disableItem(int iId);
    void appendShortcuts();
    void showSearchBox();
    void updateTable(const QString& strText);

    // Keyboard shortcuts (AddrBookDlgShortcuts.cpp)
    void supportShortcutsKeys();
    void connectShortcutsKeysToSlot();
    void setShortCutForSendBusinessCard();

    // Right pane and small helpers
    void createNewRightPane();
    // Shows or hides the right-pane form's e-mail field.
    void setEmailVisible(bool bVisible);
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

    // Creating and editing contacts; the service's requests (AddrBookDlgContacts.cpp)
    void handleAdd_EditNewContact(_KRVO_EN_PHONEBOOK_MEMORY enMem, AddrBookRecord record);
    // Saves an edit pending in the right-pane form, writing only when a value was changed;
    // the form is cleared, and read-only when asked. False when the edit could not be
    // saved: the form then keeps the typed values and nothing is announced.
    bool commitPendingEdit(bool bLeaveReadOnly);
    bool SaveNumberToAddrBook(QString strNumber, QWidget* parent);
    bool SaveEmail(QString strAddress);
    bool SaveNumberToSIM(QString strNumber);
    QString GetNumberHeadImage(QString strNumber);
    bool OpenNumSelectDlg(bool bMulti, FIELD_TYPE enType, QList<QString>& listNumbers);
    void CloseSelectContactDlg();

    // Export to CSV files (AddrBookDlgExport.cpp). A file name gets ".csv" unless it already
    // ends in a three-character extension.
    static QString CompleteCsvFileName(const QString& strFileName);
    void showFileDialog();
    void saveToFile(QString strFileName);
    // Import from CSV files and Outlook clients (AddrBookDlgImport.cpp). The field map holds
    // one entry per destination field, built from the mapping dialog's answer.
    // The SDK's result; names only on success.
    int getFileFieldDescription(QString strPath, QList<QString>& listNames);
    static QList<int> FieldMapFromAnswer(const QList<QString>& listAnswer,
                                         const QList<QString>& listSourceNames, int iFieldCount);

    // Batch runs on the worker: results, progress and capacity (AddrBookDlgBatch.cpp)
    void checkMaxCapacity(_KRVO_EN_PHONEBOOK_MEMORY enType, bool bStore);
    void checkMaxCapWithLocals(_KRVO_EN_PHONEBOOK_MEMORY enType, _ADDRBOOK_OPERATION_TYPE enOperation);
    void enableDisableNewContact(int iCapacity, int iUsed);
    void addImportedRecords(_KRVO_EN_PHONEBOOK_MEMORY enType, QList<AddrBookRecord> listRecords,
                            int iGroupId);
    bool startImportRun(_KRVO_EN_PHONEBOOK_MEMORY enType, const QList<AddrBookRecord>& listRecords,
                        int iTotal, int iGroupId);
    bool handOnImportedRecords();
    static int importBatchSize(int iCapacity, int iUsed);
    void showProgressBar(int iCount);
    void showCopyCompletedAlert(int iTotal, int iSucceeded);

    // Delete and remove from group (AddrBookDlgDelete.cpp)
    void handleMultipleContact(_ADDRBOOK_OPERATION_TYPE enOperation);
    void getContactInfoFromSDK(QTableWidgetItem* pitem, AddrBookRecord& record);

    // Copy and move between the SIM and Local (AddrBookDlgCopyMove.cpp)
    // What converting a list's contacts needs of the source and destination memories, read
    // once for the whole list.
    struct CopyProfiles {
        QList<AddrBookField> listSourceFields;
        QList<QString> listSourceIds;
        QList<QString> listDestinationIds;
        int iNameLimit = -1; // the destination's name length, -1 for none
    };
    CopyProfiles readCopyProfiles();
    // True when the contact was converted whole: its list then writes the usage report.
    bool moveOrCopyContactBetweenType(QList<AddrBookRecord>& listOut, int iRecordId,
                                      const CopyProfiles& profiles);
    void reportUsage(bool bConverted);
    void limitNameField(QList<QString> listSourceIds, QList<QString>& listValues);
    void limitNameField(const QList<QString>& listSourceIds, QList<QString>& listValues, int iLimit);
    int destinationNameLimit();
    void moveOrCopyAllContacts(int iCount, int iGroupId, bool bMove);
    void initThreadForMoveorCopy(bool bStart, QList<AddrBookRecord> listRecords, int iGroupId,
                                 _ADDRBOOK_OPERATION_TYPE enOperation);
    void showSelectedRowAgain();

public slots:
    // Device, SIM, network and radio state reported by the logic
    void OnNetStatusChanged(bool bUp);
    void OnRFStatusChanged(bool bRadioOff);
    void OnSimStatusChanged(bool bUsable);
    void OnDeviceStatusChanged(bool bConnected);
    void OnAddrBookSimReady();
    void OnAddrBookDeviceReady();

    void OnTreeClicked(QTreeWidgetItem* itemwidget);
    void OnAddContactToTable(int enType, const QList<AddrBookRecord>& listRecords, int iGroupid,
                             int iCurrentRow, int iColumnCount);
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

    // Context menu, toolbar, search box and shortcuts
    void OnTableEmptyAreaRightClicked();
    void SetImportBtnState(ADDRBOOK_TYPE enType);
    void OnTBBtnClicked(int iId);
    void OnShowHideSearchBox();
    void OnTextEdited(const QString& strText);
    void OnButtonClickedSearchContact();
    void OnShortKeyDel();
    void OnShortKeyEditContact();

    // Creating and editing contacts
    void OnButtonClickedNewContact();
    void OnButtonClickedEditContact();
    void OnOKBtnClickedNewEditContact(AddrBookEditDlg* pForm);
    void OnSaveImage();
    void onCloseSelectDlg();

    // Selection and preview
    void OnTableItemSelectionChanged();
    void OnTableClicked(int iRow, int iColumn);
    void OnTableItemClicked();
    void OnTableEditorClosed(QWidget* editor);

    // SMS, MMS and business cards
    void OnButtonClickedSendSMS();
    void OnButtonClickedSendMMS();
    void OnButtonClickedSendCard();
    void OnButtonClickedSendGroupSMS();
    void OnButtonClickedSendGroupMMS();
    void OnShortKeySendSMS();
    void OnShortKeySendMMS();

    // Calls
    void OnButtonClickedCall();
    void CallMobile();
    void CallWork();

    // Export to CSV files
    void OnClickExportSelectedContacts();
    void OnClickExportAllContacts();
    void OnFileSelected(QString strFileName);

    // Import from CSV files and Outlook clients
    void OnClickImport();
    void OnBnClickedBtnMOO();
    void OnBnClickedBtnMOE();
    void ImportOutlookRecords(QString strFileName);

    // Batch results
    void OnAddResult(bool bVal, quintptr iRecordId);
    void OnMoveResult(bool bVal, quintptr iRecordId);
    void OnDelResult(bool bVal, int iRecordId);
    void OnFinished();

    // Delete and remove from group
    void OnButtonClickedDeleteContact();
    void OnButtonClickedDeleteAllContact();
    void OnRemoveFromGroupClicked();

    // Copy and move between the SIM and Local; drops on the tree
    void OnClickCopyToSIM();
    void OnClickCopyToLocal();
    void OnClickMoveToSIM();
    void OnClickMoveToLocal();
    void OnClickCopyAllToSIM();
    void OnClickCopyAllToLocal();
    void OnClickMoveAllToSIM();
    void OnClickMoveAllToLocal();
    void OnDragTargetChanged(QWidget* pwidgetTarget);
    void OnTreeItemEntered(QTreeWidgetItem* pitem);
    void OnTreeItemSelectionChanged();
    void OnContactDragEnded();
    void showMemoryFull();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class AddrBookWindowTestFixture;
    friend class TestAddrBookWindow;
    friend class AddrBookBench;
    friend class TestAddrBookGroups;
    friend class TestAddrBookStatus;
    friend class TestAddrBookMenus;
    friend class TestAddrBookContacts;
    friend class TestAddrBookSend;
    friend class TestAddrBookImport;
    friend class TestAddrBookBatch;

    AddrBookDlg();
    Q_DISABLE_COPY(AddrBookDlg)

    void createTreeWidget();
    void buildTreeRoots();
    void createSimRoot(int iIndex);
    void restoreSimRoot();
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
    void cancelBatchOnMemory(_KRVO_EN_PHONEBOOK_MEMORY enType);
    void endFormOnMemory(_KRVO_EN_PHONEBOOK_MEMORY enType);
    void switchSend(bool bEnable);
    void switchCall(bool bEnable);
    void clearTableRows(AddrBookTableWidget* ptable);
    static bool isInSubtree(const QTreeWidgetItem* pitem, const QTreeWidgetItem* pitemTop);
    // Import and export: the file dialogs (or their test answer) and their messages.
    QString askFileName(bool bSave);
    int showImportExportMessage(QMessageBox::Icon enIcon, const QString& strCaptionId,
                                const QString& strTextId, const QString& strText = QString());
    QList<int> exportRecordIds();
    int importFieldCount(_KRVO_EN_PHONEBOOK_MEMORY enType);
    bool runFieldMapDialog(_KRVO_EN_PHONEBOOK_MEMORY enType, const QString& strSourceName,
                           const QList<QString>& listSourceNames, QList<int>& listMap);
    void openImportProgress();
    void finishImport(int iResult, _KRVO_EN_PHONEBOOK_MEMORY enType,
                      std::unique_ptr<AddrBookImportedRecords> pRecords, int iGroupId);
    void showImportFailure(int iSdkResult = 0);
    void closeImportProgress();
    bool savePendingEdit();
    void importFromClient(const QString& strActionId, const QString& strClient, bool& bInstalled);
    void readOutlookClients();
    QString pluginFile(const QString& strRelative) const;
    void saveTableState();
    void restoreTableState();
    void showTableColumns();
    void setNoRecordPreview();
    void showPreview(const QString& strHtml);
    UITableItem* newCell(_KRVO_EN_PHONEBOOK_MEMORY enType, int iRecordId, int iGroupId,
                         const QString& strValue, bool bEditable) const;
    static bool matchesSearchText(const AddrBookSearchText& search, const AddrBookRecord& record,
                                  int iColumnCount);
    void hideFilledColumns(int iColumnCount);
    void showNameAcrossTable(int iColumnCount);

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
    // The records of the running import not yet handed to the worker, and the group they go
    // into; none outside an import run.
    std::unique_ptr<AddrBookImportedRecords> m_pImportedRecords;
    int m_iImportGroupId = 0;
    bool m_bCommittingEdit = false;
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
    // What the preview was last given (showPreview).
    QString m_strPreviewHtml;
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
    // Whether the name column of the table whose state was saved spanned its table.
    bool m_bNameColumnStretched = true;
    // Whether the running fill has hidden its columns after the name and set them to width 0.
    bool m_bFillColumnsHidden = false;
    // From the start of a table's fill until its end was handled.
    bool m_bFillRunning = false;
    QList<int> m_listColumnWidths;
    int m_iSortColumn;
    Qt::SortOrder m_enSortOrder;
    bool m_bCopyMoveRunning;
    bool m_bDeletingContacts;
    bool m_bMultiModeCard;
    bool m_bHideMultiModeNodes;
    // Set by the destructor: queued results it delivers only free what they carry.
    bool m_bDestroying;

    // Contacts and the number picker (AddrBookDlgContacts.cpp)
    bool newContactMatchesSearch(const AddrBookRecord& record);
    bool askKeepRefusedEdit(const QString& strRefusal);
    void showStoredRowOfForm();
    bool keepPendingEdit();
    void showRootNode(QTreeWidgetItem* pitemRoot);
    void finishTableFill();
    bool saveAsNewContact(QTreeWidgetItem* pitemRoot, const QString& strNumber,
                          const QString& strEmail, bool bClearSelection);
    // The picker while OpenNumSelectDlg runs; the flag is cleared when the host closes it.
    AddrBookSelectContactsDlg* m_pSelectContactsDlg = nullptr;
    bool m_bSelectDlgOpen = false;

    // Group-name editing: the node being named, its caption before a rename (empty while a
    // new group is named) and where a new group goes.
    QTreeWidgetItem* m_pitemEditedGroup = nullptr;
    QString m_strGroupNameBeforeEdit;
    QTreeWidgetItem* m_pitemNewGroupParent = nullptr;
    int m_iNewGroupParentId = 0;
    bool m_bNewGroupPending = false;
    bool m_bClosingEditor = false;

    // The single selected row has a mobile or a work number; its mobile (column 1) and its
    // work (column 2) cells are not empty. Read by the send and call rules.
    bool m_bContactHasNumber = true;
    bool m_bContactHasMobile = true;
    bool m_bContactHasWork = true;
    ChoosePhoneNumber* m_pChoosePhoneNumber = nullptr;
    // The call pop-up and its two entries, made on first use and kept for every call.
    QMenu* m_pmenuCall = nullptr;
    QAction* m_pactionCallMobile = nullptr;
    QAction* m_pactionCallWork = nullptr;

    // Selection, sending and calls
    bool isContactReachable() const;
    bool readCurrentRowNumbers();
    void enableSingleRowActions();
    void disableSelectionActions();
    QString noRecordPreviewText();
    bool showCurrentRowPreview();
    bool isSendPossible() const;
    QObject* findSendPlugin(const char* pszPluginId, int iFlags, const char* pszFunction);
    QWidget* sendParentWidget() const;
    bool isCallPossible();
    bool isCallAvailable() const;
    void createCallMenu();
    void callOfferedNumber(const QString& strNumber);
    void callNumberInColumn(int iColumn, const char* pszFunction);
    void disableCallNumberItems();

    // Import and export (AddrBookDlgImport.cpp, AddrBookDlgExport.cpp): whether the two
    // Outlook clients were found at the last try; read by the toolbar.
    bool m_bOutlookInstalled = false;
    bool m_bOutlookExpressInstalled = false;
    // Answers the open (false) or save (true) file dialog in place of the user when set;
    // a null string is a cancelled dialog.
    std::function<QString(bool bSave)> m_fnFileDialogHook;
    // The mapping dialog while it runs.
    AddrBookFieldMapDlg* m_pFieldMapDlg = nullptr;

    // Batch runs (AddrBookDlgBatch.cpp)
    void showInformation(const QString& strText);
    bool prepareBatchWorker();
    void startBatchWorker();
    void stopAtFullMemory();
    int* cachedUsed(_KRVO_EN_PHONEBOOK_MEMORY enType);
    int* cachedCapacity(_KRVO_EN_PHONEBOOK_MEMORY enType);
    void offerNewContact(bool bOffered);
    bool hasRoom(_KRVO_EN_PHONEBOOK_MEMORY enType, int iCapacity, int iUsed);
    bool memoryHasRoom(_KRVO_EN_PHONEBOOK_MEMORY enType);
    bool rowsComeFrom(_KRVO_EN_PHONEBOOK_MEMORY enFrom);
    bool confirmDelete(QWidget* pParent);
    QList<AddrBookRecord> selectedRecords();
    void takeNodeFromRows();
    void copyOrMoveSelected(_KRVO_EN_PHONEBOOK_MEMORY enFrom, _KRVO_EN_PHONEBOOK_MEMORY enTo,
                            _ADDRBOOK_OPERATION_TYPE enOperation);
    void copyOrMoveAll(_KRVO_EN_PHONEBOOK_MEMORY enFrom, _KRVO_EN_PHONEBOOK_MEMORY enTo,
                       bool bMove);
    void openListProgress(_ADDRBOOK_OPERATION_TYPE enOperation, int iCount);
    void closeListProgress();
    void endCopyNotStarted();
    void completeDrop();
    bool isOwnTreeSelectionChange() const;
    // True only while a slot for all rows builds its list; false means the ids come from a drop.
    bool m_bMoveOrCopyAll = false;
    // The node a drop landed on, from its itemEntered to the next selection handling.
    QTreeWidgetItem* m_pitemDropTarget = nullptr;

    // Context menu, toolbar and shortcuts: wiring to the other operations' slots, the
    // copy and move entries, and the capacity check before the menu opens.
    void connectContactItems(const MENU::QActionInfo& info);
    void connectSendMmsItem(const MENU::QActionInfo& info);
    void connectCallItem(const MENU::QActionInfo& info);
    void connectCallNumberAndTransferItems(const MENU::QActionInfo& info);
    void enableCopyMoveItems(bool bToSim, bool bToLocal);
    void checkCapacityBeforeMenu(_KRVO_EN_PHONEBOOK_MEMORY enType);
    void destroyContextMenu();
    int selectedRowCount() const;
    void runToolBarButton(int iId);
    void connectSearchEditNewContact();
    void connectOtherShortcuts();
    void connectSendCardShortcut();

    // The table's context menu, built from Config.xml; its parent is a table never shown.
    MENU::QBuildMenu* m_pBuildMenu = nullptr;
    QMenu* m_pmenuTable = nullptr;
    QTableWidget* m_ptableMenuParent = nullptr;
    QList<MENU::QActionInfo> m_listTableMenuActions;

    // The toolbar made by the host's toolbar library, and the search dialog that takes its
    // search field over on the first search.
    QList<ToolItem> m_listToolItems;
    bool m_bToolBarHasSearch = false;
    QButtonGroup* m_pbuttonGroupToolBar = nullptr;
    QHBoxLayout* m_playoutToolBar = nullptr;
    QLabel* m_plabelToolBar = nullptr;
    ExtendDialog* m_pdlgSearch = nullptr;
    bool m_bSearchMode = false;

    // Keyboard shortcuts; the two group shortcuts belong to the tree.
    QShortcut* m_pshortcutSendSMS = nullptr;
    QShortcut* m_pshortcutSendMMS = nullptr;
    QShortcut* m_pshortcutNewContact = nullptr;
    QShortcut* m_pshortcutEditContact = nullptr;
    QShortcut* m_pshortcutDelete = nullptr;
    QShortcut* m_pshortcutSearch = nullptr;
    QShortcut* m_pshortcutCall = nullptr;
    QShortcut* m_pshortcutNewGroup = nullptr;
    QShortcut* m_pshortcutRenameGroup = nullptr;
    QShortcut* m_pshortcutSendCard = nullptr;
};

#endif
