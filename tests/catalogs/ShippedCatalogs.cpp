#include "Asterisms.h"
#include "BayerLetter.h"
#include "ConstellationNames.h"
#include "ConstellationZones.h"
#include "Constellations.h"
#include "Constants.h"
#include "DsoCatalog.h"
#include "DsoOutlines.h"
#include "InstalledData.h"
#include "MilkyWayLevel.h"
#include "StarCatalog.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

// The shipped catalogues in Data/, read by the program's own readers.
namespace {

const QString kData = QStringLiteral(ORBELUNE_SOURCE_DIR "/Data/");

int FindStarByName(const CStarCatalog& stars, const QString& name)
{
    for (int i = 0; i < stars.Count(); ++i) {
        if (stars.GetStarName(stars.m_stars[static_cast<size_t>(i)].nameNumber) == name)
            return i;
    }
    return -1;
}

int FindDso(const CDsoCatalog& dsos, const QString& designation)
{
    for (int i = 0; i < dsos.Count(); ++i) {
        const CDsoEntry& entry = dsos.m_dsos[static_cast<size_t>(i)];
        if (entry.m_catalogNumber == designation || entry.m_otherCatalogNumber == designation)
            return i;
    }
    return -1;
}

const CDsoEntry* DsoEntry(const CDsoCatalog& dsos, const char* designation)
{
    const int i = FindDso(dsos, QString::fromUtf8(designation));
    return i < 0 ? nullptr : &dsos.m_dsos[static_cast<size_t>(i)];
}

int CountDso(const CDsoCatalog& dsos, const QString& designation)
{
    int count = 0;
    for (const CDsoEntry& entry : dsos.m_dsos)
        count += entry.m_catalogNumber == designation || entry.m_otherCatalogNumber == designation;
    return count;
}

QString DsoName(const CDsoCatalog& dsos, const QString& designation)
{
    const int i = FindDso(dsos, designation);
    return i < 0 ? QString() : dsos.GetCommonName(dsos.m_dsos[static_cast<size_t>(i)].m_commonName);
}

// An axis of a record (tenths of 'd' degrees, 'm' arcminutes, else
// arcseconds) in arcminutes.
double DsoAxisArcmin(int tenths, char unit)
{
    return tenths / 10.0 * (unit == 'd' ? 60.0 : unit == 'm' ? 1.0 : 1.0 / 60.0);
}

double DegreesBetween(double ra1, double dec1, double ra2, double dec2)
{
    const double c = std::sin(dec1) * std::sin(dec2) + std::cos(dec1) * std::cos(dec2) * std::cos(ra1 - ra2);
    return std::acos(std::clamp(c, -1.0, 1.0)) * kRadToDeg;
}

} // namespace

TEST(ShippedCatalogs, StarsWithTheirDesignationsAndNames)
{
    CMessageRecorder messages;
    CStarCatalog stars;
    stars.Load(kData);
    EXPECT_GT(stars.Count(), 600000);

    // Sirius is the brightest star: first in magnitude order.
    const int sirius = FindStarByName(stars, QStringLiteral("Sirius"));
    ASSERT_EQ(sirius, 0);
    const SStar& s = stars.m_stars[0];
    EXPECT_NEAR(s.v / 1000.0, -1.46, 0.03);
    // Places are at the catalogue's epoch 1991.25; carried to 2000.0 by the
    // proper motion they give Sirius's J2000 place, 6h 45m 08.92s -16 42' 58.0".
    const double years = 8.75;
    EXPECT_NEAR(s.ra * kRadToHour + s.pmRa * years / 3600.0, 6.0 + 45.0 / 60 + 8.92 / 3600, 0.05 / 3600);
    EXPECT_NEAR(s.dec * kRadToDeg + s.pmDec * years / 3600.0, -(16.0 + 42.0 / 60 + 58.0 / 3600),
                1.0 / 3600);
    EXPECT_EQ(GetConstellationAbbrev(s.constellation), QStringLiteral("CMa"));
    EXPECT_EQ(GreekLetterToName(s.BayerText()), QStringLiteral("Alpha"));
    EXPECT_EQ(stars.GetHipparcosNumber(0), QStringLiteral("HIP 32349"));

    const int betelgeuse = FindStarByName(stars, QStringLiteral("Betelgeuse"));
    ASSERT_GE(betelgeuse, 0);
    const SStar& b = stars.m_stars[static_cast<size_t>(betelgeuse)];
    EXPECT_EQ(GreekLetterToName(b.BayerText()), QStringLiteral("Alpha"));
    EXPECT_EQ(GetConstellationAbbrev(b.constellation), QStringLiteral("Ori"));
    EXPECT_EQ(b.flamsteed, 58);

    EXPECT_GE(FindStarByName(stars, QStringLiteral("Vega")), 0);
    EXPECT_GE(FindStarByName(stars, QStringLiteral("Canopus")), 0);
    EXPECT_TRUE(messages.Ids().empty());
}

// What an observer compares with the sky: the eye sees a close pair as one star of their
// combined light, a star is in the catalogue once, names follow the IAU's list.
TEST(ShippedCatalogs, StarsAsTheEyeSeesThemWithTheirIauNames)
{
    CMessageRecorder messages;
    CStarCatalog stars;
    stars.Load(kData);
    const auto star = [&](const char* name) -> const SStar* {
        const int i = FindStarByName(stars, QString::fromUtf8(name));
        return i < 0 ? nullptr : &stars.m_stars[static_cast<size_t>(i)];
    };
    const struct {
        const char* name;
        double v;  // combined light of the pair the eye sees
    } pairs[] = {{"Arcturus", -0.05}, {"Acrux", 0.77}, {"Castor", 1.58}, {"Acamar", 2.88},
                 {"Avior", 1.86}, {"Dubhe", 1.81}, {"Mintaka", 2.25}};
    for (const auto& pair : pairs) {
        const SStar* s = star(pair.name);
        ASSERT_NE(s, nullptr) << pair.name;
        EXPECT_NEAR(s->v / 1000.0, pair.v, 0.03) << pair.name;
    }
    // Arcturus outshines Vega and Capella, so the chart draws it brighter.
    EXPECT_LT(FindStarByName(stars, QStringLiteral("Arcturus")), FindStarByName(stars, QStringLiteral("Vega")));
    EXPECT_LT(FindStarByName(stars, QStringLiteral("Arcturus")), FindStarByName(stars, QStringLiteral("Capella")));

    // The IAU gives Salm to tau Peg; names outside its list are on no star.
    const SStar* salm = star("Salm");
    ASSERT_NE(salm, nullptr);
    EXPECT_EQ(GreekLetterToName(salm->BayerText()), QStringLiteral("Tau"));
    EXPECT_EQ(GetConstellationAbbrev(salm->constellation), QStringLiteral("Peg"));
    for (const char* absent : {"Kerb", "Becklin's Star", "Mula", "Yed Post"})
        EXPECT_EQ(star(absent), nullptr) << absent;

    // eta Carinae, in no Hipparcos-keyed list, still carries its Bayer letter.
    bool etaCarinae = false;
    for (const SStar& s : stars.m_stars) {
        if (s.v > 6000)
            break;
        etaCarinae |= GreekLetterToName(s.BayerText()) == QStringLiteral("Eta")
                      && GetConstellationAbbrev(s.constellation) == QStringLiteral("Car");
    }
    EXPECT_TRUE(etaCarinae);
    EXPECT_TRUE(messages.Ids().empty());
}

TEST(ShippedCatalogs, DeepSkyDesignationsTypesAndNamesAreUnambiguous)
{
    CMessageRecorder messages;
    CDsoCatalog dsos;
    dsos.Load(kData);
    // Each number on one object: the galaxies beside M 87, M 98 and M 102 no longer carry
    // their numbers, and the usual numbers of the Splinter and NGC 3184 find them.
    for (const char* designation : {"NGC 4486", "NGC 4192", "NGC 5866", "NGC 3184", "NGC 4214", "NGC 5907"})
        EXPECT_EQ(CountDso(dsos, QString::fromUtf8(designation)), 1) << designation;
    EXPECT_EQ(DsoName(dsos, QStringLiteral("NGC 5907")), QStringLiteral("Splinter Galaxy"));
    EXPECT_EQ(DsoName(dsos, QStringLiteral("M 82")), QStringLiteral("Cigar Galaxy"));
    EXPECT_EQ(DsoName(dsos, QStringLiteral("M 83")), QStringLiteral("Southern Pinwheel Galaxy"));
    EXPECT_EQ(DsoName(dsos, QStringLiteral("NGC 4565")), QStringLiteral("Needle Galaxy"));

    const CDsoEntry& catsPaw = dsos.m_dsos[static_cast<size_t>(FindDso(dsos, QStringLiteral("NGC 6334")))];
    EXPECT_EQ(catsPaw.m_type, 1) << "a bright nebula";
    const CDsoEntry& rosette = dsos.m_dsos[static_cast<size_t>(FindDso(dsos, QStringLiteral("NGC 2237")))];
    EXPECT_EQ(rosette.m_type, 1);
    const CDsoEntry& horsehead = dsos.m_dsos[static_cast<size_t>(FindDso(dsos, QStringLiteral("B 33")))];
    EXPECT_EQ(horsehead.m_type, 3);
    EXPECT_GE(horsehead.m_magnitude, kNoDsoMagnitude) << "an opacity class is no magnitude";
    const CDsoEntry& needle = dsos.m_dsos[static_cast<size_t>(FindDso(dsos, QStringLiteral("NGC 4565")))];
    EXPECT_NEAR(needle.m_magnitude / 10.0, 9.6, 0.6);

    const int ngc2079 = FindDso(dsos, QStringLiteral("NGC 2079"));
    ASSERT_GE(ngc2079, 0);
    const CDsoEntry& lmcCluster = dsos.m_dsos[static_cast<size_t>(ngc2079)];
    EXPECT_LT(DegreesBetween(lmcCluster.m_ra, lmcCluster.m_dec, 80.894 * kDegToRad, -69.756 * kDegToRad), 4.0);

    // No name on two objects.
    std::set<QString> names;
    int named = 0;
    for (int slot = 1; slot < kDsoNameSlots; ++slot) {
        const QString name = dsos.GetCommonName(slot);
        if (!name.isEmpty()) {
            names.insert(name);
            ++named;
        }
    }
    EXPECT_EQ(static_cast<int>(names.size()), named);
    EXPECT_TRUE(messages.Ids().empty());
}

// Barnard's and Lynds' catalogues list dark nebulae only: every object they alone name is a dark
// nebula, drawn with the dark-nebula symbol, without a magnitude (the catalogues give an
// opacity class, 1 to 6). LDN 1550 in Auriga has opacity 3.
TEST(ShippedCatalogs, ObjectsNamedOnlyByTheDarkNebulaCataloguesAreDarkNebulae)
{
    CMessageRecorder messages;
    CDsoCatalog dsos;
    dsos.Load(kData);
    const QRegularExpression darkCatalogue(QStringLiteral("^(B|LDN) \\d+$"));
    const QRegularExpression opacity(QStringLiteral("^Opacity [1-6]$"));
    int darkOnly = 0;
    QStringList wrong;
    for (const CDsoEntry& entry : dsos.m_dsos) {
        if (!darkCatalogue.match(entry.m_catalogNumber).hasMatch()
            || !(entry.m_otherCatalogNumber.isEmpty() || darkCatalogue.match(entry.m_otherCatalogNumber).hasMatch()))
            continue;
        ++darkOnly;
        if (entry.m_type != kDsoTypeDarkNebula || entry.m_symbolClass != kSymbolDarkNebula
            || entry.m_magnitude < kNoDsoMagnitude || !opacity.match(entry.m_classification).hasMatch())
            wrong << entry.m_catalogNumber + QStringLiteral(" (") + GetDsoTypeName(entry.m_type) + u')';
    }
    EXPECT_EQ(darkOnly, 1955);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral(", ")).toStdString();

    const int index = FindDso(dsos, QStringLiteral("LDN 1550"));
    ASSERT_GE(index, 0);
    const CDsoEntry& ldn1550 = dsos.m_dsos[static_cast<size_t>(index)];
    EXPECT_EQ(GetDsoTypeName(ldn1550.m_type), QStringLiteral("Dark nebula"));
    EXPECT_EQ(ldn1550.m_symbolClass, kSymbolDarkNebula);
    EXPECT_GE(ldn1550.m_magnitude, kNoDsoMagnitude);
    EXPECT_EQ(ldn1550.m_classification, QStringLiteral("Opacity 3"));
    EXPECT_TRUE(messages.Ids().empty());
}

// What an observer compares with the sky and a guide book: the magnitudes of
// the objects the guides list (omega Centauri V 3.6 in the Caldwell table; the nebula
// M 43 about V 9, not its star's 6.8, SEDS), types (NGC 1404 and NGC 6166 are
// galaxies) and the larger axis given as the major (the Cat's Eye is 0.5' x
// 0.33', NGC 3242 0.62' x 0.42').
TEST(ShippedCatalogs, DeepSkyMagnitudesTypesAndAxesAsTheGuidesGiveThem)
{
    CMessageRecorder messages;
    CDsoCatalog dsos;
    dsos.Load(kData);
    const struct {
        const char* designation;
        const char* type;
        double v;
        double tolerance;
    } objects[] = {{"NGC 5139", "Globular cluster", 3.6, 0.3}, {"M 43", "Bright nebula", 9.0, 0.5},
                   {"NGC 1404", "Galaxy", 10.0, 0.5}, {"NGC 6166", "Galaxy", 11.8, 0.8},
                   {"NGC 6543", "Planetary nebula", 8.1, 0.5}, {"NGC 3242", "Planetary nebula", 8.6, 0.5}};
    for (const auto& object : objects) {
        const int i = FindDso(dsos, QString::fromUtf8(object.designation));
        ASSERT_GE(i, 0) << object.designation;
        const CDsoEntry& entry = dsos.m_dsos[static_cast<size_t>(i)];
        EXPECT_EQ(GetDsoTypeName(entry.m_type), QString::fromUtf8(object.type)) << object.designation;
        EXPECT_NEAR(entry.m_magnitude / 10.0, object.v, object.tolerance) << object.designation;
    }
    // No object's minor axis is larger than its major.
    QStringList inverted;
    for (const CDsoEntry& entry : dsos.m_dsos) {
        if (entry.m_majorAxis != -1 && entry.m_minorAxis != -1
            && DsoAxisArcmin(entry.m_minorAxis, entry.m_minorAxisUnit) > DsoAxisArcmin(entry.m_majorAxis, entry.m_majorAxisUnit))
            inverted << entry.m_catalogNumber;
    }
    EXPECT_TRUE(inverted.isEmpty()) << inverted.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(messages.Ids().empty());
}

// What the chart shows of galaxies and nebulae an amateur looks for, against published tables
// the converter does not read: a galaxy's visual magnitude, never its near-infrared J (NGC 901 is
// B 15.66, its J 11.94), nor its B where a V is known; bright galaxies at their V (NGC 4725 9.4
// and NGC 3607 9.9 as observing lists give them, NGC 4697 9.3, NGC 5005 9.8, NGC 253 7.1, NGC
// 7814 10.5 and NGC 1275 11.6 in the Caldwell table, the Mice's NGC 4676A V 14.7 in NED) and
// galaxies the size of their published isophote (NGC 1316 11', not the 5.4' of its inner part);
// globular clusters at the V of the Caldwell table (NGC 4372 7.8, NGC 2419 10.4, NGC 3201 6.7);
// one ellipse for the Rosette Nebula, NGC 2237 with C 49, its part NGC 2238 without the whole's
// size, Sh 2-275 a duplicate entry naming it, and one record for the Lobster Nebula, NGC 6357
// with Sh 2-11; the Cat's Paw 40' across and IC 1396 170', the R CrA Nebula 1' (not the cloud's
// 25'), the West Veil 70' (not the whole Cygnus Loop's 210') and the Ring Nebula 1.4' (not its
// faint halo's 3.8'); the Upper Sword an open cluster; and named nebulae that the source listed
// as their stars, or with their stars' magnitudes, are nebulae without the stars' light.
TEST(ShippedCatalogs, DeepSkyObjectsAsThePublishedTablesGiveThem)
{
    CMessageRecorder messages;
    CDsoCatalog dsos;
    dsos.Load(kData);
    const auto entry = [&](const char* designation) { return DsoEntry(dsos, designation); };
    const struct {
        const char* designation;
        double v;
        double tolerance;
    } galaxies[] = {{"NGC 4725", 9.4, 0.5}, {"NGC 3607", 9.9, 0.5}, {"NGC 4697", 9.3, 0.3}, {"NGC 5005", 9.8, 0.3},
                    {"NGC 901", 15.5, 0.7}, {"NGC 4676A", 14.7, 0.7}, {"NGC 253", 7.1, 0.3}, {"NGC 7814", 10.5, 0.5},
                    {"NGC 1275", 11.6, 0.8}, {"NGC 4372", 7.8, 0.6}, {"NGC 2419", 10.4, 0.3}, {"NGC 3201", 6.7, 0.3}};
    for (const auto& galaxy : galaxies) {
        const CDsoEntry* e = entry(galaxy.designation);
        ASSERT_NE(e, nullptr) << galaxy.designation;
        EXPECT_NEAR(e->m_magnitude / 10.0, galaxy.v, galaxy.tolerance) << galaxy.designation;
    }

    const CDsoEntry* rosette = entry("NGC 2237");
    ASSERT_NE(rosette, nullptr);
    EXPECT_EQ(rosette->m_otherCatalogNumber, QStringLiteral("C 49"));
    EXPECT_GE(DsoAxisArcmin(rosette->m_majorAxis, rosette->m_majorAxisUnit), 60.0);
    const CDsoEntry* part = entry("NGC 2238");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->m_majorAxis, -1) << "a part of the Rosette, without the whole's size";
    const CDsoEntry* sharpless = entry("Sh 2-275");
    ASSERT_NE(sharpless, nullptr);
    EXPECT_EQ(sharpless->m_classification, QStringLiteral("Duplicate"));
    EXPECT_TRUE(sharpless->m_description.contains(QStringLiteral("NGC 2237")));
    EXPECT_LT(std::hypot(sharpless->m_ra - rosette->m_ra, sharpless->m_dec - rosette->m_dec), kArcminToRad);

    const CDsoEntry* catsPaw = entry("NGC 6334");
    ASSERT_NE(catsPaw, nullptr);
    EXPECT_GE(DsoAxisArcmin(catsPaw->m_majorAxis, catsPaw->m_majorAxisUnit), 30.0);
    const CDsoEntry* ic1396 = entry("IC 1396");
    ASSERT_NE(ic1396, nullptr);
    EXPECT_GE(DsoAxisArcmin(ic1396->m_majorAxis, ic1396->m_majorAxisUnit), 150.0);
    const CDsoEntry* fornaxA = entry("NGC 1316");
    ASSERT_NE(fornaxA, nullptr);
    EXPECT_GE(DsoAxisArcmin(fornaxA->m_majorAxis, fornaxA->m_majorAxisUnit), 10.0);
    const CDsoEntry* lobster = entry("NGC 6357");
    ASSERT_NE(lobster, nullptr);
    EXPECT_EQ(lobster->m_otherCatalogNumber, QStringLiteral("Sh 2-11"));
    EXPECT_EQ(CountDso(dsos, QStringLiteral("Sh 2-11")), 1);
    const struct {
        const char* designation;
        double minArcmin;
        double maxArcmin;
    } sizes[] = {{"NGC 6729", 0.5, 2.0}, {"NGC 6960", 50.0, 90.0}, {"M 57", 1.0, 2.0}};
    for (const auto& size : sizes) {
        const CDsoEntry* e = entry(size.designation);
        ASSERT_NE(e, nullptr) << size.designation;
        const double major = DsoAxisArcmin(e->m_majorAxis, e->m_majorAxisUnit);
        EXPECT_GE(major, size.minArcmin) << size.designation;
        EXPECT_LE(major, size.maxArcmin) << size.designation;
    }
    const CDsoEntry* upperSword = entry("NGC 1981");
    ASSERT_NE(upperSword, nullptr);
    EXPECT_EQ(GetDsoTypeName(upperSword->m_type), QStringLiteral("Open cluster"));
    const CDsoEntry* lambdaCen = entry("C 100");
    ASSERT_NE(lambdaCen, nullptr);
    EXPECT_EQ(lambdaCen->m_catalogNumber, QStringLiteral("IC 2944"));
    EXPECT_EQ(CountDso(dsos, QStringLiteral("IC 2944")), 1);

    for (const char* nebula : {"Sh 2-308", "vdB 107", "IC 4604", "Ced 19o"}) {
        const CDsoEntry* e = entry(nebula);
        ASSERT_NE(e, nullptr) << nebula;
        EXPECT_EQ(GetDsoTypeName(e->m_type), QStringLiteral("Bright nebula")) << nebula;
        EXPECT_GE(e->m_magnitude, kNoDsoMagnitude) << nebula << ": the star's light is no nebula's";
    }
    EXPECT_TRUE(messages.Ids().empty());
}

// Galaxies the size of the isophote the published tables measure, against the Revised NGC/IC (RC3
// and UGC sizes), SEDS and the Caldwell table: NGC 2903 12.6', M 95 7.4', NGC 5907 12.6' (not the
// 8.5' that OpenNGC's tolerance alone would let stand), the Whale (C 32) 15',
// NGC 1097 (C 67) 9.3', NGC 4697 (C 52) 7.2', IC 2531 6.6', NGC 4656 15.3' and not its bright
// middle's 1.7'; M 58 5.5', not the 9.7' that repeated its magnitude, NGC 404 3.5'. The pair NGC
// 7436: the 2' elliptical NGC 7436B (V 12.9, B 13.9) outshines the 0.7' spiral NGC 7436A (V
// 14.7 to 15.0), which no longer shows the elliptical's light. Magnitudes no reference gives are
// gone (NGC 191 V 13.4 to B 14.1, not 12.0; IC 113 none, not 10.9 at 0.35'), and so is the "galaxy"
// PGC 3098715 that no catalogue confirms. The Lobster Nebula is 50' (Sharpless), the Elephant's
// Trunk about 30' and without the light of HD 239710.
TEST(ShippedCatalogs, GalaxiesAtTheirPublishedSizesAndEachGalaxysOwnLight)
{
    CMessageRecorder messages;
    CDsoCatalog dsos;
    dsos.Load(kData);
    const auto entry = [&](const char* designation) { return DsoEntry(dsos, designation); };
    const struct {
        const char* designation;
        double published;  // arcmin
    } sizes[] = {{"NGC 2903", 12.6}, {"M 95", 7.4},      {"C 32", 15.0},    {"C 67", 9.3},   {"C 52", 7.2},
                 {"IC 2531", 6.6},   {"NGC 4656", 15.3}, {"M 58", 5.5},     {"NGC 404", 3.5}, {"NGC 3256", 3.8},
                 {"NGC 5907", 12.6}, {"NGC 6357", 50.0}, {"vdB 142", 30.0}};
    for (const auto& size : sizes) {
        const CDsoEntry* e = entry(size.designation);
        ASSERT_NE(e, nullptr) << size.designation;
        const double major = DsoAxisArcmin(e->m_majorAxis, e->m_majorAxisUnit);
        EXPECT_GE(major, size.published / 1.4) << size.designation;
        EXPECT_LE(major, size.published * 1.4) << size.designation;
    }
    const CDsoEntry* spiral = entry("NGC 7436A");
    const CDsoEntry* elliptical = entry("NGC 7436B");
    ASSERT_NE(spiral, nullptr);
    ASSERT_NE(elliptical, nullptr);
    EXPECT_LT(DsoAxisArcmin(spiral->m_majorAxis, spiral->m_majorAxisUnit),
              DsoAxisArcmin(elliptical->m_majorAxis, elliptical->m_majorAxisUnit));
    EXPECT_NEAR(spiral->m_magnitude / 10.0, 14.85, 0.5);
    EXPECT_NEAR(elliptical->m_magnitude / 10.0, 13.4, 0.6);
    // NGC 3563A (0.58') is the Revised NGC/IC's NGC 3563B (0.7', V 13.7, B 14.6), lettered the other way.
    const CDsoEntry* ngc3563a = entry("NGC 3563A");
    ASSERT_NE(ngc3563a, nullptr);
    EXPECT_NEAR(ngc3563a->m_magnitude / 10.0, 14.15, 0.5);
    const CDsoEntry* ngc191 = entry("NGC 191");
    ASSERT_NE(ngc191, nullptr);
    EXPECT_NEAR(ngc191->m_magnitude / 10.0, 13.75, 0.5);
    for (const char* without : {"IC 113", "vdB 142"}) {
        const CDsoEntry* e = entry(without);
        ASSERT_NE(e, nullptr) << without;
        EXPECT_GE(e->m_magnitude, kNoDsoMagnitude) << without;
    }
    EXPECT_EQ(CountDso(dsos, QStringLiteral("PGC 3098715")), 0);
    EXPECT_TRUE(messages.Ids().empty());
}

// Galaxies drawn with their published shape: the axis ratio (minor over
// major; a record without a minor axis is drawn round) within a factor 1.4 of
// the published one, and the size within 1.4, so that a face-on spiral is not
// drawn thin, an edge-on one not fat, and an elongated one not as a circle.
TEST(ShippedCatalogs, GalaxiesDrawnWithTheirPublishedShape)
{
    CMessageRecorder messages;
    CDsoCatalog dsos;
    dsos.Load(kData);
    const struct {
        const char* designation;
        double major, minor; // published, arcmin
        const char* source;
    } galaxies[] = {
        {"NGC 4314", 4.2, 3.7, "SEDS's NGC pages, face-on barred spiral"},
        {"NGC 4394", 3.4, 3.2, "SEDS's NGC pages"},
        {"NGC 4664", 3.5, 3.5, "the Revised NGC/IC, round"},
        {"NGC 7640", 10.5, 2.0, "RC3, as NED gives it"},
        {"NGC 5023", 5.8, 0.8, "the Revised NGC/IC, edge-on"},
        {"NGC 520", 3.4, 1.7, "the Revised NGC/IC"},
        {"NGC 4395", 13.2, 11.0, "NED"},
        {"NGC 5005", 5.8, 2.9, "the Revised NGC/IC; the Caldwell table 5.4'"},
        {"M 104", 9.0, 4.0, "SEDS's Messier list"},
        {"ESO 351-30", 39.8, 30.9, "NED: the Sculptor dwarf galaxy"},
        {"UGC 10822", 35.5, 24.5, "NED: the Draco dwarf galaxy"},
    };
    for (const auto& g : galaxies) {
        SCOPED_TRACE(std::string(g.designation) + ", " + g.source);
        const CDsoEntry* e = DsoEntry(dsos, g.designation);
        ASSERT_NE(e, nullptr);
        const double major = DsoAxisArcmin(e->m_majorAxis, e->m_majorAxisUnit);
        const double minor = e->m_minorAxis == -1 ? major : DsoAxisArcmin(e->m_minorAxis, e->m_minorAxisUnit);
        EXPECT_GE(major, g.major / 1.4);
        EXPECT_LE(major, g.major * 1.4);
        const double ratio = minor / major;
        const double published = g.minor / g.major;
        EXPECT_GE(ratio, published / 1.4);
        EXPECT_LE(ratio, published * 1.4);
    }
    // NGC 520 lies at 130 degrees as the source gives it, and the Sculptor
    // dwarf, now larger than 20', has its ellipse drawn as an outline again.
    const CDsoEntry* ngc520 = DsoEntry(dsos, "NGC 520");
    ASSERT_NE(ngc520, nullptr);
    EXPECT_EQ(ngc520->m_positionAngle, 130);
    CDsoOutlines outlines;
    outlines.Load(kData);
    outlines.LinkObjects(dsos);
    const CDsoEntry* sculptor = DsoEntry(dsos, "ESO 351-30");
    ASSERT_NE(sculptor, nullptr);
    EXPECT_NE(sculptor->m_outline, 0);
    EXPECT_TRUE(messages.Ids().empty());
}

TEST(ShippedCatalogs, DeepSkyObjectsNamesAndOutlines)
{
    CMessageRecorder messages;
    CDsoCatalog dsos;
    dsos.Load(kData);
    EXPECT_GT(dsos.Count(), 20000);

    const int pleiades = FindDso(dsos, QStringLiteral("M 45"));
    ASSERT_GE(pleiades, 0);
    EXPECT_EQ(dsos.GetCommonName(dsos.m_dsos[static_cast<size_t>(pleiades)].m_commonName),
              QStringLiteral("Pleiades"));

    const int orion = FindDso(dsos, QStringLiteral("M 42"));
    ASSERT_GE(orion, 0);
    const CDsoEntry& m42 = dsos.m_dsos[static_cast<size_t>(orion)];
    EXPECT_NEAR(m42.m_ra * kRadToHour, 5.588, 0.01);
    EXPECT_NEAR(m42.m_dec * kRadToDeg, -5.39, 0.1);
    EXPECT_GE(FindDso(dsos, QStringLiteral("NGC 1976")), 0);

    CDsoOutlines outlines;
    outlines.Load(kData);
    EXPECT_TRUE(messages.Ids().empty());
}

TEST(ShippedCatalogs, MilkyWayConstellationsAndAsterisms)
{
    CMessageRecorder messages;
    for (int level = 1; level <= 5; ++level) {
        CMilkyWayLevel milkyWay(level);
        milkyWay.Load(kData);
        EXPECT_GT(milkyWay.Count(), 0) << level;
    }

    CConstellations constellations;
    constellations.LoadBoundaries(kData);
    constellations.LoadFigures(kData);
    constellations.LoadNames(kData);
    constellations.LoadCoordinates(kData);
    std::set<int> bounded;
    for (const SBoundarySegment& side : constellations.m_boundaries) {
        bounded.insert(side.side1);
        bounded.insert(side.side2);
    }
    EXPECT_EQ(bounded.size(), 89u);
    EXPECT_EQ(constellations.m_names.size(), 89u);
    for (const QString& name : constellations.m_names)
        EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(constellations.m_names[3], QStringLiteral("Water Bearer"));
    EXPECT_EQ(constellations.m_names[58], QStringLiteral("Serpent Bearer"));
    // Every label stands in its own constellation; Serpens Cauda's is not in Ophiuchus.
    for (int k = 0; k < 89; ++k) {
        EXPECT_EQ(ConstellationFromPosition(2451545.0, constellations.m_labelRa[static_cast<size_t>(k)],
                                            constellations.m_labelDec[static_cast<size_t>(k)]),
                  k)
            << GetConstellationName(k).toStdString();
    }

    CAsterisms asterisms;
    asterisms.LoadFigures(kData);
    asterisms.LoadNames(kData);
    asterisms.LoadCoordinates(kData);
    for (const QString& name : asterisms.m_names)
        EXPECT_FALSE(name.isEmpty());
    EXPECT_TRUE(messages.Ids().empty());
}

// The start names every file of the program's catalogues that is missing or
// damaged: its list is the shipped folder's files, less the user's
// catalogues that the first start copies, and the shipped files all pass.
TEST(ShippedCatalogs, TheInstalledFilesAreTheShippedOnesAndAllRead)
{
    QStringList shipped;
    QDirIterator files(kData, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = QDir(kData).relativeFilePath(files.next());
        const QString folder = file.section(u'/', 0, 0);
        if (file.contains(u'/') && !QStringList({"Asteroids", "Comets", "Locations", "Meteor Showers"}).contains(folder))
            shipped << file;
    }
    QStringList listed = InstalledDataFiles();
    shipped.sort();
    listed.sort();
    EXPECT_EQ(listed, shipped);
    EXPECT_EQ(FindUnreadableDataFiles(kData), QStringList());
}
