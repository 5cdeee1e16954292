#pragma once

#include "Color.h"

#include <QFont>
#include <QString>

#include <array>

class COrbeluneDoc;
class QPaintDevice;
class QPainter;
struct SPageLayout;

// The panels of the printed page, drawn over the chart once its layers are
// done: the boxes' backgrounds, the frames, the title, the notes, the legend
// (symbols and star key) and the information panel (place, time, view). In
// colour they take the page colours; in black and white every text, frame and
// symbol is black and every background white. Texts are written as they are:
// an "&" in the title or the notes prints as itself.

// The chart's centre as the information panel reports it, radians.
struct SPageCenter {
    double ra = 0.0;
    double dec = 0.0;
    double azimuth = 0.0;
    double altitude = 0.0;
};

void DrawPagePanels(QPainter& painter, const COrbeluneDoc& doc, const SPageLayout& layout,
                    const SPageCenter& center);

// The legend panel alone: "Symbols" with the twelve samples at the left of
// the divider, the star key at its right, clipped to its half of the box.
void DrawPageLegend(QPainter& painter, const COrbeluneDoc& doc, const SPageLayout& layout);

// Where the legend's three columns of symbols stand: the x of each column's
// symbol centres and the font of the captions, which start `captionLeft` to
// the right of their symbol. Each column is as wide as its widest caption plus
// the symbol and the gaps; where the half box is too narrow for that, the
// columns close up, and then the captions' font gets smaller, so that every
// caption is printed whole before the next column and the divider.
inline constexpr int kLegendColumns = 3;
struct SLegendSymbolColumns {
    std::array<int, kLegendColumns> x {};
    int captionLeft = 0;
    QFont captionFont;
};
SLegendSymbolColumns LayOutLegendSymbols(const COrbeluneDoc& doc, const SPageLayout& layout,
                                         const QPaintDevice& device);

// The star key's magnitudes: the brightest of the twelve is M - 11 and the
// faintest M, M the whole part of the magnitude limit (at most 12).
int KeyFaintestMagnitude(double magnitudeLimit);

// The information panel's three columns: heading and four lines each.
struct SPageInfoColumn {
    QString heading;
    std::array<QString, 4> lines;
};
std::array<SPageInfoColumn, 3> PageInfoTexts(const COrbeluneDoc& doc, const SPageCenter& center);

// A panel text's colour: the page colour in colour, black in black and white;
// a panel background: the page's background colour or white.
COLORREF PanelTextColor(const COrbeluneDoc& doc, COLORREF pageColor);
COLORREF PanelBackgroundColor(const COrbeluneDoc& doc);
