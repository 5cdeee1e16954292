// The search box: a typed name found among every star and deep-sky object of
// the shipped catalogues (603,418 stars, 24,900 objects). Each find brings
// the classes it passes to the document's time, as the program does; the
// finder's index is built before the timing starts (the program builds it
// at its first search and keeps it). Also timed on their own: building that index, and
// sorting the longest search list by each of its columns.

#include "FindByText.h"
#include "MessageBox.h"
#include "OrbeluneDoc.h"
#include "SearchComparators.h"
#include "SearchList.h"

#include <benchmark/benchmark.h>

#include <QCollator>
#include <QLocale>

#include <memory>

namespace {

// 2024 January 15, 21:00 UT.
constexpr double kJd = 2460325.375;

// A document holding the shipped fixed catalogues (the user's catalogues
// stay empty: the names timed here are found before them).
std::unique_ptr<COrbeluneDoc> MakeDocument()
{
    SetMessageSink([](const SMessage&) { return static_cast<int>(IDOK); });
    auto doc = std::make_unique<COrbeluneDoc>();
    const QString data = QStringLiteral(ORBELUNE_SOURCE_DIR "/Data");
    doc->SetDefaults();
    doc->SetDefaultPreferences();
    doc->m_starCatalog.Load(data);
    doc->m_dsoCatalog.Load(data);
    doc->m_constellations.LoadNames(data);
    doc->m_constellations.LoadCoordinates(data);
    doc->m_asterisms.LoadNames(data);
    doc->m_asterisms.LoadCoordinates(data);
    doc->SetJulianDate(kJd);
    return doc;
}

COrbeluneDoc& Document()
{
    static std::unique_ptr<COrbeluneDoc> doc = MakeDocument();
    return *doc;
}

void FindName(benchmark::State& state, const char* text)
{
    COrbeluneDoc& doc = Document();
    CObjectFinder finder;
    finder.Prepare(doc);
    const QString name = QString::fromUtf8(text);
    SFoundObject found;
    // The catalogue-number files are read on the first find that asks.
    finder.Find(doc, name, found);
    for (auto _ : state) {
        const bool ok = finder.Find(doc, name, found);
        benchmark::DoNotOptimize(ok);
    }
    if (found.object.type == 0)
        state.SkipWithError("not found");
}

void BM_FindStarByName(benchmark::State& state) { FindName(state, "Betelgeuse"); }
void BM_FindStarByBayer(benchmark::State& state) { FindName(state, "alpha orionis"); }
void BM_FindStarByFlamsteed(benchmark::State& state) { FindName(state, "58 orionis"); }
void BM_FindStarByHipparcosNumber(benchmark::State& state) { FindName(state, "hip 27989"); }
void BM_FindStarByHenryDraperNumber(benchmark::State& state) { FindName(state, "HD 39801"); }
void BM_FindDeepSkyByName(benchmark::State& state) { FindName(state, "Andromeda Galaxy"); }
void BM_FindDeepSkyByDesignation(benchmark::State& state) { FindName(state, "NGC 7000"); }

void BM_BuildFindIndex(benchmark::State& state)
{
    COrbeluneDoc& doc = Document();
    for (auto _ : state) {
        CObjectFinder finder;
        finder.Prepare(doc);
    }
}

} // namespace

BENCHMARK(BM_FindStarByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindStarByBayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindStarByFlamsteed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindStarByHipparcosNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindStarByHenryDraperNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindDeepSkyByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindDeepSkyByDesignation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildFindIndex)->Unit(benchmark::kMillisecond);

namespace {

// The deep-sky sheet's Catalog numbers page: 24,900 rows sorted by each of
// its columns, as a click on a header sorts them.
void BM_SortDeepSkyCatalogNumbers(benchmark::State& state)
{
    COrbeluneDoc& doc = Document();
    const std::unique_ptr<CSearchList> list
        = MakeDsoList(SearchListKind::DsoCatalogNumbers, BuildDsoRows(doc).catalogNumbers);
    const QCollator collator = MakeSearchCollator(QLocale(QLocale::English, QLocale::UnitedStates));
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const std::vector<int> order = SortSearchRows(*list, column, false, collator);
        benchmark::DoNotOptimize(order.data());
    }
}

} // namespace

BENCHMARK(BM_SortDeepSkyCatalogNumbers)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
