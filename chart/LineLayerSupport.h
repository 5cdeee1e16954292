#pragma once

#include "Color.h"
#include "LogFont.h"

#include <QString>

#include <functional>

class CFigureSet;
class QPainter;
struct SChartContext;
struct SFigureSegment;

// What the constellation and asterism layers share: the figure lines and the
// labels of a figure set, each in the colour and font items of its class.

// Draws each figure line whose two ends of date are both shown, in a solid
// pen of the colour item, one pixel wide on the screen and `paperMm` on
// paper; `skip`, when given, leaves out the lines it names.
void DrawFigureLines(QPainter& painter, const SChartContext& chart, const CFigureSet& figures,
                     const COLORREF colors[kColorSchemeCount], double paperMm,
                     const std::function<bool(const SFigureSegment&)>& skip = {});

// Writes the label of each entry whose place of date is shown, centred on it
// with its baseline through it, in the colour and font items; `text(k)` is
// entry k's label, and an empty one writes nothing.
void DrawFigureLabels(QPainter& painter, const SChartContext& chart, const CFigureSet& figures,
                      const COLORREF colors[kColorSchemeCount], const SLogFont fonts[kFontSchemeCount],
                      const std::function<QString(int)>& text);
