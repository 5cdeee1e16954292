#include "SystemClock.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace {

qint64 SystemUniversalMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

qint64 SystemSteadyMs()
{
    // One start for the process, so that every reader shares one scale.
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

SClocks& Installed()
{
    static SClocks clocks = SystemClocks();
    return clocks;
}

} // namespace

SClocks SystemClocks()
{
    return SClocks {SystemUniversalMs, SystemSteadyMs};
}

const SClocks& DefaultClocks()
{
    return Installed();
}

void SetDefaultClocks(SClocks clocks)
{
    const SClocks system = SystemClocks();
    if (!clocks.universalMs)
        clocks.universalMs = system.universalMs;
    if (!clocks.steadyMs)
        clocks.steadyMs = system.steadyMs;
    Installed() = std::move(clocks);
}
