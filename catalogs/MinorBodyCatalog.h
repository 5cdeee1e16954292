#pragma once

#include "MinorBodyResults.h"

#include <QByteArray>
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
    // Frees everything and leaves the user's file to be read when the
    // records are first asked for (Count, Results, the updates, a
    // catalogue's own record access): a hidden layer costs nothing at start.
    // A missing or unreadable file, or one whose first lines are mostly no
    // records, is read (and reported) at once.
    void ReloadWhenNeeded();
    // Whether ReloadWhenNeeded's read is still to come.
    bool IsReadPending() const { return m_pending; }
    // Releases the records and the result arrays.
    void Free();

    int Count() const
    {
        LoadIfPending();
        return static_cast<int>(RecordCount());
    }
    const SMinorBodyResults& Results() const
    {
        LoadIfPending();
        return m_results;
    }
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
    // sidereal time. Large catalogues are split over `threads` threads (0:
    // as many as the machine has cores); every record is computed by the same
    // code whatever thread takes it, so the results do not depend on the
    // split.
    void ComputePositions(const CLocation& place, double sunRa, double sunDec, double sunDistance,
                          double jd, double jde, int threads = 0);
    // The same for record `index` alone (the body a chart is centred on); an
    // index outside the catalogue changes nothing.
    void ComputePosition(int index, const CLocation& place, double sunRa, double sunDec, double sunDistance,
                         double jd, double jde);

protected:
    CMinorBodyCatalog() = default;

    // Reads the user's file now if ReloadWhenNeeded left it for later.
    void LoadIfPending() const
    {
        if (m_pending)
            const_cast<CMinorBodyCatalog*>(this)->Reload();
    }

    // The catalogue's own file and records.
    virtual QString DefaultPath() const = 0;
    virtual bool ReadRecords(const QString& path) = 0;
    virtual void ClearRecords() = 0;
    virtual std::size_t RecordCount() const = 0;
    // The orbit of record i, on the J2000.0 ecliptic and equinox.
    virtual SOrbit RecordOrbit(std::size_t i) const = 0;
    // The magnitude of record i at the place just computed for it.
    virtual double RecordMagnitude(std::size_t i, const SApparentPlace& place) const = 0;
    // Whether a line of the file holds a record.
    virtual bool IsRecordLine(const QByteArray& line) const = 0;

private:
    // Whether the first lines of the file at `path` mostly hold records.
    bool LooksReadable(const QString& path) const;
    // Brings record i to the instant and returns the sidereal time of the
    // place; the arrays are sized to the records. Writes nothing but element
    // i of the arrays, so that threads can share the records between them.
    double ComputeRecord(std::size_t i, const SObservation& seen);

    SMinorBodyResults m_results;
    double m_siderealTime = 0.0;
    bool m_pending = false;
};
