// A chart file (".orbelunemap") of any version, read and checked as Open does.
// Beyond "no crash", two properties: a checked chart written out reads back as
// the same checked chart, and a checked chart goes into a document (time,
// place and every member) without fault. Paths are left out of the document
// step: each computes up to 999 positions, which would slow the run without
// reaching any other code.
//
// Seeds (seeds/chart_file): the test fixtures of tests/fixtures/charts and the
// sample maps, copied.

#include "FuzzSupport.h"

#include "ChartArchive.h"
#include "ChartFile.h"

#include <cmath>
#include <cstdlib>

namespace {

// Catalogue sizes the object references and paths are checked against.
constexpr SChartCatalogueCounts kCounts { 500, 300, 200, 100, 40 };

bool Same(const SChartValue& a, const SChartValue& b)
{
    return a.present == b.present
        && (!a.present
            || (a.integer == b.integer && a.text == b.text
                && (a.number == b.number || (std::isnan(a.number) && std::isnan(b.number)))));
}

bool SamePlace(const SChartPlace& a, const SChartPlace& b)
{
    return a.present == b.present
        && (!a.present
            || (a.name == b.name && a.longitude == b.longitude && a.latitude == b.latitude
                && a.timeZone == b.timeZone && a.elevation == b.elevation
                && a.elevationUnit == b.elevationUnit));
}

// Only what the first check kept is compared: a value it took out is written
// as whatever it held and may read back as usable.
void ExpectSameKept(const SChartFile& kept, const SChartFile& again)
{
    for (std::size_t i = 0; i < kept.values.size(); ++i)
        if (kept.values[i].present && !Same(kept.values[i], again.values[i]))
            std::abort();
    if (kept.place.present && !SamePlace(kept.place, again.place))
        std::abort();
    if (kept.julianDate.present && !Same(kept.julianDate, again.julianDate))
        std::abort();
    if (kept.paths != again.paths)
        std::abort();
}

COrbeluneDoc& Document()
{
    static COrbeluneDoc doc;
    return doc;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceMessages();
    Document().SetDefaults();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    CChartArchive in(input.Bytes());
    SChartFile chart;
    if (!ReadChart(in, chart))
        return 0;
    CheckChart(chart, kCounts);

    CChartArchive out;
    WriteChart(out, chart);
    CChartArchive back(out.Bytes());
    SChartFile again;
    if (!ReadChart(back, again))
        std::abort();
    CheckChart(again, kCounts);
    ExpectSameKept(chart, again);

    chart.paths.clear();
    ApplyChart(Document(), chart);
    KeepResult(static_cast<std::size_t>(Document().m_localTime.m_year));
    return 0;
}
