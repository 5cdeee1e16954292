#include "SearchListDlg.h"

#include "DialogUnits.h"
#include "KeyboardFocus.h"
#include "SearchComparators.h"
#include "SearchList.h"
#include "SearchListModel.h"
#include "WindowUtilities.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QFrame* EtchedLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The list's height in the original layouts, in dialog units.
constexpr int kListHeightUnits = 268;
// The buttons' width in dialog units.
constexpr int kButtonWidthUnits = 50;

// The list asks for the room of the original layouts, but takes less on a
// small screen, where it scrolls: its window may then be made as small as
// its buttons allow.
class CSearchTable : public QTableView {
public:
    using QTableView::QTableView;

    void SetPreferredSize(const QSize& size) { m_preferred = size; }
    QSize sizeHint() const override { return m_preferred; }

private:
    QSize m_preferred;
};

} // namespace

// --- CSearchListPage -------------------------------------------------------------------

CSearchListPage::CSearchListPage(std::unique_ptr<CSearchList> list, const QString& label, int buttons,
                                 QWidget* parent)
    : QWidget(parent)
    , m_collator(MakeSearchCollator(QLocale()))
{
    const int widthParts = list->WidthParts();
    m_model = new CSearchListModel(std::move(list), this);

    auto* table = new CSearchTable(this);
    m_table = table;
    m_table->setObjectName(QStringLiteral("list"));
    // One fixed row height keeps a list of a million objects quick: set
    // before the model, so that the rows are made at that height rather than
    // resized one by one.
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->setModel(m_model);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    table->SetPreferredSize(MapDialogRect(this, QRect(0, 0, widthParts, kListHeightUnits)).size());

    auto* caption = new QLabel(label, this);
    caption->setBuddy(m_table);

    auto* buttonColumn = new QVBoxLayout;
    const int buttonWidth = MapDialogRect(this, QRect(0, 0, kButtonWidthUnits, 0)).width();
    const auto addButton = [&](const QString& text, const char* name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        button->setMinimumWidth(buttonWidth);
        buttonColumn->addWidget(button);
        return button;
    };
    if (buttons & ButtonCenter) {
        m_center = addButton(QStringLiteral("&Center"), "center");
        connect(m_center, &QPushButton::clicked, this, [this] { Choose(SearchAction::Center); });
    }
    if (buttons & ButtonLock) {
        m_lock = addButton(QStringLiteral("&Lock"), "lock");
        connect(m_lock, &QPushButton::clicked, this, [this] { Choose(SearchAction::Lock); });
    }
    if (buttons & ButtonProperties) {
        m_properties = addButton(QStringLiteral("P&roperties"), "properties");
        connect(m_properties, &QPushButton::clicked, this, [this] { Choose(SearchAction::Properties); });
    }
    buttonColumn->addStretch();

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(caption);
    listColumn->addWidget(m_table, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(listColumn, 1);
    if (buttons != ButtonsNone)
        layout->addLayout(buttonColumn);
    else
        delete buttonColumn;

    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, &CSearchListPage::OnColumnClick);
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            Choose(SearchAction::Center);
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CSearchListPage::UpdatePropertiesButton);
}

CSearchListPage::~CSearchListPage() = default;

void CSearchListPage::SetStartPosition(int position)
{
    m_startPosition = position;
    m_startObject = -1;
}

void CSearchListPage::SetStartObject(int objectIndex)
{
    m_startObject = objectIndex;
}

void CSearchListPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_filled)
        Fill();
}

void CSearchListPage::Fill()
{
    if (m_filled)
        return;
    m_filled = true;
    SetColumnWidths();
    const SSearchSort& sort = SearchSortState(m_model->List().Kind());
    Sort(sort.column, sort.descending[static_cast<std::size_t>(sort.column)]);

    int position = m_startPosition;
    if (m_startObject >= 0) {
        position = -1;
        const CSearchList& list = m_model->List();
        for (int row = 0; row < list.Count(); ++row) {
            if (list.ObjectIndex(row) == m_startObject) {
                position = m_model->Position(row);
                break;
            }
        }
    }
    if (position >= 0 && position < m_model->rowCount()) {
        const QModelIndex index = m_model->index(position, 0);
        m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                              | QItemSelectionModel::Rows);
        m_table->scrollTo(index, QAbstractItemView::EnsureVisible);
    }
    UpdatePropertiesButton();
}

void CSearchListPage::SetColumnWidths()
{
    const CSearchList& list = m_model->List();
    // The width the rows have beside the scroll bar that a list longer than
    // a page shows, before the list knows whether it shows one.
    const auto rowWidth = [this, &list](const QSize& viewport) {
        const int rowsOnPage = viewport.height() / qMax(1, m_table->verticalHeader()->defaultSectionSize());
        return list.Count() > rowsOnPage
            ? viewport.width() - m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table)
            : viewport.width();
    };
    int width = m_table->verticalScrollBar()->isVisible() ? m_table->viewport()->width()
                                                          : rowWidth(m_table->viewport()->size());
    // A list smaller than it would like (on a small screen) keeps the columns
    // it has at its full size, and scrolls sideways to them.
    const int frame = 2 * m_table->frameWidth();
    const QSize fullViewport = m_table->sizeHint()
        - QSize(frame, frame + m_table->horizontalHeader()->sizeHint().height());
    width = qMax(width, rowWidth(fullViewport));
    int used = 0;
    const int last = list.ColumnCount() - 1;
    for (int column = 0; column < last; ++column) {
        const int columnWidth = width * list.WidthShare(column) / list.WidthParts();
        m_table->setColumnWidth(column, columnWidth);
        used += columnWidth;
    }
    m_table->setColumnWidth(last, qMax(0, width - used));
}

void CSearchListPage::Sort(int column, bool descending)
{
    const CSearchList& list = m_model->List();
    if (column < 0 || column >= list.ColumnCount())
        column = 0;
    m_model->SortBy(column, descending, m_collator);
    SSearchSort& sort = SearchSortState(list.Kind());
    sort.column = column;
    sort.descending[static_cast<std::size_t>(column)] = descending;
    m_table->horizontalHeader()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void CSearchListPage::OnColumnClick(int column)
{
    if (column < 0 || column >= m_model->List().ColumnCount())
        return;
    const SSearchSort& sort = SearchSortState(m_model->List().Kind());
    bool descending = sort.descending[static_cast<std::size_t>(column)];
    if (column == sort.column)
        descending = !descending;
    Sort(column, descending);
    ScrollToSelection();
}

void CSearchListPage::ScrollToSelection()
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    if (!rows.isEmpty())
        m_table->scrollTo(rows.first(), QAbstractItemView::EnsureVisible);
}

int CSearchListPage::SelectedRow() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : m_model->ListRow(rows.first().row());
}

bool CSearchListPage::Choose(SearchAction action)
{
    const int row = SelectedRow();
    if (row < 0)
        return false;
    const CSearchList& list = m_model->List();
    if (action == SearchAction::Properties && !list.HasProperties(row))
        return false;
    m_selection = list.ObjectIndex(row);
    m_selectedName = action == SearchAction::Properties ? QString() : list.Name(row);
    emit Chosen(action);
    return true;
}

void CSearchListPage::UpdatePropertiesButton()
{
    if (m_properties == nullptr)
        return;
    // A click beside the rows clears the selection; the button then stays
    // as the last selected row left it.
    const int row = SelectedRow();
    if (row < 0)
        return;
    m_properties->setEnabled(m_model->List().HasProperties(row));
}

// --- CSearchListDlg --------------------------------------------------------------------

CSearchListDlg::CSearchListDlg(const QString& caption, std::unique_ptr<CSearchList> list, const QString& label,
                               int buttons, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    m_page = new CSearchListPage(std::move(list), label, buttons, this);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    if (buttons == ButtonsNone) {
        m_ok = new QPushButton(QStringLiteral("OK"), this);
        m_ok->setObjectName(QStringLiteral("ok"));
        m_ok->setDefault(true);
        connect(m_ok, &QPushButton::clicked, this, &CSearchListDlg::OnOK);
        bottom->addWidget(m_ok);
        // Made after Cancel, it stands before it.
        SetTabOrder({m_ok, m_cancel});
    } else {
        m_page->CenterButton()->setDefault(true);
        connect(m_page, &CSearchListPage::Chosen, this, [this](SearchAction action) { done(static_cast<int>(action)); });
    }
    bottom->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_page, 1);
    layout->addWidget(EtchedLine(this));
    layout->addLayout(bottom);
    if (buttons == ButtonsNone)
        connect(m_page, &CSearchListPage::Chosen, this, [this] { accept(); });
    FitPreferredSizeToScreen(this);
}

CSearchListDlg::~CSearchListDlg() = default;

void CSearchListDlg::OnOK()
{
    m_page->Choose(SearchAction::Center);
}

// --- CSearchSheet ----------------------------------------------------------------------

CSearchSheet::CSearchSheet(const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    m_tabs = new QTabWidget(this);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CSearchSheet::OnCurrentChanged);
    // The page keys work also from Cancel and the tabs, not only from a list.
    TurnPagesByKeys(m_tabs);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(bottom);
}

CSearchSheet::~CSearchSheet() = default;

void CSearchSheet::AddPage(CSearchListPage* page, const QString& tabCaption)
{
    m_pages.push_back(page);
    // A page alone in a search dialog gets its room from the dialog's frame;
    // on a tab it keeps the same room from the tab's frame.
    page->layout()->setContentsMargins(layout()->contentsMargins());
    m_tabs->addTab(page, tabCaption);
    // The page's controls join the sheet after Cancel, which stands below them.
    MoveToEndOfTabOrder({m_cancel});
    connect(page, &CSearchListPage::Chosen, this, [this](SearchAction action) { done(static_cast<int>(action)); });
    OnCurrentChanged(m_tabs->currentIndex());
    FitPreferredSizeToScreen(this);
}

CSearchListPage* CSearchSheet::Page(int index) const
{
    if (index < 0 || index >= PageCount())
        return nullptr;
    return m_pages[static_cast<std::size_t>(index)];
}

void CSearchSheet::SetActivePage(int index)
{
    m_tabs->setCurrentIndex(index >= 0 && index < PageCount() ? index : 0);
}

int CSearchSheet::ActivePageIndex() const
{
    return m_tabs->currentIndex();
}

void CSearchSheet::OnCurrentChanged(int index)
{
    // Enter presses the Center button of the page shown.
    for (int i = 0; i < PageCount(); ++i) {
        if (QPushButton* center = m_pages[static_cast<std::size_t>(i)]->CenterButton())
            center->setDefault(i == index);
    }
}
