#include "SaturnRings.h"

#include "Constants.h"
#include "PageLayout.h"
#include "PrintChart.h"
#include "QtColor.h"
#include "SolarTestSupport.h"

#include <QPrinter>
#include <QRect>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Saturn wide open and large: 16 October 2017, 02:00 UT, in a field of one
// minute of arc, the moons (all fainter than the limit) left out.
constexpr double kSaturnOpenJd = 2458042.5 + 2.0 / 24.0;
constexpr int kSaturn = 6;

void PrepareSaturnChart(SChartFixture& f)
{
    PrepareSolarChart(f, Deg(1.0 / 60.0));
    f.doc.m_planetsMagLimMode = 1;
    f.doc.m_viewMagLim = 3.0;
    f.SetTime(kSaturnOpenJd);
    CenterOn(f, ObjectSolarSystem, kSaturn);
}

// The rings' edges as shares of the outer edge of the outer ring: the outer
// ring from 1 to 0.8933, the inner from 0.8589 to 0.6725.
constexpr double kRingBands[2][2] = {{0.8933, 1.0}, {0.6725, 0.8589}};

struct SSeams {
    double outer = 0.0; // the outer edge's radius found, pixels
    int samples = 0;
    int darkest = 255;  // the darkest grey level on the two seams
};

// The near half of each ring meets its far half along the rings' major axis,
// at both ends. The axis is found in the picture: the pixel of the ring's
// colour farthest from Saturn's centre lies at one end of it. Each seam is
// then read across its width over the middle of each ring, away from the
// ring's own outlines.
SSeams ReadSeams(const QImage& image, QPointF centre, QColor ring)
{
    auto isRing = [&ring](QRgb p) {
        return std::abs(qRed(p) - ring.red()) + std::abs(qGreen(p) - ring.green())
                   + std::abs(qBlue(p) - ring.blue())
            < 30;
    };
    SSeams seams;
    QPointF end;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double d = std::hypot(x - centre.x(), y - centre.y());
            if (d > seams.outer && isRing(image.pixel(x, y))) {
                seams.outer = d;
                end = QPointF(x, y);
            }
        }
    }
    if (seams.outer <= 0.0)
        return seams;
    const QPointF along = (end - centre) / seams.outer;
    const QPointF across(-along.y(), along.x());
    for (const double side : {1.0, -1.0}) {
        for (const auto& band : kRingBands) {
            const double inner = band[0] * seams.outer;
            const double outer = band[1] * seams.outer;
            const double keep = 0.2 * (outer - inner);
            for (double r = inner + keep; r <= outer - keep; r += 1.0) {
                for (int offset = -3; offset <= 3; ++offset) {
                    const QPointF p = centre + side * r * along + offset * across;
                    const QPoint pixel(qRound(p.x()), qRound(p.y()));
                    if (!image.rect().contains(pixel))
                        continue;
                    seams.darkest = std::min(seams.darkest, qGray(image.pixel(pixel)));
                }
                ++seams.samples;
            }
        }
    }
    return seams;
}

// A seam is no darker than the ring around it, give or take the blending of
// a few anti-aliased pixels.
void ExpectNoDarkSeam(const SSeams& seams, QColor ring, double minimumOuter, const char* where)
{
    ASSERT_GT(seams.outer, minimumOuter) << where << ": the rings were not found";
    ASSERT_GT(seams.samples, 20) << where;
    EXPECT_GE(seams.darkest, qGray(ring.rgb()) - 24) << where << ": a dark line where the near half meets the far half";
}

QRect Bounds(const std::vector<QPoint>& points)
{
    QRect r(points.front(), points.front());
    for (const QPoint& p : points)
        r = r.united(QRect(p, p));
    return r;
}

} // namespace

TEST(SaturnRings, EllipseAxesForTheTilt)
{
    struct Case {
        double tilt;   // sine of the Earth's latitude above the ring plane
        double pole;   // position angle of the ring axis
        bool farHalf;
        QRect bounds;  // of the outer edge's half band, about the centre
    };
    // Globe radius 10, outer edge at twice the globe: a 20-unit semi-major
    // axis. Offsets are rounded by adding one half and cutting toward zero,
    // so -20 lands on -19.
    const Case cases[] = {
        {0.5, 0.0, true, QRect(QPoint(-19, -9), QPoint(20, 0))},
        {0.5, 0.0, false, QRect(QPoint(-19, 0), QPoint(20, 10))},
        {-0.5, 0.0, true, QRect(QPoint(-19, 0), QPoint(20, 10))},    // south face: far half below
        {0.5, kHalfPi, true, QRect(QPoint(-9, -19), QPoint(0, 20))}, // axis turned a quarter
        {0.0, 0.0, true, QRect(QPoint(-19, 0), QPoint(20, 0))},      // edge-on: a line
    };
    for (const Case& c : cases) {
        SRingShape ring;
        ring.m_flattening = c.tilt;
        ring.m_scale = 2.0;
        ring.m_sinPole = std::sin(c.pole);
        ring.m_cosPole = std::cos(c.pole);
        ring.m_globeRadius = 10;
        ring.BuildHalfBand(c.farHalf, false, false, 0, 0, 1.0, 0.5);
        ASSERT_EQ(ring.m_polygon.size(), 74u);
        EXPECT_EQ(Bounds(ring.m_polygon), c.bounds) << c.tilt << " " << c.pole << " " << c.farHalf;
    }
    // Both flips mirror the band about the centre.
    SRingShape ring;
    ring.m_flattening = 0.5;
    ring.m_scale = 2.0;
    ring.m_globeRadius = 10;
    ring.BuildHalfBand(true, true, true, 100, 100, 1.0, 0.5);
    EXPECT_EQ(Bounds(ring.m_polygon), QRect(QPoint(80, 100), QPoint(119, 109)));
}

// On the screen the near and far halves of each ring meet without a line.
TEST(SaturnRings, NoSeamWhereTheHalvesMeetOnTheScreen)
{
    SChartFixture f;
    PrepareSaturnChart(f);
    const QImage image = f.Render(900, 900);
    const int saturn = FindEntry(f.view, ObjectSolarSystem, kSaturn);
    ASSERT_GE(saturn, 0);
    const SDrawEntry& e = f.view.Hits().m_solarHits[static_cast<std::size_t>(saturn)];
    const QColor ring = ToQColor(f.doc.m_planetsPlanetRingColor[ColorSchemeScreen]);
    ExpectNoDarkSeam(ReadSeams(image, QPointF(e.x, e.y), ring), ring, 100.0, "screen");
}

// Printed in colour, the bands keep their thin black outline everywhere but
// where the near half meets the far half: the page, read back from the PDF
// file at a zoom where the outline is a few pixels wide, shows no dark line
// across the rings there.
TEST(SaturnRings, NoSeamWhereTheHalvesMeetOnPaper)
{
    const QString pdftoppm = PdfTool("pdftoppm");
    ASSERT_FALSE(pdftoppm.isEmpty()) << "poppler-utils is missing";

    SChartFixture f;
    PrepareSaturnChart(f);
    f.doc.m_pageOutputSel = 1;
    f.doc.m_pageTitle.clear();
    f.doc.m_pageNotes.clear();
    f.doc.m_pageLegend = false;
    f.doc.m_pageInfo = false;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saturn.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(PrintChart(f.view, printer));
    const int saturn = FindEntry(f.view, ObjectSolarSystem, kSaturn);
    ASSERT_GE(saturn, 0);
    const SDrawEntry& e = f.view.Hits().m_solarHits[static_cast<std::size_t>(saturn)];

    // The square around the rings, at 300 dots per inch.
    const int dpi = 300;
    const double scale = static_cast<double>(dpi) / printer.resolution();
    const SPageLayout& layout = f.view.PageLayout();
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    const QPointF centre((printable.left() + layout.m_printMarginLeft + e.x) * scale,
                         (printable.top() + layout.m_printMarginTop + e.y) * scale);
    const int half = qRound(3.0 * e.radius * scale);
    const QRect crop(qRound(centre.x()) - half, qRound(centre.y()) - half, 2 * half, 2 * half);
    ASSERT_TRUE(RunPdfTool(pdftoppm, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-x"),
                                      QString::number(crop.x()), QStringLiteral("-y"), QString::number(crop.y()),
                                      QStringLiteral("-W"), QString::number(crop.width()), QStringLiteral("-H"),
                                      QString::number(crop.height()), QStringLiteral("-png"),
                                      QStringLiteral("-singlefile"), path, folder.filePath(QStringLiteral("rings"))}));
    const QImage image(folder.filePath(QStringLiteral("rings.png")));
    ASSERT_FALSE(image.isNull());
    const QColor ring = ToQColor(f.doc.m_planetsPlanetRingColor[ColorSchemePrinter]);
    ExpectNoDarkSeam(ReadSeams(image, centre - crop.topLeft(), ring), ring, 200.0, "paper");
}
