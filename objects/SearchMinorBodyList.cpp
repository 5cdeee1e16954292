// The asteroid and comet lists over catalogues of a million records: a row is
// its record's index, its texts are read when they are shown, and a sort
// builds one compact key per row in a pass over the cores and sorts the keys
// there. The keys give the very order SortSearchRowsByComparison gives with
// the list's Compare (the column's order, then the collation of the names,
// then their exact texts, then the record's index):
//
// - the column's part is one unsigned number per row: an asteroid's number
//   (CompareAsteroidNames), a constellation's rank among the constellations'
//   names in the collation, or a magnitude or orbit element as an ordered bit
//   pattern (CompareNumbers, NaN last);
// - the names' collation part holds, for names of printable ASCII characters
//   only, the characters' ranks in the collation, past the start that every
//   such name shares. The ranks are found by the collator itself and kept only
//   when they order every text of one and two such characters exactly as the
//   collator does (no contractions, one weight per character), which is then
//   its order of any text of them. Other names, and every name when the
//   ranks cannot be kept, are compared by the collator (a copy per thread).

#include "SearchList.h"

#include "SearchComparators.h"
#include "SearchRows.h"

#include "Parallel.h"

#include <QCollator>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace {

// Fewer rows than this per thread are keyed and sorted on one.
constexpr std::size_t kMinRowsPerThread = std::size_t{1} << 15;

// Sorts [first, last) in place: quicksort partitions, the parts handed to
// further threads while `threads` allows, each part at the end sorted by
// std::sort. Each thread orders by a comparison makeLess() gives it, a strict
// total order.
template <typename T, typename MakeLess>
void ParallelSort(T* first, T* last, const MakeLess& makeLess, std::size_t threads)
{
    // The sorts copy their comparison often: they get a reference to it.
    const auto order = makeLess();
    const auto less = [&order](const T& a, const T& b) { return order(a, b); };
    const auto count = static_cast<std::size_t>(last - first);
    if (threads <= 1 || count < 2 * kMinRowsPerThread) {
        std::sort(first, last, less);
        return;
    }
    // The median of a few spread samples as the pivot; the rows on either
    // side of it are sorted side by side.
    constexpr std::size_t kSamples = 15;
    T samples[kSamples];
    for (std::size_t k = 0; k < kSamples; ++k)
        samples[k] = first[(count - 1) * k / (kSamples - 1)];
    std::nth_element(samples, samples + kSamples / 2, samples + kSamples, less);
    const T pivot = samples[kSamples / 2];
    T* middle = std::partition(first, last, [&less, &pivot](const T& item) { return less(item, pivot); });
    const std::size_t leftThreads = threads / 2;
    std::thread helper;
    try {
        helper = std::thread([=, &makeLess] { ParallelSort(first, middle, makeLess, leftThreads); });
    } catch (const std::system_error&) {
        ParallelSort(first, middle, makeLess, 1);
    }
    ParallelSort(middle, last, makeLess, threads - leftThreads);
    if (helper.joinable())
        helper.join();
}

// An unsigned number ordered as CompareNumbers orders doubles: -0 as 0, NaN
// after everything.
std::uint64_t NumberKey(double value)
{
    if (std::isnan(value))
        return UINT64_MAX;
    if (value == 0.0)
        value = 0.0;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

// An unsigned number ordered as CompareAsteroidNames orders names by their
// numbers: numbered names by number, then every name without one.
std::uint64_t AsteroidNumberKey(QStringView name)
{
    const qint64 number = AsteroidNumber(name);
    if (number == 0)
        return UINT64_MAX;
    return static_cast<std::uint64_t>(number) ^ (std::uint64_t{1} << 63);
}

// The ranks of the printable ASCII characters (0x20 to 0x7e) in a
// collation, when the sequence of its characters' ranks orders such texts as
// the collation does; rank 0 marks every other character.
struct SAsciiCollation {
    bool usable = false;
    std::array<std::uint8_t, 128> rank{};
};

constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kLastPrintable = 0x7e;

// The order of two texts of printable characters by their ranks from
// position `from` on, the ranks before it being equal: the first rank that
// differs, else the shorter text first.
int CompareRanks(const SAsciiCollation& table, QStringView a, QStringView b, qsizetype from = 0)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = from; i < common; ++i) {
        const int ra = table.rank[a[i].unicode() & 0x7f];
        const int rb = table.rank[b[i].unicode() & 0x7f];
        if (ra != rb)
            return ra < rb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

SAsciiCollation BuildAsciiCollation(const QCollator& collator)
{
    SAsciiCollation table;
    std::vector<QString> characters;
    for (char16_t c = kFirstPrintable; c <= kLastPrintable; ++c)
        characters.emplace_back(QChar(c));
    std::stable_sort(characters.begin(), characters.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    std::uint8_t rank = 1;
    table.rank[characters.front().at(0).unicode()] = rank;
    for (std::size_t i = 1; i < characters.size(); ++i) {
        const int order = collator.compare(characters[i - 1], characters[i]);
        if (order > 0)
            return SAsciiCollation{};
        if (order < 0)
            ++rank;
        table.rank[characters[i].at(0).unicode()] = rank;
    }
    table.usable = true;

    // Every text of one and two characters, in the ranks' order; the
    // collator must agree with each step from one to the next.
    std::vector<QString> texts = characters;
    for (const QString& first : characters) {
        for (const QString& second : characters)
            texts.push_back(first + second);
    }
    std::sort(texts.begin(), texts.end(),
              [&table](const QString& a, const QString& b) { return CompareRanks(table, a, b) < 0; });
    for (std::size_t i = 1; i < texts.size(); ++i) {
        if (Sign(collator.compare(texts[i - 1], texts[i])) != CompareRanks(table, texts[i - 1], texts[i]))
            return SAsciiCollation{};
    }
    return table;
}

// The ranks of a collator's collation, found once per run.
const SAsciiCollation& AsciiCollation(const QCollator& collator)
{
    static std::mutex mutex;
    static std::map<QString, SAsciiCollation> tables;
    const QString key = collator.locale().name() + u'/' + QString::number(collator.caseSensitivity())
                        + QString::number(collator.ignorePunctuation()) + QString::number(collator.numericMode());
    const std::lock_guard<std::mutex> lock(mutex);
    auto found = tables.find(key);
    if (found == tables.end())
        found = tables.emplace(key, BuildAsciiCollation(collator)).first;
    return found->second;
}

// Whether a name is made of printable ASCII characters only.
bool IsPrintableAscii(QStringView name)
{
    return std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c.unicode() >= kFirstPrintable && c.unicode() <= kLastPrintable; });
}

// One row's sort key. Its fields are left unset when made: the keys of a
// million rows are written once, by the threads that build them.
struct SRowKey {
    std::uint64_t column; // the column's order
    std::uint64_t ranks;  // ranks of the name's characters from the shared start on, 7 bits each
    std::uint32_t row;
    std::uint32_t flags;
};

constexpr std::uint32_t kByCollator = 1; // the name compares by the collator
constexpr std::uint32_t kLongName = 2;   // the name has ranks past those of the key

constexpr qsizetype kRanksInKey = 9;

// The order of row keys: the column's order, the names' collation, their
// exact texts, the rows. Each sorting thread has one of its own, with a
// collator of its own (made beforehand on this thread: collators are not
// made or set up on the sorting threads).
class CRowKeyOrder {
public:
    CRowKeyOrder(const CMinorBodyRows& rows, const SAsciiCollation& table, qsizetype sharedStart,
                 const QCollator& collator)
        : m_rows(rows), m_table(table), m_sharedStart(sharedStart), m_collator(collator)
    {
    }

    // Most pairs differ in the column or in the ranks the keys hold.
    bool operator()(const SRowKey& a, const SRowKey& b) const
    {
        if (a.column != b.column)
            return a.column < b.column;
        if (((a.flags | b.flags) & kByCollator) == 0 && a.ranks != b.ranks)
            return a.ranks < b.ranks;
        return ByNames(a, b);
    }

private:
    [[gnu::noinline]] bool ByNames(const SRowKey& a, const SRowKey& b) const
    {
        int order = CompareCollation(a, b);
        if (order == 0)
            order = m_rows.Name(static_cast<int>(a.row)).compare(m_rows.Name(static_cast<int>(b.row)));
        if (order == 0)
            return a.row < b.row;
        return order < 0;
    }

    int CompareCollation(const SRowKey& a, const SRowKey& b) const
    {
        if (((a.flags | b.flags) & kByCollator) != 0)
            return m_collator.compare(m_rows.Name(static_cast<int>(a.row)), m_rows.Name(static_cast<int>(b.row)));
        if (a.ranks != b.ranks)
            return a.ranks < b.ranks ? -1 : 1;
        if (((a.flags | b.flags) & kLongName) == 0)
            return 0;
        return CompareRanks(m_table, m_rows.Name(static_cast<int>(a.row)), m_rows.Name(static_cast<int>(b.row)),
                            m_sharedStart + kRanksInKey);
    }

    const CMinorBodyRows& m_rows;
    const SAsciiCollation& m_table;
    qsizetype m_sharedStart;
    const QCollator& m_collator;
};

// A collator of the same collation, set up here for another thread.
QCollator CopyOfCollator(const QCollator& collator)
{
    QCollator copy(collator.locale());
    copy.setCaseSensitivity(collator.caseSensitivity());
    copy.setIgnorePunctuation(collator.ignorePunctuation());
    copy.setNumericMode(collator.numericMode());
    copy.compare(QStringLiteral("a"), QStringLiteral("b"));
    return copy;
}

// The rows in ascending order of the column's keys (columnKey(row)) and then
// of their names.
template <typename ColumnKey>
std::vector<int> OrderByKeys(const CMinorBodyRows& rows, const QCollator& collator, const ColumnKey& columnKey)
{
    const std::size_t count = static_cast<std::size_t>(rows.Count());
    const std::size_t parts = PartsFor(count, kMinRowsPerThread);
    const SAsciiCollation& table = AsciiCollation(collator);

    // The start every printable name shares, in ranks, with the first of them.
    QString first;
    bool anyPrintable = false;
    for (std::size_t i = 0; table.usable && i < count && !anyPrintable; ++i) {
        first = rows.Name(static_cast<int>(i));
        anyPrintable = IsPrintableAscii(first);
    }
    if (!anyPrintable)
        first.clear();
    // The threads only read it (a QString's non-const access would detach).
    const QStringView firstName(first);
    std::vector<qsizetype> partShared(parts, firstName.size());
    ForEachPart(count, parts, [&](std::size_t part, std::size_t begin, std::size_t end) {
        qsizetype shared = firstName.size();
        for (std::size_t i = begin; i < end; ++i) {
            const QString name = rows.Name(static_cast<int>(i));
            if (!table.usable || !IsPrintableAscii(name))
                continue;
            const qsizetype common = std::min(shared, name.size());
            qsizetype k = 0;
            while (k < common && table.rank[name[k].unicode()] == table.rank[firstName[k].unicode()])
                ++k;
            shared = k;
        }
        partShared[part] = shared;
    });
    const qsizetype sharedStart = anyPrintable ? *std::min_element(partShared.begin(), partShared.end()) : 0;

    const std::unique_ptr<SRowKey[]> keys(new SRowKey[count]);
    ForEachPart(count, parts, [&](std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            SRowKey& key = keys[i];
            const QString name = rows.Name(static_cast<int>(i));
            key.row = static_cast<std::uint32_t>(i);
            key.column = columnKey(static_cast<int>(i), name);
            key.ranks = 0;
            key.flags = 0;
            if (!table.usable || !IsPrintableAscii(name)) {
                key.flags = kByCollator;
                continue;
            }
            for (qsizetype k = 0; k < kRanksInKey; ++k) {
                const qsizetype at = sharedStart + k;
                const std::uint64_t rank = at < name.size() ? table.rank[name[at].unicode()] : 0;
                key.ranks |= rank << (7 * (kRanksInKey - 1 - k));
            }
            if (name.size() > sharedStart + kRanksInKey)
                key.flags = kLongName;
        }
    });
    // ParallelSort asks for a comparison fewer than twice per thread; each
    // gets a collator of its own.
    std::vector<QCollator> collators;
    if (!table.usable || std::any_of(keys.get(), keys.get() + count,
                                     [](const SRowKey& key) { return (key.flags & kByCollator) != 0; })) {
        for (std::size_t k = 0; k < 2 * parts; ++k)
            collators.push_back(CopyOfCollator(collator));
    }
    std::atomic<std::size_t> next{0};
    ParallelSort(
        keys.get(), keys.get() + count,
        [&] {
            const std::size_t k = next++;
            return CRowKeyOrder(rows, table, sharedStart, k < collators.size() ? collators[k] : collator);
        },
        parts);

    std::vector<int> order(count);
    ForEachPart(count, parts, [&](std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            order[i] = static_cast<int>(keys[i].row);
    });
    return order;
}

// A row's constellation (-1 for none) and magnitude.
struct SPlace {
    std::int8_t constellation = -1;
    double magnitude = 0.0;
};

class CMinorBodyList : public CSearchList {
public:
    CMinorBodyList(SearchListKind kind, std::unique_ptr<CMinorBodyRows> rows)
        : CSearchList(kind), m_rows(std::move(rows)), m_count(m_rows->Count())
    {
    }

    int Count() const override { return m_count; }
    int ObjectIndex(int row) const override { return row; }
    QString Name(int row) const override { return m_rows->Name(row); }

    QString Text(int row, int column) const override
    {
        if (column == 0)
            return m_rows->Name(row);
        if (IsPickList()) {
            const int decimals = Kind() == SearchListKind::AsteroidPicks ? 7 : 6;
            return QString::number(column == 1 ? m_rows->OrbitSize(row) : m_rows->Eccentricity(row), 'f', decimals);
        }
        if (column == 1)
            return m_rows->ConstellationName(Constellation(row));
        return SearchMagnitudeText(Magnitude(row), 1);
    }

    int Compare(int a, int b, int column, const QCollator& collator) const override
    {
        if (column == 0) {
            if (Kind() == SearchListKind::Asteroids || Kind() == SearchListKind::AsteroidPicks)
                return CompareAsteroidNames(collator, m_rows->Name(a), m_rows->Name(b));
            return CompareCometNames(collator, m_rows->Name(a), m_rows->Name(b));
        }
        if (IsPickList()) {
            if (column == 1)
                return CompareNumbers(m_rows->OrbitSize(a), m_rows->OrbitSize(b));
            return CompareNumbers(m_rows->Eccentricity(a), m_rows->Eccentricity(b));
        }
        if (column == 1)
            return CompareText(collator, Text(a, 1), Text(b, 1));
        return CompareNumbers(Magnitude(a), Magnitude(b));
    }

    std::vector<int> Order(int column, bool descending, const QCollator& collator) const override
    {
        std::vector<int> order;
        if (column < 0 || column >= ColumnCount()
            || (column == 0 && Kind() != SearchListKind::Asteroids && Kind() != SearchListKind::AsteroidPicks)) {
            // Comet designations keep their comparison: their catalogues
            // are small.
            PrepareColumn(column);
            return SortSearchRowsByComparison(*this, column, descending, collator);
        }
        if (column == 0) {
            order = OrderByKeys(*m_rows, collator, [](int, const QString& name) { return AsteroidNumberKey(name); });
        } else if (IsPickList()) {
            const CMinorBodyRows& rows = *m_rows;
            if (column == 1)
                order = OrderByKeys(rows, collator, [&rows](int i, const QString&) { return NumberKey(rows.OrbitSize(i)); });
            else
                order = OrderByKeys(rows, collator,
                                    [&rows](int i, const QString&) { return NumberKey(rows.Eccentricity(i)); });
        } else {
            PrepareColumn(column);
            if (column == 1) {
                const std::vector<std::uint64_t> ranks = ConstellationRanks(collator);
                order = OrderByKeys(*m_rows, collator, [this, &ranks](int i, const QString&) {
                    return ranks[static_cast<std::size_t>(m_constellations[static_cast<std::size_t>(i)] + 1)];
                });
            } else {
                order = OrderByKeys(*m_rows, collator, [this](int i, const QString&) {
                    return NumberKey(m_magnitudes[static_cast<std::size_t>(i)]);
                });
            }
        }
        if (descending)
            std::reverse(order.begin(), order.end());
        return order;
    }

    void PrepareColumn(int column) const override
    {
        if (IsPickList() || column < 1 || column > 2)
            return;
        // A sort by magnitude needs no constellations.
        const bool constellations = column == 1;
        if (constellations ? !m_constellations.empty() : !m_magnitudes.empty())
            return;
        m_rows->BringAllToDate();
        const auto count = static_cast<std::size_t>(m_count);
        std::vector<std::int8_t> rowConstellations(constellations ? count : 0);
        std::vector<double> magnitudes(count);
        for (std::size_t i = 0; i < count; ++i) {
            int constellation = -1;
            m_rows->Now(static_cast<int>(i), constellations ? &constellation : nullptr, magnitudes[i]);
            if (constellations)
                rowConstellations[i] = KnownConstellation(constellation);
        }
        if (constellations)
            m_constellations = std::move(rowConstellations);
        m_magnitudes = std::move(magnitudes);
    }

private:
    bool IsPickList() const
    {
        return Kind() == SearchListKind::AsteroidPicks || Kind() == SearchListKind::CometPicks;
    }

    // The row's place, asked for once: kept row by row for the rows shown,
    // in an array per column once a whole column was asked for.
    SPlace Place(int row) const
    {
        auto found = m_shown.find(row);
        if (found == m_shown.end()) {
            SPlace place;
            int constellation = -1;
            m_rows->Now(row, &constellation, place.magnitude);
            place.constellation = KnownConstellation(constellation);
            found = m_shown.emplace(row, place).first;
        }
        return found->second;
    }

    std::int8_t KnownConstellation(int constellation) const
    {
        return static_cast<std::int8_t>(
            constellation >= 0 && constellation < m_rows->ConstellationCount() ? constellation : -1);
    }

    int Constellation(int row) const
    {
        return m_constellations.empty() ? Place(row).constellation
                                        : m_constellations[static_cast<std::size_t>(row)];
    }

    double Magnitude(int row) const
    {
        return m_magnitudes.empty() ? Place(row).magnitude : m_magnitudes[static_cast<std::size_t>(row)];
    }

    // Each constellation's place (none first) in the collation of the names,
    // names that collate alike sharing it, indexed by constellation + 1.
    std::vector<std::uint64_t> ConstellationRanks(const QCollator& collator) const
    {
        const int count = m_rows->ConstellationCount();
        std::vector<int> sorted;
        for (int c = -1; c < count; ++c)
            sorted.push_back(c);
        std::vector<QString> names;
        for (int c = -1; c < count; ++c)
            names.push_back(m_rows->ConstellationName(c));
        const auto name = [&names](int c) -> const QString& { return names[static_cast<std::size_t>(c + 1)]; };
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](int a, int b) { return collator.compare(name(a), name(b)) < 0; });
        std::vector<std::uint64_t> ranks(names.size(), 0);
        std::uint64_t rank = 0;
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            if (i > 0 && collator.compare(name(sorted[i - 1]), name(sorted[i])) != 0)
                ++rank;
            ranks[static_cast<std::size_t>(sorted[i] + 1)] = rank;
        }
        return ranks;
    }

    std::unique_ptr<CMinorBodyRows> m_rows;
    int m_count;
    mutable std::unordered_map<int, SPlace> m_shown;
    mutable std::vector<std::int8_t> m_constellations; // -1 none
    mutable std::vector<double> m_magnitudes;
};

} // namespace

std::unique_ptr<CSearchList> MakeMinorBodyList(SearchListKind kind, std::unique_ptr<CMinorBodyRows> rows)
{
    return std::make_unique<CMinorBodyList>(kind, std::move(rows));
}

bool CollatesByCharacterRanks(const QCollator& collator)
{
    return AsciiCollation(collator).usable;
}
