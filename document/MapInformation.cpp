/*
 * Builds the Map Information dialog's texts and the plain-text report its Copy button makes.
 * MapInformationTexts fills sixteen strings from the document's place and time and the rendered
 * centre, in the same index order as kLabels. MapInformationReport pairs each string with the
 * label of the same index and groups them by the index ranges in kGroups. FormatDeltaTSeconds
 * supplies the Delta T line.
 */
#include "MapInformation.h"

#include "AngleText.h"
#include "ConstellationZones.h"
#include "Constants.h"
#include "DateTimeText.h"
#include "DeltaT.h"
#include "DocFormats.h"
#include "OrbeluneDoc.h"

#include <cstdio>

namespace {

// Report labels and headings start their text in this column.
constexpr int kLabelWidth = 30;
// Hyphens under a heading.
constexpr int kRuleLength = 48;

// Index k labels texts[k], so this order must match the list in MapInformationTexts entry for
// entry.
constexpr const char* kLabels[kMapInfoLineCount] = {
    "Location name:", "Location coordinates:", "Time zone:", "Elevation:",
    "Local time:", "Universal time:", "Julian date:", "Sidereal time:", "ΔT:",
    "Field of view:", "Magnitude limit:", "Equatorial coordinates:",
    "Horizontal coordinates:", "Ecliptic coordinates:", "Galactic coordinates:",
    "Constellation:",
};

// The report's three groups: heading and first line of each.
struct SGroup {
    const char* heading;
    int first;
    // One past the group's last line; the ranges 0–4, 4–9 and 9–16 meet end to start, so every
    // line is printed once.
    int end;
};
constexpr SGroup kGroups[] = {
    { "Location", 0, 4 },
    { "Time", 4, 9 },
    { "View", 9, kMapInfoLineCount },
};

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

QString FormatDeltaTSeconds(double seconds)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9f", seconds);
    const QString text = QString::fromLatin1(buffer);
    // The sign is stripped before grouping so that it never counts as a digit.
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return text + u's';
    const bool negative = text.startsWith(u'-');
    const QString digits = text.mid(negative ? 1 : 0, point - (negative ? 1 : 0));
    QString result = negative ? QStringLiteral("-") : QString();
    for (qsizetype k = 0; k < digits.size(); ++k) {
        // A comma goes before each remaining run of three digits counted from the right:
        // "1234.5678" gives "1,234", then ".56" and "s" make "1,234.56s".
        if (k > 0 && (digits.size() - k) % 3 == 0)
            result += u',';
        result += digits[k];
    }
    // Taking the point and two digits cuts the nine-decimal text rather than rounding it.
    return result + text.mid(point, 3) + u's';
}

SMapInfoTexts MapInformationTexts(const COrbeluneDoc& doc, const SMapCentre& centre)
{
    const SDateTimePrefs prefs = doc.DateTimePrefs();
    const CLocation& place = doc.m_location;
    char magnitude[64];
    // %g drops trailing zeros, so 6.5 gives "6.5" rather than "6.500000".
    std::snprintf(magnitude, sizeof magnitude, "%g", doc.m_viewMagLim);
    return {
        Utf8(place.m_name),
        FormatLocationCoords(doc),
        Utf8(FormatGmtOffset(place.m_timeZone)),
        Utf8(FormatElevation(place.m_elevationUnit, place.m_elevation)),
        Utf8(doc.m_localTime.FormatDateTime(prefs)),
        Utf8(doc.m_universalTime.FormatDateTime(prefs)),
        FormatJulianDate(doc),
        FormatSiderealTime(doc),
        FormatDeltaTSeconds(DeltaT(doc.m_jd) * kSecondsPerDay),
        Utf8(FormatDms(0, doc.m_viewFov)),
        QString::fromLatin1(magnitude),
        Utf8(FormatRaDec(centre.ra, centre.dec)),
        Utf8(FormatAzAlt(centre.azimuth, centre.altitude)),
        Utf8(FormatLonLat(centre.eclipticLon, centre.eclipticLat)),
        Utf8(FormatLonLat(centre.galacticLon, centre.galacticLat)),
        GetConstellationNameAt(doc.m_jde, centre.ra, centre.dec),
    };
}

QString MapInformationLabel(int line)
{
    // An index outside the sixteen lines gives an empty label.
    if (line < 0 || line >= kMapInfoLineCount)
        return {};
    return QString::fromUtf8(kLabels[line]);
}

QString MapInformationReport(const SMapInfoTexts& texts)
{
    const QString newLine = QStringLiteral("\r\n");
    const QString indent(kLabelWidth, u' ');
    const QString rule = indent + QString(kRuleLength, u'-');
    QString report = QStringLiteral("Map Information") + newLine;
    for (const SGroup& group : kGroups) {
        // The heading starts in the label column with its rule under it.
        report += newLine + indent + QString::fromLatin1(group.heading) + newLine + rule + newLine;
        for (int line = group.first; line < group.end; ++line)
            report += MapInformationLabel(line).leftJustified(kLabelWidth, u' ')
                + texts[static_cast<std::size_t>(line)] + newLine;
    }
    return report;
}
