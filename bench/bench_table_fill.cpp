// Contact table fill against the raw SDK walk of the same memory.
//
//   addrbook-bench-table-fill            runs N = 10000, then N = 1000
//   addrbook-bench-table-fill --count N  one run with N Local contacts
//
// Each run fills Local through the SDK in a temporary data folder, then times
//  (a) the raw SDK walk of the whole memory: the record set and every value of every field,
//  (b) UpdateTableRecords on the Local node until the fill has ended (OnReadFinished ran),
// and reports (c) the peak resident memory after the fill.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "AddrBookDlg.h"
#include "AddrBookTableWidget.h"
#include "AddrBookThread.h"
#include "AddrBookUIService.h"
#include "krvo_sdk.h"
#include "krvo_sim_control.h"

namespace {

constexpr int DEFAULT_COUNT = 10000;
constexpr int SECOND_COUNT = 1000;
constexpr int REPEATS = 3;

std::u16string utf16(const std::string& strText)
{
    return std::u16string(strText.begin(), strText.end());
}

bool fillLocal(int iCount)
{
    KRVO_Sim_SetCapacity(PB_MEM_LOCAL, iCount + 100);
    KRVO_PBSrv_BeginTransaction(PB_MEM_LOCAL);
    bool bOk = true;
    for (int i = 0; i < iCount && bOk; ++i) {
        KRVO_HANDLE hRecord = nullptr;
        bOk = KRVO_PBSrv_CreateAddrRecord(PB_MEM_LOCAL, &hRecord) == KRVO_OK;
        const std::string strN = std::to_string(i);
        bOk = bOk && KRVO_PBSrv_AddrRecord_SetValue(hRecord, "Name", utf16("Contact " + strN).c_str()) == 0;
        bOk = bOk && KRVO_PBSrv_AddrRecord_SetValue(hRecord, "mobile", utf16("0170" + strN).c_str()) == 0;
        bOk = bOk && KRVO_PBSrv_AddrRecord_SetValue(hRecord, "work", utf16("030" + strN).c_str()) == 0;
        bOk = bOk && KRVO_PBSrv_AddrRecord_SetValue(hRecord, "Email",
                                                    utf16("c" + strN + "@example.org").c_str()) == 0;
        int iId = -1;
        bOk = bOk && KRVO_PBSrv_AddAddrRec(hRecord, &iId) == KRVO_OK;
        KRVO_PBSrv_AddrRecord_Release(hRecord);
    }
    KRVO_PBSrv_EndTransaction(PB_MEM_LOCAL);
    return bOk;
}

// (a): every value of every field of every record, as the reader reads them.
double rawWalkMs(int& iRecords)
{
    PBProfileEntry* pProfile = nullptr;
    int iFields = 0;
    KRVO_PBSrv_GetProfile(PB_MEM_LOCAL, &pProfile, &iFields);
    std::vector<std::string> listKeys;
    for (int f = 0; f < iFields; ++f)
        listKeys.emplace_back(pProfile[f].key);
    KRVO_PBSrv_ProfileRelease(PB_MEM_LOCAL, &pProfile);

    QElapsedTimer timer;
    timer.start();
    KRVO_PBSrv_BeginTransaction(PB_MEM_LOCAL);
    KRVO_HANDLE hSet = nullptr;
    iRecords = 0;
    if (KRVO_PBSrv_GetAddrRecList(PB_MEM_LOCAL, &hSet) == KRVO_OK
        && KRVO_PBSrv_AddrRecordSet_MoveFirst(hSet) == KRVO_OK) {
        do {
            int iId = 0;
            KRVO_PBSrv_AddrRecordSet_GetID(hSet, &iId);
            for (const std::string& strKey : listKeys) {
                char16_t* pszValue = nullptr;
                KRVO_PBSrv_AddrRecordSet_GetValue(hSet, strKey.c_str(), &pszValue);
                // The reader turns each value into a QString as well.
                const QString strValue = QString::fromUtf16(pszValue ? pszValue : u"");
                delete[] pszValue;
            }
            ++iRecords;
        } while (KRVO_PBSrv_AddrRecordSet_MoveNext(hSet) == KRVO_OK);
    }
    KRVO_PBSrv_AddrRecordSet_Release(hSet);
    KRVO_PBSrv_EndTransaction(PB_MEM_LOCAL);
    return timer.nsecsElapsed() / 1e6;
}

// Until the window's current reader has ended and the window handled all it sent; the GUI
// thread waits in its event loop meanwhile, as in the host.
void waitForFill(AddrBookDlg* pWindow)
{
    QPointer<AddrBookThread> pReader = pWindow->GetReadThread();
    QEventLoop loop;
    QTimer timerCheck;
    timerCheck.setInterval(1);
    QObject::connect(&timerCheck, &QTimer::timeout, &loop, [&]() {
        if (!pReader || pReader->isFinished())
            loop.quit();
    });
    timerCheck.start();
    loop.exec();
    // finished() may still be on its way while isFinished() is already true.
    if (pReader)
        pReader->wait();
    QCoreApplication::sendPostedEvents();
}

// (b)
double tableFillMs(AddrBookDlg* pWindow, int& iRows)
{
    QElapsedTimer timer;
    timer.start();
    pWindow->UpdateTableRecords(pWindow->GetLocalRoot());
    waitForFill(pWindow);
    const double dMs = timer.nsecsElapsed() / 1e6;
    iRows = pWindow->GetContactTable() ? pWindow->GetContactTable()->rowCount() : -1;
    return dMs;
}

// (c), in MB.
double peakResidentMb()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

double median(std::vector<double> listValues)
{
    std::sort(listValues.begin(), listValues.end());
    return listValues[listValues.size() / 2];
}

int runOnce(int iCount)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    qputenv("ADDRBOOK_HOST_DATA_DIR", QDir(dir.path()).filePath("host").toUtf8());
    KRVO_Sim_SetDataDirectory(QDir(dir.path()).filePath("sdk").toUtf8().constData());
    if (!fillLocal(iCount)) {
        std::fprintf(stderr, "filling Local with %d contacts failed\n", iCount);
        return 1;
    }

    std::vector<double> listRaw;
    int iRecords = 0;
    for (int i = 0; i < REPEATS; ++i)
        listRaw.push_back(rawWalkMs(iRecords));

    CAddrBookUIService* pService = CAddrBookUIService::instance();
    AddrBookDlg* pWindow = pService ? pService->GetWindow() : nullptr;
    if (!pWindow) {
        std::fprintf(stderr, "the window could not be built\n");
        return 1;
    }
    waitForFill(pWindow);

    std::vector<double> listFill;
    int iRows = 0;
    for (int i = 0; i < REPEATS; ++i)
        listFill.push_back(tableFillMs(pWindow, iRows));
    const double dPeakMb = peakResidentMb();

    const double dRaw = median(listRaw);
    const double dFill = median(listFill);
    std::printf("N = %d\n", iCount);
    std::printf("  (a) raw SDK walk:           %9.1f ms  (%d records)\n", dRaw, iRecords);
    std::printf("  (b) UpdateTableRecords:     %9.1f ms  (%d rows)\n", dFill, iRows);
    std::printf("  b / a:                      %9.2f\n", dFill / dRaw);
    std::printf("  (c) peak resident memory:   %9.1f MB\n", dPeakMb);
    std::fflush(stdout);

    pService->unSDKRegisterEvent();
    CAddrBookUIService::Destroy();
    return iRows == iCount ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window and the SDK log every step; the figures are what this program is for.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");

    const QStringList listArgs = [&]() {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    const int iCountArg = listArgs.indexOf(QStringLiteral("--count"));
    if (iCountArg >= 0 && iCountArg + 1 < listArgs.size()) {
        QApplication app(argc, argv);
        return runOnce(listArgs.at(iCountArg + 1).toInt());
    }

    // Each size in a process of its own, so that the peak memory is that size's.
    int iResult = 0;
    for (int iCount : {DEFAULT_COUNT, SECOND_COUNT}) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QString::fromLocal8Bit(argv[0]),
                      {QStringLiteral("--count"), QString::number(iCount)});
        process.waitForFinished(-1);
        iResult |= process.exitCode();
    }
    return iResult;
}
