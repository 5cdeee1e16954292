// The lunar phases: a lunation against the published times, the lunation's
// number around a new moon and before 1923, stepping, daylight saving by the
// phase's own date, and the report.

#include "AlmanacTestSupport.h"
#include "DeltaT.h"
#include "DocFormats.h"
#include "LunationTable.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 2024 January's lunation, universal time, from the U.S. Naval Observatory's
// tables: new moon, first quarter, full moon, last quarter.
const double kPublished[4] = {
    CDateTime{CDateTime::kUniversal, 2024, 1, 11, 11, 57, 0}.GetJulianDate(),
    CDateTime{CDateTime::kUniversal, 2024, 1, 18, 3, 53, 0}.GetJulianDate(),
    CDateTime{CDateTime::kUniversal, 2024, 1, 25, 17, 54, 0}.GetJulianDate(),
    CDateTime{CDateTime::kUniversal, 2024, 2, 2, 23, 18, 0}.GetJulianDate(),
};

double Jde(double jd)
{
    return jd + DeltaT(jd);
}

} // namespace

TEST(LunationTable, PhasesFallAtThePublishedInstants)
{
    auto doc = MakeReferenceDocument();
    const SLunation lunation = ComputeLunation(*doc, Jde(kPublished[0] + 4.0), 0, QTimeZone::utc());
    for (std::size_t i = 0; i < kPhaseCount; ++i) {
        EXPECT_LE(std::fabs(DateTimeTextJulianDate(lunation.universalText[i]) - kPublished[i]) * 1440.0, 1.0)
            << lunation.universalText[i].toStdString();
        EXPECT_LE(std::fabs(lunation.julianDates[i] - kPublished[i]) * 1440.0, 1.0);
        EXPECT_EQ(lunation.julianDateText[i], QString::asprintf("%.4f", lunation.julianDates[i]));
        EXPECT_NEAR(DateTimeTextJulianDate(lunation.localText[i]),
                    DateTimeTextJulianDate(lunation.universalText[i]) - 7.0 / 24.0, 1e-6);
    }
    // Counted from the new moon of 1923 January 17 as lunation 1 (that of
    // 2000 January 6 is 953), the new moon of 2024 January 11 opens 1250.
    EXPECT_EQ(lunation.number, 1250);
    EXPECT_EQ(lunation.numberText, QStringLiteral("1250"));
}

TEST(LunationTable, TheNumberBelongsToTheNewMoonShown)
{
    auto doc = MakeReferenceDocument();
    // A day before the new moon and a day after it the same lunation is
    // shown, under its own number.
    for (const double days : {-1.0, -0.01, 0.01, 1.0, 4.9}) {
        const SLunation lunation = ComputeLunation(*doc, Jde(kPublished[0] + days), 0, QTimeZone::utc());
        EXPECT_LE(std::fabs(lunation.julianDates[0] - kPublished[0]) * 1440.0, 1.0) << days;
        EXPECT_EQ(lunation.number, 1250) << days;
    }
    // Stepping moves the number and the phases together.
    const double base = Jde(kPublished[0] - 1.0);
    for (const int offset : {-13, -1, 1, 12}) {
        const SLunation stepped = ComputeLunation(*doc, base, offset, QTimeZone::utc());
        EXPECT_EQ(stepped.number, 1250 + offset) << offset;
        EXPECT_NEAR(stepped.julianDates[0] - kPublished[0], offset * 29.53, 0.8) << offset;
    }
}

TEST(LunationTable, NumbersCountDownThroughZeroBefore1923)
{
    // The count's first new moon, and whole lunations around it.
    const double first = 2423436.40347;
    const double month = 29.530588853;
    EXPECT_EQ(LunationNumberOfNewMoon(first), 1);
    EXPECT_EQ(LunationNumberOfNewMoon(first + 0.6), 1);
    EXPECT_EQ(LunationNumberOfNewMoon(first - 0.6), 1);
    EXPECT_EQ(LunationNumberOfNewMoon(first - month), 0);
    EXPECT_EQ(LunationNumberOfNewMoon(first - 2.0 * month + 0.5), -1);
    EXPECT_EQ(LunationNumberOfNewMoon(first + 1249.0 * month), 1250);
}

TEST(LunationTable, EachPhaseKeepsTheDaylightSavingOfItsOwnDate)
{
    auto doc = MakeReferenceDocument();
    const QTimeZone denver("America/Denver");
    ASSERT_TRUE(denver.isValid());
    doc->m_dst = true;
    doc->SetLocalTime(doc->m_localTime);
    // A lunation in January: standard time, although the chart is in August.
    const SLunation winter = ComputeLunation(*doc, Jde(kPublished[0] + 1.0), 0, denver);
    for (std::size_t i = 0; i < kPhaseCount; ++i) {
        EXPECT_EQ(winter.dstCorrections[i], 0.0);
        EXPECT_NEAR(DateTimeTextJulianDate(winter.localText[i]),
                    DateTimeTextJulianDate(winter.universalText[i]) - 7.0 / 24.0, 1e-6);
    }
    // Stepped to July: summer time.
    const SLunation summer = ComputeLunation(*doc, Jde(kPublished[0] + 1.0), 6, denver);
    for (std::size_t i = 0; i < kPhaseCount; ++i)
        EXPECT_EQ(summer.dstCorrections[i], -1.0);
}

TEST(LunationTable, StopsAtTheProgramsYears)
{
    const double lastYear = CDateTime{CDateTime::kUniversal, 15000, 12, 20, 0, 0, 0}.GetJulianDate();
    EXPECT_TRUE(IsAlmanacLunation(lastYear - 60.0, 0));
    EXPECT_FALSE(IsAlmanacLunation(lastYear, 1));
    const double firstYear = CDateTime{CDateTime::kUniversal, -14999, 1, 20, 0, 0, 0}.GetJulianDate();
    EXPECT_TRUE(IsAlmanacLunation(firstYear + 60.0, 0));
    EXPECT_FALSE(IsAlmanacLunation(firstYear, -1));
}

TEST(LunationTable, ReportListsFourPhasesAndThePlace)
{
    auto doc = MakeReferenceDocument();
    const SLunation lunation = ComputeLunation(*doc, Jde(kPublished[0] + 4.0), 0, QTimeZone::utc());
    const QString report = LunationReport(*doc, lunation);
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("Lunar Phases"));
    EXPECT_EQ(lines[2], QStringLiteral("Lunation:              1250"));
    EXPECT_EQ(lines[4], QStringLiteral("                       New moon"));
    EXPECT_EQ(lines[5], QStringLiteral("                       ------------------------------"));
    EXPECT_EQ(lines[6], QStringLiteral("Local time:            ") + lunation.localText[0]);
    EXPECT_EQ(lines[9], QString());
    EXPECT_EQ(lines[10], QStringLiteral("                       First quarter"));
    EXPECT_EQ(lines[22], QStringLiteral("                       Last quarter"));
    EXPECT_EQ(lines[27], QString());
    EXPECT_EQ(lines[28], QStringLiteral("Location name:         Reference place"));
    EXPECT_TRUE(report.endsWith(FormatLocationCoords(*doc) + QStringLiteral("\r\n")));
}
