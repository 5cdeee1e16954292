#include "SeasonsDlg.h"

#include "AlmanacBodies.h"
#include "OrbeluneDoc.h"

CSeasonsDlg::CSeasonsDlg(const COrbeluneDoc& doc, QWidget* parent, const QTimeZone& rules)
    : CEventBlocksDlg(QStringLiteral("Seasons"), QStringLiteral("Year:"),
                      {QStringLiteral("&Spring"), QStringLiteral("Su&mmer"), QStringLiteral("&Fall"),
                       QStringLiteral("&Winter")},
                      {QStringLiteral("Local time:"), QStringLiteral("Universal time:"),
                       QStringLiteral("Julian date:"), QStringLiteral("Duration:")},
                      parent)
    , m_doc(doc)
    , m_rules(rules)
{
    setObjectName(QStringLiteral("CSeasonsDlg"));
    UpdateSeasons(doc.m_localTime);
}

void CSeasonsDlg::UpdateSeasons(const CDateTime& date)
{
    m_date = date;
    m_seasons = ComputeSeasons(m_doc, m_date, m_rules);
    std::vector<QStringList> texts;
    for (std::size_t r = 0; r < kSeasonCount; ++r)
        texts.push_back({m_seasons.localText[r], m_seasons.universalText[r], m_seasons.julianDateText[r],
                         m_seasons.durationText[r]});
    ShowTexts(m_seasons.yearText, texts);
    CDateTime probe = m_date;
    const bool back = StepYears(probe, -1);
    probe = m_date;
    EnableSteps(back, StepYears(probe, 1));
}

void CSeasonsDlg::OnBack()
{
    CDateTime date = m_date;
    if (StepYears(date, -1))
        UpdateSeasons(date);
}

void CSeasonsDlg::OnForward()
{
    CDateTime date = m_date;
    if (StepYears(date, 1))
        UpdateSeasons(date);
}

bool CSeasonsDlg::GoToFor(int result, SAlmanacGoTo& goTo) const
{
    const int row = result - kFirstGoToResult;
    if (row < 0 || row >= kSeasonCount)
        return false;
    goTo.localTime = m_seasons.eventTimes[static_cast<std::size_t>(row)];
    goTo.dstCorrection = m_seasons.dstCorrections[static_cast<std::size_t>(row)];
    goTo.center = SObjectRef{ObjectSolarSystem, kAlmanacSun};
    return true;
}

QString CSeasonsDlg::Report() const
{
    return SeasonsReport(m_seasons);
}
