#include "CustomizeDlg.h"

#include "CommandTable.h"
#include "KeyboardFocus.h"
#include "MessageBox.h"
#include "ShortcutKeys.h"
#include "WindowTeardown.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <set>

namespace {

// The menu bar, and the further command groups the Customize dialog lists.
constexpr int kMenuBar = 1024;
constexpr int kFurtherGroups[] = {1045, 1046, 1047, 1048};
// "The shortcut %s is already assigned to “%s”."
constexpr int kShortcutInUseMessage = 16448;

void CollectCommands(const std::vector<SMenuItem>& items, std::vector<int>& ids)
{
    for (const SMenuItem& item : items) {
        if (item.kind == SMenuItem::Kind::Command)
            ids.push_back(item.id);
        else if (item.kind == SMenuItem::Kind::Popup)
            CollectCommands(item.items, ids);
    }
}

QString CommandName(const CCommandTable& commands, int id)
{
    const SCommandInfo* info = commands.Info(id);
    return info ? PlainMenuText(info->text) : QString();
}

} // namespace

std::vector<CCustomizeDlg::SCategory> CCustomizeDlg::Categories(const CCommandTable& commands)
{
    std::vector<SCategory> categories;
    if (const SMenuResource* bar = commands.Menu(kMenuBar)) {
        for (const SMenuItem& popup : bar->items) {
            if (popup.kind != SMenuItem::Kind::Popup)
                continue;
            SCategory category {PlainMenuText(popup.title), {}};
            CollectCommands(popup.items, category.commands);
            categories.push_back(std::move(category));
        }
    }
    for (const int group : kFurtherGroups) {
        if (const SMenuResource* menu = commands.Menu(group)) {
            SCategory category {menu->title, {}};
            CollectCommands(menu->items, category.commands);
            categories.push_back(std::move(category));
        }
    }
    SCategory all {QStringLiteral("All Commands"), {}};
    std::set<int> seen;
    for (const SCategory& category : categories) {
        for (const int id : category.commands) {
            if (seen.insert(id).second)
                all.commands.push_back(id);
        }
    }
    categories.push_back(std::move(all));
    return categories;
}

CCustomizeDlg::CCustomizeDlg(CCommandTable& commands, std::vector<int> barCommands, QWidget* parent)
    : QDialog(parent)
    , m_commands(commands)
    , m_barCommands(std::move(barCommands))
    , m_categories(Categories(commands))
{
    setWindowTitle(QStringLiteral("Customize"));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(BuildBarsPage(), QStringLiteral("&Toolbars"));
    m_tabs->addTab(BuildKeyboardPage(), QStringLiteral("&Keyboard"));
    layout->addWidget(m_tabs);
    // The page keys work also from Close and the tabs, not only from a page.
    TurnPagesByKeys(m_tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(520, 420);
}

CCustomizeDlg::~CCustomizeDlg()
{
    // The key field may still hold the focus, and report the end of its
    // editing as the dialog goes.
    DisconnectForTeardown(this);
}

QWidget* CCustomizeDlg::BuildBarsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(QStringLiteral("T&oolbars:"), page);
    m_barList = new QListWidget(page);
    label->setBuddy(m_barList);
    layout->addWidget(label);
    layout->addWidget(m_barList);
    FillBarList();
    connect(m_barList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_filling)
            return;
        const int id = item->data(Qt::UserRole).toInt();
        const bool wanted = item->checkState() == Qt::Checked;
        if (m_commands.State(id).checked != wanted)
            m_commands.Execute(id);
        ShowBarStates();
    });
    return page;
}

void CCustomizeDlg::FillBarList()
{
    m_barList->clear();
    for (const int id : m_barCommands) {
        auto* item = new QListWidgetItem(CommandName(m_commands, id), m_barList);
        item->setData(Qt::UserRole, id);
    }
    ShowBarStates();
}

// The rows stay where they are (a rebuilt list would lose the keyboard's
// current row): only their ticks and whether they can be ticked follow the
// commands, which may also have refused or changed more than the one bar.
void CCustomizeDlg::ShowBarStates()
{
    m_filling = true;
    for (int row = 0; row < m_barList->count(); ++row) {
        QListWidgetItem* item = m_barList->item(row);
        const SCommandState state = m_commands.State(item->data(Qt::UserRole).toInt());
        item->setFlags(state.enabled ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable);
        item->setCheckState(state.checked ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
}

QWidget* CCustomizeDlg::BuildKeyboardPage()
{
    auto* page = new QWidget(this);
    auto* columns = new QHBoxLayout(page);
    const auto labelFor = [page](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, page);
        label->setBuddy(buddy);
        return label;
    };

    // Each label sits right above its field, in two columns that do not
    // share rows, so that neither column's heights pull the other apart.
    auto* left = new QVBoxLayout;
    m_categoryList = new QComboBox(page);
    for (const SCategory& category : m_categories)
        m_categoryList->addItem(category.title);
    m_commandList = new QListWidget(page);
    const int iconSide = style()->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, m_commandList);
    m_commandList->setIconSize(QSize(iconSide, iconSide));
    QPixmap blank(m_commandList->iconSize());
    blank.fill(Qt::transparent);
    m_noIcon = QIcon(blank);
    left->addWidget(labelFor(QStringLiteral("C&ategory:"), m_categoryList));
    left->addWidget(m_categoryList);
    left->addWidget(labelFor(QStringLiteral("Co&mmands:"), m_commandList));
    left->addWidget(m_commandList, 1);
    columns->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    m_keyList = new QListWidget(page);
    m_newKey = new QKeySequenceEdit(page);
    right->addWidget(labelFor(QStringLiteral("C&urrent keys:"), m_keyList));
    right->addWidget(m_keyList, 1);
    right->addWidget(labelFor(QStringLiteral("Press &new shortcut key:"), m_newKey));
    right->addWidget(m_newKey);
    auto* buttons = new QHBoxLayout;
    auto* assign = new QPushButton(QStringLiteral("A&ssign"), page);
    auto* remove = new QPushButton(QStringLiteral("&Remove"), page);
    // Not "&All": Alt+A goes to the categories.
    auto* reset = new QPushButton(QStringLiteral("Reset A&ll"), page);
    buttons->addWidget(assign);
    buttons->addWidget(remove);
    buttons->addWidget(reset);
    right->addLayout(buttons);
    m_description = new QLabel(page);
    m_description->setWordWrap(true);
    right->addWidget(m_description);
    columns->addLayout(right, 1);

    connect(m_categoryList, &QComboBox::currentIndexChanged, this, &CCustomizeDlg::FillCommandList);
    connect(m_commandList, &QListWidget::currentRowChanged, this, &CCustomizeDlg::FillKeyList);
    connect(assign, &QPushButton::clicked, this, &CCustomizeDlg::AssignKey);
    connect(remove, &QPushButton::clicked, this, &CCustomizeDlg::RemoveSelectedKey);
    connect(reset, &QPushButton::clicked, this, &CCustomizeDlg::ResetAllKeys);
    // A key sequence field records several chords; a shortcut here is one.
    connect(m_newKey, &QKeySequenceEdit::editingFinished, this, [this] {
        const QKeySequence key = m_newKey->keySequence();
        if (key.count() > 1)
            m_newKey->setKeySequence(QKeySequence(key[0]));
    });
    FillCommandList();
    return page;
}

void CCustomizeDlg::FillCommandList()
{
    m_commandList->clear();
    const int index = m_categoryList->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_categories.size()))
        return;
    for (const int id : m_categories[index].commands) {
        auto* item = new QListWidgetItem(CommandName(m_commands, id), m_commandList);
        item->setData(Qt::UserRole, id);
        // A command without a picture gets an empty one, so that its name
        // lines up with the others'.
        const QAction* action = m_commands.Action(id);
        item->setIcon(action != nullptr && !action->icon().isNull() ? action->icon() : m_noIcon);
    }
    if (m_commandList->count() > 0)
        m_commandList->setCurrentRow(0);
    FillKeyList();
}

void CCustomizeDlg::FillKeyList()
{
    m_keyList->clear();
    const int id = SelectedCommand();
    const SCommandInfo* info = m_commands.Info(id);
    m_description->setText(info ? info->prompt : QString());
    for (const QKeySequence& key : m_commands.Shortcuts(id)) {
        auto* item = new QListWidgetItem(ShortcutText(key), m_keyList);
        item->setData(Qt::UserRole, key.toString(QKeySequence::PortableText));
    }
    if (m_keyList->count() > 0)
        m_keyList->setCurrentRow(0);
}

void CCustomizeDlg::SelectCommand(int id)
{
    for (int row = 0; row < m_commandList->count(); ++row) {
        if (m_commandList->item(row)->data(Qt::UserRole).toInt() == id) {
            m_commandList->setCurrentRow(row);
            return;
        }
    }
    // Not in the category shown: look in all of them.
    m_categoryList->setCurrentIndex(m_categoryList->count() - 1);
    for (int row = 0; row < m_commandList->count(); ++row) {
        if (m_commandList->item(row)->data(Qt::UserRole).toInt() == id) {
            m_commandList->setCurrentRow(row);
            return;
        }
    }
}

int CCustomizeDlg::SelectedCommand() const
{
    const QListWidgetItem* item = m_commandList->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

bool CCustomizeDlg::AssignKey()
{
    const int id = SelectedCommand();
    const QKeySequence typed = m_newKey->keySequence();
    if (id == 0 || typed.isEmpty())
        return false;
    const QKeySequence key(typed[0]);
    int owner = 0;
    if (!m_commands.AddShortcut(id, key, &owner)) {
        ShowMessage(kShortcutInUseMessage,
                    {ShortcutText(key), CommandName(m_commands, owner)}, this);
        return false;
    }
    m_commands.SaveShortcuts();
    m_newKey->clear();
    FillKeyList();
    return true;
}

void CCustomizeDlg::RemoveSelectedKey()
{
    const QListWidgetItem* item = m_keyList->currentItem();
    const int id = SelectedCommand();
    if (item == nullptr || id == 0)
        return;
    m_commands.RemoveShortcut(id, QKeySequence::fromString(item->data(Qt::UserRole).toString(),
                                                          QKeySequence::PortableText));
    m_commands.SaveShortcuts();
    FillKeyList();
}

void CCustomizeDlg::ResetAllKeys()
{
    m_commands.ResetShortcuts();
    m_commands.SaveShortcuts();
    FillKeyList();
}
