#include "ChartProjector.h"

#include "Angles.h"
#include "ChartTestSupport.h"
#include "ChartTypes.h"
#include "Constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A 60 degree chart of 800 x 600 units centred on Orion from Greenwich.
CChartProjector MakeProjector(bool horizontal, bool flipX, bool flipY)
{
    CChartProjector projector;
    projector.SetTime(Deg(51.48), Deg(80.0), 2460325.375, Deg(23.44));
    SProjectorSetup setup;
    setup.scale = 0.5 / std::tan(Deg(60.0) / 4.0);
    setup.centerRa = Deg(83.8);
    setup.centerDec = Deg(-5.4);
    projector.EquatorialToHorizontal(setup.centerRa, setup.centerDec, setup.centerAzimuth, setup.centerAltitude);
    setup.horizontal = horizontal;
    setup.flipX = flipX;
    setup.flipY = flipY;
    setup.centerX = 400;
    setup.centerY = 300;
    setup.height = 600;
    setup.belowHorizon = true;
    projector.SetUp(setup);
    return projector;
}

} // namespace

// "To chart" and "from chart" invert each other on charts of both
// orientations and every flip, to the pixel the points are rounded to.
TEST(ChartProjector, ToAndFromTheChartInvert)
{
    for (bool horizontal : {false, true}) {
        for (bool flipX : {false, true}) {
            for (bool flipY : {false, true}) {
                const CChartProjector projector = MakeProjector(horizontal, flipX, flipY);
                for (double dRa : {-20.0, 0.0, 15.0}) {
                    for (double dDec : {-18.0, 0.0, 12.0}) {
                        const double ra = Deg(83.8 + dRa);
                        const double dec = Deg(-5.4 + dDec);
                        QPoint p;
                        ASSERT_TRUE(projector.ToChart(ra, dec, p));
                        double backRa = 0.0, backDec = 0.0;
                        ASSERT_TRUE(projector.ChartToEquatorial(p, backRa, backDec));
                        // One unit is 0.1 degree here.
                        EXPECT_LT(AngularDistance(ra, dec, backRa, backDec), Deg(0.15))
                            << horizontal << flipX << flipY << " " << dRa << " " << dDec;
                    }
                }
                // The centre lands on the centre.
                QPoint centre;
                ASSERT_TRUE(projector.ToChart(Deg(83.8), Deg(-5.4), centre));
                EXPECT_LE(std::abs(centre.x() - 400) + std::abs(centre.y() - 300), 1);
            }
        }
    }
}

// North points where a step north lands, on either chart; each system's
// points reach the chart through the equator of date.
TEST(ChartProjector, NorthAndTheOtherSystems)
{
    for (bool horizontal : {false, true}) {
        const CChartProjector projector = MakeProjector(horizontal, false, false);
        const double ra = Deg(90.0), dec = Deg(10.0);
        QPoint here, north;
        ASSERT_TRUE(projector.ToChart(ra, dec, here));
        ASSERT_TRUE(projector.ToChart(ra, dec + Deg(2.0), north));
        // The angle is that of a southward step, measured from +y toward +x.
        const double south = std::atan2(static_cast<double>(here.x() - north.x()), here.y() - north.y());
        EXPECT_LT(std::fabs(std::remainder(projector.NorthAngle(ra, dec) - south, kTwoPi)), Deg(1.0)) << horizontal;

        for (int system : {CoordEquatorial, CoordEcliptic, CoordGalactic}) {
            double lon = 0.0, lat = 0.0;
            if (system == CoordEcliptic)
                projector.EquatorialToEcliptic(ra, dec, lon, lat);
            else if (system == CoordGalactic)
                projector.EquatorialToGalactic(ra, dec, lon, lat);
            else
                lon = ra, lat = dec;
            QPoint p;
            ASSERT_TRUE(projector.SystemToChart(system, lon, lat, p));
            EXPECT_LE((p - here).manhattanLength(), 1) << system;
        }
    }
}
