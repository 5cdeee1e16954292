/*
 * Tests the settings commands on the CSheetTest fixture's document m_doc and view m_view. The
 * commands covered turn the stored horizontal centre into a chart centre, restore default
 * settings, colours and fonts after a confirmation prompt, toggle save-on-exit, and save at once.
 * Results are read back from the document, from the view's geometry, from the settings store
 * through StoredNumber and StoredFontPoints, and from the view's render request.
 * ClearRenderRequest is called before a command so that NeedsRender afterwards shows only that
 * command's effect.
 */
#include "SheetTestSupport.h"

#include "Constants.h"
#include "DeltaT.h"
#include "RegistryKey.h"
#include "SettingsCommands.h"
#include "SiderealTime.h"
#include "ViewTestSupport.h"

#include <cmath>

namespace {

// Multiplying by kDeg turns degrees into radians; all angles here, sidereal time included, are in
// radians.
constexpr double kDeg = kPi / 180.0;

// std::remainder brings a - b into [-pi, pi], so values a full turn apart count as equal; for
// example an expected 4 + pi (about 7.14) and a result of about 0.858 differ by about -2pi, which
// reduces to 0.
double AngleDifference(double a, double b)
{
    return std::remainder(a - b, 2.0 * kPi);
}

} // namespace

TEST_F(CSheetTest, RestoredCenterTurnsHorizontalDirectionsToRightAscensionAndDeclination)
{
    // Azimuth is 0 at north and pi at south, with 90 degrees at east, as the cases show; ra and
    // dec are the expected chart centre.
    struct Case {
        const char* what;
        double azimuth;
        double altitude;
        double latitude;
        double siderealTime;
        double ra;
        double dec;
    };
    // On the meridian the right ascension is the sidereal time, or twelve
    // hours from it below the pole; due east on the horizon the equator rises
    // six hours ahead.
    const Case cases[] = {
        {"south, the default centre", kPi, 42.5 * kDeg, 40.0 * kDeg, 1.0, 1.0, -7.5 * kDeg},
        {"south below the southern pole", kPi, 20.0 * kDeg, -33.0 * kDeg, 4.0, 4.0 + kPi, -77.0 * kDeg},
        {"north below the pole", 0.0, 30.0 * kDeg, 50.0 * kDeg, 2.0, 2.0 + kPi, 70.0 * kDeg},
        {"east horizon", 90.0 * kDeg, 0.0, 40.0 * kDeg, 1.0, 1.0 + kPi / 2.0, 0.0},
        {"west horizon", 270.0 * kDeg, 0.0, -10.0 * kDeg, 6.0, 6.0 - kPi / 2.0, 0.0},
    };
    // Every case writes the same document, so each one sets all four inputs it depends on.
    for (const Case& c : cases) {
        m_doc->m_location.m_latitude = c.latitude;
        m_doc->m_siderealTime = c.siderealTime;
        m_doc->m_viewAziCtr = c.azimuth;
        m_doc->m_viewAltCtr = c.altitude;
        // The view is centred from the document's stored azimuth and altitude, using its latitude
        // and sidereal time.
        MoveViewToStoredCenter(*m_doc, *m_view);
        const double ra = m_view->Geometry().m_equSpan.centerLon;
        const double dec = m_view->Geometry().m_equSpan.centerLat;
        // Example for the first case: south at 42.5 degrees up on latitude 40 lies on the
        // meridian, so dec is 42.5 + 40 - 90 = -7.5 degrees and ra equals the sidereal time 1.0.
        EXPECT_NEAR(AngleDifference(ra, c.ra), 0.0, 1e-12) << c.what;
        // The right ascension must come back in [0, 2pi), even where the expected value, such as 4
        // + pi, lies beyond 2pi.
        EXPECT_GE(ra, 0.0) << c.what;
        EXPECT_LT(ra, 2.0 * kPi) << c.what;
        EXPECT_NEAR(dec, c.dec, 1e-12) << c.what;
    }
}

TEST_F(CSheetTest, RestoreDefaultSettingsAnsweredNoChangesNothing)
{
    m_doc->m_showStars = false;
    m_view->SetHorizontalCenter(1.0, m_view->Geometry().m_horSpan.centerLat);
    ClearRenderRequest(*m_view);
    // Both a No and a Cancel answer must leave everything unchanged.
    for (const int answer : {IDNO, IDCANCEL}) {
        CMessageRecorder messages(answer);
        EXPECT_FALSE(OnPreferencesRestoreDefaultSettings(*m_doc, m_view.get(), nullptr));
        EXPECT_FALSE(OnPreferencesRestoreDefaultColors(*m_doc, m_view.get(), nullptr));
        EXPECT_FALSE(OnPreferencesRestoreDefaultFonts(*m_doc, m_view.get(), nullptr));
        // Each command asks once, in the order it ran, and every prompt defaults to No.
        EXPECT_EQ(messages.Ids(), (std::vector<int> {16392, 16393, 16394}));
        for (const SMessage& message : messages.Messages())
            EXPECT_EQ(message.buttons, MessageButtons::YesNoDefaultNo);
    }
    EXPECT_FALSE(m_doc->m_showStars);
    EXPECT_EQ(m_view->Geometry().m_horSpan.centerLon, 1.0);
    EXPECT_FALSE(m_view->NeedsRender());
    // found starts true, so the check passes only if StoredNumber reports the key missing, meaning
    // nothing was written to the store.
    bool found = true;
    StoredNumber(QStringLiteral("Stars"), QStringLiteral("Stars"), &found);
    EXPECT_FALSE(found);
}

TEST_F(CSheetTest, RestoreDefaultSettingsMovesTheChartToTheDefaultCentreForThePlaceAndTime)
{
    COrbeluneDoc& doc = *m_doc;
    doc.m_location.Set("London", -0.12 * kDeg, 51.5 * kDeg, 0.0, 0.0, 0);
    doc.SetLocalTime(CDateTime {CDateTime::kLocal, 2024, 3, 10, 22, 30, 0});
    doc.m_showStars = false;
    // Flips a time format of 0 to 1 and 1 to 0, so the restore has a change to undo.
    doc.m_prefsTimeFormat = 1 - doc.m_prefsTimeFormat;
    doc.m_starsStarColor[ColorSchemeScreen] = RGB(255, 0, 0);
    doc.m_starsLabelFont[FontSchemeScreen].lfHeight = 30;
    // The sprites are rebuilt with the red star colour, so the white centre checked below shows
    // they were rebuilt from the restored colour.
    m_view->RebuildStarSprites();
    m_view->SetHorizontalCenter(0.3, -0.2);
    int paneWrites = 0;
    // Counts writes to the status bar, which the restore makes when it shows the home place.
    m_view->SetStatusPaneWriter([&paneWrites](int, const QString&) { ++paneWrites; });
    ClearRenderRequest(*m_view);

    // Yes confirms the restore.
    CMessageRecorder messages(IDYES);
    ASSERT_TRUE(OnPreferencesRestoreDefaultSettings(doc, m_view.get(), nullptr));

    // Every setting, preference, colour and font is the built-in one again.
    EXPECT_TRUE(doc.m_showStars);
    EXPECT_EQ(doc.m_starsStarColor[ColorSchemeScreen], doc.m_starsDefaultColors[0]);
    EXPECT_EQ(doc.m_starsLabelFont[FontSchemeScreen], doc.m_starsDefaultFonts[0]);
    // The place is the home place again; the clock time stays and the
    // sidereal time is that of the home place.
    EXPECT_EQ(doc.m_location.m_name, doc.m_home.m_name);
    EXPECT_EQ(doc.m_localTime.m_hour, 22);
    EXPECT_EQ(doc.m_localTime.m_minute, 30);
    // The local clock time is kept while the place changes, so the sidereal time is recomputed for
    // the home longitude.
    EXPECT_NEAR(doc.m_siderealTime, SiderealTime(doc.m_jd, doc.m_jde, doc.m_home.m_longitude), 1e-12);

    // The chart looks south, 42.5 degrees up: on the meridian.
    EXPECT_DOUBLE_EQ(m_view->Geometry().m_horSpan.centerLon, kPi);
    EXPECT_DOUBLE_EQ(m_view->Geometry().m_horSpan.centerLat, 42.5 * kDeg);
    EXPECT_NEAR(AngleDifference(m_view->Geometry().m_equSpan.centerLon, doc.m_siderealTime), 0.0, 1e-12);
    // On the meridian facing south, dec = altitude + latitude - 90 degrees; at latitude 40 that is
    // 42.5 + 40 - 90 = -7.5 degrees.
    EXPECT_NEAR(m_view->Geometry().m_equSpan.centerLat, 42.5 * kDeg + doc.m_location.m_latitude - kPi / 2.0, 1e-12);

    // All of it is in the store at once.
    EXPECT_NEAR(StoredNumber(QStringLiteral("View"), QStringLiteral("AltCtr")), 42.5 * kDeg, 1e-15);
    EXPECT_EQ(StoredNumber(QStringLiteral("Stars"), QStringLiteral("Stars")), 1.0);
    EXPECT_EQ(StoredNumber(QStringLiteral("Preferences"), QStringLiteral("TimeFormat")), doc.m_prefsTimeFormat);
    EXPECT_EQ(StoredNumber(QStringLiteral("Stars"), QStringLiteral("StarColor0")), doc.m_starsDefaultColors[0]);
    EXPECT_EQ(StoredFontPoints(QStringLiteral("Stars"), QStringLiteral("LabelFont0")), 8);

    // The star images take the restored colour, the status bar the home place.
    const QImage& sprite = m_view->StarSprites().Sprite(-2, 11).Image();
    // The centre of this sprite is white after the restore, where the red colour set above had
    // been used before.
    EXPECT_EQ(QColor::fromRgba(sprite.pixel(sprite.width() / 2, sprite.height() / 2)), QColor(Qt::white));
    EXPECT_GT(paneWrites, 0);
    EXPECT_TRUE(m_view->NeedsRender());
}

TEST_F(CSheetTest, RestoreColorsOrFontsOnlyLeavesTheOtherAlone)
{
    COrbeluneDoc& doc = *m_doc;
    doc.m_linesEquGridColor[ColorSchemePrinter] = RGB(1, 2, 3);
    doc.m_linesLabelFont[FontSchemePrinter].lfHeight = 33;
    doc.m_showStars = false;
    CMessageRecorder messages(IDYES);

    ClearRenderRequest(*m_view);
    ASSERT_TRUE(OnPreferencesRestoreDefaultColors(doc, m_view.get(), nullptr));
    EXPECT_EQ(doc.m_linesEquGridColor[ColorSchemePrinter], doc.m_linesDefaultColors[ColorSchemePrinter]);
    EXPECT_EQ(doc.m_linesLabelFont[FontSchemePrinter].lfHeight, 33);
    EXPECT_TRUE(m_view->NeedsRender());
    EXPECT_EQ(StoredNumber(QStringLiteral("Coordinate-System Lines"), QStringLiteral("EquGridColor1")),
              doc.m_linesDefaultColors[ColorSchemePrinter]);
    // The colour restore leaves the printer label font's store entry at 0, not the built-in 8 that
    // the font restore writes below.
    EXPECT_EQ(StoredFontPoints(QStringLiteral("Coordinate-System Lines"), QStringLiteral("LabelFont1")), 0);

    ClearRenderRequest(*m_view);
    ASSERT_TRUE(OnPreferencesRestoreDefaultFonts(doc, m_view.get(), nullptr));
    // The font restore brings lfHeight back to 8 after the edit to 33, and the store records 8
    // points.
    EXPECT_EQ(doc.m_linesLabelFont[FontSchemePrinter].lfHeight, 8);
    EXPECT_EQ(StoredFontPoints(QStringLiteral("Coordinate-System Lines"), QStringLiteral("LabelFont1")), 8);
    EXPECT_TRUE(m_view->NeedsRender());
    // Neither touches the display settings.
    EXPECT_FALSE(doc.m_showStars);
    bool found = true;
    StoredNumber(QStringLiteral("Stars"), QStringLiteral("Stars"), &found);
    EXPECT_FALSE(found);
}

TEST_F(CSheetTest, SaveOnExitTogglesOnlyInMemory)
{
    // Toggling twice must return the flag to its starting value, with nothing written to the store
    // either time.
    const int before = m_doc->m_prefsSaveOnExit;
    OnPreferencesSaveSettingsOnExit(*m_doc);
    EXPECT_NE(IsSaveSettingsOnExit(*m_doc), before != 0);
    OnPreferencesSaveSettingsOnExit(*m_doc);
    EXPECT_EQ(m_doc->m_prefsSaveOnExit, before);
    bool found = true;
    StoredNumber(QStringLiteral("Preferences"), QStringLiteral("SaveOnExit"), &found);
    EXPECT_FALSE(found);
}

TEST_F(CSheetTest, SaveNowWritesEverythingWithTheCentreOnTheScreen)
{
    m_doc->m_prefsSaveOnExit = 0; // saved now regardless
    m_doc->m_showStars = false;
    m_doc->m_prefsMark = 1;
    m_doc->m_starsStarColor[ColorSchemeNightVision] = RGB(0, 255, 0);
    m_doc->m_starsLabelFont[FontSchemePrinter].lfHeight = 14;
    // The save calls m_copyViewState before writing, so the 1.25 stored under AziCtr shows the
    // hook ran and its value was saved.
    m_doc->m_copyViewState = [this] { m_doc->m_viewAziCtr = 1.25; };
    OnPreferencesSaveSettingsNow(*m_doc);
    EXPECT_EQ(StoredNumber(QStringLiteral("Stars"), QStringLiteral("Stars")), 0.0);
    EXPECT_EQ(StoredNumber(QStringLiteral("View"), QStringLiteral("AziCtr")), 1.25);
    EXPECT_EQ(StoredNumber(QStringLiteral("Preferences"), QStringLiteral("Mark")), 1.0);
    // The key suffix is the scheme index, as these checks and the others show: screen 0, printer
    // 1, night vision 2.
    EXPECT_EQ(StoredNumber(QStringLiteral("Stars"), QStringLiteral("StarColor2")), RGB(0, 255, 0));
    EXPECT_EQ(StoredFontPoints(QStringLiteral("Stars"), QStringLiteral("LabelFont1")), 14);
}
