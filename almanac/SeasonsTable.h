#pragma once

#include "DateTime.h"

#include <QString>
#include <QTimeZone>

#include <array>

class COrbeluneDoc;

// The beginnings of the four seasons of one year at the document's place:
// rows Spring, Summer, Fall and Winter. North of the equator (and on it) they
// are the March equinox, June solstice, September equinox and December
// solstice; south of it the September equinox, December solstice, March
// equinox and June solstice of the same year.
inline constexpr int kSeasonCount = 4;

struct SSeasons {
    int year = 1;
    // "%04d" of the year as people count it, with the era suffix before 1.
    QString yearText;
    std::array<QString, kSeasonCount> localText;
    std::array<QString, kSeasonCount> universalText;
    std::array<QString, kSeasonCount> julianDateText;
    // "%.2f days": the length of the season the row begins.
    std::array<QString, kSeasonCount> durationText;
    // Each event as local time, and the daylight-saving correction of its
    // own date that this local time is reckoned with.
    std::array<CDateTime, kSeasonCount> eventTimes;
    std::array<double, kSeasonCount> dstCorrections{};
};

// "Spring", "Summer", "Fall", "Winter".
QString SeasonName(int row);

// The seasons of the year of `date` (astronomical numbering). Local times
// take the daylight-saving state of each event's own date (AlmanacDates.h).
SSeasons ComputeSeasons(const COrbeluneDoc& doc, const CDateTime& date,
                        const QTimeZone& rules = QTimeZone::systemTimeZone());

// Moves `date` by whole years, normalised (29 February becomes 1 March);
// false, unchanged, when the year would leave the program's years.
bool StepYears(CDateTime& date, int years);

// The text report: the title, the year, then per season its heading, rule,
// local and universal time, Julian date and duration. No place, no instant.
QString SeasonsReport(const SSeasons& seasons);
