// The rules of each kind's rows on records made for the purpose: designations
// and their fallbacks, missing values, units and preferences, number formats,
// the events of circumpolar and never-rising objects, the reports' layout,
// and what the results of the dialog do.

#include "ObjectProperties.h"

#include "CatalogRecords.h"
#include "CatalogWriters.h"
#include "ChartTooltip.h"
#include "Constants.h"
#include "ObjectEvents.h"
#include "ObjectTestSupport.h"
#include "PackedRaDec.h"
#include "PropertiesDlg.h"
#include "ShowProperties.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>

namespace {

// A document without catalogues at 40 degrees north on the Greenwich
// meridian, at noon UT on 2024 March 20, with known preferences.
struct SDocument {
    // Everything the expected texts depend on is fixed here: the place, the display preferences
    // and a noon local time. The local time is set last, after the place and the daylight-saving
    // flag have been given.
    SDocument()
    {
        doc.m_location.Set("Test place", 0.0, 40.0 * kDegToRad, 0.0, 0.0, kElevationMetres);
        doc.m_dst = false;
        doc.m_prefsTimeFormat = 1;
        doc.m_timeSeparator = QStringLiteral(":");
        doc.m_prefsDateFormat = 0;
        doc.m_dateSeparator = QStringLiteral("/");
        doc.m_prefsMeasureFormat = 0;
        doc.SetLocalTime(CDateTime{CDateTime::kLocal, 2024, 3, 20, 12, 0, 0});
    }

    // Star records read from a folder of their own, so that the number files
    // are the test's; each star's place of date is its J2000 place.
    void LoadStars(const std::vector<SStarFileRecord>& stars, bool withLookupFiles)
    {
        // The trailing slash lets the catalogue's own file names be appended straight onto the
        // folder path.
        const QString folder = m_data.path() + u'/';
        QDir().mkpath(folder + QStringLiteral("Stars"));
        Write(folder + QStringLiteral("Stars/Stars.dat"), EncodeStarsFile(stars));
        // The Tycho-2 file's single entry gives the first star the designation "TYC 1-2-1". The
        // Hipparcos file holds zeros for three stars. The other three files are empty, so those
        // rows stay blank. The missing-files test leaves all five out so that their absence gets
        // reported.
        if (withLookupFiles) {
            Write(folder + QStringLiteral("Stars/Tycho-2 Numbers.dat"), EncodeTycho2NumbersFile({{1, 2, 1}}));
            Write(folder + QStringLiteral("Stars/Hipparcos Numbers.dat"), EncodeCatalogNumbersFile({0, 0, 0}));
            Write(folder + QStringLiteral("Stars/Henry Draper Numbers.dat"), QByteArray());
            Write(folder + QStringLiteral("Stars/ASCC-2.5 Numbers.dat"), QByteArray());
            Write(folder + QStringLiteral("Stars/Spectral Types.dat"), QByteArray());
        }
        // The recorder is held across Load, so anything reported while loading lands here and not
        // in a recorder that a test creates afterwards.
        CMessageRecorder quiet;
        doc.m_starCatalog.Load(folder);
        // Copying the J2000 place into the place of date keeps precession out of the tests.
        // Altitudes and events then follow from the RA and Dec exactly as given.
        for (SStar& star : doc.m_starCatalog.m_stars) {
            star.raOfDate = star.ra;
            star.decOfDate = star.dec;
        }
    }

    // A file that cannot be opened is skipped without a word. The test then fails through its own
    // checks on the loaded stars.
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    COrbeluneDoc doc;

private:
    // Owns the data folder, which goes away with the fixture.
    QTemporaryDir m_data;
};

// Builds a record in the file's units. Magnitudes are in thousandths, so 5000 reads back as
// "5.000". Parallax in arcseconds is scaled by 100000, so 0.1 is stored as 10000. The default b of
// kNoB leaves the star without a B magnitude.
SStarFileRecord StarRecord(double raHours, double decDegrees, int v, int b = SStarFileRecord::kNoB,
                           float parallax = 0.0f)
{
    SStarFileRecord record;
    record.position = SPackedRaDec::FromRadians(raHours * kHourToRad, decDegrees * kDegToRad);
    record.v = static_cast<std::int16_t>(v);
    record.b = static_cast<std::int16_t>(b);
    record.parallax = parallax * 100000.0f;
    return record;
}

// EXPECT_TRUE rather than ASSERT lets the test carry on after a refused fill. Its later checks
// then fail against whatever the failed fill left in p.
SObjectProperties Fill(const COrbeluneDoc& doc, int type, int index)
{
    SObjectProperties p;
    EXPECT_TRUE(FillObjectProperties(doc, {type, index}, p)) << type << " " << index;
    return p;
}

} // namespace

TEST(PropertyRules, AStarIsTitledByItsFirstDesignation)
{
    SDocument f;
    // Star 0 has only its Tycho-2 entry, star 1 gets a Bayer letter and a constellation, and star
    // 2 has no designation at all.
    f.LoadStars({StarRecord(1.0, 10.0, 5000), StarRecord(2.0, 10.0, 5000), StarRecord(3.0, 10.0, 5000)}, true);
    SStar& lettered = f.doc.m_starCatalog.m_stars[1];
    lettered.bayerLetter = u'α';
    lettered.constellation = 18; // Centaurus
    // Bayer type 0 spells the letter out as "Alpha", while type 1 shows the Greek letter itself,
    // as the two captions show.
    f.doc.m_prefsBayerType = 0;

    EXPECT_EQ(Fill(f.doc, ObjectStar, 0).caption, QStringLiteral("TYC 1-2-1 Properties"));
    EXPECT_EQ(Fill(f.doc, ObjectStar, 1).caption, QStringLiteral("Alpha Centauri Properties"));
    f.doc.m_prefsBayerType = 1;
    EXPECT_EQ(Fill(f.doc, ObjectStar, 1).caption, QStringLiteral("α Centauri Properties"));
    // Star 2 has no letter, no Tycho-2 entry and a zero Hipparcos number, so the caption falls
    // back to the kind's name and every designation row is blank.
    const SObjectProperties bare = Fill(f.doc, ObjectStar, 2);
    EXPECT_EQ(bare.caption, QStringLiteral("Star Properties"));
    for (const char* label : {"Name:", "Bayer letter:", "Flamsteed number:", "Tycho-2 number:", "Hipparcos number:",
                              "Henry Draper number:", "ASCC-2.5 number:", "Spectral type:"})
        EXPECT_TRUE(bare.Value(QLatin1String(label)).isEmpty()) << label;
}

TEST(PropertyRules, AStarsMissingValuesLeaveTheirFieldsEmpty)
{
    SDocument f;
    // For the second star, B 1880 minus V 1230 gives 650 thousandths, which is the B-V of 0.650. A
    // parallax of 0.1″ puts it at 10 parsecs, which is 32.6 light years.
    f.LoadStars({StarRecord(1.0, 10.0, 5000), StarRecord(2.0, 10.0, 1230, 1880, 0.1f)}, true);
    const SObjectProperties none = Fill(f.doc, ObjectStar, 0);
    EXPECT_EQ(none.Value(QStringLiteral("Magnitude:")), QStringLiteral("5.000"));
    for (const char* label : {"B-V color index:", "Surface temperature:", "Parallax:", "Distance:"})
        EXPECT_TRUE(none.Value(QLatin1String(label)).isEmpty()) << label;
    // Unlike the rows above, proper motion is printed even when both of its parts are zero.
    EXPECT_EQ(none.Value(QStringLiteral("Proper motion:")), QStringLiteral("RA: 0.00000s/yr, Dec: 0.00000″/yr"));

    const SObjectProperties some = Fill(f.doc, ObjectStar, 1);
    EXPECT_EQ(some.Value(QStringLiteral("B-V color index:")), QStringLiteral("0.650"));
    // Only the unit is checked, because the temperature comes from a conversion of the colour
    // index.
    EXPECT_TRUE(some.Value(QStringLiteral("Surface temperature:")).endsWith(QStringLiteral(" K")));
    EXPECT_EQ(some.Value(QStringLiteral("Parallax:")), QStringLiteral("0.10000″"));
    EXPECT_EQ(some.Value(QStringLiteral("Distance:")), QStringLiteral("32.6 ly"));
}

TEST(PropertyRules, MissingNumberFilesAreReportedOnceAndNeverByATooltip)
{
    SDocument f;
    // Without the lookup files, only Stars.dat exists in the folder.
    f.LoadStars({StarRecord(1.0, 10.0, 5000)}, false);
    CMessageRecorder messages;
    const QStringList tip = TooltipLines(f.doc, {ObjectStar, 0});
    ASSERT_EQ(tip.size(), 2);
    EXPECT_EQ(tip[0], QString()) << "a star without any designation has an empty first line";
    EXPECT_EQ(tip[1], QStringLiteral("Magnitude: 5.000"));
    EXPECT_TRUE(messages.Messages().empty()) << "a tooltip never opens a message box";

    // Opening the form is what reports the missing files: five messages, all with the same id.
    Fill(f.doc, ObjectStar, 0);
    EXPECT_EQ(messages.Ids(), (std::vector<int>(5, 16387))) << "the four number files and the spectral types";
    // A second opening and another tooltip leave the count at five.
    Fill(f.doc, ObjectStar, 0);
    TooltipLines(f.doc, {ObjectStar, 0});
    EXPECT_EQ(messages.Messages().size(), 5u) << "once per run, not per opening";
}

TEST(PropertyRules, CircumpolarAndNeverRisingStars)
{
    SDocument f;
    // At latitude 40° a star never sets once its declination is above 90 − 40 = 50°, and never
    // rises below −50°. The stars at 80° and −80° are one of each case. The star at 0° both rises
    // and sets.
    f.LoadStars({StarRecord(6.0, 80.0, 2000), StarRecord(6.0, -80.0, 2000), StarRecord(6.0, 0.0, 2000)}, true);
    const SObjectProperties circumpolar = Fill(f.doc, ObjectStar, 0);
    // A circumpolar star still transits, so only its transit text is filled.
    EXPECT_TRUE(circumpolar.EventText(EventRise).isEmpty());
    EXPECT_FALSE(circumpolar.EventText(EventTransit).isEmpty());
    EXPECT_TRUE(circumpolar.EventText(EventSet).isEmpty());
    const SObjectProperties below = Fill(f.doc, ObjectStar, 1);
    for (int event = 0; event < kEventCount; ++event)
        EXPECT_TRUE(below.EventText(event).isEmpty());
    // On the equator: transit at an altitude of 90 - 40 degrees, rise due east.
    const SObjectProperties equator = Fill(f.doc, ObjectStar, 2);
    // From any latitude an equatorial star sets due west, at an azimuth of 270°.
    EXPECT_TRUE(equator.EventText(EventTransit).endsWith(QStringLiteral(", at altitude 50.0°")))
        << equator.EventText(EventTransit).toStdString();
    EXPECT_TRUE(equator.EventText(EventRise).endsWith(QStringLiteral(", at azimuth 90.0°")));
    EXPECT_TRUE(equator.EventText(EventSet).endsWith(QStringLiteral(", at azimuth 270.0°")));
}

TEST(PropertyRules, RefractionFollowsTheWeatherInEitherUnits)
{
    SDocument f;
    f.LoadStars({StarRecord(0.0, 0.0, 2000)}, true);
    // Put the star 7 degrees above the horizon: an hour angle of 5.4 h.
    f.doc.m_viewAtmRef = false;
    // With RA 0, this sidereal time gives an hour angle of 81°. Then sin(alt) = cos 40° × cos 81°
    // ≈ 0.766 × 0.156 = 0.120, so the altitude is about 6.9°.
    f.doc.SetSiderealTime(5.4 * kHourToRad);
    // This first reading, taken without refraction, is the geometric baseline.
    const SPair geometric = ParseAngles(Fill(f.doc, ObjectStar, 0).Value(QStringLiteral("Horizontal coordinates:")));
    f.doc.m_viewAtmRef = true;
    // Standard weather in metric units: 15 °C and 1013.25 mbar.
    f.doc.m_weatherTemp = 15.0;
    f.doc.m_weatherTempUnits = 0;
    f.doc.m_weatherPressure = 1013.25;
    f.doc.m_weatherPressureUnits = 0;
    const SPair metric = ParseAngles(Fill(f.doc, ObjectStar, 0).Value(QStringLiteral("Horizontal coordinates:")));
    // The same weather given in US units, which must lift the star by the same amount.
    f.doc.m_weatherTemp = 59.0;
    f.doc.m_weatherTempUnits = 1;
    f.doc.m_weatherPressure = 29.92;
    f.doc.m_weatherPressureUnits = 1;
    const SPair us = ParseAngles(Fill(f.doc, ObjectStar, 0).Value(QStringLiteral("Horizontal coordinates:")));
    EXPECT_GT(geometric.second, 5.0);
    // Bennett's refraction at the apparent altitude, in arcminutes, for 15 °C and 1013.25 mbar.
    const double bennett = 1.0 / std::tan((metric.second + 7.31 / (metric.second + 4.4)) * kDegToRad)
                           * (1013.25 / 1010.0) * (283.0 / (273.0 + 15.0));
    // The lift is converted from degrees to arcminutes. The tolerance of 0.02′ is about 1.2″.
    EXPECT_NEAR((metric.second - geometric.second) * 60.0, bennett, 0.02);
    EXPECT_NEAR(us.second, metric.second, 0.2 / 3600.0) << "59 °F and 29.92 inHg are 15 °C and 1013.25 mbar";
    // Refraction only raises the altitude, so the first angle must come out exactly unchanged.
    EXPECT_DOUBLE_EQ(us.first, geometric.first);
}

TEST(PropertyRules, RefractionLeavesPointsFarBelowTheHorizonAlone)
{
    SDocument f;
    f.LoadStars({StarRecord(0.0, 0.0, 2000)}, true);
    f.doc.m_weatherTemp = 10.0;
    f.doc.m_weatherTempUnits = 0;
    f.doc.m_weatherPressure = 1010.0;
    f.doc.m_weatherPressureUnits = 0;
    // Each call sets the refraction flag itself. So the flag left by an earlier call never
    // matters, and the two calls in one comparison may run in either order.
    const auto altitudeShown = [&f](bool refraction) {
        f.doc.m_viewAtmRef = refraction;
        return ParseAngles(Fill(f.doc, ObjectStar, 0).Value(QStringLiteral("Horizontal coordinates:"))).second;
    };
    // The star setting from 2 degrees above the horizon to 11 below it.
    double previous = 0.0;
    // This samples 5.8 h to 7.0 h in steps of 0.01 h, about 121 points. At 5.8 h, an hour angle of
    // 87°, sin(alt) ≈ 0.766 × 0.052 = 0.040, or +2.3°. At 7.0 h, 105°, it is ≈ −0.198, or −11.4°.
    for (double hours = 5.8; hours <= 7.0; hours += 0.01) {
        f.doc.SetSiderealTime(hours * kHourToRad);
        const double geometric = altitudeShown(false);
        const double shown = altitudeShown(true);
        // Puts the geometric altitude into any failure message for this step.
        SCOPED_TRACE(geometric);
        // Lifted by at most Bennett's greatest refraction (56.9'), and by none
        // at all below -4.4 degrees.
        EXPECT_GE(shown, geometric);
        EXPECT_LE(shown - geometric, 56.9 / 60.0);
        if (geometric < -4.4) {
            EXPECT_EQ(shown, geometric);
        }
        // No jump: at 40 degrees of latitude the star sinks 0.12 degrees a step.
        if (hours > 5.8) {
            // The shown altitude must fall at every step, and never by more than 0.4°. A larger
            // drop would mean refraction switching off abruptly.
            EXPECT_LT(shown, previous);
            EXPECT_GT(shown, previous - 0.4);
        }
        previous = shown;
    }
    // The example of a star at a true -7 11' 24" (an hour angle of 6.627 h),
    // which Bennett's formula near its pole put at -7 17' 06".
    f.doc.SetSiderealTime(6.6268 * kHourToRad);
    EXPECT_NEAR(altitudeShown(false), -7.19, 0.01);
    EXPECT_EQ(altitudeShown(true), altitudeShown(false));
}

// An asteroid and comets on an ellipse, a nearly parabolic ellipse and a
// hyperbola, each where PyEphem's two-body solution of the same elements puts
// it for the place and instant of its case (tests/fixtures/ephemeris): the
// form's place is the topocentric apparent one. Ceres's case is 2024-01-21
// 03:00 UT at Denver, 1609 m up.
TEST(PropertyRules, AsteroidsAndCometsStandWhereTwoBodyMotionPutsThem)
{
    // Each fixture line is a "key value" pair, split at its first space. Blank lines and lines
    // starting with '#' are skipped.
    std::map<std::string, std::string> reference;
    std::ifstream in(ORBELUNE_FIXTURES "/ephemeris/minor_bodies.txt");
    for (std::string line; std::getline(in, line);) {
        const std::size_t space = line.find(' ');
        if (!line.empty() && line[0] != '#' && space != std::string::npos)
            reference[line.substr(0, space)] = line.substr(space + 1);
    }
    // An empty map means the fixture is missing or unreadable, so the test stops rather than
    // compare against nothing.
    ASSERT_FALSE(reference.empty());
    // operator[] inserts an empty string for a missing key, and std::stod then throws, which fails
    // the test.
    const auto number = [&reference](const std::string& key) { return std::stod(reference[key]); };
    for (const std::string body : {"ceres", "encke", "neowise", "borisov"}) {
        SCOPED_TRACE(body);
        // A fresh document for each body keeps one body's catalogues and time from carrying over
        // to the next.
        SDocument f;
        // The reference places carry no refraction, so the form's place must not either.
        f.doc.m_viewAtmRef = false;
        f.doc.m_location.Set("Reference", number(body + ".longitude") * kDegToRad,
                             number(body + ".latitude") * kDegToRad, -7.0, number(body + ".elevation"),
                             kElevationMetres);
        f.doc.m_asteroidCatalog.Reload(QStringLiteral(ORBELUNE_FIXTURES "/ephemeris/Asteroids two-body.txt"));
        f.doc.m_cometCatalog.Reload(QStringLiteral(ORBELUNE_FIXTURES "/ephemeris/Comets two-body.txt"));
        CDateTime local;
        // The local time is the fixture's UT minus 7 hours, matching the −7 passed with the place
        // above.
        local.SetJulianDate(number(body + ".jd_ut") - 7.0 / 24.0);
        // The local kind is set after the Julian date, so SetLocalTime is given this instant as a
        // local time.
        local.m_kind = CDateTime::kLocal;
        f.doc.SetLocalTime(local);
        const QString name = QString::fromStdString(reference[body + ".name"]);
        const bool comet = reference[body + ".catalogue"] == "comet";
        const int index = comet ? CometIndex(f.doc, name) : AsteroidIndex(f.doc, name);
        // A name missing from the catalogue gives a negative index, and the body cannot be checked
        // without it.
        ASSERT_GE(index, 0);
        // As the chart brings the body it shows to the document's time.
        f.doc.BringObjectToDate(comet ? ObjectComet : ObjectAsteroid, index);
        const SObjectProperties p = Fill(f.doc, comet ? ObjectComet : ObjectAsteroid, index);
        const SPair place = ParseRaDec(p.Value(QStringLiteral("Equatorial coordinates:")));
        // The form shows 0.01s of right ascension and 0.1" of declination.
        EXPECT_LT(SeparationArcsec(place.first, place.second, number(body + ".topocentric_ra"),
                                   number(body + ".topocentric_dec")),
                  1.0);
    }
}

TEST(PropertyRules, DeepSkyRowsDependOnTheKindOfObject)
{
    SDocument f;
    CDsoEntry galaxy;
    galaxy.m_type = 5;
    galaxy.m_symbolClass = kSymbolGalaxy;
    galaxy.m_positionAngle = 35;
    // Surface brightness is kept in tenths, so 132 is shown as 13.2. The star magnitudes below
    // work the same way: 68 is 6.8 and 154 is 15.4.
    galaxy.m_surfaceBrightness = 132;
    galaxy.m_catalogNumber = QStringLiteral("NGC 1");
    galaxy.m_decOfDate = 0.5;
    CDsoEntry noAngle = galaxy;
    // A position angle of −1 leaves its row's value blank while the label stays.
    noAngle.m_positionAngle = -1;
    CDsoEntry cluster;
    cluster.m_type = 15;
    cluster.m_symbolClass = kSymbolOpenCluster;
    cluster.m_starCount = 100;
    cluster.m_starMagnitude = 68;
    CDsoEntry emptyCluster = cluster;
    // Both cluster fields at −1 blank their values while keeping their labels.
    emptyCluster.m_starCount = -1;
    emptyCluster.m_starMagnitude = -1;
    CDsoEntry nebula;
    nebula.m_type = 1;
    nebula.m_symbolClass = kSymbolBrightNebula;
    nebula.m_surfaceBrightness = 120;
    CDsoEntry planetary;
    planetary.m_type = 16;
    planetary.m_symbolClass = kSymbolPlanetaryNebula;
    planetary.m_surfaceBrightness = 90;
    planetary.m_starMagnitude = 154;
    // The six entries take indices 0 to 5 in this order, as the cases below expect.
    f.doc.m_dsoCatalog.m_dsos = {galaxy, noAngle, cluster, emptyCluster, nebula, planetary};

    const struct {
        int index;
        const char* label1;
        const char* value1;
        const char* label2;
        const char* value2;
    } cases[] = {
        {0, "Position angle:", "35°", "Surface brightness:", "13.2"},
        {1, "Position angle:", "", "Surface brightness:", "13.2"},
        {2, "Number of stars:", "100", "Magnitude of brightest star:", "6.8"},
        {3, "Number of stars:", "", "Magnitude of brightest star:", ""},
        {4, "", "", "", ""},
        {5, "Surface brightness:", "9.0", "Magnitude of central star:", "15.4"},
    };
    for (const auto& c : cases) {
        const SObjectProperties p = Fill(f.doc, ObjectDeepSky, c.index);
        // Rows 11 and 12 are the two rows whose content depends on the kind of object.
        const SPropertyRow& first = p.rows[11];
        const SPropertyRow& second = p.rows[12];
        EXPECT_EQ(first.label, QString::fromUtf8(c.label1)) << c.index;
        EXPECT_EQ(first.value, QString::fromUtf8(c.value1)) << c.index;
        EXPECT_EQ(second.label, QString::fromUtf8(c.label2)) << c.index;
        EXPECT_EQ(second.value, QString::fromUtf8(c.value2)) << c.index;
    }
    // A nebula's two data rows are 30 blanks each in the report.
    const QString report = PropertiesReport(f.doc, Fill(f.doc, ObjectDeepSky, 4), QStringLiteral("x"));
    // A blank row fills the 30-column label field with spaces. The nebula's two blank rows
    // therefore appear as two lines of 30 spaces each.
    EXPECT_TRUE(report.contains(QString(30, u' ') + QStringLiteral("\r\n") + QString(30, u' ') + QStringLiteral("\r\n")));
}

TEST(PropertyRules, DeepSkyTextsSizesAndCaptions)
{
    SDocument f;
    // Axes are given in tenths with a unit letter: 'm' for arcminutes, 'd' for degrees and 's' for
    // arcseconds. A value of −1 leaves that axis out.
    const auto entry = [](int major, char majorUnit, int minor, char minorUnit) {
        CDsoEntry dso;
        dso.m_symbolClass = kSymbolBrightNebula;
        dso.m_majorAxis = static_cast<std::int16_t>(major);
        dso.m_majorAxisUnit = majorUnit;
        dso.m_minorAxis = static_cast<std::int16_t>(minor);
        dso.m_minorAxisUnit = minorUnit;
        return dso;
    };
    // 120 tenths of an arcminute by 45 gives "12′ × 4.5′".
    CDsoEntry described = entry(120, 'm', 45, 'm');
    described.m_description = QStringLiteral("spiral,bright;large");
    described.m_notes = QStringLiteral("a,b,c,d");
    described.m_catalogNumber = QStringLiteral("NGC 7000");
    described.m_otherCatalogNumber = QStringLiteral("C 20");
    // A magnitude of 1000 leaves the Magnitude row blank, as the check below shows.
    described.m_magnitude = 1000;
    // Entries 1 to 4 read as follows: 15 tenths of a degree is 1.5°, 300 tenths of an arcsecond is
    // 30″, then a minor axis alone, then neither axis.
    f.doc.m_dsoCatalog.m_dsos = {described, entry(15, 'd', -1, 0), entry(300, 's', -1, 0), entry(-1, 0, 45, 'm'),
                                 entry(-1, 0, -1, 0)};
    // Entry 1 has no catalog number, so its caption comes from the common name held in m_names at
    // index 1.
    f.doc.m_dsoCatalog.m_dsos[1].m_commonName = 1;
    f.doc.m_dsoCatalog.m_names[1] = QStringLiteral("Named");

    const SObjectProperties p = Fill(f.doc, ObjectDeepSky, 0);
    EXPECT_EQ(p.Value(QStringLiteral("Angular size:")), QStringLiteral("12′ × 4.5′"));
    // A space is added after every comma and semicolon of the stored text.
    EXPECT_EQ(p.Value(QStringLiteral("Description:")), QStringLiteral("spiral, bright; large"));
    EXPECT_EQ(p.Value(QStringLiteral("Notes:")), QStringLiteral("a, b, c, d"));
    EXPECT_EQ(p.Value(QStringLiteral("Catalog number:")), QStringLiteral("NGC 7000 (also C 20)"));
    EXPECT_TRUE(p.Value(QStringLiteral("Magnitude:")).isEmpty());
    EXPECT_EQ(p.caption, QStringLiteral("NGC 7000 Properties"));
    EXPECT_EQ(Fill(f.doc, ObjectDeepSky, 1).Value(QStringLiteral("Angular size:")), QStringLiteral("1.5°"));
    EXPECT_EQ(Fill(f.doc, ObjectDeepSky, 1).caption, QStringLiteral("Named Properties"));
    EXPECT_EQ(Fill(f.doc, ObjectDeepSky, 2).Value(QStringLiteral("Angular size:")), QStringLiteral("30″"));
    // Without a major axis, the minor axis still keeps its leading " × ".
    EXPECT_EQ(Fill(f.doc, ObjectDeepSky, 3).Value(QStringLiteral("Angular size:")), QStringLiteral(" × 4.5′"));
    EXPECT_TRUE(Fill(f.doc, ObjectDeepSky, 4).Value(QStringLiteral("Angular size:")).isEmpty());
    EXPECT_EQ(Fill(f.doc, ObjectDeepSky, 4).caption, QStringLiteral("Deep-Sky Object Properties"));
}

TEST(PropertyRules, SunMoonAndPlanetNumbers)
{
    SDocument f;
    f.doc.m_sun.m_distance = 1.0;
    // A diameter of 0.009304835152 rad is 0.5331°, or 31.99′, shown as 32.0′. A distance of 1 AU
    // is 499 s of light time, or 8m 19s.
    f.doc.m_sun.m_diameter = 0.009304835152;
    const SObjectProperties sun = Fill(f.doc, ObjectSolarSystem, 0);
    EXPECT_EQ(sun.Value(QStringLiteral("Distance from the Earth:")), QStringLiteral("1.0000 AU"));
    EXPECT_EQ(sun.Value(QStringLiteral("Sun-Earth light time:")), QStringLiteral("8m 19s"));
    EXPECT_EQ(sun.Value(QStringLiteral("Angular diameter:")), QStringLiteral("32.0′"));

    f.doc.m_moon.m_distanceEarthRadii = 60.0;
    f.doc.m_moon.m_illumination = 45.26;
    const struct {
        double age;
        const char* text;
    } ages[] = {{14.765, "14d 18h 22m"}, {3.5, "03d 12h 00m"}, {2.9999, "03d 00h 00m"}, {2.99999, "03d 00h 00m"},
                {0.5, "00d 12h 00m"}};
    for (const auto& a : ages) {
        f.doc.m_moon.m_age = a.age;
        EXPECT_EQ(Fill(f.doc, ObjectSolarSystem, 3).Value(QStringLiteral("Age:")), QLatin1String(a.text)) << a.age;
    }
    const SObjectProperties moon = Fill(f.doc, ObjectSolarSystem, 3);
    // 60 Earth radii are shown as 382,688 km, which is 60 × 6378.14 km. The light time is then
    // 382,688 / 299,792.458 ≈ 1.28 s.
    EXPECT_EQ(moon.Value(QStringLiteral("Distance from the Earth:")), QStringLiteral("382,688 km"));
    EXPECT_EQ(moon.Value(QStringLiteral("Moon-Earth light time:")), QStringLiteral("1.28s"));
    EXPECT_EQ(moon.Value(QStringLiteral("Illuminated fraction:")), QStringLiteral("45.3%"));
    // Measure format 1 switches distances to miles. It is set back to 0 afterwards so that later
    // checks read kilometres again.
    f.doc.m_prefsMeasureFormat = 1;
    EXPECT_EQ(Fill(f.doc, ObjectSolarSystem, 3).Value(QStringLiteral("Distance from the Earth:")),
              QStringLiteral("237,791 mi"));
    f.doc.m_prefsMeasureFormat = 0;

    SPlanet& mars = *f.doc.GetPlanet(4);
    mars.m_name = "Mars";
    // 30.1 AU × 499.0 s per AU is about 15,020 s, which is 4h 10m 20s. The diameter of 0.0002 rad
    // × 206,265 is 41.25″.
    mars.m_radiusVector = 30.1;
    mars.m_distance = 1.0;
    mars.m_illumination = 99.46;
    mars.m_diameter = 0.0002;
    const SObjectProperties planet = Fill(f.doc, ObjectSolarSystem, 4);
    EXPECT_EQ(planet.caption, QStringLiteral("Mars Properties"));
    EXPECT_EQ(planet.Value(QStringLiteral("Distance from the Sun:")), QStringLiteral("30.1000 AU"));
    EXPECT_EQ(planet.Value(QStringLiteral("Sun-Mars light time:")), QStringLiteral("4h 10m 20s"));
    EXPECT_EQ(planet.Value(QStringLiteral("Mars-Earth light time:")), QStringLiteral("8m 19s"));
    EXPECT_EQ(planet.Value(QStringLiteral("Illuminated fraction:")), QStringLiteral("99.5%"));
    EXPECT_EQ(planet.Value(QStringLiteral("Angular diameter:")), QStringLiteral("41.25″"));
    const QString report = PropertiesReport(f.doc, planet, planet.caption);
    // Each label is padded to 30 columns. "Sun-Mars light time:" is 20 characters, so 10 spaces
    // follow it.
    EXPECT_TRUE(report.contains(QStringLiteral("\r\nSun-Mars light time:          4h 10m 20s\r\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("\r\nMars-Earth light time:        8m 19s\r\n")));

    // With the name cleared, the caption falls back to "Planet". The light-time labels keep their
    // hyphens around the empty name.
    mars.m_name.clear();
    const SObjectProperties nameless = Fill(f.doc, ObjectSolarSystem, 4);
    EXPECT_EQ(nameless.caption, QStringLiteral("Planet Properties"));
    EXPECT_EQ(nameless.rows[13].label, QStringLiteral("Sun- light time:"));
    EXPECT_EQ(nameless.rows[14].label, QStringLiteral("-Earth light time:"));
}

TEST(PropertyRules, PlanetaryMoonsStandRelativeToTheirPlanet)
{
    SDocument f;
    f.doc.GetPlanet(5)->m_name = "Jupiter";
    f.doc.GetPlanet(5)->m_distance = 5.0;
    // In this test, planet moon 14 reads from this entry, which is Io.
    SSatellite& io = f.doc.m_jupiterMoons[0][0];
    io.m_name = "Io";
    io.m_numeral = "I";
    // Distances are in Jupiter radii: 5.9 × 71,492 km gives 421,803 km.
    io.m_distance = 5.9;
    io.m_x = -1.5;
    io.m_y = 0.25;
    // The z of 10 radii is added to Jupiter's 5 AU from the Earth. The expected text computes this
    // as 10 × 71,492,000 m over 149,597,870,691 m per AU.
    io.m_z = 10.0;
    const SObjectProperties p = Fill(f.doc, ObjectPlanetMoon, 14);
    EXPECT_EQ(p.Value(QStringLiteral("Roman numeral:")), QStringLiteral("Jupiter I"));
    EXPECT_EQ(p.Value(QStringLiteral("Distance from the planet:")), QStringLiteral("421,803 km"));
    EXPECT_EQ(p.Value(QStringLiteral("X, Y, Z:")), QStringLiteral("-1.5000, 0.2500, 10.0000 Jupiter radii"));
    EXPECT_EQ(p.Value(QStringLiteral("Distance from the Earth:")),
              QString::asprintf("%.4f AU", 5.0 + 10.0 * 71492000.0 / 149597870691.0));
    // The light time is compared in seconds, to within one second.
    EXPECT_NEAR(ParseLightTime(p.Value(QStringLiteral("Io-Earth light time:"))),
                (5.0 + 10.0 * 71492000.0 / 149597870691.0) * 149597870691.0 / 299792458.0, 1.0);
    EXPECT_FALSE(p.rows[0].endsBlock) << "the name and the numeral form one group";
    f.doc.m_prefsMeasureFormat = 1;
    EXPECT_EQ(Fill(f.doc, ObjectPlanetMoon, 14).Value(QStringLiteral("Distance from the planet:")),
              QStringLiteral("262,096 mi"));
    f.doc.m_prefsMeasureFormat = 0;

    // Planet moon 12 reads the first Mars moon: 2.76 Mars radii is shown as 9,374 km.
    f.doc.m_marsMoons[0].m_distance = 2.76;
    EXPECT_EQ(Fill(f.doc, ObjectPlanetMoon, 12).Value(QStringLiteral("Distance from the planet:")),
              QStringLiteral("9,374 km"));
    f.doc.m_saturn.m_moons[7].m_distance = 1.0; // Iapetus, in Saturn's radii like every moon of Saturn
    EXPECT_EQ(Fill(f.doc, ObjectPlanetMoon, 25).Value(QStringLiteral("Distance from the planet:")),
              QStringLiteral("60,268 km"));
    EXPECT_EQ(Fill(f.doc, ObjectPlanetMoon, 25).caption, QStringLiteral("Planet Moon Properties"))
        << "a moon without a name keeps the form's own caption";
}

TEST(PropertyRules, MeteorShowerTextsFollowThePreferences)
{
    SDocument f;
    CMeteorShower shower;
    shower.m_beginMonth = 4;
    shower.m_beginDay = 16;
    shower.m_endMonth = 4;
    shower.m_endDay = 25;
    shower.m_maxMonth = 4;
    shower.m_maxDay = 22;
    shower.m_velocity = 59;
    shower.m_populationIndex = 2.2;
    shower.m_solarLongitude = 140.0;
    shower.m_zhr = QStringLiteral("var");
    f.doc.m_meteorShowers = {shower};
    f.doc.m_meteorShowerCount = 1;
    const SObjectProperties p = Fill(f.doc, ObjectMeteorShower, 0);
    EXPECT_EQ(p.caption, QStringLiteral("Meteor Shower Properties"));
    // The dates are month and day joined by '/', with '-' between the start and end of the range.
    EXPECT_EQ(p.Value(QStringLiteral("Activity dates:")), QStringLiteral("04/16-04/25; 04/22 maximum"));
    EXPECT_EQ(p.Value(QStringLiteral("Velocity of meteors:")), QStringLiteral("59 km/s"));
    EXPECT_EQ(p.Value(QStringLiteral("Population index:")), QStringLiteral("2.2"));
    EXPECT_EQ(p.Value(QStringLiteral("Solar longitude:")), QStringLiteral("140.0°"));
    EXPECT_EQ(p.Value(QStringLiteral("Zenithal hourly rate:")), QStringLiteral("var"));
    // Date format 2 keeps the month first here. Format 1 puts the day first.
    f.doc.m_prefsDateFormat = 2;
    EXPECT_EQ(Fill(f.doc, ObjectMeteorShower, 0).Value(QStringLiteral("Activity dates:")),
              QStringLiteral("04/16-04/25; 04/22 maximum"));
    f.doc.m_prefsDateFormat = 1;
    f.doc.m_dateSeparator = QStringLiteral(".");
    EXPECT_EQ(Fill(f.doc, ObjectMeteorShower, 0).Value(QStringLiteral("Activity dates:")),
              QStringLiteral("16/04-25/04; 22/04 maximum"))
        << "always / and -, whatever the locale's separator";
}

TEST(PropertyRules, OnlyKnownObjectsWithPropertiesAreFilled)
{
    SDocument f;
    // Three records exist but the count is 1. So index 1 is refused: the count, not the vector's
    // size, decides.
    f.doc.m_meteorShowers.resize(3); // spare records beyond the count name no shower
    f.doc.m_meteorShowerCount = 1;
    SObjectProperties p;
    // This fixture loads no catalogue, so star 0, deep-sky 0, asteroid 0 and comet 0 name nothing.
    // The other refusals are out-of-range indices, kinds without a form, and the unknown type 99.
    const SObjectRef refused[] = {
        {ObjectStar, 0},          {ObjectDeepSky, 0},        {ObjectSolarSystem, 10}, {ObjectSolarSystem, -1},
        {ObjectPlanetMoon, 11},   {ObjectPlanetMoon, 32},    {ObjectMoonShadow, 32},  {ObjectAntisolarPoint, 0},
        {ObjectEarthShadow, 0},   {ObjectAsteroid, 0},       {ObjectComet, 0},        {ObjectMeteorShower, 1},
        {ObjectMeteorShower, -1}, {ObjectConstellation, 0},  {ObjectPointer, -1},     {99, 0},
    };
    for (const SObjectRef& object : refused)
        EXPECT_FALSE(FillObjectProperties(f.doc, object, p)) << object.type << " " << object.index;
    EXPECT_TRUE(FillObjectProperties(f.doc, {ObjectMeteorShower, 0}, p));
}

TEST(PropertyRules, ReportsHaveTheirBlocksAndTheirValueColumn)
{
    // A shared document with real catalogues, so every kind of report has actual rows.
    COrbeluneDoc& doc = ReferenceDocument();
    const SObjectRef objects[] = {
        {ObjectStar, StarIndex(doc, QStringLiteral("Sirius"))},
        {ObjectDeepSky, DeepSkyIndex(doc, QStringLiteral("M 31"))},
        {ObjectSolarSystem, 0},
        {ObjectSolarSystem, 3},
        {ObjectSolarSystem, 5},
        {ObjectPlanetMoon, 14},
        {ObjectAsteroid, AsteroidIndex(doc, QStringLiteral("(1) Ceres"))},
        {ObjectComet, CometIndex(doc, QStringLiteral("1P/Halley"))},
        {ObjectMeteorShower, MeteorShowerIndex(doc, QStringLiteral("Perseids"))},
    };
    // Lines of each report: the title, its blank line, the rows with a blank
    // line after each block, the place block, a blank line, the time block.
    const int expectedLines[] = {36, 32, 28, 33, 33, 33, 30, 30, 28};
    for (std::size_t k = 0; k < std::size(objects); ++k) {
        SObjectProperties p;
        ASSERT_TRUE(FillObjectProperties(doc, objects[k], p));
        const QString report = PropertiesReport(doc, p, p.caption);
        // The report ends with exactly one CRLF. Splitting on it leaves an empty last element,
        // which is removed.
        ASSERT_TRUE(report.endsWith(QStringLiteral("\r\n")));
        EXPECT_FALSE(report.endsWith(QStringLiteral("\r\n\r\n")));
        QStringList lines = report.split(QStringLiteral("\r\n"));
        lines.removeLast();
        SCOPED_TRACE(p.caption.toStdString());
        EXPECT_EQ(lines.size(), expectedLines[k]);
        EXPECT_EQ(lines[0], p.caption);
        EXPECT_TRUE(lines[1].isEmpty());
        // The time block ends with the Julian date, whose label is also padded to 30 columns.
        EXPECT_TRUE(lines[lines.size() - 1].startsWith(QStringLiteral("Julian date:                  ")));
        for (int i = 2; i < lines.size(); ++i) {
            // Blank lines and blank rows of 30 spaces have no value column to check.
            if (lines[i].isEmpty() || lines[i].startsWith(QString(30, u' ')))
                continue;
            EXPECT_GE(lines[i].size(), 30) << lines[i].toStdString();
            // Index 29 is column 30, the last column of the label field. It must be a space for
            // the value to begin in column 31, so a label of 30 characters or more fails here.
            EXPECT_EQ(lines[i].mid(29, 1), QStringLiteral(" ")) << "values start in column 31: " << lines[i].toStdString();
            EXPECT_FALSE(lines[i].contains(u'&'));
            EXPECT_FALSE(lines[i - 1].isEmpty() && lines[i].isEmpty()) << "never two blank lines";
        }
    }

    // The asteroid report, line by line.
    SObjectProperties ceres;
    // objects[6] is Ceres. Its 30 lines give the order of the blocks and the blank lines between
    // them.
    ASSERT_TRUE(FillObjectProperties(doc, objects[6], ceres));
    const QStringList lines = PropertiesReport(doc, ceres, ceres.caption).split(QStringLiteral("\r\n"));
    const char* const labels[] = {
        "(1) Ceres Properties", "", "Name:", "", "Equatorial coordinates:", "Horizontal coordinates:",
        "Ecliptic coordinates:", "Constellation:", "", "Hour angle:", "", "Magnitude:", "Elongation:", "",
        "Distance from the Sun:", "Distance from the Earth:", "", "Sun-asteroid light time:",
        "Asteroid-Earth light time:", "", "Rise:", "Transit:", "Set:", "", "Location name:",
        "Location coordinates:", "", "Local time:", "Universal time:", "Julian date:",
    };
    // Only the start of each line is compared, so the values after the labels are not checked
    // here.
    for (std::size_t i = 0; i < std::size(labels); ++i)
        EXPECT_TRUE(lines[static_cast<int>(i)].startsWith(QLatin1String(labels[i]))) << i;
}

TEST(PropertyRules, GoingToAnEventSetsTheTimeAndCentresOnce)
{
    SDocument f;
    // Star 0 is on the equator at RA 6 h, so it rises, transits and sets. Star 1, at 80°, is
    // circumpolar.
    f.LoadStars({StarRecord(6.0, 0.0, 2000), StarRecord(6.0, 80.0, 2000)}, true);
    f.doc.m_timeUseClock = true;
    std::vector<std::string> calls;
    SChartActions actions;
    // Each callback logs a string, so both the calls and their order can be compared.
    f.doc.Animation().SetShowState([&](int state) { calls.push_back("show " + std::to_string(state)); });
    actions.center = [&](const SObjectRef& o) { calls.push_back("center " + std::to_string(o.index)); };
    actions.lock = [&](const SObjectRef& o) { calls.push_back("lock " + std::to_string(o.index)); };
    actions.requestRender = [&] { calls.push_back("render"); };

    const SObjectProperties star = Fill(f.doc, ObjectStar, 0);
    const SPair transit = ParseEvent(star.EventText(EventTransit));
    // The transit text's first value is in minutes, compared below with the new local time in
    // minutes after midnight. Going to the transit stops the clock and sets that time on the same
    // day. It then shows state 0, centres and renders, once each.
    ActOnPropertiesResult(f.doc, star, CPropertiesDlg::kGoToTransit, actions);
    EXPECT_FALSE(f.doc.m_timeUseClock);
    EXPECT_EQ(f.doc.m_localTime.m_day, 20);
    EXPECT_NEAR(f.doc.m_localTime.m_hour * 60.0 + f.doc.m_localTime.m_minute + f.doc.m_localTime.m_second / 60.0,
                transit.first, 0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"show 0", "center 0", "render"}));

    // The circumpolar star does not rise: going to its rise changes nothing.
    calls.clear();
    f.doc.m_timeUseClock = true;
    const CDateTime before = f.doc.m_localTime;
    // The circumpolar star's rise text is empty, so nothing happens: the clock stays on, the time
    // is kept and no callback runs.
    ActOnPropertiesResult(f.doc, Fill(f.doc, ObjectStar, 1), CPropertiesDlg::kGoToRise, actions);
    EXPECT_TRUE(f.doc.m_timeUseClock);
    EXPECT_EQ(f.doc.m_localTime.GetJulianDate(), before.GetJulianDate());
    EXPECT_TRUE(calls.empty());

    // Centre and lock each make exactly one call. Accepted and Rejected add none and leave the
    // time as it was.
    ActOnPropertiesResult(f.doc, star, CPropertiesDlg::kCenter, actions);
    ActOnPropertiesResult(f.doc, star, CPropertiesDlg::kLock, actions);
    ActOnPropertiesResult(f.doc, star, QDialog::Accepted, actions);
    ActOnPropertiesResult(f.doc, star, QDialog::Rejected, actions);
    EXPECT_EQ(calls, (std::vector<std::string>{"center 0", "lock 0"}));
    EXPECT_EQ(f.doc.m_localTime.GetJulianDate(), before.GetJulianDate());
}
