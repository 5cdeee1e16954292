#include "LunarPhasesDlg.h"

#include "AlmanacBodies.h"
#include "OrbeluneDoc.h"

CLunarPhasesDlg::CLunarPhasesDlg(const COrbeluneDoc& doc, QWidget* parent, const QTimeZone& rules)
    : CEventBlocksDlg(QStringLiteral("Lunar Phases"), QStringLiteral("Lunation:"),
                      {QStringLiteral("&New moon"), QStringLiteral("&First quarter"), QStringLiteral("Full &moon"),
                       QStringLiteral("&Last quarter")},
                      {QStringLiteral("Local time:"), QStringLiteral("Universal time:"),
                       QStringLiteral("Julian date:")},
                      parent)
    , m_doc(doc)
    , m_rules(rules)
    , m_baseJde(doc.m_jde)
{
    setObjectName(QStringLiteral("CLunarPhasesDlg"));
    UpdatePhases();
}

void CLunarPhasesDlg::UpdatePhases()
{
    m_lunation = ComputeLunation(m_doc, m_baseJde, m_offset, m_rules);
    std::vector<QStringList> texts;
    for (std::size_t i = 0; i < kPhaseCount; ++i)
        texts.push_back({m_lunation.localText[i], m_lunation.universalText[i], m_lunation.julianDateText[i]});
    ShowTexts(m_lunation.numberText, texts);
    EnableSteps(IsAlmanacLunation(m_baseJde, m_offset - 1), IsAlmanacLunation(m_baseJde, m_offset + 1));
}

void CLunarPhasesDlg::OnBack()
{
    if (!IsAlmanacLunation(m_baseJde, m_offset - 1))
        return;
    --m_offset;
    UpdatePhases();
}

void CLunarPhasesDlg::OnForward()
{
    if (!IsAlmanacLunation(m_baseJde, m_offset + 1))
        return;
    ++m_offset;
    UpdatePhases();
}

bool CLunarPhasesDlg::GoToFor(int result, SAlmanacGoTo& goTo) const
{
    const int row = result - kFirstGoToResult;
    if (row < 0 || row >= kPhaseCount)
        return false;
    goTo.localTime = m_lunation.eventTimes[static_cast<std::size_t>(row)];
    goTo.dstCorrection = m_lunation.dstCorrections[static_cast<std::size_t>(row)];
    goTo.center = SObjectRef{ObjectSolarSystem, kAlmanacMoon};
    return true;
}

QString CLunarPhasesDlg::Report() const
{
    return LunationReport(m_doc, m_lunation);
}
