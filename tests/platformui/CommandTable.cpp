#include "CommandTable.h"
#include "RegistryKey.h"
#include "TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// A table of the program's own commands and menus.
class CommandTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(table.Load(QStringLiteral(":/commands.txt"), QStringLiteral(":/menus.txt"), &error))
            << qPrintable(error);
    }

    CCommandTable table;
};

// Writes two texts into files and loads a table from them.
bool LoadFrom(CCommandTable& table, const QString& commands, const QString& menus, QString* error)
{
    QTemporaryDir dir;
    const QString commandsPath = dir.filePath(QStringLiteral("commands.txt"));
    const QString menusPath = dir.filePath(QStringLiteral("menus.txt"));
    for (const auto& [path, text] : {std::pair {commandsPath, commands}, std::pair {menusPath, menus}}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(text.toUtf8());
    }
    return table.Load(commandsPath, menusPath, error);
}

const QString kTwoCommands = QStringLiteral("100\t-\tCtrl+F\t-\t&First\tThe first.\\nFirst\n"
                                            "101\tcheck\t-\t-\t&Second...\t-\n");

// The source folders of the program's libraries.
const char* const kLibraryFolders[] = {"almanac",  "app",    "catalogs", "catalogsui", "chart",     "commands",
                                       "document", "engine", "objects",  "platform",   "platformui"};

QString ReadSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A named whole-number constant or enumerator: "kName = 123;" or "kName = 123,".
const QRegularExpression kDeclaration(QStringLiteral(R"(\b(k\w+)\s*=\s*(\d+)\s*[,;])"));

} // namespace

TEST_F(CommandTableTest, TheProgramsTablesDescribeEveryCommandOnce)
{
    // Spot checks of texts, keys and prompts as the menus show them.
    const SCommandInfo* fov = table.Info(32770);
    ASSERT_NE(fov, nullptr);
    EXPECT_EQ(fov->text, QStringLiteral("&Field of view..."));
    EXPECT_EQ(fov->keys, QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_F)}));
    EXPECT_EQ(fov->prompt, QStringLiteral("Specify the amount of the sky shown on the map."));
    EXPECT_EQ(fov->tip, QStringLiteral("Field of view"));
    EXPECT_EQ(table.Info(32771)->keys.value(0), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus));
    EXPECT_EQ(table.Info(32772)->keys.value(0), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus));
    EXPECT_EQ(table.Info(32776)->keys.value(0), QKeySequence(Qt::Key_Space));
    EXPECT_EQ(table.Info(32777)->keys.value(0), QKeySequence(Qt::CTRL | Qt::Key_Space));
    EXPECT_EQ(table.Info(32838)->keys.value(0), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    EXPECT_EQ(table.Info(32842)->keys,
              QList<QKeySequence>({QKeySequence(Qt::Key_Return), QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)}));
    EXPECT_EQ(table.Info(32892)->keys,
              QList<QKeySequence>({QKeySequence(Qt::Key_3), QKeySequence(Qt::KeypadModifier | Qt::Key_3)}));
    EXPECT_EQ(table.Info(32997)->keys.value(0), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(table.Info(32832)->text, QStringLiteral("Use computer’s cloc&k"));
    EXPECT_EQ(table.Info(32855)->prompt, QStringLiteral("Set display options for meteor showers"));
    EXPECT_EQ(table.Info(32778)->kind, CommandKind::Radio);
    EXPECT_EQ(table.Info(32904)->kind, CommandKind::Check);

    // No key belongs to two commands, and every picture named exists.
    std::map<QString, int> keys;
    for (const int id : table.Ids()) {
        const SCommandInfo* info = table.Info(id);
        for (const QKeySequence& key : info->keys) {
            const auto [it, fresh] = keys.emplace(key.toString(QKeySequence::PortableText), id);
            EXPECT_TRUE(fresh) << qPrintable(key.toString()) << " held by " << it->second << " and " << id;
        }
        if (!info->icon.isEmpty()) {
            const QString path = QStringLiteral(":/icons/%1.svg").arg(info->icon);
            EXPECT_TRUE(QFile::exists(path)) << qPrintable(path);
            EXPECT_FALSE(QIcon(path).pixmap(20, 20).isNull()) << qPrintable(path);
        }
    }
    // The menu bar, the further groups, the panel's drop-downs and the toolbars.
    for (const int id : {1024, 1045, 1046, 1047, 1048, 1050, 1051, 1052, 1053, 1054, 1055, 1056})
        EXPECT_NE(table.Menu(id), nullptr) << id;
    for (const int id : {1027, 1028, 1029, 1030, 1031}) {
        ASSERT_NE(table.Menu(id), nullptr) << id;
        EXPECT_EQ(table.Menu(id)->kind, SMenuResource::Kind::ToolBar);
    }
}

TEST_F(CommandTableTest, TheMenuBarHoldsEveryMenuCommandOfTheProgram)
{
    const SMenuResource* bar = table.Menu(1024);
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (const SMenuItem& popup : bar->items)
        titles << PlainMenuText(popup.title);
    EXPECT_EQ(titles, QStringList({"File", "View", "Map", "Objects", "Search", "Location", "Time", "Animation",
                                   "Data", "Catalogs", "Preferences", "Help"}));
    std::set<int> inMenus;
    std::function<void(const std::vector<SMenuItem>&)> collect = [&](const std::vector<SMenuItem>& items) {
        for (const SMenuItem& item : items) {
            if (item.kind == SMenuItem::Kind::Command)
                inMenus.insert(item.id);
            collect(item.items);
        }
    };
    collect(bar->items);
    // Every command of the menu-bar ranges is in a menu: Map and View
    // 32768-32792, Search 32793-32818, Location to Animation 32819-32846,
    // Objects, Data and Catalogs 32847-32869, Preferences and Help 32870-32887.
    for (int id = 32768; id <= 32887; ++id) {
        if (id == 32882)
            continue;
        EXPECT_TRUE(inMenus.count(id)) << id;
    }
}

TEST(CommandResources, RefuseMalformedTables)
{
    struct SCase {
        const char* what;
        QString commands;
        QString menus;
    };
    const QString goodMenus = QStringLiteral("menu 5 Test\n100\n-\n101\nend\n");
    const SCase cases[] = {
        {"five fields", QStringLiteral("100\t-\t-\t-\tText\n"), goodMenus},
        {"an id given twice", QStringLiteral("100\t-\t-\t-\tA\t-\n100\t-\t-\t-\tB\t-\n"), goodMenus},
        {"an unknown kind", QStringLiteral("100\ttoggle\t-\t-\tA\t-\n101\t-\t-\t-\tB\t-\n"), goodMenus},
        {"a key that is none", QStringLiteral("100\t-\tCtrl+Nowhere\t-\tA\t-\n101\t-\t-\t-\tB\t-\n"), goodMenus},
        {"no text", QStringLiteral("100\t-\t-\t-\t\t-\n101\t-\t-\t-\tB\t-\n"), goodMenus},
        {"a menu naming an unknown command", kTwoCommands, QStringLiteral("menu 5 Test\n100\n102\nend\n")},
        {"a menu without its end", kTwoCommands, QStringLiteral("menu 5 Test\n100\n")},
        {"an end too many", kTwoCommands, QStringLiteral("menu 5 Test\n100\nend\nend\n")},
        {"a popup on a toolbar", kTwoCommands, QStringLiteral("toolbar 5 T\npopup &P\n100\nend\nend\n")},
        {"an entry outside a menu", kTwoCommands, QStringLiteral("100\n")},
    };
    for (const SCase& c : cases) {
        CCommandTable table;
        QString error;
        EXPECT_FALSE(LoadFrom(table, c.commands, c.menus, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    CCommandTable table;
    QString error;
    EXPECT_TRUE(LoadFrom(table, kTwoCommands, goodMenus, &error)) << qPrintable(error);
    EXPECT_EQ(table.Info(101)->tip, QStringLiteral("Second"));
}

TEST(CommandResources, PlainMenuText)
{
    EXPECT_EQ(PlainMenuText(QStringLiteral("&Stars...")), QStringLiteral("Stars"));
    EXPECT_EQ(PlainMenuText(QStringLiteral("R&&D")), QStringLiteral("R&D"));
    EXPECT_EQ(PlainMenuText(QStringLiteral("Use computer’s cloc&k")), QStringLiteral("Use computer’s clock"));
}

TEST_F(CommandTableTest, ACommandRunsOnlyWithAHandlerAndWhenItsRuleAllows)
{
    QAction* action = table.Action(32785);
    ASSERT_NE(action, nullptr);
    // Without a handler: present, greyed, and nothing runs.
    EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(table.Execute(32785));

    int runs = 0;
    bool flipped = false;
    bool allowed = true;
    table.SetHandler(32785, [&] {
        ++runs;
        flipped = !flipped;
    });
    table.SetUpdate(32785, [&](SCommandState& state) {
        state.enabled = allowed;
        state.checked = flipped;
    });
    EXPECT_TRUE(action->isEnabled());
    // The action's own trigger (menu, toolbar, key) goes through Execute.
    action->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(action->isChecked());
    action->trigger();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(action->isChecked());

    // A rule that refuses stops every sender, also one whose action still looks enabled.
    allowed = false;
    EXPECT_FALSE(table.Execute(32785));
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(action->isChecked());

    // A new handler replaces the old one.
    allowed = true;
    int otherRuns = 0;
    table.SetHandler(32785, [&] { ++otherRuns; });
    EXPECT_TRUE(table.Execute(32785));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(otherRuns, 1);
    EXPECT_FALSE(table.Execute(424242));
}

TEST_F(CommandTableTest, TheUpdatePassServesTheShownCommandsAndKeysAskTheRuleAtTheMoment)
{
    QMainWindow window;
    auto* bar = new QToolBar(&window);
    window.addToolBar(bar);
    table.FillToolBar(bar, 1028);
    table.AddShortcutHost(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    bool shownAllowed = false;
    bool hiddenAllowed = false;
    int rulesRun = 0;
    int julianDates = 0;
    table.SetHandler(32771, [] {});
    table.SetUpdate(32771, [&](SCommandState& state) { ++rulesRun, state.enabled = shownAllowed; });
    // 32830 (Ctrl+J) is on no toolbar of this window: only its key and menus reach it.
    table.SetHandler(32830, [&julianDates] { ++julianDates; });
    table.SetUpdate(32830, [&](SCommandState& state) { state.enabled = hiddenAllowed; });

    table.UpdatePass();
    EXPECT_FALSE(table.Action(32771)->isEnabled());
    QTest::keyClick(&window, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(julianDates, 0);
    shownAllowed = true;
    hiddenAllowed = true;
    // The key asks the rule at once, whatever the last pass found.
    QTest::keyClick(&window, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(julianDates, 1);
    table.UpdatePass();
    EXPECT_TRUE(table.Action(32771)->isEnabled());

    // A menu brings its items up to date as it opens, and shows their keys.
    std::unique_ptr<QMenu> menu(table.CreatePopupMenu({32830, 0, 32771}, &window));
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_TRUE(menu->actions()[1]->isSeparator());
    EXPECT_TRUE(menu->actions()[0]->text().endsWith(QKeySequence(Qt::CTRL | Qt::Key_J).toString(QKeySequence::NativeText)));
    hiddenAllowed = false;
    emit menu->aboutToShow();
    EXPECT_FALSE(table.Action(32830)->isEnabled());
    EXPECT_GT(rulesRun, 0);
}

TEST_F(CommandTableTest, KeysCanBeMovedRefusedResetAndKeptInTheSettings)
{
    const QKeySequence ctrlF(Qt::CTRL | Qt::Key_F);
    const QKeySequence f9(Qt::Key_F9);
    int owner = 0;
    // Ctrl+F is the field of view's: refused for another command.
    EXPECT_FALSE(table.AddShortcut(32773, ctrlF, &owner));
    EXPECT_EQ(owner, 32770);
    EXPECT_EQ(table.ShortcutOwner(ctrlF), 32770);
    // Freed, it can move.
    table.RemoveShortcut(32770, ctrlF);
    EXPECT_TRUE(table.Shortcuts(32770).isEmpty());
    EXPECT_EQ(table.Action(32770)->text(), QStringLiteral("&Field of view..."));
    EXPECT_TRUE(table.AddShortcut(32773, ctrlF));
    EXPECT_TRUE(table.AddShortcut(32773, f9));
    EXPECT_EQ(table.Shortcuts(32773).size(), 3);
    table.SaveShortcuts();

    CCommandTable reloaded;
    ASSERT_TRUE(reloaded.Load());
    reloaded.LoadShortcuts();
    EXPECT_TRUE(reloaded.Shortcuts(32770).isEmpty());
    EXPECT_EQ(reloaded.ShortcutOwner(ctrlF), 32773);
    EXPECT_EQ(reloaded.ShortcutOwner(f9), 32773);

    // Reset gives every command its own keys back, and a save forgets the changes.
    reloaded.ResetShortcuts();
    EXPECT_EQ(reloaded.ShortcutOwner(ctrlF), 32770);
    EXPECT_EQ(reloaded.ShortcutOwner(f9), 0);
    reloaded.SaveShortcuts();
    CCommandTable fresh;
    ASSERT_TRUE(fresh.Load());
    fresh.LoadShortcuts();
    EXPECT_EQ(fresh.ShortcutOwner(ctrlF), 32770);

    // A stored key that a command without stored keys holds by then stays with that one.
    CRegistryKey key;
    ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Command Bars")));
    key.Write(QStringLiteral("Keys32773"), QStringLiteral("Ctrl+F; F9"));
    key.Flush();
    CCommandTable conflicting;
    ASSERT_TRUE(conflicting.Load());
    conflicting.LoadShortcuts();
    EXPECT_EQ(conflicting.ShortcutOwner(ctrlF), 32770);
    EXPECT_EQ(conflicting.ShortcutOwner(f9), 32773);
    key.Remove(QStringLiteral("Keys32773"));
}

// Only the keys changed in this table are written: keys it took as they
// were stay as another instance of the program saved them meanwhile. Here
// the stored keys of the magnitude limit lost Ctrl+F, which the field of
// view holds, when they were read: this table holds them otherwise than the
// file, but as the user left them.
TEST_F(CommandTableTest, KeysTakenAsTheyWereLeaveKeysAnotherInstanceSaved)
{
    CScratchSettingsFile settings;
    const auto stored = [](int id) {
        return QSettings(SettingsFile(), QSettings::IniFormat).value(QStringLiteral("Command Bars/Keys%1").arg(id));
    };
    {
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Command Bars")));
        key.Write(QStringLiteral("Keys32773"), QStringLiteral("Ctrl+F; F9"));
    }
    CCommandTable loaded;
    ASSERT_TRUE(loaded.Load());
    loaded.LoadShortcuts();
    ASSERT_EQ(loaded.Shortcuts(32773), QList<QKeySequence>({QKeySequence(Qt::Key_F9)}));

    // The other instance's save replaces the file behind this one's back.
    QSettings(SettingsFile(), QSettings::IniFormat).setValue(QStringLiteral("Command Bars/Keys32773"),
                                                             QStringLiteral("F8"));
    // This one's user gives the legend one more key.
    const QKeySequence extra(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_F12);
    ASSERT_TRUE(loaded.AddShortcut(32774, extra));
    loaded.SaveShortcuts();
    EXPECT_EQ(stored(32773).toString(), QStringLiteral("F8"));
    EXPECT_EQ(stored(32774).toString(), QKeySequence::listToString(loaded.Shortcuts(32774), QKeySequence::PortableText));

    // A change of this table's own goes over the other's.
    loaded.RemoveShortcut(32773, QKeySequence(Qt::Key_F9));
    loaded.SaveShortcuts();
    EXPECT_EQ(stored(32773).toString(), QString());
    EXPECT_TRUE(stored(32773).isValid());
}

TEST_F(CommandTableTest, NightVisionTintsEveryIcon)
{
    QAction* action = table.Action(32904);
    const QImage own = action->icon().pixmap(24, 24).toImage();
    table.SetIconTint(QColor(204, 0, 0));
    const QImage red = action->icon().pixmap(24, 24).toImage();
    bool anyInk = false;
    for (int y = 0; y < red.height(); ++y) {
        for (int x = 0; x < red.width(); ++x) {
            const QRgb pixel = red.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            anyInk = true;
            EXPECT_EQ(qGreen(pixel), 0);
            EXPECT_EQ(qBlue(pixel), 0);
        }
    }
    EXPECT_TRUE(anyInk);
    table.SetIconTint(QColor());
    EXPECT_EQ(action->icon().pixmap(24, 24).toImage(), own);
}

TEST_F(CommandTableTest, EveryIdOfCommandIdsIsACommandOfTheTable)
{
    const QString header = ReadSource(QStringLiteral(ORBELUNE_SOURCE_DIR "/platformui/CommandIds.h"));
    ASSERT_FALSE(header.isEmpty());
    std::map<int, QString> names;
    for (const QRegularExpressionMatch& match : kDeclaration.globalMatch(header)) {
        const int id = match.captured(2).toInt();
        const QString name = match.captured(1);
        EXPECT_NE(table.Info(id), nullptr) << qPrintable(name) << " = " << id << " is not in res/commands.txt";
        EXPECT_TRUE(names.emplace(id, name).second)
            << id << " is declared as " << qPrintable(names[id]) << " and " << qPrintable(name);
    }
    EXPECT_GE(names.size(), 30u);
}

TEST_F(CommandTableTest, NoCommandIdIsDeclaredTwiceInTheCode)
{
    // Every named constant or enumerator of the libraries whose value is a
    // command id of the table counts as a declaration of that id.
    std::map<int, QStringList> places;
    for (const char* folder : kLibraryFolders) {
        const QDir dir(QStringLiteral(ORBELUNE_SOURCE_DIR "/") + QString::fromLatin1(folder));
        const QStringList files = dir.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
        ASSERT_FALSE(files.isEmpty()) << folder;
        for (const QString& file : files) {
            const QStringList lines = ReadSource(dir.filePath(file)).split(QLatin1Char('\n'));
            for (qsizetype n = 0; n < lines.size(); ++n) {
                for (const QRegularExpressionMatch& match : kDeclaration.globalMatch(lines[n])) {
                    const int id = match.captured(2).toInt();
                    if (table.Info(id) != nullptr)
                        places[id].push_back(QStringLiteral("%1/%2:%3 %4")
                                                 .arg(QLatin1String(folder), file)
                                                 .arg(n + 1)
                                                 .arg(match.captured(1)));
                }
            }
        }
    }
    EXPECT_GE(places.size(), 100u) << "the search found the program's declarations";
    for (const auto& [id, where] : places)
        EXPECT_EQ(where.size(), 1) << id << " is declared at " << qPrintable(where.join(QStringLiteral(", ")))
                                    << "; one declaration, in platformui/CommandIds.h when several files name it";
}
