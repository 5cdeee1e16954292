/*
 * Tests the one-line label coordinate text. ParseLabelCoordinate reads hours, minutes, a sign,
 * degrees and arcminutes from fixed columns into radians, and FormatLabelCoordinate writes text
 * that reads back to the same place.
 */
#include "LabelFiles.h"

#include "Constants.h"

#include <gtest/gtest.h>

TEST(LabelFiles, CoordinateLinesAreReadByColumn)
{
    // A blank sign column reads as north and spaces may stand for leading zeros. Text after the
    // arcminutes is ignored, and a line without a declination gives 0.
    const struct {
        const char16_t* line;
        double raHours, decDegrees;
    } cases[] = {
        {u"05h 35m -05\u00B0 23\u2032", 5 + 35 / 60.0, -(5 + 23 / 60.0)},
        {u"00h 00m -00\u00B0 30\u2032", 0.0, -0.5},
        {u"00h 00m +00\u00B0 30\u2032", 0.0, 0.5},
        {u"00h 00m  00\u00B0 30\u2032", 0.0, 0.5},
        {u"23h 59m +89\u00B0 59\u2032 with a tail", 23 + 59 / 60.0, 89 + 59 / 60.0},
        {u" 7h  5m + 9\u00B0  3\u2032", 7 + 5 / 60.0, 9 + 3 / 60.0},
        {u"12h 30m", 12.5, 0.0},
        {u"", 0.0, 0.0},
    };
    for (const auto& c : cases) {
        // Starting at -1 proves the parse writes both outputs, even for the empty line, which
        // gives 0 and 0.
        double ra = -1;
        double dec = -1;
        ParseLabelCoordinate(QStringView(c.line), ra, dec);
        EXPECT_NEAR(ra, c.raHours * kHourToRad, 1e-12) << QString::fromUtf16(c.line).toStdString();
        EXPECT_NEAR(dec, c.decDegrees * kDegToRad, 1e-12) << QString::fromUtf16(c.line).toStdString();
    }
}

TEST(LabelFiles, FormattedCoordinatesReadBack)
{
    const double positions[][2] = {{0.0, -0.5}, {5 + 35 / 60.0, -(5 + 23 / 60.0)}, {23 + 59 / 60.0, 90.0}, {12.0, 0.0}};
    for (const auto& p : positions) {
        const QString line = FormatLabelCoordinate(p[0] * kHourToRad, p[1] * kDegToRad);
        double ra = 0;
        double dec = 0;
        ParseLabelCoordinate(line, ra, dec);
        EXPECT_NEAR(ra, p[0] * kHourToRad, 1e-12) << line.toStdString();
        EXPECT_NEAR(dec, p[1] * kDegToRad, 1e-12) << line.toStdString();
    }
    // The sign is written even with zero degrees, so -0.5 degrees does not come out as +00 30.
    EXPECT_EQ(FormatLabelCoordinate(0.0, -0.5 * kDegToRad), QStringLiteral("00h 00m -00\u00B0 30\u2032"));
}
