// The planet visibility chart: the hour mapping at any width, the bands in the
// polar cases, the events against an independent ephemeris, the picture, and
// the dialog's click, steps and copy.

#include "AlmanacTestSupport.h"
#include "Constants.h"
#include "EventSearch.h"
#include "PlanetVisDlg.h"
#include "QtColor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const char* const kKeys[kAlmanacBodyCount] = {
    "sun", "mercury", "venus", "moon", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto",
};
constexpr double kDegree = kDegToRad;

SVisibilityStyle TestStyle(const COrbeluneDoc& doc)
{
    SVisibilityStyle style = VisibilityStyleOf(doc, false, QFont(), QColor(200, 200, 200), QColor(0, 0, 0));
    style.dateText = QStringLiteral("08/12/2024");
    return style;
}

QImage Picture(const SVisibilityEvents& events, const SVisibilityStyle& style, double nowHours, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintVisibilityChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), events, style, nowHours);
    return image;
}

// The band colour at an hour, just below the plot's top edge (above the first bar).
QColor BandAt(const QImage& image, const QRectF& plot, double hours)
{
    const double x = plot.left() + 1.0 + (plot.width() - 2.0) * hours / 24.0;
    return QColor(image.pixel(static_cast<int>(x), static_cast<int>(plot.top()) + 3));
}

} // namespace

TEST(PlanetVisChart, HoursMapEvenlyOnAPlotOfAnyWidth)
{
    // A plot narrower than 24 pixels still spreads the day across it.
    for (const double width : {1.0, 10.0, 23.0, 24.0, 500.0}) {
        const QRectF plot(30.0, 5.0, width, 50.0);
        EXPECT_DOUBLE_EQ(VisibilityHourX(plot, 0.0), 30.0);
        EXPECT_DOUBLE_EQ(VisibilityHourX(plot, 12.0), 30.0 + width / 2.0);
        EXPECT_DOUBLE_EQ(VisibilityHourX(plot, 24.0), 30.0 + width);
        double hours = -1.0;
        ASSERT_TRUE(VisibilityHourAt(plot, 30.0, 20.0, hours)) << width;
        EXPECT_DOUBLE_EQ(hours, 0.0);
        ASSERT_TRUE(VisibilityHourAt(plot, 30.0 + width / 4.0, 20.0, hours)) << width;
        EXPECT_DOUBLE_EQ(hours, 6.0);
        // The right and bottom edges lie outside, as does everything else.
        EXPECT_FALSE(VisibilityHourAt(plot, 30.0 + width, 20.0, hours));
        EXPECT_FALSE(VisibilityHourAt(plot, 29.9, 20.0, hours));
        EXPECT_FALSE(VisibilityHourAt(plot, 31.0 - 1.0, 55.0, hours));
        EXPECT_FALSE(VisibilityHourAt(plot, 30.0, 4.0, hours));
    }
    // A plot without width picks nothing, and divides by nothing.
    double hours = -1.0;
    EXPECT_FALSE(VisibilityHourAt(QRectF(30.0, 5.0, 0.0, 50.0), 30.0, 20.0, hours));
    EXPECT_EQ(hours, -1.0);
}

TEST(PlanetVisChart, HourScaleFollowsTheClockPreference)
{
    QStringList twelve;
    QStringList twentyFour;
    for (int h = 0; h <= 24; ++h) {
        twelve << VisibilityHourLabel(h, 0);
        twentyFour << VisibilityHourLabel(h, 1);
    }
    EXPECT_EQ(twelve.join(u' '), QStringLiteral("M 1 2 3 4 5 6 7 8 9 10 11 N 1 2 3 4 5 6 7 8 9 10 11 M"));
    EXPECT_EQ(twentyFour.join(u' '),
              QStringLiteral("0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24"));
}

TEST(PlanetVisChart, BandsCoverTheDayInThePolarCases)
{
    SHourSpan spans[2];
    const double depth = kCivilTwilightAltitude;
    // A dawn and a dusk.
    ASSERT_EQ(VisibilityBandSpans(6.0, 18.0, depth, 0.5, spans), 1);
    EXPECT_EQ(spans[0].start, 6.0);
    EXPECT_EQ(spans[0].end, 18.0);
    // A dusk without a dawn: from midnight; a dawn without a dusk: to midnight.
    ASSERT_EQ(VisibilityBandSpans(-1.0, 1.5, depth, 0.5, spans), 1);
    EXPECT_EQ(spans[0].start, 0.0);
    EXPECT_EQ(spans[0].end, 1.5);
    ASSERT_EQ(VisibilityBandSpans(23.0, -1.0, depth, 0.5, spans), 1);
    EXPECT_EQ(spans[0].end, 24.0);
    // The Sun dips below the depth for a while around midnight: the band
    // covers both ends of the day, not the time in between.
    ASSERT_EQ(VisibilityBandSpans(1.5, 0.5, depth, 0.5, spans), 2);
    EXPECT_EQ(spans[0].start, 0.0);
    EXPECT_EQ(spans[0].end, 0.5);
    EXPECT_EQ(spans[1].start, 1.5);
    EXPECT_EQ(spans[1].end, 24.0);
    // Neither: all day when the Sun stays above the depth (polar day), not at
    // all when it stays below (polar night).
    ASSERT_EQ(VisibilityBandSpans(-1.0, -1.0, depth, 10.0 * kDegree, spans), 1);
    EXPECT_EQ(spans[0].start, 0.0);
    EXPECT_EQ(spans[0].end, 24.0);
    EXPECT_EQ(VisibilityBandSpans(-1.0, -1.0, depth, -20.0 * kDegree, spans), 0);
}

TEST(PlanetVisChart, EventsAgreeWithAnIndependentEphemeris)
{
    auto doc = MakeReferenceDocument();
    const SVisibilityEvents events = ComputeVisibilityEvents(*doc, doc->m_localTime);
    for (std::size_t body = 0; body < kAlmanacBodyCount; ++body) {
        const double* hours[3] = {&events.rise[body], &events.transit[body], &events.set[body]};
        const char* names[3] = {"rise", "transit", "set"};
        for (int event = 0; event < 3; ++event) {
            const std::string key = std::string("events.") + kKeys[body] + "." + names[event];
            const std::optional<double> reference = AlmanacReference(key);
            if (!reference) {
                EXPECT_EQ(*hours[event], kNoEventHour) << key;
                continue;
            }
            EXPECT_NEAR(*hours[event] * 60.0, LocalMinutes(*reference), 0.25) << key;
        }
    }
    EXPECT_NEAR(events.sunrise, events.rise[0], 1e-9);
    EXPECT_LT(events.astronomicalDawn, events.nauticalDawn);
    EXPECT_LT(events.nauticalDawn, events.civilDawn);
    EXPECT_LT(events.civilDawn, events.sunrise);
    EXPECT_LT(events.sunset, events.civilDusk);
    EXPECT_GT(events.noonSunAltitude, 60.0 * kDegree);
}

TEST(PlanetVisChart, PolarDayShowsAsDayAndPolarNightAsNight)
{
    auto doc = MakeReferenceDocument();
    const SVisibilityStyle style = TestStyle(*doc);
    const QSize size(700, 380);
    const QRectF plot = VisibilityPlotRect(QRectF(QPointF(0, 0), QSizeF(size)), style);

    // 70° north at midsummer: the Sun never sets, so the whole day is day.
    doc->m_location.Set("North Cape", 25.0 * kDegree, 70.0 * kDegree, 1.0, 0.0, kElevationMetres);
    const SVisibilityEvents midsummer =
        ComputeVisibilityEvents(*doc, CDateTime{CDateTime::kLocal, 2024, 6, 21, 12, 0, 0});
    EXPECT_EQ(midsummer.sunrise, kNoEventHour);
    EXPECT_EQ(midsummer.sunset, kNoEventHour);
    const QImage day = Picture(midsummer, style, 3.3, size);
    for (const double hours : {0.5, 6.0, 12.0, 23.5})
        EXPECT_EQ(BandAt(day, plot, hours), ToQColor(style.day)) << hours;

    // 88° north at midwinter: the Sun stays below -18°, the whole day is night.
    doc->m_location.Set("Near the pole", 15.0 * kDegree, 88.0 * kDegree, 1.0, 0.0, kElevationMetres);
    const SVisibilityEvents midwinter =
        ComputeVisibilityEvents(*doc, CDateTime{CDateTime::kLocal, 2024, 12, 21, 12, 0, 0});
    EXPECT_EQ(midwinter.astronomicalDawn, kNoEventHour);
    const QImage night = Picture(midwinter, style, 3.3, size);
    for (const double hours : {0.5, 12.0, 23.5})
        EXPECT_EQ(BandAt(night, plot, hours), ToQColor(style.night)) << hours;

    // The reference place in August: night, twilight and day in their hours.
    auto reference = MakeReferenceDocument();
    const SVisibilityEvents august = ComputeVisibilityEvents(*reference, reference->m_localTime);
    const QImage ordinary = Picture(august, style, 22.0, size);
    EXPECT_EQ(BandAt(ordinary, plot, 1.0), ToQColor(style.night));
    EXPECT_EQ(BandAt(ordinary, plot, 12.0), ToQColor(style.day));
    EXPECT_EQ(BandAt(ordinary, plot, (august.civilDawn + august.sunrise) / 2.0), ToQColor(style.civil));
    EXPECT_EQ(BandAt(ordinary, plot, (august.nauticalDusk + august.astronomicalDusk) / 2.0),
              ToQColor(style.astronomical));
}

TEST(PlanetVisChart, TwilightColoursLieBetweenDayAndNight)
{
    auto doc = MakeReferenceDocument();
    const SVisibilityStyle style = TestStyle(*doc);
    const QColor day = ToQColor(style.day);
    const QColor night = ToQColor(style.night);
    // Civil nearest the day, astronomical nearest the night.
    auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    EXPECT_LT(distance(ToQColor(style.civil), day), distance(ToQColor(style.nautical), day));
    EXPECT_LT(distance(ToQColor(style.nautical), day), distance(ToQColor(style.astronomical), day));
    EXPECT_LT(distance(ToQColor(style.astronomical), night), distance(ToQColor(style.civil), night));
    EXPECT_EQ(style.nowLine, QColor(255, 255, 255));
    const SVisibilityStyle nightVision = VisibilityStyleOf(*doc, true, QFont(), Qt::gray, Qt::black);
    EXPECT_EQ(nightVision.nowLine, QColor(255, 0, 0));
    EXPECT_EQ(nightVision.day, doc->m_backgroundDayColor[ColorSchemeNightVision]);
    EXPECT_EQ(nightVision.bodies[3], doc->m_planetsMoonColor[ColorSchemeNightVision]);
}

TEST(PlanetVisChart, ANarrowChartStillPaints)
{
    auto doc = MakeReferenceDocument();
    SVisibilityStyle style = TestStyle(*doc);
    const SVisibilityEvents events = ComputeVisibilityEvents(*doc, doc->m_localTime);
    // So narrow that the plot has no width left, and a few pixels wide.
    for (const int width : {20, 130, 150}) {
        const QImage image = Picture(events, style, 12.0, QSize(width, 300));
        EXPECT_FALSE(image.isNull()) << width;
        const QRectF plot = VisibilityPlotRect(QRectF(0, 0, width, 300), style);
        EXPECT_GE(plot.width(), 0.0);
    }
}

TEST(PlanetVisDialog, AClickInThePlotPicksThatTimeOfTheShownDay)
{
    auto doc = MakeReferenceDocument();
    CPlanetVisDlg dialog(*doc, false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.ForwardButton()->click();
    EXPECT_EQ(dialog.ChosenTime().m_day, 13);
    const QRectF plot = dialog.PlotRect();
    // Outside the plot (on the names) nothing happens.
    QTest::mouseClick(dialog.Chart(), Qt::LeftButton, Qt::NoModifier, QPoint(2, static_cast<int>(plot.center().y())));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    // The leftmost column of the plot is midnight of the shown date.
    dialog.OnChartReleased(QPointF(plot.left(), plot.center().y()));
    EXPECT_EQ(dialog.result(), CPlanetVisDlg::kChooseTimeResult);
    const CDateTime& chosen = dialog.ChosenTime();
    EXPECT_EQ(chosen.m_day, 13);
    EXPECT_EQ(chosen.m_hour, 0);
    EXPECT_EQ(chosen.m_minute, 0);
    EXPECT_EQ(chosen.m_second, 0);
}

TEST(PlanetVisDialog, ThreeQuartersAcrossIsSixInTheEvening)
{
    auto doc = MakeReferenceDocument();
    CPlanetVisDlg dialog(*doc, false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRectF plot = dialog.PlotRect();
    QTest::mouseClick(dialog.Chart(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(static_cast<int>(plot.left() + plot.width() * 0.75), static_cast<int>(plot.center().y())));
    EXPECT_EQ(dialog.result(), CPlanetVisDlg::kChooseTimeResult);
    const CDateTime& chosen = dialog.ChosenTime();
    EXPECT_EQ(chosen.m_day, 12);
    EXPECT_NEAR(chosen.m_hour + chosen.m_minute / 60.0, 18.0, 24.0 / plot.width() + 0.02);
}

TEST(PlanetVisDialog, CopyPutsTheChartAloneOnTheClipboard)
{
    auto doc = MakeReferenceDocument();
    CPlanetVisDlg dialog(*doc, true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QGuiApplication::clipboard()->clear();
    dialog.CopyButton()->click();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), dialog.Chart()->size() * dialog.devicePixelRatioF());
    // Night vision draws the current-time line in red, at 22:00.
    const QRectF plot = dialog.PlotRect();
    const int x = static_cast<int>(plot.left() + plot.width() * 22.0 / 24.0);
    bool red = false;
    for (int dx = -1; dx <= 1; ++dx) {
        const QColor c(copied.pixel(x + dx, static_cast<int>(plot.top() + 5)));
        red = red || (c.red() > 150 && c.green() < 80 && c.blue() < 80);
    }
    EXPECT_TRUE(red);
}
