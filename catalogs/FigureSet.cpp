#include "FigureSet.h"

#include "CatalogFile.h"
#include "LabelFiles.h"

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
}

void CFigureSet::Free()
{
    std::vector<SFigureSegment>().swap(m_figures);
    for (QString& name : m_names)
        name = QString();
}

void CFigureSet::UpdatePositions(double jde)
{
    if (!m_precession.SetDate(jde))
        return;
    for (SFigureSegment& segment : m_figures) {
        m_precession.ToDate(segment.ra1, segment.dec1, segment.ra1OfDate, segment.dec1OfDate);
        m_precession.ToDate(segment.ra2, segment.dec2, segment.ra2OfDate, segment.dec2OfDate);
    }
    for (std::size_t k = 0; k < m_labelRa.size(); ++k)
        m_precession.ToDate(m_labelRa[k], m_labelDec[k], m_labelRaOfDate[k], m_labelDecOfDate[k]);
}
