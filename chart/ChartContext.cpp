#include "ChartContext.h"

#include "Angles.h"
#include "QtFont.h"

#include <QPaintDevice>
#include <QPainter>

const SCoordSpan& SChartGeometry::Span(int system) const
{
    switch (system) {
    case CoordHorizontal:
        return m_horSpan;
    case CoordEcliptic:
        return m_eclSpan;
    case CoordGalactic:
        return m_galSpan;
    default:
        return m_equSpan;
    }
}

bool IsPrinting(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    return device != nullptr && device->devType() == QInternal::Printer;
}

SChartSchemes ChartSchemes(const QPainter& painter, int pageOutputSel, bool nightVision)
{
    SChartSchemes schemes;
    schemes.printing = IsPrinting(painter);
    schemes.blackAndWhite = schemes.printing && pageOutputSel == 0;
    schemes.color = schemes.printing ? ColorSchemePrinter : nightVision ? ColorSchemeNightVision : ColorSchemeScreen;
    schemes.font = schemes.printing ? FontSchemePrinter : FontSchemeScreen;
    if (const QPaintDevice* device = painter.device())
        schemes.dpiY = device->logicalDpiY();
    return schemes;
}

COLORREF SChartContext::Color(const COLORREF colors[kColorSchemeCount]) const
{
    return schemes.blackAndWhite ? RGB(0, 0, 0) : colors[schemes.color];
}

QFont SChartContext::Font(const SLogFont fonts[kFontSchemeCount]) const
{
    return ToQFont(fonts[schemes.font], schemes.dpiY);
}

int SChartContext::PenWidth(double paperMm) const
{
    return schemes.printing ? TruncToInt(paperMm * geometry.m_pixelsPerMm + 0.5) : 1;
}

int SChartContext::SymbolRadius() const
{
    return schemes.printing ? TruncToInt(kDiskThresholdMm * geometry.m_pixelsPerMm) : kDiskThresholdPx;
}
