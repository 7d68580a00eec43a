// The address book's speed figures, each against a floor measured in the same run.
//
//   addrbook-bench                 every row, each in a process of its own, as one table
//   addrbook-bench --row NAME      one row (what the table's processes run)
//
// Rows: the table fill at 1,000, 10,000 and 50,000 Local contacts against the raw SDK walk
// of the same records; the fill at 10,000 with the host's default logging against the same
// fill with the address book's debug lines switched off; a search keystroke that drops
// 8,889 of 10,000 rows against one pass over the rows; deleting 5,000 Local contacts,
// importing a 20,000-row CSV file and copying 250 SIM contacts to Local against a bare
// worker doing the same SDK calls with the same per-record emit and wait, and for reference
// against the same SDK calls alone; the GUI thread's longest stall during the import; the
// SDK's cost per add for the last 1,000 of 20,000 records against the first 1,000; opening
// the picker on 5,000 Local contacts in 20 groups, 1,000 ungrouped, 250 SIM and 500 card
// contacts against the raw SDK reads and one plain QTreeWidget fill of the same nodes;
// reading an 8000 x 6000 JPEG for the photo editor against the image reader decoding it at
// the same reduced size, with the row's peak memory; the peak memory with 10,000 contacts
// shown.
//
// Each row repeats its operation and its floor REPEATS times in turn in the same process;
// its ratio is the median of the runs' ratios, its times the medians of the runs' times.
// Every process runs with the host's default logging, its stderr thrown away.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImageReader>
#include <QImageWriter>
#include <QFile>
#include <QHash>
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
#include "HostInterfaceIds.h"
#include "INotifyService.h"
#include "Startup.h"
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

// The median of the runs' ratios of the operation's time to the floor's.
double medianRatio(const std::vector<double>& listMs, const std::vector<double>& listFloorMs)
{
    std::vector<double> listRatios;
    for (size_t i = 0; i < listMs.size() && i < listFloorMs.size(); ++i) {
        if (listFloorMs[i] > 0)
            listRatios.push_back(listMs[i] / listFloorMs[i]);
    }
    return median(listRatios);
}

// Runs the event loop until done() holds: checked whenever the loop has handled what came
// in, and every millisecond.
void spinUntil(const std::function<bool()>& done)
{
    if (done())
        return;
    QEventLoop loop;
    const auto fnCheck = [&]() {
        if (done())
            loop.quit();
    };
    QTimer timerCheck;
    timerCheck.setInterval(1);
    QObject::connect(&timerCheck, &QTimer::timeout, &loop, fnCheck);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     fnCheck);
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

// Before records 0, 200, 400, ... the open transaction is ended and a new one begun, as the
// plug-in's batches do.
void renewTransactionBefore(int iIndex, int iMemory)
{
    if (iIndex % 200 != 0)
        return;
    KRVO_PBSrv_EndTransaction(iMemory);
    KRVO_PBSrv_BeginTransaction(iMemory);
}

// Does each record's SDK work on its own thread, emits a queued signal and waits until the
// GUI thread has answered, renewing its transaction every 200 records, as the plug-in's batch
// worker does.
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
            renewTransactionBefore(i, m_iMemory);
            m_fnRecordWork(i);
            m_bAnswered = false;
            emit recordDone(i);
            m_condition.wait(lock, [this]() { return m_bAnswered; });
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
    // Its end reaches the GUI thread as the plug-in's worker's does.
    QObject::connect(&worker, &QThread::finished, &worker, []() {});
    return timeMs([&]() {
        worker.start();
        spinUntil([&]() { return worker.isFinished(); });
        worker.wait();
    });
}

// The same SDK work alone: on the calling thread, in transactions of 200 records.
double sdkAloneMs(int iMemory, int iCount, const std::function<void(int)>& fnRecordWork)
{
    return timeMs([&]() {
        KRVO_PBSrv_BeginTransaction(iMemory);
        for (int i = 0; i < iCount; ++i) {
            renewTransactionBefore(i, iMemory);
            fnRecordWork(i);
        }
        KRVO_PBSrv_EndTransaction(iMemory);
    });
}

std::vector<int> storedIds(int iMemory)
{
    std::vector<int> listIds;
    KRVO_HANDLE hSet = nullptr;
    KRVO_PBSrv_BeginTransaction(iMemory);
    if (KRVO_PBSrv_GetAddrRecList(iMemory, &hSet) == KRVO_OK && KRVO_PBSrv_AddrRecordSet_MoveFirst(hSet) == KRVO_OK) {
        do {
            int iId = 0;
            KRVO_PBSrv_AddrRecordSet_GetID(hSet, &iId);
            listIds.push_back(iId);
        } while (KRVO_PBSrv_AddrRecordSet_MoveNext(hSet) == KRVO_OK);
    }
    KRVO_PBSrv_AddrRecordSet_Release(hSet);
    KRVO_PBSrv_EndTransaction(iMemory);
    return listIds;
}

void deleteAll(int iMemory)
{
    const std::vector<int> listIds = storedIds(iMemory);
    KRVO_PBSrv_BeginTransaction(iMemory);
    for (int iId : listIds)
        KRVO_PBSrv_DelAddrRec(iId, iMemory);
    KRVO_PBSrv_EndTransaction(iMemory);
}

// The values of the keys of the record a set stands on.
std::vector<std::u16string> setValues(KRVO_HANDLE hSet, const std::vector<std::string>& listKeys)
{
    std::vector<std::u16string> listValues;
    for (const std::string& strKey : listKeys) {
        char16_t* pszValue = nullptr;
        KRVO_PBSrv_AddrRecordSet_GetValue(hSet, strKey.c_str(), &pszValue);
        listValues.emplace_back(pszValue ? pszValue : u"");
        delete[] pszValue;
    }
    return listValues;
}

// The values of the keys of the memory's records with the ids, each record read by its id.
std::vector<std::vector<std::u16string>> readValuesById(int iMemory, const std::vector<int>& listIds,
                                                        const std::vector<std::string>& listKeys)
{
    std::vector<std::vector<std::u16string>> listRows;
    KRVO_PBSrv_BeginTransaction(iMemory);
    for (int iId : listIds) {
        KRVO_HANDLE hRecord = nullptr;
        if (KRVO_PBSrv_GetAddrRecord(iId, iMemory, &hRecord) != KRVO_OK)
            continue;
        std::vector<std::u16string> listValues;
        for (const std::string& strKey : listKeys) {
            char16_t* pszValue = nullptr;
            KRVO_PBSrv_AddrRecord_GetValue(hRecord, strKey.c_str(), &pszValue);
            listValues.emplace_back(pszValue ? pszValue : u"");
            delete[] pszValue;
        }
        KRVO_PBSrv_AddrRecord_Release(hRecord);
        listRows.push_back(std::move(listValues));
    }
    KRVO_PBSrv_EndTransaction(iMemory);
    return listRows;
}

// The rows' values (in the order of listFromKeys) in the order of listToKeys, empty for a key
// the rows do not have.
std::vector<std::vector<std::u16string>> valuesForKeys(const std::vector<std::vector<std::u16string>>& listRows,
                                                       const std::vector<std::string>& listFromKeys,
                                                       const std::vector<std::string>& listToKeys)
{
    std::vector<std::vector<std::u16string>> listMapped;
    listMapped.reserve(listRows.size());
    for (const std::vector<std::u16string>& listValues : listRows) {
        std::vector<std::u16string> listTo(listToKeys.size());
        for (size_t t = 0; t < listToKeys.size(); ++t) {
            const auto found = std::find(listFromKeys.begin(), listFromKeys.end(), listToKeys[t]);
            const size_t f = size_t(found - listFromKeys.begin());
            if (found != listFromKeys.end() && f < listValues.size())
                listTo[t] = listValues[f];
        }
        listMapped.push_back(std::move(listTo));
    }
    return listMapped;
}

// A floor's run, then the SDK reads that end a batch in the window: the memory it shows then
// (the one written to) read again for the table. The tree's captions show no record counts,
// so the window reads no other memory. The run's argument is evaluated before the reads.
double withEndOfRunReads(double dRunMs, int iShownMemory)
{
    return dRunMs + timeMs([&]() { rawWalk(iShownMemory); });
}

// The picker's floor: the raw reads of every memory and group, then one fill of a plain tree
// with the nodes of treeNodes.
double pickerFloorMs(const QTreeWidget& treeNodes)
{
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
        for (int t = 0; t < treeNodes.topLevelItemCount(); ++t)
            tree.addTopLevelItem(treeNodes.topLevelItem(t)->clone());
    });
    return dReads + dFill;
}

// A record of the memory with the values of the keys, added through the raw SDK.
void addValues(int iMemory, const std::vector<std::string>& listKeys, const std::vector<std::u16string>& listValues)
{
    KRVO_HANDLE hRecord = nullptr;
    KRVO_PBSrv_CreateAddrRecord(iMemory, &hRecord);
    for (size_t f = 0; f < listKeys.size() && f < listValues.size(); ++f)
        KRVO_PBSrv_AddrRecord_SetValue(hRecord, listKeys[f].c_str(), listValues[f].c_str());
    int iId = -1;
    KRVO_PBSrv_AddAddrRec(hRecord, &iId);
    KRVO_PBSrv_AddrRecord_Release(hRecord);
}

// Stands in for the host's notify service, which takes the window's messages: without one
// the window warns for every number it announces, which the host never does.
class BenchNotifyService : public QObject, public INotifyService
{
    Q_OBJECT
    Q_INTERFACES(INotifyService)

public:
    void Release() override {}
    int GetLastError() override { return 0; }
    bool AddListener(INotify*) override { return true; }
    bool RemoveListener(INotify*) override { return true; }
    void Broadcast(unsigned int, unsigned int, unsigned int) override {}
    void Push(unsigned int, unsigned int, unsigned int) override {}
};

// Records the largest gap between the ticks of a timer on the GUI thread while it runs.
class StallMeter
{
public:
    static constexpr int TICK_MS = 5;

    StallMeter()
    {
        m_timer.setInterval(TICK_MS);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            m_dLongestMs = std::max(m_dLongestMs, m_clock.nsecsElapsed() / 1e6);
            m_clock.restart();
        });
    }

    void Start()
    {
        m_dLongestMs = 0;
        m_clock.start();
        m_timer.start();
    }

    // The longest gap since Start(), the last one (up to now) included.
    double Stop()
    {
        m_timer.stop();
        return std::max(m_dLongestMs, m_clock.nsecsElapsed() / 1e6);
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_dLongestMs = 0;
};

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

    double FillLocalMs() { return FillMs(m_pWindow->GetLocalRoot()); }

    double FillMs(QTreeWidgetItem* pnode)
    {
        return timeMs([&]() {
            m_pWindow->UpdateTableRecords(pnode);
            WaitForFill();
        });
    }

    void ShowSim() { FillMs(m_pWindow->GetSimRoot()); }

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

    void ClearSearch()
    {
        m_pWindow->OnTextEdited(QString());
        WaitForFill();
    }

    double DeleteAllShownMs()
    {
        m_pWindow->m_ptableContacts->selectAll();
        return timeMs([&]() {
            m_pWindow->OnButtonClickedDeleteContact();
            WaitForBatch();
        });
    }

    double CopyAllShownToLocalMs()
    {
        m_pWindow->m_ptableContacts->selectAll();
        return timeMs([&]() {
            m_pWindow->OnClickCopyToLocal();
            WaitForBatch();
        });
    }

    // The import's time; dStallMs gets the GUI thread's longest stall during it.
    double ImportMs(const QString& strPath, double& dStallMs)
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
        StallMeter stall;
        stall.Start();
        const double dMs = timeMs([&]() {
            m_pWindow->OnClickImport();
            WaitForBatch();
        });
        dStallMs = stall.Stop();
        return dMs;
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

// What a row's process reports, one line per figure: its key ("" for the row's main figure),
// the operation's time and its floor in ms, their ratio (the median of the runs' ratios) and
// extras.
void report(const char* pszKey, double dMs, double dFloorMs, double dRatio, const QString& strNote = QString())
{
    std::printf("RESULT\t%s\t%.2f\t%.2f\t%.3f\t%s\n", pszKey, dMs, dFloorMs, dRatio, qUtf8Printable(strNote));
    std::fflush(stdout);
}

// The times of a batch row's runs: the window's, the bare worker's and the SDK calls alone.
struct BatchRuns {
    std::vector<double> listWindow;
    std::vector<double> listWorker;
    std::vector<double> listSdk;

    void Report(const QString& strNote) const
    {
        report("", median(listWindow), median(listWorker), medianRatio(listWindow, listWorker), strNote);
        report("sdk", median(listWindow), median(listSdk), medianRatio(listWindow, listSdk));
    }
};

// Both floors of a batch of adds to Local: dBeforeMs (the SDK work before the run) plus the
// run and the reads that end it, done by the bare worker and by the SDK calls alone. Local is
// emptied after each.
void addFloors(BatchRuns& runs, double dBeforeMs, int iRows, const std::function<void(int)>& fnAdd)
{
    runs.listWorker.push_back(dBeforeMs + withEndOfRunReads(bareBatchMs(PB_MEM_LOCAL, iRows, fnAdd), PB_MEM_LOCAL));
    deleteAll(PB_MEM_LOCAL);
    runs.listSdk.push_back(dBeforeMs + withEndOfRunReads(sdkAloneMs(PB_MEM_LOCAL, iRows, fnAdd), PB_MEM_LOCAL));
    deleteAll(PB_MEM_LOCAL);
}

int rowFill(int iCount)
{
    fillMemory(PB_MEM_LOCAL, iCount);
    AddrBookBench bench;
    if (!bench.BuildWindow())
        return 1;
    std::vector<double> listRaw;
    std::vector<double> listFill;
    int iRecords = 0;
    for (int i = 0; i < REPEATS; ++i) {
        listRaw.push_back(timeMs([&]() { iRecords = rawWalk(PB_MEM_LOCAL); }));
        listFill.push_back(bench.FillLocalMs());
    }
    const int iRows = bench.Rows();
    report("", median(listFill), median(listRaw), medianRatio(listFill, listRaw),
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
    report("", median(listDefault), median(listOff), medianRatio(listDefault, listOff));
    bench.DestroyWindow();
    return 0;
}

int rowSearch()
{
    fillMemory(PB_MEM_LOCAL, 10000);
    AddrBookBench bench;
    if (!bench.BuildWindow())
        return 1;
    std::vector<double> listPass;
    std::vector<double> listKeystroke;
    int iRows = 0;
    for (int i = 0; i < REPEATS; ++i) {
        bench.FillLocalMs();
        listPass.push_back(bench.OnePassMs(QStringLiteral("Contact 1")));
        listKeystroke.push_back(bench.KeystrokeMs(QStringLiteral("Contact "), QStringLiteral("Contact 1")));
        iRows = bench.Rows();
        if (iRows != 1111)
            break;
        bench.ClearSearch();
    }
    report("", median(listKeystroke), median(listPass), medianRatio(listKeystroke, listPass),
           QStringLiteral("%1 rows dropped").arg(10000 - iRows));
    bench.DestroyWindow();
    return iRows == 1111 ? 0 : 1;
}

int rowDelete()
{
    constexpr int kCount = 5000;
    const std::vector<std::string> listKeys = profileKeys(PB_MEM_LOCAL);
    AddrBookBench bench;
    if (!bench.BuildWindow())
        return 1;
    BatchRuns runs;
    int iLeft = 0;
    const auto fnDelete = [](const std::vector<int>& listIds) {
        return [&listIds](int i) { KRVO_PBSrv_DelAddrRec(listIds[size_t(i)], PB_MEM_LOCAL); };
    };
    for (int r = 0; r < REPEATS && iLeft == 0; ++r) {
        // Both floors: each selected record read by its id (the window announces its numbers),
        // each one deleted, the reads that end the run.
        const auto fnRead = [&listKeys](const std::vector<int>& listIds) {
            return timeMs([&]() { readValuesById(PB_MEM_LOCAL, listIds, listKeys); });
        };
        const std::vector<int> listWorkerIds = fillMemory(PB_MEM_LOCAL, kCount);
        const double dWorkerRead = fnRead(listWorkerIds);
        runs.listWorker.push_back(
            dWorkerRead + withEndOfRunReads(bareBatchMs(PB_MEM_LOCAL, kCount, fnDelete(listWorkerIds)), PB_MEM_LOCAL));
        const std::vector<int> listSdkIds = fillMemory(PB_MEM_LOCAL, kCount);
        const double dSdkRead = fnRead(listSdkIds);
        runs.listSdk.push_back(
            dSdkRead + withEndOfRunReads(sdkAloneMs(PB_MEM_LOCAL, kCount, fnDelete(listSdkIds)), PB_MEM_LOCAL));
        fillMemory(PB_MEM_LOCAL, kCount);
        bench.FillLocalMs();
        runs.listWindow.push_back(bench.DeleteAllShownMs());
        iLeft = int(storedIds(PB_MEM_LOCAL).size());
    }
    runs.Report(QStringLiteral("%1 left").arg(iLeft));
    bench.DestroyWindow();
    return iLeft == 0 ? 0 : 1;
}

// The SDK's parse of the import file (columns Name, mobile, work, Email) into rows of the
// Local profile's values, in the order of listKeys.
std::vector<std::vector<std::u16string>> parseImportFile(const QString& strPath,
                                                         const std::vector<std::string>& listKeys)
{
    std::vector<std::vector<std::u16string>> listRows;
    std::vector<int> listMap(listKeys.size(), -1);
    for (size_t f = 0; f < listKeys.size(); ++f)
        listMap[f] = listKeys[f] == "Name" ? 0 : listKeys[f] == "mobile" ? 1
                   : listKeys[f] == "work" ? 2 : listKeys[f] == "Email" ? 3 : -1;
    KRVO_HANDLE hSet = nullptr;
    const std::u16string strSdkPath = strPath.toStdU16String();
    if (KRVO_PBSrv_ImportFromFile(strSdkPath.c_str(), listMap.data(), PB_MEM_LOCAL, &hSet) == KRVO_OK
        && KRVO_PBSrv_AddrRecordSet_MoveFirst(hSet) == KRVO_OK) {
        do
            listRows.push_back(setValues(hSet, listKeys));
        while (KRVO_PBSrv_AddrRecordSet_MoveNext(hSet) == KRVO_OK);
    }
    KRVO_PBSrv_AddrRecordSet_Release(hSet);
    return listRows;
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
    const std::vector<std::string> listKeys = profileKeys(PB_MEM_LOCAL);

    AddrBookBench bench;
    if (!bench.BuildWindow())
        return 1;
    BatchRuns runs;
    std::vector<double> listStall;
    int iStored = kCount;
    for (int r = 0; r < REPEATS && iStored == kCount; ++r) {
        // Both floors: the SDK's parse of the file, each record added, the reads that end the run.
        std::vector<std::vector<std::u16string>> listRows;
        const double dParse = timeMs([&]() { listRows = parseImportFile(strPath, listKeys); });
        addFloors(runs, dParse, int(listRows.size()),
                  [&](int i) { addValues(PB_MEM_LOCAL, listKeys, listRows[size_t(i)]); });

        bench.FillLocalMs();
        double dStall = 0;
        runs.listWindow.push_back(bench.ImportMs(strPath, dStall));
        listStall.push_back(dStall);
        iStored = int(storedIds(PB_MEM_LOCAL).size());
        deleteAll(PB_MEM_LOCAL);
    }
    runs.Report(QStringLiteral("%1 stored").arg(iStored));
    const double dStall = median(listStall);
    report("stall", dStall, StallMeter::TICK_MS, dStall / StallMeter::TICK_MS,
           QStringLiteral("longest of all runs %1 ms").arg(*std::max_element(listStall.begin(), listStall.end()),
                                                            0, 'f', 1));
    bench.DestroyWindow();
    return iStored == kCount ? 0 : 1;
}

int rowCopy()
{
    constexpr int kCount = 250;
    // A run takes some 30 ms: more of them steady the median.
    constexpr int kRuns = 3 * REPEATS;
    deleteAll(PB_MEM_SIM);
    fillMemory(PB_MEM_SIM, kCount, "Sim ");
    KRVO_Sim_SetCapacity(PB_MEM_LOCAL, 30000);
    // As the window's copy does, each contact is read with the SIM's fields and every Local
    // field is set, the SIM's values going to the fields of the same keys.
    const std::vector<std::string> listSimKeys = profileKeys(PB_MEM_SIM);
    const std::vector<std::string> listKeys = profileKeys(PB_MEM_LOCAL);
    const std::vector<int> listSimIds = storedIds(PB_MEM_SIM);

    AddrBookBench bench;
    if (!bench.BuildWindow())
        return 1;
    BatchRuns runs;
    int iCopied = 0;
    for (int r = 0; r < kRuns; ++r) {
        // Both floors: each selected SIM record read by its id, each one added to Local, the
        // reads that end the run.
        std::vector<std::vector<std::u16string>> listRows;
        const double dRead = timeMs([&]() {
            listRows = valuesForKeys(readValuesById(PB_MEM_SIM, listSimIds, listSimKeys), listSimKeys, listKeys);
        });
        addFloors(runs, dRead, int(listRows.size()),
                  [&](int i) { addValues(PB_MEM_LOCAL, listKeys, listRows[size_t(i)]); });

        bench.ShowSim();
        runs.listWindow.push_back(bench.CopyAllShownToLocalMs());
        iCopied = int(storedIds(PB_MEM_LOCAL).size());
        deleteAll(PB_MEM_LOCAL);
        if (iCopied != kCount)
            break;
    }
    runs.Report(QStringLiteral("%1 copied").arg(iCopied));
    bench.DestroyWindow();
    return iCopied == kCount ? 0 : 1;
}

// Adds 20,000 records to an empty Local memory in transactions of 200; returns the time of
// the first 1,000 adds and sets dLastMs to that of the last 1,000.
double timeFirstAndLastAdds(double& dLastMs)
{
    constexpr int kCount = 20000;
    constexpr int kTimed = 1000;
    double dFirstMs = 0;
    const auto fnAdds = [](int iFrom, int iTo) {
        for (int i = iFrom; i < iTo; ++i) {
            renewTransactionBefore(i, PB_MEM_LOCAL);
            const std::string strN = std::to_string(i);
            addRecord(PB_MEM_LOCAL, {{"Name", "Contact " + strN}, {"mobile", "0170" + strN},
                                     {"work", "030" + strN}, {"Email", "c" + strN + "@example.org"}});
        }
    };
    KRVO_PBSrv_BeginTransaction(PB_MEM_LOCAL);
    dFirstMs = timeMs([&]() { fnAdds(0, kTimed); });
    fnAdds(kTimed, kCount - kTimed);
    dLastMs = timeMs([&]() { fnAdds(kCount - kTimed, kCount); });
    KRVO_PBSrv_EndTransaction(PB_MEM_LOCAL);
    return dFirstMs;
}

int rowSdkAdd()
{
    std::vector<double> listFirst;
    std::vector<double> listLast;
    int iStored = 0;
    for (int r = 0; r < REPEATS; ++r) {
        deleteAll(PB_MEM_LOCAL);
        KRVO_Sim_SetCapacity(PB_MEM_LOCAL, 20000);
        double dLast = 0;
        listFirst.push_back(timeFirstAndLastAdds(dLast));
        listLast.push_back(dLast);
        iStored = int(storedIds(PB_MEM_LOCAL).size());
    }
    report("", median(listLast), median(listFirst), medianRatio(listLast, listFirst),
           QStringLiteral("%1 stored, ms per 1,000 adds").arg(iStored));
    return iStored == 20000 ? 0 : 1;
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
    std::vector<double> listFloor;
    int iNodes = 0;
    for (int i = 0; i < REPEATS; ++i) {
        QTreeWidget treeCopy;
        listOpen.push_back(bench.OpenPickerMs(treeCopy));
        iNodes = 0;
        for (int t = 0; t < treeCopy.topLevelItemCount(); ++t)
            iNodes += AddrBookBench::CountNodes(treeCopy.topLevelItem(t));
        listFloor.push_back(pickerFloorMs(treeCopy));
    }
    report("", median(listOpen), median(listFloor), medianRatio(listOpen, listFloor),
           QStringLiteral("%1 nodes").arg(iNodes));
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
    report("", median(listRead), median(listFloor), medianRatio(listRead, listFloor),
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
    BenchNotifyService notifyService;
    Startup::DefaultPluginContainer()->RegisterPlugin(QString::fromLatin1(HostPluginId::NotifyService),
                                                      &notifyService, HostPluginFlags::NotifyService);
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
    if (strRow == QLatin1String("copy"))
        return rowCopy();
    if (strRow == QLatin1String("sdk-add"))
        return rowSdkAdd();
    if (strRow == QLatin1String("picker"))
        return rowPicker();
    if (strRow == QLatin1String("picture"))
        return rowPicture(dir.path());
    std::fprintf(stderr, "unknown row %s\n", qUtf8Printable(strRow));
    return 1;
}

struct Row {
    const char* pszRow; // the process that measures it
    const char* pszKey; // which of its figures
    const char* pszOperation;
    const char* pszFloor;
    const char* pszTarget;
    double dTarget; // > 0: the highest ratio; < 0: the longest time in ms (-value); 0: none
};

struct Figure {
    double dMs = 0;
    double dFloorMs = 0;
    double dRatio = 0;
    QString strNote;
};

// Runs one row's process; its figures by key, none when it failed.
QHash<QString, Figure> runRowProcess(const QString& strProgram, const char* pszRow, int& iExitCode)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    process.setProcessEnvironment(environment);
    process.start(strProgram, {QStringLiteral("--row"), QString::fromLatin1(pszRow)});
    process.waitForFinished(-1);
    iExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    QHash<QString, Figure> hashFigures;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> listFields = line.split('\t');
        if (listFields.size() < 6 || listFields.at(0) != "RESULT")
            continue;
        hashFigures.insert(QString::fromUtf8(listFields.at(1)),
                           Figure{listFields.at(2).toDouble(), listFields.at(3).toDouble(),
                                  listFields.at(4).toDouble(), QString::fromUtf8(listFields.at(5))});
    }
    if (iExitCode != 0)
        hashFigures.clear();
    return hashFigures;
}

int runTable(const QString& strProgram)
{
    const Row listRows[] = {
        {"fill-1000", "", "table fill, 1,000 Local", "raw SDK walk", "-", 0},
        {"fill-10000", "", "table fill, 10,000 Local", "raw SDK walk", "<= 1.6", 1.6},
        {"logging", "", "table fill, 10,000, host's default logging", "same fill, logging off", "<= 1.1", 1.1},
        {"fill-50000", "", "table fill, 50,000", "raw SDK walk", "<= 2.0", 2.0},
        {"search", "", "search keystroke dropping 8,889 of 10,000", "one pass over the rows", "<= 30 ms", -30},
        {"delete", "", "delete 5,000 Local contacts", "bare worker + raw SDK reads and deletes", "<= 1.2", 1.2},
        {"delete", "sdk", "  the same, for reference", "raw SDK reads and deletes alone", "-", 0},
        {"import", "", "import a 20,000-row CSV into Local", "bare worker + raw SDK adds + parse", "<= 1.2", 1.2},
        {"import", "sdk", "  the same, for reference", "raw SDK adds alone + parse", "-", 0},
        {"import", "stall", "  GUI thread's longest stall during the import", "timer interval", "<= 100 ms", -100},
        {"copy", "", "copy 250 SIM contacts to Local", "bare worker + raw SDK reads and adds", "<= 1.2", 1.2},
        {"copy", "sdk", "  the same, for reference", "raw SDK reads and adds alone", "-", 0},
        {"sdk-add", "", "SDK adds 19,001-20,000 into Local", "SDK adds 1-1,000", "<= 1.3", 1.3},
        {"picker", "", "picker open (6,000 Local/20 groups, 250 SIM, 500 card)", "raw SDK reads + plain tree fill", "<= 2.5", 2.5},
        {"picture", "", "photo editor reads an 8000 x 6000 JPEG", "image reader at the reduced size", "<= 1.2", 1.2},
    };
    std::printf("%-56s %10s %10s %7s %9s  %s\n", "operation", "time ms", "floor ms", "ratio",
                "target", "floor; notes");
    int iResult = 0;
    QString strPeak;
    QString strLastRow;
    QHash<QString, Figure> hashFigures;
    int iExitCode = 0;
    for (const Row& row : listRows) {
        if (strLastRow != QLatin1String(row.pszRow)) {
            strLastRow = QLatin1String(row.pszRow);
            hashFigures = runRowProcess(strProgram, row.pszRow, iExitCode);
        }
        const auto found = hashFigures.constFind(QLatin1String(row.pszKey));
        if (found == hashFigures.constEnd()) {
            std::printf("%-56s failed (exit %d)\n", row.pszOperation, iExitCode);
            iResult = 1;
            continue;
        }
        const Figure& figure = found.value();
        const bool bMet = row.dTarget > 0 ? figure.dRatio <= row.dTarget
                          : row.dTarget < 0 ? figure.dMs <= -row.dTarget
                                            : true;
        std::printf("%-56s %10.1f %10.1f %7.2f %9s  %s; %s%s\n", row.pszOperation, figure.dMs,
                    figure.dFloorMs, figure.dRatio, row.pszTarget, row.pszFloor,
                    qUtf8Printable(figure.strNote), bMet ? "" : "  (target not met)");
        std::fflush(stdout);
        if (QLatin1String(row.pszRow) == QLatin1String("fill-10000"))
            strPeak = figure.strNote.section(QStringLiteral("peak "), 1);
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
