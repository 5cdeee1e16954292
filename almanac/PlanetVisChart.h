#pragma once

#include "AlmanacBodies.h"
#include "Color.h"
#include "DateTime.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <array>

class COrbeluneDoc;
class QPainter;

// The planet visibility chart: 24 hours of one date across, the night,
// twilight and day bands behind, and one bar per body over the hours it
// stands above the horizon, with ticks at its rise, transit and set. This
// file computes the events and draws the chart onto any QPainter, in
// floating point, so that any width (a few pixels included) maps the day
// evenly; the dialog (PlanetVisDlg.h) only shows and steps it.

// An hour of the day whose event does not happen.
inline constexpr double kNoEventHour = -1.0;

// The day's events, local clock hours (0 to 24) on the charted date.
struct SVisibilityEvents {
    CDateTime date;
    // The Sun's: dawn and dusk of the three twilights, sunrise and sunset.
    double astronomicalDawn = kNoEventHour;
    double nauticalDawn = kNoEventHour;
    double civilDawn = kNoEventHour;
    double sunrise = kNoEventHour;
    double sunset = kNoEventHour;
    double civilDusk = kNoEventHour;
    double nauticalDusk = kNoEventHour;
    double astronomicalDusk = kNoEventHour;
    // The Sun's true altitude at noon (radians): on a day without a dawn
    // and a dusk of some kind, it tells whether the Sun stays above that
    // depth all day (polar day) or below it (polar night).
    double noonSunAltitude = 0.0;
    // The altitude of the Sun's centre at sunrise and sunset (radians).
    double sunriseDepth = 0.0;
    std::array<double, kAlmanacBodyCount> rise{};
    std::array<double, kAlmanacBodyCount> transit{};
    std::array<double, kAlmanacBodyCount> set{};
};

// The 38 searches on the calendar date of `date`, and the Sun at noon.
SVisibilityEvents ComputeVisibilityEvents(const COrbeluneDoc& doc, const CDateTime& date);

// How the chart looks.
struct SVisibilityStyle {
    QFont font;
    // The window's face and text colours (frame, names, hour scale).
    QColor face;
    QColor text;
    // The current-time line: white, or red in night vision.
    QColor nowLine;
    // The bands: night and day from the chart's background colours, the
    // twilights between them.
    COLORREF night = 0;
    COLORREF astronomical = 0;
    COLORREF nautical = 0;
    COLORREF civil = 0;
    COLORREF day = 0;
    std::array<COLORREF, kAlmanacBodyCount> bodies{};
    // The preferences' time format: 0 twelve-hour (hours M, 1 ... 11, N,
    // 1 ... 11, M), else twenty-four-hour (0 to 24).
    int timeFormat = 1;
    // The date under the hour scale.
    QString dateText;
    // Seven dialog units across and down, in pixels: the chart's margins.
    double marginX = 10.0;
    double marginY = 10.0;
};

// The style from the document's colour scheme (screen, or night vision while
// `nightVision` is set), with the window's font, face and text colours.
SVisibilityStyle VisibilityStyleOf(const COrbeluneDoc& doc, bool nightVision, const QFont& font,
                                   const QColor& face, const QColor& text);

// The plot rectangle inside the chart's frame: room for the names at the
// left, half an hour label at the right and the hour scale and date below.
QRectF VisibilityPlotRect(const QRectF& frame, const SVisibilityStyle& style);

// The x of an hour of the day (0 to 24) on the plot.
double VisibilityHourX(const QRectF& plot, double hours);
// The hour of the day at a point: false outside the plot (left and top edges
// inside, right and bottom outside) and for a plot without width.
bool VisibilityHourAt(const QRectF& plot, double x, double y, double& hours);

// The hours of a band: the Sun above `depth` (radians; the day band's is
// that of sunrise) between its dawn and its dusk at that depth. Writes up to
// two spans [start, end] and returns how many. A missing dawn starts the band
// at 0, a missing dusk ends it at 24; a dusk before the dawn (the Sun dips
// below the depth for a while around midnight) gives the two ends of the
// day; without either, the band covers the whole day when the Sun stays
// above the depth all day, and nothing when it stays below.
struct SHourSpan {
    double start = 0.0;
    double end = 0.0;
};
int VisibilityBandSpans(double dawn, double dusk, double depth, double noonSunAltitude, SHourSpan spans[2]);

// The label of hour h (0 to 24) of the scale: "0" to "24" on the 24-hour
// clock; on the 12-hour clock "M", "1" ... "11", "N", "1" ... "11", "M".
QString VisibilityHourLabel(int hour, int timeFormat);

// Draws the whole chart over `frame`; `nowHours` places the current-time line.
void PaintVisibilityChart(QPainter& painter, const QRectF& frame, const SVisibilityEvents& events,
                          const SVisibilityStyle& style, double nowHours);
