/*
 * Drives every settings sheet and the Preferences sheet through their controls. Each row of
 * kPageCases names a sheet command, a page, a control, how to edit it, the document member it
 * changes, the value expected and the store key. Apply opens the page and makes the edit: it
 * clicks a button, types, or clicks a "..." button after queuing a handler that accepts the colour
 * or font dialog. The test runs each row twice on a fresh document, once cancelled and once
 * confirmed with OK. It checks the member, the render request and, after a save, the store.
 */
#include "SheetTestSupport.h"

#include "ColorsPage.h"
#include "FixedPropertyPage.h"
#include "FontsPage.h"
#include "PreferencesSheet.h"
#include "QtColor.h"
#include "SettingsCommands.h"
#include "SettingsSheets.h"
#include "ViewTestSupport.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>

#include <functional>

namespace {

using D = COrbeluneDoc;

// What a case does to its control.
enum class EEdit {
    Toggle, // click a check box
    Choose, // click a radio button
    Type,   // type a text into an edit box
    Color,  // click "..." and choose kPickedColor
    Font,   // click "..." and choose a font of kPickedPoints
};

// The single colour every Color case picks, so each such row expects kColor.
constexpr COLORREF kPickedColor = ColorFromHex(0x123456);
constexpr int kPickedPoints = 20;

// One edit to make on one sheet and what it must change.
struct SPageCase {
    int command; // the sheet's command, or the Preferences command
    // Zero-based tab index, compared with ActivePageIndex.
    int page;
    EEdit edit;
    // Id passed to the active page's Control; the same id can recur on other pages and sheets.
    int control;
    const char* text; // for Type
    // The document member the control edits, as a number (a colour, or a
    // font's size in points, of the screen scheme).
    std::function<double(const D&)> member;
    // The value member must return after OK and the store must hold after a save; it differs from
    // the built-in value, as the test asserts.
    double expected;
    // Store section and key; fonts are read back as points through StoredFontPoints, everything
    // else through StoredNumber.
    const char* section;
    const char* value;
};

// Turns a pointer to a document member into a function returning it as a double, so bool, int and
// double fields compare alike with expected; true becomes 1.0.
template <typename T>
std::function<double(const D&)> Member(T D::*member)
{
    return [member](const D& d) { return static_cast<double>(d.*member); };
}

// Reads only the screen scheme's entry, as the COLORREF's numeric value.
std::function<double(const D&)> ScreenColor(COLORREF (D::*member)[kColorSchemeCount])
{
    return [member](const D& d) { return static_cast<double>((d.*member)[ColorSchemeScreen]); };
}

// Returns the screen font's lfHeight, which the Font rows compare with the point size chosen in
// the dialog.
std::function<double(const D&)> ScreenFontPoints(SLogFont (D::*member)[kFontSchemeCount])
{
    return [member](const D& d) { return static_cast<double>((d.*member)[FontSchemeScreen].lfHeight); };
}

constexpr int kPrefs = kPreferencesCommand;
namespace S = SheetCommand;
// Doubles so that table rows can use them as expected values.
constexpr double kColor = kPickedColor;
constexpr double kPoints = kPickedPoints;

// One field of every page of every sheet. The expected values differ from
// the built-in ones, so that each case shows a change.
const SPageCase kPageCases[] = {
    {S::kConstellations, 0, EEdit::Toggle, 4164, "", Member(&D::m_constelsBoundaries), 1, "Constellations", "Boundaries"},
    {S::kConstellations, 1, EEdit::Toggle, 4478, "", Member(&D::m_constelsLabelEnglishName), 1, "Constellations", "LabelEnglishName"},
    {S::kConstellations, 2, EEdit::Color, 4165, "", ScreenColor(&D::m_constelsBoundaryColor), kColor, "Constellations", "BoundaryColor0"},
    {S::kConstellations, 3, EEdit::Font, 4467, "", ScreenFontPoints(&D::m_constelsLabelFont), kPoints, "Constellations", "LabelFont0"},
    {S::kAsterisms, 0, EEdit::Toggle, 4355, "", Member(&D::m_asterismsFigures), 1, "Asterisms", "Figures"},
    {S::kAsterisms, 1, EEdit::Toggle, 4852, "", Member(&D::m_asterismsUppercaseLabels), 0, "Asterisms", "UppercaseLabels"},
    {S::kAsterisms, 2, EEdit::Color, 4353, "", ScreenColor(&D::m_asterismsFigureColor), kColor, "Asterisms", "FigureColor0"},
    {S::kAsterisms, 3, EEdit::Font, 4467, "", ScreenFontPoints(&D::m_asterismsLabelFont), kPoints, "Asterisms", "LabelFont0"},
    {S::kStars, 0, EEdit::Choose, 4792, "", Member(&D::m_starsSymbolMode), 0, "Stars", "SymbolMode"},
    {S::kStars, 0, EEdit::Type, 4862, "250", Member(&D::m_starsVectorFactor), 250, "Stars", "VectorFactor"},
    {S::kStars, 1, EEdit::Type, 4483, "6.5", Member(&D::m_starsLabelMagLim), 6.5, "Stars", "LabelMagLim"},
    {S::kStars, 2, EEdit::Color, 4770, "", ScreenColor(&D::m_starsStarColor), kColor, "Stars", "StarColor0"},
    {S::kStars, 3, EEdit::Font, 4467, "", ScreenFontPoints(&D::m_starsLabelFont), kPoints, "Stars", "LabelFont0"},
    {S::kDeepSkyObjects, 0, EEdit::Type, 4236, "12.5", Member(&D::m_dsosDarkNebulaMagLim), 12.5, "Deep-Sky Objects", "DarkNebulaMagLim"},
    {S::kDeepSkyObjects, 1, EEdit::Toggle, 4472, "", Member(&D::m_dsosLabelCatNum), 1, "Deep-Sky Objects", "LabelCatNum"},
    {S::kDeepSkyObjects, 2, EEdit::Color, 4383, "", ScreenColor(&D::m_dsosGalaxyColor), kColor, "Deep-Sky Objects", "GalaxyColor0"},
    {S::kDeepSkyObjects, 3, EEdit::Font, 4467, "", ScreenFontPoints(&D::m_dsosLabelFont), kPoints, "Deep-Sky Objects", "LabelFont0"},
    {S::kMilkyWay, 0, EEdit::Toggle, 4585, "", Member(&D::m_showMilkyWay), 1, "Milky Way", "MilkyWay"},
    {S::kMilkyWay, 1, EEdit::Color, 4510, "", ScreenColor(&D::m_milkyWayLevel1Color), kColor, "Milky Way", "Level1Color0"},
    {S::kPlanets, 0, EEdit::Choose, 4793, "", Member(&D::m_planetsSymbolMode), 1, "Planets", "SymbolMode"},
    {S::kPlanets, 1, EEdit::Type, 4483, "3.5", Member(&D::m_planetsLabelMagLim), 3.5, "Planets", "LabelMagLim"},
    {S::kPlanets, 2, EEdit::Color, 4465, "", ScreenColor(&D::m_planetsJupiterColor), kColor, "Planets", "JupiterColor0"},
    {S::kPlanets, 3, EEdit::Font, 4467, "", ScreenFontPoints(&D::m_planetsLabelFont), kPoints, "Planets", "LabelFont0"},
    {S::kAsteroids, 0, EEdit::Toggle, 4137, "", Member(&D::m_showAsteroids), 1, "Asteroids", "Asteroids"},
    {S::kAsteroids, 1, EEdit::Type, 4483, "9.25", Member(&D::m_asteroidsLabelMagLim), 9.25, "Asteroids", "LabelMagLim"},
    {S::kAsteroids, 2, EEdit::Color, 4134, "", ScreenColor(&D::m_asteroidsAsteroidColor), kColor, "Asteroids", "AsteroidColor0"},
    {S::kAsteroids, 3, EEdit::Font, 4467, "", ScreenFontPoints(&D::m_asteroidsLabelFont), kPoints, "Asteroids", "LabelFont0"},
    {S::kComets, 0, EEdit::Toggle, 4795, "", Member(&D::m_cometsTailsPointingAway), 0, "Comets", "TailsPointingAway"},
    {S::kComets, 1, EEdit::Toggle, 4477, "", Member(&D::m_cometsLabelDist), 1, "Comets", "LabelDist"},
    {S::kComets, 2, EEdit::Color, 4203, "", ScreenColor(&D::m_cometsCometColor), kColor, "Comets", "CometColor0"},
    {S::kComets, 3, EEdit::Font, 4467, "", ScreenFontPoints(&D::m_cometsLabelFont), kPoints, "Comets", "LabelFont0"},
    {S::kMeteorShowers, 0, EEdit::Choose, 4755, "", Member(&D::m_meteorShowersShowerSel), 0, "Meteor Showers", "ShowerSel"},
    {S::kMeteorShowers, 1, EEdit::Toggle, 4476, "", Member(&D::m_meteorShowersLabelDates), 1, "Meteor Showers", "LabelDates"},
    {S::kMeteorShowers, 2, EEdit::Color, 4577, "", ScreenColor(&D::m_meteorShowersMeteorShowerColor), kColor, "Meteor Showers", "MeteorShowerColor0"},
    {S::kMeteorShowers, 3, EEdit::Font, 4467, "", ScreenFontPoints(&D::m_meteorShowersLabelFont), kPoints, "Meteor Showers", "LabelFont0"},
    {S::kPaths, 0, EEdit::Choose, 4642, "", Member(&D::m_pathsPathColorMode), 1, "Paths", "PathColorMode"},
    {S::kPaths, 1, EEdit::Choose, 4474, "", Member(&D::m_pathsLabelColorMode), 1, "Paths", "LabelColorMode"},
    {S::kPaths, 2, EEdit::Color, 4640, "", ScreenColor(&D::m_pathsPathColor), kColor, "Paths", "PathColor0"},
    {S::kPaths, 3, EEdit::Font, 4467, "", ScreenFontPoints(&D::m_pathsLabelFont), kPoints, "Paths", "LabelFont0"},
    {S::kCoordinateSystemLines, 0, EEdit::Toggle, 4347, "", Member(&D::m_linesEquGrid), 1, "Coordinate-System Lines", "EquGrid"},
    {S::kCoordinateSystemLines, 1, EEdit::Choose, 4474, "", Member(&D::m_linesLabelColorMode), 1, "Coordinate-System Lines", "LabelColorMode"},
    // The tenth row is the compass point's, the ninth the label's.
    {S::kCoordinateSystemLines, 2, EEdit::Color, 4209, "", ScreenColor(&D::m_linesCompassPointColor), kColor, "Coordinate-System Lines", "CompassPointColor0"},
    {S::kCoordinateSystemLines, 3, EEdit::Font, 4209, "", ScreenFontPoints(&D::m_linesCompassPointFont), kPoints, "Coordinate-System Lines", "CompassPointFont0"},
    {S::kCoordinateSystemLines, 3, EEdit::Font, 4467, "", ScreenFontPoints(&D::m_linesLabelFont), kPoints, "Coordinate-System Lines", "LabelFont0"},
    {S::kFinderCircles, 0, EEdit::Type, 4189, "45", Member(&D::m_finderCirclesCircle2Min), 45, "Finder Circles", "Circle2Min"},
    {S::kFinderCircles, 1, EEdit::Color, 4182, "", ScreenColor(&D::m_finderCirclesCircleColor), kColor, "Finder Circles", "CircleColor0"},
    {S::kCompassRose, 0, EEdit::Choose, 4675, "", Member(&D::m_compassRosePosition), 2, "Compass Rose", "Position"},
    {S::kCompassRose, 1, EEdit::Color, 4631, "", ScreenColor(&D::m_compassRoseOrdinalArrowColor), kColor, "Compass Rose", "OrdinalArrowColor0"},
    {S::kCompassRose, 2, EEdit::Font, 4467, "", ScreenFontPoints(&D::m_compassRoseLabelFont), kPoints, "Compass Rose", "LabelFont0"},
    {S::kBackground, 0, EEdit::Toggle, 4858, "", Member(&D::m_backgroundVary), 0, "Background", "Vary"},
    {S::kBackground, 1, EEdit::Color, 4617, "", ScreenColor(&D::m_backgroundNightColor), kColor, "Background", "NightColor0"},
    {kPrefs, 0, EEdit::Type, 4856, "30", Member(&D::m_prefsUseClockUpdate), 30, "Preferences", "UseClockUpdate"},
    {kPrefs, 1, EEdit::Choose, 4350, "", Member(&D::m_prefsEraAbbrevs), 1, "Preferences", "EraAbbrevs"},
    {kPrefs, 2, EEdit::Choose, 4292, "", Member(&D::m_prefsDoubleClickMode), 2, "Preferences", "DoubleClickMode"},
};

// Accepts the colour chooser with the given colour.
void ChooseColorInDialog(COLORREF color)
{
    // The handler is registered before the button is clicked in Apply, so it is in place when the
    // click opens the dialog.
    WhenDialogOpens([color](QDialog& dialog) {
        auto* chooser = qobject_cast<QColorDialog*>(&dialog);
        ASSERT_NE(chooser, nullptr);
        chooser->setCurrentColor(ToQColor(color));
        chooser->accept();
    });
}

// Accepts the font chooser with the font it shows at another size.
void ChooseFontSizeInDialog(int points)
{
    WhenDialogOpens([points](QDialog& dialog) {
        auto* chooser = qobject_cast<QFontDialog*>(&dialog);
        ASSERT_NE(chooser, nullptr);
        // Starting from the dialog's current font keeps its other properties; only the point size
        // changes.
        QFont font = chooser->currentFont();
        font.setPointSize(points);
        chooser->setCurrentFont(font);
        chooser->accept();
    });
}

void Apply(CFixedPropertySheet& sheet, const SPageCase& c)
{
    // ClickTab runs only when the page differs, and the assert catches a tab that did not switch.
    if (sheet.ActivePageIndex() != c.page)
        ClickTab(sheet, c.page);
    ASSERT_EQ(sheet.ActivePageIndex(), c.page);
    QWidget* control = sheet.ActivePage()->Control(c.control);
    ASSERT_NE(control, nullptr) << c.control;
    switch (c.edit) {
    case EEdit::Toggle:
    case EEdit::Choose:
        // Toggle and Choose rows name buttons, so a click flips a check box or selects a radio
        // button.
        static_cast<QAbstractButton*>(control)->click();
        break;
    case EEdit::Type:
        TypeInto(control, QString::fromLatin1(c.text));
        break;
    case EEdit::Color:
        // The dialog handler must be queued before the click that opens the dialog.
        ChooseColorInDialog(kPickedColor);
        static_cast<QAbstractButton*>(control)->click();
        break;
    case EEdit::Font:
        ChooseFontSizeInDialog(kPickedPoints);
        static_cast<QAbstractButton*>(control)->click();
        break;
    }
}

// Returns the sheet's result, which the test expects to be false on Cancel and true on OK.
bool RunCommand(int command, COrbeluneDoc& doc, COrbeluneView& view)
{
    if (command == kPreferencesCommand)
        return RunPreferencesSheet(doc, &view, nullptr);
    return RunSettingsSheet(command, doc, &view, nullptr);
}

// Labels a case for SCOPED_TRACE, for example "Stars/StarColor0 (command N, page 2, control 4770)"
// with N the command's value.
QString Describe(const SPageCase& c)
{
    return QStringLiteral("%1/%2 (command %3, page %4, control %5)")
        .arg(QString::fromLatin1(c.section), QString::fromLatin1(c.value))
        .arg(c.command)
        .arg(c.page)
        .arg(c.control);
}

} // namespace

TEST_F(CSheetTest, AFieldOfEveryPageReachesTheDocumentAndTheStoreOnOkOnly)
{
    // Made with no answer; the check at the end requires that no message box appeared during any
    // case.
    CMessageRecorder messages;
    for (const SPageCase& c : kPageCases) {
        SCOPED_TRACE(Describe(c).toStdString());
        Reset(); // a fresh document and settings file per case
        const double before = c.member(*m_doc);
        // A row whose expected value equals the starting value could not show that the edit took
        // effect.
        ASSERT_NE(before, c.expected);

        // Cancel: neither the document nor, after a save, the store changes.
        ClearRenderRequest(*m_view);
        // The sheet handler must be set before RunCommand, which opens the sheet.
        WhenSheetOpens([&c](CFixedPropertySheet& sheet) {
            Apply(sheet, c);
            PressCancel(sheet);
        });
        EXPECT_FALSE(RunCommand(c.command, *m_doc, *m_view));
        EXPECT_EQ(c.member(*m_doc), before);
        EXPECT_FALSE(m_view->NeedsRender());
        // Saving after the cancel shows that the store still gets the old value, not the cancelled
        // edit.
        OnPreferencesSaveSettingsNow(*m_doc);
        const QString section = QString::fromLatin1(c.section);
        const QString value = QString::fromLatin1(c.value);
        const bool isFont = c.edit == EEdit::Font;
        EXPECT_EQ(isFont ? StoredFontPoints(section, value) : StoredNumber(section, value), before);

        // OK: both change, and the chart is asked to render.
        WhenSheetOpens([&c](CFixedPropertySheet& sheet) {
            Apply(sheet, c);
            PressOk(sheet);
        });
        EXPECT_TRUE(RunCommand(c.command, *m_doc, *m_view));
        EXPECT_EQ(c.member(*m_doc), c.expected);
        EXPECT_TRUE(m_view->NeedsRender());
        // The store is checked only after an explicit save, so it also shows that the OK reached
        // the saved settings.
        OnPreferencesSaveSettingsNow(*m_doc);
        EXPECT_EQ(isFont ? StoredFontPoints(section, value) : StoredNumber(section, value), c.expected);
    }
    EXPECT_TRUE(messages.Messages().empty());
}
