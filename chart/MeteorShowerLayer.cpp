// Meteor-shower radiants on the chart: an eight-ray glyph with an empty
// centre and an optional label. The pre-pass fills the radiant hit list, so a
// radiant that is not drawn cannot be pointed at either.

#include "MeteorShowerLayer.h"

#include "Angles.h"
#include "DateTime.h"
#include "LabelText.h"
#include "MeteorShower.h"
#include "OrbeluneDoc.h"
#include "ChartContext.h"
#include "ChartProjector.h"
#include "QtColor.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The glyph's pen on paper, millimetres.
constexpr double kPaperPenMm = 0.25;

// Julian date of 0:00 universal time of a day of the year, plus `hours`.
double DayStart(int year, int month, int day, int hours)
{
    CDateTime date;
    date.m_kind = CDateTime::kUniversal;
    date.m_year = year;
    date.m_month = month;
    date.m_day = day;
    date.m_hour = hours; // 24 carries into the next day
    return date.GetJulianDate();
}

} // namespace

bool IsMeteorShowerActive(const CMeteorShower& shower, const CDateTime& ut)
{
    const double start = DayStart(ut.m_year, shower.m_beginMonth, shower.m_beginDay, 0);
    const double end = DayStart(ut.m_year, shower.m_endMonth, shower.m_endDay, 24);
    const double now = ut.GetJulianDate();
    if (end > start)
        return start <= now && now <= end;
    return now >= start || now <= end;
}

QString MeteorShowerLabel(const CMeteorShower& shower, bool withName, bool withAbbrev, bool withDates,
                          bool dayFirst)
{
    QString text;
    if (withName)
        AppendLabelPart(text, shower.m_name);
    if (withAbbrev)
        AppendLabelPart(text, shower.m_abbrev);
    if (withDates) {
        // Always "/" and "-", whatever the locale's separators.
        const char* format = "%02d/%02d-%02d/%02d, %02d/%02d";
        if (dayFirst)
            AppendLabelPart(text, QString::asprintf(format, shower.m_beginDay, shower.m_beginMonth, shower.m_endDay,
                                     shower.m_endMonth, shower.m_maxDay, shower.m_maxMonth));
        else
            AppendLabelPart(text, QString::asprintf(format, shower.m_beginMonth, shower.m_beginDay, shower.m_endMonth,
                                     shower.m_endDay, shower.m_maxMonth, shower.m_maxDay));
    }
    return text;
}

void PrepareMeteorShowers(const SChartContext& chart, SHitList<SHitEntry>& hits)
{
    hits.count = 0;
    const COrbeluneDoc& doc = chart.doc;
    if (!doc.m_showMeteorShowers)
        return;
    const int r = chart.SymbolRadius();
    // Radiants up to one chart size beyond the edge still get an entry: their
    // rays and labels may reach into the chart.
    const int cx = chart.Cx();
    const int cy = chart.Cy();
    const long long w = chart.Chart().width();
    const long long h = chart.Chart().height();
    const int count = std::min(doc.m_meteorShowerCount, static_cast<int>(doc.m_meteorShowers.size()));
    for (int i = 0; i < count; ++i) {
        const CMeteorShower& shower = doc.m_meteorShowers[static_cast<std::size_t>(i)];
        if (doc.m_meteorShowersShowerSel == 1 && !IsMeteorShowerActive(shower, doc.m_universalTime))
            continue;
        QPoint p;
        if (!chart.projector.ToChart(shower.m_raOfDate, shower.m_decOfDate, p))
            continue;
        if (p.x() < cx - w || p.x() > cx + w || p.y() < cy - h || p.y() > cy + h)
            continue;
        if (!hits.Add({i, p.x(), p.y(), r}))
            return;
    }
}

void DrawMeteorShowerRadiant(QPainter& painter, const SChartContext& chart, const SHitEntry& e)
{
    const COrbeluneDoc& doc = chart.doc;
    if (e.index < 0 || e.index >= static_cast<int>(doc.m_meteorShowers.size()))
        return;
    const CMeteorShower& shower = doc.m_meteorShowers[static_cast<std::size_t>(e.index)];
    const int x = e.x;
    const int y = e.y;
    const int r = e.radius;
    const int h = r / 2;

    painter.save();
    painter.setPen(QPen(ToQColor(chart.Color(doc.m_meteorShowersMeteorShowerColor)), chart.PenWidth(kPaperPenMm)));
    painter.setBrush(Qt::NoBrush);
    // Eight rays from h to r off the centre, counter-clockwise from the right;
    // the centre stays empty so that the radiant's star shows through.
    const QLine rays[8] = {
        {x + h, y, x + r, y},         {x + h, y - h, x + r, y - r}, {x, y - h, x, y - r},
        {x - h, y - h, x - r, y - r}, {x - h, y, x - r, y},         {x - h, y + h, x - r, y + r},
        {x, y + h, x, y + r},         {x + h, y + h, x + r, y + r},
    };
    painter.drawLines(rays, 8);

    if (doc.m_meteorShowersLabels) {
        const QString text = MeteorShowerLabel(shower, doc.m_meteorShowersLabelName, doc.m_meteorShowersLabelAbbrev,
                                               doc.m_meteorShowersLabelDates, doc.m_prefsDateFormat == 1);
        if (!text.isEmpty()) {
            const QFont font = chart.Font(doc.m_meteorShowersLabelFont);
            painter.setFont(font);
            const QFontMetrics metrics(font, painter.device());
            painter.setBackgroundMode(Qt::TransparentMode);
            painter.setPen(ToQColor(chart.Color(doc.m_meteorShowersLabelColor)));
            painter.drawText(QPoint(x + metrics.horizontalAdvance(QLatin1Char('e')) + r,
                                    y - metrics.height() / 2 + metrics.ascent()),
                             text);
        }
    }
    painter.restore();
}
