#pragma once

#include "CommandResources.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QColor;
class QKeyEvent;
class QIcon;
class QActionGroup;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;
class QWidget;

// What a command's update rule decides each time it runs. A rule starts from
// the defaults below and changes what it needs.
struct SCommandState {
    bool enabled = true;
    bool checked = false;  // shown for commands of kind Check or Radio
    bool visible = true;   // false takes the item out of its menus and toolbars
    QString text;          // a menu text for this moment; empty keeps the table's
};

// The program's one command table: every command id of the menus, toolbars,
// keyboard shortcuts, context menu and control panel, each with one QAction
// that all of them share, so that a command behaves the same wherever it is
// given.
//
// The descriptions (text, keys, icon, prompt) come from res/commands.txt, the
// menus and toolbars from res/menus.txt. Behaviour is registered in code, by
// the subsystem that owns the command, through a function of its own such as
//
//     void RegisterTimeCommands(CCommandTable& table, CFrameServices& frame);
//
// which the main frame calls once while it sets itself up:
//
//     table.SetHandler(32833, [&frame] { ... set the time to now ... });
//     table.SetUpdate(32832, [&doc](SCommandState& state) {
//         state.checked = doc.m_timeUseClock;
//     });
//
// Rules:
// - A command without a handler is present everywhere but disabled; giving it
//   a handler later enables it. SetHandler replaces an earlier handler.
// - An update rule runs when a menu that holds the command opens, on the
//   table's update pass for commands shown on a visible toolbar or panel (every
//   few hundred milliseconds and soon after every command), and right before
//   the command runs: a command that its rule disables is not carried out, from
//   the menu, a toolbar, its key or the control panel. Rules must be cheap
//   enough for that; they read state, they never change it.
// - Execute(id) is the one way to run a command; the actions' triggered
//   signals, the control panel's buttons and any other sender go through it.
class CCommandTable : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using UpdateRule = std::function<void(SCommandState&)>;

    explicit CCommandTable(QObject* parent = nullptr);
    ~CCommandTable() override;
    CCommandTable(const CCommandTable&) = delete;
    CCommandTable& operator=(const CCommandTable&) = delete;

    // The SVG files of the icons of the commands in `commandsPath`, for
    // PrepareSvgIcons; empty when it cannot be read. Safe on any thread.
    static QStringList IconPaths(const QString& commandsPath = QStringLiteral(":/commands.txt"));

    // Reads the commands and menus from the two resources (by default the
    // program's own) and makes one action per command. False, with the reason
    // in `error`, when either cannot be read or parsed, or a menu names a
    // command the table does not have.
    bool Load(const QString& commandsPath = QStringLiteral(":/commands.txt"),
              const QString& menusPath = QStringLiteral(":/menus.txt"), QString* error = nullptr);

    // --- Commands ------------------------------------------------------------

    bool Contains(int id) const;
    // The description, or null for an unknown id.
    const SCommandInfo* Info(int id) const;
    // The command's action, or null for an unknown id. Add it to any menu,
    // toolbar or widget; its triggered signal runs Execute.
    QAction* Action(int id) const;
    // Every command id, ascending.
    std::vector<int> Ids() const;

    void SetHandler(int id, Handler handler);
    void SetUpdate(int id, UpdateRule rule);
    bool HasHandler(int id) const;

    // The command's state now: its rule's answer, disabled without a handler.
    SCommandState State(int id) const;
    // Runs the command when it has a handler and its rule enables it; true
    // when it ran. Afterwards its action and, soon, every shown one follow.
    bool Execute(int id);

    // Brings the actions up to their rules: one, a list (a menu about to
    // open), or every action shown on a visible toolbar or panel (the update
    // pass). The keys do not depend on these states: they reach Execute,
    // which asks the rule at that moment.
    void Update(int id);
    void UpdateActions(const QList<QAction*>& actions);
    void UpdatePass();
    // Runs the update pass every `milliseconds` from now on.
    void StartUpdatePass(int milliseconds);
    // An update pass as soon as the event loop is free (coalesced).
    void ScheduleUpdate();

    // --- Menus and toolbars --------------------------------------------------

    // A menu or toolbar of menus.txt, or null.
    const SMenuResource* Menu(int id) const;
    const std::vector<SMenuResource>& Menus() const { return m_menus; }
    // The popups of menu `menuId` as the bar's menus.
    void FillMenuBar(QMenuBar* bar, int menuId);
    // A new menu of `parent` with the entries of menu `menuId`.
    QMenu* CreateMenu(int menuId, QWidget* parent);
    // A new menu of the given commands, 0 standing for a separator: a menu
    // built at the moment it is shown, such as the chart's context menu.
    QMenu* CreatePopupMenu(const std::vector<int>& items, QWidget* parent);
    // The toolbar's buttons. The first command of `customControls` that the
    // toolbar lists becomes the widget that `makeControl` returns for it (the
    // Search toolbar's search box); other commands become buttons.
    void FillToolBar(QToolBar* toolBar, int toolBarId,
                     const std::function<QWidget*(int id, QToolBar* bar)>& makeControl = {});
    // Makes every command's keys work while `host`'s window is active, also
    // with the menu bar and toolbars hidden (full screen). The keys sit on
    // actions of their own, enabled while their command has a handler; the
    // shown actions carry the first key in their menu text only. A key that
    // the focused widget of the host uses itself (Enter or an arrow in a
    // drop-down list, text in a field, every key while a list is open; see
    // FocusUsesKey) stays with that widget and runs no command.
    void AddShortcutHost(QWidget* host);

    // Draws every command's icon in shades of one colour (night vision's dim
    // red keeps the eyes dark-adapted), or, given an invalid colour, in its own
    // colours again.
    void SetIconTint(const QColor& tint);

    // --- Keyboard shortcuts --------------------------------------------------

    QList<QKeySequence> Shortcuts(int id) const;
    QList<QKeySequence> DefaultShortcuts(int id) const;
    // The command that holds `key`, or 0.
    int ShortcutOwner(const QKeySequence& key) const;
    // Gives `key` to the command. Refused (false) when another command holds
    // it, whose id then goes to `owner`; a key the command holds already is
    // accepted without change.
    bool AddShortcut(int id, const QKeySequence& key, int* owner = nullptr);
    void RemoveShortcut(int id, const QKeySequence& key);
    // Every command back to its built-in keys.
    void ResetShortcuts();
    // The keys that differ from the built-in ones, in the settings section
    // "Command Bars" (one value "Keys<id>" per changed command, the keys in
    // portable text separated by "; ", empty for none). Load skips a stored
    // key that another command holds by then. Save writes only the commands
    // whose keys changed since they were loaded or last saved: another
    // instance of the program may have saved keys of its own meanwhile, and
    // keys this table took as they were (even where Load skipped one) must
    // not go over them.
    void LoadShortcuts();
    void SaveShortcuts();

signals:
    // A command's keys changed (menus show them; the Customize dialog lists them).
    void ShortcutsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SEntry {
        SCommandInfo info;
        QAction* action = nullptr;     // shown in menus, toolbars and panels
        QAction* keyAction = nullptr;  // holds the keys, on the shortcut hosts
        QString text;                  // the menu text shown now
        Handler handler;
        UpdateRule update;
        QList<QKeySequence> keys;
        // The keys as the settings hold them, as far as this table knows:
        // as loaded or last saved; the built-in ones before.
        QList<QKeySequence> keptKeys;
    };

    SEntry* Find(int id);
    const SEntry* Find(int id) const;
    SCommandState Evaluate(const SEntry& entry) const;
    void Apply(SEntry& entry, const SCommandState& state);
    void ShowText(SEntry& entry);
    void ApplyKeys(SEntry& entry);
    static QIcon IconFor(const SCommandInfo& info, const QColor& tint);
    void FillMenu(QMenu* menu, const std::vector<SMenuItem>& items);
    void WatchMenu(QMenu* menu);
    bool IsShown(const QAction* action) const;
    bool CheckMenus(QString* error) const;
    bool CheckItems(const std::vector<SMenuItem>& items, QString* error) const;
    // Whether `receiver` lies in a shortcut host, or in a window of one of
    // its widgets (a drop-down list).
    bool IsOnHost(const QObject* receiver) const;
    // Keeps a key with the focused widget that uses it, or runs the command
    // that holds a key of the numeric keypad. True when the key was taken.
    bool RouteKey(QObject* receiver, QKeyEvent& event);

    std::map<int, SEntry> m_entries;
    std::vector<SMenuResource> m_menus;
    std::map<QString, QActionGroup*> m_groups;
    QTimer* m_passTimer = nullptr;
    bool m_updateScheduled = false;
    std::vector<QPointer<QWidget>> m_hosts;
    bool m_watchingKeys = false;
};
