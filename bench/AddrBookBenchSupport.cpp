/*
 * Prepares a benchmark process through environment variables and the SDK simulator's data
 * directory, and reduces its measurements to a median and a peak memory figure.
 */
#include "AddrBookBenchSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include "krvo_sim_control.h"

namespace AddrBookBenchSupport {

void useOffscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool useDataFolder(const QTemporaryDir& dir)
{
    if (!dir.isValid())
        return false;
    // Only paths are handed on, so the caller must keep dir alive while they are used: by default
    // its destructor deletes the folder.
    qputenv("ADDRBOOK_HOST_DATA_DIR", QDir(dir.path()).filePath("host").toUtf8());
    KRVO_Sim_SetDataDirectory(QDir(dir.path()).filePath("sdk").toUtf8().constData());
    return true;
}

double median(std::vector<double> listValues)
{
    // An even count yields the upper middle value, not an average: 1, 2, 3, 4 gives 3.
    std::sort(listValues.begin(), listValues.end());
    return listValues.empty() ? 0 : listValues[listValues.size() / 2];
}

double peakResidentMb()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The kernel gives kB: "VmHWM: 20480 kB" loses its six-character label, its first word is
    // 20480, and the result is 20.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

} // namespace AddrBookBenchSupport
