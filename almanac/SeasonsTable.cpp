#include "SeasonsTable.h"

#include "AlmanacDates.h"
#include "ObjectText.h"
#include "OrbeluneDoc.h"
#include "Seasons.h"
#include "TextReport.h"

namespace {

constexpr int kLabelWidth = 23;
constexpr int kColumnWidth = 24;
constexpr int kRuleLength = 30;
const char* const kSeasonNames[kSeasonCount] = {"Spring", "Summer", "Fall", "Winter"};

// The season events and lengths of the rows, north and south of the equator.
using EventRoutine = CDateTime (*)(int);
using LengthRoutine = double (*)(int);
constexpr EventRoutine kNorthEvents[kSeasonCount] = {VernalEquinox, SummerSolstice, AutumnalEquinox,
                                                     WinterSolstice};
constexpr EventRoutine kSouthEvents[kSeasonCount] = {AutumnalEquinox, WinterSolstice, VernalEquinox,
                                                     SummerSolstice};
constexpr LengthRoutine kNorthLengths[kSeasonCount] = {SpringLength, SummerLength, FallLength, WinterLength};
constexpr LengthRoutine kSouthLengths[kSeasonCount] = {FallLength, WinterLength, SpringLength, SummerLength};

} // namespace

QString SeasonName(int row)
{
    return row >= 0 && row < kSeasonCount ? QString::fromLatin1(kSeasonNames[row]) : QString();
}

SSeasons ComputeSeasons(const COrbeluneDoc& doc, const CDateTime& date, const QTimeZone& rules)
{
    const SDateTimePrefs prefs = doc.DateTimePrefs();
    CDateTime normalized = date;
    normalized.Normalize();
    SSeasons seasons;
    seasons.year = date.m_year;
    const int shown = normalized.m_year > 0 ? normalized.m_year : 1 - normalized.m_year;
    seasons.yearText = QString::asprintf("%04d", shown) + Utf8(normalized.GetEraSuffix(prefs));

    const bool south = doc.m_location.m_latitude < 0.0;
    for (std::size_t r = 0; r < kSeasonCount; ++r) {
        const CDateTime universal = (south ? kSouthEvents : kNorthEvents)[r](seasons.year);
        const double jd = universal.GetJulianDate();
        const double dst = DaylightCorrectionAt(doc, jd, rules);
        CDateTime local = universal;
        local.ToLocal(doc.m_location.m_timeZone, dst);
        seasons.eventTimes[r] = local;
        seasons.dstCorrections[r] = dst;
        seasons.localText[r] = Utf8(local.FormatDateTimeShort(prefs));
        seasons.universalText[r] = Utf8(universal.FormatDateTimeShort(prefs));
        seasons.julianDateText[r] = QString::asprintf("%.4f", jd);
        const double days = (south ? kSouthLengths : kNorthLengths)[r](seasons.year);
        seasons.durationText[r] = QString::asprintf("%.2f days", days);
    }
    return seasons;
}

bool StepYears(CDateTime& date, int years)
{
    CDateTime stepped = date;
    stepped.m_year += years;
    stepped.Normalize();
    if (!IsAlmanacYear(stepped.m_year))
        return false;
    date = stepped;
    return true;
}

QString SeasonsReport(const SSeasons& seasons)
{
    const std::vector<int> widths{kColumnWidth};
    CTextReport report(kLabelWidth);
    report.AddTitle(QStringLiteral("Seasons"));
    report.AddRow(QStringLiteral("Year:"), seasons.yearText);
    report.EndBlock();
    for (std::size_t r = 0; r < kSeasonCount; ++r) {
        report.AddColumnHeadings({SeasonName(static_cast<int>(r))}, widths);
        report.AddColumnUnderline({kRuleLength});
        report.AddColumnRow(QStringLiteral("Local time:"), {seasons.localText[r].trimmed()}, widths);
        report.AddColumnRow(QStringLiteral("Universal time:"), {seasons.universalText[r].trimmed()}, widths);
        report.AddColumnRow(QStringLiteral("Julian date:"), {seasons.julianDateText[r].trimmed()}, widths);
        report.AddColumnRow(QStringLiteral("Duration:"), {seasons.durationText[r].trimmed()}, widths);
        report.EndBlock();
    }
    return report.Text();
}
