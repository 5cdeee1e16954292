#include "PlanetEventsTable.h"

#include "ChartTypes.h"
#include "ObjectEvents.h"
#include "ObjectText.h"
#include "OrbeluneDoc.h"
#include "TextReport.h"

namespace {

constexpr int kLabelWidth = 23;
constexpr int kColumnWidth = 10;
const char* const kEventLabels[3] = {"Rise:", "Transit:", "Set:"};

} // namespace

SPlanetEvents ComputePlanetEvents(const COrbeluneDoc& doc, const CDateTime& date)
{
    const SDateTimePrefs prefs = doc.DateTimePrefs();
    SPlanetEvents events;
    events.date = date;
    events.dateText = Utf8(date.FormatDate(prefs));
    for (int body = 0; body < kAlmanacBodyCount; ++body) {
        for (int event = 0; event < 3; ++event) {
            CDateTime time = date;
            if (FindObjectEvent(doc, time, SObjectRef{ObjectSolarSystem, body}, event))
                events.cells[static_cast<std::size_t>(body)][static_cast<std::size_t>(event)] =
                    Utf8(time.FormatTimeShort(prefs));
        }
    }
    return events;
}

QString PlanetEventsReport(const COrbeluneDoc& doc, const SPlanetEvents& events)
{
    const std::vector<int> widths{kColumnWidth, kColumnWidth};
    CTextReport report(kLabelWidth);
    report.AddTitle(QStringLiteral("Planet Events"));
    report.AddRow(QStringLiteral("Date:"), events.dateText);
    report.EndBlock();
    for (std::size_t left = 0; left < kAlmanacBodyCount; left += 2) {
        const int l = static_cast<int>(left);
        report.AddColumnHeadings({AlmanacBodyName(l), AlmanacBodyName(l + 1)}, widths);
        report.AddColumnUnderline(widths);
        for (std::size_t event = 0; event < 3; ++event)
            report.AddColumnRow(QString::fromLatin1(kEventLabels[event]),
                                {events.cells[left][event], events.cells[left + 1][event]}, widths);
        report.EndBlock();
    }
    report.AddPlaceBlock(doc);
    return report.Text();
}
