#include "TwilightTable.h"

#include "AngleText.h"
#include "DocEvents.h"
#include "EventSearch.h"
#include "ObjectText.h"
#include "OrbeluneDoc.h"
#include "TextReport.h"

namespace {

constexpr int kLabelWidth = 23;

enum class Search { Dawn, SunEvent, Dusk };

struct SRow {
    const char* label;
    Search search;
    int kindOrEvent; // TwilightKind or RiseSetEvent
};
constexpr SRow kRows[kTwilightRowCount] = {
    {"&Astronomical dawn:", Search::Dawn, kAstronomicalTwilight},
    {"&Nautical dawn:", Search::Dawn, kNauticalTwilight},
    {"Ci&vil dawn:", Search::Dawn, kCivilTwilight},
    {"Sun&rise:", Search::SunEvent, kRiseEvent},
    {"Sun &transit:", Search::SunEvent, kTransitEvent},
    {"Sun&set:", Search::SunEvent, kSetEvent},
    {"Civil &dusk:", Search::Dusk, kCivilTwilight},
    {"Nautical d&usk:", Search::Dusk, kNauticalTwilight},
    {"Astronomical dus&k:", Search::Dusk, kAstronomicalTwilight},
};

bool IsRow(int row)
{
    return row >= 0 && row < kTwilightRowCount;
}

} // namespace

QString TwilightRowLabel(int row)
{
    return IsRow(row) ? QString::fromLatin1(kRows[row].label) : QString();
}

QString TwilightReportLabel(int row)
{
    return TwilightRowLabel(row).remove(u'&');
}

STwilight ComputeTwilight(const COrbeluneDoc& doc, const CDateTime& date)
{
    const SDateTimePrefs prefs = doc.DateTimePrefs();
    STwilight twilight;
    twilight.date = date;
    twilight.dateText = Utf8(date.FormatDate(prefs));
    for (std::size_t k = 0; k < kTwilightRowCount; ++k) {
        const SRow& row = kRows[k];
        CDateTime& time = twilight.eventTimes[k];
        time = date;
        double angle = 0.0;
        bool found = false;
        switch (row.search) {
        case Search::Dawn:
            found = FindDawn(doc, time, row.kindOrEvent);
            break;
        case Search::Dusk:
            found = FindDusk(doc, time, row.kindOrEvent);
            break;
        case Search::SunEvent:
            found = FindSunRiseTransitSet(doc, time, row.kindOrEvent, &angle);
            break;
        }
        twilight.found[k] = found;
        if (!found)
            continue;
        QString text = Utf8(time.FormatTimeShort(prefs));
        if (row.search == Search::SunEvent) {
            text += row.kindOrEvent == kTransitEvent ? QStringLiteral(", at altitude ")
                                                     : QStringLiteral(", at azimuth ");
            text += Utf8(FormatDegrees(angle));
        }
        twilight.texts[k] = text;
    }
    return twilight;
}

QString TwilightReport(const COrbeluneDoc& doc, const STwilight& twilight)
{
    CTextReport report(kLabelWidth);
    report.AddTitle(QStringLiteral("Twilight"));
    report.AddRow(QStringLiteral("Date:"), twilight.dateText);
    report.EndBlock();
    for (int k = 0; k < kTwilightRowCount; ++k)
        report.AddRow(TwilightReportLabel(k), twilight.texts[static_cast<std::size_t>(k)]);
    report.EndBlock();
    report.AddPlaceBlock(doc);
    return report.Text();
}
