// Object paths on the chart: a line through the positions the document
// computed, a small cross at every n-th position and labels at some of the
// crosses. Drawing also stores where each position landed, which is all the
// path hit test looks at.

#include "PathLayer.h"

#include "AngleText.h"
#include "Angles.h"
#include "Constants.h"
#include "DateTimeText.h"
#include "LabelText.h"
#include "OrbeluneDoc.h"
#include "ChartContext.h"
#include "ChartProjector.h"
#include "QtColor.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

// Line width and half-size of a mark on paper, millimetres; on the screen 1
// and 4 pixels.
constexpr double kPaperLineMm = 0.2;
constexpr double kPaperMarkMm = 1.0;
constexpr int kScreenMarkHalfSize = 4;
// Points this many chart sizes beyond the chart's centre are not joined: a
// line to them would only be clipped away, and far enough out the
// projection's numbers grow without bound.
constexpr long long kAcceptedChartSizes = 10;

// The object's own colour in a scheme, or null for a kind without one.
const COLORREF* ObjectColors(const COrbeluneDoc& doc, const SPath& path)
{
    switch (path.objectType) {
    case PathObjectSolarSystem:
        return doc.GetBodyColors(path.objectIndex);
    case PathObjectAsteroid:
        return doc.m_asteroidsAsteroidColor;
    case PathObjectComet:
        return doc.m_cometsCometColor;
    default:
        return nullptr;
    }
}

bool IsMultiple(int i, int step)
{
    return step > 0 && i % step == 0;
}

} // namespace

QString PathLabelText(const COrbeluneDoc& doc, const SPath& path, int i)
{
    CDateTime local;
    local.m_kind = CDateTime::kUniversal;
    local.SetJulianDate(path.posJd[i]);
    local.ToLocal(doc.m_location.m_timeZone, doc.GetDstCorrection());
    const SDateTimePrefs prefs = doc.DateTimePrefs();

    QString text;
    if (path.labelDate)
        text = QString::fromStdString(local.FormatDate(prefs));
    if (path.labelTime) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::fromStdString(local.FormatTime(prefs));
    }
    if (path.labelMag)
        AppendLabelPart(text, QString::asprintf("%.2f", path.posMag[i]));
    if (path.labelDist) {
        if (path.objectType == PathObjectSolarSystem && path.objectIndex == kPathMoonIndex) {
            AppendLabelPart(text, MoonDistanceText(doc, path.posDist[i]));
        } else {
            AppendLabelPart(text, QString::asprintf("%.4f AU", path.posDist[i]));
        }
    }
    return text;
}

void DrawPaths(QPainter& painter, const SChartContext& chart, std::vector<SPathHitEntry>& hits)
{
    const COrbeluneDoc& doc = chart.doc;
    const bool printing = chart.schemes.printing;
    const bool blackAndWhite = chart.schemes.blackAndWhite;
    const ColorScheme scheme = chart.schemes.color;
    const int lineWidth = chart.PenWidth(kPaperLineMm);
    const int s = printing ? TruncToInt(kPaperMarkMm * chart.geometry.m_pixelsPerMm) : kScreenMarkHalfSize;
    const int cx = chart.Cx();
    const int cy = chart.Cy();
    const long long w = chart.Chart().width();
    const long long h = chart.Chart().height();
    const long long minX = cx - kAcceptedChartSizes * w, maxX = cx + kAcceptedChartSizes * w;
    const long long minY = cy - kAcceptedChartSizes * h, maxY = cy + kAcceptedChartSizes * h;
    hits.clear();

    for (const auto& held : doc.m_paths) {
        SPath& path = *held;
        const COLORREF* objectColors = ObjectColors(doc, path);
        COLORREF lineColor = doc.m_pathsPathColor[scheme];
        if (!printing && doc.m_pathsPathColorMode == 1 && objectColors)
            lineColor = objectColors[scheme];
        COLORREF labelColor = doc.m_pathsLabelColorMode == 1 ? lineColor : doc.m_pathsLabelColor[scheme];
        if (blackAndWhite)
            lineColor = labelColor = RGB(0, 0, 0);

        painter.save();
        painter.setPen(QPen(ToQColor(lineColor), lineWidth));
        int eWidth = 0;
        int halfEq = 0;
        if (path.labelEvery > 0) {
            const QFont font = chart.Font(doc.m_pathsLabelFont);
            painter.setFont(font);
            const QFontMetrics metrics(font, painter.device());
            eWidth = metrics.horizontalAdvance(QLatin1Char('e'));
            halfEq = metrics.height() / 2;
            painter.setBackgroundMode(Qt::TransparentMode);
        }
        // The label's offset from its position turns with the text.
        const double theta = 2.0 * kPi - path.labelAngle * kDegToRad;
        const double c = std::cos(theta);
        const double sn = std::sin(theta);
        const double a = s + eWidth;
        const double b = -halfEq;
        const int dx = TruncToInt(a * c - b * sn + 0.5);
        const int dy = TruncToInt(b * c + a * sn + 0.5);

        const int n = std::min(path.numPositions, kMaxPathPositions);
        bool penDown = false;
        QPoint previous;
        for (int i = 0; i < n; ++i) {
            double azimuth = path.posCoord1[i];
            double altitude = path.posCoord2[i];
            if (path.pathType == PathCoordsEquatorial)
                chart.projector.EquatorialToHorizontal(path.posCoord1[i], path.posCoord2[i], azimuth, altitude);
            if (altitude < chart.geometry.m_horizonAltitude && !doc.m_viewBelowHorizon) {
                penDown = false;
                continue;
            }
            QPoint p;
            const bool projected = path.pathType == PathCoordsEquatorial
                ? chart.projector.EquatorialToChart(path.posCoord1[i], path.posCoord2[i], p)
                : chart.projector.HorizontalToChart(path.posCoord1[i], path.posCoord2[i], p);
            if (!projected) {
                penDown = false;
                continue;
            }
            path.posScreenX[i] = p.x();
            path.posScreenY[i] = p.y();
            if (p.x() < minX || p.x() > maxX || p.y() < minY || p.y() > maxY) {
                penDown = false;
                continue;
            }
            if (penDown)
                painter.drawLine(previous, p);
            penDown = true;
            previous = p;
            hits.push_back({path.objectType, path.objectIndex, path.posJd[i], p.x(), p.y()});

            if (!IsMultiple(i, path.markEvery))
                continue;
            const int x = p.x();
            const int y = p.y();
            painter.drawLine(x - s, y, x + s, y);
            painter.drawLine(x, y - s, x, y + s);
            if (!IsMultiple(i, path.labelEvery))
                continue;
            const QString text = PathLabelText(doc, path, i);
            if (text.isEmpty())
                continue;
            painter.save();
            painter.setPen(ToQColor(labelColor));
            painter.translate(x + dx, y + dy);
            painter.rotate(-path.labelAngle);
            painter.drawText(QPoint(0, QFontMetrics(painter.font(), painter.device()).ascent()), text);
            painter.restore();
        }
        painter.restore();
    }
}
