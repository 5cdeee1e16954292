#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class COrbeluneDoc;
class QPaintDevice;

// The printed page: from top to bottom inside the margins a title box, the
// chart, a notes box, a legend box and an information box, each as wide as
// the area inside the margins. A box whose text is empty or whose panel is
// switched off is not laid out and takes no room. All lengths are printer
// pixels, relative to the top-left corner of the area inside the margins.

// Sizes on paper, millimetres.
inline constexpr double kPaperSymbolRadiusMm = 1.85; // a legend symbol's radius
inline constexpr double kPaperWideGapMm = 2.5;       // between two stars of the key
inline constexpr double kPaperNarrowGapMm = 1.15;    // between two rows of the legend
inline constexpr double kPaperStarRadiusMaxMm = 2.4; // the key's brightest star
inline constexpr double kPaperStarRadiusMinMm = 0.2; // the key's faintest star
// A frame's and a symbol's pen, and a printed star's outline, millimetres.
inline constexpr double kPaperFramePenMm = 0.25;
inline constexpr double kPaperThinPenMm = 0.1;

// What the layout needs to know of the printer and the page settings.
struct SPageInput {
    QSize page;            // the printable area, device pixels
    int dpiX = 0;
    int dpiY = 0;
    QPoint physicalOffset; // the printable area's corner from the paper's corner
    double pixelsPerMm = 0.0;
    // Margins from the paper's edges, inches.
    double marginTop = 0.0;
    double marginBottom = 0.0;
    double marginLeft = 0.0;
    double marginRight = 0.0;
    bool title = false;
    bool notes = false;
    bool legend = false;
    bool info = false;
    // Extents of "E" in the title, heading and other-text fonts.
    QSize titleCell;
    QSize headingCell;
    QSize otherCell;
    // The height of the title and of the notes wrapped at words to a width.
    std::function<int(int width)> titleHeight;
    std::function<int(int width)> notesHeight;
};

struct SPageLayout {
    // The margins less the printer's unprintable border, never negative.
    int m_printMarginTop = 0;
    int m_printMarginLeft = 0;
    int m_printMarginRight = 0;
    int m_printMarginBottom = 0;
    double m_pixelsPerMm = 0.0;
    QSize m_headingCharSize;
    QSize m_otherCharSize;
    int m_panelInsetX = 0; // the width of "E" in the other-text font
    int m_panelInsetY = 0; // half its height
    // The title and chart boxes stand at their places; the notes, legend and
    // information boxes are kept with their tops at 0 (see the *OnPage
    // helpers, which move them below the boxes above them).
    QRect m_titleBox;
    QRect m_titleTextRect;
    QRect m_chartBox;
    QRect m_notesBox;
    QRect m_notesTextRect;
    QRect m_legendBox;
    QRect m_infoBox;
    int m_chartCenterX = 0;
    int m_chartCenterY = 0;
    int m_paperSymbolRadius = 0;
    int m_paperWideGap = 0;
    int m_paperNarrowGap = 0;
    int m_legendRowHeight = 0;
    int m_legendDividerX = 0;
    int m_infoDividerX1 = 0;
    int m_infoDividerX2 = 0;

    // The boxes at their places on the page.
    QRect NotesBoxOnPage() const;
    QRect NotesTextOnPage() const;
    QRect LegendBoxOnPage() const;
    QRect InfoBoxOnPage() const;
};

// Lays out the page. Margins smaller than the printer's unprintable border
// count as that border (a box never starts where the printer cannot print),
// and boxes taller than the page still leave the chart one pixel, so that its
// projection stays finite and its frame is not turned inside out.
SPageLayout ComputePageLayout(const SPageInput& input);

// The smallest chart the printing commands print, each way, millimetres: a
// narrower or shorter strip would show nothing of the sky.
inline constexpr double kSmallestPrintedChartMm = 10.0;

// Whether the margins leave room on the paper for a chart of the smallest
// size. Margins that together are as wide or as tall as the paper (a top
// margin of 30 cm on A4), or nearly, leave none: such a page would print
// without a chart, so the printing commands refuse it.
bool MarginsLeaveRoom(const SPageInput& input);
// Whether the chart keeps the smallest size once the title, notes, legend and
// information boxes have their room inside the margins. Margins that leave
// room for the boxes but not for the chart as well (a top margin of 13 cm and
// a bottom one of 12 cm on A4, with the legend and the information boxes)
// would print the boxes without a chart, so the printing commands refuse
// them too.
bool BoxesLeaveRoom(const SPageInput& input);

// The page input of a printing device for the document's page settings: the
// printable area, resolution and unprintable border of the printer, and the
// measures of the document's page fonts on it.
SPageInput MeasurePage(const COrbeluneDoc& doc, const QPaintDevice& device);

// Margins in the unit of the locale: centimetres where the user's locale is
// metric, inches elsewhere (1 in = 2.54 cm).
inline constexpr double kCentimetresPerInch = 2.54;
double InchesToDisplayUnit(double inches, bool metric);
double DisplayUnitToInches(double value, bool metric);
// Whether the user's locale measures in the metric system.
bool IsMetricLocale();
