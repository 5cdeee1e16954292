#include "LunationTable.h"

#include "AlmanacDates.h"
#include "DeltaT.h"
#include "LunarPhases.h"
#include "ObjectText.h"
#include "OrbeluneDoc.h"
#include "TextReport.h"

#include <cmath>

namespace {

constexpr int kLabelWidth = 23;
constexpr int kColumnWidth = 24;
constexpr int kRuleLength = 30;
const char* const kPhaseNames[kPhaseCount] = {"New moon", "First quarter", "Full moon", "Last quarter"};

// The new moon that opens lunation 1 (Julian ephemeris date), and the mean
// synodic month in days.
constexpr double kFirstLunationJde = 2423436.40347;
constexpr double kSynodicMonth = 29.530588853;

// The phases' instants as universal Julian dates.
std::array<double, kPhaseCount> PhaseJulianDates(double baseJde, int offset, double& newMoonJde)
{
    double phases[kPhaseCount] = {};
    LunarPhaseTimes(baseJde, offset, phases);
    newMoonJde = phases[0];
    std::array<double, kPhaseCount> jd{};
    for (std::size_t i = 0; i < kPhaseCount; ++i)
        jd[i] = phases[i] - DeltaT(phases[i]);
    return jd;
}

} // namespace

QString PhaseName(int row)
{
    return row >= 0 && row < kPhaseCount ? QString::fromLatin1(kPhaseNames[row]) : QString();
}

int LunationNumberOfNewMoon(double newMoonJde)
{
    return static_cast<int>(std::floor((newMoonJde - kFirstLunationJde) / kSynodicMonth + 0.5)) + 1;
}

SLunation ComputeLunation(const COrbeluneDoc& doc, double baseJde, int offset, const QTimeZone& rules)
{
    const SDateTimePrefs prefs = doc.DateTimePrefs();
    double newMoonJde = 0.0;
    SLunation lunation;
    lunation.julianDates = PhaseJulianDates(baseJde, offset, newMoonJde);
    lunation.number = LunationNumberOfNewMoon(newMoonJde);
    lunation.numberText = QString::number(lunation.number);
    for (std::size_t i = 0; i < kPhaseCount; ++i) {
        const double jd = lunation.julianDates[i];
        CDateTime universal{CDateTime::kUniversal};
        universal.SetJulianDate(jd);
        const double dst = DaylightCorrectionAt(doc, jd, rules);
        CDateTime local = universal;
        local.ToLocal(doc.m_location.m_timeZone, dst);
        lunation.eventTimes[i] = local;
        lunation.dstCorrections[i] = dst;
        lunation.universalText[i] = Utf8(universal.FormatDateTimeShort(prefs));
        lunation.localText[i] = Utf8(local.FormatDateTimeShort(prefs));
        lunation.julianDateText[i] = QString::asprintf("%.4f", jd);
    }
    return lunation;
}

bool IsAlmanacLunation(double baseJde, int offset)
{
    double newMoonJde = 0.0;
    for (const double jd : PhaseJulianDates(baseJde, offset, newMoonJde)) {
        CDateTime date{CDateTime::kUniversal};
        date.SetJulianDate(jd);
        if (!std::isfinite(jd) || !IsAlmanacYear(date.m_year))
            return false;
    }
    return true;
}

QString LunationReport(const COrbeluneDoc& doc, const SLunation& lunation)
{
    const std::vector<int> widths{kColumnWidth};
    CTextReport report(kLabelWidth);
    report.AddTitle(QStringLiteral("Lunar Phases"));
    report.AddRow(QStringLiteral("Lunation:"), lunation.numberText);
    report.EndBlock();
    for (std::size_t i = 0; i < kPhaseCount; ++i) {
        report.AddColumnHeadings({PhaseName(static_cast<int>(i))}, widths);
        report.AddColumnUnderline({kRuleLength});
        report.AddColumnRow(QStringLiteral("Local time:"), {lunation.localText[i].trimmed()}, widths);
        report.AddColumnRow(QStringLiteral("Universal time:"), {lunation.universalText[i].trimmed()}, widths);
        report.AddColumnRow(QStringLiteral("Julian date:"), {lunation.julianDateText[i].trimmed()}, widths);
        report.EndBlock();
    }
    report.AddPlaceBlock(doc);
    return report.Text();
}
