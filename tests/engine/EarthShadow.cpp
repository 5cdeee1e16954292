#include "EarthShadow.h"
#include "LunarPhases.h"

#include <gtest/gtest.h>

#include <cmath>

// Values from an independent transcription of the published formula.
TEST(EarthShadow, RadiiAtKnownInstants)
{
    struct Case {
        double jde;
        double penumbra;
        double umbra;
    };
    const Case cases[] = {
        { 2451545.0, 1.2799254933504494, 0.7451745066495504 },
        { 2460310.5, 1.3032318462935033, 0.7218681537064965 },
        { 2441848.5, 1.3044588317995889, 0.7206411682004111 },
        { 2450703.5, 1.2717402126515627, 0.7533597873484372 },
    };
    for (const Case& c : cases) {
        const SEarthShadow shadow = EarthShadowElements(c.jde);
        EXPECT_NEAR(shadow.penumbra, c.penumbra, 1e-9) << c.jde;
        EXPECT_NEAR(shadow.umbra, c.umbra, 1e-9) << c.jde;
    }
}

TEST(EarthShadow, StepsWithTheLunationAndStaysBounded)
{
    double previous = EarthShadowElements(2451545.0).penumbra;
    double previousK = LunationNumber(2451545.0);
    for (double jde = 2451545.0; jde < 2451545.0 + 3650.0; jde += 0.5) {
        const SEarthShadow shadow = EarthShadowElements(jde);
        const double u = shadow.penumbra - 1.2848;
        EXPECT_NEAR(shadow.umbra, 0.7403 - u, 1e-12);
        EXPECT_LE(std::fabs(u), 0.0296);
        // Within a lunation only E and the T^2 terms move it, by far less than
        // the change from one lunation to the next.
        const double k = LunationNumber(jde);
        if (k == previousK) {
            EXPECT_NEAR(shadow.penumbra, previous, 1e-6) << jde;
        }
        previous = shadow.penumbra;
        previousK = k;
    }
}
