#include "LegendSymbols.h"
#include "PageLayout.h"
#include "PagePanels.h"
#include "PrintChart.h"

#include "ChartTestSupport.h"
#include "StartedChart.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A Letter-sized printable area at 600 dpi, with fonts whose extents of "E"
// are fixed: title 40 x 100, heading 30 x 80, other text 20 x 50; a wrapped
// title is 100 high, wrapped notes 120.
SPageInput LetterPage()
{
    SPageInput in;
    in.page = QSize(4800, 6600);
    in.dpiX = in.dpiY = 600;
    in.pixelsPerMm = 600 / 25.4;
    in.marginTop = in.marginBottom = in.marginLeft = in.marginRight = 0.5;
    in.titleCell = QSize(40, 100);
    in.headingCell = QSize(30, 80);
    in.otherCell = QSize(20, 50);
    in.titleHeight = [](int) { return 100; };
    in.notesHeight = [](int) { return 120; };
    return in;
}

bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 96;
}

} // namespace

TEST(PageLayout, BoxesFollowTheMarginsAndThePanelsShown)
{
    // Boxes as {left, top, width, height}; the notes, legend and information
    // boxes at their places on the page.
    struct SCase {
        const char* name;
        QSize page;
        QPoint offset;
        double margin;
        bool title, notes, legend, info;
        QRect chart, title_, notes_, legend_, info_;
        QPoint centre;
    } cases[] = {
        // Title 100 + 2 x 25; notes 120 + 2 x 25; legend 80 + max(8 x 43 + 3 x 27 +
        // 75, 27 + 4 x 57 + 2 x 57 + 75); information 80 + 4 x 50 + 75 + 3 x 7.
        {"every box", {4800, 6600}, {0, 0}, 0.5, true, true, true, true, {0, 150, 4200, 4724}, {0, 0, 4200, 150},
         {0, 4874, 4200, 170}, {0, 5044, 4200, 580}, {0, 5624, 4200, 376}, {2100, 2362 + 150}},
        {"no box", {4800, 6600}, {0, 0}, 0.5, false, false, false, false, {0, 0, 4200, 6000}, {}, {}, {}, {},
         {2100, 3000}},
        {"title only", {4800, 6600}, {0, 0}, 0.5, true, false, false, false, {0, 150, 4200, 5850},
         {0, 0, 4200, 150}, {}, {}, {}, {2100, 2925 + 150}},
        // The printer cannot print the outer 100 and 120 pixels: a half-inch
        // margin is 200 and 180 from the printable area, a zero margin 0.
        {"unprintable border", {4600, 6360}, {100, 120}, 0.5, false, false, false, false, {0, 0, 4200, 6000}, {},
         {}, {}, {}, {2100, 3000}},
        {"margins inside the border", {4600, 6360}, {100, 120}, 0.0, false, false, false, false,
         {0, 0, 4600, 6360}, {}, {}, {}, {}, {2300, 3180}},
        {"negative margins", {4800, 6600}, {0, 0}, -1.0, false, false, false, false, {0, 0, 4800, 6600}, {}, {},
         {}, {}, {2400, 3300}},
        // Panels taller than the page: the chart keeps one pixel.
        {"no room", {4800, 1000}, {0, 0}, 0.5, true, true, true, true, {0, 150, 4200, 1}, {0, 0, 4200, 150},
         {0, 151, 4200, 170}, {0, 321, 4200, 580}, {0, 901, 4200, 376}, {2100, 150}},
    };
    for (const SCase& c : cases) {
        SPageInput in = LetterPage();
        in.page = c.page;
        in.physicalOffset = c.offset;
        in.marginTop = in.marginBottom = in.marginLeft = in.marginRight = c.margin;
        in.title = c.title;
        in.notes = c.notes;
        in.legend = c.legend;
        in.info = c.info;
        const SPageLayout l = ComputePageLayout(in);
        EXPECT_EQ(l.m_chartBox, c.chart) << c.name;
        // A box that is not laid out has no height.
        const std::pair<QRect, QRect> boxes[] = {{l.m_titleBox, c.title_}, {l.NotesBoxOnPage(), c.notes_},
                                                 {l.LegendBoxOnPage(), c.legend_}, {l.InfoBoxOnPage(), c.info_}};
        for (const auto& [box, expected] : boxes) {
            if (expected.isNull())
                EXPECT_EQ(box.height(), 0) << c.name;
            else
                EXPECT_EQ(box, expected) << c.name;
        }
        EXPECT_EQ(QPoint(l.m_chartCenterX, l.m_chartCenterY), c.centre) << c.name;
    }
}

TEST(PageLayout, InsetsRowsAndDividers)
{
    SPageInput in = LetterPage();
    in.title = in.legend = in.info = true;
    const SPageLayout l = ComputePageLayout(in);
    EXPECT_EQ(l.m_panelInsetX, 20);
    EXPECT_EQ(l.m_panelInsetY, 25);
    EXPECT_EQ(l.m_titleTextRect, QRect(20, 25, 4160, 100));
    // 1.85, 2.5 and 1.15 mm at 600 dpi, cut down; a row holds a symbol and a gap.
    EXPECT_EQ(l.m_paperSymbolRadius, 43);
    EXPECT_EQ(l.m_paperWideGap, 59);
    EXPECT_EQ(l.m_paperNarrowGap, 27);
    EXPECT_EQ(l.m_legendRowHeight, 27 + 2 * 43);
    EXPECT_EQ(l.m_legendDividerX, 2100);
    EXPECT_EQ(l.m_infoDividerX1, 1386);
    EXPECT_EQ(l.m_infoDividerX2, 2814);
}

TEST(PageLayout, MarginsThatLeaveNoRoom)
{
    // Letter, 11 inches tall at 600 dpi: margins that add up to its height
    // leave no room, nor do margins that leave a strip narrower than a
    // centimetre (237 pixels). With an unprintable border of 120 pixels the
    // margins still count from the paper's edge.
    const struct {
        QPoint offset;
        double top, bottom, left, right;
        bool room;
    } cases[] = {
        {{0, 0}, 0.5, 0.5, 0.5, 0.5, true},
        {{0, 0}, 30.0 / 2.54, 0.5, 0.5, 0.5, false},
        {{0, 0}, 5.5, 5.5, 0.5, 0.5, false},
        {{0, 0}, 5.5, 5.1, 0.5, 0.5, true},  // 240 pixels
        {{0, 0}, 5.5, 5.2, 0.5, 0.5, false}, // 180 pixels
        {{0, 0}, 0.5, 0.5, 4.25, 4.25, false},
        {{0, 0}, 0.5, 0.5, 3.8, 3.8, true},   // 240 pixels wide
        {{0, 0}, 0.5, 0.5, 3.85, 3.85, false}, // 180 pixels wide
        {{100, 120}, 5.5, 5.5, 0.5, 0.5, false},
        {{100, 120}, 5.5, 5.1, 0.5, 0.5, true},
        {{100, 120}, 5.5, 5.2, 0.5, 0.5, false},
    };
    for (const auto& c : cases) {
        SPageInput in = LetterPage();
        in.physicalOffset = c.offset;
        in.page -= QSize(2 * c.offset.x(), 2 * c.offset.y());
        in.marginTop = c.top;
        in.marginBottom = c.bottom;
        in.marginLeft = c.left;
        in.marginRight = c.right;
        EXPECT_EQ(MarginsLeaveRoom(in), c.room) << c.top << " " << c.bottom << " " << c.left << " " << c.right;
    }
}

// The boxes take their room first: margins that leave room for the title,
// notes, legend and information boxes (1276 pixels on this page) but less
// than a centimetre (237 pixels) for the chart beside them leave no room.
TEST(PageLayout, BoxesThatLeaveTheChartNoRoom)
{
    const struct {
        const char* name;
        double top, bottom;
        bool title, notes, legend, info;
        bool room;
    } cases[] = {
        {"half-inch margins, every box", 0.5, 0.5, true, true, true, true, true},
        {"1800 pixels inside, every box", 4.0, 4.0, true, true, true, true, true},
        {"some 1440 pixels inside, every box", 4.3, 4.3, true, true, true, true, false},
        {"some 1440 pixels inside, no legend", 4.3, 4.3, true, true, false, true, true},
        {"1200 pixels inside, every box", 4.5, 4.5, true, true, true, true, false},
        {"1200 pixels inside, no box", 4.5, 4.5, false, false, false, false, true},
        {"no room at all", 5.5, 5.5, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SPageInput in = LetterPage();
        in.marginTop = c.top;
        in.marginBottom = c.bottom;
        in.title = c.title;
        in.notes = c.notes;
        in.legend = c.legend;
        in.info = c.info;
        EXPECT_EQ(BoxesLeaveRoom(in), c.room) << c.name;
    }
}

TEST(PageLayout, MarginsInTheLocalesUnit)
{
    EXPECT_DOUBLE_EQ(InchesToDisplayUnit(1.0, true), 2.54);
    EXPECT_DOUBLE_EQ(InchesToDisplayUnit(0.5, true), 1.27);
    EXPECT_DOUBLE_EQ(InchesToDisplayUnit(0.5, false), 0.5);
    EXPECT_NEAR(DisplayUnitToInches(2.0, true), 0.787401, 1e-6);
    EXPECT_DOUBLE_EQ(DisplayUnitToInches(2.54, true), 1.0);
    EXPECT_DOUBLE_EQ(DisplayUnitToInches(2.0, false), 2.0);
}

TEST(PageLayout, LegendSymbolsOfADeviceWithoutSize)
{
    // A device that does not know its size has no pixels per millimetre:
    // nothing is divided by it, and the symbols shrink to nothing.
    EXPECT_EQ(OpenClusterDashCount(0, 0.0), 12);
    EXPECT_EQ(OpenClusterDashCount(43, 0.0), 12);
    EXPECT_EQ(OpenClusterDashCount(43, 600 / 25.4), 12); // 9.1 dashes at the legend's radius
    EXPECT_EQ(OpenClusterDashCount(236, 600 / 25.4), 50);
    const SLegendSymbolSize size = PaperLegendSymbolSize(0.0);
    EXPECT_EQ(size.r, 0);
    EXPECT_EQ(size.openClusterDashes, 12);
    // Each sample, drawn at (20, 20) on white, leaves no more than a dot: every
    // pixel it paints is within a pixel or two of its centre.
    for (int symbol = 0; symbol < kLegendSymbolCount; ++symbol) {
        SCOPED_TRACE(LegendSymbolCaption(symbol).toStdString());
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            DrawLegendSymbol(painter, symbol, 20, 20, size, Qt::black);
        }
        QRect painted;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    painted |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_TRUE(painted.isNull() || QRect(18, 18, 5, 5).contains(painted))
            << "painted " << painted.width() << " x " << painted.height() << " at " << painted.x() << ", "
            << painted.y();
    }
}

TEST(PageLayout, StarKeyMagnitudes)
{
    const struct {
        double limit;
        int faintest;
    } cases[] = {{6.5, 6}, {12.0, 12}, {15.0, 12}, {0.3, 0}, {5.99995, 6}, {5.9998, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(KeyFaintestMagnitude(c.limit), c.faintest) << c.limit;
}

TEST(PrintedPage, InformationPanelTexts)
{
    SChartFixture chart;
    chart.doc.m_viewFov = Deg(90.0);
    chart.doc.m_location.m_name = "";
    const auto columns = PageInfoTexts(chart.doc, {Deg(83.8), Deg(-5.4), Deg(180.0), Deg(30.0)});
    EXPECT_EQ(columns[0].heading, QStringLiteral("Location"));
    EXPECT_EQ(columns[1].heading, QStringLiteral("Time"));
    EXPECT_EQ(columns[2].heading, QStringLiteral("View"));
    // A place without a name leaves its line blank; the others keep their places.
    EXPECT_TRUE(columns[0].lines[0].isEmpty());
    EXPECT_TRUE(columns[0].lines[2].startsWith(QStringLiteral("Time zone: GMT")));
    EXPECT_EQ(columns[2].lines[0], QStringLiteral("Field of view: 090\u00B0 00\u2032 00\u2033"));
    EXPECT_TRUE(columns[2].lines[1].startsWith(QStringLiteral("RA: 05h 35m")));
    EXPECT_EQ(columns[2].lines[3], QStringLiteral("Constellation: Orion"));
}

// The whole road of a printout: the started program's chart printed to a PDF
// file through Qt's printer, then read back with poppler's tools.
TEST(PrintedPage, PrintsOnePageWithFrameTitleAndStars)
{
    const QString pdftoppm = PdfTool("pdftoppm");
    const QString pdftotext = PdfTool("pdftotext");
    const QString pdfinfo = PdfTool("pdfinfo");
    ASSERT_FALSE(pdftoppm.isEmpty() || pdftotext.isEmpty() || pdfinfo.isEmpty()) << "poppler-utils is missing";

    SStartedChart chart;
    chart.SetUniversalTime(2024, 1, 15, 21, 0);
    chart.doc.m_pageTitle = QStringLiteral("Orion & Taurus");
    chart.doc.m_pageNotes = QStringLiteral("Winter sky\nfrom the garden");
    chart.doc.m_pageLegend = true;
    chart.doc.m_pageInfo = true;
    chart.doc.m_pageOutputSel = 0;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(PrintChart(chart.view, printer));
    // The screen chart is asked for again, so the pointer answers for it.
    EXPECT_TRUE(chart.view.NeedsRender());

    QByteArray info;
    ASSERT_TRUE(RunPdfTool(pdfinfo, {path}, &info));
    EXPECT_TRUE(QString::fromUtf8(info).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.constData();

    // The texts are written as they stand: the "&" prints as itself.
    QByteArray textBytes;
    ASSERT_TRUE(RunPdfTool(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")}, &textBytes));
    const QString text = QString::fromUtf8(textBytes);
    for (const char* expected : {"Orion & Taurus", "Winter sky", "Symbols", "Galaxy", "Open cluster",
                                 "Magnitudes", "Location", "Field of view", "Constellation"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

    // At 100 dpi: the chart's frame runs down its left edge, and the chart
    // holds stars (black on the white of a black-and-white printout).
    const int dpi = 100;
    ASSERT_TRUE(RunPdfTool(pdftoppm, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                   QStringLiteral("-singlefile"), path, folder.filePath(QStringLiteral("page"))}));
    const QImage page(folder.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    const SPageLayout& layout = chart.view.PageLayout();
    const double scale = static_cast<double>(dpi) / printer.resolution();
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    auto toPage = [&](int x, int y) {
        return QPoint(qRound((printable.left() + layout.m_printMarginLeft + x) * scale),
                      qRound((printable.top() + layout.m_printMarginTop + y) * scale));
    };
    const QPoint topLeft = toPage(layout.m_chartBox.left(), layout.m_chartBox.top());
    const QPoint bottomRight = toPage(layout.m_chartBox.right(), layout.m_chartBox.bottom());
    int bestFrame = 0;
    for (int x = topLeft.x() - 1; x <= topLeft.x() + 1; ++x) {
        int dark = 0;
        for (int y = topLeft.y() + 2; y < bottomRight.y() - 2; ++y)
            dark += IsDark(page.pixel(x, y)) ? 1 : 0;
        bestFrame = std::max(bestFrame, dark);
    }
    EXPECT_GT(bestFrame, (bottomRight.y() - topLeft.y()) * 9 / 10);

    int starPixels = 0;
    for (int y = topLeft.y() + 4; y < bottomRight.y() - 4; ++y) {
        for (int x = topLeft.x() + 4; x < bottomRight.x() - 4; ++x)
            starPixels += IsDark(page.pixel(x, y)) ? 1 : 0;
    }
    EXPECT_GT(starPixels, 50);
    // Above the frame, the title box: white with the title's dark letters.
    const QPoint titleTop = toPage(layout.m_titleTextRect.left(), layout.m_titleTextRect.top());
    const QPoint titleBottom = toPage(layout.m_titleTextRect.right(), layout.m_titleTextRect.bottom());
    int titleInk = 0;
    for (int y = titleTop.y(); y <= titleBottom.y(); ++y) {
        for (int x = titleTop.x(); x <= titleBottom.x(); ++x)
            titleInk += IsDark(page.pixel(x, y)) ? 1 : 0;
    }
    EXPECT_GT(titleInk, 20);
}

// Every caption of the legend's symbols is printed whole on the common
// papers, and with a large font too: none is cut to an ellipsis, and each
// ends before the next column's symbols (the last before the divider).
TEST(PrintedPage, LegendCaptionsPrintWholeInTheirColumns)
{
    const QString pdftotext = PdfTool("pdftotext");
    ASSERT_FALSE(pdftotext.isEmpty()) << "poppler-utils is missing";
    const struct {
        QPageSize::PageSizeId paper;
        int points; // the other-text font
    } cases[] = {{QPageSize::A4, 8}, {QPageSize::Letter, 8}, {QPageSize::A4, 12}};
    for (const auto& c : cases) {
        const std::string name = QPageSize::name(c.paper).toStdString() + ", " + std::to_string(c.points) + " pt";
        SStartedChart chart;
        chart.SetUniversalTime(2024, 1, 15, 21, 0);
        chart.doc.m_pageLegend = true;
        chart.doc.m_pageInfo = false; // its long lines may end in an ellipsis
        chart.doc.m_pageOtherTextFont.lfHeight = c.points;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("legend.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(c.paper));
        printer.setPageOrientation(QPageLayout::Portrait);
        ASSERT_TRUE(PrintChart(chart.view, printer));
        QByteArray textBytes;
        ASSERT_TRUE(RunPdfTool(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")}, &textBytes));
        const QString text = QString::fromUtf8(textBytes);
        for (int symbol = 0; symbol < kLegendSymbolCount; ++symbol)
            EXPECT_TRUE(text.contains(LegendSymbolCaption(symbol))) << name << ": "
                                                                     << LegendSymbolCaption(symbol).toStdString();
        EXPECT_FALSE(text.contains(QChar(0x2026))) << name << "\n" << text.toStdString();

        // The printed layout, measured on the printer.
        const SPageLayout& layout = chart.view.PageLayout();
        const SLegendSymbolColumns columns = LayOutLegendSymbols(chart.doc, layout, printer);
        const QFontMetrics metrics(columns.captionFont, &printer);
        for (int symbol = 0; symbol < kLegendSymbolCount; ++symbol) {
            const int column = symbol / kLegendRows;
            const int end = columns.x[static_cast<std::size_t>(column)] + columns.captionLeft
                + metrics.horizontalAdvance(LegendSymbolCaption(symbol));
            const int next = column + 1 < kLegendColumns
                ? columns.x[static_cast<std::size_t>(column) + 1] - layout.m_paperSymbolRadius
                : layout.m_legendDividerX - layout.m_panelInsetX;
            EXPECT_LE(end, next) << name << ": " << LegendSymbolCaption(symbol).toStdString();
        }
    }
}
