/*
 * Implements the lists declared in SearchList.h. A per-kind table gives each column's header,
 * width share and alignment. A template base owns the rows, and one subclass per row type turns a
 * row into cell texts and compares two rows by one column. The Make functions hand these out as
 * CSearchList. A dialog reads the layout from the table, the cells through Text, and the row order
 * through Order, which by default runs SortSearchRowsByComparison: the column's Compare, then ties
 * broken by name, object index and row position. Each kind's last sort lives in one global array
 * for the whole run.
 */
#include "SearchList.h"

#include "SearchComparators.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

namespace {

// One column: a Latin-1 header turned into a QString by Header, its share of the width, and
// whether its cells align right (the number columns).
struct SColumn {
    const char* header;
    int share;          // parts of the list's width; the last column takes the rest
    bool rightAligned;
};

// count says how many entries of columns are in use. In every table row, parts is the sum of those
// shares; for constellations it is 88 + 64 + 88 = 240.
struct SListColumns {
    int count;
    int parts;
    SColumn columns[kMaxSearchColumns];
};

// The columns of each kind, in SearchListKind order.
const SListColumns kListColumns[] = {
    {3, 240, {{"Name", 88, false}, {"Abbreviation", 64, false}, {"English name", 88, false}}},
    {2, 216, {{"Name", 128, false}, {"Constellation", 88, false}}},
    {3, 224, {{"Name", 88, false}, {"Constellation", 88, false}, {"Magnitude", 48, true}}},
    {3, 264, {{"Name", 128, false}, {"Constellation", 88, false}, {"Magnitude", 48, true}}},
    {3, 264, {{"Bayer letter", 128, false}, {"Constellation", 88, false}, {"Magnitude", 48, true}}},
    {3, 264, {{"Flamsteed number", 128, false}, {"Constellation", 88, false}, {"Magnitude", 48, true}}},
    {4, 392, {{"Name", 128, false}, {"Type", 128, false}, {"Constellation", 88, false}, {"Magnitude", 48, true}}},
    {4, 392,
     {{"Catalog number", 128, false}, {"Type", 128, false}, {"Constellation", 88, false}, {"Magnitude", 48, true}}},
    {3, 280, {{"Name", 144, false}, {"Constellation", 88, false}, {"Magnitude", 48, true}}},
    {3, 280, {{"Name", 144, false}, {"Constellation", 88, false}, {"Magnitude", 48, true}}},
    {4, 272, {{"Name", 128, false}, {"Begins", 48, false}, {"Ends", 48, false}, {"Maximum", 48, false}}},
    {3, 320, {{"Name", 144, false}, {"Semimajor axis", 88, true}, {"Orbital eccentricity", 88, true}}},
    {3, 320, {{"Name", 144, false}, {"Perihelion distance", 88, true}, {"Orbital eccentricity", 88, true}}},
};
// Adding a kind without a table row fails to compile, but the rows must still be kept in the
// enum's order by hand.
static_assert(std::size(kListColumns) == static_cast<std::size_t>(SearchListKind::Count));

// kind indexes the table directly, so SearchListKind::Count or a cast-in value outside the enum
// would read past its end.
const SListColumns& ColumnsOf(SearchListKind kind)
{
    return kListColumns[static_cast<std::size_t>(kind)];
}

// One sort state per kind, zero-initialised at start to column 0 with every column ascending.
// SearchSortState returns a reference into this array, so a change made by one opening of a list
// is seen by the next.
std::array<SSearchSort, static_cast<std::size_t>(SearchListKind::Count)> g_sortStates;

QString MagnitudeText(double magnitude, int decimals)
{
    return SearchMagnitudeText(magnitude, decimals);
}

// Owns its rows, moved in, and a row number is a position in the vector. At checks no bounds, so
// callers pass 0 to Count() - 1.
template <typename Row>
class CRowList : public CSearchList {
public:
    CRowList(SearchListKind kind, std::vector<Row> rows) : CSearchList(kind), m_rows(std::move(rows)) {}
    int Count() const override { return static_cast<int>(m_rows.size()); }
    int ObjectIndex(int row) const override { return At(row).objectIndex; }
    QString Name(int row) const override { return At(row).name; }

protected:
    const Row& At(int row) const { return m_rows[static_cast<std::size_t>(row)]; }

private:
    std::vector<Row> m_rows;
};

class CConstellationList : public CRowList<SConstellationSearchRow> {
public:
    using CRowList::CRowList;
    QString Text(int row, int column) const override
    {
        const SConstellationSearchRow& r = At(row);
        // Any column after 1 gives the English name.
        return column == 0 ? r.name : (column == 1 ? r.abbreviation : r.englishName);
    }
    // Compares the shown texts, so the order is exactly what the user reads.
    int Compare(int a, int b, int column, const QCollator& collator) const override
    {
        return CompareText(collator, Text(a, column), Text(b, column));
    }
};

class CAsterismList : public CRowList<SAsterismSearchRow> {
public:
    using CRowList::CRowList;
    QString Text(int row, int column) const override
    {
        return column == 0 ? At(row).name : At(row).constellation;
    }
    int Compare(int a, int b, int column, const QCollator& collator) const override
    {
        return CompareText(collator, Text(a, column), Text(b, column));
    }
};

// Planets, the star pages, asteroids and comets: name, constellation,
// magnitude.
class CSearchRowList : public CRowList<SSearchRow> {
public:
    using CRowList::CRowList;
    QString Text(int row, int column) const override
    {
        const SSearchRow& r = At(row);
        if (column == 0)
            return r.name;
        if (column == 1)
            return r.constellation;
        // The three star pages print three decimals with no check for kUnknownMagnitude. Other
        // kinds print one decimal and leave the cell empty at or above kUnknownMagnitude.
        if (IsStarPage())
            return QString::number(r.magnitude, 'f', 3);
        return MagnitudeText(r.magnitude, 1);
    }
    int Compare(int a, int b, int column, const QCollator& collator) const override
    {
        const SSearchRow& ra = At(a);
        const SSearchRow& rb = At(b);
        if (column == 1)
            return CompareText(collator, ra.constellation, rb.constellation);
        // The planet list's two points carry a magnitude beyond every body's:
        // the number order puts them last going up and first going down.
        if (column == 2)
            return CompareNumbers(ra.magnitude, rb.magnitude);
        // The name column picks an order by kind. Planets, StarNames and StarBayerLetters fall to
        // plain collation.
        switch (Kind()) {
        case SearchListKind::StarFlamsteedNumbers:
            return CompareFlamsteedDesignations(collator, ra.name, rb.name);
        case SearchListKind::Asteroids:
            return CompareAsteroidNames(collator, ra.name, rb.name);
        case SearchListKind::Comets:
            return CompareCometNames(collator, ra.name, rb.name);
        default:
            return CompareText(collator, ra.name, rb.name);
        }
    }
    bool HasProperties(int row) const override
    {
        // Only the planet list can refuse. A row whose magnitude is not below kUnknownMagnitude,
        // such as the antisolar point or the Earth's shadow, has no properties.
        return Kind() != SearchListKind::Planets || At(row).magnitude < kUnknownMagnitude;
    }

private:
    bool IsStarPage() const
    {
        return Kind() == SearchListKind::StarNames || Kind() == SearchListKind::StarBayerLetters
               || Kind() == SearchListKind::StarFlamsteedNumbers;
    }
};

class CDsoList : public CRowList<SDsoSearchRow> {
public:
    using CRowList::CRowList;
    QString Text(int row, int column) const override
    {
        const SDsoSearchRow& r = At(row);
        switch (column) {
        case 0:
            return r.name;
        case 1:
            return r.type;
        case 2:
            return r.constellation;
        default:
            return MagnitudeText(r.magnitude, 1);
        }
    }
    int Compare(int a, int b, int column, const QCollator& collator) const override
    {
        const SDsoSearchRow& ra = At(a);
        const SDsoSearchRow& rb = At(b);
        switch (column) {
        case 0:
            // Only the catalogue-number page splits designations into catalogue and number; the
            // names page collates whole names.
            return Kind() == SearchListKind::DsoCatalogNumbers ? CompareDsoDesignations(collator, ra.name, rb.name)
                                                               : CompareText(collator, ra.name, rb.name);
        case 1:
            return CompareText(collator, ra.type, rb.type);
        case 2:
            return CompareText(collator, ra.constellation, rb.constellation);
        default:
            return CompareNumbers(ra.magnitude, rb.magnitude);
        }
    }
    bool StaysLast(int row, int column) const override
    {
        // On the names page, rows with an empty name stay at the bottom in both directions; on the
        // catalogue page they sort like any other.
        return Kind() == SearchListKind::DsoNames && column == 0 && At(row).name.isEmpty();
    }
};

class CMeteorShowerList : public CRowList<SMeteorShowerSearchRow> {
public:
    // Only dateFormat 1 puts the day first; any other value reads the dates month first.
    CMeteorShowerList(std::vector<SMeteorShowerSearchRow> rows, int dateFormat)
        : CRowList(SearchListKind::MeteorShowers, std::move(rows)), m_dayFirst(dateFormat == 1)
    {
    }
    QString Text(int row, int column) const override
    {
        const SMeteorShowerSearchRow& r = At(row);
        switch (column) {
        case 0:
            return r.name;
        case 1:
            return r.begins;
        case 2:
            return r.ends;
        default:
            return r.maximum;
        }
    }
    int Compare(int a, int b, int column, const QCollator& collator) const override
    {
        if (column == 0)
            return CompareText(collator, At(a).name, At(b).name);
        // The date columns compare the shown texts by their first and last two characters. With
        // month first, "08/12" and "08/03" tie on month "08", then "03" goes before "12".
        return CompareShowerDates(collator, Text(a, column), Text(b, column), m_dayFirst);
    }
    // A shower without a name stays last only while sorting by name.
    bool StaysLast(int row, int column) const override { return column == 0 && At(row).name.isEmpty(); }

private:
    bool m_dayFirst;
};

class COrbitPickList : public CRowList<SOrbitPickRow> {
public:
    using CRowList::CRowList;
    QString Text(int row, int column) const override
    {
        const SOrbitPickRow& r = At(row);
        if (column == 0)
            return r.name;
        // Column 1 is the semimajor axis for asteroids and the perihelion distance for comets.
        // Both numbers get 7 decimals for asteroid picks and 6 for comet picks.
        const int decimals = Kind() == SearchListKind::AsteroidPicks ? 7 : 6;
        return QString::number(column == 1 ? r.distance : r.eccentricity, 'f', decimals);
    }
    int Compare(int a, int b, int column, const QCollator& collator) const override
    {
        const SOrbitPickRow& ra = At(a);
        const SOrbitPickRow& rb = At(b);
        if (column == 1)
            return CompareNumbers(ra.distance, rb.distance);
        if (column == 2)
            return CompareNumbers(ra.eccentricity, rb.eccentricity);
        // The name column uses the same name orders as the asteroid and comet searches.
        return Kind() == SearchListKind::AsteroidPicks ? CompareAsteroidNames(collator, ra.name, rb.name)
                                                       : CompareCometNames(collator, ra.name, rb.name);
    }
};

} // namespace

SSearchSort& SearchSortState(SearchListKind kind)
{
    return g_sortStates[static_cast<std::size_t>(kind)];
}

void ResetSearchSortStates()
{
    // The default SSearchSort is column 0 with every direction ascending, the same state as at
    // program start.
    g_sortStates.fill(SSearchSort{});
}

int CSearchList::ColumnCount() const
{
    return ColumnsOf(m_kind).count;
}

QString CSearchList::Header(int column) const
{
    // The column index is not checked; callers keep it below ColumnCount().
    return QString::fromLatin1(ColumnsOf(m_kind).columns[column].header);
}

bool CSearchList::IsRightAligned(int column) const
{
    return ColumnsOf(m_kind).columns[column].rightAligned;
}

int CSearchList::WidthShare(int column) const
{
    return ColumnsOf(m_kind).columns[column].share;
}

int CSearchList::WidthParts() const
{
    return ColumnsOf(m_kind).parts;
}

bool CSearchList::StaysLast(int, int) const
{
    return false;
}

bool CSearchList::HasProperties(int) const
{
    return true;
}

std::vector<int> CSearchList::Order(int column, bool descending, const QCollator& collator) const
{
    // The default for lists that keep no sort keys: a comparison sort over the list's own Compare.
    return SortSearchRowsByComparison(*this, column, descending, collator);
}

void CSearchList::PrepareColumn(int) const {}

QString SearchMagnitudeText(double magnitude, int decimals)
{
    // Written as a negated "<" so that a NaN magnitude also gives an empty cell. For example,
    // 5.234 with 1 decimal gives "5.2".
    if (!(magnitude < kUnknownMagnitude))
        return QString();
    return QString::number(magnitude, 'f', decimals);
}

std::unique_ptr<CSearchList> MakeConstellationList(std::vector<SConstellationSearchRow> rows)
{
    return std::make_unique<CConstellationList>(SearchListKind::Constellations, std::move(rows));
}

std::unique_ptr<CSearchList> MakeAsterismList(std::vector<SAsterismSearchRow> rows)
{
    return std::make_unique<CAsterismList>(SearchListKind::Asterisms, std::move(rows));
}

std::unique_ptr<CSearchList> MakeSearchRowList(SearchListKind kind, std::vector<SSearchRow> rows)
{
    return std::make_unique<CSearchRowList>(kind, std::move(rows));
}

std::unique_ptr<CSearchList> MakeDsoList(SearchListKind kind, std::vector<SDsoSearchRow> rows)
{
    return std::make_unique<CDsoList>(kind, std::move(rows));
}

std::unique_ptr<CSearchList> MakeMeteorShowerList(std::vector<SMeteorShowerSearchRow> rows, int dateFormat)
{
    return std::make_unique<CMeteorShowerList>(std::move(rows), dateFormat);
}

std::unique_ptr<CSearchList> MakeOrbitPickList(SearchListKind kind, std::vector<SOrbitPickRow> rows)
{
    return std::make_unique<COrbitPickList>(kind, std::move(rows));
}

std::vector<int> SortSearchRows(const CSearchList& list, int column, bool descending, const QCollator& collator)
{
    return list.Order(column, descending, collator);
}

std::vector<int> SortSearchRowsByComparison(const CSearchList& list, int column, bool descending,
                                            const QCollator& collator)
{
    std::vector<int> order(static_cast<std::size_t>(list.Count()));
    std::iota(order.begin(), order.end(), 0);
    // An out-of-range column, -1 among them, returns the rows unsorted in the order they came in.
    if (column < 0 || column >= list.ColumnCount())
        return order;
    // Names are read once: the tie-break needs them often.
    std::vector<QString> names(order.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = list.Name(static_cast<int>(i));
    // Each step runs only on a tie: the column's Compare, then the collated names, then the exact
    // names (so "ngc" and "NGC" differ), then the object indices, and last the row numbers. The
    // last step leaves no two rows equal, which makes std::sort's result independent of input
    // order.
    const auto ascending = [&](int a, int b) {
        int r = list.Compare(a, b, column, collator);
        if (r == 0)
            r = collator.compare(names[static_cast<std::size_t>(a)], names[static_cast<std::size_t>(b)]);
        if (r == 0)
            r = names[static_cast<std::size_t>(a)].compare(names[static_cast<std::size_t>(b)]);
        if (r == 0)
            r = list.ObjectIndex(a) - list.ObjectIndex(b);
        if (r == 0)
            r = a - b;
        return r;
    };
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const bool lastA = list.StaysLast(a, column);
        const bool lastB = list.StaysLast(b, column);
        // Decided before the direction is applied, so a row the column keeps last goes after every
        // other row whether the sort is ascending or descending. Among themselves, such rows
        // follow the direction.
        if (lastA != lastB)
            return lastB;
        const int r = ascending(a, b);
        // Reversing the whole chain, tie-breaks included, gives the exact mirror of the ascending
        // order, because no two rows compare equal.
        return descending ? r > 0 : r < 0;
    });
    return order;
}
