// The Milky Way's five outline levels as the chart draws them from the
// shipped data, and as the help describes them.

#include "Color.h"
#include "Constants.h"
#include "InkProbe.h"
#include "StartedChart.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The galactic centre, J2000.0 (the IAU's definition of the galactic frame).
constexpr double kCentreRaDeg = 266.405;
constexpr double kCentreDecDeg = -28.936;

// The farthest the green ink of a chart lies from the galactic equator,
// degrees; -1 without ink.
double FarthestInkFromTheEquator(const COrbeluneView& view, const QImage& image)
{
    const QColor green(0, 255, 0);
    double farthest = -1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            double l = 0.0;
            double b = 0.0;
            if (HasInk(image, x, y, green) && view.PointToGalactic(l, b, x, y))
                farthest = std::max(farthest, std::abs(b) / kDegToRad);
        }
    }
    return farthest;
}

// The help page's text, tags dropped and blanks made single.
QString HelpText(const char* page)
{
    QFile file(QStringLiteral(ORBELUNE_SOURCE_DIR "/res/help/") + QLatin1String(page));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text.simplified();
}

} // namespace

// Around the galactic centre, where all five levels have outlines: level 1
// alone reaches farthest from the galactic equator, and turning it off takes
// the outer envelope away while turning level 5 off changes nothing at the
// edge; level 5 alone stays closest to the equator. The help's settings page
// says the same of the two.
TEST(MilkyWayLayer, LevelOneIsTheOuterEnvelopeAsTheHelpSays)
{
    SStartedChart f;
    f.SetUniversalTime(2024, 1, 15, 21, 0);
    f.HideEverything();
    f.doc.m_backgroundNightColor[ColorSchemeScreen] = RGB(0, 0, 0);
    f.doc.m_showMilkyWay = true;
    COLORREF* colors[] = {f.doc.m_milkyWayLevel1Color, f.doc.m_milkyWayLevel2Color, f.doc.m_milkyWayLevel3Color,
                          f.doc.m_milkyWayLevel4Color, f.doc.m_milkyWayLevel5Color};
    for (COLORREF* color : colors)
        color[ColorSchemeScreen] = RGB(0, 255, 0);
    f.doc.m_viewFov = 90.0 * kDegToRad;
    f.view.SetEquatorialCenter(kCentreRaDeg * kDegToRad, kCentreDecDeg * kDegToRad);

    bool* shown[] = {&f.doc.m_milkyWayLevel1, &f.doc.m_milkyWayLevel2, &f.doc.m_milkyWayLevel3,
                     &f.doc.m_milkyWayLevel4, &f.doc.m_milkyWayLevel5};
    // The farthest ink with the levels whose bits are set (bit 0 level 1).
    const auto farthest = [&](unsigned levels) {
        for (int i = 0; i < 5; ++i)
            *shown[i] = ((levels >> i) & 1u) != 0;
        const QImage image = f.Render(600, 600);
        return FarthestInkFromTheEquator(f.view, image);
    };
    const double all = farthest(0x1F);
    const double withoutLevel1 = farthest(0x1E);
    const double withoutLevel5 = farthest(0x0F);
    const double level1 = farthest(0x01);
    const double level5 = farthest(0x10);
    ASSERT_GT(level5, 0.0) << "level 5 has ink around the galactic centre";
    EXPECT_DOUBLE_EQ(level1, all);
    EXPECT_LT(withoutLevel1, all - 2.0);
    EXPECT_DOUBLE_EQ(withoutLevel5, all);
    EXPECT_LT(level5, level1 - 2.0);

    const QString help = HelpText("settings.html");
    EXPECT_TRUE(help.contains(QStringLiteral("level 1 is the faint outer boundary of the band")));
    EXPECT_TRUE(help.contains(QStringLiteral("level 5 outlines only the brightest parts")));
    EXPECT_TRUE(help.contains(QStringLiteral("Turning level 1 off takes away the outer envelope")));
}
