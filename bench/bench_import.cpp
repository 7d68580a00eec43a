// Cutting a long name for the SIM, reading the header of large CSV files, importing them.
//
//   addrbook-bench-import                runs every figure, each in a process of its own
//   addrbook-bench-import --cut          (a) a 1,000,000-character name cut to the SIM's 14 bytes
//   addrbook-bench-import --header       (b) the header names of a 16 MiB CSV file, as the window reads them
//   addrbook-bench-import --header-cr    (b) the same file with CR-only line ends
//   addrbook-bench-import --header-line  (b) a 16 MiB file that is one long first line
//   addrbook-bench-import --import       (c) importing the 16 MiB file into Local, and the peak memory
//   addrbook-bench-import --import-short (d) importing 16 MiB of short "name,number" rows into Local
//   addrbook-bench-import --import-utf16 (e) importing 300,000 short UTF-16 rows into Local
//   addrbook-bench-import --import-tiny  (f) the window's import of 16 MiB of "a" rows into Local
//
// Targets: (a) at most 50 ms, (b) at most 100 ms, 500 ms for the one long line (its 16 MiB of
// names take a second call), (c) a peak below 400 MB, (d) a peak of at most 1 GB, (e) the
// import's own memory (peak less the memory before) at most 60 times the file's size, (f) a
// peak of at most 60 times the file's size. The program exits with 1 when a target is missed.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <functional>
#include <vector>

#include "AddrBookBenchSupport.h"
#include "AddrBookDlg.h"
#include "AddrBookLogic.h"
#include "AddrBookUIService.h"
#include "CommonUtils.h"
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
constexpr int UTF16_ROWS = 300000;
constexpr double CUT_TARGET_MS = 50;
constexpr double HEADER_TARGET_MS = 100;
constexpr double LONG_HEADER_TARGET_MS = 500;
constexpr double IMPORT_TARGET_MB = 400;
constexpr double SHORT_ROWS_TARGET_MB = 1000;
constexpr double SIZE_RATIO_TARGET = 60;

// The files the figures read; each is just under 16 MiB but the UTF-16 one.
enum class LargeFile { Export, CrLineEnds, LongFirstLine, ShortRows, Utf16ShortRows, TinyRows };

// Rows of the shape a desktop address book exports.
QByteArray exportRows(const char* pszLineEnd, int& iRows)
{
    QByteArray content("\xEF\xBB\xBF" "First Name,Mobile Phone,Business Phone,E-mail Address,Notes");
    content += pszLineEnd;
    iRows = 0;
    while (true) {
        const QByteArray strN = QByteArray::number(iRows);
        const QByteArray row = "Contact " + strN + ",+49 170 " + strN + ",(030) 123-" + strN + ",c" + strN
            + "@example.org,\"met at the fair, row " + strN + "\"" + pszLineEnd;
        if (content.size() + row.size() > FILE_SIZE)
            break;
        content += row;
        ++iRows;
    }
    return content;
}

QByteArray shortRows(int& iRows)
{
    QByteArray content("Name,Mobile\n");
    for (iRows = 0;; ++iRows) {
        const QByteArray row = "n" + QByteArray::number(iRows) + "," + QByteArray::number(iRows) + "\n";
        if (content.size() + row.size() > FILE_SIZE)
            break;
        content += row;
    }
    return content;
}

QByteArray utf16ShortRows(int& iRows)
{
    QString strText = QStringLiteral("Name,Mobile\r\n");
    for (iRows = 0; iRows < UTF16_ROWS; ++iRows)
        strText += QStringLiteral("a,%1\n").arg(iRows % 1000, 3, 10, QChar(u'0'));
    return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(strText.utf16()), strText.size() * 2);
}

QByteArray largeContent(LargeFile enFile, int& iRows)
{
    iRows = 0;
    switch (enFile) {
    case LargeFile::Export:
        return exportRows("\r\n", iRows);
    case LargeFile::CrLineEnds:
        return exportRows("\r", iRows);
    case LargeFile::LongFirstLine:
        return "Name," + QByteArray(FILE_SIZE - 5, 'x');
    case LargeFile::ShortRows:
        return shortRows(iRows);
    case LargeFile::Utf16ShortRows:
        return utf16ShortRows(iRows);
    case LargeFile::TinyRows:
        // A header "a" and rows "a": the most rows a file of the size can hold.
        iRows = int(FILE_SIZE / 2 - 1);
        return QByteArray("a\n").repeated(int(FILE_SIZE / 2));
    }
    return QByteArray();
}

bool writeLargeCsv(const QString& strPath, LargeFile enFile, int& iRows)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray content = largeContent(enFile, iRows);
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
int runHeader(LargeFile enFile, const char* pszWhat, int iNames, double dTargetMs)
{
    QTemporaryDir dir;
    int iRows = 0;
    if (!useDataFolder(dir) || !writeLargeCsv(largeCsvPath(dir), enFile, iRows))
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
    std::printf("  (b) header of a %.1f MiB file, %-19s %8.2f ms  (%d names; target <= %.0f ms)\n",
                QFileInfo(largeCsvPath(dir)).size() / 1048576.0, pszWhat, dMs, int(listNames.size()),
                dTargetMs);
    pService->unSDKRegisterEvent();
    CAddrBookUIService::Destroy();
    return dMs <= dTargetMs && listNames.size() == iNames ? 0 : 1;
}

struct ImportFigure {
    int iRows = 0;
    qint64 iBytes = 0;
    double dMs = 0;
    double dBeforeMb = 0;
    double dPeakMb = 0;
    bool bImported = false;
};

// The logic's import of the whole file into Local, the columns mapped onto the first fields.
ImportFigure importIntoLocal(LargeFile enFile, const QList<int>& listMap)
{
    ImportFigure figure;
    QTemporaryDir dir;
    if (!useDataFolder(dir) || !writeLargeCsv(largeCsvPath(dir), enFile, figure.iRows))
        return figure;
    figure.iBytes = QFileInfo(largeCsvPath(dir)).size();
    figure.dBeforeMb = peakResidentMb();
    AddrBookLogic* pLogic = AddrBookLogic::Instance();
    QList<AddrBookRecord> listRecords;
    int iResult = -1;
    figure.dMs = timeMs([&]() {
        iResult = pLogic->ImportFromFile(largeCsvPath(dir), listMap, listRecords, PB_MEM_LOCAL);
    });
    figure.dPeakMb = peakResidentMb();
    figure.bImported = iResult == 0 && listRecords.size() == figure.iRows;
    return figure;
}

// Name, mobile, work, e-mail, remark.
int runImport()
{
    const ImportFigure figure = importIntoLocal(LargeFile::Export, {0, 1, 2, -1, 3, 4, -1});
    std::printf("  (c) import of %d rows:                       %8.0f ms  peak %.0f MB (before %.0f MB; target < %.0f MB)\n",
                figure.iRows, figure.dMs, figure.dPeakMb, figure.dBeforeMb, IMPORT_TARGET_MB);
    return figure.bImported && figure.dPeakMb < IMPORT_TARGET_MB ? 0 : 1;
}

int runImportShortRows()
{
    const ImportFigure figure = importIntoLocal(LargeFile::ShortRows, {0, 1, -1, -1, -1, -1, -1});
    std::printf("  (d) import of %d short rows (%.1f MiB):    %8.0f ms  peak %.0f MB (before %.0f MB; target <= %.0f MB)\n",
                figure.iRows, figure.iBytes / 1048576.0, figure.dMs, figure.dPeakMb, figure.dBeforeMb,
                SHORT_ROWS_TARGET_MB);
    return figure.bImported && figure.dPeakMb <= SHORT_ROWS_TARGET_MB ? 0 : 1;
}

int runImportUtf16()
{
    const ImportFigure figure = importIntoLocal(LargeFile::Utf16ShortRows, {0, 1, -1, -1, -1, -1, -1});
    const double dRatio = (figure.dPeakMb - figure.dBeforeMb) * 1048576.0 / double(figure.iBytes);
    std::printf("  (e) import of %d UTF-16 rows (%.1f MiB):    %8.0f ms  peak %.0f MB (before %.0f MB): %.0f times the file (target <= %.0f)\n",
                figure.iRows, figure.iBytes / 1048576.0, figure.dMs, figure.dPeakMb, figure.dBeforeMb,
                dRatio, SIZE_RATIO_TARGET);
    return figure.bImported && dRatio <= SIZE_RATIO_TARGET ? 0 : 1;
}

} // namespace

// The window's import as the user runs it once the columns are mapped: the logic reads the
// file, the batch stores the contacts until Local is full, and the message box is answered.
class AddrBookBench
{
public:
    static bool importFile(AddrBookDlg* pWindow, const QString& strPath, const QList<int>& listMap)
    {
        pWindow->openImportProgress();
        auto pRecords = std::make_unique<AddrBookImportedRecords>();
        const int iResult = pWindow->m_pLogic->ImportFromFile(strPath, listMap, *pRecords, PB_MEM_LOCAL);
        pWindow->finishImport(iResult, PB_MEM_LOCAL, std::move(pRecords), 0);
        while (pWindow->m_bOperationRunning)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return iResult == 0;
    }
};

namespace {

// The one-letter rows into Local, the column mapped onto the name.
int runImportThroughWindow()
{
    ImportFigure figure;
    QTemporaryDir dir;
    if (!useDataFolder(dir) || !writeLargeCsv(largeCsvPath(dir), LargeFile::TinyRows, figure.iRows))
        return 1;
    figure.iBytes = QFileInfo(largeCsvPath(dir)).size();
    CAddrBookUIService* pService = CAddrBookUIService::instance();
    AddrBookDlg* pWindow = pService ? pService->GetWindow() : nullptr;
    if (!pWindow)
        return 1;
    QStringList listTexts;
    CommonUtils::SetMessageBoxHook([&](const MessageBoxCall& call) {
        listTexts.append(call.text);
        return int(QMessageBox::Ok);
    });
    figure.dBeforeMb = peakResidentMb();
    figure.dMs = timeMs([&]() {
        figure.bImported = AddrBookBench::importFile(pWindow, largeCsvPath(dir), {0, -1, -1, -1, -1, -1, -1});
    });
    figure.dPeakMb = peakResidentMb();
    CommonUtils::SetMessageBoxHook({});
    int iCapacity = 0;
    int iStored = 0;
    AddrBookLogic::Instance()->GetAddrCapacity(PB_MEM_LOCAL, iCapacity, iStored);
    const double dTargetMb = SIZE_RATIO_TARGET * double(figure.iBytes) / 1048576.0;
    std::printf("  (f) window import of %d \"a\" rows (%.1f MiB): %8.0f ms  peak %.0f MB (before %.0f MB; %d stored; target <= %.0f MB, 60 times the file)\n",
                figure.iRows, figure.iBytes / 1048576.0, figure.dMs, figure.dPeakMb, figure.dBeforeMb,
                iStored, dTargetMb);
    pService->unSDKRegisterEvent();
    CAddrBookUIService::Destroy();
    return figure.bImported && iStored == iCapacity && listTexts.size() == 1 && figure.dPeakMb <= dTargetMb ? 0 : 1;
}

// Each figure's mode, in the order they are printed.
struct Mode {
    const char* pszName;
    std::function<int()> fnRun;
};

const std::vector<Mode>& modes()
{
    static const std::vector<Mode> listModes{
        {"--cut", runCut},
        {"--header", []() { return runHeader(LargeFile::Export, "CRLF line ends:", 5, HEADER_TARGET_MS); }},
        {"--header-cr", []() { return runHeader(LargeFile::CrLineEnds, "CR line ends:", 5, HEADER_TARGET_MS); }},
        {"--header-line",
         []() { return runHeader(LargeFile::LongFirstLine, "one line:", 2, LONG_HEADER_TARGET_MS); }},
        {"--import", runImport},
        {"--import-short", runImportShortRows},
        {"--import-utf16", runImportUtf16},
        {"--import-tiny", runImportThroughWindow},
    };
    return listModes;
}

} // namespace

int main(int argc, char** argv)
{
    AddrBookBenchSupport::useOffscreenByDefault();
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");

    const QString strMode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!strMode.isEmpty()) {
        QApplication app(argc, argv);
        for (const Mode& mode : modes()) {
            if (strMode == QLatin1String(mode.pszName))
                return mode.fnRun();
        }
        std::fprintf(stderr, "unknown mode %s\n", argv[1]);
        return 2;
    }

    // Each figure in a process of its own, so that the peak memory is the import's.
    int iResult = 0;
    for (const Mode& mode : modes()) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QString::fromLocal8Bit(argv[0]), {QString::fromLatin1(mode.pszName)});
        process.waitForFinished(-1);
        iResult |= process.exitCode();
    }
    return iResult;
}
