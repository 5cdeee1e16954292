#pragma once

#include "MinorBodyResults.h"

#include <QString>

#include <cstddef>

class CLocation;
struct SApparentPlace;
struct SObservation;
struct SOrbit;

// What the asteroid and the comet catalogues share: reading their records
// anew as a whole, the 38 result arrays, and the per-date update that brings
// every record to the instant through the engine's apparent-place chain.
// A catalogue supplies its records through the hooks below: how many there
// are, the orbit of a record, and the record's magnitude, whose law differs.
class CMinorBodyCatalog {
public:
    virtual ~CMinorBodyCatalog();
    CMinorBodyCatalog(const CMinorBodyCatalog&) = delete;
    CMinorBodyCatalog& operator=(const CMinorBodyCatalog&) = delete;

    // Frees everything, reads the user's file (or the file at `path`) again
    // and sizes the result arrays to the records. Returns false when the file
    // could not be read (it shows its message; the catalogue stays empty).
    bool Reload();
    bool Reload(const QString& path);
    // Releases the records and the result arrays.
    void Free();

    int Count() const { return static_cast<int>(RecordCount()); }
    const SMinorBodyResults& Results() const { return m_results; }
    // Local sidereal time of the last computation, radians.
    double SiderealTime() const { return m_siderealTime; }

    // Brings every record to the instant: ComputePositions when the catalogue
    // has records, else nothing. The Sun's apparent right ascension,
    // declination and distance (AU) come from the caller's SSun of the same
    // instant; jd (universal time) serves only the sidereal time, jde (TT)
    // everything else.
    void Update(const CLocation& place, double sunRa, double sunDec, double sunDistance, double jd,
                double jde);
    // Fills element i of every result array for each record i, and the
    // sidereal time.
    void ComputePositions(const CLocation& place, double sunRa, double sunDec, double sunDistance,
                          double jd, double jde);
    // The same for record `index` alone (the body a chart is centred on); an
    // index outside the catalogue changes nothing.
    void ComputePosition(int index, const CLocation& place, double sunRa, double sunDec, double sunDistance,
                         double jd, double jde);

protected:
    CMinorBodyCatalog() = default;

    // The catalogue's own file and records.
    virtual QString DefaultPath() const = 0;
    virtual bool ReadRecords(const QString& path) = 0;
    virtual void ClearRecords() = 0;
    virtual std::size_t RecordCount() const = 0;
    // The orbit of record i, on the J2000.0 ecliptic and equinox.
    virtual SOrbit RecordOrbit(std::size_t i) const = 0;
    // The magnitude of record i at the place just computed for it.
    virtual double RecordMagnitude(std::size_t i, const SApparentPlace& place) const = 0;

private:
    // Brings record i to the instant; the arrays are sized to the records.
    void ComputeRecord(std::size_t i, const SObservation& seen);

    SMinorBodyResults m_results;
    double m_siderealTime = 0.0;
};
