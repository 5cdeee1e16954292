#pragma once

#include "Precession.h"

#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

class CSkyCellIndex;
class QFile;
class QIODevice;

// `DsoType`: the type code of a deep-sky object, 0 to 31.
inline constexpr int kDsoTypeCount = 32;
inline constexpr int kDsoTypeDarkNebula = 3;

// The symbol classes: each is itself the type code of the symbol family the
// chart draws for an object.
inline constexpr int kSymbolBrightNebula = 1;
inline constexpr int kSymbolDarkNebula = 3;
inline constexpr int kSymbolGalaxy = 5;
inline constexpr int kSymbolGlobularCluster = 6;
inline constexpr int kSymbolOpenCluster = 15;
inline constexpr int kSymbolPlanetaryNebula = 16;
inline constexpr int kSymbolQuasar = 17;
inline constexpr int kSymbolSupernovaRemnant = 22;

// The display name of a type ("Open cluster in the SMC"); empty outside 0 to
// 31.
QString GetDsoTypeName(int type);

// The symbol class of a type. A code outside 0 to 31, which only a damaged
// file gives, draws as an open cluster like every type without a family of
// its own, so the chart never meets a class it has no symbol for.
int GetDsoSymbolClass(int type);

// Magnitude x 10 from which an object counts as having no magnitude.
inline constexpr std::int16_t kNoDsoMagnitude = 1000;

// One deep-sky object.
struct CDsoEntry {
    double m_ra = 0;         // J2000.0, radians
    double m_dec = 0;
    double m_raOfDate = 0;   // mean place of the last update; 0 before it
    double m_decOfDate = 0;
    // The date (TT) of the place of date, written with it by the catalogue's
    // updates, so that a place already of the date asked for is not computed
    // again; kEmptyCacheKey until the first update.
    double m_placeJde = kEmptyCacheKey;
    std::int16_t m_magnitude = 0;          // x 10; kNoDsoMagnitude or more: none
    std::int16_t m_surfaceBrightness = -1; // magnitudes x 10; -1 none
    std::int16_t m_majorAxis = -1;         // x 10 in its unit; -1 none
    std::int16_t m_minorAxis = -1;
    char m_majorAxisUnit = 0;              // 'd' degrees, 'm' arcminutes, else arcseconds
    char m_minorAxisUnit = 0;
    std::int16_t m_positionAngle = -1;     // degrees, J2000.0; -1 none
    std::int16_t m_starCount = -1;         // -1 none
    std::int16_t m_starMagnitude = -1;     // brightest or central star, x 10; -1 none
    std::uint16_t m_skyCell = 0;     // `SkyCellNumber` of the J2000.0 place
    std::int8_t m_type = 0;          // `DsoType`
    std::uint8_t m_commonName = 0;   // slot of the common name, 1 to 255; 0 none
    std::uint8_t m_symbolClass = kSymbolOpenCluster;
    std::uint8_t m_outline = 0;      // slot in CDsoOutlines, 1 to 127; 0 none
    QString m_classification;
    QString m_description;
    QString m_notes;
    QString m_catalogNumber;       // the designation; the chart's name without a common name
    QString m_otherCatalogNumber;  // a second designation, empty when none
};

// Slots of the common-name table; slot 0 is never used, so 255 names.
inline constexpr int kDsoNameSlots = 256;

// The deep-sky catalogue: galaxies, clusters, nebulae and the other objects
// the chart can show, with up to 255 common names.
class CDsoCatalog {
public:
    // Reads "Deep-Sky Objects/Deep-Sky Objects.dat" and then "Names.txt"
    // below the data folder (the program's when empty). A file that cannot be
    // opened is reported with its full path; without the catalogue file the
    // names are not read. Reading again replaces what was read before.
    void Load(const QString& dataFolder = QString());

    // The reading halves of Load. A short or damaged file yields fewer
    // records, never more than it holds; name lines that name no object are
    // ignored.
    void ReadObjects(QIODevice& file);
    void ReadNames(QIODevice& file);
    // ReadObjects for `file`, opened from `path`, with its records shared
    // among the cores: each part opens the file again and reads its own run
    // of it. The same records, also from a short or damaged file; a part that
    // comes up short (the file changed under the reading) ends the catalogue
    // there.
    void ReadObjectsInParts(QFile& file, const QString& path);

    // Stores `GetSkyCellNumber` of every object's J2000.0 place.
    void AssignSkyCells();

    // The common name of a name number; empty for 0, unused slots and numbers
    // outside the table.
    QString GetCommonName(int nameNumber) const;

    // Brings the objects to their mean places of the Julian ephemeris date
    // jde (TT): precession from J2000.0 only, with no proper motion,
    // aberration or nutation (which stay well inside the symbols' sizes). The
    // filters, each applied only when its flag is set:
    // - magnitudeLimit: an object fainter than magLimit (compared in tenths)
    //   is passed over, and so is one without a magnitude when the limit is
    //   below 100; dark nebulae are never passed over for their magnitude.
    //   Unlike the stars the walk goes on: the catalogue is not sorted.
    // - cull: an object whose sub-cell skyCells has not marked visible is
    //   passed over, unless it has an outline, which may reach the chart from
    //   far off.
    // An object passed over keeps the place of its last update; an object
    // whose place is already of jde is not computed again.
    void UpdatePositions(bool magnitudeLimit, bool cull, const CSkyCellIndex& skyCells, double jde,
                         double magLimit);

    // The same for one object, with no filter: the object a chart is centred
    // on is brought to the date by itself, through the catalogue's own
    // precession of that date. An index outside the catalogue changes nothing.
    void UpdateObjectPosition(int index, double jde);

    int Count() const { return static_cast<int>(m_dsos.size()); }

    // The unit vector (x to the equinox of date, z to the pole) of an
    // object's place of date as it stands, when the catalogue keeps it; null
    // otherwise. The vectors are kept once an update brings every object to
    // the date (no magnitude limit), for a chart of thousands of objects to
    // project at each frame without trigonometry, until the catalogue is read
    // again; a chart of the brighter objects costs no memory for them.
    const double* UnitOfDate(int index) const;

    std::vector<CDsoEntry> m_dsos;
    std::array<QString, kDsoNameSlots> m_names;
    // The J2000.0-to-date precession of the last update.
    SJ2000Precession m_precession;

private:
    // A kept unit vector and the place of date it was made from: it serves
    // while the object's place is that place.
    struct SUnitOfDate {
        double ra = kNoPlace;
        double dec = kNoPlace;
        double v[3] = {};
    };
    // The place of an SUnitOfDate that holds no vector yet; no place equals it.
    static constexpr double kNoPlace = std::numeric_limits<double>::quiet_NaN();

    // Brings one object's place and its date to jde.
    void PlaceOfDate(CDsoEntry& dso, double jde);
    // Keeps the unit vector of object i's place of date when vectors are kept.
    void KeepUnitOfDate(std::size_t i);

    std::vector<SUnitOfDate> m_unitsOfDate;
};
