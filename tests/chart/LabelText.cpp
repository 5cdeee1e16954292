#include "LabelText.h"

#include "ChartTestSupport.h"
#include "MinorBodyLayer.h"

#include <gtest/gtest.h>

TEST(LabelText, PartsJoinWithoutStraySeparators)
{
    struct Case {
        const char* text;
        const char* part;
        EmptyLabelPart empty;
        const char* expected;
    };
    const Case cases[] = {
        {"", "Vega", EmptyLabelPart::Skip, "Vega"},
        {"Vega", "0.03", EmptyLabelPart::Skip, "Vega, 0.03"},
        {"Vega", "", EmptyLabelPart::Skip, "Vega"},
        {"", "", EmptyLabelPart::Skip, ""},
        {"Lyra", "", EmptyLabelPart::KeepSeparator, "Lyra, "},
        {"", "", EmptyLabelPart::KeepSeparator, ""},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.text);
        AppendLabelPart(text, QString::fromUtf8(c.part), c.empty);
        EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.text << " + " << c.part;
    }
    // An asteroid without a name labels with its other parts alone.
    EXPECT_EQ(MinorBodyLabel(QString(), 9.5, 1.25, true, true, true), QStringLiteral("9.5, 1.2500 AU"));
}

TEST(LabelText, MoonDistanceInTheUnitsOfThePreferences)
{
    SChartFixture f;
    f.doc.m_prefsMeasureFormat = 0;
    EXPECT_EQ(MoonDistanceText(f.doc, 60.0), QStringLiteral("382,688 km"));
    f.doc.m_prefsMeasureFormat = 1;
    EXPECT_EQ(MoonDistanceText(f.doc, 60.0), QStringLiteral("237,791 mi"));
}
