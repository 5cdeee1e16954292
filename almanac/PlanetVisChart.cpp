#include "PlanetVisChart.h"

#include "Angles.h"
#include "ChartTypes.h"
#include "DeltaT.h"
#include "DocEvents.h"
#include "EventSearch.h"
#include "InterpolateColor.h"
#include "ObjectEvents.h"
#include "OrbeluneDoc.h"
#include "QtColor.h"
#include "Sun.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHoursPerDay = 24.0;
constexpr double kMinutesPerHour = 60.0;
constexpr double kSecondsPerHour = 3600.0;

// The twilight bands' colours lie this far from the day colour towards the
// night colour: the Sun's depth at the middle of each band over a night
// that begins at -17.5 degrees (radians).
constexpr double kTwilightColorTotal = -0.30543261909900765;      // -17.5 degrees
constexpr double kAstronomicalColorDepth = -0.20943951023931953;  // -12 degrees
constexpr double kNauticalColorDepth = -0.10471975511965977;      // -6 degrees
constexpr double kCivilColorDepth = -0.05672320068981571;         // -3.25 degrees

// A bar is three lines thick; a tick runs from 4 pixels above its bar to 5
// below.
constexpr double kTickAbove = 4.0;
constexpr double kTickBelow = 5.0;

double EventHours(bool found, const CDateTime& time)
{
    if (!found)
        return kNoEventHour;
    return time.m_hour + time.m_minute / kMinutesPerHour + time.m_second / kSecondsPerHour;
}

// The Sun's true altitude at 12:00 local time of the date, and the depth of
// its centre at sunrise.
void NoonSun(const COrbeluneDoc& doc, const CDateTime& date, double& altitude, double& sunriseDepth)
{
    const SEventContext context = doc.EventContext();
    CDateTime noon{CDateTime::kLocal, date.m_year, date.m_month, date.m_day, 12, 0, 0};
    noon.ToUniversal(context.location.m_timeZone, context.dstCorrection);
    const double jd = noon.GetJulianDate();
    SSun sun;
    SunApparentPosition(sun, jd, jd + DeltaT(jd), context.location);
    const double latitude = context.location.m_latitude;
    const double hourAngle = sun.m_siderealTime - sun.m_topocentricRa;
    altitude = ClampedAsin(std::sin(latitude) * std::sin(sun.m_topocentricDec)
                           + std::cos(latitude) * std::cos(sun.m_topocentricDec) * std::cos(hourAngle));
    sunriseDepth = EventRefractionTerm(context) - sun.m_diameter / 2.0;
}

// One segment of a body's bar, three lines thick.
void DrawBar(QPainter& painter, double xa, double xb, double y)
{
    for (int dy = -1; dy <= 1; ++dy)
        painter.drawLine(QLineF(xa, y + dy, xb, y + dy));
}

void DrawTick(QPainter& painter, double x, double y)
{
    painter.drawLine(QLineF(x, y - kTickAbove, x, y + kTickBelow));
}

double RowY(const QRectF& plot, int row)
{
    return plot.top() + plot.height() / kAlmanacBodyCount * (row + 0.5);
}

void DrawBodyLabels(QPainter& painter, const QRectF& plot, const SVisibilityStyle& style)
{
    const QFontMetricsF metrics(style.font);
    const QSizeF w = metrics.size(0, QStringLiteral("W"));
    double nameWidth = 0.0;
    for (int i = 0; i < kAlmanacBodyCount; ++i)
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(AlmanacBodyName(i)));
    painter.setPen(style.text);
    for (int i = 0; i < kAlmanacBodyCount; ++i) {
        const double y = RowY(plot, i);
        painter.drawLine(QLineF(plot.left() - w.height() / 2.0, y, plot.left(), y));
        const QString name = AlmanacBodyName(i);
        const QRectF box(plot.left() - w.width() - nameWidth, y - metrics.height() / 2.0,
                         metrics.horizontalAdvance(name), metrics.height());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, name);
    }
}

void DrawHourScale(QPainter& painter, const QRectF& plot, const SVisibilityStyle& style)
{
    const QFontMetricsF metrics(style.font);
    const double hW = metrics.size(0, QStringLiteral("W")).height();
    painter.setPen(style.text);
    for (int h = 0; h <= 24; ++h) {
        const double x = std::min(VisibilityHourX(plot, h), plot.right() - 1.0);
        painter.drawLine(QLineF(x, plot.bottom(), x, plot.bottom() + hW / 2.0));
        const QString label = VisibilityHourLabel(h, style.timeFormat);
        const double width = metrics.horizontalAdvance(label);
        painter.drawText(QRectF(x - width / 2.0, plot.bottom() + hW, width, metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop, label);
    }
    const double width = metrics.horizontalAdvance(style.dateText);
    const double x = plot.left() + plot.width() * 0.5;
    painter.drawText(QRectF(x - width / 2.0, plot.bottom() + 2.5 * hW, width, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, style.dateText);
}

void DrawBands(QPainter& painter, const QRectF& plot, const SVisibilityEvents& events,
               const SVisibilityStyle& style)
{
    // Inside the frame line.
    const QRectF inner = plot.adjusted(1.0, 1.0, -1.0, -1.0);
    auto fill = [&](double start, double end, COLORREF color) {
        const double xa = inner.left() + inner.width() * start / kHoursPerDay;
        const double xb = inner.left() + inner.width() * end / kHoursPerDay;
        painter.fillRect(QRectF(xa, inner.top(), xb - xa, inner.height()), ToQColor(color));
    };
    fill(0.0, kHoursPerDay, style.night);
    const struct {
        double dawn;
        double dusk;
        double depth;
        COLORREF color;
    } bands[] = {
        {events.astronomicalDawn, events.astronomicalDusk, kAstronomicalTwilightAltitude, style.astronomical},
        {events.nauticalDawn, events.nauticalDusk, kNauticalTwilightAltitude, style.nautical},
        {events.civilDawn, events.civilDusk, kCivilTwilightAltitude, style.civil},
        {events.sunrise, events.sunset, events.sunriseDepth, style.day},
    };
    for (const auto& band : bands) {
        SHourSpan spans[2];
        const int count = VisibilityBandSpans(band.dawn, band.dusk, band.depth, events.noonSunAltitude, spans);
        for (int i = 0; i < count; ++i)
            fill(spans[i].start, spans[i].end, band.color);
    }
}

void DrawBodyBars(QPainter& painter, const QRectF& plot, const SVisibilityEvents& events,
                  const SVisibilityStyle& style)
{
    for (std::size_t i = 0; i < kAlmanacBodyCount; ++i) {
        painter.setPen(ToQColor(style.bodies[i]));
        const double y = RowY(plot, static_cast<int>(i));
        const double rise = events.rise[i];
        const double transit = events.transit[i];
        const double set = events.set[i];
        const bool hasRise = rise >= 0.0;
        const bool hasSet = set >= 0.0;
        const double left = plot.left();
        const double right = plot.right();
        if (!hasRise && !hasSet) {
            if (transit >= 0.0)
                DrawBar(painter, left, right, y);
        } else if (!hasRise) {
            DrawBar(painter, left, VisibilityHourX(plot, set), y);
        } else if (!hasSet) {
            DrawBar(painter, VisibilityHourX(plot, rise), right, y);
        } else if (set > rise) {
            DrawBar(painter, VisibilityHourX(plot, rise), VisibilityHourX(plot, set), y);
        } else if (set < rise) {
            DrawBar(painter, left, VisibilityHourX(plot, set), y);
            DrawBar(painter, VisibilityHourX(plot, rise), right, y);
        }
        if (hasRise)
            DrawTick(painter, VisibilityHourX(plot, rise), y);
        if (transit >= 0.0)
            DrawTick(painter, VisibilityHourX(plot, transit), y);
        if (hasSet)
            DrawTick(painter, VisibilityHourX(plot, set), y);
    }
}

} // namespace

SVisibilityEvents ComputeVisibilityEvents(const COrbeluneDoc& doc, const CDateTime& date)
{
    SVisibilityEvents events;
    events.date = date;
    const auto dawn = [&](int kind) {
        CDateTime time = date;
        return EventHours(FindDawn(doc, time, kind), time);
    };
    const auto dusk = [&](int kind) {
        CDateTime time = date;
        return EventHours(FindDusk(doc, time, kind), time);
    };
    const auto sun = [&](int event) {
        CDateTime time = date;
        return EventHours(FindSunRiseTransitSet(doc, time, event), time);
    };
    events.astronomicalDawn = dawn(kAstronomicalTwilight);
    events.nauticalDawn = dawn(kNauticalTwilight);
    events.civilDawn = dawn(kCivilTwilight);
    events.sunrise = sun(kRiseEvent);
    events.sunset = sun(kSetEvent);
    events.civilDusk = dusk(kCivilTwilight);
    events.nauticalDusk = dusk(kNauticalTwilight);
    events.astronomicalDusk = dusk(kAstronomicalTwilight);
    for (std::size_t i = 0; i < kAlmanacBodyCount; ++i) {
        const SObjectRef body{ObjectSolarSystem, static_cast<int>(i)};
        double* targets[3] = {&events.rise[i], &events.transit[i], &events.set[i]};
        for (int event = 0; event < 3; ++event) {
            CDateTime time = date;
            *targets[event] = EventHours(FindObjectEvent(doc, time, body, event), time);
        }
    }
    NoonSun(doc, date, events.noonSunAltitude, events.sunriseDepth);
    return events;
}

SVisibilityStyle VisibilityStyleOf(const COrbeluneDoc& doc, bool nightVision, const QFont& font,
                                   const QColor& face, const QColor& text)
{
    const int scheme = nightVision ? ColorSchemeNightVision : ColorSchemeScreen;
    SVisibilityStyle style;
    style.font = font;
    style.face = face;
    style.text = text;
    style.nowLine = nightVision ? QColor(255, 0, 0) : QColor(255, 255, 255);
    style.night = doc.m_backgroundNightColor[scheme];
    style.day = doc.m_backgroundDayColor[scheme];
    style.astronomical = InterpolateColor(style.day, style.night, kAstronomicalColorDepth, kTwilightColorTotal);
    style.nautical = InterpolateColor(style.day, style.night, kNauticalColorDepth, kTwilightColorTotal);
    style.civil = InterpolateColor(style.day, style.night, kCivilColorDepth, kTwilightColorTotal);
    for (std::size_t i = 0; i < kAlmanacBodyCount; ++i) {
        const COLORREF* colors = doc.GetBodyColors(static_cast<int>(i));
        style.bodies[i] = colors != nullptr ? colors[scheme] : 0;
    }
    style.timeFormat = doc.m_prefsTimeFormat;
    return style;
}

QRectF VisibilityPlotRect(const QRectF& frame, const SVisibilityStyle& style)
{
    const QFontMetricsF metrics(style.font);
    double nameWidth = 0.0;
    for (int i = 0; i < kAlmanacBodyCount; ++i)
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(AlmanacBodyName(i)));
    const QSizeF w = metrics.size(0, QStringLiteral("W"));
    const double labelWidth = metrics.horizontalAdvance(style.timeFormat == 0 ? QStringLiteral("M")
                                                                                : QStringLiteral("24"));
    const double left = frame.left() + style.marginX + nameWidth + w.width();
    const double top = frame.top() + style.marginY;
    const double right = frame.right() - labelWidth / 2.0 - style.marginX;
    const double bottom = frame.bottom() - 3.5 * w.height() - style.marginY;
    return QRectF(QPointF(left, top), QPointF(std::max(left, right), std::max(top, bottom)));
}

QString VisibilityHourLabel(int hour, int timeFormat)
{
    if (timeFormat != 0)
        return QString::number(hour);
    if (hour == 0 || hour == 24)
        return QStringLiteral("M");
    if (hour == 12)
        return QStringLiteral("N");
    return QString::number(hour > 12 ? hour - 12 : hour);
}

double VisibilityHourX(const QRectF& plot, double hours)
{
    return plot.left() + plot.width() * hours / kHoursPerDay;
}

bool VisibilityHourAt(const QRectF& plot, double x, double y, double& hours)
{
    if (!(plot.width() > 0.0) || x < plot.left() || x >= plot.right() || y < plot.top() || y >= plot.bottom())
        return false;
    hours = (x - plot.left()) * kHoursPerDay / plot.width();
    return true;
}

int VisibilityBandSpans(double dawn, double dusk, double depth, double noonSunAltitude, SHourSpan spans[2])
{
    const bool hasDawn = dawn >= 0.0;
    const bool hasDusk = dusk >= 0.0;
    if (!hasDawn && !hasDusk) {
        // The Sun never crosses the depth: all day above it, or all day below.
        if (noonSunAltitude <= depth)
            return 0;
        spans[0] = {0.0, kHoursPerDay};
        return 1;
    }
    if (hasDawn && hasDusk && dusk < dawn) {
        spans[0] = {0.0, dusk};
        spans[1] = {dawn, kHoursPerDay};
        return 2;
    }
    spans[0] = {hasDawn ? dawn : 0.0, hasDusk ? dusk : kHoursPerDay};
    return 1;
}

void PaintVisibilityChart(QPainter& painter, const QRectF& frame, const SVisibilityEvents& events,
                          const SVisibilityStyle& style, double nowHours)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(style.font);
    const QRectF plot = VisibilityPlotRect(frame, style);
    painter.fillRect(frame, style.face);
    painter.setPen(style.text);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    DrawBodyLabels(painter, plot, style);
    DrawHourScale(painter, plot, style);
    DrawBands(painter, plot, events, style);
    DrawBodyBars(painter, plot, events, style);
    painter.setPen(style.nowLine);
    const double x = VisibilityHourX(plot, nowHours);
    painter.drawLine(QLineF(x, plot.top(), x, plot.bottom()));
    painter.restore();
}
