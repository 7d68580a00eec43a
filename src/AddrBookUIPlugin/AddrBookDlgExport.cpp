// AddrBookDlg: exporting the table's contacts to a CSV file, and the file dialogs of the
// export and the import.
#include "AddrBookDlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTableWidgetItem>
#include <QTableWidgetSelectionRange>

#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "AddrBookTableWidget.h"
#include "CommonUtils.h"

namespace {

const char* const CSV_FILTER = "Excel Files (*.csv)";

QString csvStartPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
           + QStringLiteral("/*.csv");
}

} // namespace

QString AddrBookDlg::askFileName(bool bSave)
{
    if (m_fnFileDialogHook)
        return m_fnFileDialogHook(bSave);
    if (bSave) {
        return QFileDialog::getSaveFileName(this, tr(QStringLiteral("Save As")), csvStartPath(),
                                            QString::fromLatin1(CSV_FILTER), nullptr,
                                            QFileDialog::Options());
    }
    return QFileDialog::getOpenFileName(this, tr(QStringLiteral("Open")), csvStartPath(),
                                        QString::fromLatin1(CSV_FILTER));
}

int AddrBookDlg::showImportExportMessage(QMessageBox::Icon enIcon, const QString& strCaptionId,
                                         const QString& strTextId, const QString& strText)
{
    return CommonUtils::ShowMessage(enIcon, this, tr(strCaptionId),
                                    strText.isEmpty() ? tr(strTextId) : strText,
                                    QStringLiteral("IDS_OK"),
                                    enIcon == QMessageBox::Question ? QStringLiteral("IDS_CANCEL")
                                                                    : QString(),
                                    QString(), true, Qt::WindowCloseButtonHint);
}

void AddrBookDlg::OnClickExportSelectedContacts()
{
    ADDRBOOK_LOG_SCOPE();
    m_enOperation = ADDRBOOK_OPERATION_EXPORT_SELECTED;
    showFileDialog();
}

void AddrBookDlg::OnClickExportAllContacts()
{
    ADDRBOOK_LOG_SCOPE();
    m_enOperation = ADDRBOOK_OPERATION_EXPORT_ALL;
    showFileDialog();
}

void AddrBookDlg::showFileDialog()
{
    const QString strFileName = askFileName(true);
    if (strFileName.isEmpty())
        return;
    OnFileSelected(strFileName);
}

// Only the file name itself is looked at: a dot in a folder name is no extension.
QString AddrBookDlg::CompleteCsvFileName(const QString& strFileName)
{
    const int iSlash = strFileName.lastIndexOf(QChar(u'/'));
    const QString strBase = strFileName.mid(iSlash + 1);
    const QString strCompleted = strFileName + QStringLiteral(".csv");
    if (!strBase.contains(QChar(u'.')))
        return strCompleted;
    if (strBase.size() > 3 && strBase.at(strBase.size() - 4) != QChar(u'.'))
        return strCompleted;
    return strFileName;
}

void AddrBookDlg::OnFileSelected(QString strFileName)
{
    ADDRBOOK_LOG_SCOPE();
    const QString strCompleted = CompleteCsvFileName(strFileName);
    // The save dialog asked about the name it was given; a completed name that already
    // exists has not been confirmed by anyone.
    if (strCompleted != strFileName && QFileInfo::exists(strCompleted)) {
        const QString strQuestion =
            QCoreApplication::translate("QFileDialog",
                                        "%1 already exists.\nDo you want to replace it?")
                .arg(QDir::toNativeSeparators(QFileInfo(strCompleted).fileName()));
        if (showImportExportMessage(QMessageBox::Question, QStringLiteral("IDS_PROMPT_CAPTION"),
                                    QString(), strQuestion)
            != QMessageBox::Ok) {
            qCDebug(lcAddrBook, "%s: %s: replacing %s refused", AddrBookLog::Now().constData(),
                    __func__, qUtf8Printable(strCompleted));
            return;
        }
    }
    saveToFile(strCompleted);
}

QList<int> AddrBookDlg::exportRecordIds()
{
    QList<int> listRows;
    if (m_enOperation == ADDRBOOK_OPERATION_EXPORT_SELECTED) {
        const QList<QTableWidgetSelectionRange> listRanges = m_ptableContacts->selectedRanges();
        for (int i = listRanges.size() - 1; i >= 0; --i) {
            for (int r = listRanges.at(i).topRow(); r <= listRanges.at(i).bottomRow(); ++r)
                listRows.append(r);
        }
    } else if (m_enOperation == ADDRBOOK_OPERATION_EXPORT_ALL) {
        for (int r = 0; r < m_ptableContacts->rowCount(); ++r)
            listRows.append(r);
    }

    QList<int> listIds;
    for (int r : listRows) {
        AddrBookRecord record;
        getContactInfoFromSDK(m_ptableContacts->item(r, 0), record);
        listIds.append(record.m_iID);
    }
    return listIds;
}

void AddrBookDlg::saveToFile(QString strFileName)
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_ptableContacts || !GetAddrbookLogic())
        return;
    _KRVO_EN_PHONEBOOK_MEMORY enType = PB_MEM_LOCAL;
    int iGroupId = 0;
    getGroupId(enType, iGroupId);

    const QList<int> listIds = exportRecordIds();
    if (m_pLogic->ExportToFile(strFileName, listIds, enType) == 0) {
        showImportExportMessage(QMessageBox::Information, QStringLiteral("IDS_PROMPT_CAPTION"),
                                QStringLiteral("IDS_SMS_EXPORTSUCCESS_COUNT"));
    } else {
        showImportExportMessage(QMessageBox::Information, QStringLiteral("IDS_ERROR_CAPTION"),
                                QStringLiteral("IDS_SMS_EXPORTFAILURE_COUNT"));
    }
}
