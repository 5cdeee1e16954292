#include "CoordSearchDlg.h"

#include "ChartTypes.h"
#include "Constants.h"
#include "SearchTestSupport.h"
#include "TestSupport.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Hms(int h, int m, double s)
{
    return (h + m / 60.0 + s / 3600.0) * kHourToRad;
}

double Dms(int d, int m, double s)
{
    return (d + m / 60.0 + s / 3600.0) * kDegToRad;
}

void ExpectParts(const SAngleParts& parts, int units, int minutes, int seconds, const char* what)
{
    EXPECT_EQ(parts.units, units) << what;
    EXPECT_EQ(parts.minutes, minutes) << what;
    EXPECT_EQ(parts.seconds, seconds) << what;
}

// Presses Enter in whatever modal dialog opens next.
void PressEnterInNextDialog()
{
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            QTest::keyClick(dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog, Qt::Key_Return);
    });
}

} // namespace

TEST(CoordSearchDlg, SplitWithCarryAt24HoursAnd360Degrees)
{
    ExpectParts(SplitRightAscension(Hms(23, 59, 59.6)), 0, 0, 0, "23h 59m 59.6s");
    ExpectParts(SplitRightAscension(Hms(12, 30, 29.4)), 12, 30, 29, "12h 30m 29.4s");
    ExpectParts(SplitRightAscension(Hms(5, 59, 59.51)), 6, 0, 0, "5h 59m 59.51s");
    ExpectParts(SplitRightAscension(Hms(5, 59, 58.49)), 5, 59, 58, "5h 59m 58.49s");
    ExpectParts(SplitRightAscension(Hms(0, 0, 0)), 0, 0, 0, "0h");
    ExpectParts(SplitLongitude(Dms(359, 59, 59.6)), 0, 0, 0, "359 59' 59.6\"");
    ExpectParts(SplitLongitude(Dms(12, 20, 44.16)), 12, 20, 44, "12 20' 44.16\"");
    ExpectParts(SplitLongitude(Dms(179, 59, 59.51)), 180, 0, 0, "179 59' 59.51\"");
    // A negative first coordinate keeps its sign in every part.
    ExpectParts(SplitLongitude(-Dms(12, 30, 0)), -12, -30, 0, "-12 30'");
    ExpectParts(SplitRightAscension(-Hms(1, 2, 3)), -1, -2, -3, "-1h 2m 3s");

    bool negative = false;
    ExpectParts(SplitLatitude(-Dms(10, 30, 15), negative), 10, 30, 15, "-10 30' 15\"");
    EXPECT_TRUE(negative);
    ExpectParts(SplitLatitude(0.0, negative), 0, 0, 0, "0");
    EXPECT_FALSE(negative);
    ExpectParts(SplitLatitude(-0.0, negative), 0, 0, 0, "-0");
    EXPECT_FALSE(negative);
    ExpectParts(SplitLatitude(-1e-9, negative), 0, 0, 0, "a hair below 0");
    EXPECT_TRUE(negative);
    ExpectParts(SplitLatitude(Dms(89, 59, 59.7), negative), 90, 0, 0, "89 59' 59.7\"");
}

TEST(CoordSearchDlg, JoinTheParts)
{
    EXPECT_NEAR(JoinRightAscension({12, 30, 29}), Hms(12, 30, 29), 1e-12);
    EXPECT_NEAR(JoinLongitude({359, 59, 59}), Dms(359, 59, 59), 1e-12);
    EXPECT_NEAR(JoinLongitude({-12, -30, 0}), -Dms(12, 30, 0), 1e-12);
    EXPECT_NEAR(JoinLongitude({0, -30, 0}), -Dms(0, 30, 0), 1e-12);
    EXPECT_NEAR(JoinLatitude({10, 30, 15}, true), -Dms(10, 30, 15), 1e-12);
    EXPECT_NEAR(JoinLatitude({90, 30, 0}, false), 90.5 * kDegToRad, 1e-12);
    // A latitude shown as -0 0' 0" gives -0, the equator.
    const double minusZero = JoinLatitude({0, 0, 0}, true);
    EXPECT_EQ(minusZero, 0.0);
    EXPECT_TRUE(std::signbit(minusZero));
    // Split and join again: whole seconds survive unchanged.
    for (const double hours : {0.0, 1.5, 12.0 + 30.0 / 60 + 29.0 / 3600, 23.0 + 59.0 / 60 + 59.0 / 3600}) {
        const double radians = hours * kHourToRad;
        EXPECT_NEAR(JoinRightAscension(SplitRightAscension(radians)), radians, 1e-12) << hours;
    }
}

TEST(CoordSearchDlg, PreFilledFieldsAndCenterWithoutChanges)
{
    CCoordSearchDlg dlg(CoordEquatorial);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Equatorial Coordinates Search"));
    dlg.SetRightAscension(Hms(12, 30, 29.4));
    dlg.SetLatitude(-Dms(20, 10, 5.2));
    EXPECT_EQ(dlg.FieldText(CCoordSearchDlg::LonUnits), QStringLiteral("12"));
    EXPECT_EQ(dlg.FieldText(CCoordSearchDlg::LonMinutes), QStringLiteral("30"));
    EXPECT_EQ(dlg.FieldText(CCoordSearchDlg::LonSeconds), QStringLiteral("29"));
    EXPECT_EQ(dlg.SignCombo()->currentText(), QStringLiteral("-"));
    EXPECT_EQ(dlg.FieldText(CCoordSearchDlg::LatDegrees), QStringLiteral("20"));
    EXPECT_EQ(dlg.FieldText(CCoordSearchDlg::LatSeconds), QStringLiteral("5"));

    CMessageRecorder messages;
    dlg.OnCenter();
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(dlg.result(), static_cast<int>(SearchAction::Center));
    EXPECT_NEAR(dlg.GetRightAscension(), Hms(12, 30, 29), 1e-12);
    EXPECT_NEAR(dlg.GetLatitude(), -Dms(20, 10, 5), 1e-12);

    CCoordSearchDlg zero(CoordGalactic);
    zero.SetLongitude(0.0);
    zero.SetLatitude(0.0);
    EXPECT_EQ(zero.SignCombo()->currentText(), QStringLiteral("+"));
}

TEST(CoordSearchDlg, EveryFieldIsCheckedOnCenter)
{
    const struct {
        int system;
        CCoordSearchDlg::Field field;
        const char* text;
        int message;
        const char* shown;
    } cases[] = {
        {CoordEquatorial, CCoordSearchDlg::LonMinutes, "60", 61714, "Enter an integer between 0 and 59."},
        {CoordEquatorial, CCoordSearchDlg::LonUnits, "24", 61714, "Enter an integer between 0 and 23."},
        {CoordHorizontal, CCoordSearchDlg::LonUnits, "360", 61714, "Enter an integer between 0 and 359."},
        {CoordEcliptic, CCoordSearchDlg::LatDegrees, "91", 61714, "Enter an integer between 0 and 90."},
        {CoordGalactic, CCoordSearchDlg::LatSeconds, "", 61712, "Enter an integer."},
        {CoordGalactic, CCoordSearchDlg::LonSeconds, "x", 61712, "Enter an integer."},
    };
    for (const auto& c : cases) {
        CCoordSearchDlg dlg(c.system);
        dlg.SetFirstCoordinate(Dms(10, 0, 0));
        dlg.SetLatitude(Dms(10, 0, 0));
        dlg.SetFieldText(c.field, QString::fromUtf8(c.text));
        CMessageRecorder messages;
        dlg.OnCenter();
        ASSERT_EQ(messages.Messages().size(), 1u) << c.text;
        EXPECT_EQ(messages.Messages()[0].id, c.message) << c.text;
        EXPECT_EQ(messages.Messages()[0].text, QString::fromUtf8(c.shown)) << c.text;
        // The dialog stays open on the field in error.
        EXPECT_EQ(dlg.result(), 0) << c.text;
    }
}

TEST(CoordSearchDlg, ALatitudeBeyondThePoleIsRefused)
{
    CCoordSearchDlg dlg(CoordEquatorial);
    dlg.SetRightAscension(0.0);
    dlg.SetLatitude(Dms(90, 0, 0));
    dlg.SetFieldText(CCoordSearchDlg::LatMinutes, QStringLiteral("30"));
    CMessageRecorder messages;
    dlg.OnCenter();
    EXPECT_EQ(messages.Ids(), std::vector<int>{16700});
    EXPECT_EQ(dlg.result(), 0);
    dlg.SetFieldText(CCoordSearchDlg::LatMinutes, QStringLiteral("0"));
    dlg.SetFieldText(CCoordSearchDlg::LatSeconds, QStringLiteral("1"));
    dlg.OnCenter();
    EXPECT_EQ(messages.Ids(), (std::vector<int>{16700, 16700}));
    dlg.SetFieldText(CCoordSearchDlg::LatSeconds, QStringLiteral("0"));
    dlg.OnCenter();
    EXPECT_EQ(messages.Ids().size(), 2u);
    EXPECT_EQ(dlg.result(), static_cast<int>(SearchAction::Center));
    EXPECT_NEAR(dlg.GetLatitude(), kHalfPi, 1e-12);
}

TEST(CoordSearchDlg, ArrowsWrapAtTheEndsOfTheRange)
{
    CCoordSearchDlg equatorial(CoordEquatorial);
    equatorial.SetRightAscension(Hms(23, 59, 0));
    equatorial.FieldEdit(CCoordSearchDlg::LonUnits)->stepBy(1);
    EXPECT_EQ(equatorial.FieldText(CCoordSearchDlg::LonUnits), QStringLiteral("0"));
    equatorial.FieldEdit(CCoordSearchDlg::LonMinutes)->stepBy(1);
    EXPECT_EQ(equatorial.FieldText(CCoordSearchDlg::LonMinutes), QStringLiteral("0"));
    equatorial.FieldEdit(CCoordSearchDlg::LonMinutes)->stepBy(-1);
    EXPECT_EQ(equatorial.FieldText(CCoordSearchDlg::LonMinutes), QStringLiteral("59"));
    CCoordSearchDlg horizontal(CoordHorizontal);
    horizontal.SetLongitude(Dms(359, 0, 0));
    horizontal.FieldEdit(CCoordSearchDlg::LonUnits)->stepBy(1);
    EXPECT_EQ(horizontal.FieldText(CCoordSearchDlg::LonUnits), QStringLiteral("0"));
    EXPECT_EQ(horizontal.FieldMaximum(CCoordSearchDlg::LatDegrees), 90);
}

TEST(CoordSearchDlg, TheSearchCentresOnThePointEntered)
{
    const struct {
        int system;
        int type;
    } cases[] = {
        {CoordEquatorial, ObjectFixedEquatorial},
        {CoordHorizontal, ObjectFixedHorizontal},
        {CoordEcliptic, ObjectFixedEcliptic},
        {CoordGalactic, ObjectFixedGalactic},
    };
    for (const auto& c : cases) {
        CRecordingActions actions;
        PressEnterInNextDialog();
        // A first coordinate a turn beyond its range is shown within it.
        SearchCoordinates(c.system, Dms(100, 20, 30.4) + kTwoPi, -Dms(5, 6, 7.2), actions);
        ASSERT_EQ(actions.m_calls.size(), 1u) << c.system;
        EXPECT_EQ(actions.m_calls[0].what, QStringLiteral("fixed"));
        EXPECT_EQ(actions.m_calls[0].object.type, c.type);
        EXPECT_NEAR(actions.m_calls[0].longitude, Dms(100, 20, 30), 1e-12) << c.system;
        EXPECT_NEAR(actions.m_calls[0].latitude, -Dms(5, 6, 7), 1e-12) << c.system;
    }
    // Cancel centres nothing.
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    CRecordingActions actions;
    SearchCoordinates(CoordEquatorial, 1.0, 0.5, actions);
    EXPECT_TRUE(actions.m_calls.empty());
}
