// Large asteroid catalogues: synthetic catalogues of 10,000, 100,000 and
// 1,000,000 records in the program's own one-line layout (written once per
// size into a private folder by FormatAsteroidLine), read, brought to a date,
// listed for the search and pick dialogs (and the search dialog opened and
// typed in), and drawn while a 100,000-record
// catalogue is shown (a drag step, and an animation step that moves the date
// by a minute).
//
// Counters: records; heap_per_record, the heap a catalogue holds per record
// once read and brought to a date (glibc's mallinfo2 before and after, mapped
// blocks included: records, names and the result arrays together), and
// results_per_record, the part of it that is the per-date result arrays.

#include "AsteroidCatalog.h"
#include "BenchApplication.h"
#include "ViewEvents.h"
#include "Constants.h"
#include "MinorBodyResults.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "SearchComparators.h"
#include "SearchList.h"
#include "SearchListDlg.h"
#include "SearchListModel.h"
#include "SearchRows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSaveFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdint>
#include <map>
#include <memory>

namespace {

constexpr double kInstant = 2460325.375; // 2024 January 15, 21:00 UT

// A fixed sequence of numbers in [0, 1), the same on every run.
class CSequence {
public:
    double Next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t m_state = 0x9E3779B97F4A7C15ULL;
};

// Main-belt orbits spread over every angle, H from 8 to 20.
QByteArray SyntheticCatalogue(int count)
{
    CSequence random;
    QByteArray text;
    text.reserve(static_cast<qsizetype>(count) * 200);
    for (int i = 0; i < count; ++i) {
        CAsteroidElems record;
        record.m_name = QStringLiteral("Synthetic %1").arg(i + 1);
        record.m_epochYear = 2024;
        record.m_epochMonth = 10;
        record.m_epochDay = 17;
        record.m_meanAnomaly = 360.0 * random.Next();
        record.m_perihelionArg = 360.0 * random.Next();
        record.m_node = 360.0 * random.Next();
        record.m_inclination = 30.0 * random.Next();
        record.m_eccentricity = 0.3 * random.Next();
        record.m_semiMajorAxis = 2.1 + 1.3 * random.Next();
        record.m_absoluteMagnitude = 8.0 + 12.0 * random.Next();
        record.m_slope = 0.15;
        text += FormatAsteroidLine(record);
        text += '\n';
    }
    return text;
}

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// The synthetic catalogue of `count` records, written on first use.
QString CataloguePath(int count)
{
    static std::map<int, QString> paths;
    auto found = paths.find(count);
    if (found != paths.end())
        return found->second;
    const QString path = Folder().filePath(QStringLiteral("Asteroids-%1.txt").arg(count));
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(SyntheticCatalogue(count));
        file.commit();
    }
    paths.emplace(count, path);
    return path;
}

// Bytes in use on the heap, mapped blocks (large arrays) included.
std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void CountHeap(benchmark::State& state, int count)
{
    const std::size_t before = HeapInUse();
    {
        const auto catalogue = std::make_unique<CAsteroidCatalog>(CataloguePath(count));
        catalogue->Update(CLocation(), 0.0, 0.0, 1.0, kInstant, kInstant);
        const std::size_t after = HeapInUse();
        const int records = std::max(catalogue->Count(), 1);
        state.counters["records"] = catalogue->Count();
        state.counters["heap_per_record"] = static_cast<double>(after - before) / records;
        const SMinorBodyResults& results = catalogue->Results();
        const std::size_t resultBytes = results.m_raTopocentric.capacity() * sizeof(double)
            + results.m_decTopocentric.capacity() * sizeof(double) + results.m_magnitude.capacity() * sizeof(float)
            + results.m_distance.capacity() * sizeof(float);
        state.counters["results_per_record"] = static_cast<double>(resultBytes) / records;
    }
}

void BM_AsteroidLoad(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const QString path = CataloguePath(count);
    for (auto _ : state) {
        CAsteroidCatalog catalogue(path);
        benchmark::DoNotOptimize(catalogue.Count());
    }
    state.SetItemsProcessed(state.iterations() * count);
    CountHeap(state, count);
}

void BM_AsteroidUpdate(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CAsteroidCatalog catalogue(CataloguePath(count));
    CLocation place;
    place.Set("Greenwich", 0.0, 0.8984, 0.0, 0.0, 0);
    double jd = kInstant;
    for (auto _ : state) {
        jd += 1.0 / 1440.0;
        catalogue.Update(place, 5.2, -0.37, 0.9837, jd, jd + 69.0 / 86400.0);
        benchmark::DoNotOptimize(catalogue.Results().m_raTopocentric.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["records"] = catalogue.Count();
}

// A document holding the synthetic catalogue as the user's catalogue; with
// `current` its results are of the document's instant, as the chart's update
// leaves them when the asteroids are shown.
COrbeluneDoc& DocumentWith(int count, bool current)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<COrbeluneDoc>> documents;
    std::unique_ptr<COrbeluneDoc>& doc = documents[{count, current}];
    if (!doc) {
        doc = std::make_unique<COrbeluneDoc>();
        doc->m_asteroidCatalog.Reload(CataloguePath(count));
        doc->m_timeUseClock = false;
        doc->SetJulianDate(kInstant);
        if (current) {
            doc->UpdateSun();
            doc->UpdateAsteroids();
        }
    }
    return *doc;
}

// The asteroid search list as its dialog opens it: the rows, the list and
// its first order (by name). Second argument 1: the chart's update already
// brought the catalogue to the instant; 0: it did not (the layer is hidden).
void BM_AsteroidSearchList(benchmark::State& state)
{
    COrbeluneDoc& doc = DocumentWith(static_cast<int>(state.range(0)), state.range(1) != 0);
    const QCollator collator = MakeSearchCollator(QLocale(QLocale::English, QLocale::UnitedStates));
    for (auto _ : state) {
        auto list = MakeMinorBodyList(SearchListKind::Asteroids, MakeAsteroidSearchRows(doc));
        const std::vector<int> order = SortSearchRows(*list, 0, false, collator);
        benchmark::DoNotOptimize(order.data());
        // The rows a first page shows.
        for (int position = 0; position < 40 && position < list->Count(); ++position)
            benchmark::DoNotOptimize(list->Text(order[static_cast<std::size_t>(position)], 1));
    }
    state.counters["records"] = doc.m_asteroidCatalog.Count();
}

// The asteroid pick list (orrery, editors) as its dialog opens it: the
// list and its first order.
void BM_AsteroidPickList(benchmark::State& state)
{
    COrbeluneDoc& doc = DocumentWith(static_cast<int>(state.range(0)), false);
    const QCollator collator = MakeSearchCollator(QLocale(QLocale::English, QLocale::UnitedStates));
    for (auto _ : state) {
        auto list = MakeMinorBodyList(SearchListKind::AsteroidPicks, MakeAsteroidPickRows(doc));
        const std::vector<int> order = SortSearchRows(*list, 0, false, collator);
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["records"] = doc.m_asteroidCatalog.Count();
}

// The asteroid search dialog as Search > Asteroid... opens it over a chart
// that shows the asteroids: built, filled (its first order) and shown with
// its first page painted, then closed.
void BM_AsteroidSearchDialog(benchmark::State& state)
{
    EnsureBenchApplication();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    COrbeluneDoc& doc = DocumentWith(static_cast<int>(state.range(0)), true);
    for (auto _ : state) {
        CSearchListDlg dlg(QStringLiteral("Asteroid Search"),
                           MakeMinorBodyList(SearchListKind::Asteroids, MakeAsteroidSearchRows(doc)),
                           QStringLiteral("As&teroid:"), ButtonsAll);
        dlg.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dlg.Page()->SelectedRow());
    }
    QLocale::setDefault(QLocale::c());
    state.counters["records"] = doc.m_asteroidCatalog.Count();
}

// Typing in the open asteroid list a start that no name has: the view's
// search goes once round every row.
void BM_AsteroidSearchTyping(benchmark::State& state)
{
    EnsureBenchApplication();
    COrbeluneDoc& doc = DocumentWith(static_cast<int>(state.range(0)), true);
    CSearchListDlg dlg(QStringLiteral("Asteroid Search"),
                       MakeMinorBodyList(SearchListKind::Asteroids, MakeAsteroidSearchRows(doc)),
                       QStringLiteral("As&teroid:"), ButtonsAll);
    dlg.show();
    QApplication::processEvents();
    const CSearchListModel& model = *dlg.Page()->Model();
    for (auto _ : state) {
        const QModelIndexList found = model.match(model.index(0, 0), Qt::DisplayRole, QStringLiteral("Zz"), 1,
                                                  Qt::MatchStartsWith | Qt::MatchWrap);
        benchmark::DoNotOptimize(found.size());
    }
    state.counters["records"] = doc.m_asteroidCatalog.Count();
}

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kStep = 12;
constexpr int kMargin = 200;
constexpr int kShownAsteroids = 100000;

// The program as it starts with a user's catalogue of 100,000 asteroids,
// shown without a magnitude limit on an equatorial chart of 120 degrees
// around the ecliptic, where they gather.
struct SShownAsteroids {
    SShownAsteroids()
        : doc([] {
              const QString target = CAsteroidCatalog::GetPath(true);
              QDir().mkpath(QFileInfo(target).absolutePath());
              QFile::remove(target);
              QFile::copy(CataloguePath(kShownAsteroids), target);
              return QStringLiteral(ORBELUNE_SOURCE_DIR "/");
          }())
    {
        doc.OnNewDocument();
        doc.m_timeUseClock = false;
        doc.SetJulianDate(kInstant);
        doc.m_showAsteroids = true;
        doc.m_asteroidsMagLimMode = 0;
        view.SetDocument(&doc);
        view.OnInitialUpdate();
        doc.m_viewFov = 120.0 * kDegToRad;
        doc.m_viewOrientation = 0;
        QResizeEvent resize(QSize(kWidth, kHeight), QSize());
        QApplication::sendEvent(&view, &resize);
        view.SetHorizontalCenter(kPi, 30.0 * kDegToRad);
        view.RequestRender();
        Paint();
    }

    void Paint() { PaintView(view, target); }

    void Mouse(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        SendMouse(view, type, QPointF(x, kHeight / 2), button, buttons);
    }

    COrbeluneDoc doc;
    COrbeluneView view;
    QImage target{1, 1, QImage::Format_RGB32};
};

SShownAsteroids& Shown()
{
    UsePrivateHome();
    return PaintingFixture<SShownAsteroids>();
}

void BM_ShownAsteroidsDragStep(benchmark::State& state)
{
    SShownAsteroids& b = Shown();
    int x = kMargin;
    int direction = 1;
    b.Mouse(QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton);
    for (auto _ : state) {
        if (x + direction * kStep > kWidth - kMargin || x + direction * kStep < kMargin)
            direction = -direction;
        x += direction * kStep;
        b.Mouse(QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton);
        b.Paint();
    }
    b.Mouse(QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton);
    state.counters["records"] = b.doc.m_asteroidCatalog.Count();
    state.counters["drawn"] = b.view.Hits().m_solarHits.count;
}

void BM_ShownAsteroidsAnimationStep(benchmark::State& state)
{
    SShownAsteroids& b = Shown();
    double jd = kInstant;
    for (auto _ : state) {
        jd += 1.0 / 1440.0;
        b.doc.SetJulianDate(jd);
        b.view.RequestRender();
        b.Paint();
    }
    state.counters["records"] = b.doc.m_asteroidCatalog.Count();
    state.counters["drawn"] = b.view.Hits().m_solarHits.count;
}

} // namespace

BENCHMARK(BM_AsteroidLoad)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_AsteroidUpdate)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_AsteroidSearchList)->Args({100000, 1})->Args({1000000, 1})->Args({100000, 0})->Args({1000000, 0})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AsteroidPickList)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AsteroidSearchDialog)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AsteroidSearchTyping)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShownAsteroidsDragStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShownAsteroidsAnimationStep)->Unit(benchmark::kMillisecond)->UseRealTime();
