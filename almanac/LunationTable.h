#pragma once

#include "DateTime.h"

#include <QString>
#include <QTimeZone>

#include <array>

class COrbeluneDoc;

// The four principal phases of one lunation: new moon, first quarter, full
// moon, last quarter, in time order.
inline constexpr int kPhaseCount = 4;

struct SLunation {
    // The lunation's number in the count that began with the new moon of
    // 1923 January 17 (lunation 1).
    int number = 0;
    QString numberText;
    std::array<QString, kPhaseCount> localText;
    std::array<QString, kPhaseCount> universalText;
    std::array<QString, kPhaseCount> julianDateText;
    // Each phase as local time, and the daylight-saving correction of its own
    // date that this local time is reckoned with.
    std::array<CDateTime, kPhaseCount> eventTimes;
    std::array<double, kPhaseCount> dstCorrections{};
    // The phases' instants, universal Julian dates.
    std::array<double, kPhaseCount> julianDates{};
};

// "New moon", "First quarter", "Full moon", "Last quarter".
QString PhaseName(int row);

// The number of the lunation whose new moon falls at the Julian ephemeris
// date `newMoonJde`: the new moons counted from the one of 1923 January 17,
// rounded to the nearest whole lunation (floor of the count plus one half),
// so that the number always belongs to that new moon, before 1923 too.
int LunationNumberOfNewMoon(double newMoonJde);

// The lunation `offset` lunations away from the one of `baseJde` (Julian
// ephemeris date; the lunation whose mean new moon falls from about 24 days
// before to 5 days after it), its phases as local time at the document's
// place and zone, each with the daylight-saving state of its own date.
SLunation ComputeLunation(const COrbeluneDoc& doc, double baseJde, int offset,
                          const QTimeZone& rules = QTimeZone::systemTimeZone());

// Whether every phase of that lunation lies within the program's years.
bool IsAlmanacLunation(double baseJde, int offset);

// The text report: the title, the lunation number, the four phases with their
// heading, rule and times, then the document's place.
QString LunationReport(const COrbeluneDoc& doc, const SLunation& lunation);
