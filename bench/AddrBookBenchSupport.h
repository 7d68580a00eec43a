// What the benchmark programs share: the temporary data folder, timing and medians, and
// the peak memory of the process.
#ifndef ADDRBOOKBENCHSUPPORT_H
#define ADDRBOOKBENCHSUPPORT_H

#include <QElapsedTimer>

#include <vector>

class QTemporaryDir;

namespace AddrBookBenchSupport {

// How often a timed step runs; the figure is the median.
constexpr int REPEATS = 5;

// Runs on the offscreen platform unless QT_QPA_PLATFORM names another.
void useOffscreenByDefault();

// Points the host's and the SDK's data at the folder; false when it could not be made.
bool useDataFolder(const QTemporaryDir& dir);

template <typename Work>
double timeMs(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// 0 for no values.
double median(std::vector<double> listValues);

// The process's peak resident memory (VmHWM) in MB, -1 when it cannot be read.
double peakResidentMb();

} // namespace AddrBookBenchSupport

#endif // ADDRBOOKBENCHSUPPORT_H
