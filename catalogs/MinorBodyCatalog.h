#pragma once

#include "MinorBodyNames.h"
#include "MinorBodyPlace.h"
#include "MinorBodyResults.h"

#include "Location.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <vector>

struct SOrbit;

// What the asteroid and the comet catalogues share: reading their records
// anew as a whole, their names, the result arrays, and the per-date update
// that brings every record to the instant through the lean chain
// (MinorBodyPlace.h); the whole place of one record comes from the engine's
// full apparent-place chain on request. A catalogue supplies its records
// through the hooks below: how many there are, the orbit of a record, and
// the record's magnitude, whose law differs.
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
    // The name of record `index`, as the file gives it; an index outside the
    // catalogue gives an empty name.
    QString Name(int index) const
    {
        LoadIfPending();
        return index < 0 ? QString() : m_names.At(static_cast<std::size_t>(index));
    }

    // Brings every record to the instant: ComputePositions when the catalogue
    // has records, else nothing. The Sun's apparent right ascension,
    // declination and distance (AU) come from the caller's SSun of the same
    // instant; jd (universal time) serves only the sidereal time, jde (TT)
    // everything else.
    void Update(const CLocation& place, double sunRa, double sunDec, double sunDistance, double jd,
                double jde);
    // Fills element i of every result array for each record i, and the
    // sidereal time, through the lean chain (MinorBodyPlace.h). Large catalogues are split over `threads` threads (0:
    // as many as the machine has cores); every record is computed by the same
    // code whatever thread takes it, so the results do not depend on the
    // split.
    void ComputePositions(const CLocation& place, double sunRa, double sunDec, double sunDistance,
                          double jd, double jde, int threads = 0);
    // The same for record `index` alone (the body a chart is centred on); an
    // index outside the catalogue changes nothing.
    void ComputePosition(int index, const CLocation& place, double sunRa, double sunDec, double sunDistance,
                         double jd, double jde);
    // The whole place of record `index` (distances, ecliptic place,
    // elongation, the corrections ...) and its magnitude, through the
    // engine's full chain at the instant and place of the last computation
    // (the tooltip, the properties form). An index outside the catalogue, or
    // no computation yet, gives zeros.
    SMinorBodyDetail PlaceOf(int index) const;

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
    // The magnitude of record i at distance r from the Sun and delta from
    // the Earth (AU), seen at `phaseAngle` (radians).
    virtual double RecordMagnitude(std::size_t i, double r, double delta, double phaseAngle) const = 0;
    // Whether a line of the file holds a record.
    virtual bool IsRecordLine(const QByteArray& line) const = 0;

    // The records' names, which a catalogue's ReadRecords fills and its
    // ClearRecords leaves to Free.
    CMinorBodyNames m_names;

private:
    // Whether the first lines of the file at `path` mostly hold records.
    bool LooksReadable(const QString& path) const;
    // Makes the arrays follow the records.
    void FollowRecords();
    // Brings record i to the prepared instant; the arrays are sized to the
    // records. Writes nothing but element i of the arrays, so that threads
    // can share the records between them.
    void ComputeRecord(std::size_t i, const SMinorBodyInstant& instant);
    // PlaceOf at the instant and place given.
    SMinorBodyDetail PlaceAt(int index, const CLocation& place, double sunRa, double sunDec, double sunDistance,
                             double jd, double jde) const;
    // Remembers the instant and place of a computation, for PlaceOf.
    void KeepInstant(const CLocation& place, double sunRa, double sunDec, double sunDistance, double jd,
                     double jde);

    SMinorBodyResults m_results;
    double m_siderealTime = 0.0;
    bool m_pending = false;
    // The instant and place of the last computation.
    bool m_computed = false;
    CLocation m_place;
    double m_sunRa = 0.0;
    double m_sunDec = 0.0;
    double m_sunDistance = 0.0;
    double m_jd = 0.0;
    double m_jde = 0.0;
};
