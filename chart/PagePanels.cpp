#include "PagePanels.h"

#include "AngleText.h"
#include "Angles.h"
#include "ConstellationZones.h"
#include "DateTimeText.h"
#include "DocFormats.h"
#include "LogFont.h"
#include "OrbeluneDoc.h"
#include "PageLayout.h"
#include "QtColor.h"
#include "QtFont.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>

namespace {

// An information line's step: 115 % of a line of other text.
constexpr double kLineStepShare = 1.15;

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// A page font at the device's resolution (sizes are kept in points).
QFont PageFont(const QPainter& painter, const SLogFont& font)
{
    const QPaintDevice* device = painter.device();
    return ToQFont(font, device != nullptr ? device->logicalDpiY() : 96);
}

int FramePenWidth(const SPageLayout& layout)
{
    return std::max(1, TruncToInt(kPaperFramePenMm * layout.m_pixelsPerMm + 0.5));
}

void FillPagePanels(QPainter& painter, const COrbeluneDoc& doc, const SPageLayout& layout)
{
    const QColor background = ToQColor(PanelBackgroundColor(doc));
    if (!doc.m_pageTitle.isEmpty())
        painter.fillRect(layout.m_titleBox, background);
    if (!doc.m_pageNotes.isEmpty())
        painter.fillRect(layout.NotesBoxOnPage(), background);
    if (doc.m_pageLegend)
        painter.fillRect(layout.LegendBoxOnPage(), background);
    if (doc.m_pageInfo)
        painter.fillRect(layout.InfoBoxOnPage(), background);
}

// Three edges of a box below the chart (the chart's frame is its top), and
// its dividers.
void FrameLowerBox(QPainter& painter, const QRect& box, std::initializer_list<int> dividers)
{
    const int right = box.left() + box.width();
    const int bottom = box.top() + box.height();
    painter.drawPolyline(QPolygon({QPoint(right, box.top()), QPoint(right, bottom), QPoint(box.left(), bottom),
                                   QPoint(box.left(), box.top())}));
    for (const int x : dividers)
        painter.drawLine(x, box.top(), x, bottom);
}

void FramePagePanels(QPainter& painter, const COrbeluneDoc& doc, const SPageLayout& layout)
{
    painter.save();
    QPen pen(ToQColor(PanelTextColor(doc, doc.m_pageBorderColor)), FramePenWidth(layout));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (!doc.m_pageTitle.isEmpty()) {
        const QRect& t = layout.m_titleBox;
        const int right = t.left() + t.width();
        const int bottom = t.top() + t.height();
        painter.drawPolyline(QPolygon({QPoint(t.left(), bottom), QPoint(t.left(), t.top()), QPoint(right, t.top()),
                                       QPoint(right, bottom)}));
    }
    const QRect& c = layout.m_chartBox;
    painter.drawRect(QRect(c.left(), c.top(), c.width(), c.height()));
    if (!doc.m_pageNotes.isEmpty())
        FrameLowerBox(painter, layout.NotesBoxOnPage(), {});
    if (doc.m_pageLegend)
        FrameLowerBox(painter, layout.LegendBoxOnPage(), {layout.m_legendDividerX});
    if (doc.m_pageInfo)
        FrameLowerBox(painter, layout.InfoBoxOnPage(), {layout.m_infoDividerX1, layout.m_infoDividerX2});
    painter.restore();
}

// A text wrapped at words into its rectangle. No mnemonic flag: an "&" is
// written as it stands, as the box's height was measured.
void DrawWrappedText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font, COLORREF color,
                     bool centred)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(ToQColor(color));
    painter.drawText(rect, Qt::TextWordWrap | Qt::AlignTop | (centred ? Qt::AlignHCenter : Qt::AlignLeft), text);
    painter.restore();
}

// One line in its rectangle, cut with an ellipsis when too long.
void DrawLine(QPainter& painter, const QRect& rect, const QString& text)
{
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, std::max(rect.width(), 0));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
}

void DrawPageInfo(QPainter& painter, const COrbeluneDoc& doc, const SPageLayout& layout, const SPageCenter& center)
{
    const QRect box = layout.InfoBoxOnPage();
    const int pX = layout.m_panelInsetX;
    const int hH = layout.m_headingCharSize.height();
    const int cy = layout.m_otherCharSize.height();
    const int edges[4] = {box.left(), layout.m_infoDividerX1, layout.m_infoDividerX2, box.left() + box.width()};
    const QFont heading = PageFont(painter, doc.m_pageHeadingFont);
    const QFont other = PageFont(painter, doc.m_pageOtherTextFont);
    const QColor headingColor = ToQColor(PanelTextColor(doc, doc.m_pageHeadingColor));
    const QColor otherColor = ToQColor(PanelTextColor(doc, doc.m_pageOtherTextColor));
    const std::array<SPageInfoColumn, 3> columns = PageInfoTexts(doc, center);
    painter.save();
    for (int k = 0; k < 3; ++k) {
        QRect rect(QPoint(edges[k] + pX, box.top() + layout.m_panelInsetY), QPoint(edges[k + 1] - pX, 0));
        rect.setHeight(hH);
        painter.setFont(heading);
        painter.setPen(headingColor);
        DrawLine(painter, rect, columns[k].heading);
        painter.setFont(other);
        painter.setPen(otherColor);
        rect.translate(0, cy / 2 + hH);
        for (std::size_t line = 0; line < columns[k].lines.size(); ++line) {
            if (line > 0)
                rect.translate(0, TruncToInt(kLineStepShare * cy));
            DrawLine(painter, rect, columns[k].lines[line]);
        }
    }
    painter.restore();
}

} // namespace

COLORREF PanelTextColor(const COrbeluneDoc& doc, COLORREF pageColor)
{
    return doc.m_pageOutputSel == 1 ? pageColor : RGB(0, 0, 0);
}

COLORREF PanelBackgroundColor(const COrbeluneDoc& doc)
{
    return doc.m_pageOutputSel == 1 ? doc.m_pageBackgroundColor : RGB(255, 255, 255);
}

std::array<SPageInfoColumn, 3> PageInfoTexts(const COrbeluneDoc& doc, const SPageCenter& center)
{
    const SDateTimePrefs prefs = doc.DateTimePrefs();
    const CLocation& place = doc.m_location;
    std::array<SPageInfoColumn, 3> columns;
    columns[0].heading = QStringLiteral("Location");
    columns[0].lines = {Text(place.m_name), FormatLocationCoords(doc),
                        QStringLiteral("Time zone: ") + Text(FormatGmtOffset(place.m_timeZone)),
                        QStringLiteral("Elevation: ") + Text(FormatElevation(place.m_elevationUnit, place.m_elevation))};
    columns[1].heading = QStringLiteral("Time");
    columns[1].lines = {QStringLiteral("Local time: ") + Text(doc.m_localTime.FormatDateTime(prefs)),
                        QStringLiteral("Universal time: ") + Text(doc.m_universalTime.FormatDateTime(prefs)),
                        QStringLiteral("Julian date: ") + FormatJulianDate(doc),
                        QStringLiteral("Sidereal time: ") + FormatSiderealTime(doc)};
    columns[2].heading = QStringLiteral("View");
    columns[2].lines = {QStringLiteral("Field of view: ") + Text(FormatDms(0, doc.m_viewFov)),
                        Text(FormatRaDec(center.ra, center.dec)), Text(FormatAzAlt(center.azimuth, center.altitude)),
                        QStringLiteral("Constellation: ") + GetConstellationNameAt(doc.m_jde, center.ra, center.dec)};
    return columns;
}

void DrawPagePanels(QPainter& painter, const COrbeluneDoc& doc, const SPageLayout& layout,
                    const SPageCenter& center)
{
    // The chart's clip ends here, and is dropped altogether rather than only
    // switched off: Qt's print preview records the page as a picture that
    // keeps a switched-off region, and a later clip that intersects (one a
    // panel sets, or Qt's own around a line of text taller than its
    // rectangle) would meet the chart's region again when the page is shown,
    // leaving the panels below the chart blank on the preview alone.
    painter.setClipRect(QRect(), Qt::NoClip);
    FillPagePanels(painter, doc, layout);
    FramePagePanels(painter, doc, layout);
    if (!doc.m_pageTitle.isEmpty())
        DrawWrappedText(painter, layout.m_titleTextRect, doc.m_pageTitle, PageFont(painter, doc.m_pageTitleFont),
                        PanelTextColor(doc, doc.m_pageTitleColor), doc.m_pageCenterTitle);
    if (!doc.m_pageNotes.isEmpty())
        DrawWrappedText(painter, layout.NotesTextOnPage(), doc.m_pageNotes, PageFont(painter, doc.m_pageNoteTextFont),
                        PanelTextColor(doc, doc.m_pageNoteTextColor), false);
    if (doc.m_pageLegend)
        DrawPageLegend(painter, doc, layout);
    if (doc.m_pageInfo)
        DrawPageInfo(painter, doc, layout, center);
}
