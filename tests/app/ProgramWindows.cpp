#include "ProgramWindows.h"

#include "CommandIds.h"
#include "OrbeluneView.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs `open`, which opens a modal dialog, and walks the dialog; then the
// dialog is cancelled.
void WalkNextDialog(const std::function<void()>& open, const WalkWindow& walk, const QString& what)
{
    bool opened = false;
    AnswerNextDialog([&](QDialog* dialog) {
        opened = true;
        Activate(dialog);
        walk(dialog);
        dialog->reject();
    });
    open();
    EXPECT_TRUE(opened) << qPrintable(what) << " opens no dialog";
}

} // namespace

void Activate(QWidget* window)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
}

ShowWindow ByCommand(int command)
{
    return [command](CMainFrame& frame, const WalkWindow& walk) {
        WalkNextDialog([&] { frame.Commands().Execute(command); }, walk, QString::number(command));
    };
}

ShowWindow ByButton(ShowWindow outer, const QString& buttonText)
{
    return [outer, buttonText](CMainFrame& frame, const WalkWindow& walk) {
        outer(frame, [&](QWidget* first) {
            QPushButton* button = nullptr;
            for (QPushButton* candidate : first->findChildren<QPushButton*>()) {
                if ((candidate->text() == buttonText || candidate->objectName() == buttonText)
                    && candidate->isVisible())
                    button = candidate;
            }
            ASSERT_NE(button, nullptr) << qPrintable(buttonText);
            WalkNextDialog([button] { button->click(); }, walk, buttonText);
        });
    };
}

ShowWindow ByContextMenu(int command, SObjectRef object)
{
    return [command, object](CMainFrame& frame, const WalkWindow& walk) {
        frame.GetActiveView()->Target().m_clickObject = object;
        ByCommand(command)(frame, walk);
    };
}

ShowWindow ByMeasuring()
{
    return [](CMainFrame& frame, const WalkWindow& walk) {
        COrbeluneView& view = *frame.GetActiveView();
        // Measuring waits while the computer's clock runs the chart.
        frame.Document().m_timeUseClock = false;
        view.RequestRender();
        constexpr int kPatienceMs = 60000;
        ASSERT_TRUE(QTest::qWaitFor([&view] { return !view.NeedsRender(); }, kPatienceMs));
        const QPoint middle = view.rect().center();
        view.Target().m_clickPoint = middle;
        view.Target().m_clickObject = {ObjectPointer, -1};
        WalkNextDialog(
            [&] {
                ASSERT_TRUE(frame.Commands().Execute(kContextMeasure));
                QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, middle + QPoint(80, -50));
            },
            walk, QStringLiteral("Measure"));
    };
}

ShowWindow Modeless(int command, const char* className)
{
    return [command, className](CMainFrame& frame, const WalkWindow& walk) {
        frame.Commands().Execute(command);
        QWidget* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->inherits(className))
                window = top;
        }
        ASSERT_NE(window, nullptr) << className;
        Activate(window);
        walk(window);
        window->close();
        Activate(&frame);
    };
}

std::vector<std::pair<const char*, ShowWindow>> EveryWindow()
{
    const ShowWindow asteroidCatalog = ByCommand(32866);
    const ShowWindow cometCatalog = ByCommand(32867);
    const ShowWindow meteorShowerCatalog = ByCommand(32868);
    const ShowWindow location = ByCommand(kLocation);
    const ShowWindow download = ByCommand(32869);
    const ShowWindow orrery = Modeless(32775, "COrreryDlg");
    return {
        {"Image setup", ByCommand(32768)},
        {"Field of view", ByCommand(32770)},
        {"Magnitude limit", ByCommand(32773)},
        {"Background", ByCommand(32789)},
        {"Map description", ByCommand(32791)},
        {"Map information", ByCommand(32792)},
        {"Constellation search", ByCommand(32793)},
        {"Asterism search", ByCommand(32794)},
        {"Star search", ByCommand(32795)},
        {"Deep-sky object search", ByCommand(32796)},
        {"Planet search", ByCommand(32797)},
        {"Asteroid search", ByCommand(32798)},
        {"Comet search", ByCommand(32799)},
        {"Meteor shower search", ByCommand(32800)},
        {"Equatorial coordinates search", ByCommand(32801)},
        {"Horizontal coordinates search", ByCommand(32802)},
        {"Ecliptic coordinates search", ByCommand(32803)},
        {"Galactic coordinates search", ByCommand(32804)},
        {"Location", location},
        {"Location properties", ByButton(location, QStringLiteral("&Edit..."))},
        {"Weather", ByCommand(32827)},
        {"Local time", ByCommand(32828)},
        {"Universal time", ByCommand(32829)},
        {"Julian date", ByCommand(32830)},
        {"Sidereal time", ByCommand(32831)},
        {"Animation time step", ByCommand(32846)},
        {"Constellations", ByCommand(32847)},
        {"Asterisms", ByCommand(32848)},
        {"Stars", ByCommand(32849)},
        {"Deep-sky objects", ByCommand(32850)},
        {"Milky Way", ByCommand(32851)},
        {"Planets", ByCommand(32852)},
        {"Asteroids", ByCommand(32853)},
        {"Comets", ByCommand(32854)},
        {"Meteor showers", ByCommand(32855)},
        {"Paths", ByCommand(32856)},
        {"Coordinate-system lines", ByCommand(32857)},
        {"Finder circles", ByCommand(32858)},
        {"Compass rose", ByCommand(32859)},
        {"Seasons", ByCommand(32860)},
        {"Twilight", ByCommand(32861)},
        {"Planet basics", ByCommand(32862)},
        {"Planet events", ByCommand(32863)},
        {"Planet visibility", ByCommand(32864)},
        {"Lunar phases", ByCommand(32865)},
        {"Asteroid catalog", asteroidCatalog},
        {"Asteroid elements", ByButton(asteroidCatalog, QStringLiteral("&Edit..."))},
        {"Comet catalog", cometCatalog},
        {"Comet elements", ByButton(cometCatalog, QStringLiteral("&Edit..."))},
        {"Meteor shower catalog", meteorShowerCatalog},
        {"Meteor shower data", ByButton(meteorShowerCatalog, QStringLiteral("&Edit..."))},
        {"Download catalogs", download},
        {"Catalog URL", ByButton(download, QStringLiteral("&URL..."))},
        {"Preferences", ByCommand(32870)},
        {"Customize", ByCommand(35001)},
        {"Page setup", ByCommand(57605)},
        {"Print setup", ByCommand(57606)},
        {"About", ByCommand(57664)},
        {"Night vision", ByCommand(32777)},
        {"Angular separation", ByMeasuring()},
        {"Path", ByContextMenu(kContextAddPath, {ObjectSolarSystem, 4})},
        {"Sun properties", ByContextMenu(kContextProperties, {ObjectSolarSystem, 0})},
        {"Moon properties", ByContextMenu(kContextProperties, {ObjectSolarSystem, 3})},
        {"Mars properties", ByContextMenu(kContextProperties, {ObjectSolarSystem, 4})},
        {"Io properties", ByContextMenu(kContextProperties, {ObjectPlanetMoon, 14})},
        {"Star properties", ByContextMenu(kContextProperties, {ObjectStar, 0})},
        {"Deep-sky object properties", ByContextMenu(kContextProperties, {ObjectDeepSky, 0})},
        {"Asteroid properties", ByContextMenu(kContextProperties, {ObjectAsteroid, 0})},
        {"Comet properties", ByContextMenu(kContextProperties, {ObjectComet, 0})},
        {"Meteor shower properties", ByContextMenu(kContextProperties, {ObjectMeteorShower, 0})},
        {"Legend", Modeless(32774, "CLegendDlg")},
        {"Orrery", orrery},
        {"Select asteroid", ByButton(orrery, QStringLiteral("selectAsteroidButton"))},
        {"Select comet", ByButton(orrery, QStringLiteral("selectCometButton"))},
        {"Help", Modeless(57667, "CHelpWindow")},
    };
}

void CActiveProgramTest::SetUp()
{
    CShippedProgramTest::SetUp();
    if (HasFatalFailure())
        return;
    Activate(m_frame);
}
