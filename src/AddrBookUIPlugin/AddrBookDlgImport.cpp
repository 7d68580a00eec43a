// AddrBookDlg: importing contacts from a CSV file or an Outlook client into the shown memory.
// Everything up to handing the parsed records to the batch runs on the GUI thread.
#include "AddrBookDlg.h"

#include <QMessageBox>
#include <QThread>

#include <memory>
#include <vector>

#include "AddrBookEditDlg.h"
#include "AddrBookFieldMapDlg.h"
#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "AddrBookSdkText.h"
#include "AddrBookWaitingDlg.h"
// The form's header hands out its editors as raw pointers: their classes must be complete.
#include "ZOLEamilLineEdit.h"
#include "ZOLNewContactLineEdit.h"
#include "krvo_sdk.h"

namespace {

constexpr int MAP_TABLE_ROWS = 11;
constexpr int MAP_ROW_HEIGHT = 15;
constexpr size_t HEADER_BUFFER_BYTES = 64 * 1024;
const char* const CLIENT_OUTLOOK = "Outlook";
const char* const CLIENT_OUTLOOK_EXPRESS = "Outlook Express";

} // namespace

// The first call offers a buffer that holds the names of any usual header, so that the
// file is read once; only longer names take a second call with the size the SDK asked for.
int AddrBookDlg::getFileFieldDescription(QString strPath, QList<QString>& listNames)
{
    listNames.clear();
    std::vector<char> vecBuffer(HEADER_BUFFER_BYTES, '\0');
    int iSize = int(vecBuffer.size());
    const char16_t* pszPath = AddrBookSdkText::ToSdk(strPath);
    int iResult = ADDRBOOK_SDK(KRVO_PBSrv_GetFileFieldDescription, pszPath, vecBuffer.data(), &iSize);
    if (iResult == KRVO_ERR_MORE_DATA && iSize > 0) {
        vecBuffer.assign(size_t(iSize) + 1, '\0');
        iResult = ADDRBOOK_SDK(KRVO_PBSrv_GetFileFieldDescription, pszPath, vecBuffer.data(), &iSize);
        if (iResult != 0)
            qCWarning(lcAddrBook, "KRVO_PBSrv_GetFileFieldDescription() FAILED");
    } else if (iResult != 0) {
        qCWarning(lcAddrBook, "KRVO_PBSrv_GetFileFieldDescription() no records or isn't compatible file");
    }
    if (iResult != 0)
        return iResult;
    const QString strNames = QString::fromLocal8Bit(vecBuffer.data());
    listNames = strNames.split(QChar(u','), Qt::KeepEmptyParts);
    return 0;
}

// One entry per destination field: the last source column of the mapped name, -1 for an
// unmapped field. Only the rows of the destination's fields count: the dialog's filler rows
// hold "", which would match a source column without a name.
QList<int> AddrBookDlg::FieldMapFromAnswer(const QList<QString>& listAnswer,
                                           const QList<QString>& listSourceNames, int iFieldCount)
{
    QList<int> listMap;
    for (int r = 0; r < listAnswer.size() && listMap.size() < iFieldCount; ++r) {
        const QString& strMapped = listAnswer.at(r);
        if (strMapped == QLatin1String(" "))
            listMap.append(-1);
        else
            listMap.append(int(listSourceNames.lastIndexOf(strMapped)));
    }
    return listMap;
}

int AddrBookDlg::importFieldCount(_KRVO_EN_PHONEBOOK_MEMORY enType)
{
    QList<AddrBookField> listFields;
    if (GetAddrbookLogic())
        m_pLogic->GetAllFields(listFields, enType);
    return int(listFields.size());
}

// Runs the mapping dialog; false when it was cancelled (or could not be built).
bool AddrBookDlg::runFieldMapDialog(_KRVO_EN_PHONEBOOK_MEMORY enType, const QString& strSourceName,
                                    const QList<QString>& listSourceNames, QList<int>& listMap)
{
    std::unique_ptr<AddrBookFieldMapDlg> pDialog(new AddrBookFieldMapDlg());
    m_pFieldMapDlg = pDialog.get();
    pDialog->InitDialog(this, enType, strSourceName);
    pDialog->SetRowCount(1, MAP_TABLE_ROWS);
    pDialog->SetRowCount(2, MAP_TABLE_ROWS);
    pDialog->SetRowHeight(1, MAP_ROW_HEIGHT);
    pDialog->SetRowHeight(2, MAP_ROW_HEIGHT);
    pDialog->SetFirstTableInfo(listSourceNames);
    pDialog->SetSecondTableInfo(listSourceNames, enType);
    const int iResult = pDialog->Exec();
    m_pFieldMapDlg = nullptr;
    if (iResult <= 0)
        return false;
    listMap = FieldMapFromAnswer(pDialog->GetFieldMapData(), listSourceNames,
                                 importFieldCount(enType));
    return true;
}

void AddrBookDlg::openImportProgress()
{
    m_pWaitingDlg = AddrBookWaitingDlg::GetWaitingDlgInstance(this);
    if (m_pWaitingDlg) {
        m_pWaitingDlg->ShowAnimation(tr(QStringLiteral("IDS_IMPORT_STATUS")), 1);
        m_pWaitingDlg->UpDateLabel(0, 0);
    }
    QThread::yieldCurrentThread();
}

// The batch starts with the first records the memory can take; the rest stay in the SDK's
// set until the worker is through with those (handOnImportedRecords). The run counts every
// contact of the source.
void AddrBookDlg::finishImport(int iResult, _KRVO_EN_PHONEBOOK_MEMORY enType,
                               std::unique_ptr<AddrBookImportedRecords> pRecords, int iGroupId)
{
    QList<AddrBookRecord> listRecords;
    if (iResult == 0) {
        int iCapacity = 0;
        int iUsed = 0;
        m_pLogic->GetAddrCapacity(enType, iCapacity, iUsed);
        iResult = m_pLogic->TakeImportedRecords(*pRecords, importBatchSize(iCapacity, iUsed),
                                                listRecords);
    }
    if (iResult != 0) {
        closeImportProgress();
        showImportFailure();
        return;
    }
    m_enOperation = ADDRBOOK_OPERATION_IMPORT;
    if (startImportRun(enType, listRecords, pRecords->Count(), iGroupId)) {
        m_pImportedRecords = std::move(pRecords);
        m_iImportGroupId = iGroupId;
    }
    // No batch started (the memory's node gone): nothing would ever close the progress dialog.
    if (!m_bOperationRunning)
        closeImportProgress();
}

void AddrBookDlg::closeImportProgress()
{
    if (m_pWaitingDlg)
        m_pWaitingDlg->CloseWaitingDialog();
    AddrBookWaitingDlg::Destroy();
    m_pWaitingDlg = nullptr;
}

// A file with more columns than an address book has is told apart: another try with it
// cannot succeed.
void AddrBookDlg::showImportFailure(int iSdkResult)
{
    showImportExportMessage(QMessageBox::Information, QStringLiteral("IDS_ERROR_CAPTION"),
                            iSdkResult == KRVO_ERR_TOO_MANY_COLUMNS
                                ? QStringLiteral("IDS_IMPORT_TOO_MANY_COLUMNS")
                                : QStringLiteral("IDS_SMS_IMPORTFAILURE_COUNT"));
}

bool AddrBookDlg::savePendingEdit()
{
    return commitPendingEdit(true);
}

void AddrBookDlg::OnClickImport()
{
    ADDRBOOK_LOG_SCOPE();
    // An edit the user keeps unsaved stops the import: nothing is read or added.
    if (!m_pdlgContactForm || !savePendingEdit())
        return;
    if (!m_bNewContactAllowed) {
        qCDebug(lcAddrBook, "Reached Max Capacity");
        return;
    }

    const QString strPath = askFileName(false);
    _KRVO_EN_PHONEBOOK_MEMORY enType = PB_MEM_LOCAL;
    int iGroupId = 0;
    getGroupId(enType, iGroupId);

    QList<QString> listNames;
    const int iHeaderResult = getFileFieldDescription(strPath, listNames);
    if (listNames.isEmpty()) {
        qCDebug(lcAddrBook, "file field count ZERO, continue");
        // A file the user chose but that cannot be read is a failed import; a cancelled
        // file dialog is not.
        if (!strPath.isEmpty())
            showImportFailure(iHeaderResult);
        return;
    }

    QList<int> listMap;
    const QString strFileName = strPath.mid(strPath.lastIndexOf(QChar(u'/')) + 1);
    if (!runFieldMapDialog(enType, strFileName, listNames, listMap)) {
        qCDebug(lcAddrBook, "field map dialog is cancelled, continue");
        return;
    }

    openImportProgress();
    auto pRecords = std::make_unique<AddrBookImportedRecords>();
    const int iResult = m_pLogic->ImportFromFile(strPath, listMap, *pRecords, enType);
    finishImport(iResult, enType, std::move(pRecords), iGroupId);
}

void AddrBookDlg::OnBnClickedBtnMOO()
{
    ADDRBOOK_LOG_SCOPE();
    importFromClient(QStringLiteral("IDS_PMMENU_IMPORT_FROM_MOO"),
                     QString::fromLatin1(CLIENT_OUTLOOK), m_bOutlookInstalled);
}

void AddrBookDlg::OnBnClickedBtnMOE()
{
    ADDRBOOK_LOG_SCOPE();
    importFromClient(QStringLiteral("IDS_PMMENU_IMPORT_FROM_MOE"),
                     QString::fromLatin1(CLIENT_OUTLOOK_EXPRESS), m_bOutlookExpressInstalled);
}

void AddrBookDlg::readOutlookClients()
{
    m_bOutlookInstalled = m_pLogic && m_pLogic->IsOutlookInstalled(QString::fromLatin1(CLIENT_OUTLOOK));
    m_bOutlookExpressInstalled =
        m_pLogic && m_pLogic->IsOutlookInstalled(QString::fromLatin1(CLIENT_OUTLOOK_EXPRESS));
}

void AddrBookDlg::importFromClient(const QString& strActionId, const QString& strClient,
                                   bool& bInstalled)
{
    QAction* pAction = getAction(strActionId, m_listTableMenuActions);
    if (!pAction || !pAction->isEnabled())
        return;
    if (!GetAddrbookLogic())
        return;
    if (m_pLogic->IsOutlookInstalled(strClient)) {
        bInstalled = true;
        // As for a file: an edit the user keeps unsaved stops the import.
        if (!m_pdlgContactForm || !savePendingEdit())
            return;
        ImportOutlookRecords(strClient);
        return;
    }
    bInstalled = false;
    SetImportBtnState(PB_MEM_LOCAL);
}

void AddrBookDlg::ImportOutlookRecords(QString strFileName)
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_bNewContactAllowed) {
        qCDebug(lcAddrBook, "Reached Max Capacity");
        return;
    }
    if (!GetAddrbookLogic())
        return;
    _KRVO_EN_PHONEBOOK_MEMORY enType = PB_MEM_LOCAL;
    int iGroupId = ADDRBOOK_GROUP_NONE;
    getGroupId(enType, iGroupId);

    QList<QString> listKeys;
    m_pLogic->GetAllFieldsForOutlook(listKeys, PB_MEM_LOCAL);
    if (listKeys.isEmpty()) {
        qCDebug(lcAddrBook, "file field count ZERO, return");
        return;
    }

    // The client's contacts come laid out in the destination's own fields.
    QList<QString> listSourceNames;
    m_pLogic->GetFieldNames(enType, listSourceNames);
    for (QString& strName : listSourceNames)
        strName = tr(strName);

    QList<int> listMap;
    if (!runFieldMapDialog(enType, strFileName, listSourceNames, listMap)) {
        qCDebug(lcAddrBook, "field map dialog is cancelled, return");
        return;
    }
    if (listMap.isEmpty())
        return;

    openImportProgress();
    auto pRecords = std::make_unique<AddrBookImportedRecords>();
    const int iResult = m_pLogic->ImportFromOutlook(strFileName, listMap, *pRecords, enType);
    finishImport(iResult, enType, std::move(pRecords), iGroupId);
}
