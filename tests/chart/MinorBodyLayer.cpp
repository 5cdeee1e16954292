#include "ChartTestSupport.h"

#include "Constants.h"
#include "MinorBodyLayer.h"
#include "TestSupport.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A chart centred on asteroid 0 (Ceres) or comet 0 of the fixture catalogues,
// with their draw-list entries built as the list's builder builds them.
struct SMinorBodyChart : SChartFixture {
    explicit SMinorBodyChart(int kind)
    {
        doc.m_asteroidCatalog.Reload(FixturePath(QStringLiteral("user/Asteroids published.txt")));
        doc.m_cometCatalog.Reload(FixturePath(QStringLiteral("user/Comets published.txt")));
        view.AllocateSolarSystemHitList();
        doc.m_showAsteroids = kind == ObjectAsteroid;
        doc.m_showComets = kind == ObjectComet;
        doc.m_viewBelowHorizon = true;
        // Halley is fainter than 30 in 2000: no magnitude limits unless a test sets one.
        doc.m_asteroidsMagLimMode = 0;
        doc.m_cometsMagLimMode = 0;
        doc.m_viewFov = Deg(5.0);
        doc.m_asteroidsLabels = false;
        doc.m_cometsLabels = false;
        doc.m_cometsTailsPointingAway = false;
        view.Target().m_target = {kind, 0};
        view.Target().m_centerPending = true;
        Render(400, 300);
        BuildEntries();
    }
    void BuildEntries()
    {
        QImage scratch(400, 300, QImage::Format_RGB32);
        QPainter painter(&scratch);
        list.Allocate(doc.m_asteroidCatalog.Count() + doc.m_cometCatalog.Count());
        AppendMinorBodies(view.LayerContext(painter), list);
    }
    // Draws the first entry of the list on black; returns the image.
    QImage DrawFirst(int kind)
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        if (kind == ObjectAsteroid)
            DrawAsteroid(painter, view.LayerContext(painter), list[0]);
        else
            DrawComet(painter, view.LayerContext(painter), list[0]);
        return image;
    }
    // The entries the builder lists for the asteroids and comets alone.
    SHitList<SDrawEntry> list;
};

// The box of the pixels that are not black.
QRect InkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(MinorBodyLayer, LabelParts)
{
    struct Case {
        bool name, mag, dist;
        const char* text;
    };
    const Case cases[] = {
        {true, true, true, "(1) Ceres, 7.3, 1.9876 AU"},
        {false, false, true, "1.9876 AU"}, // no leading separator
        {false, true, false, "7.3"},
        {false, false, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MinorBodyLabel(QStringLiteral("(1) Ceres"), 7.26, 1.98764, c.name, c.mag, c.dist),
                  QString::fromLatin1(c.text));
}

TEST(MinorBodyLayer, SymbolSizesOnScreenAndPaper)
{
    const SMinorBodySizes screen = MinorBodySizes(0.0, 2.0 * 1.85 / 7.0);
    EXPECT_EQ(screen.asteroidHalfDiagonal, 3);
    EXPECT_EQ(screen.cometHeadRadius, 2);
    EXPECT_EQ(screen.asteroidPen, 1);
    EXPECT_EQ(screen.cometPen, 1);
    // 10 printer pixels per millimetre: 0.75 mm cut down, 0.53 mm cut down,
    // pens of 0.1 and 0.25 mm rounded.
    const SMinorBodySizes paper = MinorBodySizes(10.0, 2.0 * 1.85 / 7.0);
    EXPECT_EQ(paper.asteroidHalfDiagonal, 7);
    EXPECT_EQ(paper.cometHeadRadius, 5);
    EXPECT_EQ(paper.asteroidPen, 1);
    EXPECT_EQ(paper.cometPen, 3);
}

TEST(MinorBodyLayer, CometTailFigure)
{
    QLine lines[3];
    CometTailLines(2, false, 0.0, lines);
    EXPECT_EQ(lines[0], QLine(0, -2, 5, -13));
    EXPECT_EQ(lines[1], QLine(2, -2, 10, -10));
    EXPECT_EQ(lines[2], QLine(2, 0, 13, -5));

    // The Sun due north of the comet, north up: the tail points straight down.
    const double theta = CometTailAngle(1.0, 0.2, 1.0, 0.5, 0.0);
    EXPECT_NEAR(theta, 5.0 * kPi / 4.0, 1e-12);
    // The Sun at the comet's very place gives the same turn (atan2(0, 0) = 0).
    EXPECT_NEAR(CometTailAngle(1.0, 0.2, 1.0, 0.2, 0.0), theta, 1e-12);
    CometTailLines(2, true, theta, lines);
    EXPECT_EQ(lines[1], QLine(0, 3, 0, 14));
    // Ends round half away from zero on both sides of the axis.
    EXPECT_EQ(lines[0].p2(), QPoint(6, 13));
    EXPECT_EQ(lines[2].p2(), QPoint(-6, 13));
    // On a mirrored chart the turned figure is mirrored with it; unturned it
    // keeps to the screen.
    QLine mirrored[3];
    CometTailLines(2, true, theta + 0.3, lines);
    CometTailLines(2, true, theta + 0.3, mirrored, true, true);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mirrored[i], QLine(-lines[i].p1(), -lines[i].p2()));
    CometTailLines(2, false, 0.0, lines);
    CometTailLines(2, false, 0.0, mirrored, true, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mirrored[i], lines[i]);
}

TEST(MinorBodyLayer, EntriesPositionsAndHits)
{
    for (int kind : {ObjectAsteroid, ObjectComet}) {
        SMinorBodyChart f(kind);
        const int count = kind == ObjectAsteroid ? f.doc.m_asteroidCatalog.Count() : f.doc.m_cometCatalog.Count();
        ASSERT_GT(f.list.count, 0) << kind;
        ASSERT_LE(f.list.count, count);
        // The centred body lands on the chart centre, with its class's hit radius.
        const SDrawEntry& e = f.list[0];
        EXPECT_EQ(e.kind, kind);
        EXPECT_EQ(e.index, 0);
        EXPECT_NEAR(e.x, 200, 1);
        EXPECT_NEAR(e.y, 150, 1);
        EXPECT_EQ(e.radius, kind == ObjectAsteroid ? 3 : 7);
        EXPECT_GT(e.distance, 0.0);
        const SObjectRef hit = f.view.HitTestSolarSystem(e.x + e.radius + 2, e.y);
        EXPECT_EQ(hit.type, kind);
        EXPECT_EQ(hit.index, 0);
        EXPECT_EQ(f.view.HitTestSolarSystem(e.x + e.radius + 3, e.y).type, ObjectNone);

        // Positions come from the topocentric place; indices outside the
        // catalogue have none.
        double ra = 0.0, dec = 0.0;
        EXPECT_TRUE(f.view.GetObjectPosition(kind, 0, ra, dec));
        const SMinorBodyResults& results =
            kind == ObjectAsteroid ? f.doc.m_asteroidCatalog.Results() : f.doc.m_cometCatalog.Results();
        EXPECT_EQ(ra, results.m_raTopocentric[0]);
        EXPECT_EQ(dec, results.m_decTopocentric[0]);
        EXPECT_FALSE(f.view.GetObjectPosition(kind, count, ra, dec));
        EXPECT_FALSE(f.view.GetObjectPosition(kind, -1, ra, dec));
    }
}

TEST(MinorBodyLayer, MagnitudeLimitGatesListAndDrawing)
{
    SMinorBodyChart f(ObjectAsteroid);
    const double magnitude = f.doc.m_asteroidCatalog.Results().m_magnitude[0];
    f.doc.m_asteroidsMagLimMode = 1;
    struct Case {
        double limit;
        bool drawn;
    };
    // A body at the limit is drawn, one a hundredth fainter is not.
    for (const Case& c : {Case{magnitude, true}, Case{magnitude - 0.01, false}}) {
        f.doc.m_viewMagLim = c.limit;
        f.BuildEntries();
        const bool listed = f.list.count > 0 && f.list[0].index == 0;
        EXPECT_EQ(listed, c.drawn) << c.limit;
        // The drawer keeps its own gate for an entry made before the limit changed.
        f.list.count = 0;
        f.list.Add({ObjectAsteroid, 0, 200, 150, 3, 1.0});
        EXPECT_EQ(!InkBox(f.DrawFirst(ObjectAsteroid)).isEmpty(), c.drawn) << c.limit;
    }
    // With the limit off every body is drawn.
    f.doc.m_asteroidsMagLimMode = 0;
    EXPECT_FALSE(InkBox(f.DrawFirst(ObjectAsteroid)).isEmpty());
}

TEST(MinorBodyLayer, DrawnShapesOnScreen)
{
    struct Case {
        int kind;
        QRect box;
    };
    // A 7 x 7 diamond; a comet head of 5 x 5 with the tail up to 13 pixels
    // right and above the centre.
    const Case cases[] = {
        {ObjectAsteroid, QRect(197, 147, 7, 7)},
        {ObjectComet, QRect(198, 137, 16, 16)},
    };
    for (const Case& c : cases) {
        SMinorBodyChart f(c.kind);
        f.list.count = 0;
        f.list.Add({c.kind, 0, 200, 150, 3, 1.0});
        EXPECT_EQ(InkBox(f.DrawFirst(c.kind)), c.box) << c.kind;
        // A label reaches beyond the symbol to the right.
        f.doc.m_asteroidsLabels = f.doc.m_cometsLabels = true;
        f.doc.m_asteroidsLabelName = f.doc.m_cometsLabelName = true;
        const QRect labelled = InkBox(f.DrawFirst(c.kind));
        EXPECT_GT(labelled.right(), c.box.right() + 5) << c.kind;
        // A hidden class draws nothing.
        f.doc.m_showAsteroids = f.doc.m_showComets = false;
        EXPECT_TRUE(InkBox(f.DrawFirst(c.kind)).isEmpty());
    }
}

TEST(MinorBodyLayer, AsteroidSymbolMatchesThePaintersDiamond)
{
    SMinorBodyChart f(ObjectAsteroid);
    struct Case {
        COLORREF color;
        QPoint at;
        bool antialiased;
        QPointF moved;  // the painter's own translation
    };
    // Colours one after the other (each draw must take up the new one), a
    // smoothed painter, and painters moved by whole and by half pixels.
    const Case cases[] = {
        {RGB(255, 255, 0), QPoint(200, 150), false, QPointF()},
        {RGB(40, 200, 255), QPoint(17, 281), false, QPointF()},
        {RGB(40, 200, 255), QPoint(-2, 150), false, QPointF()},
        {RGB(255, 90, 10), QPoint(120, 33), true, QPointF()},
        {RGB(255, 90, 10), QPoint(120, 33), false, QPointF(7.0, -3.0)},
        {RGB(128, 255, 128), QPoint(300, 200), false, QPointF(0.5, 0.5)},
    };
    for (const Case& c : cases) {
        for (COLORREF& color : f.doc.m_asteroidsAsteroidColor)
            color = c.color;
        f.list.count = 0;
        f.list.Add({ObjectAsteroid, 0, c.at.x(), c.at.y(), 3, 1.0});
        QImage drawn(400, 300, QImage::Format_RGB32);
        drawn.fill(Qt::black);
        QImage expected = drawn;
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing, c.antialiased);
            painter.translate(c.moved);
            DrawAsteroid(painter, f.view.LayerContext(painter), f.list[0]);
        }
        {
            // The diamond as the painter itself draws it: 3 pixels to each
            // corner, outlined with a one-pixel pen of the fill's colour.
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing, c.antialiased);
            painter.translate(c.moved);
            const QColor color(GetRValue(c.color), GetGValue(c.color), GetBValue(c.color));
            painter.setPen(QPen(color, 1));
            painter.setBrush(color);
            const int x = c.at.x();
            const int y = c.at.y();
            const QPoint diamond[4] = {{x, y - 3}, {x + 3, y}, {x, y + 3}, {x - 3, y}};
            painter.drawPolygon(diamond, 4);
        }
        EXPECT_EQ(drawn, expected) << c.at.x() << "," << c.at.y() << " moved " << c.moved.x();
        EXPECT_FALSE(InkBox(drawn).isEmpty());
    }
}
