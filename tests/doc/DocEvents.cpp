#include "Constants.h"
#include "EventSearch.h"
#include "OrbeluneDoc.h"
#include "Planet.h"

#include <gtest/gtest.h>

namespace {

double Hours(const CDateTime& t)
{
    return t.m_hour + t.m_minute / 60.0 + t.m_second / 3600.0;
}

} // namespace

// The document's searches are the engine's with the document's place,
// daylight-saving flag and refraction setting, and they leave its time alone.
TEST(DocEvents, SearchesReadThePlaceDaylightSavingAndRefraction)
{
    COrbeluneDoc doc;
    doc.m_location.Set("Test", 10.0 * kDegToRad, 50.0 * kDegToRad, 1.0, 0.0, kElevationMetres);
    doc.m_viewAtmRef = true;
    doc.SetLocalTime(CDateTime { CDateTime::kLocal, 2024, 5, 1, 22, 15, 0 });
    const double jd = doc.m_jd;

    for (bool dst : { false, true }) {
        doc.m_dst = dst;
        const SEventContext context = doc.EventContext();
        using DocSearch = bool (*)(const COrbeluneDoc&, CDateTime&, double*);
        using EngineSearch = bool (*)(const SEventContext&, CDateTime&, double*);
        struct Case {
            DocSearch doc;
            EngineSearch engine;
        };
        const Case cases[] = {
            { [](const COrbeluneDoc& d, CDateTime& t, double* a) { return d.FindSunRiseTransitSet(t, kRiseEvent, a); },
              [](const SEventContext& c, CDateTime& t, double* a) { return FindSunRiseTransitSet(c, t, kRiseEvent, a); } },
            { [](const COrbeluneDoc& d, CDateTime& t, double* a) { return d.FindMoonRiseTransitSet(t, kSetEvent, a); },
              [](const SEventContext& c, CDateTime& t, double* a) { return FindMoonRiseTransitSet(c, t, kSetEvent, a); } },
            { [](const COrbeluneDoc& d, CDateTime& t, double* a) {
                 return d.FindPlanetRiseTransitSet(t, kPlanetJupiter, kTransitEvent, a);
             },
              [](const SEventContext& c, CDateTime& t, double* a) {
                  return FindPlanetRiseTransitSet(c, t, kPlanetJupiter, kTransitEvent, a);
              } },
            { [](const COrbeluneDoc& d, CDateTime& t, double*) { return d.FindDawn(t, kNauticalTwilight); },
              [](const SEventContext& c, CDateTime& t, double*) { return FindDawn(c, t, kNauticalTwilight); } },
            { [](const COrbeluneDoc& d, CDateTime& t, double*) { return d.FindDusk(t, kCivilTwilight); },
              [](const SEventContext& c, CDateTime& t, double*) { return FindDusk(c, t, kCivilTwilight); } },
        };
        for (const Case& c : cases) {
            CDateTime fromDoc = doc.m_localTime;
            CDateTime fromEngine = doc.m_localTime;
            double docAzimuth = 0.0;
            double engineAzimuth = 0.0;
            ASSERT_TRUE(c.doc(doc, fromDoc, &docAzimuth));
            ASSERT_TRUE(c.engine(context, fromEngine, &engineAzimuth));
            EXPECT_EQ(Hours(fromDoc), Hours(fromEngine));
            EXPECT_EQ(docAzimuth, engineAzimuth);
        }
    }
    EXPECT_EQ(doc.m_jd, jd);
    EXPECT_EQ(doc.m_localTime.m_hour, 22);
    EXPECT_EQ(doc.m_localTime.m_minute, 15);
}
