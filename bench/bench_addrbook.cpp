// The address book's speed figures, each against a floor measured in the same run.
//
//   addrbook-bench                 every row, each in a process of its own, as one table
//   addrbook-bench --row NAME      one row (what the table's processes run)
//
// Rows: the table fill at 1,000, 10,000 and 50,000 Local contacts against the raw SDK walk
// of the same records; the fill at 10,000 with the host's default logging against the same
// fill with the address book's debug lines switched off; a search keystroke that drops
// 8,889 of 10,000 rows against one pass over the rows; deleting 5,000 Local contacts and
// importing a 20,000-row CSV file against a bare worker doing the same per-record emit, wait
// and 500-microsecond pause with the raw SDK work; opening the picker on 5,000 Local contacts
// in 20 groups, 1,000 ungrouped, 250 SIM and 500 card contacts against the raw SDK reads and
// one plain QTreeWidget fill of the same nodes; reading an 8000 x 6000 JPEG for the photo
// editor against the image reader decoding it at the same reduced size, with the row's peak
// memory; the peak memory with 10,000 contacts shown.
// Every process runs with the host's default logging, its stderr thrown away.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImageReader>
#include <QImageWriter>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "AddrBookBenchSupport.h"
#include "AddrBookDlg.h"
#include "AddrBookFieldMapDlg.h"
#include "AddrBookPictureReader.h"
#include "AddrBookSelectContactsDlg.h"
#include "AddrBookTableWidget.h"
#include "AddrBookThread.h"
#include "AddrBookUIService.h"
#include "CommonUtils.h"
#include "krvo_sdk.h"
#include "krvo_sim_control.h"

namespace {

using AddrBookBenchSupport::median;
using AddrBookBenchSupport::peakResidentMb;
using AddrBookBenchSupport::REPEATS;
using AddrBookBenchSupport::timeMs;

std::u16string utf16(const std::string& strText)
{
    return std::u16string(strText.begin(), strText.end());
}

// Runs the event loop until done() holds (checked every millisecond).
void spinUntil(const std::function<bool()>& done)
{
    if (done())
        return;
    QEventLoop loop;
    QTimer timerCheck;
    timerCheck.setInterval(1);
    QObject::connect(&timerCheck, &QTimer::timeout, &loop, [&]() {
        if (done())
            loop.quit();
    });
    timerCheck.start();
    loop.exec();
}

// ---- Phonebook content, written through the raw SDK ------------------------------------

int addRecord(int iMemory, const std::vector<std::pair<const char*, std::string>>& listValues)
{
    KRVO_HANDLE hRecord = nullptr;
    if (KRVO_PBSrv_CreateAddrRecord(iMemory, &hRecord) != KRVO_OK)
        return -1;
    for (const auto& value : listValues)
        KRVO_PBSrv_AddrRecord_SetValue(hRecord, value.first, utf16(value.second).c_str());
    int iId = -1;
    if (KRVO_PBSrv_AddAddrRec(hRecord, &iId) != KRVO_OK)
        iId = -1;
    KRVO_PBSrv_AddrRecord_Release(hRecord);
    return iId;
}

// "Contact i" with a mobile, a work number and an e-mail address.
std::vector<int> fillMemory(int iMemory, int iCount, const std::string& strPrefix = "Contact ")
{
    KRVO_Sim_SetCapacity(iMemory, std::max(iCount + 100, 30000));
    std::vector<int> listIds;
    KRVO_PBSrv_BeginTransaction(iMemory);
    for (int i = 0; i < iCount; ++i) {
        const std::string strN = std::to_string(i);
        listIds.push_back(addRecord(iMemory, {{"Name", strPrefix + strN},
                                              {"mobile", "0170" + strN},
                                              {"work", "030" + strN},
                                              {"Email", "c" + strN + "@example.org"}}));
    }
    KRVO_PBSrv_EndTransaction(iMemory);
    return listIds;
}

std::vector<std::string> profileKeys(int iMemory)
{
    PBProfileEntry* pProfile = nullptr;
    int iFields = 0;
    KRVO_PBSrv_GetProfile(iMemory, &pProfile, &iFields);
    std::vector<std::string> listKeys;
    for (int f = 0; f < iFields; ++f)
        listKeys.emplace_back(pProfile[f].key);
    KRVO_PBSrv_ProfileRelease(iMemory, &pProfile);
    return listKeys;
}

// Every value of every field of every record of the memory, turned into QStrings as the
// reader does; returns the number of records.
int rawWalk(int iMemory)
{
    const std::vector<std::string> listKeys = profileKeys(iMemory);
    KRVO_PBSrv_BeginTransaction(iMemory);
    KRVO_HANDLE hSet = nullptr;
    int iRecords = 0;
    if (KRVO_PBSrv_GetAddrRecList(iMemory, &hSet) == KRVO_OK
        && KRVO_PBSrv_AddrRecordSet_MoveFirst(hSet) == KRVO_OK) {
        do {
            int iId = 0;
            KRVO_PBSrv_AddrRecordSet_GetID(hSet, &iId);
            for (const std::string& strKey : listKeys) {
                char16_t* pszValue = nullptr;
                KRVO_PBSrv_AddrRecordSet_GetValue(hSet, strKey.c_str(), &pszValue);
                const QString strValue = QString::fromUtf16(pszValue ? pszValue : u"");
                delete[] pszValue;
            }
            ++iRecords;
        } while (KRVO_PBSrv_AddrRecordSet_MoveNext(hSet) == KRVO_OK);
    }
    KRVO_PBSrv_AddrRecordSet_Release(hSet);
    KRVO_PBSrv_EndTransaction(iMemory);
    return iRecords;
}

// ---- The bare worker of the batch floors -------------------------------------------------

// Does each record's SDK work on its own thread, emits a queued signal, waits until the GUI
// thread has answered and pauses 500 microseconds, renewing its transaction every 200 records,
// as the plug-in's batch worker is told to.
class BareBatchWorker : public QThread
{
    Q_OBJECT

public:
    BareBatchWorker(int iMemory, int iCount, std::function<void(int)> fnRecordWork)
        : m_iMemory(iMemory), m_iCount(iCount), m_fnRecordWork(std::move(fnRecordWork))
    {
        connect(this, &BareBatchWorker::recordDone, this, &BareBatchWorker::answer,
                Qt::QueuedConnection);
    }

signals:
    void recordDone(int iIndex);

protected:
    void run() override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        KRVO_PBSrv_BeginTransaction(m_iMemory);
        for (int i = 0; i < m_iCount; ++i) {
            if (i % 200 == 0) {
                KRVO_PBSrv_EndTransaction(m_iMemory);
                KRVO_PBSrv_BeginTransaction(m_iMemory);
            }
            m_fnRecordWork(i);
            m_bAnswered = false;
            emit recordDone(i);
            m_condition.wait(lock, [this]() { return m_bAnswered; });
            QThread::usleep(500);
        }
        KRVO_PBSrv_EndTransaction(m_iMemory);
    }

private:
    void answer(int)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bAnswered = true;
        m_condition.notify_all();
    }

    int m_iMemory;
    int m_iCount;
    std::function<void(int)> m_fnRecordWork;
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_bAnswered = false;
};

// The worker lives on the GUI thread's side, so its answer slot runs there.
double bareBatchMs(int iMemory, int iCount, std::function<void(int)> fnRecordWork)
{
    BareBatchWorker worker(iMemory, iCount, std::move(fnRecordWork));
    return timeMs([&]() {
        worker.start();
        spinUntil([&]() { return worker.isFinished(); });
        worker.wait();
    });
}

} // namespace

// ---- The plug-in side ------------------------------------------------------------------

// Reaches into the window and the picker the way the tests do.
class AddrBookBench
{
public:
    bool BuildWindow()
    {
        CAddrBookUIService* pService = CAddrBookUIService::instance();
        m_pWindow = pService ? pService->GetWindow() : nullptr;
        if (!m_pWindow)
            return false;
        CommonUtils::SetMessageBoxHook([](const MessageBoxCall&) { return int(QMessageBox::Ok); });
        WaitForFill();
        return true;
    }

    void DestroyWindow()
    {
        if (CAddrBookUIService* pService = CAddrBookUIService::instance()) {
            pService->unSDKRegisterEvent();
            CAddrBookUIService::Destroy();
        }
        CommonUtils::SetMessageBoxHook({});
        m_pWindow = nullptr;
    }

    // Until the window's reader has ended and the window handled all it sent.
    void WaitForFill()
    {
        QPointer<AddrBookThread> pReader = m_pWindow->m_pReadThread;
        spinUntil([&]() { return !pReader || pReader->isFinished(); });
        if (pReader)
            pReader->wait();
        QCoreApplication::sendPostedEvents();
    }

    void WaitForBatch()
    {
        spinUntil([&]() { return !m_pWindow->m_bOperationRunning; });
        WaitForFill();
    }

    double FillLocalMs()
    {
        return timeMs([&]() {
            m_pWindow->UpdateTableRecords(m_pWindow->GetLocalRoot());
            WaitForFill();
        });
    }

    int Rows() const { return m_pWindow->m_ptableContacts->rowCount(); }

    // One pass over the rows: every cell's text tested for the text, as the filter does.
    double OnePassMs(const QString& strText)
    {
        QTableWidget* ptable = m_pWindow->m_ptableContacts;
        m_iKept = 0;
        return timeMs([&]() {
            for (int r = 0; r < ptable->rowCount(); ++r) {
                for (int c = 0; c < ptable->columnCount(); ++c) {
                    const QTableWidgetItem* pitem = ptable->item(r, c);
                    if (pitem && pitem->text().contains(strText, Qt::CaseInsensitive)) {
                        ++m_iKept;
                        break;
                    }
                }
            }
        });
    }

    // The search box's text typed as a whole (the filtered re-read), then one more keystroke.
    double KeystrokeMs(const QString& strBefore, const QString& strAfter)
    {
        m_pWindow->OnTextEdited(strBefore);
        WaitForFill();
        return timeMs([&]() { m_pWindow->OnTextEdited(strAfter); });
    }

    double DeleteAllShownMs()
    {
        m_pWindow->m_ptableContacts->selectAll();
        return timeMs([&]() {
            m_pWindow->OnButtonClickedDeleteContact();
            WaitForBatch();
        });
    }

    double ImportMs(const QString& strPath)
    {
        m_pWindow->m_fnFileDialogHook = [strPath](bool) { return strPath; };
        QTimer timerMapping;
        timerMapping.setInterval(1);
        QObject::connect(&timerMapping, &QTimer::timeout, [&]() {
            if (m_pWindow->m_pFieldMapDlg && QApplication::activeModalWidget()) {
                timerMapping.stop();
                m_pWindow->m_pFieldMapDlg->OnButtonClickedOK();
            }
        });
        timerMapping.start();
        return timeMs([&]() {
            m_pWindow->OnClickImport();
            WaitForBatch();
        });
    }

    // Opens the picker on every memory and waits until its readers are done; the tree is
    // copied to ptreeCopy for the floor.
    double OpenPickerMs(QTreeWidget& treeCopy)
    {
        AddrBookSelectContactsDlg* ppicker = nullptr;
        const double dMs = timeMs([&]() {
            ppicker = new AddrBookSelectContactsDlg();
            ppicker->InitDlg(nullptr, AddrBookLogic::Instance(), true, FIELD_TYPE_ALL, {});
            // The Local read starts the other readers when it ends.
            spinUntil([&]() { return !ppicker->m_plocalReader && ppicker->m_iRunningChains == 0; });
            QCoreApplication::sendPostedEvents();
        });
        copyTree(ppicker->m_ptree, treeCopy);
        delete ppicker;
        return dMs;
    }

    static int CountNodes(const QTreeWidgetItem* pitem)
    {
        int iCount = 1;
        for (int i = 0; i < pitem->childCount(); ++i)
            iCount += CountNodes(pitem->child(i));
        return iCount;
    }

private:
    static void copyTree(QTreeWidget* pfrom, QTreeWidget& to)
    {
        for (int i = 0; i < pfrom->topLevelItemCount(); ++i)
            to.addTopLevelItem(copyItem(pfrom->topLevelItem(i)));
    }

    static QTreeWidgetItem* copyItem(const QTreeWidgetItem* pitem)
    {
        auto* pcopy = new QTreeWidgetItem(QStringList{pitem->text(0)});
        for (int i = 0; i < pitem->childCount(); ++i)
            pcopy->addChild(copyItem(pitem->child(i)));
        return pcopy;
    }

    AddrBookDlg* m_pWindow = nullptr;
    int m_iKept = 0; // rows the last pass found
};

namespace {

// What a row's process reports: the operation's time and its floor, in ms, and extras.
void report(double dMs, double dFloorMs, const QString& strNote = QString())
{
    std::printf("RESULT\t%.2f\t%.2f\t%s\n", dMs, dFloorMs, qUtf8Printable(strNote));
    std::fflush(stdout);
}

int rowFill(int iCount)
{
    fillMemory(PB_MEM_LOCAL, iCount);
    std::vector<double> listRaw;
    int iRecords = 0;
    for (int i = 0; i < REPEATS; ++i)
        listRaw.push_back(timeMs([&]() { iRecords = rawWalk(PB_MEM_LOCAL); }));
    AddrBookBench bench;
    if (!bench.BuildWindow())
        return 1;
    std::vector<double> listFill;
    for (int i = 0; i < REPEATS; ++i)
        listFill.push_back(bench.FillLocalMs());
    const int iRows = bench.Rows();
    report(median(listFill), median(listRaw),
           QStringLiteral("%1 rows, peak %2 MB").arg(iRows).arg(peakResidentMb(), 0, 'f', 1));
    bench.DestroyWindow();
    return iRows == iCount && iRecords == iCount ? 0 : 1;
}

int rowFillLogging()
{
    fillMemory(PB_MEM_LOCAL, 10000);
    AddrBookBench bench;
    if (!bench.BuildWindow())
        return 1;
    std::vector<double> listDefault;
    for (int i = 0; i < REPEATS; ++i)
        listDefault.push_back(bench.FillLocalMs());
    QLoggingCategory::setFilterRules(QStringLiteral("addrbook.debug=false"));
    std::vector<double> listOff;
    for (int i = 0; i < REPEATS; ++i)
        listOff.push_back(bench.FillLocalMs());
    report(median(listDefault), median(listOff));
    bench.DestroyWindow();
    return 0;
}

int rowSearch()
{
    fillMemory(PB_MEM_LOCAL, 10000);
    AddrBookBench bench;
    if (!bench.BuildWindow())
        return 1;
    const double dFloor = bench.OnePassMs(QStringLiteral("Contact 1"));
    const double dMs = bench.KeystrokeMs(QStringLiteral("Contact "), QStringLiteral("Contact 1"));
    const int iRows = bench.Rows();
    report(dMs, dFloor, QStringLiteral("%1 rows dropped").arg(10000 - iRows));
    bench.DestroyWindow();
    return iRows == 1111 ? 0 : 1;
}

int rowDelete()
{
    constexpr int kCount = 5000;
    // The floor first, on records of its own.
    const std::vector<int> listFloorIds = fillMemory(PB_MEM_LOCAL, kCount);
    const double dFloor = bareBatchMs(PB_MEM_LOCAL, kCount, [&](int i) {
        KRVO_PBSrv_DelAddrRec(listFloorIds[size_t(i)], PB_MEM_LOCAL);
    });
    fillMemory(PB_MEM_LOCAL, kCount);
    AddrBookBench bench;
    if (!bench.BuildWindow())
        return 1;
    const double dMs = bench.DeleteAllShownMs();
    const int iLeft = rawWalk(PB_MEM_LOCAL);
    report(dMs, dFloor, QStringLiteral("%1 left").arg(iLeft));
    bench.DestroyWindow();
    return iLeft == 0 ? 0 : 1;
}

int rowImport(const QString& strFolder)
{
    constexpr int kCount = 20000;
    const QString strPath = QDir(strFolder).filePath(QStringLiteral("import.csv"));
    {
        QFile file(strPath);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write("Name,mobile,work,Email\r\n");
        for (int i = 0; i < kCount; ++i)
            file.write(QStringLiteral("Imported %1,0171%1,031%1,i%1@example.org\r\n").arg(i).toUtf8());
    }
    KRVO_Sim_SetCapacity(PB_MEM_LOCAL, kCount + 100);

    // The floor: the SDK's parse of the file, then the bare worker adding each record.
    const std::vector<std::string> listKeys = profileKeys(PB_MEM_LOCAL);
    std::vector<std::vector<std::u16string>> listRows;
    const double dParse = timeMs([&]() {
        // The file's columns: Name, mobile, work, Email.
        std::vector<int> listMap(listKeys.size(), -1);
        for (size_t f = 0; f < listKeys.size(); ++f)
            listMap[f] = listKeys[f] == "Name" ? 0 : listKeys[f] == "mobile" ? 1
                       : listKeys[f] == "work" ? 2 : listKeys[f] == "Email" ? 3 : -1;
        KRVO_HANDLE hSet = nullptr;
        const std::u16string strSdkPath = strPath.toStdU16String();
        if (KRVO_PBSrv_ImportFromFile(strSdkPath.c_str(), listMap.data(), PB_MEM_LOCAL, &hSet) == KRVO_OK
            && KRVO_PBSrv_AddrRecordSet_MoveFirst(hSet) == KRVO_OK) {
            do {
                std::vector<std::u16string> listValues;
                for (const std::string& strKey : listKeys) {
                    char16_t* pszValue = nullptr;
                    KRVO_PBSrv_AddrRecordSet_GetValue(hSet, strKey.c_str(), &pszValue);
                    listValues.emplace_back(pszValue ? pszValue : u"");
                    delete[] pszValue;
                }
                listRows.push_back(std::move(listValues));
            } while (KRVO_PBSrv_AddrRecordSet_MoveNext(hSet) == KRVO_OK);
        }
        KRVO_PBSrv_AddrRecordSet_Release(hSet);
    });
    const double dAdds = bareBatchMs(PB_MEM_LOCAL, int(listRows.size()), [&](int i) {
        KRVO_HANDLE hRecord = nullptr;
        KRVO_PBSrv_CreateAddrRecord(PB_MEM_LOCAL, &hRecord);
        for (size_t f = 0; f < listKeys.size(); ++f)
            KRVO_PBSrv_AddrRecord_SetValue(hRecord, listKeys[f].c_str(), listRows[size_t(i)][f].c_str());
        int iId = -1;
        KRVO_PBSrv_AddAddrRec(hRecord, &iId);
        KRVO_PBSrv_AddrRecord_Release(hRecord);
    });
    // The floor's records go again before the window imports the same file.
    {
        KRVO_HANDLE hSet = nullptr;
        std::vector<int> listIds;
        KRVO_PBSrv_BeginTransaction(PB_MEM_LOCAL);
        if (KRVO_PBSrv_GetAddrRecList(PB_MEM_LOCAL, &hSet) == KRVO_OK
            && KRVO_PBSrv_AddrRecordSet_MoveFirst(hSet) == KRVO_OK) {
            do {
                int iId = 0;
                KRVO_PBSrv_AddrRecordSet_GetID(hSet, &iId);
                listIds.push_back(iId);
            } while (KRVO_PBSrv_AddrRecordSet_MoveNext(hSet) == KRVO_OK);
        }
        KRVO_PBSrv_AddrRecordSet_Release(hSet);
        for (int iId : listIds)
            KRVO_PBSrv_DelAddrRec(iId, PB_MEM_LOCAL);
        KRVO_PBSrv_EndTransaction(PB_MEM_LOCAL);
    }

    AddrBookBench bench;
    if (!bench.BuildWindow())
        return 1;
    const double dMs = bench.ImportMs(strPath);
    const int iStored = rawWalk(PB_MEM_LOCAL);
    report(dMs, dParse + dAdds, QStringLiteral("%1 stored").arg(iStored));
    bench.DestroyWindow();
    return iStored == kCount ? 0 : 1;
}

int rowPicker()
{
    // 20 groups of 250 and 1,000 ungrouped Local contacts, 250 SIM and 500 card contacts.
    const std::vector<int> listLocal = fillMemory(PB_MEM_LOCAL, 6000);
    KRVO_PBSrv_BeginTransaction(PB_MEM_LOCAL);
    for (int g = 0; g < 20; ++g) {
        KRVO_HANDLE hGroup = nullptr;
        KRVO_PBSrv_CreateAddrGroup(PB_MEM_LOCAL, &hGroup);
        KRVO_PBSrv_AddrGroup_SetName(hGroup, utf16("Group " + std::to_string(g)).c_str());
        KRVO_PBSrv_AddrGroup_SetParentID(hGroup, 0);
        int iGroupId = -1;
        KRVO_PBSrv_AddGroup(hGroup, &iGroupId);
        KRVO_PBSrv_AddrGroup_Release(hGroup);
        for (int i = 0; i < 250; ++i)
            KRVO_PBSrv_AddAddrToGroup(iGroupId, listLocal[size_t(g * 250 + i)], PB_MEM_LOCAL);
    }
    KRVO_PBSrv_EndTransaction(PB_MEM_LOCAL);
    fillMemory(PB_MEM_SIM, 250, "Sim ");
    fillMemory(PB_MEM_ME, 500, "Card ");

    AddrBookBench bench;
    if (!bench.BuildWindow())
        return 1;
    std::vector<double> listOpen;
    QTreeWidget treeCopy;
    for (int i = 0; i < REPEATS; ++i) {
        treeCopy.clear();
        listOpen.push_back(bench.OpenPickerMs(treeCopy));
    }
    int iNodes = 0;
    for (int i = 0; i < treeCopy.topLevelItemCount(); ++i)
        iNodes += AddrBookBench::CountNodes(treeCopy.topLevelItem(i));

    // The floor: the raw reads of every memory and group, then one fill of the same nodes.
    std::vector<double> listFloor;
    for (int i = 0; i < REPEATS; ++i) {
        const double dReads = timeMs([&]() {
            for (int iMemory : {PB_MEM_LOCAL, PB_MEM_SIM, PB_MEM_ME})
                rawWalk(iMemory);
            KRVO_HANDLE hGroups = nullptr;
            if (KRVO_PBSrv_GetGroupList(PB_MEM_LOCAL, &hGroups) == KRVO_OK
                && KRVO_PBSrv_AddrGroupSet_MoveFirst(hGroups) == KRVO_OK) {
                do {
                    int iId = 0;
                    KRVO_PBSrv_AddrGroupSet_GetID(hGroups, &iId);
                    int iCount = 0;
                    int* piIds = nullptr;
                    KRVO_PBSrv_AddrGroupSet_GetAddrInGroupByID(hGroups, iId, &iCount, &piIds);
                } while (KRVO_PBSrv_AddrGroupSet_MoveNext(hGroups) == KRVO_OK);
            }
            KRVO_PBSrv_AddrGroupSet_Release(hGroups);
        });
        QTreeWidget tree;
        const double dFill = timeMs([&]() {
            for (int t = 0; t < treeCopy.topLevelItemCount(); ++t)
                tree.addTopLevelItem(treeCopy.topLevelItem(t)->clone());
        });
        listFloor.push_back(dReads + dFill);
    }
    report(median(listOpen), median(listFloor), QStringLiteral("%1 nodes").arg(iNodes));
    bench.DestroyWindow();
    return 0;
}

// A photo of today's phones, 8000 x 6000, as the photo editor reads it.
int rowPicture(const QString& strFolder)
{
    QImage imageMono(8000, 6000, QImage::Format_Mono);
    imageMono.setColorTable({qRgb(200, 40, 40), qRgb(40, 40, 200)});
    imageMono.fill(0);
    const QString strPath = QDir(strFolder).filePath(QStringLiteral("photo.jpg"));
    if (!QImageWriter(strPath, "jpeg").write(imageMono))
        return 1;
    imageMono = QImage();

    std::vector<double> listFloor;
    for (int i = 0; i < REPEATS; ++i) {
        listFloor.push_back(timeMs([&]() {
            QImageReader reader(strPath);
            reader.setScaledSize(AddrBookPictureReader::BoundedSize(reader.size()));
            reader.read();
        }));
    }
    QImage image;
    std::vector<double> listRead;
    for (int i = 0; i < REPEATS; ++i)
        listRead.push_back(timeMs([&]() { AddrBookPictureReader::Read(strPath, image); }));
    report(median(listRead), median(listFloor),
           QStringLiteral("held %1 x %2, peak %3 MB")
               .arg(image.width())
               .arg(image.height())
               .arg(peakResidentMb(), 0, 'f', 1));
    return image.isNull() ? 1 : 0;
}

int runRow(const QString& strRow)
{
    QTemporaryDir dir;
    if (!AddrBookBenchSupport::useDataFolder(dir))
        return 1;
    if (strRow.startsWith(QLatin1String("fill-")))
        return rowFill(strRow.mid(5).toInt());
    if (strRow == QLatin1String("logging"))
        return rowFillLogging();
    if (strRow == QLatin1String("search"))
        return rowSearch();
    if (strRow == QLatin1String("delete"))
        return rowDelete();
    if (strRow == QLatin1String("import"))
        return rowImport(dir.path());
    if (strRow == QLatin1String("picker"))
        return rowPicker();
    if (strRow == QLatin1String("picture"))
        return rowPicture(dir.path());
    std::fprintf(stderr, "unknown row %s\n", qUtf8Printable(strRow));
    return 1;
}

struct Row {
    const char* pszRow;
    const char* pszOperation;
    const char* pszFloor;
    const char* pszTarget;
    double dTargetRatio; // <= 0: the target is an absolute time in ms (-value)
};

int runTable(const QString& strProgram)
{
    const Row listRows[] = {
        {"fill-1000", "table fill, 1,000 Local", "raw SDK walk", "-", 0},
        {"fill-10000", "table fill, 10,000 Local", "raw SDK walk", "<= 2.0", 2.0},
        {"logging", "table fill, 10,000, host's default logging", "same fill, logging off", "<= 1.1", 1.1},
        {"fill-50000", "table fill, 50,000", "raw SDK walk", "<= 2.0", 2.0},
        {"search", "search keystroke dropping 8,889 of 10,000", "one pass over the rows", "<= 30 ms", -30},
        {"delete", "delete 5,000 Local contacts", "bare worker + raw SDK deletes", "<= 1.2", 1.2},
        {"import", "import a 20,000-row CSV into Local", "bare worker + raw SDK adds + parse", "<= 1.2", 1.2},
        {"picker", "picker open (6,000 Local/20 groups, 250 SIM, 500 card)", "raw SDK reads + plain tree fill", "<= 3.0", 3.0},
        {"picture", "photo editor reads an 8000 x 6000 JPEG", "image reader at the reduced size", "<= 1.2", 1.2},
    };
    std::printf("%-56s %10s %10s %7s %9s  %s\n", "operation", "time ms", "floor ms", "ratio",
                "target", "floor; notes");
    int iResult = 0;
    QString strPeak;
    for (const Row& row : listRows) {
        QProcess process;
        process.setStandardErrorFile(QProcess::nullDevice());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        process.setProcessEnvironment(environment);
        process.start(strProgram, {QStringLiteral("--row"), QString::fromLatin1(row.pszRow)});
        process.waitForFinished(-1);
        const QList<QByteArray> listLines = process.readAllStandardOutput().split('\n');
        QList<QByteArray> listFields;
        for (const QByteArray& line : listLines) {
            if (line.startsWith("RESULT\t"))
                listFields = line.split('\t');
        }
        if (listFields.size() < 4 || process.exitCode() != 0) {
            std::printf("%-56s failed (exit %d)\n", row.pszOperation, process.exitCode());
            iResult = 1;
            continue;
        }
        const double dMs = listFields.at(1).toDouble();
        const double dFloor = listFields.at(2).toDouble();
        const QString strNote = QString::fromUtf8(listFields.at(3));
        const double dRatio = dFloor > 0 ? dMs / dFloor : 0;
        const bool bMet = row.dTargetRatio > 0 ? dRatio <= row.dTargetRatio
                          : row.dTargetRatio < 0 ? dMs <= -row.dTargetRatio
                                                 : true;
        std::printf("%-56s %10.1f %10.1f %7.2f %9s  %s; %s%s\n", row.pszOperation, dMs, dFloor,
                    dRatio, row.pszTarget, row.pszFloor, qUtf8Printable(strNote),
                    bMet ? "" : "  (target not met)");
        std::fflush(stdout);
        if (QLatin1String(row.pszRow) == QLatin1String("fill-10000"))
            strPeak = strNote.section(QStringLiteral("peak "), 1);
    }
    std::printf("%-56s %10s %10s %7s %9s\n", "peak memory, 10,000 shown", qUtf8Printable(strPeak),
                "-", "-", "<= 100 MB");
    return iResult;
}

} // namespace

int main(int argc, char** argv)
{
    AddrBookBenchSupport::useOffscreenByDefault();
    QStringList listArgs;
    for (int i = 1; i < argc; ++i)
        listArgs.append(QString::fromLocal8Bit(argv[i]));
    const int iRowArg = static_cast<int>(listArgs.indexOf(QStringLiteral("--row")));
    if (iRowArg >= 0 && iRowArg + 1 < listArgs.size()) {
        QApplication app(argc, argv);
        return runRow(listArgs.at(iRowArg + 1));
    }
    QCoreApplication app(argc, argv);
    return runTable(QCoreApplication::applicationFilePath());
}

#include "bench_addrbook.moc"
