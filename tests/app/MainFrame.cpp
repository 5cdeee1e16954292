// The main window: its menus and keys, bars, placement, looks, full screen,
// night vision, status panes and dropped files, driven through the window.

#include "AppTestSupport.h"
#include "CommandIds.h"
#include "CommandResources.h"
#include "ControlDlg.h"
#include "NightVisionDlg.h"
#include "PointerDlg.h"
#include "OrbeluneView.h"
#include "RegistryKey.h"
#include "TestSupport.h"
#include "Themes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

class MainFrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ResetStore(); }
    void SetUp() override
    {
        ResetStore();
        f = std::make_unique<SFrameFixture>();
        frame = f->frame.get();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    void TearDown() override { f.reset(); }

    std::unique_ptr<SFrameFixture> f;
    CMainFrame* frame = nullptr;
};

// Whether every bar of the window is on view.
bool BarsShown(CMainFrame& frame)
{
    bool shown = frame.menuBar()->isVisible() && frame.statusBar()->isVisible();
    for (const int id : {CMainFrame::BarStandard, CMainFrame::BarMap, CMainFrame::BarSearch,
                         CMainFrame::BarObjects, CMainFrame::BarLines})
        shown = shown && frame.ToolBar(id)->isVisible();
    return shown && frame.DockBar(CMainFrame::BarControl)->isVisible()
        && frame.DockBar(CMainFrame::BarPointer)->isVisible();
}

// A saved window placement whose rectangles are replaced: the placement Qt
// writes, read field by field and written back with `rect` in place of every
// geometry it holds.
QByteArray PlacementWith(const QByteArray& real, const QRect& rect)
{
    QDataStream in(real);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frameGeometry;
    QRect normalGeometry;
    qint32 screenNumber = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    qint32 screenWidth = 0;
    in >> magic >> major >> minor >> frameGeometry >> normalGeometry >> screenNumber >> maximized >> fullScreen
        >> screenWidth;
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    stream << magic << major << minor << rect << rect << screenNumber << quint8(0) << quint8(0) << screenWidth;
    if (major > 2)
        stream << rect;
    return out;
}

void StorePlacement(const QByteArray& bytes)
{
    CRegistryKey key;
    ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Settings")));
    key.Write(QStringLiteral("WindowPosition"), QString::fromLatin1(bytes.toBase64()));
}

bool IsOnAScreen(const QWidget& window)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(window.geometry()))
            return true;
    }
    return false;
}

} // namespace

TEST_F(MainFrameTest, TheMenusHoldTheCommandsWithTheirKeysAndPrompts)
{
    QStringList titles;
    for (const QAction* action : frame->menuBar()->actions())
        titles << PlainMenuText(action->text());
    EXPECT_EQ(titles, QStringList({"File", "View", "Map", "Objects", "Search", "Location", "Time", "Animation",
                                   "Data", "Catalogs", "Preferences", "Help"}));
    struct SItem {
        QStringList menu;
        const char* text;
        QKeySequence key;
        const char* prompt;
    };
    const SItem items[] = {
        {{"View"}, "Full screen", QKeySequence(Qt::Key_Space), "Expand the map to fill the entire desktop."},
        {{"View"}, "Night vision", QKeySequence(Qt::CTRL | Qt::Key_Space),
         "Use a red color scheme to preserve the dark adaptation of your eyes."},
        {{"View"}, "Zoom in", QKeySequence(Qt::KeypadModifier | Qt::Key_Plus),
         "Decrease the field of view to show a smaller area of the sky."},
        {{"View"}, "Zoom out", QKeySequence(Qt::KeypadModifier | Qt::Key_Minus),
         "Increase the field of view to show a larger area of the sky."},
        {{"Map"}, "North horizon", QKeySequence(Qt::Key_N), "Display a map that shows the sky above the north horizon."},
        {{"Map"}, "Copy", QKeySequence(Qt::CTRL | Qt::Key_C), "Copy the map to the clipboard."},
        {{"Search", "Point"}, "Galactic center", QKeySequence(), "Center the galactic center."},
        {{"Time"}, "Sunset", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), "Set the time to when the Sun sets."},
        {{"Animation"}, "Play forward", QKeySequence(Qt::Key_Return), "Start or stop forward animation."},
        {{"Location"}, "Go to site 2", QKeySequence(Qt::CTRL | Qt::Key_2), "Set the viewing location to site 2."},
        {{"Preferences", "Theme"}, "Office 2007 Blue", QKeySequence(), "Use the Office 2007 Blue theme."},
        {{"View", "Toolbars"}, "Customize", QKeySequence(), nullptr},
        {{"Help"}, "Orbelune Help", QKeySequence(Qt::Key_F1), "Display the help pages of the program."},
    };
    for (const SItem& item : items) {
        QAction* action = FindItem(FindMenu(*frame, item.menu), QString::fromUtf8(item.text));
        ASSERT_NE(action, nullptr) << item.text;
        EXPECT_EQ(MenuKey(action), item.key) << item.text;
        if (item.prompt) {
            EXPECT_EQ(action->statusTip(), QString::fromUtf8(item.prompt)) << item.text;
        }
    }
    // A command without its code is there, greyed; one with its code is not.
    frame->Commands().SetHandler(32834, {});
    QMenu* time = FindMenu(*frame, {"Time"});
    emit time->aboutToShow();
    EXPECT_FALSE(FindItem(time, QStringLiteral("Midnight"))->isEnabled());
    QMenu* view = FindMenu(*frame, {"View"});
    emit view->aboutToShow();
    EXPECT_TRUE(FindItem(view, QStringLiteral("Full screen"))->isEnabled());
    EXPECT_FALSE(FindItem(view, QStringLiteral("Full screen"))->isChecked());
    // The keypad's plus and minus as the keys' caps name them.
    EXPECT_EQ(FindItem(view, QStringLiteral("Zoom in"))->text(), QStringLiteral("Zoom &in\tNum +"));
    EXPECT_EQ(FindItem(view, QStringLiteral("Zoom out"))->text(), QStringLiteral("Zoom &out\tNum -"));
}

// In each menu of the menu bar, at every level, and in the chart's context
// menu, each item has a letter that no other item of its menu has, so that
// Alt and the letters reach every item. Every menu there gives all its items
// a letter; one item without a letter among lettered ones is a fault too.
TEST_F(MainFrameTest, EachMenuItemHasALetterOfItsOwn)
{
    int menus = 0;
    std::function<void(const QList<QAction*>&, const QString&)> walk = [&](const QList<QAction*>& actions,
                                                                            const QString& path) {
        ++menus;
        std::map<int, QString> owners;
        QStringList unlettered;
        for (QAction* action : actions) {
            if (action->isSeparator())
                continue;
            if (QMenu* menu = action->menu()) {
                // As when the menu opens: the items take their texts of the moment.
                emit menu->aboutToShow();
                walk(menu->actions(), path + QStringLiteral(" > ") + PlainMenuText(action->text()));
            }
            const QString text = action->text().section(u'\t', 0, 0);
            const QKeySequence letter = QKeySequence::mnemonic(text);
            if (letter.isEmpty()) {
                unlettered << text;
                continue;
            }
            const auto [owner, free] = owners.emplace(letter[0].toCombined(), text);
            EXPECT_TRUE(free) << path.toStdString() << ": " << text.toStdString() << " and "
                              << owner->second.toStdString();
        }
        if (!owners.empty()) {
            EXPECT_TRUE(unlettered.isEmpty()) << path.toStdString() << ": " << unlettered.join(", ").toStdString();
        }
    };
    walk(frame->menuBar()->actions(), QStringLiteral("menu bar"));
    EXPECT_EQ(menus, 16); // the bar, its twelve menus, View > Toolbars, Search > Point, Preferences > Theme

    // The context menu as large as the chart ever makes it.
    std::vector<int> context;
    for (int id = kContextCenter; id <= kContextProperties; ++id)
        context.push_back(id);
    const std::unique_ptr<QMenu> menu(frame->Commands().CreatePopupMenu(context, frame));
    walk(menu->actions(), QStringLiteral("context menu"));
}

// Alt+S opens the Search menu, and P there runs Planet at once.
TEST_F(MainFrameTest, AltSThenPRunsThePlanetSearch)
{
    int searched = 0;
    frame->Commands().SetHandler(32797, [&searched] { ++searched; });
    QTest::keyClick(frame, Qt::Key_S, Qt::AltModifier);
    auto* search = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search, FindMenu(*frame, {"Search"}));
    QTest::keyClick(search, Qt::Key_P);
    EXPECT_EQ(searched, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(MainFrameTest, KeysRunTheirCommandsThroughTheWindow)
{
    // Space: full screen; Esc leaves it.
    QTest::keyClick(frame, Qt::Key_Space);
    EXPECT_TRUE(frame->IsFullScreen());
    QTest::keyClick(frame, Qt::Key_Escape);
    EXPECT_FALSE(frame->IsFullScreen());

    // A key the user gave a command works from then on; the built-in one of
    // another command is refused.
    CCommandTable& commands = frame->Commands();
    int owner = 0;
    EXPECT_FALSE(commands.AddShortcut(32777, QKeySequence(Qt::Key_Space), &owner));
    EXPECT_EQ(owner, 32776);
    int copies = 0;
    commands.SetHandler(32790, [&copies] { ++copies; });
    ASSERT_TRUE(commands.AddShortcut(32790, QKeySequence(Qt::Key_F9)));
    QTest::keyClick(frame, Qt::Key_F9);
    QTest::keyClick(frame, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies, 2);

    // A command its rule refuses does nothing from its key either.
    bool allowed = false;
    int steps = 0;
    commands.SetHandler(32844, [&steps] { ++steps; });
    commands.SetUpdate(32844, [&allowed](SCommandState& state) { state.enabled = allowed; });
    QTest::keyClick(frame, Qt::Key_Insert);
    EXPECT_EQ(steps, 0);
    allowed = true;
    QTest::keyClick(frame, Qt::Key_Insert);
    EXPECT_EQ(steps, 1);
}

// A screen 600 pixels high (1024 x 600 is still sold) leaves the window some
// 560 of them inside the window manager's frame. The window goes down to that
// with every bar: the chart takes what is left, the pointer read-out stays
// whole and the control panel scrolls in its bar, working as before; the bars
// can still be floated and docked. Made higher again, both panels are whole.
TEST_F(MainFrameTest, TheWindowFitsAScreen600PixelsHigh)
{
    const QSize small(1024, 560);
    const QSize smallest = frame->minimumSize().expandedTo(frame->minimumSizeHint());
    EXPECT_LE(smallest.width(), small.width());
    EXPECT_LE(smallest.height(), small.height());

    frame->resize(small);
    QCoreApplication::processEvents();
    ASSERT_EQ(frame->size(), small);
    EXPECT_TRUE(BarsShown(*frame));
    EXPECT_GT(frame->View().width(), 0);
    EXPECT_GT(frame->View().height(), 0);
    auto whole = [](const QWidget* widget) { return widget->visibleRegion().boundingRect() == widget->rect(); };
    CControlDlg* control = frame->ControlPanel();
    QWidget* pointer = frame->PointerReadout();
    EXPECT_TRUE(whole(pointer));
    EXPECT_FALSE(whole(control));
    // The control panel's lowest buttons are reached by scrolling, and work.
    QToolButton* step = control->Button(kStepForward);
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->visibleRegion().isEmpty());
    auto* scroller = qobject_cast<QScrollArea*>(control->parentWidget()->parentWidget());
    ASSERT_NE(scroller, nullptr);
    scroller->ensureWidgetVisible(step);
    EXPECT_TRUE(whole(step));
    const double jd = f->doc.m_jd;
    QTest::mouseClick(step, Qt::LeftButton);
    EXPECT_GT(f->doc.m_jd, jd);

    // The pointer bar floated and docked again comes back whole, beside the chart.
    QDockWidget* pointerBar = frame->DockBar(CMainFrame::BarPointer);
    pointerBar->setFloating(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pointerBar->isFloating());
    pointerBar->setFloating(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->dockWidgetArea(pointerBar), Qt::LeftDockWidgetArea);
    EXPECT_EQ(frame->size(), small);
    EXPECT_TRUE(whole(pointer));

    frame->resize(1024, 800);
    QCoreApplication::processEvents();
    EXPECT_TRUE(whole(control));
    EXPECT_TRUE(whole(pointer));
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
}

TEST_F(MainFrameTest, FullScreenShowsTheChartAloneAndRestoresEverything)
{
    frame->showNormal();
    frame->setGeometry(QRect(QPoint(60, 70), frame->minimumSizeHint().expandedTo(QSize(700, 500)) + QSize(20, 20)));
    const QRect normal = frame->geometry();
    ASSERT_TRUE(BarsShown(*frame));
    frame->ToggleFullScreen();
    EXPECT_TRUE(frame->IsFullScreen());
    EXPECT_TRUE(frame->isFullScreen());
    EXPECT_FALSE(frame->menuBar()->isVisible());
    EXPECT_FALSE(frame->statusBar()->isVisible());
    EXPECT_FALSE(frame->ToolBar(CMainFrame::BarSearch)->isVisible());
    EXPECT_FALSE(frame->DockBar(CMainFrame::BarControl)->isVisible());
    // Ctrl+E finds no search box to focus while the bars are away.
    frame->OnSearch();
    EXPECT_FALSE(frame->SearchBox()->hasFocus());
    frame->ToggleFullScreen();
    EXPECT_FALSE(frame->isFullScreen());
    EXPECT_TRUE(BarsShown(*frame));
    EXPECT_EQ(frame->geometry(), normal);

    // A status bar hidden before full screen stays hidden after it.
    frame->Commands().Execute(CMainFrame::BarStatus);
    EXPECT_FALSE(frame->statusBar()->isVisible());
    frame->ToggleFullScreen();
    frame->ToggleFullScreen();
    EXPECT_FALSE(frame->statusBar()->isVisible());
    EXPECT_TRUE(frame->menuBar()->isVisible());
}

TEST_F(MainFrameTest, NightVisionIsTheProgramsOwnAndUndoneOnLeaving)
{
    frame->SetTheme(ThemeOffice2007Silver);
    const QPalette before = QApplication::palette();
    ASSERT_EQ(f->doc.m_prefsShowNightVision, 1);

    // Cancel in the notice changes nothing.
    AnswerNextDialog([](QDialog* dialog) { dialog->reject(); });
    frame->Commands().Execute(32777);
    EXPECT_FALSE(frame->IsNightVision());
    EXPECT_EQ(frame->Theme(), ThemeOffice2007Silver);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), before.color(QPalette::Window));

    // OK with "Don't show this message again": red, the Office 2000 look, the
    // chart's night scheme, and no notice next time.
    AnswerNextDialog([](QDialog* dialog) {
        auto* notice = qobject_cast<CNightVisionDlg*>(dialog);
        ASSERT_NE(notice, nullptr);
        notice->SetDontShowAgain(true);
        notice->accept();
    });
    frame->Commands().Execute(32777);
    ASSERT_TRUE(frame->IsNightVision());
    EXPECT_EQ(f->doc.m_prefsShowNightVision, 0);
    EXPECT_EQ(frame->Theme(), ThemeOffice2000);
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(204, 0, 0));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_TRUE(frame->Commands().State(32777).checked);
    // Every text of the window turns red, the panels' labels too.
    QCoreApplication::processEvents();
    for (const QLabel* label : frame->findChildren<QLabel*>())
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(204, 0, 0)) << qPrintable(label->text());
    QImage chart(64, 48, QImage::Format_RGB32);
    QPainter painter(&chart);
    EXPECT_EQ(frame->GetActiveView()->LayerContext(painter).schemes.color, ColorSchemeNightVision);

    // A look chosen meanwhile is replaced by the one night vision began with.
    frame->Commands().Execute(32872);
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(204, 0, 0));
    frame->Commands().Execute(32777);
    EXPECT_FALSE(frame->IsNightVision());
    EXPECT_EQ(frame->Theme(), ThemeOffice2007Silver);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), ThemePalette(ThemeOffice2007Silver).color(QPalette::Window));
    EXPECT_EQ(frame->GetActiveView()->LayerContext(painter).schemes.color, ColorSchemeScreen);
}

TEST_F(MainFrameTest, ClosingLeavesFullScreenAndNightVisionAndSavesTheNormalState)
{
    f->doc.m_prefsShowNightVision = 0;
    frame->SetTheme(ThemeOffice2007Aqua);
    frame->showNormal();
    const QSize normalSize = frame->minimumSizeHint().expandedTo(QSize(640, 480)) + QSize(40, 30);
    frame->setGeometry(QRect(QPoint(80, 90), normalSize));
    ASSERT_EQ(frame->size(), normalSize);
    frame->Commands().Execute(CMainFrame::BarLines);
    EXPECT_FALSE(frame->ToolBar(CMainFrame::BarLines)->isVisible());
    frame->ToggleNightVision();
    frame->ToggleFullScreen();
    frame->AddSearchHistory(QStringLiteral("Vega"));

    f->Restart();
    frame = f->frame.get();
    EXPECT_FALSE(frame->IsFullScreen());
    EXPECT_FALSE(frame->IsNightVision());
    EXPECT_EQ(frame->Theme(), ThemeOffice2007Aqua);
    EXPECT_EQ(frame->size(), normalSize);
    EXPECT_FALSE(frame->ToolBar(CMainFrame::BarLines)->isVisible());
    EXPECT_TRUE(frame->ToolBar(CMainFrame::BarMap)->isVisible());
    EXPECT_EQ(frame->SearchHistory().Entries().value(0), QStringLiteral("Vega"));
    // The two panels keep their own sizes whatever the saved layout says.
    EXPECT_EQ(frame->ControlPanel()->size(), frame->ControlPanel()->minimumSize());
}

TEST_F(MainFrameTest, ADegenerateSavedPlacementStillShowsTheWindow)
{
    const QByteArray real = frame->saveGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct SCase {
        const char* what;
        QByteArray stored;
    };
    const SCase cases[] = {
        {"no size", PlacementWith(real, QRect(100, 100, 0, 0))},
        {"a negative size", PlacementWith(real, QRect(100, 100, -300, -200))},
        {"far off every screen", PlacementWith(real, QRect(-40000, -40000, 640, 480))},
        {"not a placement", QByteArray("rubbish")},
    };
    for (const SCase& c : cases) {
        frame->close();
        StorePlacement(c.stored);
        CMainFrame window(f->doc);
        window.RestoreWindowPosition();
        EXPECT_TRUE(window.isVisible()) << c.what;
        EXPECT_GT(window.width(), 0) << c.what;
        EXPECT_GT(window.height(), 0) << c.what;
        EXPECT_TRUE(IsOnAScreen(window)) << c.what;
        if (std::string(c.what) != "far off every screen") {
            EXPECT_TRUE(screen.contains(window.geometry().center())) << c.what;
        }
        window.hide();
    }
    // A sound one is taken as it was.
    const QSize sound = frame->minimumSizeHint().expandedTo(QSize(500, 400)) + QSize(30, 20);
    StorePlacement(PlacementWith(real, QRect(QPoint(50, 60), sound)));
    CMainFrame window(f->doc);
    window.RestoreWindowPosition();
    EXPECT_EQ(window.size(), sound);
    window.hide();
}

TEST_F(MainFrameTest, ThemesChangeTheProgramsPaletteAndAreSaved)
{
    for (int theme = 0; theme < kThemeCount; ++theme) {
        frame->Commands().Execute(32871 + theme);
        EXPECT_EQ(frame->Theme(), theme);
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), ThemePalette(theme).color(QPalette::Window));
        for (int other = 0; other < kThemeCount; ++other)
            EXPECT_EQ(frame->Commands().State(32871 + other).checked, other == theme);
    }
    // A number outside the six is kept but changes no look.
    frame->SetTheme(9);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              ThemePalette(ThemeOffice2007Silver).color(QPalette::Window));
    frame->SetTheme(ThemeOffice2003);
    f->Restart();
    EXPECT_EQ(f->frame->Theme(), ThemeOffice2003);
}

TEST_F(MainFrameTest, AClickOnAPlacePaneAsksForTheLocation)
{
    int locations = 0;
    frame->Commands().SetHandler(32819, [&locations] { ++locations; });
    for (const auto pane : {CFixedStatusBar::PaneName, CFixedStatusBar::PaneCoordinates,
                            CFixedStatusBar::PaneTimeZone, CFixedStatusBar::PaneElevation})
        QTest::mouseClick(frame->StatusBar()->PaneLabel(pane), Qt::LeftButton);
    EXPECT_EQ(locations, 4);
    // The message pane is not a place pane.
    QTest::mouseClick(frame->StatusBar(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(locations, 4);
}

TEST_F(MainFrameTest, DroppedFilesAreOpenedOneAfterAnother)
{
    QStringList opened;
    frame->SetOpenDocument([&opened](const QString& path) {
        opened << path;
        return true;
    });
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/maps/a.orbelunemap")),
                  QUrl::fromLocalFile(QStringLiteral("/maps/b.orbelunemap")),
                  QUrl::fromLocalFile(QStringLiteral("/maps/c.orbelunemap"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &drop);
    EXPECT_EQ(opened, QStringList({"/maps/a.orbelunemap", "/maps/b.orbelunemap", "/maps/c.orbelunemap"}));
}

TEST_F(MainFrameTest, ThePopupMenuOfferedToTheChartRunsTheChosenCommand)
{
    int centred = 0;
    frame->Commands().SetHandler(32980, [&centred] { ++centred; });
    // Measuring waits while the computer's clock moves the time.
    f->doc.m_timeUseClock = true;
    QTimer::singleShot(50, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 3);
        EXPECT_TRUE(menu->actions()[0]->isEnabled());
        EXPECT_TRUE(menu->actions()[1]->isSeparator());
        EXPECT_FALSE(menu->actions()[2]->isEnabled()) << "Measure is refused while the time runs";
        menu->actions()[0]->trigger();
        menu->close();
    });
    frame->ShowPopupMenu({32980, 0, 32983}, frame->mapToGlobal(QPoint(200, 200)));
    EXPECT_EQ(centred, 1);
}

TEST_F(MainFrameTest, ClosingDuringPrintPreviewOnlyEndsThePreview)
{
    int previewsClosed = 0;
    frame->SetPreviewMode(true, [this, &previewsClosed] {
        ++previewsClosed;
        frame->SetPreviewMode(false);
    });
    EXPECT_TRUE(frame->IsPreviewMode());
    EXPECT_FALSE(frame->menuBar()->isVisible());
    EXPECT_FALSE(frame->ToolBar(CMainFrame::BarStandard)->isVisible());
    frame->close();
    EXPECT_EQ(previewsClosed, 1);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(frame->IsPreviewMode());
    EXPECT_TRUE(BarsShown(*frame));
}

// The window comes back exactly where it was, also near the top of the
// screen, where no title bar was above it, and maximised with its normal
// place kept.
TEST_F(MainFrameTest, TheWindowComesBackWhereItWas)
{
    const QRect screen = frame->screen()->availableGeometry();
    const QSize size = frame->minimumSizeHint().expandedTo(QSize(640, 480)) + QSize(30, 20);
    const QRect places[] = {
        QRect(screen.topLeft() + QPoint(5, 5), size),
        QRect(screen.topLeft() + QPoint(80, 90), size),
        QRect(QPoint(screen.left() + 5, screen.bottom() + 1 - size.height()), size),
    };
    for (const QRect& place : places) {
        frame->showNormal();
        frame->setGeometry(place);
        ASSERT_EQ(frame->geometry(), place);
        f->Restart();
        frame = f->frame.get();
        EXPECT_EQ(frame->geometry(), place);
        EXPECT_FALSE(frame->isMaximized());
        // Full screen returns to the same place.
        frame->ToggleFullScreen();
        frame->ToggleFullScreen();
        EXPECT_EQ(frame->geometry(), place);
    }
    const QRect normal = places[1];
    frame->showNormal();
    frame->setGeometry(normal);
    frame->showMaximized();
    f->Restart();
    frame = f->frame.get();
    EXPECT_TRUE(frame->isMaximized());
    frame->showNormal();
    EXPECT_EQ(frame->geometry(), normal);
}

// Once a modal dialog closes, the window is active again with the chart
// holding the keys: a single key runs its command, wherever the keys were
// before the dialog.
TEST_F(MainFrameTest, AfterADialogTheChartHasTheKeys)
{
    int norths = 0;
    frame->Commands().SetHandler(32780, [&norths] { ++norths; });
    COrbeluneView* chart = frame->GetActiveView();
    for (const bool fromSearchBox : {false, true}) {
        if (fromSearchBox)
            frame->OnSearch();
        bool opened = false;
        AnswerNextDialog([&opened](QDialog* dialog) {
            opened = true;
            dialog->reject();
        });
        frame->Commands().Execute(32770); // View > Field of view
        ASSERT_TRUE(opened);
        QCoreApplication::processEvents();
        EXPECT_TRUE(frame->isActiveWindow()) << fromSearchBox;
        EXPECT_EQ(QApplication::focusWidget(), chart) << fromSearchBox;
        QWidget* keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr);
        const int before = norths;
        QTest::keyClick(keys, Qt::Key_N);
        EXPECT_EQ(norths, before + 1) << fromSearchBox;
    }
}
