#include "HelpWindow.h"

#include "ChartMouse.h"
#include "CommandTable.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <set>

namespace {

// Receives what the program asks the desktop to open.
class CUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> m_urls;

public slots:
    void Open(const QUrl& url) { m_urls << url; }
};

QString ReadPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A name as the pages and the menus may both write it: without "&" marks, the
// key after a tab and trailing dots, with a plain apostrophe.
QString Normal(QString name)
{
    name = PlainMenuText(name.section(u'\t', 0, 0)).trimmed();
    name.replace(QChar(0x2019), u'\'');
    while (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

// The text of a piece of a page, its entities read.
QString PlainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// A key as the pages write it ("Ctrl+Space", "Enter", "Insert"); an empty
// sequence for text that is no key.
QKeySequence PageKey(QString text, bool keypad = false)
{
    text = text.trimmed();
    text.replace(QChar(0x2212), u'-');
    static const std::pair<const char*, const char*> kNames[] = {{"Enter", "Return"}, {"Insert", "Ins"}, {"Delete", "Del"}};
    for (const auto& [page, qt] : kNames) {
        if (text == QLatin1String(page))
            text = QLatin1String(qt);
    }
    const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (key.count() != 1 || key[0].key() == Qt::Key_unknown)
        return {};
    return keypad ? QKeySequence(key[0].toCombined() | Qt::KeypadModifier) : key;
}

// The program's menus and commands as the pages may name them: the menu bar
// built from the command and menu resources, and the chart's context menu.
class CNamedCommands {
public:
    CNamedCommands()
    {
        QString error;
        m_loaded = m_table.Load(QStringLiteral(":/commands.txt"), QStringLiteral(":/menus.txt"), &error);
        m_table.FillMenuBar(&m_bar, 1024);
        // Every entry the context menu can hold, whatever lies under the pointer.
        for (const SObjectRef hit : {SObjectRef {ObjectSolarSystem, 5}, SObjectRef {ObjectPlanetMoon, 14},
                                     SObjectRef {ObjectStar, 0}, SObjectRef {ObjectDeepSky, 0}}) {
            for (const bool path : {false, true}) {
                for (const bool hasPath : {false, true}) {
                    for (const int id : ContextMenuItems(hit, path, hasPath, true)) {
                        if (id != 0)
                            m_context.insert(id);
                    }
                }
            }
        }
    }

    bool Loaded() const { return m_loaded; }
    const CCommandTable& Table() const { return m_table; }
    const QMenuBar& Bar() const { return m_bar; }

    // The command a path such as "Map > Look below horizon" leads to from the
    // menu bar: its id, 0 for a submenu, -1 when the path leads nowhere.
    int MenuPath(const QStringList& path) const
    {
        QList<QAction*> actions = m_bar.actions();
        for (int step = 0; step < path.size(); ++step) {
            const QAction* found = nullptr;
            for (const QAction* action : actions) {
                if (!action->isSeparator() && Normal(action->text()) == Normal(path[step])) {
                    found = action;
                    break;
                }
            }
            if (found == nullptr)
                return -1;
            if (step + 1 == path.size())
                return found->menu() != nullptr ? 0 : found->data().toInt();
            if (found->menu() == nullptr)
                return -1;
            actions = found->menu()->actions();
        }
        return -1;
    }

    // The commands that go by `name`.
    std::vector<int> Commands(const QString& name) const
    {
        std::vector<int> ids;
        for (const int id : m_table.Ids()) {
            if (Normal(m_table.Info(id)->text) == Normal(name))
                ids.push_back(id);
        }
        return ids;
    }

    bool InContextMenu(const QString& name) const
    {
        for (const int id : m_context) {
            if (Normal(m_table.Info(id)->text) == Normal(name))
                return true;
        }
        return false;
    }

    bool IsMenuTitle(const QString& title) const { return MenuPath({title}) == 0; }

    // Whether the menu bar's menu `title`, or a submenu of it, holds `name`.
    bool MenuHolds(const QString& title, const QString& name) const
    {
        for (const QAction* action : m_bar.actions()) {
            if (action->menu() != nullptr && Normal(action->text()) == Normal(title))
                return Holds(action->menu(), name);
        }
        return false;
    }

private:
    static bool Holds(const QMenu* menu, const QString& name)
    {
        for (const QAction* action : menu->actions()) {
            if (action->menu() != nullptr ? Holds(action->menu(), name) : Normal(action->text()) == Normal(name))
                return true;
        }
        return false;
    }

    CCommandTable m_table;
    QMenuBar m_bar;
    std::set<int> m_context;
    bool m_loaded = false;
};

} // namespace

TEST(Help, EveryTopicHasAPageWithATitle)
{
    for (const int topic : {HelpTopic::kContents, HelpTopic::kFrequentlyAskedQuestions, HelpTopic::kGettingHelp,
                            HelpTopic::kGlossary, HelpTopic::kKeyboardShortcuts}) {
        const QUrl url = HelpTopicUrl(topic);
        const QString page = ReadPage(QStringLiteral(":") + url.path());
        EXPECT_FALSE(page.isEmpty()) << url.toString().toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("<title>"))) << url.toString().toStdString();
    }
    // An unknown context id shows the contents.
    EXPECT_EQ(HelpTopicUrl(4242), HelpTopicUrl(HelpTopic::kContents));
}

TEST(Help, EveryLinkOfThePagesLeadsSomewhere)
{
    const QDir pages(QStringLiteral(":/help"));
    const QStringList files = pages.entryList(QDir::Files);
    ASSERT_GE(files.size(), 5);
    static const QRegularExpression kLink(QStringLiteral("href=\"([^\"]+)\""));
    for (const QString& file : files) {
        const QString text = ReadPage(pages.filePath(file));
        auto links = kLink.globalMatch(text);
        while (links.hasNext()) {
            const QString target = links.next().captured(1);
            if (target.startsWith(QStringLiteral("https://"))) {
                EXPECT_EQ(target, QString::fromLatin1(kWebsiteAddress)) << file.toStdString();
                continue;
            }
            EXPECT_TRUE(files.contains(target)) << file.toStdString() << " -> " << target.toStdString();
        }
    }
}

// What the pages say of the menus is checked against the menus themselves:
//   <b>Menu &gt; Item</b>        a path from the menu bar to an item or submenu
//   <b class="cmd">Item</b>      a command named without its menu
//   <b class="context">Item</b>  an entry of the chart's context menu
//   "the Time menu"              a menu of the menu bar, which holds the
//                                commands named in the same paragraph or item
// A key in brackets after a named command, "(Ctrl+Space)", is one of that
// command's keys; each key of the shortcut table belongs to a command.
TEST(Help, EveryMenuCommandAndKeyThePagesNameIsThere)
{
    const CNamedCommands named;
    ASSERT_TRUE(named.Loaded());
    const QDir pages(QStringLiteral(":/help"));
    static const QRegularExpression kBold(
        QStringLiteral("<b(?: class=\"(cmd|context)\")?>(.*?)</b>(?:\\s*\\(([^)<]*)\\))?"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression kMenuInProse(QStringLiteral("\\b[Tt]he (\\w+) menu\\b"));
    static const QRegularExpression kBlock(QStringLiteral("<(li|p)>(.*?)</\\1>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression kCommand(QStringLiteral("<b class=\"cmd\">(.*?)</b>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    int paths = 0;
    int commands = 0;
    for (const QString& file : pages.entryList(QDir::Files)) {
        const QString html = ReadPage(pages.filePath(file));
        auto bold = kBold.globalMatch(html);
        while (bold.hasNext()) {
            const QRegularExpressionMatch match = bold.next();
            const QString kind = match.captured(1);
            const QString name = PlainText(match.captured(2));
            const std::string where = file.toStdString() + ": " + name.toStdString();
            std::vector<int> ids;
            if (kind.isEmpty() && name.contains(QStringLiteral(" > "))) {
                const int id = named.MenuPath(name.split(QStringLiteral(" > ")));
                EXPECT_GE(id, 0) << where << " is not on the menu bar";
                if (id > 0)
                    ids.push_back(id);
                ++paths;
            } else if (kind == QLatin1String("cmd")) {
                ids = named.Commands(name);
                EXPECT_FALSE(ids.empty()) << where << " is no command";
                ++commands;
            } else if (kind == QLatin1String("context")) {
                EXPECT_TRUE(named.InContextMenu(name)) << where << " is not in the context menu";
                ids = named.Commands(name);
                ++commands;
            }
            const QKeySequence key = PageKey(match.captured(3));
            if (ids.empty() || key.isEmpty())
                continue;
            bool held = false;
            for (const int id : ids)
                held = held || named.Table().DefaultShortcuts(id).contains(key);
            EXPECT_TRUE(held) << where << " has no key " << match.captured(3).toStdString();
        }
        auto blocks = kBlock.globalMatch(html);
        while (blocks.hasNext()) {
            const QString block = blocks.next().captured(2);
            QStringList titles;
            auto menus = kMenuInProse.globalMatch(PlainText(block));
            while (menus.hasNext()) {
                const QString title = menus.next().captured(1);
                EXPECT_TRUE(named.IsMenuTitle(title)) << file.toStdString() << ": no " << title.toStdString() << " menu";
                titles << title;
            }
            if (titles.size() != 1)
                continue;
            auto cmds = kCommand.globalMatch(block);
            while (cmds.hasNext()) {
                const QString name = PlainText(cmds.next().captured(1));
                EXPECT_TRUE(named.MenuHolds(titles[0], name))
                    << file.toStdString() << ": " << name.toStdString() << " is not on the " << titles[0].toStdString()
                    << " menu";
            }
        }
    }
    // The pages do name menus and commands this way.
    EXPECT_GE(paths, 20);
    EXPECT_GE(commands, 20);

    // The shortcut table: every key in its first column belongs to a command.
    static const QRegularExpression kRow(QStringLiteral("<tr><td>(.*?)</td><td>(.*?)</td></tr>"));
    static const QRegularExpression kKey(QStringLiteral("<b>(.*?)</b>"));
    const QString shortcuts = ReadPage(pages.filePath(QStringLiteral("shortcuts.html")));
    int keys = 0;
    auto rows = kRow.globalMatch(shortcuts);
    while (rows.hasNext()) {
        const QRegularExpressionMatch row = rows.next();
        const bool keypad = row.captured(1).contains(QStringLiteral("keypad"));
        auto cell = kKey.globalMatch(row.captured(1));
        while (cell.hasNext()) {
            const QString text = PlainText(cell.next().captured(1));
            const QKeySequence key = PageKey(text, keypad);
            if (key.isEmpty())
                continue;
            ++keys;
            EXPECT_NE(named.Table().ShortcutOwner(key), 0)
                << "shortcuts.html: " << text.toStdString() << " (" << PlainText(row.captured(2)).toStdString()
                << ") runs no command";
        }
    }
    EXPECT_GE(keys, 40);
}

TEST(Help, TopicsShowInOneHelpWindow)
{
    QWidget owner;
    CHelpWindow* window = ShowHelpTopic(HelpTopic::kGlossary, &owner);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Browser()->source(), HelpTopicUrl(HelpTopic::kGlossary));
    EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("Sidereal time")));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Glossary of astronomical terms")));

    CHelpWindow* again = ShowHelpTopic(HelpTopic::kKeyboardShortcuts, &owner);
    EXPECT_EQ(again, window);
    EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("Ctrl+Space")));
    // Back returns to the glossary.
    window->Browser()->backward();
    EXPECT_EQ(window->Browser()->source(), HelpTopicUrl(HelpTopic::kGlossary));
}

TEST(Help, TheWebsiteOpensInTheDesktopsBrowser)
{
    CUrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
    EXPECT_TRUE(OpenWebsite());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(catcher.m_urls.size(), 1);
    EXPECT_EQ(catcher.m_urls[0], QUrl(QString::fromLatin1(kWebsiteAddress)));
}

#include "HelpPages.moc"
