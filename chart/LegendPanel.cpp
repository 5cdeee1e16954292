// The printed legend: the twelve symbol samples and the star key.

#include "Angles.h"
#include "LegendSymbols.h"
#include "LogFont.h"
#include "OrbeluneDoc.h"
#include "PageLayout.h"
#include "PagePanels.h"
#include "StarSprites.h"
#include "QtColor.h"
#include "QtFont.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// The key's places: twelve magnitudes, twelve colour classes.
constexpr int kKeyCells = 12;
constexpr int kLargestClass = 11;
// The brightest magnitude the key reaches down to counts at most this limit.
constexpr double kKeyMagnitudeCap = 12.0;
// A whole magnitude just below the limit still counts as reached.
constexpr double kKeyMagnitudeSlack = 0.0001;
// A label's distance below the disk's centre: 15 % of a line plus the largest radius.
constexpr double kLabelGapShare = 0.15;
constexpr double kLineStepShare = 1.15;

QFont PageFont(const QPainter& painter, const SLogFont& font)
{
    const QPaintDevice* device = painter.device();
    return ToQFont(font, device != nullptr ? device->logicalDpiY() : 96);
}

void DrawHeading(QPainter& painter, const QRect& rect, const QString& text)
{
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, std::max(rect.width(), 0));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
}

// One cell of the key: a disk of the size class centred below (x, y) and its
// label under the largest disk's place.
void DrawLegendStar(QPainter& painter, const COrbeluneDoc& doc, const SPageLayout& layout, int x, int y,
                    int colourClass, int sizeClass, const QString& label, const QColor& textColor)
{
    const double mm = layout.m_pixelsPerMm;
    const int largest = TruncToInt(kPaperStarRadiusMaxMm * mm + 0.5);
    const int smallest = TruncToInt(kPaperStarRadiusMinMm * mm + 0.5);
    const int yc = y + largest;
    const int radius = TruncToInt(sizeClass * (largest - smallest) / 11.0 + smallest);
    const COLORREF fill = doc.m_pageOutputSel == 1 ? StarColorClassColor(colourClass) : RGB(0, 0, 0);
    painter.save();
    painter.setPen(QPen(Qt::black, std::max(1, TruncToInt(kPaperThinPenMm * mm + 0.5))));
    painter.setBrush(ToQColor(fill));
    painter.drawEllipse(QRect(QPoint(x - radius, yc - radius), QPoint(x + radius, yc + radius)));
    painter.restore();
    painter.setPen(textColor);
    const int top = yc + TruncToInt(kLabelGapShare * layout.m_otherCharSize.height() + largest);
    const int width = painter.fontMetrics().horizontalAdvance(label);
    painter.drawText(QRect(x - width, top, 2 * width + 1, layout.m_otherCharSize.height() * 2),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, label);
}

} // namespace

SLegendSymbolColumns LayOutLegendSymbols(const COrbeluneDoc& doc, const SPageLayout& layout,
                                         const QPaintDevice& device)
{
    const QRect box = layout.LegendBoxOnPage();
    const int cx = layout.m_otherCharSize.width();
    const int r = layout.m_paperSymbolRadius;
    const int left = box.left() + layout.m_panelInsetX + r;
    const int limit = layout.m_legendDividerX - layout.m_panelInsetX;
    // The page's own measure: one and a half "E" from a symbol to its
    // caption, two from a caption's end to the next column's symbols. Where
    // the half box is narrower, both gaps close up alike, down to half an "E".
    const int captionGap = 3 * cx / 2;
    const int columnGap = 2 * cx;
    const int narrowestGap = cx / 2;

    SLegendSymbolColumns columns;
    columns.captionFont = ToQFont(doc.m_pageOtherTextFont, device.logicalDpiY());
    // The widest caption of each column in the captions' font.
    std::array<int, kLegendColumns> widths {};
    const auto measure = [&] {
        const QFontMetrics metrics(columns.captionFont, &device);
        widths.fill(0);
        for (int symbol = 0; symbol < kLegendSymbolCount; ++symbol) {
            int& width = widths[static_cast<std::size_t>(symbol / kLegendRows)];
            width = std::max(width, metrics.horizontalAdvance(LegendSymbolCaption(symbol)));
        }
    };
    // How far the third column's captions reach with gaps of at most `gap`.
    const auto reach = [&](int gap) {
        const int toCaption = r + std::min(captionGap, gap);
        return left + kLegendColumns * toCaption + widths[0] + widths[1] + widths[2]
            + (kLegendColumns - 1) * (std::min(columnGap, gap) + r);
    };

    measure();
    int gap = columnGap;
    while (gap > narrowestGap && reach(gap) > limit)
        --gap;
    // Still too wide (a large font on a narrow page): smaller captions, a
    // few per cent at a time, until they fit whole.
    constexpr int kMaxShrinkSteps = 40;
    constexpr double kShrinkStep = 0.97;
    for (int step = 0; step < kMaxShrinkSteps && reach(gap) > limit && columns.captionFont.pixelSize() > 1; ++step) {
        columns.captionFont.setPixelSize(std::max(1, TruncToInt(columns.captionFont.pixelSize() * kShrinkStep)));
        measure();
    }
    columns.captionLeft = r + std::min(captionGap, gap);
    columns.x[0] = left;
    for (std::size_t k = 1; k < columns.x.size(); ++k)
        columns.x[k] = columns.x[k - 1] + columns.captionLeft + widths[k - 1] + std::min(columnGap, gap) + r;
    return columns;
}

int KeyFaintestMagnitude(double magnitudeLimit)
{
    return TruncToInt(std::min(kKeyMagnitudeCap, magnitudeLimit) + kKeyMagnitudeSlack);
}

void DrawPageLegend(QPainter& painter, const COrbeluneDoc& doc, const SPageLayout& layout)
{
    const QRect box = layout.LegendBoxOnPage();
    const int pX = layout.m_panelInsetX;
    const int pY = layout.m_panelInsetY;
    const int hH = layout.m_headingCharSize.height();
    const int cy = layout.m_otherCharSize.height();
    const int y0 = box.top() + pY + hH + pY;
    const int right = box.left() + box.width();
    const QFont heading = PageFont(painter, doc.m_pageHeadingFont);
    const QFont other = PageFont(painter, doc.m_pageOtherTextFont);
    const QColor headingColor = ToQColor(PanelTextColor(doc, doc.m_pageHeadingColor));
    const QColor textColor = ToQColor(PanelTextColor(doc, doc.m_pageOtherTextColor));

    painter.save();
    painter.setFont(heading);
    painter.setPen(headingColor);
    DrawHeading(painter, QRect(QPoint(box.left() + pX, box.top() + pY), QPoint(layout.m_legendDividerX - pX,
                                                                               box.top() + pY + hH)),
                QStringLiteral("Symbols"));

    // Three columns of four symbols, each as wide as its longest caption.
    const SLegendSymbolColumns columns = LayOutLegendSymbols(doc, layout, *painter.device());
    painter.setFont(columns.captionFont);
    const QFontMetrics metrics = painter.fontMetrics();
    const SLegendSymbolSize size = PaperLegendSymbolSize(layout.m_pixelsPerMm);
    for (int symbol = 0; symbol < kLegendSymbolCount; ++symbol) {
        const int x = columns.x[static_cast<std::size_t>(symbol / kLegendRows)];
        const int y = y0 + (symbol % kLegendRows) * layout.m_legendRowHeight;
        const COLORREF color = doc.m_pageOutputSel == 1 ? LegendSymbolColor(doc, symbol, ColorSchemePrinter)
                                                        : RGB(0, 0, 0);
        DrawLegendSymbol(painter, symbol, x, y + layout.m_legendRowHeight / 2, size, ToQColor(color));
        painter.setPen(textColor);
        const QRect caption(QPoint(x + columns.captionLeft, y), QPoint(layout.m_legendDividerX - pX,
                                                                  y + layout.m_legendRowHeight - 1));
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(LegendSymbolCaption(symbol), Qt::ElideRight, std::max(caption.width(), 0)));
    }

    // The star key keeps to its half of the box, however narrow the page.
    painter.setClipRect(QRect(QPoint(layout.m_legendDividerX + 1, box.top()), QPoint(right - 1, box.bottom())),
                        Qt::IntersectClip);
    const bool temperatures = doc.m_pageOutputSel == 1 && doc.m_starsStarColorMode == 1;
    painter.setFont(heading);
    painter.setPen(headingColor);
    DrawHeading(painter, QRect(QPoint(layout.m_legendDividerX + pX, box.top() + pY), QPoint(right - pX,
                                                                                          box.top() + pY + hH)),
                temperatures ? QStringLiteral("Magnitudes and temperatures (\u00D7 1000 K)")
                             : QStringLiteral("Magnitudes"));
    painter.setFont(other);
    const int largest = TruncToInt(kPaperStarRadiusMaxMm * layout.m_pixelsPerMm + 0.5);
    const int step = layout.m_paperWideGap + 2 * largest;
    const int firstX = layout.m_legendDividerX + pX + largest;
    const int faintest = KeyFaintestMagnitude(doc.m_viewMagLim);
    for (int i = 0; i < kKeyCells; ++i) {
        const int magnitude = faintest - kLargestClass + i;
        DrawLegendStar(painter, doc, layout, firstX + i * step, y0, kLargestClass, kLargestClass - i,
                       QString::number(magnitude), textColor);
    }
    if (temperatures) {
        const int y1 = y0 + layout.m_paperNarrowGap + TruncToInt(kLineStepShare * cy) + 2 * largest;
        for (int i = 0; i < kKeyCells; ++i) {
            const int colourClass = kLargestClass - i;
            DrawLegendStar(painter, doc, layout, firstX + i * step, y1, colourClass, kLargestClass,
                           GetColorKeyLabel(colourClass), textColor);
        }
    }
    painter.restore();
}
