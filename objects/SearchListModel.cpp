#include "SearchListModel.h"

#include "SearchList.h"


CSearchListModel::CSearchListModel(std::unique_ptr<CSearchList> list, QObject* parent)
    : QAbstractTableModel(parent)
    , m_list(std::move(list))
    , m_count(m_list->Count())
{
}

CSearchListModel::~CSearchListModel() = default;

int CSearchListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_list->Count();
}

int CSearchListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_list->ColumnCount();
}

QVariant CSearchListModel::data(const QModelIndex& index, int role) const
{
    const int row = ListRow(index.row());
    if (row < 0 || index.column() < 0 || index.column() >= m_list->ColumnCount())
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_list->Text(row, index.column());
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment horizontal = m_list->IsRightAligned(index.column()) ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    return QVariant();
}

QVariant CSearchListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_list->ColumnCount())
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_list->Header(section);
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment horizontal = m_list->IsRightAligned(section) ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    return QVariant();
}

QModelIndexList CSearchListModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                        Qt::MatchFlags flags) const
{
    if (start.isValid() && role == Qt::DisplayRole)
        m_list->PrepareColumn(start.column());
    return QAbstractTableModel::match(start, role, value, hits, flags);
}

void CSearchListModel::SortBy(int column, bool descending, const QCollator& collator)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> listRows;
    listRows.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before)
        listRows.push_back(ListRow(index.row()));

    m_order = SortSearchRows(*m_list, column, descending, collator);
    m_positions.resize(m_order.size());
    for (std::size_t position = 0; position < m_order.size(); ++position)
        m_positions[static_cast<std::size_t>(m_order[position])] = static_cast<int>(position);

    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int row = listRows[static_cast<std::size_t>(i)];
        after.push_back(row < 0 ? QModelIndex() : index(Position(row), before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CSearchListModel::ListRow(int position) const
{
    if (position < 0 || position >= m_count)
        return -1;
    return m_order.empty() ? position : m_order[static_cast<std::size_t>(position)];
}

int CSearchListModel::Position(int listRow) const
{
    if (listRow < 0 || listRow >= m_count)
        return -1;
    return m_positions.empty() ? listRow : m_positions[static_cast<std::size_t>(listRow)];
}
