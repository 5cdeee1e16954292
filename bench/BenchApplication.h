#pragma once

#include <QApplication>

// The one application object of the benchmark run, on the offscreen
// platform, for the benchmarks that paint; made by the first that needs it.
inline void EnsureBenchApplication()
{
    static int argc = 1;
    static char name[] = "orbelune_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() != nullptr)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}
