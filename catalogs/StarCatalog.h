#pragma once

#include "Precession.h"
#include "DefaultInitAllocator.h"
#include "StarCompanions.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CSkyCellIndex;
class QFile;
class QIODevice;

// One star of the catalogue.
struct SStar {
    double ra = 0;         // J2000.0 right ascension, radians, at the catalogue's epoch
    double dec = 0;        // J2000.0 declination, radians
    // Apparent place of the last position update, radians; 0 before it. Kept
    // in single precision (some 0.05" at worst, far inside the chart's pixel
    // and the forms' arcsecond): with the doubles beside them the record took
    // 64 bytes, and the catalogue holds 600,000 of them.
    float raOfDate = 0;
    float decOfDate = 0;
    std::int16_t v = 0;        // V magnitude x 1000
    std::int16_t bMinusV = 0;  // B - V x 1000; kNoBMinusV when the catalogue has no B
    float pmRa = 0;            // proper motion in right ascension, seconds of time per year
    float pmDec = 0;           // proper motion in declination, arcseconds per year
    float parallax = 0;        // arcseconds; meaningful only above 0
    std::uint8_t colorClass = 0;     // `ColorClass`, 0 reddest to 11 bluest
    std::uint8_t flamsteed = 0;      // Flamsteed number; 0 none
    char16_t bayerLetter = 0;        // Greek letter of the Bayer designation; 0 none
    char16_t bayerIndex = 0;         // the digit after the letter ("1" to "9"); 0 none
    std::uint8_t constellation = 0;  // ConstellationIndex of the Flamsteed and Bayer designations
    bool hasUnitOfDate = false;      // the catalogue holds the unit vector of the place of date
    std::uint16_t nameNumber = 0;    // slot of the proper name, 1 to 511; 0 none
    std::uint16_t skyCell = 0;       // `SkyCellNumber` of the J2000.0 place

    // A star is designated when it has a proper name, a Bayer letter or a
    // Flamsteed number.
    bool HasDesignation() const { return nameNumber != 0 || bayerLetter != 0 || flamsteed != 0; }

    // The letter followed by its index digit, if any: what FormatBayerLetter
    // takes. Empty without a Bayer letter.
    QString BayerText() const;
};

// The record's size is most of the program's memory at rest.
static_assert(sizeof(SStar) <= 56, "a star record grew");

// B - V of a star whose catalogue entry has no B magnitude.
inline constexpr std::int16_t kNoBMinusV = 9999;

// What the chart's walks over every star read of each, packed together so
// that a walk over the whole catalogue reads a few bytes a star instead of
// its whole record: copies of the record's fields, kept by the catalogue.
struct SStarKey {
    std::uint16_t skyCell = 0;    // SStar::skyCell
    std::int16_t v = 0;           // SStar::v
    std::uint8_t colorClass = 0;  // SStar::colorClass
    bool hasUnitOfDate = false;   // SStar::hasUnitOfDate
};

// Slots of the proper-name table; slot 0 is never used, so 511 names.
inline constexpr int kStarNameSlots = 512;

// `ColorClass` (0 reddest to 11 bluest) of a stored B - V x 1000; a star
// without B - V gets the middle class 5.
int ColorClassFromBMinusV(std::int16_t bMinusV);

// The star catalogue: every star the chart can show, sorted by V magnitude
// (brightest first, which lets the per-render update stop at the first star
// fainter than the chart's limit), with Flamsteed numbers, Bayer letters and
// up to 511 proper names. Catalogue numbers and spectral types are looked up
// in their own files on demand and never held in memory.
class CStarCatalog {
public:
    // Reads "Stars/Stars.dat", then "Flamsteed Numbers.dat", "Bayer
    // Letters.dat" and "Names.txt" below the data folder (the program's when
    // empty). A file that cannot be opened is reported with its full path and
    // only what it would have supplied stays empty; without "Stars.dat" the
    // other files are not read. Reading again replaces what was read before.
    void Load(const QString& dataFolder = QString());
    // The same, with `alongside` run on the calling thread while the star
    // records are decoded and given their sub-cells (AssignSkyCells) on a
    // second one: the program's start reads its other catalogues meanwhile.
    // Every file is opened and every message shown on the calling thread;
    // `alongside` runs exactly once, also when "Stars.dat" cannot be read.
    // Where no second thread can be had, all of it runs on this one.
    void Load(const QString& dataFolder, const std::function<void()>& alongside);
    // The program's start: the same, except that only the stars down to V
    // `brightV` (thousandths) are in the catalogue when it returns, with their
    // names and designations; the second thread then waits. Once let go
    // (DecodeRemainingStars) it decodes the whole catalogue beside the one in
    // use and calls `decoded` (on that thread) when it is done;
    // TakeRemainingStars then puts the whole catalogue in place.
    void LoadBrightFirst(const QString& dataFolder, int brightV, const std::function<void()>& alongside,
                         std::function<void()> decoded);
    // Whether fainter stars than StarsCompleteTo are still to come.
    bool HasStarsToCome() const { return m_toCome != nullptr; }
    // The V (thousandths) down to which the catalogue holds every star of the
    // file: all of them (the largest V) when nothing is to come.
    int StarsCompleteTo() const;
    // Lets the second thread decode the remaining stars; nothing when none are
    // to come.
    void DecodeRemainingStars();
    // Waits for the remaining stars and puts the whole catalogue in place: a
    // new array, so places of date are computed afresh, and the names of
    // every star, the fainter ones' too. False (and nothing changes) when no
    // stars were to come.
    bool TakeRemainingStars();

    // The reading halves of Load, each working on one opened file; a short or
    // damaged file yields fewer records or fields, never more than the file
    // holds. Side-file records and name lines that name no star are ignored.
    void ReadStars(QIODevice& file);
    void ReadFlamsteedNumbers(QIODevice& file);
    void ReadBayerLetters(QIODevice& file);
    void ReadNames(QIODevice& file);

    // Stores `GetSkyCellNumber` of every star's J2000.0 place (the document's
    // one-time preparation).
    void AssignSkyCells();

    // The proper name of a name number; empty for 0, unused slots and numbers
    // outside the table.
    QString GetStarName(int nameNumber) const;

    // A star's catalogue numbers ("TYC 1-2-1", "HIP 32349", "HD 48915",
    // "ASCC 123") and spectral type, read from their files at each call;
    // empty when the star has none, when its index lies outside the file and
    // when the file cannot be read. A file that cannot be opened is reported
    // once per catalogue, not at every lookup: the search box asks for star
    // after star.
    // The spectral-type file, whose records are in no promised order, is read
    // whole at the first lookup and kept, so that a lookup costs no search
    // through the file (the chart's tooltip asks at every star it shows).
    QString GetTycho2Number(int star) const;
    QString GetHipparcosNumber(int star) const;
    QString GetHenryDraperNumber(int star) const;
    QString GetAscc25Number(int star) const;
    QString GetSpectralType(int star) const;
    // The same lookups for a caller that must never open a message box (the
    // chart's tooltip, shown while the pointer merely rests): with
    // reportMissing false a file that cannot be opened is not reported, and
    // the next lookup that does report still reports it.
    QString GetTycho2Number(int star, bool reportMissing) const;
    QString GetHipparcosNumber(int star, bool reportMissing) const;
    QString GetHenryDraperNumber(int star, bool reportMissing) const;
    QString GetAscc25Number(int star, bool reportMissing) const;
    QString GetSpectralType(int star, bool reportMissing) const;

    // The numbers of every star in one read of the file, for the search box,
    // which compares a typed number with every star (the lookups above open
    // the file once per star). Entry i belongs to star i: its number, or 0
    // where the lookup gives the empty text (no number, or past the file's
    // end). False when the file cannot be read, reported once per catalogue
    // as the lookups report it.
    bool ReadAllHipparcosNumbers(std::vector<std::int32_t>& numbers) const;
    bool ReadAllHenryDraperNumbers(std::vector<std::int32_t>& numbers) const;
    bool ReadAllAscc25Numbers(std::vector<std::int32_t>& numbers) const;
    // The three parts of every star's Tycho-2 number, all 0 where the lookup
    // gives the empty text.
    bool ReadAllTycho2Numbers(std::vector<std::array<std::int32_t, 3>>& numbers) const;

    // Brings the stars to their apparent places of the Julian ephemeris date
    // jde (TT): proper motion from the catalogue's epoch J1991.25, precession
    // from J2000.0 (IAU 1976, the matrix rebuilt only when the date changes),
    // annual aberration and first-order nutation; about 0.1" from a rigorous
    // apparent place between 1900 and 2100, the star's parallax aside.
    // sunLongitude is the Sun's apparent ecliptic longitude of date, radians
    // (SSun::m_apparentLongitude, computed for jde), which the aberration needs.
    //
    // The filters, each applied only when its flag is set:
    // - magnitudeLimit: the walk stops at the first star fainter than
    //   magLimit (magnitudes, compared in thousandths); the catalogue is sorted
    //   by V, so every later star is fainter too.
    // - cull: a star whose sub-cell skyCells has not marked visible is passed
    //   over.
    // - designatedOnly: a star without a proper name, Bayer letter or
    //   Flamsteed number is passed over.
    // A star passed over keeps the place of its last update (0 before the
    // first), so readers apply the same tests before they read a place.
    void UpdatePositions(bool magnitudeLimit, bool cull, const CSkyCellIndex& skyCells, bool designatedOnly,
                         double jde, double magLimit, double sunLongitude);

    // The same for one star, with no filter: the star a chart is locked on is
    // brought to the date before the chart is centred on it. An index outside
    // the catalogue changes nothing.
    void UpdateStarPosition(int star, double jde, double sunLongitude);

    int Count() const { return static_cast<int>(m_stars.size()); }

    // The unit vector of a star's place of date (x toward 0h, z toward the
    // north pole of date), in single precision, as the update that computed
    // the place left it: the chart projects these rather than turning every
    // place into a vector again. Meaningful only where the star's
    // hasUnitOfDate is set.
    const float* UnitOfDate(int star) const { return m_unitsOfDate.data() + 3 * static_cast<std::size_t>(star); }

    // The unit vector of date of the place to which star `star`'s proper
    // motion carries it in `years` years: its J2000.0 place moved by the
    // motion and turned by `precession`, the J2000.0-to-date matrix of jde,
    // which is where the chart's proper-motion vector of the star ends. Kept
    // star by star for one date and one number of years, a one-entry cache
    // (a chart that turns or zooms computes no end twice), started afresh
    // when the records may have changed, as the places of date are. An index
    // outside the catalogue gives nullptr. Not for use by two threads at
    // once.
    const double* ProperMotionEndOfDate(int star, double jde, double years, const SRotation& precession) const;
    // Makes the kept ends those of jde and years, started afresh when they
    // are not. After it, ProperMotionEndOfDate for that date and number of
    // years writes nothing but the entry of its own star, so that several
    // threads may ask for distinct stars at once. False for a date or number
    // of years that no cache holds (a NaN): then they may not.
    bool KeepProperMotionEnds(double jde, double years) const;

    // The packed keys of the stars, entry i for star i, copied from the
    // records at the first call after the records may have changed (a new
    // array, Load, ReadStars, AssignSkyCells or InvalidatePositions) and
    // kept by the position updates; nullptr for an empty catalogue. Not for
    // use by two threads at once.
    const SStarKey* Keys() const;
    // The keys when they are current, without copying them: nullptr
    // otherwise (a walk over a few stars reads their records instead).
    const SStarKey* KeptKeys() const
    {
        return m_keysFor == m_stars.data() && m_keys.size() == m_stars.size() && !m_stars.empty() ? m_keys.data()
                                                                                                    : nullptr;
    }

    // The brighter record star `star` sits on, if it is one of the
    // companions `FindMergedCompanions` finds: the chart draws the pair as
    // that record while their discs would overlap; search, the properties
    // form and the catalogue numbers still have the companion. Call
    // MergedCompanions first from the thread that owns the catalogue; after
    // that this only reads.
    const SMergedCompanion* MergedCompanion(int star) const
    {
        const auto at = std::lower_bound(m_companions.begin(), m_companions.end(), star,
                                         [](const SMergedCompanion& c, int s) { return c.star < s; });
        return at != m_companions.end() && at->star == star ? &*at : nullptr;
    }
    // Finds the merged companions again when the records may have changed
    // (the same rule as the keys').
    const std::vector<SMergedCompanion>& MergedCompanions() const;

    // The position update remembers, sub-cell by sub-cell, down to which
    // magnitude the places of date are those of the last date it brought the
    // cell to, and passes over such stars when the next update asks for the
    // same date: a chart that only turns or zooms computes no place twice.
    // Code that changes the records of m_stars in place calls this, so that
    // the next update computes every place it reaches (Load, ReadStars and
    // AssignSkyCells do it themselves; a new array is noticed).
    void InvalidatePositions();

    // The records in catalogue order; the views and dialogs index them by
    // star index and the position update writes their places of date.
    std::vector<SStar> m_stars;
    // Slot n holds the proper name with name number n.
    std::array<QString, kStarNameSlots> m_names;
    // The J2000.0-to-date precession of the last update.
    SJ2000Precession m_precession;

private:
    // The stars still to come and the thread that decodes them.
    struct SStarsToCome;

    enum LookupFile { Tycho2File, HipparcosFile, HenryDraperFile, Ascc25File, SpectralTypeFile, LookupFileCount };

    QString LookupPath(LookupFile which) const;
    // Reads record `star` of a file indexed by star, into `record`; false when
    // the file cannot be read or holds no such record.
    bool ReadIndexedRecord(LookupFile which, int star, int recordSize, char* record, bool reportMissing) const;
    QString FormatNumber(LookupFile which, const char* prefix, int star, bool reportMissing) const;
    // Opens a lookup file; a file that cannot be opened is reported once
    // when reportMissing is set.
    bool OpenLookupFile(LookupFile which, QFile& file, bool reportMissing) const;
    // Reads the spectral-type file into m_spectralTypes once; false when it
    // cannot be opened.
    bool ReadSpectralTypes(bool reportMissing) const;
    // The records of every star of a file indexed by star, as far as the file
    // holds them; false when it cannot be read.
    bool ReadLookupRecords(LookupFile which, int recordSize, QByteArray& records) const;
    bool ReadAllNumbers(LookupFile which, std::vector<std::int32_t>& numbers) const;
    // The apparent place of star `index`, t Julian years after the proper
    // motions' epoch, with the matrix of the cached date; its unit vector too.
    void UpdateOneStar(std::size_t index, double t, double jde, double sunLongitude);
    // Starts the record of current places afresh when the array of stars or
    // the Sun's longitude is not the one it was kept for.
    void KeepCurrentPlaces(double sunLongitude);
    // No sub-cell counts as current any more; the records' places stay.
    void ForgetCurrentCells();
    // Whether every sub-cell an update walks (the visible ones with the cull)
    // already holds places of jde down to `reached`: the walk is then skipped.
    bool AllCurrent(bool cull, const CSkyCellIndex& skyCells, double jde, int reached) const;
    // The current-place record of a star's sub-cell (a spare one, never
    // current, for numbers outside the grid).
    std::size_t CurrentPlacesSlot(const SStar& star) const;

    // Per sub-cell: every star of the sub-cell whose V is at most `upTo`
    // holds its place of `jde`.
    struct SCurrentPlaces {
        double jde;
        int upTo;
    };
    std::vector<SCurrentPlaces> m_currentPlaces;
    // What the record was kept for: the array of stars and the Sun's
    // longitude of the date (which the aberration takes).
    const SStar* m_currentStars = nullptr;
    std::size_t m_currentCount = 0;
    double m_currentSunLongitude = kEmptyCacheKey;
    // Three floats per star; written where a place is computed, never
    // zeroed, so that only the places computed make the array resident.
    std::vector<float, SDefaultInitAllocator<float>> m_unitsOfDate;
    // The proper-motion ends of one date and number of years, and the array
    // they were computed for (nullptr: start afresh).
    struct SMotionEnds {
        double jde = kEmptyCacheKey;
        double years = 0.0;
        const SStar* stars = nullptr;
        std::size_t count = 0;
        std::vector<std::uint8_t> kept; // by star: its end is computed
        std::vector<double, SDefaultInitAllocator<double>> units; // three a star
        double scratch[3] = {};         // the end of a date no cache can hold (a NaN)
    };
    mutable SMotionEnds m_motionEnds;
    // The packed keys and the array they were copied from (nullptr when they
    // must be copied again).
    mutable std::vector<SStarKey> m_keys;
    mutable const SStar* m_keysFor = nullptr;
    // The merged companions, sorted, and the array they were found in.
    mutable std::vector<SMergedCompanion> m_companions;
    mutable const SStar* m_companionsFor = nullptr;
    mutable std::size_t m_companionsCount = 0;

    // Shared so that the catalogue stays copyable; a copy takes nothing.
    std::shared_ptr<SStarsToCome> m_toCome;

    QString m_dataFolder;
    mutable std::array<bool, LookupFileCount> m_reportedMissing{};
    // The spectral-type file as read, and its records by star: (star,
    // record number) pairs sorted by star, the file's first record for a
    // star first. Filled at the first lookup, emptied by Load.
    mutable QByteArray m_spectralTypeBytes;
    mutable std::vector<std::pair<std::int32_t, std::int32_t>> m_spectralTypeIndex;
    mutable bool m_spectralTypesRead = false;
};
