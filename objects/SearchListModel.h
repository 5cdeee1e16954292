#pragma once

#include <QAbstractTableModel>

#include <memory>
#include <vector>

class CSearchList;
class QCollator;

// A search list as a table for a QTableView: the list's texts in the order of
// its last sort. Sorting moves only the model's order of the rows; the
// selection and the current row stay with their rows.
class CSearchListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CSearchListModel(std::unique_ptr<CSearchList> list, QObject* parent = nullptr);
    ~CSearchListModel() override;

    const CSearchList& List() const { return *m_list; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The typed-text search of the view: the column's texts made ready first.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

    // Orders the rows by the column's order in the direction (SortSearchRows).
    void SortBy(int column, bool descending, const QCollator& collator);

    // The list's row shown at a position of the table, and the position of a
    // list row; -1 outside.
    int ListRow(int position) const;
    int Position(int listRow) const;

private:
    std::unique_ptr<CSearchList> m_list;
    int m_count;
    // Until the first sort the rows stand in the list's order and both are
    // empty.
    std::vector<int> m_order;     // position -> list row
    std::vector<int> m_positions; // list row -> position
};
