#include "ChartTestSupport.h"

#include "Constants.h"
#include "GridLayer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kArcsec = kPi / 648000.0;
constexpr double kTimeSecond = 15.0 * kArcsec;

} // namespace

TEST(GridStep, FewerThanSixStepsPerSpan)
{
    struct Case {
        double spanArcsec;
        double stepArcsec;
        int count;
    };
    const Case cases[] = {
        {0.0, 1.0, 2},               // nothing visible: the finest step
        {5.0, 1.0, 7},
        {6.0, 2.0, 5},               // exactly six steps takes the next larger one
        {100.0 * 3600.0, 20.0 * 3600.0, 7},
        {120.0 * 3600.0, 30.0 * 3600.0, 6}, // six times 20 deg: always 30 deg
        {360.0 * 3600.0, 30.0 * 3600.0, 14},
    };
    for (const Case& c : cases) {
        double step = 0.0;
        int count = 0;
        ChooseGridStep(c.spanArcsec * kArcsec, step, count);
        EXPECT_NEAR(step, c.stepArcsec * kArcsec, 1e-15) << c.spanArcsec;
        EXPECT_EQ(count, c.count) << c.spanArcsec;
    }
}

TEST(GridStep, RightAscensionInTimeSteps)
{
    struct Case {
        double spanSeconds;
        double stepSeconds;
        int count;
    };
    const Case cases[] = {
        {4.0, 1.0, 6},
        {6.0 * 60.0, 2.0 * 60.0, 5},
        {5.0 * 3600.0, 3600.0, 7},
        {6.0 * 3600.0, 7200.0, 5},    // 6h and more: always 2h
        {24.0 * 3600.0, 7200.0, 14},
    };
    for (const Case& c : cases) {
        double step = 0.0;
        int count = 0;
        ChooseRaGridStep(c.spanSeconds * kTimeSecond, step, count);
        EXPECT_NEAR(step, c.stepSeconds * kTimeSecond, 1e-15) << c.spanSeconds;
        EXPECT_EQ(count, c.count) << c.spanSeconds;
    }
}

TEST(GridLabels, FollowTheStep)
{
    struct Case {
        int system;
        bool latitude;
        double value;
        double step;
        const char* text;
    };
    const Case cases[] = {
        {CoordEquatorial, false, Deg(90.0), Deg(15.0), "06h"},
        {CoordEquatorial, false, Deg(95.0), Deg(2.5), "06h 20m"},
        {CoordEquatorial, false, Deg(359.9999999), Deg(30.0), "00h"}, // rounds up to 24h
        {CoordEquatorial, false, Deg(95.0), Deg(0.1), "06h 20m 00s"},
        {CoordHorizontal, false, Deg(225.0), Deg(5.0), "225°"},
        {CoordEcliptic, false, 0.0, Deg(10.0), "00°"},
        {CoordGalactic, false, Deg(10.5), Deg(0.5), "10° 30′"},
        {CoordEquatorial, true, Deg(-30.0), Deg(10.0), "-30°"},
        {CoordEquatorial, true, 0.0, Deg(10.0), "+00°"},
        {CoordEquatorial, true, Deg(-0.5), Deg(0.5), "-00° 30′"},
        {CoordHorizontal, true, Deg(10.0 + 1.0 / 3600.0), Deg(1.0 / 7200.0), "+10° 00′ 01″"},
    };
    for (const Case& c : cases) {
        const QString text = c.latitude ? GridLatitudeLabel(c.value, c.step)
                                        : GridLongitudeLabel(c.system, c.value, c.step);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
}
