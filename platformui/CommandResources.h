#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <vector>

// The program's commands, menus and toolbars as data (res/commands.txt and
// res/menus.txt, compiled in as resources). Parsing only: CCommandTable
// (CommandTable.h) turns the records into actions, menus and toolbars.

// How a command's menu item shows its state.
enum class CommandKind {
    Plain, // no mark
    Check, // a tick while its update rule says checked
    Radio, // a radio mark, one of a named group
};

// One command: everything the menus, toolbars, keys, status bar and Customize
// dialog show of it. Its behaviour is not here: handlers are registered in
// code (CCommandTable::SetHandler).
struct SCommandInfo {
    int id = 0;
    CommandKind kind = CommandKind::Plain;
    QString group;             // the radio group's name; empty for the other kinds
    QList<QKeySequence> keys;  // built-in shortcuts, the first one shown in menus
    QString icon;              // picture name in :/icons/ without ".svg"; empty for none
    QString text;              // menu text with its "&" mnemonic
    QString prompt;            // status-bar text; empty for none
    QString tip;               // short name, the tooltip; the text without "&" and "..." when none
};

// One entry of a menu or toolbar.
struct SMenuItem {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Command;
    int id = 0;                    // the command of a Command entry
    QString title;                 // the title of a Popup, with its "&" mnemonic
    std::vector<SMenuItem> items;  // the entries of a Popup
};

// A menu (1024 is the menu bar, whose entries are its popups) or a toolbar.
struct SMenuResource {
    enum class Kind { Menu, ToolBar };
    Kind kind = Kind::Menu;
    int id = 0;
    QString title;
    std::vector<SMenuItem> items;
};

// Each parser reads the whole text, or fails without a partial result: false,
// with the line number and the reason in `error` when it is given.
bool ParseCommandTable(const QString& text, std::vector<SCommandInfo>& commands,
                       QString* error = nullptr);
// The same without the keys, which it leaves empty: safe on any thread.
// Qt fills the tables that read key names on its first use without a lock,
// so only the main thread reads keys (the icon read-ahead runs beside it).
bool ParseCommandTableWithoutKeys(const QString& text, std::vector<SCommandInfo>& commands,
                                  QString* error = nullptr);
bool ParseMenuResources(const QString& text, std::vector<SMenuResource>& menus,
                        QString* error = nullptr);

// The menu text without its mnemonic marks and trailing dots: "&Stars..." gives
// "Stars", "R&&D" gives "R&D".
QString PlainMenuText(const QString& text);
