// The angular separation: the distance, the position angle on the sphere and
// the differences, the texts, the report, and the dialog.

#include "AlmanacTestSupport.h"
#include "AngSepDlg.h"
#include "AngularSeparation.h"
#include "Constants.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

constexpr double kDeg = kDegToRad;
constexpr double kHour = kHourToRad;

SSeparationEnd End(const char* name, double raHours, double decDegrees)
{
    return {QString::fromUtf8(name), raHours * kHour, decDegrees * kDeg};
}

} // namespace

TEST(AngularSeparation, PositionAngleIsTheOneOnTheSphere)
{
    const struct {
        double ra1, dec1, ra2, dec2; // hours, degrees
        const char* separation;
        const char* positionAngle;
    } kCases[] = {
        // From 0h +80° to 6h +85°: 26.7° east of north on the sphere (the
        // flat differences would give 86.8°).
        {0, 80, 6, 85, "11° 10′ 08.2″", "26° 44′ 24.7″"},
        // At Dec 60° a step of 6 h east lies 49.1° east of north, not 90°.
        {0, 60, 6, 60, "41° 24′ 34.6″", "49° 06′ 23.8″"},
        // Due north, due east and due south on the equator.
        {5, 0, 5, 10, "10° 00′ 00.0″", "00° 00′ 00.0″"},
        {5, 0, 5.5, 0, "07° 30′ 00.0″", "90° 00′ 00.0″"},
        {5, 0, 5, -10, "10° 00′ 00.0″", "180° 00′ 00.0″"},
        // West counts on to below 360°; across 0 h too.
        {0.25, 0, 23.75, 0, "07° 30′ 00.0″", "270° 00′ 00.0″"},
    };
    for (const auto& c : kCases) {
        const SAngularSeparation result =
            ComputeAngularSeparation(End("a", c.ra1, c.dec1), End("b", c.ra2, c.dec2));
        EXPECT_EQ(result.separation, QString::fromUtf8(c.separation)) << c.ra1 << " " << c.dec1;
        EXPECT_EQ(result.positionAngle, QString::fromUtf8(c.positionAngle)) << c.ra1 << " " << c.dec1;
    }
}

TEST(AngularSeparation, DifferencesAreSignedAndWrapped)
{
    // Betelgeuse to Rigel, J2000 places: 5h 55m 10.31s +7° 24′ 25.4″ and
    // 5h 14m 32.27s -8° 12′ 05.9″.
    const SSeparationEnd betelgeuse{QStringLiteral("Betelgeuse"), (5 + 55 / 60.0 + 10.31 / 3600.0) * kHour,
                                    (7 + 24 / 60.0 + 25.4 / 3600.0) * kDeg};
    const SSeparationEnd rigel{QStringLiteral("Rigel"), (5 + 14 / 60.0 + 32.27 / 3600.0) * kHour,
                               -(8 + 12 / 60.0 + 5.9 / 3600.0) * kDeg};
    const SAngularSeparation result = ComputeAngularSeparation(betelgeuse, rigel);
    EXPECT_EQ(result.from, QStringLiteral("Betelgeuse"));
    EXPECT_EQ(result.to, QStringLiteral("Rigel"));
    EXPECT_EQ(result.raDifference, QStringLiteral("-00h 40m 38.04s"));
    EXPECT_EQ(result.decDifference, QStringLiteral("-15° 36′ 31.3″"));
    // The two stand about 18.6° apart.
    EXPECT_TRUE(result.separation.startsWith(QStringLiteral("18° 3"))) << result.separation.toStdString();
    // Across 0 h the difference in right ascension takes the short way.
    const SAngularSeparation across = ComputeAngularSeparation(End("a", 23.5, 0), End("b", 0.5, 0));
    EXPECT_EQ(across.raDifference, QStringLiteral("+01h 00m 00.00s"));
    const SAngularSeparation back = ComputeAngularSeparation(End("a", 0.5, 0), End("b", 23.5, 0));
    EXPECT_EQ(back.raDifference, QStringLiteral("-01h 00m 00.00s"));
}

TEST(AngularSeparation, APointOfTheSkyIsNamedByItsPlace)
{
    const SSeparationEnd point = SeparationEndAt((5 + 55 / 60.0 + 10.31 / 3600.0) * kHour,
                                                 (7 + 24 / 60.0 + 25.4 / 3600.0) * kDeg);
    EXPECT_EQ(point.name, QStringLiteral("RA: 05h 55m 10.31s, Dec: +07° 24′ 25.4″"));
}

TEST(AngularSeparation, ReportHasThreeBlocksThenPlaceAndInstant)
{
    auto doc = MakeReferenceDocument();
    const SAngularSeparation result =
        ComputeAngularSeparation(SeparationEndAt(1.0, 0.2), End("Sirius", 6.75, -16.7));
    const QString report = AngularSeparationReport(*doc, result);
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[0], QStringLiteral("Angular Separation"));
    EXPECT_EQ(lines[1], QString());
    // A bare point of the sky: its place follows the padded label.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("From object or point:           RA: ")));
    EXPECT_EQ(lines[3], QStringLiteral("To object or point:             Sirius"));
    EXPECT_EQ(lines[4], QString());
    EXPECT_EQ(lines[5], QStringLiteral("Angular separation:             ") + result.separation);
    EXPECT_EQ(lines[6], QStringLiteral("Position angle:                 ") + result.positionAngle);
    EXPECT_EQ(lines[7], QString());
    EXPECT_EQ(lines[8], QStringLiteral("Difference in right ascension:  ") + result.raDifference);
    EXPECT_EQ(lines[9], QStringLiteral("Difference in declination:      ") + result.decDifference);
    EXPECT_EQ(lines[10], QString());
    EXPECT_EQ(lines[11], QStringLiteral("Location name:                  Reference place"));
    EXPECT_EQ(lines[13], QString());
    EXPECT_EQ(lines[14].left(32), QStringLiteral("Local time:                     "));
    EXPECT_TRUE(report.endsWith(QStringLiteral("Julian date:                    2460535.70833\r\n")));
}

TEST(AngularSeparation, DialogShowsWhatItCopies)
{
    auto doc = MakeReferenceDocument();
    const SAngularSeparation result = ComputeAngularSeparation(End("Castor", 7.58, 31.9), End("Pollux", 7.75, 28.0));
    CAngSepDlg dialog(*doc, result);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Angular Separation"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("positionAngle"))->text(), result.positionAngle);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("from"))->text(), QStringLiteral("Castor"));
    QGuiApplication::clipboard()->clear();
    dialog.CopyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), dialog.Report());
    EXPECT_TRUE(dialog.Report().contains(QStringLiteral("Position angle:                 ") + result.positionAngle));
}

// The chart's measurement names a bare point by its place and an object by
// its name, at the place the chart measured.
TEST(AngularSeparation, TheEndsOfTheChartsMeasurementAreNamed)
{
    const std::unique_ptr<COrbeluneDoc> doc = MakeReferenceDocument();
    const SMeasureEnd point{{ObjectPointer, -1}, (5 + 55 / 60.0 + 10.31 / 3600.0) * kHour,
                            (7 + 24 / 60.0 + 25.4 / 3600.0) * kDeg};
    const SSeparationEnd sky = SeparationEndOf(*doc, point);
    EXPECT_EQ(sky.name, QStringLiteral("RA: 05h 55m 10.31s, Dec: +07° 24′ 25.4″"));
    EXPECT_EQ(sky.ra, point.ra);
    const SMeasureEnd moon{{ObjectSolarSystem, 3}, 1.0, 0.2};
    const SSeparationEnd named = SeparationEndOf(*doc, moon);
    EXPECT_EQ(named.name, QStringLiteral("Moon"));
    EXPECT_EQ(named.dec, 0.2);
    const SMeasureEnd shadow{{ObjectEarthShadow, 0}, 1.0, 0.2};
    EXPECT_EQ(SeparationEndOf(*doc, shadow).name, QStringLiteral("Earth’s shadow"));
}
