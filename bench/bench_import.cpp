// Cutting a long name for the SIM, reading the header of a large CSV file, importing it.
//
//   addrbook-bench-import          runs the three figures, each in a process of its own
//   addrbook-bench-import --cut    (a) a 1,000,000-character name cut to the SIM's 14 bytes
//   addrbook-bench-import --header (b) the header names of a 16 MiB CSV file, as the window reads them
//   addrbook-bench-import --import (c) importing that file into Local, and the peak memory
//
// Targets: (a) at most 50 ms, (b) at most 100 ms, (c) a peak below 400 MB. The program
// exits with 1 when a target is missed.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

#include "AddrBookBenchSupport.h"
#include "AddrBookDlg.h"
#include "AddrBookLogic.h"
#include "AddrBookUIService.h"
#include "krvo_sdk.h"

namespace {

using AddrBookBenchSupport::median;
using AddrBookBenchSupport::peakResidentMb;
using AddrBookBenchSupport::REPEATS;
using AddrBookBenchSupport::timeMs;
using AddrBookBenchSupport::useDataFolder;

constexpr int NAME_LENGTH = 1000000;
constexpr int SIM_NAME_BYTES = 14;
constexpr qint64 FILE_SIZE = 16 * 1024 * 1024;
constexpr double CUT_TARGET_MS = 50;
constexpr double HEADER_TARGET_MS = 100;
constexpr double IMPORT_TARGET_MB = 400;

// A file of the shape a desktop address book exports, just under 16 MiB.
bool writeLargeCsv(const QString& strPath, int& iRows)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray content("\xEF\xBB\xBF" "First Name,Mobile Phone,Business Phone,E-mail Address,Notes\r\n");
    iRows = 0;
    while (true) {
        const QByteArray strN = QByteArray::number(iRows);
        const QByteArray row = "Contact " + strN + ",+49 170 " + strN + ",(030) 123-" + strN + ",c" + strN
            + "@example.org,\"met at the fair, row " + strN + "\"\r\n";
        if (content.size() + row.size() > FILE_SIZE)
            break;
        content += row;
        ++iRows;
    }
    return file.write(content) == content.size();
}

QString largeCsvPath(const QTemporaryDir& dir)
{
    return QDir(dir.path()).filePath(QStringLiteral("large.csv"));
}

int runCut()
{
    QTemporaryDir dir;
    if (!useDataFolder(dir))
        return 1;
    AddrBookLogic* pLogic = AddrBookLogic::Instance();
    const QString strName(NAME_LENGTH, QChar(u'a'));
    std::vector<double> listMs;
    QString strCut;
    for (int i = 0; i < REPEATS; ++i)
        listMs.push_back(
            timeMs([&]() { pLogic->GetFieldString(strCut, strName, SIM_NAME_BYTES, PB_MEM_SIM); }));
    const double dMs = median(listMs);
    std::printf("  (a) cut a %d-character name to %d SIM bytes: %8.2f ms  (kept %d characters; target <= %.0f ms)\n",
                NAME_LENGTH, SIM_NAME_BYTES, dMs, int(strCut.length()), CUT_TARGET_MS);
    return dMs <= CUT_TARGET_MS && strCut.length() == SIM_NAME_BYTES ? 0 : 1;
}

// The window's reading of the header, through the service's window.
int runHeader()
{
    QTemporaryDir dir;
    int iRows = 0;
    if (!useDataFolder(dir) || !writeLargeCsv(largeCsvPath(dir), iRows))
        return 1;
    CAddrBookUIService* pService = CAddrBookUIService::instance();
    AddrBookDlg* pWindow = pService ? pService->GetWindow() : nullptr;
    if (!pWindow)
        return 1;
    std::vector<double> listMs;
    QList<QString> listNames;
    for (int i = 0; i < REPEATS; ++i)
        listMs.push_back(
            timeMs([&]() { pWindow->getFileFieldDescription(largeCsvPath(dir), listNames); }));
    const double dMs = median(listMs);
    std::printf("  (b) header of a %.1f MiB file:                 %8.2f ms  (%d names; target <= %.0f ms)\n",
                QFileInfo(largeCsvPath(dir)).size() / 1048576.0, dMs, int(listNames.size()),
                HEADER_TARGET_MS);
    pService->unSDKRegisterEvent();
    CAddrBookUIService::Destroy();
    return dMs <= HEADER_TARGET_MS && listNames.size() == 5 ? 0 : 1;
}

// The logic's import of the whole file into Local's fields: name, mobile, work, e-mail, remark.
int runImport()
{
    QTemporaryDir dir;
    int iRows = 0;
    if (!useDataFolder(dir) || !writeLargeCsv(largeCsvPath(dir), iRows))
        return 1;
    const double dBeforeMb = peakResidentMb();
    AddrBookLogic* pLogic = AddrBookLogic::Instance();
    const QList<int> listMap{0, 1, 2, -1, 3, 4, -1};
    QList<AddrBookRecord> listRecords;
    int iResult = -1;
    const double dMs = timeMs([&]() {
        iResult = pLogic->ImportFromFile(largeCsvPath(dir), listMap, listRecords, PB_MEM_LOCAL);
    });
    const double dPeakMb = peakResidentMb();
    std::printf("  (c) import of %d rows:                       %8.0f ms  peak %.0f MB (before %.0f MB; target < %.0f MB)\n",
                iRows, dMs, dPeakMb, dBeforeMb, IMPORT_TARGET_MB);
    return iResult == 0 && listRecords.size() == iRows && dPeakMb < IMPORT_TARGET_MB ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    AddrBookBenchSupport::useOffscreenByDefault();
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");

    const QString strMode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!strMode.isEmpty()) {
        QApplication app(argc, argv);
        if (strMode == QLatin1String("--cut"))
            return runCut();
        if (strMode == QLatin1String("--header"))
            return runHeader();
        if (strMode == QLatin1String("--import"))
            return runImport();
        std::fprintf(stderr, "unknown mode %s\n", argv[1]);
        return 2;
    }

    // Each figure in a process of its own, so that the peak memory is the import's.
    int iResult = 0;
    for (const char* pszMode : {"--cut", "--header", "--import"}) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QString::fromLocal8Bit(argv[0]), {QString::fromLatin1(pszMode)});
        process.waitForFinished(-1);
        iResult |= process.exitCode();
    }
    return iResult;
}
