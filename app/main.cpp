#include "OrbeluneApp.h"

#include "MainFrame.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// For the start-up timing tool (tools/time_first_chart.py): with the first
// variable set the program says when its first chart has been painted and
// then ends, once what it loads after the first frame is loaded too; with the
// second it only says so and goes on (the tool watches the screen and ends it).
constexpr char kExitAfterFirstChart[] = "ORBELUNE_EXIT_AFTER_FIRST_CHART";
constexpr char kReportFirstChart[] = "ORBELUNE_REPORT_FIRST_CHART";

void ExitAfterFirstChart(COrbeluneApp& app, const QElapsedTimer& sinceStart, bool exit)
{
    auto done = std::make_shared<bool>(false);
    app.MainFrame()->AddRenderListener([&app, sinceStart, done, exit] {
        if (*done)
            return;
        *done = true;
        std::printf("first chart painted after %.1f ms\n", static_cast<double>(sinceStart.nsecsElapsed()) / 1.0e6);
        std::fflush(stdout);
        if (!exit)
            return;
        // Queued behind the loads the first frame starts, so they finish first.
        QTimer::singleShot(0, &app, [&app] { app.exit(0); });
    });
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    COrbeluneApp app(argc, argv);
    if (!app.InitInstance())
        return app.ExitCode();
    if (qEnvironmentVariableIsSet(kExitAfterFirstChart) || qEnvironmentVariableIsSet(kReportFirstChart))
        ExitAfterFirstChart(app, sinceStart, qEnvironmentVariableIsSet(kExitAfterFirstChart));
    return app.exec();
}
