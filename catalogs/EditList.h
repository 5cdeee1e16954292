#pragma once

#include "CatalogNameOrder.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

// The working list of a catalogue editor: the records the reader gave, kept
// sorted by the editor's name order so that entry i of the list box is
// record i. Editing, adding and deleting work on it in place; the editor's
// OK hands Records() to the catalogue's writer.
template <typename Record>
class CEditList {
public:
    using NameOf = QString (*)(const Record&);

    CEditList(NameOf nameOf, NameLess less) : m_nameOf(nameOf), m_less(less) {}

    // Takes the first `count` records a reader gave (it adds spare records
    // behind them that the list has no use for) and sorts them.
    void Assign(std::vector<Record> records, int count)
    {
        records.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(records.size()))));
        m_records = std::move(records);
        Sort();
    }

    int Count() const { return static_cast<int>(m_records.size()); }
    const std::vector<Record>& Records() const { return m_records; }
    Record& At(int i) { return m_records[static_cast<std::size_t>(i)]; }
    const Record& At(int i) const { return m_records[static_cast<std::size_t>(i)]; }

    // A record's name as the list shows it: without leading and trailing
    // white space.
    QString NameAt(int i) const { return m_nameOf(At(i)).trimmed(); }
    QStringList Names() const
    {
        QStringList names;
        names.reserve(Count());
        for (int i = 0; i < Count(); ++i)
            names.push_back(NameAt(i));
        return names;
    }

    // Brings the records into the name order (records of identical names
    // keep their order among themselves).
    void Sort()
    {
        const QStringList names = Names();
        std::vector<int> order(m_records.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        std::stable_sort(order.begin(), order.end(),
                         [this, &names](int a, int b) { return m_less(names[a], names[b]); });
        std::vector<Record> sorted;
        sorted.reserve(m_records.size());
        for (int i : order)
            sorted.push_back(std::move(m_records[static_cast<std::size_t>(i)]));
        m_records = std::move(sorted);
    }

    // A new record at the end, or over record `replace` when that is a valid
    // index; then the list is sorted again.
    void Store(Record record, int replace)
    {
        if (replace >= 0 && replace < Count())
            At(replace) = std::move(record);
        else
            m_records.push_back(std::move(record));
        Sort();
    }

    // Takes record i out: the last record moves into its slot, then the list
    // is sorted again. The entry to select afterwards is the one at the same
    // position, or the last one when the deleted record was last.
    int Remove(int i)
    {
        if (i < 0 || i >= Count())
            return -1;
        if (i != Count() - 1)
            At(i) = std::move(m_records.back());
        m_records.pop_back();
        Sort();
        return std::min(i, Count() - 1);
    }

private:
    std::vector<Record> m_records;
    NameOf m_nameOf;
    NameLess m_less;
};
