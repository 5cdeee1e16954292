#include "ConstellationNames.h"

#include <gtest/gtest.h>

TEST(ConstellationNames, LookupsGiveTheTableTexts)
{
    const struct {
        int index;
        const char* name;
        const char* abbreviation;
        const char* genitive;
    } cases[] = {
        {0, "Andromeda", "And", "Andromedae"},
        {8, "Bootes", "Boo", "Bootis"},
        {10, "Camelopardalis", "Cam", "Camelopardalis"},
        {12, "Canes Venatici", "CVn", "Canum Venaticorum"},
        {75, "Serpens Caput", "Ser", "Serpentis"},
        {76, "Serpens Cauda", "Ser", "Serpentis"},
        {83, "Ursa Major", "UMa", "Ursae Majoris"},
        {88, "Vulpecula", "Vul", "Vulpeculae"},
        {-1, "", "", ""},
        {89, "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetConstellationName(c.index), QLatin1String(c.name)) << c.index;
        EXPECT_EQ(GetConstellationAbbrev(c.index), QLatin1String(c.abbreviation)) << c.index;
        EXPECT_EQ(GetConstellationGenitive(c.index), QLatin1String(c.genitive)) << c.index;
    }
}

TEST(ConstellationNames, TheZodiacHoldsTwelveAndNotOphiuchus)
{
    int count = 0;
    for (int index = -1; index <= kConstellationCount; ++index)
        count += IsZodiacConstellation(index);
    EXPECT_EQ(count, 12);
    EXPECT_FALSE(IsZodiacConstellation(kOphiuchus));
    EXPECT_TRUE(IsZodiacConstellation(72));  // Scorpius
}
