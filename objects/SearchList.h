#pragma once

#include "SearchRows.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class QCollator;

// The search lists' rows, columns and orders, apart from any window: what a
// list shows in each cell and how each column sorts it. The dialogs show a
// CSearchList through CSearchListModel (SearchListModel.h).

// Every list of the Search commands and of the orrery's pick lists. Each kind
// keeps its own sort for the life of the program.
enum class SearchListKind {
    Constellations,
    Asterisms,
    Planets,
    StarNames,
    StarBayerLetters,
    StarFlamsteedNumbers,
    DsoNames,
    DsoCatalogNumbers,
    Asteroids,
    Comets,
    MeteorShowers,
    AsteroidPicks,
    CometPicks,
    Count
};

inline constexpr int kMaxSearchColumns = 4;

// The sort a list kind had when it was last sorted: its column and the
// direction each column was last sorted in. Kept for the whole run, shared
// by every opening of the list; at start every list is sorted by its first
// column, ascending.
struct SSearchSort {
    int column = 0;
    std::array<bool, kMaxSearchColumns> descending{};
};
SSearchSort& SearchSortState(SearchListKind kind);
// Every kind back to its first column, ascending (tests).
void ResetSearchSortStates();

// The rows of one list and how they are shown and ordered.
class CSearchList {
public:
    explicit CSearchList(SearchListKind kind) : m_kind(kind) {}
    virtual ~CSearchList() = default;
    CSearchList(const CSearchList&) = delete;
    CSearchList& operator=(const CSearchList&) = delete;

    SearchListKind Kind() const { return m_kind; }

    virtual int Count() const = 0;
    // The row's object in the numbering its caller acts on, and its name
    // (the first column as stored).
    virtual int ObjectIndex(int row) const = 0;
    virtual QString Name(int row) const = 0;

    int ColumnCount() const;
    QString Header(int column) const;
    bool IsRightAligned(int column) const;
    // The column's share of the list's width, in parts of WidthParts(); the
    // last column takes what the others leave.
    int WidthShare(int column) const;
    int WidthParts() const;

    // The text a cell shows.
    virtual QString Text(int row, int column) const = 0;
    // The column's order of two rows, ascending, before ties are broken.
    virtual int Compare(int a, int b, int column, const QCollator& collator) const = 0;
    // Rows that the column keeps after all others in either direction (rows
    // without a name in a names column).
    virtual bool StaysLast(int row, int column) const;
    // Whether Properties can be asked for the row (not for the antisolar
    // point and the Earth's shadow).
    virtual bool HasProperties(int row) const;

    // The rows in the order SortSearchRows describes. A list that holds its
    // rows' sort keys orders by them; the others compare row by row
    // (SortSearchRowsByComparison).
    virtual std::vector<int> Order(int column, bool descending, const QCollator& collator) const;
    // Makes every text of the column ready before many of them are read at
    // once (a search through the column); lists that work out a text only
    // when it is shown need this.
    virtual void PrepareColumn(int column) const;

private:
    SearchListKind m_kind;
};

// The lists, each over its rows.
std::unique_ptr<CSearchList> MakeConstellationList(std::vector<SConstellationSearchRow> rows);
std::unique_ptr<CSearchList> MakeAsterismList(std::vector<SAsterismSearchRow> rows);
// The planet list, the three star pages, the asteroid and comet searches.
std::unique_ptr<CSearchList> MakeSearchRowList(SearchListKind kind, std::vector<SSearchRow> rows);
// The two deep-sky pages.
std::unique_ptr<CSearchList> MakeDsoList(SearchListKind kind, std::vector<SDsoSearchRow> rows);
// The meteor showers; `dateFormat` is the date format the dates were written
// in (1 puts the day first).
std::unique_ptr<CSearchList> MakeMeteorShowerList(std::vector<SMeteorShowerSearchRow> rows, int dateFormat);
// The orrery's asteroid and comet pick lists.
std::unique_ptr<CSearchList> MakeOrbitPickList(SearchListKind kind, std::vector<SOrbitPickRow> rows);
// The asteroid and comet searches (Asteroids, Comets) and pick lists
// (AsteroidPicks, CometPicks) over a catalogue, however large: the list holds
// no copy of a row; it reads a row's texts when they are shown, and orders
// the rows by keys built for the sort (SearchMinorBodyList.cpp). Its texts
// and orders are those of MakeSearchRowList and MakeOrbitPickList over the
// same rows.
std::unique_ptr<CSearchList> MakeMinorBodyList(SearchListKind kind, std::unique_ptr<CMinorBodyRows> rows);
// Whether those lists order names of printable ASCII characters by the
// characters' ranks under this collator (else by its sort keys): true where
// the collation has no contractions among those characters.
bool CollatesByCharacterRanks(const QCollator& collator);

// A magnitude cell: the number with `decimals` decimals below
// kUnknownMagnitude, else empty.
QString SearchMagnitudeText(double magnitude, int decimals);

// The rows in the order of `column` and the direction: the column's order,
// ties broken by the names (collation, then the exact text) and then by the
// object's index, so that any two rows have one order and the result does
// not depend on the order the rows came in. Descending reverses all of it,
// except that rows the column keeps last stay after the others.
std::vector<int> SortSearchRows(const CSearchList& list, int column, bool descending, const QCollator& collator);
// The same order found by comparing rows with the list's Compare.
std::vector<int> SortSearchRowsByComparison(const CSearchList& list, int column, bool descending,
                                            const QCollator& collator);
