#include "PageLayout.h"

#include "Angles.h"
#include "OrbeluneDoc.h"
#include "WindowUtilities.h"

#include <QLocale>
#include <QPaintDevice>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMillimetresPerInch = 25.4;

// The information box's line gap: 15 % of a line of other text.
constexpr double kLineGapShare = 0.15;
// A line of the information panel and the key's label rows: 115 % of a line.
constexpr double kLineStepShare = 1.15;
// The information box's dividers, as shares of its width.
constexpr double kInfoDivider1 = 0.33;
constexpr double kInfoDivider2 = 0.67;

// A margin in printer pixels from the printable area's edge.
int DeviceMargin(double inches, int offset, int dpi)
{
    return std::max(0, TruncToInt((inches - static_cast<double>(offset) / dpi) * dpi));
}

// The smallest printed chart's side in printer pixels, at least one.
int SmallestChartPixels(int dpi)
{
    return std::max(1, static_cast<int>(std::ceil(kSmallestPrintedChartMm / kMillimetresPerInch * dpi)));
}

// A text box of the full width: the wrapped text's height plus an inset
// above and below.
void LayOutTextBox(const std::function<int(int)>& textHeight, int width, int insetX, int insetY, QRect& box,
                   QRect& textRect)
{
    const int h = textHeight ? textHeight(std::max(width - 2 * insetX, 1)) : 0;
    box = QRect(0, 0, width, h + 2 * insetY);
    textRect = box.adjusted(insetX, insetY, -insetX, -insetY);
}

} // namespace

QRect SPageLayout::NotesBoxOnPage() const
{
    return m_notesBox.translated(0, m_titleBox.height() + m_chartBox.height());
}

QRect SPageLayout::NotesTextOnPage() const
{
    return m_notesTextRect.translated(0, m_titleBox.height() + m_chartBox.height());
}

QRect SPageLayout::LegendBoxOnPage() const
{
    return m_legendBox.translated(0, m_titleBox.height() + m_chartBox.height() + m_notesBox.height());
}

QRect SPageLayout::InfoBoxOnPage() const
{
    return m_infoBox.translated(0, m_titleBox.height() + m_chartBox.height() + m_notesBox.height()
                                       + m_legendBox.height());
}

SPageLayout ComputePageLayout(const SPageInput& in)
{
    SPageLayout l;
    const int dpiX = std::max(in.dpiX, 1);
    const int dpiY = std::max(in.dpiY, 1);
    l.m_printMarginTop = DeviceMargin(in.marginTop, in.physicalOffset.y(), dpiY);
    l.m_printMarginBottom = DeviceMargin(in.marginBottom, in.physicalOffset.y(), dpiY);
    l.m_printMarginLeft = DeviceMargin(in.marginLeft, in.physicalOffset.x(), dpiX);
    l.m_printMarginRight = DeviceMargin(in.marginRight, in.physicalOffset.x(), dpiX);
    l.m_pixelsPerMm = std::max(in.pixelsPerMm, 0.0);

    l.m_headingCharSize = in.headingCell;
    l.m_otherCharSize = in.otherCell;
    l.m_panelInsetX = in.otherCell.width();
    l.m_panelInsetY = in.otherCell.height() / 2;

    const double mm = l.m_pixelsPerMm;
    l.m_paperSymbolRadius = TruncToInt(kPaperSymbolRadiusMm * mm);
    l.m_paperWideGap = TruncToInt(kPaperWideGapMm * mm);
    l.m_paperNarrowGap = TruncToInt(kPaperNarrowGapMm * mm);
    l.m_legendRowHeight = std::max(in.otherCell.height(), l.m_paperNarrowGap + 2 * l.m_paperSymbolRadius);

    const int width = std::max(in.page.width() - l.m_printMarginRight - l.m_printMarginLeft, 1);
    const int padX = l.m_panelInsetX;
    const int padY = l.m_panelInsetY;
    const int cy = in.otherCell.height();

    if (in.title)
        LayOutTextBox(in.titleHeight, width, padX, padY, l.m_titleBox, l.m_titleTextRect);
    if (in.notes)
        LayOutTextBox(in.notesHeight, width, padX, padY, l.m_notesBox, l.m_notesTextRect);

    if (in.legend) {
        // The taller of the symbols' four rows and the star key's two rows.
        const int r = l.m_paperSymbolRadius;
        const int g = l.m_paperNarrowGap;
        const int starRadius = TruncToInt(kPaperStarRadiusMaxMm * mm + 0.5);
        const int symbols = 8 * r + 3 * g + 3 * padY;
        const int key = g + 4 * starRadius + 2 * TruncToInt(kLineStepShare * cy) + 3 * padY;
        l.m_legendBox = QRect(0, 0, width, in.headingCell.height() + std::max(symbols, key));
        l.m_legendDividerX = width / 2;
    }
    if (in.info) {
        l.m_infoBox = QRect(0, 0, width,
                            in.headingCell.height() + 4 * cy + 3 * padY + 3 * TruncToInt(kLineGapShare * cy));
        l.m_infoDividerX1 = TruncToInt(kInfoDivider1 * width);
        l.m_infoDividerX2 = TruncToInt(kInfoDivider2 * width);
    }

    const int boxes = l.m_titleBox.height() + l.m_notesBox.height() + l.m_legendBox.height()
        + l.m_infoBox.height();
    const int height = std::max(in.page.height() - l.m_printMarginTop - l.m_printMarginBottom - boxes, 1);
    l.m_chartBox = QRect(0, l.m_titleBox.height(), width, height);
    l.m_chartCenterX = width / 2;
    l.m_chartCenterY = height / 2 + l.m_titleBox.height();
    return l;
}

bool MarginsLeaveRoom(const SPageInput& in)
{
    const int dpiX = std::max(in.dpiX, 1);
    const int dpiY = std::max(in.dpiY, 1);
    const int width = in.page.width() - DeviceMargin(in.marginLeft, in.physicalOffset.x(), dpiX)
        - DeviceMargin(in.marginRight, in.physicalOffset.x(), dpiX);
    const int height = in.page.height() - DeviceMargin(in.marginTop, in.physicalOffset.y(), dpiY)
        - DeviceMargin(in.marginBottom, in.physicalOffset.y(), dpiY);
    return width >= SmallestChartPixels(dpiX) && height >= SmallestChartPixels(dpiY);
}

bool BoxesLeaveRoom(const SPageInput& in)
{
    const int dpiX = std::max(in.dpiX, 1);
    const int dpiY = std::max(in.dpiY, 1);
    const SPageLayout layout = ComputePageLayout(in);
    const int boxes = layout.m_titleBox.height() + layout.m_notesBox.height() + layout.m_legendBox.height()
        + layout.m_infoBox.height();
    const int width = in.page.width() - layout.m_printMarginLeft - layout.m_printMarginRight;
    const int height = in.page.height() - layout.m_printMarginTop - layout.m_printMarginBottom - boxes;
    return width >= SmallestChartPixels(dpiX) && height >= SmallestChartPixels(dpiY);
}

SPageInput MeasurePage(const COrbeluneDoc& doc, const QPaintDevice& device)
{
    SPageInput in;
    in.page = QSize(device.width(), device.height());
    in.dpiX = device.logicalDpiX();
    in.dpiY = device.logicalDpiY();
    if (device.devType() == QInternal::Printer) {
        // Qt's printer paints from the printable area's corner, as the margins
        // below expect; the border it leaves is the page rectangle's offset.
        const auto& printer = static_cast<const QPrinter&>(device);
        const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
        const QRectF page = printer.pageRect(QPrinter::DevicePixel);
        in.physicalOffset = QPoint(static_cast<int>(std::lround(page.left() - paper.left())),
                                   static_cast<int>(std::lround(page.top() - paper.top())));
    }
    in.pixelsPerMm = device.heightMM() > 0 ? static_cast<double>(device.height()) / device.heightMM() : 0.0;
    in.marginTop = doc.m_pageTop;
    in.marginBottom = doc.m_pageBottom;
    in.marginLeft = doc.m_pageLeft;
    in.marginRight = doc.m_pageRight;
    in.title = !doc.m_pageTitle.isEmpty();
    in.notes = !doc.m_pageNotes.isEmpty();
    in.legend = doc.m_pageLegend;
    in.info = doc.m_pageInfo;
    in.titleCell = GetFontCellSize(&device, doc.m_pageTitleFont);
    in.headingCell = GetFontCellSize(&device, doc.m_pageHeadingFont);
    in.otherCell = GetFontCellSize(&device, doc.m_pageOtherTextFont);
    const QPaintDevice* target = &device;
    in.titleHeight = [target, font = doc.m_pageTitleFont, text = doc.m_pageTitle](int width) {
        return GetTextSizeInFont(target, font, text, width);
    };
    in.notesHeight = [target, font = doc.m_pageNoteTextFont, text = doc.m_pageNotes](int width) {
        return GetTextSizeInFont(target, font, text, width);
    };
    return in;
}

double InchesToDisplayUnit(double inches, bool metric)
{
    return metric ? inches * kCentimetresPerInch : inches;
}

double DisplayUnitToInches(double value, bool metric)
{
    return metric ? value / kCentimetresPerInch : value;
}

bool IsMetricLocale()
{
    return QLocale::system().measurementSystem() == QLocale::MetricSystem;
}
