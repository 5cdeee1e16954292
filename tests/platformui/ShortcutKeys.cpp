// The keys of the command table at work: how menus, tooltips and the settings
// write the keys of the numeric keypad, that those keys reach their commands
// also where the toolkit's own shortcut matching does not find them, and that
// a key the focused field or list uses stays with it.

#include "CommandTable.h"
#include "RegistryKey.h"
#include "ShortcutKeys.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QSpinBox>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int kZoomIn = 32771;
constexpr int kZoomOut = 32772;
constexpr int kOrrery = 32775;
constexpr int kFullScreen = 32776;
constexpr int kNorthHorizon = 32780;
constexpr int kFieldOfView = 32770;
constexpr int kInformation = 32792;
constexpr int kPlayForward = 32842;
constexpr int kScrollUp = 32993;
constexpr int kCenterSun = 32889;

QKeySequence Keypad(Qt::Key key)
{
    return QKeySequence(Qt::KeypadModifier | key);
}

// A key press as the window system hands it to the focused widget once the
// toolkit's shortcut matching has found nothing for the key. On X11 that
// matching drops the keypad from a key, so Num + comes this way there.
void PressFromTheWindowSystem(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QSpontaneKeyEvent::setSpontaneous(&press);
    QApplication::instance()->notify(widget, &press);
}

// The program's command table on a window like the main one: a chart-like
// widget that takes the keys, a drop-down list, an editable one, a field and
// a spin box. Every command the tests press counts its runs.
class ShortcutKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(SettingsFile());
        ASSERT_TRUE(table.Load());
        auto* central = new QWidget(&window);
        auto* layout = new QVBoxLayout(central);
        chart = new QWidget(central);
        chart->setFocusPolicy(Qt::StrongFocus);
        chart->setMinimumSize(200, 100);
        list = new QComboBox(central);
        list->addItems({QStringLiteral("Local"), QStringLiteral("Universal")});
        editableList = new QComboBox(central);
        editableList->setEditable(true);
        editableList->addItems({QStringLiteral("Vega"), QStringLiteral("Deneb")});
        field = new QLineEdit(central);
        spin = new QSpinBox(central);
        for (QWidget* widget : {chart, static_cast<QWidget*>(list), static_cast<QWidget*>(editableList),
                                static_cast<QWidget*>(field), static_cast<QWidget*>(spin)})
            layout->addWidget(widget);
        window.setCentralWidget(central);
        table.AddShortcutHost(&window);
        for (const int id : {kZoomIn, kZoomOut, kOrrery, kFullScreen, kNorthHorizon, kFieldOfView, kInformation,
                             kPlayForward, kScrollUp, kCenterSun})
            table.SetHandler(id, [this, id] { ++runs[id]; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override { QFile::remove(SettingsFile()); }

    // Gives `widget` the keys and clears the counts.
    void Focus(QWidget* widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        runs.clear();
    }

    CCommandTable table;
    QMainWindow window;
    QWidget* chart = nullptr;
    QComboBox* list = nullptr;
    QComboBox* editableList = nullptr;
    QLineEdit* field = nullptr;
    QSpinBox* spin = nullptr;
    std::map<int, int> runs;
};

} // namespace

TEST(ShortcutKeys, TheKeypadsSignsStandApartFromNum)
{
    struct SCase {
        QKeySequence key;
        const char* shown;
    };
    const SCase cases[] = {
        {Keypad(Qt::Key_Plus), "Num +"},
        {Keypad(Qt::Key_Minus), "Num -"},
        {Keypad(Qt::Key_Asterisk), "Num *"},
        {Keypad(Qt::Key_Slash), "Num /"},
        {QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus), "Ctrl+Num +"},
        // The toolkit's own text for every other key.
        {Keypad(Qt::Key_0), "Num+0"},
        {Keypad(Qt::Key_Enter), "Num+Enter"},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), "Ctrl++"},
        {QKeySequence(Qt::Key_Minus), "-"},
        {QKeySequence(Qt::Key_F2), "F2"},
        {QKeySequence(Qt::CTRL | Qt::Key_Space), "Ctrl+Space"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ShortcutText(c.key), QString::fromLatin1(c.shown)) << c.shown;
}

TEST_F(ShortcutKeysTest, MenusAndTooltipsShowNumPlusAndNumMinus)
{
    EXPECT_EQ(table.Shortcuts(kZoomIn).value(0), Keypad(Qt::Key_Plus));
    EXPECT_EQ(table.Shortcuts(kZoomOut).value(0), Keypad(Qt::Key_Minus));
    EXPECT_EQ(table.Action(kZoomIn)->text(), QStringLiteral("Zoom &in\tNum +"));
    EXPECT_EQ(table.Action(kZoomOut)->text(), QStringLiteral("Zoom &out\tNum -"));
    EXPECT_EQ(table.Action(kZoomIn)->toolTip(), QStringLiteral("Zoom in (Num +)"));
    EXPECT_EQ(table.Action(kZoomOut)->toolTip(), QStringLiteral("Zoom out (Num -)"));
}

// The keys are kept in the settings in the same words as before ("Num++"),
// and read back as the keypad's keys.
TEST_F(ShortcutKeysTest, KeypadKeysKeptInTheSettingsReadBack)
{
    table.RemoveShortcut(kZoomOut, Keypad(Qt::Key_Minus));
    ASSERT_TRUE(table.AddShortcut(kOrrery, Keypad(Qt::Key_Minus)));
    ASSERT_TRUE(table.AddShortcut(kZoomIn, Keypad(Qt::Key_Asterisk)));
    table.SaveShortcuts();
    {
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Command Bars")));
        QString stored;
        ASSERT_TRUE(key.Read(QStringLiteral("Keys%1").arg(kZoomIn), stored));
        EXPECT_EQ(stored, QStringLiteral("Num++; Num+*"));
        ASSERT_TRUE(key.Read(QStringLiteral("Keys%1").arg(kOrrery), stored));
        EXPECT_EQ(stored, QStringLiteral("F3; Num+-"));
    }
    CCommandTable reloaded;
    ASSERT_TRUE(reloaded.Load());
    reloaded.LoadShortcuts();
    EXPECT_EQ(reloaded.Shortcuts(kZoomIn), QList<QKeySequence>({Keypad(Qt::Key_Plus), Keypad(Qt::Key_Asterisk)}));
    EXPECT_EQ(reloaded.Shortcuts(kOrrery), QList<QKeySequence>({QKeySequence(Qt::Key_F3), Keypad(Qt::Key_Minus)}));
    EXPECT_TRUE(reloaded.Shortcuts(kZoomOut).isEmpty());
    EXPECT_EQ(reloaded.ShortcutOwner(Keypad(Qt::Key_Minus)), kOrrery);
}

// Num +, Num - and the keypad's digits run their commands whether they come
// as the key press the toolkit's matching did not take (X11) or through that
// matching (QTest's keys), once each time.
TEST_F(ShortcutKeysTest, KeypadKeysReachTheirCommands)
{
    Focus(chart);
    struct SCase {
        Qt::Key key;
        const char* text;
        int command;
    };
    for (const SCase& c : {SCase {Qt::Key_Plus, "+", kZoomIn}, SCase {Qt::Key_Minus, "-", kZoomOut},
                           SCase {Qt::Key_0, "0", kCenterSun}}) {
        runs.clear();
        PressFromTheWindowSystem(chart, c.key, Qt::KeypadModifier, QString::fromLatin1(c.text));
        EXPECT_EQ(runs[c.command], 1) << c.text << " as a key press";
        QTest::keyClick(chart, c.key, Qt::KeypadModifier);
        EXPECT_EQ(runs[c.command], 2) << c.text << " as a shortcut";
    }
    // The main keyboard's plus and minus are no zoom keys.
    runs.clear();
    QTest::keyClick(chart, Qt::Key_Plus);
    QTest::keyClick(chart, Qt::Key_Minus);
    EXPECT_EQ(runs[kZoomIn] + runs[kZoomOut], 0);
}

// A key that the focused widget uses is its own; the others, and every key
// with Ctrl, still run the commands.
TEST_F(ShortcutKeysTest, AFocusedFieldOrListKeepsTheKeysItUses)
{
    struct SCase {
        const char* what;
        QWidget* widget;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int command;
        bool runs;
    };
    const SCase cases[] = {
        {"the chart, Enter", chart, Qt::Key_Return, Qt::NoModifier, kPlayForward, true},
        {"the chart, Up", chart, Qt::Key_Up, Qt::NoModifier, kScrollUp, true},
        {"the chart, N", chart, Qt::Key_N, Qt::NoModifier, kNorthHorizon, true},
        {"a closed list, Enter", list, Qt::Key_Return, Qt::NoModifier, kPlayForward, false},
        {"a closed list, keypad Enter", list, Qt::Key_Enter, Qt::KeypadModifier, kPlayForward, false},
        {"a closed list, Up", list, Qt::Key_Up, Qt::NoModifier, kScrollUp, false},
        {"a closed list, Space", list, Qt::Key_Space, Qt::NoModifier, kFullScreen, false},
        {"a closed list, F4", list, Qt::Key_F4, Qt::NoModifier, kInformation, false},
        {"a closed list, Ctrl+F", list, Qt::Key_F, Qt::ControlModifier, kFieldOfView, true},
        {"an editable list, Enter", editableList, Qt::Key_Return, Qt::NoModifier, kPlayForward, false},
        {"an editable list, Up", editableList, Qt::Key_Up, Qt::NoModifier, kScrollUp, false},
        {"an editable list, N", editableList, Qt::Key_N, Qt::NoModifier, kNorthHorizon, false},
        {"a field, Enter", field, Qt::Key_Return, Qt::NoModifier, kPlayForward, false},
        {"a field, N", field, Qt::Key_N, Qt::NoModifier, kNorthHorizon, false},
        {"a field, keypad plus", field, Qt::Key_Plus, Qt::KeypadModifier, kZoomIn, false},
        {"a field, Up", field, Qt::Key_Up, Qt::NoModifier, kScrollUp, true},
        {"a field, F4", field, Qt::Key_F4, Qt::NoModifier, kInformation, true},
        {"a spin box, Up", spin, Qt::Key_Up, Qt::NoModifier, kScrollUp, false},
        {"a spin box, Enter", spin, Qt::Key_Return, Qt::NoModifier, kPlayForward, false},
        {"a spin box, 0", spin, Qt::Key_0, Qt::NoModifier, kCenterSun, false},
    };
    for (const SCase& c : cases) {
        Focus(c.widget);
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        EXPECT_EQ(runs[c.command], c.runs ? 1 : 0) << c.what;
        // Space and F4 opened the list.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    // What the widgets did with them.
    Focus(list);
    list->setCurrentIndex(0);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex(), 1);
    Focus(spin);
    spin->setValue(3);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 4);
    EXPECT_EQ(runs[kScrollUp], 0);
}

// An open drop-down list takes Enter as its choice, and the animation does not
// start; while it is open its keys run no command.
TEST_F(ShortcutKeysTest, EnterInAnOpenDropDownListTakesTheChoiceOnly)
{
    for (QComboBox* box : {list, editableList}) {
        Focus(box);
        box->setCurrentIndex(0);
        int chosen = -1;
        const QMetaObject::Connection connection
            = QObject::connect(box, &QComboBox::activated, [&chosen](int index) { chosen = index; });
        box->showPopup();
        QAbstractItemView* shown = box->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown->window()));
        for (const Qt::Key key : {Qt::Key_N, Qt::Key_Up, Qt::Key_Down})
            QTest::keyClick(shown, key);
        ASSERT_TRUE(shown->isVisible());
        shown->setCurrentIndex(shown->model()->index(1, 0));
        QTest::keyClick(shown, Qt::Key_Return);
        EXPECT_FALSE(shown->isVisible());
        EXPECT_EQ(chosen, 1) << box->isEditable();
        EXPECT_EQ(box->currentIndex(), 1);
        EXPECT_TRUE(runs.empty()) << box->isEditable();
        QObject::disconnect(connection);
    }
}
