#include "CommandTable.h"

#include "ImageTint.h"
#include "RegistryKey.h"
#include "ShortcutKeys.h"
#include "SvgIcon.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QWidgetAction>

namespace {

const QString kCommandBarsSection = QStringLiteral("Command Bars");
const QString kKeysValue = QStringLiteral("Keys%1");

bool ReadText(const QString& path, QString& text, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

// The tooltip: the short name, with the first key in brackets as menus show it.
QString ToolTip(const SCommandInfo& info, const QList<QKeySequence>& keys)
{
    if (keys.isEmpty())
        return info.tip;
    return QStringLiteral("%1 (%2)").arg(info.tip, ShortcutText(keys.first()));
}

// A menu item's text with its first key after a tab, where menus show keys.
QString MenuItemText(const QString& text, const QList<QKeySequence>& keys)
{
    if (keys.isEmpty())
        return text;
    return text + u'\t' + ShortcutText(keys.first());
}

} // namespace

CCommandTable::CCommandTable(QObject* parent)
    : QObject(parent)
{
}

CCommandTable::~CCommandTable() = default;

bool CCommandTable::Load(const QString& commandsPath, const QString& menusPath, QString* error)
{
    QString commandsText;
    QString menusText;
    std::vector<SCommandInfo> commands;
    std::vector<SMenuResource> menus;
    QString reason;
    if (!ReadText(commandsPath, commandsText, error) || !ReadText(menusPath, menusText, error))
        return false;
    if (!ParseCommandTable(commandsText, commands, &reason)) {
        if (error)
            *error = commandsPath + QStringLiteral(", ") + reason;
        return false;
    }
    if (!ParseMenuResources(menusText, menus, &reason)) {
        if (error)
            *error = menusPath + QStringLiteral(", ") + reason;
        return false;
    }

    for (SCommandInfo& info : commands) {
        SEntry entry;
        entry.info = std::move(info);
        auto* action = new QAction(this);
        action->setData(entry.info.id);
        action->setText(entry.info.text);
        action->setStatusTip(entry.info.prompt);
        if (!entry.info.icon.isEmpty())
            action->setIcon(IconFor(entry.info, QColor()));
        action->setCheckable(entry.info.kind != CommandKind::Plain);
        if (entry.info.kind == CommandKind::Radio) {
            QActionGroup*& group = m_groups[entry.info.group];
            if (group == nullptr) {
                group = new QActionGroup(this);
                // The rules decide the marks; the group only draws them as radio marks.
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            }
            group->addAction(action);
        }
        // Without a handler the command waits, greyed, for the code that owns it.
        action->setEnabled(false);
        const int id = entry.info.id;
        connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
        entry.action = action;
        // The keys live on an action of their own that no menu shows: it stays
        // enabled while the command has a handler, so that a key always reaches
        // Execute, which asks the command's rule at that moment.
        auto* keyAction = new QAction(this);
        keyAction->setEnabled(false);
        keyAction->setShortcutContext(Qt::WindowShortcut);
        connect(keyAction, &QAction::triggered, this, [this, id] { Execute(id); });
        entry.keyAction = keyAction;
        entry.keys = entry.info.keys;
        entry.keptKeys = entry.keys;
        ApplyKeys(entry);
        m_entries.emplace(id, std::move(entry));
    }
    m_menus = std::move(menus);
    return CheckMenus(error);
}

bool CCommandTable::CheckItems(const std::vector<SMenuItem>& items, QString* error) const
{
    for (const SMenuItem& item : items) {
        if (item.kind == SMenuItem::Kind::Command && !Contains(item.id)) {
            if (error)
                *error = QStringLiteral("a menu names the unknown command %1").arg(item.id);
            return false;
        }
        if (item.kind == SMenuItem::Kind::Popup && !CheckItems(item.items, error))
            return false;
    }
    return true;
}

bool CCommandTable::CheckMenus(QString* error) const
{
    for (const SMenuResource& menu : m_menus) {
        if (!CheckItems(menu.items, error))
            return false;
    }
    return true;
}

// --- Commands --------------------------------------------------------------------

CCommandTable::SEntry* CCommandTable::Find(int id)
{
    const auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : &it->second;
}

const CCommandTable::SEntry* CCommandTable::Find(int id) const
{
    const auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : &it->second;
}

bool CCommandTable::Contains(int id) const
{
    return Find(id) != nullptr;
}

const SCommandInfo* CCommandTable::Info(int id) const
{
    const SEntry* entry = Find(id);
    return entry ? &entry->info : nullptr;
}

QAction* CCommandTable::Action(int id) const
{
    const SEntry* entry = Find(id);
    return entry ? entry->action : nullptr;
}

std::vector<int> CCommandTable::Ids() const
{
    std::vector<int> ids;
    ids.reserve(m_entries.size());
    for (const auto& [id, entry] : m_entries)
        ids.push_back(id);
    return ids;
}

void CCommandTable::SetHandler(int id, Handler handler)
{
    SEntry* entry = Find(id);
    if (entry == nullptr)
        return;
    entry->handler = std::move(handler);
    entry->keyAction->setEnabled(static_cast<bool>(entry->handler));
    Apply(*entry, Evaluate(*entry));
}

void CCommandTable::SetUpdate(int id, UpdateRule rule)
{
    SEntry* entry = Find(id);
    if (entry == nullptr)
        return;
    entry->update = std::move(rule);
    ScheduleUpdate();
}

bool CCommandTable::HasHandler(int id) const
{
    const SEntry* entry = Find(id);
    return entry && entry->handler;
}

SCommandState CCommandTable::Evaluate(const SEntry& entry) const
{
    SCommandState state;
    if (entry.update)
        entry.update(state);
    if (!entry.handler)
        state.enabled = false;
    return state;
}

SCommandState CCommandTable::State(int id) const
{
    const SEntry* entry = Find(id);
    if (entry == nullptr) {
        SCommandState none;
        none.enabled = false;
        return none;
    }
    return Evaluate(*entry);
}

void CCommandTable::Apply(SEntry& entry, const SCommandState& state)
{
    QAction* action = entry.action;
    action->setEnabled(state.enabled);
    if (action->isCheckable() && action->isChecked() != state.checked)
        action->setChecked(state.checked);
    action->setVisible(state.visible);
    entry.text = state.text.isEmpty() ? entry.info.text : state.text;
    ShowText(entry);
}

void CCommandTable::ShowText(SEntry& entry)
{
    const QString text = MenuItemText(entry.text, entry.keys);
    if (entry.action->text() != text) {
        entry.action->setText(text);
        entry.action->setIconText(PlainMenuText(entry.text));
    }
}

bool CCommandTable::Execute(int id)
{
    SEntry* entry = Find(id);
    if (entry == nullptr || !entry->handler)
        return false;
    const SCommandState before = Evaluate(*entry);
    if (!before.enabled) {
        // A key or button that reached a command its rule now refuses: show
        // the refusal, and undo the tick a checkable action gave itself.
        Apply(*entry, before);
        return false;
    }
    // The handler may replace itself (a command that re-registers); run a copy.
    const Handler handler = entry->handler;
    handler();
    if (SEntry* after = Find(id))
        Apply(*after, Evaluate(*after));
    ScheduleUpdate();
    return true;
}

void CCommandTable::Update(int id)
{
    if (SEntry* entry = Find(id))
        Apply(*entry, Evaluate(*entry));
}

void CCommandTable::UpdateActions(const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        // The table's actions carry their command id; others (separators,
        // submenus) are not the table's business.
        bool isCommand = false;
        const int id = action->data().toInt(&isCommand);
        SEntry* entry = isCommand ? Find(id) : nullptr;
        if (entry != nullptr && entry->action == action)
            Apply(*entry, Evaluate(*entry));
    }
}

bool CCommandTable::IsShown(const QAction* action) const
{
    for (const QObject* object : action->associatedObjects()) {
        const auto* widget = qobject_cast<const QWidget*>(object);
        if (widget != nullptr && qobject_cast<const QMenu*>(widget) == nullptr && widget->isVisible())
            return true;
    }
    return false;
}

void CCommandTable::UpdatePass()
{
    m_updateScheduled = false;
    // Menus bring their items up to date when they open; keys ask at the moment.
    for (auto& [id, entry] : m_entries) {
        if (IsShown(entry.action))
            Apply(entry, Evaluate(entry));
    }
}

void CCommandTable::StartUpdatePass(int milliseconds)
{
    if (m_passTimer == nullptr) {
        m_passTimer = new QTimer(this);
        connect(m_passTimer, &QTimer::timeout, this, &CCommandTable::UpdatePass);
    }
    m_passTimer->start(milliseconds);
}

void CCommandTable::ScheduleUpdate()
{
    if (m_updateScheduled)
        return;
    m_updateScheduled = true;
    QTimer::singleShot(0, this, &CCommandTable::UpdatePass);
}

// --- Menus and toolbars --------------------------------------------------------------

const SMenuResource* CCommandTable::Menu(int id) const
{
    for (const SMenuResource& menu : m_menus) {
        if (menu.id == id)
            return &menu;
    }
    return nullptr;
}

void CCommandTable::WatchMenu(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateActions(menu->actions()); });
    // Closed again, its commands go back to what the update pass keeps.
    connect(menu, &QMenu::aboutToHide, this, &CCommandTable::ScheduleUpdate);
}

void CCommandTable::FillMenu(QMenu* menu, const std::vector<SMenuItem>& items)
{
    WatchMenu(menu);
    for (const SMenuItem& item : items) {
        switch (item.kind) {
        case SMenuItem::Kind::Command:
            if (QAction* action = Action(item.id))
                menu->addAction(action);
            break;
        case SMenuItem::Kind::Separator:
            menu->addSeparator();
            break;
        case SMenuItem::Kind::Popup:
            FillMenu(menu->addMenu(item.title), item.items);
            break;
        }
    }
}

void CCommandTable::FillMenuBar(QMenuBar* bar, int menuId)
{
    const SMenuResource* resource = Menu(menuId);
    if (resource == nullptr)
        return;
    for (const SMenuItem& item : resource->items) {
        if (item.kind == SMenuItem::Kind::Popup)
            FillMenu(bar->addMenu(item.title), item.items);
    }
}

QMenu* CCommandTable::CreateMenu(int menuId, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    if (const SMenuResource* resource = Menu(menuId)) {
        menu->setTitle(resource->title);
        FillMenu(menu, resource->items);
    }
    return menu;
}

QMenu* CCommandTable::CreatePopupMenu(const std::vector<int>& items, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    WatchMenu(menu);
    for (const int id : items) {
        if (id == 0)
            menu->addSeparator();
        else if (QAction* action = Action(id))
            menu->addAction(action);
    }
    return menu;
}

void CCommandTable::FillToolBar(QToolBar* toolBar, int toolBarId,
                                const std::function<QWidget*(int id, QToolBar* bar)>& makeControl)
{
    const SMenuResource* resource = Menu(toolBarId);
    if (resource == nullptr)
        return;
    for (const SMenuItem& item : resource->items) {
        if (item.kind == SMenuItem::Kind::Separator) {
            toolBar->addSeparator();
            continue;
        }
        if (item.kind != SMenuItem::Kind::Command)
            continue;
        if (makeControl) {
            if (QWidget* control = makeControl(item.id, toolBar)) {
                toolBar->addWidget(control);
                continue;
            }
        }
        if (QAction* action = Action(item.id))
            toolBar->addAction(action);
    }
}

void CCommandTable::AddShortcutHost(QWidget* host)
{
    for (auto& [id, entry] : m_entries)
        host->addAction(entry.keyAction);
    m_hosts.emplace_back(host);
    if (!m_watchingKeys && qApp != nullptr) {
        // Every key of the program passes here first, before any widget or
        // shortcut sees it (RouteKey).
        qApp->installEventFilter(this);
        m_watchingKeys = true;
    }
}

bool CCommandTable::IsOnHost(const QObject* receiver) const
{
    if (receiver == nullptr || !receiver->isWidgetType())
        return false;
    // A drop-down list's window belongs to its box; a dialog is a window of
    // its own, where the hosts' keys do not work.
    for (auto* widget = static_cast<const QWidget*>(receiver); widget != nullptr; widget = widget->parentWidget()) {
        for (const QPointer<QWidget>& host : m_hosts) {
            if (host == widget)
                return true;
        }
        if (widget->isWindow() && widget->windowType() != Qt::Popup)
            return false;
    }
    return false;
}

bool CCommandTable::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) && IsOnHost(watched))
        return RouteKey(watched, static_cast<QKeyEvent&>(*event));
    return QObject::eventFilter(watched, event);
}

bool CCommandTable::RouteKey(QObject* receiver, QKeyEvent& event)
{
    // A key that the focused field or list uses is its own, whatever
    // command holds it: Enter in a drop-down list takes the choice and does
    // not start the animation, an arrow moves in the list and does not
    // scroll the chart. An accepted override hands the key to the widget
    // instead of the shortcuts; the widget still sees the override (an open
    // list takes its choice there).
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        focus = static_cast<QWidget*>(receiver);
    if (FocusUsesKey(focus, event)) {
        if (event.type() == QEvent::ShortcutOverride)
            event.accept();
        return false;
    }
    // The keys of the numeric keypad are served here: the toolkit's own
    // shortcut matching drops the keypad from the key on X11, so a key such
    // as Num + would never find its command there. The override keeps the
    // toolkit from matching it on the platforms where it can; the key then
    // comes as a key press.
    if (!(event.modifiers() & Qt::KeypadModifier))
        return false;
    const int owner = ShortcutOwner(QKeySequence(event.keyCombination()));
    if (owner == 0)
        return false;
    if (event.type() == QEvent::ShortcutOverride) {
        event.accept();
        return false;
    }
    // As a window's shortcut: only while the window is the active one.
    if (focus->window() != QApplication::activeWindow())
        return false;
    Execute(owner);
    event.accept();
    return true;
}

namespace {

QString IconPath(const SCommandInfo& info)
{
    return QStringLiteral(":/icons/%1.svg").arg(info.icon);
}

} // namespace

QStringList CCommandTable::IconPaths(const QString& commandsPath)
{
    QString text;
    std::vector<SCommandInfo> commands;
    QStringList paths;
    if (!ReadText(commandsPath, text, nullptr) || !ParseCommandTableWithoutKeys(text, commands, nullptr))
        return paths;
    for (const SCommandInfo& info : commands) {
        if (!info.icon.isEmpty())
            paths.append(IconPath(info));
    }
    paths.removeDuplicates();
    return paths;
}

QIcon CCommandTable::IconFor(const SCommandInfo& info, const QColor& tint)
{
    const QIcon own = SvgIcon(IconPath(info));
    if (!tint.isValid())
        return own;
    // The disabled picture is the same, dimmer.
    QIcon tinted;
    for (const int size : {16, 20, 24, 32, 48}) {
        const QImage source = own.pixmap(size, size).toImage();
        tinted.addPixmap(QPixmap::fromImage(TintImage(source, tint)), QIcon::Normal);
        tinted.addPixmap(QPixmap::fromImage(TintImage(source, tint, 3)), QIcon::Disabled);
    }
    return tinted;
}

void CCommandTable::SetIconTint(const QColor& tint)
{
    for (auto& [id, entry] : m_entries) {
        if (!entry.info.icon.isEmpty())
            entry.action->setIcon(IconFor(entry.info, tint));
    }
}

// --- Keyboard shortcuts ----------------------------------------------------------------

void CCommandTable::ApplyKeys(SEntry& entry)
{
    entry.keyAction->setShortcuts(entry.keys);
    entry.action->setToolTip(ToolTip(entry.info, entry.keys));
    if (entry.text.isEmpty())
        entry.text = entry.info.text;
    ShowText(entry);
}

QList<QKeySequence> CCommandTable::Shortcuts(int id) const
{
    const SEntry* entry = Find(id);
    return entry ? entry->keys : QList<QKeySequence>();
}

QList<QKeySequence> CCommandTable::DefaultShortcuts(int id) const
{
    const SEntry* entry = Find(id);
    return entry ? entry->info.keys : QList<QKeySequence>();
}

int CCommandTable::ShortcutOwner(const QKeySequence& key) const
{
    if (key.isEmpty())
        return 0;
    for (const auto& [id, entry] : m_entries) {
        if (entry.keys.contains(key))
            return id;
    }
    return 0;
}

bool CCommandTable::AddShortcut(int id, const QKeySequence& key, int* owner)
{
    SEntry* entry = Find(id);
    if (entry == nullptr || key.isEmpty())
        return false;
    const int holder = ShortcutOwner(key);
    if (holder == id)
        return true;
    if (holder != 0) {
        if (owner)
            *owner = holder;
        return false;
    }
    entry->keys.append(key);
    ApplyKeys(*entry);
    emit ShortcutsChanged();
    return true;
}

void CCommandTable::RemoveShortcut(int id, const QKeySequence& key)
{
    SEntry* entry = Find(id);
    if (entry == nullptr || !entry->keys.removeAll(key))
        return;
    ApplyKeys(*entry);
    emit ShortcutsChanged();
}

void CCommandTable::ResetShortcuts()
{
    for (auto& [id, entry] : m_entries) {
        entry.keys = entry.info.keys;
        ApplyKeys(entry);
    }
    emit ShortcutsChanged();
}

void CCommandTable::LoadShortcuts()
{
    CRegistryKey key;
    if (!CreateRegistryKey(key, kCommandBarsSection))
        return;
    // Every stored value first takes its keys away from the built-in holders,
    // so that a key moved from one command to another lands once.
    std::map<int, QList<QKeySequence>> stored;
    for (auto& [id, entry] : m_entries) {
        QString text;
        if (key.Read(kKeysValue.arg(id), text))
            stored[id] = QKeySequence::listFromString(text, QKeySequence::PortableText);
    }
    for (auto& [id, keys] : stored)
        Find(id)->keys.clear();
    for (auto& [id, keys] : stored) {
        SEntry& entry = *Find(id);
        for (const QKeySequence& sequence : keys) {
            if (sequence.isEmpty())
                continue;
            const int holder = ShortcutOwner(sequence);
            if (holder != 0 && holder != id) {
                // Taken by a command whose keys were not changed: that one keeps it.
                continue;
            }
            if (holder == 0)
                entry.keys.append(sequence);
        }
    }
    for (auto& [id, entry] : m_entries) {
        entry.keptKeys = entry.keys;
        ApplyKeys(entry);
    }
    emit ShortcutsChanged();
}

void CCommandTable::SaveShortcuts()
{
    CRegistryKey key;
    if (!CreateRegistryKey(key, kCommandBarsSection))
        return;
    for (auto& [id, entry] : m_entries) {
        if (entry.keys == entry.keptKeys)
            continue;
        const QString name = kKeysValue.arg(id);
        if (entry.keys == entry.info.keys)
            key.Remove(name);
        else
            key.Write(name, QKeySequence::listToString(entry.keys, QKeySequence::PortableText));
        entry.keptKeys = entry.keys;
    }
}
