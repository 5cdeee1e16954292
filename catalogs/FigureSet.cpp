/*
 * Builds the shared figure data of the constellations and asterisms. Segments are made from file
 * records, and the per-entry name and label arrays are sized once by the constructor. Loading runs
 * a chosen read method on an opened data file. UpdatePositions then precesses segment ends and
 * label positions to a date and stores their unit vectors. Reading coordinates resets the cached
 * precession, so the next update recomputes even for an unchanged date.
 */
#include "FigureSet.h"

#include "CatalogFile.h"
#include "LabelFiles.h"
#include "Rotation.h"

#include <QFile>

SFigureSegment SFigureSegment::FromFileRecord(const SFigureFileRecord& record)
{
    SFigureSegment segment;
    segment.ra1 = record.end1.RightAscension();
    segment.dec1 = record.end1.Declination();
    segment.ra2 = record.end2.RightAscension();
    segment.dec2 = record.end2.Declination();
    segment.flag = record.flag;
    return segment;
}

// Same conversion as the figure overload, but flag keeps its default 0, so asterism lines are
// never the zodiac-hidden kind.
SFigureSegment SFigureSegment::FromFileRecord(const SAsterismFileRecord& record)
{
    SFigureSegment segment;
    segment.ra1 = record.end1.RightAscension();
    segment.dec1 = record.end1.Declination();
    segment.ra2 = record.end2.RightAscension();
    segment.dec2 = record.end2.Declination();
    return segment;
}

CFigureSet::CFigureSet(int entries)
    : m_names(static_cast<std::size_t>(entries))
    , m_labelRa(static_cast<std::size_t>(entries), 0.0)
    , m_labelDec(static_cast<std::size_t>(entries), 0.0)
    , m_labelRaOfDate(static_cast<std::size_t>(entries), 0.0)
    , m_labelDecOfDate(static_cast<std::size_t>(entries), 0.0)
{
}

// The read method runs only when the file opened; otherwise every array keeps what it held.
void CFigureSet::Load(const QString& dataFolder, const char* relative, void (CFigureSet::*read)(QIODevice&))
{
    QFile file;
    if (OpenDataFile(file, dataFolder, QString::fromLatin1(relative)))
        (this->*read)(file);
}

void CFigureSet::ReadNames(QIODevice& file)
{
    ReadLabelNames(file, m_names.data(), EntryCount());
}

void CFigureSet::ReadCoordinates(QIODevice& file)
{
    ReadLabelCoordinates(file, m_labelRa.data(), m_labelDec.data(), EntryCount());
    // Without this reset, coordinates read again for the date already cached would never be
    // precessed, because UpdatePositions would return early.
    ForgetDate();
}

void CFigureSet::Free()
{
    // Swapping with an empty vector releases the storage, which clear() would keep.
    std::vector<SFigureSegment>().swap(m_figures);
    for (QString& name : m_names)
        name = QString();
}

void CFigureSet::UpdatePositions(double jde)
{
    // Figures put in place by hand since have no vectors of the date yet.
    const bool sized = m_figureUnits.size() == 6 * m_figures.size() && m_labelUnits.size() == 3 * m_labelRa.size();
    // Skips work only when SetDate returns false and both unit arrays already match the current
    // counts, so segments added since the last update still force a full pass.
    if (!m_precession.SetDate(jde) && sized)
        return;
    m_figureUnits.resize(6 * m_figures.size());
    m_labelUnits.resize(3 * m_labelRa.size());
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        SFigureSegment& segment = m_figures[i];
        m_precession.ToDate(segment.ra1, segment.dec1, segment.ra1OfDate, segment.dec1OfDate);
        m_precession.ToDate(segment.ra2, segment.dec2, segment.ra2OfDate, segment.dec2OfDate);
        // Segment i owns values 6i to 6i+5: its first end at 6i, its second at 6i+3, so segment 2
        // writes at 12 and 15.
        DirectionToVector(segment.ra1OfDate, segment.dec1OfDate, &m_figureUnits[6 * i]);
        DirectionToVector(segment.ra2OfDate, segment.dec2OfDate, &m_figureUnits[6 * i + 3]);
    }
    for (std::size_t k = 0; k < m_labelRa.size(); ++k) {
        m_precession.ToDate(m_labelRa[k], m_labelDec[k], m_labelRaOfDate[k], m_labelDecOfDate[k]);
        DirectionToVector(m_labelRaOfDate[k], m_labelDecOfDate[k], &m_labelUnits[3 * k]);
    }
}
