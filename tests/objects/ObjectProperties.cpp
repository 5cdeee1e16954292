// The properties of one known object of each kind at a known place and
// instant: every row of the form in order, with the numbers it shows checked
// against the Swiss Ephemeris (tests/fixtures/objects, see its README) or
// against published catalogue values, and the texts against what they must
// read.

#include "ObjectProperties.h"

#include "Constants.h"
#include "ObjectTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using Check = std::function<void(const QString& value)>;

struct SRow {
    const char* label;
    Check check;
    bool endsBlock = false;
};

// The form's rows, in order, with the blank lines after them.
void ExpectRows(const SObjectProperties& p, const std::vector<SRow>& expected)
{
    ASSERT_EQ(p.rows.size(), expected.size()) << p.caption.toStdString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const SPropertyRow& row = p.rows[i];
        SCOPED_TRACE(std::string(expected[i].label) + " " + row.value.toStdString());
        EXPECT_EQ(row.label, QString::fromUtf8(expected[i].label));
        EXPECT_EQ(row.endsBlock, expected[i].endsBlock);
        expected[i].check(row.value);
    }
}

Check Text(const char* text)
{
    return [expected = QString::fromUtf8(text)](const QString& value) { EXPECT_EQ(value, expected); };
}

Check Empty()
{
    return [](const QString& value) { EXPECT_TRUE(value.isEmpty()); };
}

// Matches `pattern` as a whole, then compares the first number with the reference.
Check NearAndLike(double expected, double tolerance, const char* pattern)
{
    return [=](const QString& value) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QString::fromUtf8(pattern) + QStringLiteral("$"))
                        .match(value)
                        .hasMatch());
        EXPECT_NEAR(FirstNumber(value), expected, tolerance);
    };
}

// Topocentric apparent place (or mean place of date), within `arcsec`.
Check RaDecOf(const std::string& body, double arcsec)
{
    return [=](const QString& value) {
        const SPair p = ParseRaDec(value);
        EXPECT_LT(SeparationArcsec(p.first, p.second, Reference(body + ".ra"), Reference(body + ".dec")), arcsec);
    };
}

Check AzAltOf(const std::string& body, double arcsec)
{
    return [=](const QString& value) {
        const SPair p = ParseAngles(value);
        EXPECT_LT(SeparationArcsec(p.first, p.second, Reference(body + ".azimuth"), Reference(body + ".altitude")),
                  arcsec);
    };
}

// The ecliptic place; `place` "ecliptic" (geocentric) or "ecliptic_topo".
Check EclipticOf(const std::string& body, double arcsec, const std::string& place = "ecliptic")
{
    return [=](const QString& value) {
        const SPair p = ParseAngles(value);
        EXPECT_LT(SeparationArcsec(p.first, p.second, Reference(body + "." + place + "_lon"),
                                   Reference(body + "." + place + "_lat")),
                  arcsec);
    };
}

Check GalacticNear(double l, double b, double arcsec)
{
    return [=](const QString& value) {
        const SPair p = ParseAngles(value);
        EXPECT_LT(SeparationArcsec(p.first, p.second, l, b), arcsec);
    };
}

// The reference's local sidereal time less the reference right ascension.
Check HourAngleOf(const std::string& body)
{
    return [=](const QString& value) {
        const double hours = std::fmod((Reference("place.lst") - Reference(body + ".ra")) / 15.0 + 48.0, 24.0);
        double difference = std::fabs(ParseHours(value) - hours);
        difference = std::min(difference, 24.0 - difference);
        EXPECT_LT(difference * 3600.0, 0.1) << "seconds of time";
    };
}

// The local time to the minute (rounded), and the azimuth or altitude.
Check EventOf(const std::string& body, const char* event, double angleTolerance = 0.15)
{
    return [=](const QString& value) {
        const std::optional<double> jd = ReferenceValue(body + "." + event);
        if (!jd) {
            EXPECT_TRUE(value.isEmpty());
            return;
        }
        const SPair p = ParseEvent(value);
        EXPECT_LE(std::fabs(p.first - LocalMinutes(*jd)), 0.6) << "minutes";
        EXPECT_NEAR(p.second, Reference(body + "." + event + "_angle"), angleTolerance);
    };
}

Check LightTime(double distanceAu)
{
    return [=](const QString& value) {
        EXPECT_NEAR(ParseLightTime(value), distanceAu * kMetresPerAu / 299792458.0, 1.0);
    };
}

SObjectProperties Properties(const COrbeluneDoc& doc, int type, int index)
{
    SObjectProperties p;
    EXPECT_TRUE(FillObjectProperties(doc, {type, index}, p)) << type << " " << index;
    return p;
}

constexpr double kKmPerAu = kMetresPerAu / 1000.0;

// The IAU H, G magnitude of Ceres (H 3.33, G 0.12 in the shipped catalogue)
// at the reference distances.
double CeresMagnitude()
{
    const double r = Reference("ceres.sun_distance");
    const double delta = Reference("ceres.distance");
    const double earth = Reference("sun.distance");
    const double phase = std::acos((r * r + delta * delta - earth * earth) / (2.0 * r * delta));
    const double t = std::tan(phase / 2.0);
    const double phi1 = std::exp(-3.33 * std::pow(t, 0.63));
    const double phi2 = std::exp(-1.87 * std::pow(t, 1.22));
    return 3.33 + 5.0 * std::log10(r * delta) - 2.5 * std::log10(0.88 * phi1 + 0.12 * phi2);
}

// The value the deep-sky properties dialog shows in the row `label` for the
// object `designation` (empty, and a failure, where no record shows it).
QString DeepSkyRow(const COrbeluneDoc& doc, const char* designation, const char* label)
{
    const int index = DeepSkyIndex(doc, QString::fromLatin1(designation));
    EXPECT_GE(index, 0) << designation;
    return index < 0 ? QString() : Properties(doc, ObjectDeepSky, index).Value(QString::fromLatin1(label));
}

// The stored position angle (degrees, J2000) of the object `designation`, -2
// where no record shows it.
int DeepSkyAngle(const COrbeluneDoc& doc, const char* designation)
{
    const int index = DeepSkyIndex(doc, QString::fromLatin1(designation));
    return index < 0 ? -2 : int(doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(index)].m_positionAngle);
}

} // namespace

TEST(ObjectProperties, Sirius)
{
    const COrbeluneDoc& doc = ReferenceDocument();
    const SObjectProperties p = Properties(doc, ObjectStar, StarIndex(doc, QStringLiteral("Sirius")));
    EXPECT_EQ(p.caption, QStringLiteral("Sirius Properties"));
    // Published values: Hipparcos (2007 reduction) parallax 379.21 mas, proper
    // motion -546.01 mas/yr (times cos dec) and -1223.07 mas/yr, V -1.46 (the
    // Hipparcos catalogue's -1.44), B-V 0.00.
    const double pmRaSeconds = -0.54601 / std::cos(-16.7161 * kDegToRad) / 15.0;
    ExpectRows(p, {
        {"Name:", Text("Sirius")},
        {"Bayer letter:", Text("Alpha Canis Majoris")},
        {"Flamsteed number:", Text("9 Canis Majoris")},
        {"Tycho-2 number:", Empty()}, // no Tycho-2 numbers are shipped
        {"Hipparcos number:", Text("HIP 32349")},
        {"Henry Draper number:", Text("HD 48915")},
        {"ASCC-2.5 number:", Empty(), true},
        {"Equatorial coordinates:", RaDecOf("sirius", 0.5)},
        {"Horizontal coordinates:", AzAltOf("sirius", 1.0)},
        // Published J2000 galactic place; ours is of the apparent place of 2024.
        {"Galactic coordinates:", GalacticNear(227.2303, -8.8903, 60.0)},
        {"Constellation:", Text("Canis Major"), true},
        {"Hour angle:", HourAngleOf("sirius"), true},
        {"Magnitude:", NearAndLike(-1.46, 0.03, "-?\\d\\.\\d{3}")},
        {"B-V color index:", NearAndLike(0.0, 0.03, "-?\\d\\.\\d{3}")},
        {"Spectral type:", [](const QString& v) { EXPECT_TRUE(v.startsWith(QStringLiteral("A"))); }},
        {"Surface temperature:", NearAndLike(9940.0, 600.0, "\\d{1,2},\\d{3} K"), true},
        {"Parallax:", NearAndLike(0.37921, 0.003, "0\\.\\d{5}″")},
        {"Distance:", NearAndLike(8.60, 0.07, "\\d\\.\\d\\d ly")},
        {"Proper motion:",
         [=](const QString& v) {
             const QRegularExpressionMatch m =
                 QRegularExpression(QStringLiteral(R"(^RA: (-?\d\.\d{5})s/yr, Dec: (-?\d\.\d{5})″/yr$)")).match(v);
             ASSERT_TRUE(m.hasMatch());
             EXPECT_NEAR(m.captured(1).toDouble(), pmRaSeconds, 2e-4);
             EXPECT_NEAR(m.captured(2).toDouble(), -1.22307, 2e-3);
         },
         true},
        {"&Rise:", EventOf("sirius", "rise")},
        {"&Transit:", EventOf("sirius", "transit")},
        {"&Set:", EventOf("sirius", "set"), true},
    });
}


// With refraction on, a star far below the horizon keeps its true altitude.
TEST(ObjectProperties, SiriusFarBelowTheHorizonWithRefraction)
{
    COrbeluneDoc& doc = ReferenceDocument();
    doc.m_viewAtmRef = true;
    const SObjectProperties p = Properties(doc, ObjectStar, StarIndex(doc, QStringLiteral("Sirius")));
    doc.m_viewAtmRef = false;
    AzAltOf("sirius", 1.0)(p.Value(QStringLiteral("Horizontal coordinates:")));
}
TEST(ObjectProperties, M31)
{
    const COrbeluneDoc& doc = ReferenceDocument();
    const SObjectProperties p = Properties(doc, ObjectDeepSky, DeepSkyIndex(doc, QStringLiteral("M 31")));
    EXPECT_EQ(p.caption, QStringLiteral("Andromeda Galaxy Properties"));
    ExpectRows(p, {
        {"Name:", Text("Andromeda Galaxy")},
        {"Catalog number:", Text("M 31 (also NGC 224)")},
        {"Type:", Text("Galaxy")},
        {"Classification:", Text("SA(s)b"), true},
        {"Equatorial coordinates:", RaDecOf("m31", 0.5)},
        {"Horizontal coordinates:", AzAltOf("m31", 1.5)},
        // Published (SIMBAD) galactic place of M 31.
        {"Galactic coordinates:", GalacticNear(121.1743, -21.5733, 2.0)},
        {"Constellation:", Text("Andromeda"), true},
        {"Hour angle:", HourAngleOf("m31"), true},
        {"Magnitude:", Text("3.4")},
        {"Angular size:", Text("189.1′ × 61.7′")},
        // RC3's 35 degrees at J2000.0, turned by the precession of 24.6 years.
        {"Position angle:", Text("35°")},
        {"Surface brightness:", Text("13.3"), true},
        {"Description:", Empty()},
        {"Notes:", Empty(), true},
        {"&Rise:", EventOf("m31", "rise")},
        {"&Transit:", EventOf("m31", "transit")},
        {"&Set:", EventOf("m31", "set"), true},
    });
    EXPECT_EQ(p.rows[11].style, ReportRowStyle::Spaced);
    EXPECT_EQ(p.rows[13].style, ReportRowStyle::Wrapped);
}

// The shipped catalogue as the properties dialog shows it: a planetary
// nebula's central star (M 57 15.29, M 27 13.94 in OpenNGC), a galaxy's
// classification in words (NGC 79 was "-4.9", NGC 1052 "Sb" for the well-known
// elliptical), a star cluster at the size the catalogues agree on (NGC 1245
// 10'-11', not 30'), and galaxies at their published angle (M 51 163 as
// OpenNGC and RC3 give it, not 57; the Draco dwarf 88, not the 0 that stood
// for none). No galaxy shows a bare number as its classification.
TEST(ObjectProperties, ShippedDeepSkyObjectsAsPublished)
{
    const COrbeluneDoc& doc = ReferenceDocument();
    const auto row = [&doc](const char* designation, const char* label) { return DeepSkyRow(doc, designation, label); };
    EXPECT_EQ(row("M 57", "Magnitude of central star:"), QStringLiteral("15.3"));
    EXPECT_EQ(row("M 27", "Magnitude of central star:"), QStringLiteral("13.9"));
    EXPECT_EQ(row("NGC 79", "Classification:"), QStringLiteral("E"));
    EXPECT_EQ(row("NGC 1052", "Classification:"), QStringLiteral("E"));
    EXPECT_EQ(row("NGC 3370", "Classification:"), QStringLiteral("SABc"));
    EXPECT_EQ(row("NGC 1245", "Angular size:"), QStringLiteral("11.4′"));
    const auto angle = [&doc](const char* designation) { return DeepSkyAngle(doc, designation); };
    EXPECT_EQ(angle("M 51"), 163);
    EXPECT_EQ(angle("UGC 10822"), 88);
    EXPECT_EQ(angle("NGC 5921"), 137);
    const QRegularExpression number(QStringLiteral("^[-+]?\\d+(\\.\\d*)?$"));
    int galaxies = 0;
    for (const CDsoEntry& dso : doc.m_dsoCatalog.m_dsos) {
        if (dso.m_type != 5)
            continue;
        ++galaxies;
        EXPECT_FALSE(number.match(dso.m_classification.trimmed()).hasMatch())
            << dso.m_catalogNumber.toStdString() << " classified " << dso.m_classification.toStdString();
    }
    EXPECT_GT(galaxies, 10000);
}

// Every classification whole and readable, and galaxies at the size and angle
// two references agree on, as the properties dialog shows them: M 81's
// "SA(s)ab, LINER" fits as its morphology with the activity class in the notes
// (it was "SA(s)ab, LI"), M 8's Sharpless classes "3, 3, 3" are words in the
// notes beside its kind, NGC 35 shows OpenNGC's Sb where it showed nothing,
// NGC 3675 is drawn at the 5.9' that OpenNGC and the Revised NGC/IC give it (it
// was 4.4'), and NGC 255 at OpenNGC's angle of 7 degrees, which the Revised
// NGC/IC's 15 confirms (it was 55). No record shows a catalogue's number classes
// or a text cut inside its brackets.
TEST(ObjectProperties, ShippedClassificationsWholeAndReadable)
{
    const COrbeluneDoc& doc = ReferenceDocument();
    const auto row = [&doc](const char* designation, const char* label) { return DeepSkyRow(doc, designation, label); };
    EXPECT_EQ(row("M 81", "Classification:"), QStringLiteral("SA(s)ab"));
    EXPECT_EQ(row("M 81", "Notes:"), QStringLiteral("Activity: LINER"));
    EXPECT_EQ(row("M 89", "Classification:"), QStringLiteral("E"));
    EXPECT_EQ(row("M 88", "Classification:"), QStringLiteral("SA(rs)b"));
    EXPECT_EQ(row("M 8", "Classification:"), QStringLiteral("EN"));
    EXPECT_EQ(row("M 8", "Notes:"), QStringLiteral("Sharpless: irregular, filamentary, bright"));
    EXPECT_EQ(row("M 42", "Classification:"), QStringLiteral("EN+RN"));
    EXPECT_EQ(row("M 16", "Classification:"), QStringLiteral("II3mn"));
    EXPECT_EQ(row("NGC 1097", "Classification:"), QStringLiteral("SBb"));
    EXPECT_EQ(row("NGC 35", "Classification:"), QStringLiteral("Sb"));
    EXPECT_EQ(row("NGC 3675", "Angular size:"), QStringLiteral("5.9′ × 2.7′"));
    EXPECT_EQ(DeepSkyAngle(doc, "NGC 255"), 7);
    const QRegularExpression numberClasses(QStringLiteral("\\b[1-3], [1-3], [1-3]\\b"));
    for (const CDsoEntry& dso : doc.m_dsoCatalog.m_dsos) {
        EXPECT_FALSE(numberClasses.match(dso.m_classification).hasMatch())
            << dso.m_catalogNumber.toStdString() << " classified " << dso.m_classification.toStdString();
        EXPECT_EQ(dso.m_classification.count(QLatin1Char('(')), dso.m_classification.count(QLatin1Char(')')))
            << dso.m_catalogNumber.toStdString() << " classified " << dso.m_classification.toStdString();
    }
}

// LDN 1550 in Auriga, one of Lynds' dark nebulae: the form gives its type and
// its opacity class (3 of Lynds' 1 to 6), and no magnitude, surface
// brightness or central star, which a dark nebula does not have.
TEST(ObjectProperties, DarkNebulaLdn1550)
{
    const COrbeluneDoc& doc = ReferenceDocument();
    const int index = DeepSkyIndex(doc, QStringLiteral("LDN 1550"));
    ASSERT_GE(index, 0);
    const SObjectProperties p = Properties(doc, ObjectDeepSky, index);
    EXPECT_EQ(p.Value(QStringLiteral("Catalog number:")), QStringLiteral("LDN 1550"));
    EXPECT_EQ(p.Value(QStringLiteral("Type:")), QStringLiteral("Dark nebula"));
    EXPECT_EQ(p.Value(QStringLiteral("Classification:")), QStringLiteral("Opacity 3"));
    EXPECT_EQ(p.Value(QStringLiteral("Constellation:")), QStringLiteral("Auriga"));
    EXPECT_TRUE(p.Value(QStringLiteral("Magnitude:")).isEmpty());
    for (const SPropertyRow& row : p.rows) {
        EXPECT_NE(row.label, QStringLiteral("Surface brightness:"));
        EXPECT_NE(row.label, QStringLiteral("Magnitude of central star:"));
    }
}

TEST(ObjectProperties, Sun)
{
    const COrbeluneDoc& doc = ReferenceDocument();
    const SObjectProperties p = Properties(doc, ObjectSolarSystem, 0);
    EXPECT_EQ(p.caption, QStringLiteral("Sun Properties"));
    ExpectRows(p, {
        {"Name:", Text("Sun"), true},
        {"Equatorial coordinates:", RaDecOf("sun", 0.5)},
        {"Horizontal coordinates:", AzAltOf("sun", 1.0)},
        {"Ecliptic coordinates:", EclipticOf("sun", 0.5)},
        {"Constellation:", Text("Leo"), true},
        {"Hour angle:", HourAngleOf("sun"), true},
        // The Astronomical Almanac's V(1,0) of the Sun, -26.74, at its distance.
        {"Magnitude:", NearAndLike(-26.74 + 5.0 * std::log10(Reference("sun.distance")), 0.006, "-26\\.\\d\\d")},
        {"Angular diameter:", NearAndLike(Reference("sun.diameter") * 60.0, 0.06, "\\d\\d\\.\\d′"), true},
        {"Distance from the Earth:", NearAndLike(Reference("sun.distance"), 6e-5, "\\d\\.\\d{4} AU"), true},
        {"Sun-Earth light time:", LightTime(Reference("sun.distance")), true},
        {"&Rise:", EventOf("sun", "rise")},
        {"&Transit:", EventOf("sun", "transit")},
        {"&Set:", EventOf("sun", "set"), true},
    });
}

TEST(ObjectProperties, Moon)
{
    COrbeluneDoc& doc = ReferenceDocument();
    const SObjectProperties p = Properties(doc, ObjectSolarSystem, 3);
    EXPECT_EQ(p.caption, QStringLiteral("Moon Properties"));
    // The Moon's distance is its geometric one, at the instant itself.
    const double kilometres = Reference("moon.true_distance") * kKmPerAu;
    // The age is counted from the elongation in longitude at the mean
    // synodic rate (the true age since the new moon of August 4, 11:13 UT, is
    // 8.74 days: the Moon is near apogee and slow).
    const double age = std::fmod(Reference("moon.ecliptic_lon") - Reference("sun.ecliptic_lon") + 360.0, 360.0)
                       / 360.0 * 29.530588853;
    ExpectRows(p, {
        {"Name:", Text("Moon"), true},
        {"Equatorial coordinates:", RaDecOf("moon", 1.5)},
        {"Horizontal coordinates:", AzAltOf("moon", 1.5)},
        {"Ecliptic coordinates:", EclipticOf("moon", 1.5)},
        {"Constellation:", Text("Libra"), true},
        {"Hour angle:", HourAngleOf("moon"), true},
        {"Magnitude:", NearAndLike(Reference("moon.magnitude"), 0.3, "-\\d+\\.\\d\\d")},
        {"Angular diameter:", NearAndLike(Reference("moon.diameter") * 60.0, 0.06, "\\d\\d\\.\\d′")},
        {"Elongation:", NearAndLike(Reference("moon.elongation"), 0.06, "\\d+\\.\\d°")},
        {"Phase angle:", NearAndLike(Reference("moon.phase_angle"), 0.06, "\\d+\\.\\d°")},
        {"Phase:", [](const QString& v) { EXPECT_TRUE(v.startsWith(QStringLiteral("Waxing"))) << v.toStdString(); }},
        {"Illuminated fraction:", NearAndLike(Reference("moon.illuminated"), 0.1, "\\d+\\.\\d%")},
        {"Age:",
         [=](const QString& v) {
             const QRegularExpressionMatch m =
                 QRegularExpression(QStringLiteral(R"(^(\d\d)d (\d\d)h (\d\d)m$)")).match(v);
             ASSERT_TRUE(m.hasMatch());
             const double days = m.captured(1).toDouble() + m.captured(2).toDouble() / 24.0
                                 + m.captured(3).toDouble() / 1440.0;
             EXPECT_NEAR(days * 1440.0, age * 1440.0, 2.0) << "minutes";
         },
         true},
        {"Distance from the Earth:", NearAndLike(kilometres, 1.0, "\\d{3},\\d{3} km"), true},
        {"Moon-Earth light time:", NearAndLike(kilometres / 299792.458, 0.011, "\\d\\.\\d\\ds"), true},
        {"&Rise:", EventOf("moon", "rise")},
        {"&Transit:", EventOf("moon", "transit")},
        {"&Set:", EventOf("moon", "set"), true},
    });

    doc.m_prefsMeasureFormat = 1;
    const SObjectProperties miles = Properties(doc, ObjectSolarSystem, 3);
    EXPECT_NEAR(FirstNumber(miles.Value(QStringLiteral("Distance from the Earth:"))), kilometres * 0.621371, 1.0);
    EXPECT_TRUE(miles.Value(QStringLiteral("Distance from the Earth:")).endsWith(QStringLiteral(" mi")));
    EXPECT_EQ(miles.Value(QStringLiteral("Moon-Earth light time:")), p.Value(QStringLiteral("Moon-Earth light time:")));
    doc.m_prefsMeasureFormat = 0;
}

TEST(ObjectProperties, Jupiter)
{
    const COrbeluneDoc& doc = ReferenceDocument();
    const SObjectProperties p = Properties(doc, ObjectSolarSystem, 5);
    EXPECT_EQ(p.caption, QStringLiteral("Jupiter Properties"));
    ExpectRows(p, {
        {"Name:", Text("Jupiter"), true},
        {"Equatorial coordinates:", RaDecOf("jupiter", 0.6)},
        {"Horizontal coordinates:", AzAltOf("jupiter", 1.0)},
        {"Ecliptic coordinates:", EclipticOf("jupiter", 0.6)},
        {"Constellation:", Text("Taurus"), true},
        {"Hour angle:", HourAngleOf("jupiter"), true},
        {"Magnitude:", NearAndLike(Reference("jupiter.magnitude"), 0.06, "-\\d\\.\\d")},
        // Jupiter's published equatorial semidiameter at 1 AU, 98.44″ (Meeus,
        // table 55.a; the reference's diameter is a mean one).
        {"Angular diameter:", NearAndLike(2.0 * 98.44 / Reference("jupiter.distance"), 0.01, "\\d\\d\\.\\d\\d″")},
        {"Elongation:", NearAndLike(Reference("jupiter.elongation"), 0.06, "\\d+\\.\\d°")},
        {"Phase angle:", NearAndLike(Reference("jupiter.phase_angle"), 0.06, "\\d+\\.\\d°")},
        {"Illuminated fraction:", NearAndLike(Reference("jupiter.illuminated"), 0.06, "\\d+\\.\\d%"), true},
        {"Distance from the Sun:", NearAndLike(Reference("jupiter.sun_distance"), 6e-5, "\\d\\.\\d{4} AU")},
        {"Distance from the Earth:", NearAndLike(Reference("jupiter.distance"), 6e-5, "\\d\\.\\d{4} AU"), true},
        {"Sun-Jupiter light time:", LightTime(Reference("jupiter.sun_distance"))},
        {"Jupiter-Earth light time:", LightTime(Reference("jupiter.distance")), true},
        {"&Rise:", EventOf("jupiter", "rise")},
        {"&Transit:", EventOf("jupiter", "transit")},
        {"&Set:", EventOf("jupiter", "set"), true},
    });
}

TEST(ObjectProperties, Io)
{
    const COrbeluneDoc& doc = ReferenceDocument();
    const SObjectProperties p = Properties(doc, ObjectPlanetMoon, 14);
    EXPECT_EQ(p.caption, QStringLiteral("Io Properties"));
    // The offset across the line of sight, in Jupiter's radii, gives the
    // separation from Jupiter seen from the Earth (the offsets carry the
    // perspective of Jupiter's distance).
    const double radiusAtJupiter = 71492000.0 / (Reference("io.jupiter_distance") * kMetresPerAu) * kRadToArcsec;
    ExpectRows(p, {
        {"Name:", Text("Io")},
        {"Roman numeral:", Text("Jupiter I"), true},
        {"Equatorial coordinates:", RaDecOf("io", 1.0)},
        {"Horizontal coordinates:", AzAltOf("io", 1.5)},
        {"Ecliptic coordinates:", EclipticOf("io", 1.0, "ecliptic_topo")},
        {"Constellation:", Text("Taurus"), true},
        {"Hour angle:", HourAngleOf("io"), true},
        // Io's magnitude at opposition is 5.0; 5.4 AU away it shows about 5.3.
        {"Magnitude:", NearAndLike(5.3, 0.3, "\\d\\.\\d")},
        // Io's diameter, 3643 km, at the reference distance.
        {"Angular diameter:",
         NearAndLike(3643.0 / (Reference("io.distance") * kKmPerAu) * kRadToArcsec, 0.02, "\\d\\.\\d\\d″"), true},
        {"Distance from the planet:", NearAndLike(Reference("io.planet_distance_km"), 1500.0, "\\d{3},\\d{3} km"), true},
        {"X, Y, Z:",
         [=](const QString& v) {
             const QRegularExpressionMatch m = QRegularExpression(
                 QStringLiteral(R"(^(-?\d+\.\d{4}), (-?\d+\.\d{4}), (-?\d+\.\d{4}) Jupiter radii$)")).match(v);
             ASSERT_TRUE(m.hasMatch());
             const double across = std::hypot(m.captured(1).toDouble(), m.captured(2).toDouble());
             EXPECT_NEAR(across * radiusAtJupiter, Reference("io.separation") * 3600.0, 1.0) << "arcseconds";
         },
         true},
        {"Distance from the Earth:", NearAndLike(Reference("io.distance"), 2e-5, "\\d\\.\\d{4} AU"), true},
        {"Io-Earth light time:", LightTime(Reference("io.distance")), true},
        {"&Rise:", EventOf("io", "rise")},
        {"&Transit:", EventOf("io", "transit")},
        {"&Set:", EventOf("io", "set"), true},
    });
}

TEST(ObjectProperties, Ceres)
{
    const COrbeluneDoc& doc = ReferenceDocument();
    const SObjectProperties p = Properties(doc, ObjectAsteroid, AsteroidIndex(doc, QStringLiteral("(1) Ceres")));
    EXPECT_EQ(p.caption, QStringLiteral("(1) Ceres Properties"));
    ExpectRows(p, {
        {"Name:", Text("(1) Ceres"), true},
        {"Equatorial coordinates:", RaDecOf("ceres", 0.5)},
        {"Horizontal coordinates:", AzAltOf("ceres", 1.0)},
        {"Ecliptic coordinates:", EclipticOf("ceres", 0.5)},
        {"Constellation:", Text("Sagittarius"), true},
        {"Hour angle:", HourAngleOf("ceres"), true},
        {"Magnitude:", NearAndLike(CeresMagnitude(), 0.06, "\\d\\.\\d")},
        {"Elongation:", NearAndLike(Reference("ceres.elongation"), 0.06, "\\d+\\.\\d°"), true},
        {"Distance from the Sun:", NearAndLike(Reference("ceres.sun_distance"), 6e-5, "\\d\\.\\d{4} AU")},
        {"Distance from the Earth:", NearAndLike(Reference("ceres.distance"), 6e-5, "\\d\\.\\d{4} AU"), true},
        {"Sun-asteroid light time:", LightTime(Reference("ceres.sun_distance"))},
        {"Asteroid-Earth light time:", LightTime(Reference("ceres.distance")), true},
        {"&Rise:", EventOf("ceres", "rise")},
        {"&Transit:", EventOf("ceres", "transit")},
        {"&Set:", EventOf("ceres", "set"), true},
    });
}

TEST(ObjectProperties, Halley)
{
    const COrbeluneDoc& doc = ReferenceDocument();
    const SObjectProperties p = Properties(doc, ObjectComet, CometIndex(doc, QStringLiteral("1P/Halley")));
    EXPECT_EQ(p.caption, QStringLiteral("1P/Halley Properties"));
    ExpectRows(p, {
        {"Name:", Text("1P/Halley"), true},
        {"Equatorial coordinates:", RaDecOf("halley", 0.5)},
        {"Horizontal coordinates:", AzAltOf("halley", 1.0)},
        {"Ecliptic coordinates:", EclipticOf("halley", 0.5)},
        {"Constellation:", Text("Hydra"), true},
        {"Hour angle:", HourAngleOf("halley"), true},
        // H 4.0 + 5 log delta + 2.5 x 6.0 log r with r 35.1 AU, delta 36.1 AU.
        {"Magnitude:", NearAndLike(4.0 + 5.0 * std::log10(36.0779) + 15.0 * std::log10(35.1362), 0.06, "\\d\\d\\.\\d")},
        {"Elongation:", NearAndLike(Reference("halley.elongation"), 0.06, "\\d+\\.\\d°"), true},
        {"Distance from the Sun:", NearAndLike(Reference("halley.sun_distance"), 6e-5, "\\d\\d\\.\\d{4} AU")},
        {"Distance from the Earth:", NearAndLike(Reference("halley.distance"), 6e-5, "\\d\\d\\.\\d{4} AU"), true},
        {"Sun-comet light time:", LightTime(Reference("halley.sun_distance"))},
        {"Comet-Earth light time:", LightTime(Reference("halley.distance")), true},
        {"&Rise:", EventOf("halley", "rise")},
        {"&Transit:", EventOf("halley", "transit")},
        {"&Set:", EventOf("halley", "set"), true},
    });
}

TEST(ObjectProperties, Perseids)
{
    COrbeluneDoc& doc = ReferenceDocument();
    const int index = MeteorShowerIndex(doc, QStringLiteral("Perseids"));
    const SObjectProperties p = Properties(doc, ObjectMeteorShower, index);
    EXPECT_EQ(p.caption, QStringLiteral("Perseids Properties"));
    ExpectRows(p, {
        {"Name:", Text("Perseids")},
        {"Abbreviation:", Text("PER"), true},
        {"Equatorial coordinates:", RaDecOf("perseids", 0.5)},
        {"Horizontal coordinates:", AzAltOf("perseids", 1.5)},
        // The reference place turned to the ecliptic with the obliquity of date.
        {"Ecliptic coordinates:",
         [&doc](const QString& v) {
             const double ra = Reference("perseids.ra") * kDegToRad;
             const double dec = Reference("perseids.dec") * kDegToRad;
             const double e = doc.m_obliquity;
             const double lat = std::asin(std::sin(dec) * std::cos(e) - std::cos(dec) * std::sin(e) * std::sin(ra));
             const double lon = std::atan2(std::sin(ra) * std::cos(e) + std::tan(dec) * std::sin(e), std::cos(ra));
             const SPair p = ParseAngles(v);
             EXPECT_LT(SeparationArcsec(p.first, p.second, lon * kRadToDeg, lat * kRadToDeg), 0.5);
         }},
        // Just across the border from Perseus (the IAU boundaries of 1875).
        {"Constellation:", Text("Cassiopeia"), true},
        {"Hour angle:", HourAngleOf("perseids"), true},
        {"Activity dates:", Text("07/16-08/24; 08/12 maximum")},
        {"Solar longitude:", Text("140.0°")},
        {"Velocity of meteors:", Text("59 km/s")},
        {"Population index:", Text("2.2")},
        {"Zenithal hourly rate:", Text("100"), true},
        // The radiant, at +58 degrees, never sets at 39.74 degrees north.
        {"&Rise:", Empty()},
        {"&Transit:", EventOf("perseids", "transit")},
        {"&Set:", Empty(), true},
    });

    doc.m_prefsDateFormat = 1;
    doc.m_prefsMeasureFormat = 1;
    const SObjectProperties other = Properties(doc, ObjectMeteorShower, index);
    EXPECT_EQ(other.Value(QStringLiteral("Activity dates:")), QStringLiteral("16/07-24/08; 12/08 maximum"));
    EXPECT_EQ(other.Value(QStringLiteral("Velocity of meteors:")), QStringLiteral("37 mi/s"));
    doc.m_prefsDateFormat = 7;
    EXPECT_TRUE(Properties(doc, ObjectMeteorShower, index).Value(QStringLiteral("Activity dates:")).isEmpty());
    doc.m_prefsDateFormat = 0;
    doc.m_prefsMeasureFormat = 0;
}

// Kinds that agree with the object's catalogues, and notes a reader understands
// without the catalogue at hand, as the properties dialog shows them. NGC 7023,
// the Iris Nebula, is van den Bergh's reflection nebula 139 round its cluster
// (it showed "EN+OCL"); Sh 2-9, Sharpless's H II region round sigma Sco, is a
// nebula (it was "One star"); a planetary nebula shows no galaxy's type (PK
// 358+09.2 showed "E"); Palomar 5 and the Reticulum cluster, once taken for
// dwarf galaxies (SEDS), are globular clusters, the Reticulum cluster the Large
// Magellanic Cloud's, and their notes say so; each catalogue's class is in
// words with the catalogue named in full (M 78 showed "vdB: ...", M 1 "Green:
// filled centre", NGC 1579 "vdB: type I-II, faint"), within the notes' field.
TEST(ObjectProperties, ShippedKindsAgreeAndNotesInWords)
{
    const COrbeluneDoc& doc = ReferenceDocument();
    const struct {
        const char* designation;
        const char* label;
        const char* value;
    } cases[] = {
        {"NGC 7023", "Classification:", "RN+OCL"},
        {"NGC 7023", "Notes:", "van den Bergh: star within, very bright"},
        {"M 78", "Classification:", "RN"},
        {"M 78", "Notes:", "van den Bergh: star within, very bright"},
        {"IC 405", "Classification:", "EN+RN"},
        {"NGC 1579", "Notes:", "Sharpless: irregular, conventional, bright; van den Bergh: star within or outside"},
        {"NGC 1555", "Notes:", "Sharpless: irregular, conventional, bright; van den Bergh: star outside, peculiar"},
        {"M 18", "Notes:", "van den Bergh: star within or outside, faint"},
        {"M 1", "Notes:", "Remnant type (Green): filled centre; Sharpless: elliptical, filamentary, bright"},
        {"Sh 2-9", "Type:", "Bright nebula"},
        {"Sh 2-9", "Classification:", "EN"},
        {"Sh 2-9", "Magnitude:", ""},
        {"Sh 2-80", "Type:", "Bright nebula"},
        {"PK 358+09.2", "Type:", "Planetary nebula"},
        {"PK 358+09.2", "Classification:", ""},
        {"PK 286-06.2", "Classification:", ""},
        {"UGC 9792", "Type:", "Globular cluster"},
        {"UGC 9792", "Classification:", ""},
        {"UGC 9792", "Notes:", "Palomar 5; once taken for a dwarf galaxy, the Serpens Dwarf"},
        {"ESO 600-11", "Type:", "Globular cluster"},
        {"ESO 118-31", "Type:", "Globular cluster in the LMC"},
        {"ESO 118-31", "Notes:", "The Reticulum cluster; once taken for a dwarf galaxy, the Reticulum Dwarf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeepSkyRow(doc, c.designation, c.label), QString::fromUtf8(c.value)) << c.designation << " " << c.label;

    // No record's notes show a catalogue's code, no planetary nebula a galaxy's
    // type, and no record of a Sharpless region is typed as a star.
    const QRegularExpression codes(QStringLiteral("\\bvdBH?:|\\bGreen:|\\btype I-II\\b"));
    const QRegularExpression hubbleType(QStringLiteral("^(E\\d?|S[ABX]?[0abcdm]{0,2}|I[AB]?m?|[cd]G)$"));
    const int planetary = 16;
    const int oneStar = 23;
    for (const CDsoEntry& dso : doc.m_dsoCatalog.m_dsos) {
        const std::string name = dso.m_catalogNumber.toStdString();
        EXPECT_FALSE(codes.match(dso.m_notes).hasMatch()) << name << " notes " << dso.m_notes.toStdString();
        if (dso.m_type == planetary) {
            EXPECT_FALSE(hubbleType.match(dso.m_classification).hasMatch())
                << name << " classified " << dso.m_classification.toStdString();
        }
        if (dso.m_type == oneStar) {
            EXPECT_FALSE(dso.m_catalogNumber.startsWith(QLatin1String("Sh 2-"))) << name;
        }
    }
}

// Galaxies at the size, shape and angle two references agree on, as the
// properties dialog shows them: NGC 5195, M 51's companion, at 5.7′ × 4.4′, the
// mean of OpenNGC's 5.5′ and the Revised NGC/IC's 5.9′ at the Revised NGC/IC's
// axis ratio 0.78, which OpenNGC's 0.79 and RC3's 0.79 confirm (it was drawn
// round at 4.4′); and NGC 3968, drawn at axis ratio 0.8, at OpenNGC's angle of
// 17 degrees, which the Revised NGC/IC's and RC3's 10 confirm (it was 150).
// Near 12 hours of right ascension precession turns the angle by far less than
// half a degree, so the row shows the catalogue's whole degrees.
TEST(ObjectProperties, ShippedGalaxiesAtTheShapeTwoReferencesAgreeOn)
{
    const COrbeluneDoc& doc = ReferenceDocument();
    EXPECT_EQ(DeepSkyRow(doc, "NGC 5195", "Angular size:"), QStringLiteral("5.7′ × 4.4′"));
    EXPECT_EQ(DeepSkyRow(doc, "NGC 3968", "Position angle:"), QStringLiteral("17°"));
    EXPECT_EQ(DeepSkyRow(doc, "NGC 3968", "Angular size:"), QStringLiteral("2′ × 1.6′"));
}
