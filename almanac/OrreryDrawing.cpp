/*
 * Paints the orrery with QPainter. OrreryStyleOf turns the document's colour and font settings
 * into a style. RenderOrrery fits the model's scale to the rectangle, builds a camera from the
 * model's angles, and draws the ground, the axes, the orbit curves and the bodies in that order,
 * so each layer covers the one before it. The helpers share the camera functor, which projects
 * model points at the model's scale and axis points at a scale of one. The whole picture's painter
 * state is saved and restored, and each helper that changes the font saves its own.
 */
#include "OrreryDrawing.h"

#include "Constants.h"
#include "OrbeluneDoc.h"
#include "QtColor.h"
#include "QtFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The axes reach this share of the smaller half side, whatever the scale.
constexpr double kAxisShare = 0.8;
// A body's dot, pixels across.
constexpr double kDotDiameter = 5.0;
// Names start this many pixels after a letter's width right of their point.
constexpr double kLabelGap = 3.0;

// Indexed first by axis (0 X, 1 Y, 2 Z), then by end: column 0 names the positive end and column 1
// the negative end.
const char* const kAxisLabels[3][2] = {
    {"Vernal equinox", "Autumnal equinox"},
    {"Summer solstice", "Winter solstice"},
    {"North ecliptic pole", "South ecliptic pole"},
};

// Holds the projection parameters so the draw helpers can project with one call: angles in
// radians, scale in pixels per AU.
struct SOrreryCamera {
    QPointF centre;
    double scale = 1.0;
    double inclination = 0.0;
    double azimuth = 0.0;

    // Takes an explicit scale so the axes, whose lengths are already in pixels, can be projected
    // at 1.0 while bodies and curves use the model's scale.
    QPointF operator()(double x, double y, double z, double pointScale) const
    {
        return ProjectOrreryPoint(x, y, z, centre, pointScale, inclination, azimuth);
    }
    QPointF operator()(const SOrreryPoint& p) const { return (*this)(p.x, p.y, p.z, scale); }
};

// A name with its left edge a letter and a gap right of the point and its
// middle at the point's height.
void DrawLabel(QPainter& painter, const QPointF& at, const QString& text, const QFontMetricsF& metrics)
{
    const double we = metrics.horizontalAdvance(QStringLiteral("e"));
    const double hq = metrics.height();
    // The baseline sits half a line height above the point plus the ascent, which puts the text's
    // vertical middle on the point; the text starts one "e" width plus the gap to the right.
    painter.drawText(QPointF(at.x() + we + kLabelGap, at.y() - hq / 2.0 + metrics.ascent()), text);
}

void DrawAxes(QPainter& painter, const QRectF& rect, const SOrreryCamera& project, const COrreryModel& model,
              const SOrreryStyle& style)
{
    painter.save();
    painter.setFont(style.axisLabelFont);
    // Metrics are taken on the painter's device so text widths match the resolution actually drawn
    // on.
    const QFontMetricsF metrics(style.axisLabelFont, painter.device());
    // Example: an 800 by 600 rectangle gives 0.8 × 300 = 240 pixels from the centre to each end,
    // whatever the zoom.
    const double length = kAxisShare * std::min(rect.width() / 2.0, rect.height() / 2.0);
    QPen pen(style.axis, 1.0, Qt::DotLine);
    for (int axis = 0; axis < 3; ++axis) {
        // Unit vector along the current axis; axis 1 gives (0, 1, 0).
        const double e[3] = {axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0};
        const QPointF plus = project(e[0] * length, e[1] * length, e[2] * length, 1.0);
        const QPointF minus = project(-e[0] * length, -e[1] * length, -e[2] * length, 1.0);
        painter.setPen(pen);
        painter.drawLine(plus, minus);
        if (model.m_labels) {
            painter.setPen(style.axisLabel);
            DrawLabel(painter, plus, QString::fromLatin1(kAxisLabels[axis][0]), metrics);
            DrawLabel(painter, minus, QString::fromLatin1(kAxisLabels[axis][1]), metrics);
        }
    }
    painter.restore();
}

void DrawOrbits(QPainter& painter, const SOrreryCamera& project, const COrreryModel& model, const SOrreryStyle& style)
{
    for (int slot = 0; slot < kOrreryCurveCount; ++slot) {
        // Curve slot s belongs to body row s + 1, so the visibility test and the colour use the
        // row.
        const int row = slot + 1;
        const SOrreryOrbit& curve = model.m_orbitCurves[static_cast<std::size_t>(slot)];
        // A curve with no samples is skipped; otherwise its path would start at an unfilled point.
        if (!model.IsRowShown(row) || curve.count <= 0)
            continue;
        QPainterPath path(project(curve.points[0]));
        for (int i = 1; i < curve.count; ++i)
            path.lineTo(project(curve.points[static_cast<std::size_t>(i)]));
        // A closed curve gets a segment from its last sample back to its first.
        if (curve.closed)
            path.closeSubpath();
        // Curves are dimmed to half the body's colour so the dots stand out against them.
        painter.setPen(QPen(HalfIntensity(style.bodies[static_cast<std::size_t>(row)]), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

void DrawBodies(QPainter& painter, const SOrreryCamera& project, const COrreryModel& model, const SOrreryStyle& style)
{
    painter.save();
    painter.setFont(style.labelFont);
    const QFontMetricsF metrics(style.labelFont, painter.device());
    for (int row = 0; row < kOrreryBodyCount; ++row) {
        if (!model.IsRowShown(row))
            continue;
        const QColor& color = style.bodies[static_cast<std::size_t>(row)];
        const QPointF at = project(model.m_positions[static_cast<std::size_t>(row)]);
        painter.setPen(QPen(color, 1.0));
        painter.setBrush(color);
        painter.drawEllipse(at, kDotDiameter / 2.0, kDotDiameter / 2.0);
        if (model.m_labels) {
            // Either each name takes its body's colour or all names share the label colour.
            painter.setPen(style.labelInBodyColor ? color : style.label);
            DrawLabel(painter, at, model.m_names[static_cast<std::size_t>(row)], metrics);
        }
    }
    painter.restore();
}

} // namespace

SOrreryStyle OrreryStyleOf(const COrbeluneDoc& doc, bool nightVision)
{
    // The scheme indexes the per-scheme colour arrays, choosing between screen and night-vision
    // entries.
    const int scheme = nightVision ? ColorSchemeNightVision : ColorSchemeScreen;
    SOrreryStyle style;
    // Rows 0 to 9 inclusive (the Sun and nine planets) take the document's body colours; a missing
    // colour table gives colour 0.
    for (int row = 0; row <= kOrreryPlanetCount; ++row) {
        const COLORREF* colors = doc.GetBodyColors(row);
        style.bodies[static_cast<std::size_t>(row)] = ToQColor(colors != nullptr ? colors[scheme] : 0);
    }
    style.bodies[kOrreryAsteroidRow] = ToQColor(doc.m_asteroidsAsteroidColor[scheme]);
    style.bodies[kOrreryCometRow] = ToQColor(doc.m_cometsCometColor[scheme]);
    style.label = ToQColor(doc.m_planetsLabelColor[scheme]);
    style.labelInBodyColor = doc.m_planetsLabelColorMode == 1;
    // Fonts always come from the screen scheme, even in night vision.
    style.labelFont = ToQFont(doc.m_planetsLabelFont[FontSchemeScreen]);
    style.axis = ToQColor(doc.m_linesEclGridColor[scheme]);
    // In label mode 1 the axis names take the ecliptic's colour; otherwise they take the lines'
    // label colour.
    style.axisLabel = ToQColor(doc.m_linesLabelColorMode == 1 ? doc.m_linesEclColor[scheme]
                                                               : doc.m_linesLabelColor[scheme]);
    style.axisLabelFont = ToQFont(doc.m_linesLabelFont[FontSchemeScreen]);
    return style;
}

QColor HalfIntensity(const QColor& color)
{
    return QColor(color.red() / 2, color.green() / 2, color.blue() / 2);
}

void RenderOrrery(QPainter& painter, const QRectF& rect, COrreryModel& model, const SOrreryStyle& style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Clipping keeps axes, curves and names that run outside the rectangle off neighbouring areas.
    painter.setClipRect(rect);
    // The scale is recomputed on every draw and stored, so the model always holds the pixels per
    // AU of the latest picture.
    model.m_scale = model.ComputeScale(rect.width(), rect.height());
    SOrreryCamera project;
    project.centre = rect.center();
    project.scale = model.m_scale;
    // The model keeps its angles in degrees; the projection needs radians.
    project.inclination = model.m_inclination * kDegToRad;
    project.azimuth = model.m_azimuth * kDegToRad;
    painter.fillRect(rect, style.background);
    if (model.m_axes)
        DrawAxes(painter, rect, project, model, style);
    if (model.m_orbits)
        DrawOrbits(painter, project, model, style);
    // Bodies are drawn whatever the orbit and axis switches say, and last, so their dots lie over
    // curves and axes.
    DrawBodies(painter, project, model, style);
    painter.restore();
}
