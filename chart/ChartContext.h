#pragma once

#include "ChartTypes.h"
#include "Color.h"
#include "LogFont.h"

#include <QFont>
#include <QRect>

class CChartProjector;
class COrbeluneDoc;
class CPlanetSpriteSet;
class CStarSpriteSet;
class QPainter;

// What every layer reads while it draws one chart: the document, the
// projector, the chart's geometry and the colour and font schemes of the
// painter, all of them const. A layer is a function of this context, the
// painter and the hit list it fills; it never brings positions to the date
// (the document's bring-to-date step did) nor redoes projection maths (the
// projector does it).

// The sizes of symbols: a symbol's smallest radius on the screen in pixels,
// and on paper in millimetres; the Sun's and the Moon's are larger.
inline constexpr int kDiskThresholdPx = 7;
inline constexpr int kSunMoonDiskThresholdPx = 9;
inline constexpr double kDiskThresholdMm = 1.85;
inline constexpr double kSunMoonDiskThresholdMm = 2.4;
// A printed star's disc, from size class 0 to 11, in millimetres.
inline constexpr double kStarRadiusMinMm = 0.2;
inline constexpr double kStarRadiusMaxMm = 2.4;

// Bodies of the solar system with a north angle of their own: the Sun,
// Mercury, Venus, the Moon, Mars ... Pluto (SolarSystemIndex 0 to 9).
inline constexpr int kBodiesWithNorth = 10;

// The chart area and scale of a render, and the angular extent and grid of
// each coordinate system; the centre (in each system's span) lives on from
// one render to the next.
struct SChartGeometry {
    // The chart area in logical units, {0, 0, width, height}; on paper it
    // stands below the printed title box. The chart's centre.
    QRect m_chartRect;
    int m_chartCenterX = 0;
    int m_chartCenterY = 0;
    // Printer pixels per millimetre; 0 on the screen.
    double m_pixelsPerMm = 0.0;
    // The printed page's margins, in printer pixels (0 on the screen).
    int m_marginTop = 0;
    int m_marginLeft = 0;
    int m_marginRight = 0;
    int m_marginBottom = 0;
    // The projection's scale, 0.5 / tan(FOV / 4); the angular height and
    // diagonal of the chart (at most pi) and the chart height per radian.
    double m_projScale = 0.0;
    double m_verticalSpan = 1.0;
    double m_diagonalSpan = 1.0;
    double m_pixelsPerRadian = 1.0;
    // The four coordinate systems: centre, extent and grid.
    SCoordSpan m_equSpan;
    SCoordSpan m_horSpan;
    SCoordSpan m_eclSpan;
    SCoordSpan m_galSpan;
    // The true altitude of the drawn horizon, radians.
    double m_horizonAltitude = 0.0;
    // North on the chart at the Sun, Mercury, Venus, Moon, Mars ... Pluto,
    // where the solar-system layer places them.
    double m_bodyNorthAngle[kBodiesWithNorth] = {};

    const SCoordSpan& Span(int system) const;
};

// The colours and fonts one painter draws in: the printer scheme on paper,
// else the night-vision scheme while night vision is on, else the screen's.
struct SChartSchemes {
    bool printing = false;
    // Printing in black and white (the page setup's output choice).
    bool blackAndWhite = false;
    ColorScheme color = ColorSchemeScreen;
    FontScheme font = FontSchemeScreen;
    // Dots per inch of the painter's device, for the fonts' point sizes.
    int dpiY = 96;
    // The sky's colour of this chart, over which everything is drawn.
    COLORREF skyColor = 0;
};

// Whether the painter draws on paper (printing or print preview).
bool IsPrinting(const QPainter& painter);
// The schemes of a painter: on paper the printer's (in black and white when
// the page setup's output choice `pageOutputSel` is 0), else night vision's
// while it is on, else the screen's.
SChartSchemes ChartSchemes(const QPainter& painter, int pageOutputSel, bool nightVision);

struct SChartContext {
    const COrbeluneDoc& doc;
    const CChartProjector& projector;
    const SChartGeometry& geometry;
    SChartSchemes schemes;
    const CStarSpriteSet& starSprites;
    const CPlanetSpriteSet& planetSprites;

    int Cx() const { return geometry.m_chartCenterX; }
    int Cy() const { return geometry.m_chartCenterY; }
    const QRect& Chart() const { return geometry.m_chartRect; }
    // An item's colour in the painter's scheme; black when printing in black
    // and white.
    COLORREF Color(const COLORREF colors[kColorSchemeCount]) const;
    // An item's font in the painter's scheme, at the device's resolution.
    QFont Font(const SLogFont fonts[kFontSchemeCount]) const;
    // A pen width: one pixel on the screen, `paperMm` on paper.
    int PenWidth(double paperMm) const;
    // The radius of a symbol drawn at its smallest size (an open cluster, a
    // comet's head, a radiant, the antisolar point).
    int SymbolRadius() const;
};
