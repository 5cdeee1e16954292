/*
 * Tests the search-list dialog, its pages and the star and deep-sky sheets by calling widget
 * methods, sending synthetic mouse and key events, and calling the Run functions that open them
 * modally. Tests that open a modal dialog first queue a callback with WithNextDialog and then make
 * the blocking call. The callback runs inside the dialog's event loop, inspects the dialog and
 * closes it, and what it records is checked once the call returns. The sort chosen for each list
 * kind is shared state, so the fixture resets it on both sides of every test.
 */
#include "SearchListDlg.h"

#include "SearchCommands.h"
#include "SearchList.h"
#include "SearchListModel.h"
#include "SearchTestSupport.h"
#include "TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The planet list's rows as the planet search builds them, with fixed values.
std::vector<SSearchRow> PlanetRows()
{
    // Each row's first value is its position here, and the tests read it back as the chosen index
    // (Jupiter is 5, whatever its display row). The two points carry kNoMagnitudeMarker, which the
    // tests expect to show as an empty Magnitude cell.
    return {
        {0, QStringLiteral("Sun"), QStringLiteral("Sagittarius"), -26.7},
        {1, QStringLiteral("Mercury"), QStringLiteral("Sagittarius"), -0.2},
        {2, QStringLiteral("Venus"), QStringLiteral("Sagittarius"), -3.9},
        {3, QStringLiteral("Moon"), QStringLiteral("Pisces"), -9.0},
        {4, QStringLiteral("Mars"), QStringLiteral("Sagittarius"), 1.4},
        {5, QStringLiteral("Jupiter"), QStringLiteral("Aries"), -2.5},
        {6, QStringLiteral("Saturn"), QStringLiteral("Aquarius"), 1.0},
        {7, QStringLiteral("Uranus"), QStringLiteral("Aries"), 5.7},
        {8, QStringLiteral("Neptune"), QStringLiteral("Pisces"), 7.9},
        {9, QStringLiteral("Pluto"), QStringLiteral("Capricornus"), 14.4},
        {10, QStringLiteral("Antisolar point"), QStringLiteral("Gemini"), kNoMagnitudeMarker},
        {11, QStringLiteral("Earth\u2019s shadow"), QStringLiteral("Gemini"), kNoMagnitudeMarker},
    };
}

// Searches display rows rather than source rows, so it finds the name under any sort. Only the
// first match is selected, and if nothing matches the selection is left as it was.
void SelectName(CSearchListPage& page, const QString& name)
{
    const CSearchListModel& model = *page.Model();
    for (int position = 0; position < model.rowCount(); ++position) {
        if (model.data(model.index(position, 0)).toString() == name) {
            // ClearAndSelect with Rows drops any earlier selection and selects the whole row, so
            // one row at most is selected afterwards.
            page.Table()->selectionModel()->setCurrentIndex(
                model.index(position, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return;
        }
    }
}

// Runs `act` on the next modal dialog once it is shown.
void WithNextDialog(std::function<void(QWidget*)> act)
{
    // A zero-interval single shot fires only once an event loop runs. When the caller then enters
    // a modal exec, that loop delivers it after the dialog has become the active modal widget. If
    // no modal widget is active at that moment, act is never called.
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog != nullptr)
            act(dialog);
    });
}

// Sort states outlive a dialog for the whole run, so they are reset both before and after each
// test; otherwise one test's header clicks would set the opening sort of the next.
class SearchListDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSearchSortStates();
        // Fixes the default locale so the number texts the tests compare, such as "-26.7" or
        // "0.0785000", don't change with the machine's settings. TearDown puts back the C locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        ResetSearchSortStates();
        QLocale::setDefault(QLocale::c());
    }
};

} // namespace

// Names ascending put "Antisolar point" first because it sorts before every planet name, and on
// first opening the current row is that top row.
TEST_F(SearchListDlgTest, PlanetListSortsByItsColumns)
{
    CSearchListDlg dlg(QStringLiteral("Planet Search"), MakeSearchRowList(SearchListKind::Planets, PlanetRows()),
                       QStringLiteral("&Planet:"), ButtonsAll);
    dlg.show();
    CSearchListPage& page = *dlg.Page();
    ASSERT_TRUE(page.IsFilled());
    // First opening: by name, ascending, the top row selected.
    EXPECT_EQ(ShownNames(page).front(), QStringLiteral("Antisolar point"));
    EXPECT_EQ(SelectedName(page), QStringLiteral("Antisolar point"));
    EXPECT_EQ(page.Table()->currentIndex().row(), 0);

    // Magnitude: brightest first, the two points without one last.
    page.OnColumnClick(2);
    // Ascending magnitudes give Sun -26.7, Moon -9.0, Venus -3.9, Jupiter -2.5, Mercury -0.2,
    // Saturn 1.0, Mars 1.4, Uranus 5.7, Neptune 7.9 and Pluto 14.4, which puts Pluto at row 9; the
    // two marker rows come after them.
    QStringList names = ShownNames(page);
    EXPECT_EQ(names.front(), QStringLiteral("Sun"));
    EXPECT_EQ(names[9], QStringLiteral("Pluto"));
    EXPECT_EQ(names.mid(10), (QStringList{QStringLiteral("Antisolar point"), QStringLiteral("Earth\u2019s shadow")}));
    EXPECT_TRUE(page.Model()->data(page.Model()->index(11, 2)).toString().isEmpty());
    EXPECT_EQ(page.Model()->data(page.Model()->index(0, 2)).toString(), QStringLiteral("-26.7"));
    // Again: the whole order reversed, the two points first.
    page.OnColumnClick(2);
    // The descending order is the exact reverse, marker rows included, so Earth's shadow now comes
    // before Antisolar point and Sun ends at row 11.
    names = ShownNames(page);
    EXPECT_EQ(names.mid(0, 2), (QStringList{QStringLiteral("Earth\u2019s shadow"), QStringLiteral("Antisolar point")}));
    EXPECT_EQ(names[2], QStringLiteral("Pluto"));
    EXPECT_EQ(names[11], QStringLiteral("Sun"));
    // The selection stays with its row.
    EXPECT_EQ(SelectedName(page), QStringLiteral("Antisolar point"));

    // Name sorts in the direction Name had last: ascending.
    page.OnColumnClick(0);
    // Clicking a new column uses that column's own last direction, which here is still ascending.
    // A second click on the same column flips it, which puts Venus first.
    EXPECT_EQ(ShownNames(page).front(), QStringLiteral("Antisolar point"));
    page.OnColumnClick(0);
    EXPECT_EQ(ShownNames(page).front(), QStringLiteral("Venus"));
    // Constellation: ties in order of the names.
    page.OnColumnClick(1);
    // Aquarius (Saturn) sorts before Aries (Jupiter, Uranus). Ties fall back to ascending names
    // even though Name was last descending, so Jupiter comes before Uranus.
    names = ShownNames(page);
    EXPECT_EQ(names.mid(0, 2), (QStringList{QStringLiteral("Saturn"), QStringLiteral("Jupiter")}));
    EXPECT_EQ(page.Table()->horizontalHeader()->sortIndicatorSection(), 1);
}

TEST_F(SearchListDlgTest, TheSortIsKeptPerListForTheRun)
{
    {
        CSearchListDlg dlg(QStringLiteral("Planet Search"),
                           MakeSearchRowList(SearchListKind::Planets, PlanetRows()), QStringLiteral("&Planet:"),
                           ButtonsAll);
        dlg.show();
        dlg.Page()->OnColumnClick(2);
        dlg.Page()->OnColumnClick(2);
    }
    // The inner scope has already destroyed the first dialog, after two Magnitude clicks left the
    // Planets sort at column 2, descending. This new dialog opens in that sort.
    CSearchListDlg again(QStringLiteral("Planet Search"), MakeSearchRowList(SearchListKind::Planets, PlanetRows()),
                         QStringLiteral("&Planet:"), ButtonsAll);
    again.show();
    EXPECT_EQ(ShownNames(*again.Page()).mid(0, 3), (QStringList{QStringLiteral("Earth\u2019s shadow"),
                                                              QStringLiteral("Antisolar point"), QStringLiteral("Pluto")}));
    // The top row is selected in the kept sort.
    EXPECT_EQ(SelectedName(*again.Page()), QStringLiteral("Earth\u2019s shadow"));
    // Another kind of list keeps its own.
    CSearchListDlg asteroids(QStringLiteral("Asteroid Search"),
                             MakeSearchRowList(SearchListKind::Asteroids, PlanetRows()), QStringLiteral("As&teroid:"),
                             ButtonsAll);
    asteroids.show();
    // The Asteroids kind has its own state, still at column 0, although its rows are the same as
    // the planets'.
    EXPECT_EQ(asteroids.Page()->Table()->horizontalHeader()->sortIndicatorSection(), 0);
    EXPECT_EQ(SearchSortState(SearchListKind::Planets).column, 2);
}

TEST_F(SearchListDlgTest, ButtonsReturnTheChosenRow)
{
    CSearchListDlg dlg(QStringLiteral("Planet Search"), MakeSearchRowList(SearchListKind::Planets, PlanetRows()),
                       QStringLiteral("&Planet:"), ButtonsAll);
    dlg.show();
    CSearchListPage& page = *dlg.Page();
    // No properties for the two points.
    SelectName(page, QStringLiteral("Antisolar point"));
    // A row without properties disables the button, and Choose also refuses that action directly
    // and returns false.
    EXPECT_FALSE(page.PropertiesButton()->isEnabled());
    EXPECT_FALSE(page.Choose(SearchAction::Properties));
    SelectName(page, QStringLiteral("Jupiter"));
    EXPECT_TRUE(page.PropertiesButton()->isEnabled());

    page.PropertiesButton()->click();
    EXPECT_EQ(dlg.result(), static_cast<int>(SearchAction::Properties));
    // m_selection holds Jupiter's row value 5, not its display row 2 under the name sort. A
    // Properties choice leaves m_selectedName empty, while Lock fills it.
    EXPECT_EQ(page.m_selection, 5);
    EXPECT_TRUE(page.m_selectedName.isEmpty());

    // The same dialog is shown again after each choice closes it, and the page keeps its selection
    // between showings.
    dlg.show();
    page.LockButton()->click();
    EXPECT_EQ(dlg.result(), static_cast<int>(SearchAction::Lock));
    EXPECT_EQ(page.m_selectedName, QStringLiteral("Jupiter"));

    dlg.show();
    // Setting the result to 0 first means an unchanged 0 afterwards proves that Center did not end
    // the dialog.
    dlg.setResult(0);
    // Without a selection the buttons do nothing.
    page.Table()->selectionModel()->clearSelection();
    page.CenterButton()->click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), 0);

    // Typing selects; Enter acts as Center.
    page.Table()->setFocus();
    // Typing in the table moves to the first row whose name starts with the typed text; "ju"
    // matches only Jupiter.
    QTest::keyClicks(page.Table(), QStringLiteral("ju"));
    EXPECT_EQ(SelectedName(page), QStringLiteral("Jupiter"));
    QTest::keyClick(page.Table(), Qt::Key_Return);
    EXPECT_EQ(dlg.result(), static_cast<int>(SearchAction::Center));
    EXPECT_EQ(page.m_selection, 5);
    EXPECT_EQ(page.m_selectedName, QStringLiteral("Jupiter"));
}

TEST_F(SearchListDlgTest, ADoubleClickActsAsCenter)
{
    CSearchListDlg dlg(QStringLiteral("Planet Search"), MakeSearchRowList(SearchListKind::Planets, PlanetRows()),
                       QStringLiteral("&Planet:"), ButtonsAll);
    dlg.show();
    CSearchListPage& page = *dlg.Page();
    QTableView* table = page.Table();
    const QRect cell = table->visualRect(page.Model()->index(3, 0));
    // A single click selects display row 3 first, and then the double click at the same point
    // chooses it. The expected name is read from the shown order, so it does not depend on which
    // planet sorts there.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(dlg.result(), static_cast<int>(SearchAction::Center));
    EXPECT_EQ(page.m_selectedName, ShownNames(page)[3]);
}

TEST_F(SearchListDlgTest, AnEmptyListOpensEmptyAndItsButtonsDoNothing)
{
    CSearchListDlg dlg(QStringLiteral("Comet Search"), MakeSearchRowList(SearchListKind::Comets, {}),
                       QStringLiteral("C&omet:"), ButtonsAll);
    dlg.show();
    EXPECT_EQ(dlg.Page()->Model()->rowCount(), 0);
    // With no rows, neither Center nor a column click may close the dialog or fail.
    dlg.Page()->CenterButton()->click();
    dlg.Page()->OnColumnClick(2);
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(SearchListDlgTest, PickListPreselectsTheBodyShownWhateverTheSort)
{
    std::vector<SOrbitPickRow> rows = {
        {0, QStringLiteral("(1) Ceres"), 2.77, 0.0785},
        {1, QStringLiteral("(2) Pallas"), 2.77, 0.23},
        {2, QStringLiteral("(3) Juno"), 2.67, 0.256},
        {3, QStringLiteral("(10) Hygiea"), 3.14, 0.11},
    };
    // The list was last sorted by name, descending.
    SearchSortState(SearchListKind::AsteroidPicks).descending[0] = true;
    CSearchListDlg dlg(QStringLiteral("Select Asteroid"), MakeOrbitPickList(SearchListKind::AsteroidPicks, rows),
                       QStringLiteral("As&teroid:"), ButtonsNone);
    // The start object is set before show, so the body with row value 1 (Pallas) is preselected
    // once the page fills under the kept descending sort.
    dlg.Page()->SetStartObject(1);
    dlg.show();
    // The names are compared by the numbers in them: descending gives (10), (3), (2), (1). A plain
    // character order would put "(3) Juno" first.
    EXPECT_EQ(ShownNames(*dlg.Page()).front(), QStringLiteral("(10) Hygiea"));
    EXPECT_EQ(SelectedName(*dlg.Page()), QStringLiteral("(2) Pallas"));
    // Row 3 is Ceres under this sort, and the asteroid pick list shows its third column with seven
    // decimals.
    EXPECT_EQ(dlg.Page()->Model()->data(dlg.Page()->Model()->index(3, 2)).toString(), QStringLiteral("0.0785000"));

    // OK with nothing selected keeps the list open.
    dlg.Page()->Table()->selectionModel()->clearSelection();
    // With no selected row, OK neither accepts nor closes the dialog.
    dlg.OkButton()->click();
    EXPECT_TRUE(dlg.isVisible());
    SelectName(*dlg.Page(), QStringLiteral("(3) Juno"));
    dlg.OkButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // m_selection is Juno's row value 2.
    EXPECT_EQ(dlg.Page()->m_selection, 2);

    // The comet list shows six decimals; the first click on the distance sorts
    // the smallest orbit first, the second the largest.
    CSearchListDlg comets(QStringLiteral("Select Comet"), MakeOrbitPickList(SearchListKind::CometPicks, rows),
                          QStringLiteral("C&omet:"), ButtonsNone);
    comets.show();
    // Without a kept sort the comet list opens by name ascending, so row 0 is Ceres, shown with
    // six decimals.
    EXPECT_EQ(comets.Page()->Model()->data(comets.Page()->Model()->index(0, 2)).toString(),
              QStringLiteral("0.078500"));
    // Ascending distance puts Juno (2.67) first, and the second click puts Hygiea (3.14) first.
    comets.Page()->OnColumnClick(1);
    EXPECT_EQ(ShownNames(*comets.Page()).front(), QStringLiteral("(3) Juno"));
    comets.Page()->OnColumnClick(1);
    EXPECT_EQ(ShownNames(*comets.Page()).front(), QStringLiteral("(10) Hygiea"));
}

TEST_F(SearchListDlgTest, PickListFunctionReturnsTheChosenIndex)
{
    COrbeluneDoc& doc = ShippedDocument();
    // selection goes in as the body to preselect and comes back as the one chosen. Clicking OK on
    // the preselected row returns the same index, 3.
    int selection = 3;
    WithNextDialog([](QWidget* dialog) {
        auto* list = dialog->findChild<CSearchListDlg*>();
        // The list may be the modal widget itself or a child of it, so the callback handles both
        // cases.
        auto* self = list != nullptr ? list : qobject_cast<CSearchListDlg*>(dialog);
        ASSERT_NE(self, nullptr);
        EXPECT_EQ(self->Page()->m_selection, 0);
        self->OkButton()->click();
    });
    EXPECT_TRUE(RunAsteroidPickList(doc, selection));
    EXPECT_EQ(selection, 3);
    // Escape cancels: the function returns false and leaves the caller's index untouched at 7.
    WithNextDialog([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    selection = 7;
    EXPECT_FALSE(RunCometPickList(doc, selection));
    EXPECT_EQ(selection, 7);
}

TEST_F(SearchListDlgTest, TheSheetsOpenOnThePageLastShown)
{
    COrbeluneDoc& doc = ShippedDocument();
    // The sheet's last shown page is shared state and starts at 0 here.
    ASSERT_EQ(StarSearchSheetPage(), 0);
    WithNextDialog([](QWidget* dialog) {
        auto* sheet = qobject_cast<CSearchSheet*>(dialog);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Star Search"));
        EXPECT_EQ(sheet->ActivePageIndex(), 0);
        EXPECT_EQ(sheet->Tabs()->tabText(1), QStringLiteral("Bayer letters"));
        // Switching pages and then cancelling still records page 1 as the page last shown.
        sheet->SetActivePage(1);
        sheet->CancelButton()->click();
    });
    EXPECT_EQ(RunStarSearch(doc).action, SearchAction::None);
    EXPECT_EQ(StarSearchSheetPage(), 1);

    // Next time on the Bayer page; its Center ends the sheet with its star.
    WithNextDialog([](QWidget* dialog) {
        auto* sheet = qobject_cast<CSearchSheet*>(dialog);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->ActivePageIndex(), 1);
        // The Flamsteed page is never shown, so never filled.
        EXPECT_FALSE(sheet->Page(2)->IsFilled());
        CSearchListPage* page = sheet->Page(1);
        SelectName(*page, QStringLiteral("Alpha Orionis"));
        page->CenterButton()->click();
    });
    // Center on a sheet page ends the whole sheet, and the choice carries the star's index into
    // m_stars. The check below confirms that index through the catalogue's name lookup.
    const SSearchChoice choice = RunStarSearch(doc);
    EXPECT_EQ(choice.action, SearchAction::Center);
    EXPECT_EQ(choice.object.type, ObjectStar);
    EXPECT_EQ(choice.name, QStringLiteral("Alpha Orionis"));
    EXPECT_EQ(doc.m_starCatalog.GetStarName(
                  doc.m_starCatalog.m_stars[static_cast<std::size_t>(choice.object.index)].nameNumber),
              QStringLiteral("Betelgeuse"));
}

TEST_F(SearchListDlgTest, PlanetSearchMapsItsRowsToTheirObjects)
{
    COrbeluneDoc& doc = ShippedDocument();
    const struct {
        const char* name;
        int type;
        int index;
    } cases[] = {
        {"Jupiter", ObjectSolarSystem, 5},
        {"Moon", ObjectSolarSystem, 3},
        {"Antisolar point", ObjectAntisolarPoint, 10},
        {"Earth\u2019s shadow", ObjectEarthShadow, 11},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        WithNextDialog([name](QWidget* dialog) {
            auto* list = qobject_cast<CSearchListDlg*>(dialog);
            ASSERT_NE(list, nullptr);
            SelectName(*list->Page(), name);
            list->Page()->LockButton()->click();
        });
        // Each pass opens a new planet search, so a callback is queued for every pass.
        const SSearchChoice choice = RunPlanetSearch(doc);
        EXPECT_EQ(choice.action, SearchAction::Lock) << c.name;
        EXPECT_EQ(choice.object.type, c.type) << c.name;
        // The bodies map to ObjectSolarSystem, and the two points map to their own types. All of
        // them keep their row values as indices.
        EXPECT_EQ(choice.object.index, c.index) << c.name;
        EXPECT_EQ(choice.name, name);
    }
}

// Search > Planet as the user works it: the Magnitude header clicked twice
// sorts the bodies brightest first with the two points after them, then the
// whole order reversed, the points first; a click beside the rows clears the
// selection and leaves Properties as the row last selected left it.
TEST_F(SearchListDlgTest, ThePlanetSearchByMagnitudeAndAClickBesideTheRows)
{
    COrbeluneDoc& doc = ShippedDocument();
    QStringList ascending;
    QStringList descending;
    // Both flags start at the value opposite to the one expected, so if the callback never ran the
    // final checks fail.
    bool afterPoint = true;
    bool afterJupiter = false;
    WithNextDialog([&](QWidget* dialog) {
        auto* list = qobject_cast<CSearchListDlg*>(dialog);
        ASSERT_NE(list, nullptr);
        // An 800-pixel height leaves empty space under the 12 rows for the click beside them; the
        // assertion at 368 confirms this.
        dialog->resize(dialog->width(), 800);
        CSearchListPage& page = *list->Page();
        QTableView* table = page.Table();
        QHeaderView* header = table->horizontalHeader();
        // The point is the middle of the Magnitude header section in header-viewport coordinates,
        // so the click goes through the real header.
        const QPoint magnitude(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, magnitude);
        ascending = ShownNames(page);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, magnitude);
        descending = ShownNames(page);

        const int rows = page.Model()->rowCount();
        const QRect last = table->visualRect(page.Model()->index(rows - 1, 0));
        // The point is one row height below the bottom of the last row, in the empty part of the
        // viewport.
        const QPoint beside(last.center().x(), last.bottom() + last.height());
        ASSERT_LT(beside.y(), table->viewport()->height()) << "the list has room below its rows";
        SelectName(page, QStringLiteral("Antisolar point"));
        ASSERT_FALSE(page.PropertiesButton()->isEnabled());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, beside);
        EXPECT_TRUE(SelectedName(page).isEmpty());
        afterPoint = page.PropertiesButton()->isEnabled();
        SelectName(page, QStringLiteral("Jupiter"));
        ASSERT_TRUE(page.PropertiesButton()->isEnabled());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, beside);
        EXPECT_TRUE(SelectedName(page).isEmpty());
        afterJupiter = page.PropertiesButton()->isEnabled();
        // Center without a selection does nothing; Cancel ends the search.
        page.CenterButton()->click();
        EXPECT_TRUE(dialog->isVisible());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(RunPlanetSearch(doc).action, SearchAction::None);

    ASSERT_EQ(ascending.size(), 12);
    EXPECT_EQ(ascending.front(), QStringLiteral("Sun"));
    EXPECT_EQ(ascending[9], QStringLiteral("Pluto"));
    EXPECT_EQ(ascending.mid(10), (QStringList{QStringLiteral("Antisolar point"), QStringLiteral("Earth\u2019s shadow")}));
    QStringList reversed = ascending;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(descending, reversed);
    EXPECT_FALSE(afterPoint) << "Properties stays off after the antisolar point";
    EXPECT_TRUE(afterJupiter) << "Properties stays on after Jupiter";
}

// Search > Star opened before the start has put the faint stars in place:
// the Names page lists every name of the shipped name list, none blank, the
// faint stars' among them, and each row's Properties is its star's.
TEST_F(SearchListDlgTest, TheStarNamesPageListsEveryNamedStarByItsName)
{
    InstallDefaultUserCatalogues();
    // The document is built with an empty callback; just after OnNewDocument, HasStarsToCome shows
    // the faint stars are not yet loaded.
    COrbeluneDoc doc(ShippedProgramFolder(), [] {});
    doc.OnNewDocument();
    ASSERT_TRUE(doc.m_starCatalog.HasStarsToCome());
    // The names as the shipped list spells them: UTF-16, the name from the
    // tenth column.
    QFile file(ShippedProgramFolder() + QStringLiteral("Data/Stars/Names.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file is read as raw UTF-16, so the byte count is halved to get code units, and lines are
    // split on CRLF. Lines with nothing after the ninth character become empty and are removed
    // below.
    QStringList listed = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
                             .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (QString& line : listed)
        line = line.mid(9).trimmed();
    listed.removeAll(QString());
    ASSERT_GT(listed.size(), 400);
    ASSERT_TRUE(listed.contains(QStringLiteral("Proxima Centauri")));

    QStringList shown;
    WithNextDialog([&shown](QWidget* dialog) {
        auto* sheet = qobject_cast<CSearchSheet*>(dialog);
        ASSERT_NE(sheet, nullptr);
        // The sheet opens on the page last shown, which earlier tests may have changed, so page 0
        // is selected explicitly.
        sheet->SetActivePage(0);
        CSearchListPage& page = *sheet->Page(0);
        shown = ShownNames(page);
        SelectName(page, QStringLiteral("Proxima Centauri"));
        page.PropertiesButton()->click();
    });
    const SSearchChoice choice = RunStarSearch(doc);
    EXPECT_FALSE(shown.contains(QString()));
    QStringList sortedShown = shown;
    QStringList sortedListed = listed;
    sortedShown.sort();
    sortedListed.sort();
    // Sorting both lists compares names and how often each occurs, independent of the order the
    // page shows.
    EXPECT_EQ(sortedShown, sortedListed);
    ASSERT_EQ(choice.action, SearchAction::Properties);
    ASSERT_EQ(choice.object.type, ObjectStar);
    EXPECT_EQ(doc.m_starCatalog.GetHipparcosNumber(choice.object.index), QStringLiteral("HIP 70890"));
}

namespace {

// How far the controls inside `frame` (every shown widget below it, mapped to
// it) keep from its edges.
QMargins ControlMargins(const QWidget& frame)
{
    // A default QRect is null, and uniting a null rect with another gives the other one, so the
    // loop accumulates the bounds of every visible child.
    QRect controls;
    for (const QWidget* widget : frame.findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&frame))
            controls |= QRect(widget->mapTo(&frame, QPoint(0, 0)), widget->size());
    }
    // QRect::right() is left + width - 1, hence the -1. For a frame 300 wide whose controls end at
    // x = 288, the right margin is 11.
    return QMargins(controls.left(), controls.top(), frame.width() - 1 - controls.right(),
                    frame.height() - 1 - controls.bottom());
}

} // namespace

// The star and deep-sky sheets' pages keep their label, list and buttons as
// far from the tab's frame as a search dialog keeps its controls from its own.
TEST_F(SearchListDlgTest, TheSheetsPagesKeepTheSearchDialogsMargins)
{
    // A plain search dialog's margins are measured first and become the minimum each sheet page
    // must keep.
    COrbeluneDoc& doc = ShippedDocument();
    QMargins dialogMargins;
    WithNextDialog([&dialogMargins](QWidget* dialog) {
        ASSERT_NE(qobject_cast<CSearchListDlg*>(dialog), nullptr);
        dialogMargins = ControlMargins(*dialog);
        qobject_cast<CSearchListDlg*>(dialog)->CancelButton()->click();
    });
    ASSERT_EQ(RunPlanetSearch(doc).action, SearchAction::None);
    // Positive margins keep the later greater-or-equal checks from passing trivially.
    ASSERT_GT(dialogMargins.left(), 0);
    ASSERT_GT(dialogMargins.top(), 0);

    const struct {
        const char* caption;
        // Both sheet runners share this signature and are called with a null parent.
        SSearchChoice (*run)(COrbeluneDoc&, QWidget*);
    } sheets[] = {{"Star Search", RunStarSearch}, {"Deep-Sky Object Search", RunDeepSkySearch}};
    for (const auto& sheetCase : sheets) {
        int pages = 0;
        WithNextDialog([&](QWidget* dialog) {
            auto* sheet = qobject_cast<CSearchSheet*>(dialog);
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->windowTitle(), QLatin1String(sheetCase.caption));
            // The opening page is saved so the sheet can be put back to it before cancelling,
            // since the last page shown persists.
            const int first = sheet->ActivePageIndex();
            pages = sheet->PageCount();
            for (int index = 0; index < sheet->PageCount(); ++index) {
                sheet->SetActivePage(index);
                // Processing events lets a newly shown page lay out its widgets before they are
                // measured.
                QApplication::processEvents();
                const QMargins page = ControlMargins(*sheet->Page(index));
                const QString where = QStringLiteral("%1, page %2").arg(QLatin1String(sheetCase.caption)).arg(index);
                EXPECT_GE(page.left(), dialogMargins.left()) << where.toStdString();
                EXPECT_GE(page.top(), dialogMargins.top()) << where.toStdString();
                EXPECT_GE(page.right(), dialogMargins.right()) << where.toStdString();
                EXPECT_GE(page.bottom(), dialogMargins.bottom()) << where.toStdString();
            }
            // The sheet opens where it did before this test.
            sheet->SetActivePage(first);
            sheet->CancelButton()->click();
        });
        EXPECT_EQ(sheetCase.run(doc, nullptr).action, SearchAction::None);
        // More than one page means the margin loop checked page switching, not just the first
        // page.
        EXPECT_GT(pages, 1) << sheetCase.caption;
    }
}

TEST_F(SearchListDlgTest, SearchesOfEmptyCataloguesShowNothing)
{
    // A default-constructed document has no catalogue entries to list.
    COrbeluneDoc empty;
    bool shown = false;
    // The guard presses Escape on any modal widget every 10 ms and records that one appeared, so a
    // dialog opened by mistake cannot block the test.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&shown] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            shown = true;
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    guard.start(10);
    EXPECT_EQ(RunStarSearch(empty).action, SearchAction::None);
    EXPECT_EQ(RunDeepSkySearch(empty).action, SearchAction::None);
    EXPECT_EQ(RunAsteroidSearch(empty).action, SearchAction::None);
    EXPECT_EQ(RunCometSearch(empty).action, SearchAction::None);
    EXPECT_EQ(RunMeteorShowerSearch(empty).action, SearchAction::None);
    int selection = 0;
    EXPECT_FALSE(RunAsteroidPickList(empty, selection));
    // The extra wait gives the guard a few more ticks to catch a late dialog.
    QTest::qWait(30);
    EXPECT_FALSE(shown);
}

TEST(SearchActions, AChoiceIsCarriedOut)
{
    CRecordingActions actions;
    ActOnSearchChoice({SearchAction::Center, {ObjectStar, 42}, QStringLiteral("Vega")}, actions);
    ActOnSearchChoice({SearchAction::Lock, {ObjectComet, 3}, QStringLiteral("1P/Halley")}, actions);
    ActOnSearchChoice({SearchAction::Properties, {ObjectDeepSky, 7}, QString()}, actions);
    ActOnSearchChoice({SearchAction::Properties, {ObjectAntisolarPoint, 10}, QString()}, actions);
    ActOnSearchChoice({SearchAction::None, {ObjectStar, 1}, QStringLiteral("x")}, actions);
    // Center and Lock each record two calls, the second one carrying the name; the deep-sky
    // Properties records one call; the antisolar-point Properties and None record none. That makes
    // 2 + 2 + 1 = 5.
    ASSERT_EQ(actions.m_calls.size(), 5u);
    EXPECT_EQ(actions.m_calls[0].what, QStringLiteral("center"));
    EXPECT_EQ(actions.m_calls[0].object.index, 42);
    EXPECT_EQ(actions.m_calls[1].text, QStringLiteral("Vega"));
    EXPECT_EQ(actions.m_calls[2].what, QStringLiteral("lock"));
    EXPECT_EQ(actions.m_calls[3].text, QStringLiteral("1P/Halley"));
    EXPECT_EQ(actions.m_calls[4].what, QStringLiteral("properties"));
    EXPECT_EQ(actions.m_calls[4].object.type, ObjectDeepSky);
}
