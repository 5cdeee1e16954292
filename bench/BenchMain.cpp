// The benchmark main: Google Benchmark's own, with the painting benchmarks'
// application closed before the program ends.

#include "BenchApplication.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    CloseBenchApplication();
    benchmark::Shutdown();
    return 0;
}
