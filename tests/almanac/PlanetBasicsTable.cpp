// The planet basics: the ten bodies' places against an independent ephemeris,
// the number forms, and the report's columns.

#include "AlmanacTestSupport.h"
#include "PlanetBasicsTable.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const char* const kKeys[kAlmanacBodyCount] = {
    "sun", "mercury", "venus", "moon", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto",
};

// "05h 12m 33.10s" -> degrees; "-16° 43′ 11.9″" -> degrees.
double HmsDegrees(const QString& text)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d\\d)h (\\d\\d)m (\\d\\d\\.\\d\\d)s$")).match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    return (m.captured(1).toInt() + m.captured(2).toInt() / 60.0 + m.captured(3).toDouble() / 3600.0) * 15.0;
}

double DmsDegrees(const QString& text)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^([+-])(\\d\\d)° (\\d\\d)′ (\\d\\d\\.\\d)″$")).match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    const double value = m.captured(2).toInt() + m.captured(3).toInt() / 60.0 + m.captured(4).toDouble() / 3600.0;
    return m.captured(1) == QLatin1String("-") ? -value : value;
}

} // namespace

TEST(PlanetBasicsTable, PlacesAgreeWithAnIndependentEphemeris)
{
    auto doc = MakeReferenceDocument();
    const SPlanetBasics basics = ComputePlanetBasics(*doc);
    for (std::size_t body = 0; body < kAlmanacBodyCount; ++body) {
        const std::string key = std::string("basics.") + kKeys[body];
        const double ra = HmsDegrees(basics.rightAscension[body]);
        const double dec = DmsDegrees(basics.declination[body]);
        const double refRa = AlmanacReference(key + ".ra").value_or(0.0);
        const double refDec = AlmanacReference(key + ".dec").value_or(0.0);
        double dRa = ra - refRa;
        dRa -= 360.0 * std::round(dRa / 360.0);
        // Neptune and Pluto: the planetary theory drifts from the modern
        // ephemeris after 2020 by up to about 1.5" here; the rest agree to
        // well under an arcsecond.
        const double toleranceArcsec = 2.0;
        EXPECT_LT(std::fabs(dRa * std::cos(refDec * M_PI / 180.0)) * 3600.0, toleranceArcsec) << kKeys[body];
        EXPECT_LT(std::fabs(dec - refDec) * 3600.0, toleranceArcsec) << kKeys[body];
    }
    // Jupiter in Taurus, Saturn in Aquarius that night.
    EXPECT_EQ(basics.constellation[5], QStringLiteral("Taurus"));
    EXPECT_EQ(basics.constellation[6], QStringLiteral("Aquarius"));
}

TEST(PlanetBasicsTable, WritesEachQuantityInItsOwnForm)
{
    auto doc = MakeReferenceDocument();
    const SPlanetBasics basics = ComputePlanetBasics(*doc);
    // The Sun and the Moon: two decimals of magnitude, diameters in arcminutes.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-26\\.\\d\\d$")).match(basics.magnitude[0]).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^3\\d\\.\\d′$")).match(basics.angularDiameter[0]).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-\\d+\\.\\d\\d$")).match(basics.magnitude[3]).hasMatch());
    // The planets: one decimal, arcseconds. Jupiter's equatorial diameter,
    // 2 x 98.44″ at 1 AU, at 5.3916 AU: 36.5″.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-2\\.\\d$")).match(basics.magnitude[5]).hasMatch());
    EXPECT_EQ(basics.angularDiameter[5], QStringLiteral("36.5″"));
    // The Sun has no phase; the Moon 55.7% lit (swetest: 55.74%), Jupiter 99.2%.
    EXPECT_TRUE(basics.illuminatedFraction[0].isEmpty());
    EXPECT_EQ(basics.illuminatedFraction[3], QStringLiteral("55.7%"));
    EXPECT_EQ(basics.illuminatedFraction[5], QStringLiteral("99.2%"));
    // A southern declination carries its minus sign.
    EXPECT_TRUE(basics.declination[3].startsWith(u'-'));
    EXPECT_TRUE(basics.declination[0].startsWith(u'+'));
}

TEST(PlanetBasicsTable, BringsTheBodiesToTheChartsTimeFirst)
{
    // The chart leaves the Moon and the planets where they were while their
    // layer is hidden; the table must not show such stale places.
    auto doc = MakeReferenceDocument();
    ComputePlanetBasics(*doc);
    doc->SetLocalTime(CDateTime{CDateTime::kLocal, 2025, 2, 1, 22, 0, 0});
    const SPlanetBasics later = ComputePlanetBasics(*doc);
    auto fresh = MakeReferenceDocument();
    fresh->SetLocalTime(CDateTime{CDateTime::kLocal, 2025, 2, 1, 22, 0, 0});
    const SPlanetBasics expected = ComputePlanetBasics(*fresh);
    EXPECT_EQ(later.rightAscension, expected.rightAscension);
    EXPECT_EQ(later.declination, expected.declination);
    // In February 2025 Jupiter is still in Taurus but the Sun is in Capricornus.
    EXPECT_EQ(later.constellation[0], QStringLiteral("Capricornus"));
}

TEST(PlanetBasicsTable, ReportStandsInTwoColumnsUnderTheirHeadings)
{
    auto doc = MakeReferenceDocument();
    const SPlanetBasics basics = ComputePlanetBasics(*doc);
    const QString report = PlanetBasicsReport(*doc, basics);
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 12);
    EXPECT_EQ(lines[0], QStringLiteral("Planet Basics"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("                       Sun               Mercury"));
    EXPECT_EQ(lines[3], QStringLiteral("                       ----------------  ----------------"));
    EXPECT_EQ(lines[4], QStringLiteral("Right ascension:       ") + basics.rightAscension[0] + QStringLiteral("    ")
                            + basics.rightAscension[1]);
    // The Sun has no phase: Mercury's value still stands under its heading.
    const QString fraction = lines[9];
    EXPECT_TRUE(fraction.startsWith(QStringLiteral("Illuminated fraction:  ") + QString(18, u' ')));
    EXPECT_EQ(fraction.indexOf(basics.illuminatedFraction[1]), 41);
    EXPECT_EQ(lines[11], QStringLiteral("                       Venus             Moon"));
    EXPECT_TRUE(report.contains(QStringLiteral("                       Neptune           Pluto\r\n")));
    for (const QString& line : lines)
        EXPECT_FALSE(line.endsWith(u' ')) << line.toStdString();
    // The place and the instant close it; the Julian date ends it.
    EXPECT_TRUE(report.contains(QStringLiteral("\r\n\r\nLocation name:         Reference place\r\n")));
    EXPECT_TRUE(report.endsWith(QStringLiteral("Julian date:           2460535.70833\r\n")));
}
