// The orrery's picture: dots where the projection puts them, in the chart's
// colours, curves at half intensity, and nothing drawn for an asteroid
// without an index.

#include "AlmanacTestSupport.h"
#include "OrreryDrawing.h"
#include "QtColor.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kJde2024 = 2460535.7091;
constexpr int kSide = 500;

QImage Render(COrreryModel& model, const SOrreryStyle& style)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    QPainter painter(&image);
    RenderOrrery(painter, QRectF(0, 0, kSide, kSide), model, style);
    return image;
}

// The model of a picture with only the given rows and no axes, orbits or labels.
COrreryModel Bare(std::initializer_list<int> rows)
{
    COrreryModel model;
    model.m_include.fill(false);
    for (const int row : rows)
        model.m_include[static_cast<std::size_t>(row)] = true;
    model.m_axes = false;
    model.m_orbits = false;
    model.m_labels = false;
    model.SetDate(kJde2024);
    return model;
}

int CountNonBlack(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
    return count;
}

} // namespace

TEST(OrreryDrawing, SunAndEarthAreTwoDotsWhereTheProjectionPutsThem)
{
    auto doc = MakeReferenceDocument();
    COrreryModel model = Bare({0, 3});
    SOrreryStyle style = OrreryStyleOf(*doc, false);
    const QImage image = Render(model, style);
    // The Sun's dot in the Sun's colour at the centre.
    EXPECT_EQ(QColor(image.pixel(kSide / 2, kSide / 2)), style.bodies[0]);
    // The Earth about 0.447 of the side from it, in the Moon's colour.
    const SOrreryPoint& earth = model.m_positions[3];
    const QPointF at = ProjectOrreryPoint(earth.x, earth.y, earth.z, QPointF(kSide / 2.0, kSide / 2.0), model.m_scale,
                                          0.0, 0.0);
    EXPECT_NEAR(std::hypot(at.x() - kSide / 2.0, at.y() - kSide / 2.0) / kSide, 0.447, 0.01);
    EXPECT_EQ(QColor(image.pixel(qRound(at.x()), qRound(at.y()))), style.bodies[3]);
    EXPECT_EQ(style.bodies[3], ToQColor(doc->m_planetsMoonColor[ColorSchemeScreen]));
    // Two dots five pixels across, nothing else.
    const int painted = CountNonBlack(image);
    EXPECT_GT(painted, 2 * 12);
    EXPECT_LT(painted, 2 * 40);
}

TEST(OrreryDrawing, CurvesAreDrawnAtHalfTheBodysIntensity)
{
    EXPECT_EQ(HalfIntensity(QColor(255, 200, 1)), QColor(127, 100, 0));
    auto doc = MakeReferenceDocument();
    COrreryModel model = Bare({3});
    model.m_orbits = true;
    SOrreryStyle style = OrreryStyleOf(*doc, false);
    style.bodies[3] = QColor(255, 200, 1);
    const QImage image = Render(model, style);
    // Half a turn from the Earth the curve is alone: its brightest pixel is
    // the half-intensity colour (antialiasing only dims it).
    const SOrreryPoint& opposite = model.m_orbitCurves[2].points[180];
    const QPointF at = ProjectOrreryPoint(opposite.x, opposite.y, opposite.z, QPointF(kSide / 2.0, kSide / 2.0),
                                          model.m_scale, 0.0, 0.0);
    int brightest = 0;
    QColor found;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor c(image.pixel(qRound(at.x()) + dx, qRound(at.y()) + dy));
            if (c.red() > brightest) {
                brightest = c.red();
                found = c;
            }
        }
    // Antialiasing blends it with the black ground: the channels keep their
    // proportions, 127 : 100 : 0.
    EXPECT_LE(found.red(), 127);
    EXPECT_GT(found.red(), 60);
    EXPECT_NEAR(double(found.green()) / found.red(), 100.0 / 127.0, 0.05);
    EXPECT_LE(found.blue(), 1);
}

TEST(OrreryDrawing, NightVisionTakesTheNightColoursOnBlack)
{
    auto doc = MakeReferenceDocument();
    const SOrreryStyle night = OrreryStyleOf(*doc, true);
    EXPECT_EQ(night.bodies[0], ToQColor(doc->m_planetsSunColor[ColorSchemeNightVision]));
    EXPECT_EQ(night.bodies[kOrreryAsteroidRow], ToQColor(doc->m_asteroidsAsteroidColor[ColorSchemeNightVision]));
    EXPECT_EQ(night.axis, ToQColor(doc->m_linesEclGridColor[ColorSchemeNightVision]));
    EXPECT_EQ(night.background, QColor(Qt::black));
    COrreryModel model = Bare({0});
    const QImage image = Render(model, night);
    EXPECT_EQ(QColor(image.pixel(kSide / 2, kSide / 2)), night.bodies[0]);
    EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(Qt::black));
    // Names in each body's own colour when the labels follow the bodies.
    doc->m_planetsLabelColorMode = 1;
    EXPECT_TRUE(OrreryStyleOf(*doc, true).labelInBodyColor);
}

TEST(OrreryDrawing, AnAsteroidWithoutAnIndexIsNotDrawnOnTheSun)
{
    auto doc = MakeReferenceDocument();
    // Included (as a saved setting may say) but never chosen: its position is
    // the origin, where only the Sun belongs.
    COrreryModel model = Bare({});
    model.m_includeAsteroid = true;
    model.m_includeComet = true;
    model.m_labels = true;
    SOrreryStyle style = OrreryStyleOf(*doc, false);
    const QImage image = Render(model, style);
    EXPECT_EQ(CountNonBlack(image), 0);
}

TEST(OrreryDrawing, AxesKeepTheirLengthAndLabelsAppear)
{
    auto doc = MakeReferenceDocument();
    SOrreryStyle style = OrreryStyleOf(*doc, false);
    style.axis = QColor(0, 255, 0);
    COrreryModel model = Bare({});
    model.m_axes = true;
    const QImage withoutLabels = Render(model, style);
    // The X axis runs 0.8 of the half side either way: 200 pixels at 500.
    int left = kSide;
    int right = 0;
    for (int y = kSide / 2 - 1; y <= kSide / 2; ++y)
        for (int x = 0; x < kSide; ++x)
            if (QColor(withoutLabels.pixel(x, y)).green() > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_NEAR(left, kSide / 2 - 200, 2);
    EXPECT_NEAR(right, kSide / 2 + 200, 2);
    model.m_labels = true;
    const QImage withLabels = Render(model, style);
    EXPECT_GT(CountNonBlack(withLabels), CountNonBlack(withoutLabels));
}
