#include "ChartTestSupport.h"

#include "AngleText.h"
#include "Readouts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Collects what the read-outs write, as the control panel would show it.
struct SRecordingWriter {
    std::map<int, QString> shown;
    int writes = 0;
    bool hasWindow = true;

    ReadoutWriter Writer()
    {
        return [this](int control, const QString& text) {
            if (!hasWindow)
                return false;
            shown[control] = text;
            ++writes;
            return true;
        };
    }
};

} // namespace

TEST(Readouts, TextsOfTheValueButtons)
{
    EXPECT_EQ(FieldOfViewText(Deg(100.0)), QStringLiteral("100° 00′ 00″"));
    EXPECT_EQ(FieldOfViewText(Deg(0.25)), QStringLiteral("000° 15′ 00″"));
    EXPECT_EQ(MagnitudeLimitText(5.5), QStringLiteral("5.5"));
    EXPECT_EQ(MagnitudeLimitText(6.704), QStringLiteral("6.704"));
    EXPECT_EQ(MagnitudeLimitText(5.0), QStringLiteral("5"));
    EXPECT_EQ(AnimationFactorText(1), QStringLiteral("1"));
    EXPECT_EQ(AnimationUnitsText(3), QStringLiteral("Days"));
    EXPECT_EQ(AnimationUnitsText(9), QStringLiteral("Saros cycles"));
    EXPECT_TRUE(AnimationUnitsText(10).isEmpty());
    EXPECT_TRUE(AnimationUnitsText(-1).isEmpty());
}

TEST(Readouts, TheTimeButtonShowsTheTimeOfTheChosenMode)
{
    SChartFixture f;
    f.doc.m_location.Set("Zone", 0.0, Deg(50.0), 5.0, 0.0, 0);
    f.doc.SetUniversalTime(CDateTime {CDateTime::kUniversal, 2024, 3, 1, 20, 0, 0});
    f.doc.m_prefsTimeFormat = 1;
    f.doc.m_prefsTimeMode = 0;
    const QString local = DateTimeText(f.doc);
    f.doc.m_prefsTimeMode = 1;
    const QString universal = DateTimeText(f.doc);
    EXPECT_NE(local, universal);
    EXPECT_TRUE(universal.contains(QStringLiteral("20:00:00"))) << qPrintable(universal);
    EXPECT_TRUE(local.contains(QStringLiteral("01:00:00"))) << qPrintable(local);
}

TEST(Readouts, AReadoutIsWrittenOnlyWhenItsTextChanges)
{
    SChartFixture f;
    f.doc.m_viewFov = Deg(100.0);
    f.doc.m_viewMagLim = 5.5;
    f.doc.m_animFactor = 1;
    f.doc.m_animUnits = 3;
    CReadouts readouts(f.view);
    SRecordingWriter panel;
    readouts.SetWriter(panel.Writer());

    readouts.UpdateControlPanel();
    EXPECT_EQ(panel.writes, 7);
    EXPECT_EQ(panel.shown[ReadoutFieldOfView], QStringLiteral("100° 00′ 00″"));
    EXPECT_EQ(panel.shown[ReadoutMagnitudeLimit], QStringLiteral("5.5"));
    EXPECT_EQ(panel.shown[ReadoutJulianDate], QStringLiteral("2451545.00000"));
    EXPECT_EQ(panel.shown[ReadoutAnimationUnits], QStringLiteral("Days"));
    // A clock tick that changes nothing shown repaints nothing.
    readouts.UpdateControlPanel();
    EXPECT_EQ(panel.writes, 7);
    f.doc.m_viewFov = Deg(2.0);
    readouts.UpdateControlPanel();
    EXPECT_EQ(panel.writes, 8);
    EXPECT_EQ(panel.shown[ReadoutFieldOfView], QStringLiteral("002° 00′ 00″"));

    // Without the panel's window nothing is written and nothing remembered:
    // the text goes out once the window is there.
    panel.hasWindow = false;
    f.doc.m_viewMagLim = 6.704;
    readouts.UpdateMagLimitField();
    EXPECT_EQ(readouts.LastText(ReadoutMagnitudeLimit), QStringLiteral("5.5"));
    panel.hasWindow = true;
    readouts.UpdateMagLimitField();
    EXPECT_EQ(panel.shown[ReadoutMagnitudeLimit], QStringLiteral("6.704"));
}

class PointerReadout : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.doc.m_viewFov = Deg(60.0);
        f.doc.m_viewOrientation = 0;
        f.doc.m_viewAtmRef = false;
        // Orion's belt at the centre of an equatorial chart.
        f.view.SetEquatorialCenter(kCentreRa, kCentreDec);
        f.Render(kWidth, kHeight);
    }

    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;
    static constexpr double kCentreRa = 84.0 * 3.14159265358979323846 / 180.0;
    static constexpr double kCentreDec = -1.5 * 3.14159265358979323846 / 180.0;
    SChartFixture f;
};

TEST_F(PointerReadout, ShowsTheCentreInEachSystem)
{
    const int cx = kWidth / 2;
    const int cy = kHeight / 2;
    f.doc.m_prefsCoordsMode = 0;
    SPointerTexts texts = PointerTexts(f.view, cx, cy);
    EXPECT_EQ(texts.coordinates, QString::fromStdString(FormatRaDec(kCentreRa, kCentreDec)));
    EXPECT_EQ(texts.constellation, QStringLiteral("Orion"));

    f.doc.m_prefsCoordsMode = 2;
    texts = PointerTexts(f.view, cx, cy);
    EXPECT_TRUE(texts.coordinates.startsWith(QStringLiteral("Lon: "))) << qPrintable(texts.coordinates);
    EXPECT_EQ(texts.constellation, QStringLiteral("Orion"));

    // The galactic read-out is the chart's own galactic frame (the one its
    // grid is drawn in); Orion's belt lies near l = 205 degrees, b = -18.
    f.doc.m_prefsCoordsMode = 3;
    double l = 0.0;
    double b = 0.0;
    ASSERT_TRUE(f.view.PointToGalactic(l, b, cx, cy));
    EXPECT_NEAR(l, Deg(205.0), Deg(3.0));
    EXPECT_NEAR(b, Deg(-18.0), Deg(3.0));
    texts = PointerTexts(f.view, cx, cy);
    EXPECT_EQ(texts.coordinates, QString::fromStdString(FormatLonLat(l, b)));

    f.doc.m_prefsCoordsMode = 7;
    texts = PointerTexts(f.view, cx, cy);
    EXPECT_TRUE(texts.coordinates.isEmpty());
    EXPECT_TRUE(texts.constellation.isEmpty());
}

TEST_F(PointerReadout, IsEmptyOnTheEdgeAndOutside)
{
    f.doc.m_prefsCoordsMode = 0;
    for (const QPoint p : {QPoint(0, 100), QPoint(100, 0), QPoint(kWidth, 100), QPoint(100, kHeight), QPoint(-5, -5)}) {
        const SPointerTexts texts = PointerTexts(f.view, p.x(), p.y());
        EXPECT_TRUE(texts.coordinates.isEmpty()) << p.x() << "," << p.y();
        EXPECT_TRUE(texts.constellation.isEmpty());
    }
    EXPECT_FALSE(PointerTexts(f.view, 1, 1).coordinates.isEmpty());

    // Leaving the chart empties the read-out once; further moves outside write nothing.
    CReadouts readouts(f.view);
    SRecordingWriter pointer;
    readouts.SetWriter(pointer.Writer());
    readouts.ShowPointerCoordinates(100, 100);
    const int inside = pointer.writes;
    EXPECT_EQ(inside, 2);
    readouts.ShowPointerCoordinates(0, 0);
    readouts.ShowPointerCoordinates(-1, 50);
    EXPECT_EQ(pointer.writes, inside + 2);
    EXPECT_TRUE(pointer.shown[ReadoutPointerCoordinates].isEmpty());
}

TEST_F(PointerReadout, TheHorizontalAltitudeIsRefractedWhenTheChartRefracts)
{
    f.doc.m_viewOrientation = 1;
    f.view.SetHorizontalCenter(Deg(180.0), Deg(10.0));
    f.doc.m_prefsCoordsMode = 1;
    f.Render(kWidth, kHeight);
    const QString geometric = PointerTexts(f.view, kWidth / 2, kHeight / 2).coordinates;
    EXPECT_EQ(geometric, QStringLiteral("Azi: 180° 00′ 00.0″, Alt: +10° 00′ 00.0″"));
    f.doc.m_viewAtmRef = true;
    f.Render(kWidth, kHeight);
    const QString refracted = PointerTexts(f.view, kWidth / 2, kHeight / 2).coordinates;
    // About 5′ of refraction at 10°.
    EXPECT_TRUE(refracted.contains(QStringLiteral("Alt: +10° 05′"))) << qPrintable(refracted);
}
