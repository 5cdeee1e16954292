#pragma once

#include "ChartTypes.h"

#include <QString>
#include <QStringList>

class COrbeluneDoc;
class COrbeluneView;

// The chart's tooltips: while the pointer rests on an object drawn on the
// chart, a few lines about it (its name and main quantities). The texts are
// built without a window from the document and the hit lists of the chart's
// last render; CChartTooltip (ChartTooltip.cpp) shows them on the view.

// The longest tooltip text, in characters; a longer one is cut.
inline constexpr int kMaxTooltipLength = 511;

// The object under a client point of the chart, by the hit tests in this
// order, the first that hits: the solar system (Sun, Moon, planets, their
// moons, the shadows on Jupiter, asteroids, comets), stars, meteor-shower
// radiants, the antisolar point, deep-sky objects, the Earth's shadow.
// Type ObjectNone over empty sky.
SObjectRef TooltipObject(const COrbeluneView& view, int x, int y);

// The lines of an object's tooltip, the first naming it, as the document
// holds the object now. Empty for a kind without a tooltip and for an index
// its catalogue does not hold (so an empty catalogue gives none). Reads
// catalogue-number and spectral-type files without ever reporting one that
// is missing: a tooltip never opens a message box.
QStringList TooltipLines(const COrbeluneDoc& doc, const SObjectRef& object);

// The tooltip at a client point: the lines of TooltipObject joined by line
// ends and cut to kMaxTooltipLength. Empty outside the view's client area,
// over empty sky and for an object without text. `object`, when given,
// receives the object described (ObjectNone when there is no text).
QString TooltipText(const COrbeluneDoc& doc, const COrbeluneView& view, int x, int y,
                    SObjectRef* object = nullptr);

// Shows the tooltips on the chart view while the preference "Show information
// when hovering the pointer over objects" (m_prefsTips) is on; the object
// that answers lives as long as the view. Call once per view.
void InstallChartTooltips(COrbeluneView& view);
