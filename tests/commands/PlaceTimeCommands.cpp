#include "PlaceTimeCommands.h"

#include "Constants.h"
#include "DialogFields.h"
#include "LocationDlg.h"
#include "ModalDialogs.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "RegistryKey.h"
#include "TestSupport.h"
#include "TimeDlgJulianDate.h"
#include "TimeDlgSiderealTime.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// A document with the built-in settings and preferences, a chart view whose
// status-bar panes the test reads, and the control panel's hooks recorded.
class PlaceTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousSettings = SettingsFile();
        SetSettingsFile(m_dir.filePath(QStringLiteral("settings.ini")));
        m_doc.SetDefaults();
        m_doc.SetDefaultPreferences();
        m_doc.m_prefsTimeFormat = 1;
        m_doc.m_prefsMeasureFormat = 0;
        m_view.SetDocument(&m_doc);
        m_view.SetStatusPaneWriter([this](int pane, const QString& text) { m_panes[pane] = text; });
        m_host.doc = &m_doc;
        m_host.view = &m_view;
        m_doc.Animation().SetShowState([this](int state) {
            m_animationStops += state == 0 ? 1 : 0;
            m_animationButtons.push_back(state);
        });
        m_host.setDaylightSavingButton = [this](bool on) { m_dstButton.push_back(on); };
    }
    void TearDown() override { SetSettingsFile(m_previousSettings); }

    void SetLocal(int year, int month, int day, int hour, int minute, int second)
    {
        m_doc.SetLocalTime(CDateTime{CDateTime::kLocal, year, month, day, hour, minute, second});
    }

    QTemporaryDir m_dir;
    QString m_previousSettings;
    COrbeluneDoc m_doc;
    COrbeluneView m_view;
    SDlgCommandHost m_host;
    std::map<int, QString> m_panes;
    int m_animationStops = 0;
    std::vector<int> m_animationButtons;
    std::vector<bool> m_dstButton;
};

bool SamePlace(const CLocation& a, const CLocation& b)
{
    return a.m_name == b.m_name && a.m_longitude == b.m_longitude && a.m_latitude == b.m_latitude
        && a.m_geocentricLatitude == b.m_geocentricLatitude && a.m_timeZone == b.m_timeZone
        && a.m_elevation == b.m_elevation && a.m_elevationUnit == b.m_elevationUnit
        && a.m_geocentricRadius == b.m_geocentricRadius;
}

} // namespace

TEST_F(PlaceTimeTest, ThePolesKeepTheLocalClockTime)
{
    // Sydney, ten hours east, at 21:00 local time.
    m_doc.m_location = m_doc.m_sites[2];
    for (bool dst : {false, true}) {
        m_doc.m_dst = dst;
        SetLocal(2024, 6, 10, 21, 0, 0);
        OnLocationPole(m_host, PlaceNorthPole);
        EXPECT_EQ(m_doc.m_localTime.m_hour, 21);
        EXPECT_EQ(m_doc.m_localTime.m_day, 10);
        // Zone 0: universal time is the clock time, an hour less in summer time.
        EXPECT_EQ(m_doc.m_universalTime.m_hour, dst ? 20 : 21);
        EXPECT_EQ(m_panes[StatusPaneName], QStringLiteral("North Pole"));
        m_doc.m_location = m_doc.m_sites[2];
    }
    m_doc.m_dst = false;

    struct Case {
        PolePlace place;
        const char* name;
        double latitude;
        double radius;
    };
    const Case cases[] = {
        {PlaceNorthPole, "North Pole", 90.0, 0.996647189},
        {PlaceEquator, "Equator", 0.0, 1.0},
        {PlaceSouthPole, "South Pole", -90.0, 0.996647189},
    };
    for (const Case& c : cases) {
        OnLocationPole(m_host, c.place);
        const CLocation& place = m_doc.m_location;
        EXPECT_EQ(place.m_name, c.name);
        EXPECT_NEAR(place.m_latitude * kRadToDeg, c.latitude, 1e-12);
        EXPECT_NEAR(place.m_geocentricLatitude * kRadToDeg, c.latitude, 1e-9);
        EXPECT_NEAR(place.m_geocentricRadius, c.radius, 1e-9);
        EXPECT_EQ(place.m_longitude, 0.0);
        EXPECT_EQ(place.m_timeZone, 0.0);
        EXPECT_EQ(place.m_elevation, 0.0);
        EXPECT_EQ(place.m_elevationUnit, 0);
    }
    // The place commands leave the clock and the animation alone.
    EXPECT_EQ(m_animationStops, 0);
    EXPECT_TRUE(m_animationButtons.empty());

    // Home again: every field of the home place, and the same clock time.
    OnLocationReturnHome(m_host);
    EXPECT_TRUE(SamePlace(m_doc.m_location, m_doc.m_home));
    EXPECT_EQ(m_doc.m_localTime.m_hour, 21);
    EXPECT_EQ(m_doc.m_universalTime.m_hour, 4); // Denver, seven hours west
    EXPECT_EQ(m_panes[StatusPaneName], QStringLiteral("United States, CO, Denver"));
    OnLocationGoToSite(m_host, 1);
    EXPECT_TRUE(SamePlace(m_doc.m_location, m_doc.m_sites[1]));
    OnLocationGoToSite(m_host, 3); // no such site: nothing
    EXPECT_TRUE(SamePlace(m_doc.m_location, m_doc.m_sites[1]));
}

TEST_F(PlaceTimeTest, StandardWeatherKeepsWhatWasTypedElsewhere)
{
    m_doc.m_weatherTemp = 20.0;
    m_doc.m_weatherTempUnits = 0;
    m_doc.m_weatherPressure = 30.1;
    m_doc.m_weatherPressureUnits = 1;
    CMessageRecorder messages;
    CModalScript script;
    script.Then<CWeatherDlg>([](CWeatherDlg& dlg) {
        dlg.TemperatureField()->setText(QStringLiteral("-5.5"));
        // Metric: 1013.25 millibars, although inches of mercury were chosen;
        // the typed temperature stays.
        dlg.OnStandardPressure();
        EXPECT_EQ(dlg.TemperatureField()->text(), QStringLiteral("-5.5"));
        EXPECT_EQ(dlg.PressureField()->text(), QStringLiteral("1013.25"));
        EXPECT_EQ(dlg.PressureUnitBox()->currentIndex(), 0);
        dlg.accept();
    });
    EXPECT_TRUE(OnLocationWeather(m_host));
    EXPECT_EQ(m_doc.m_weatherTemp, -5.5);
    EXPECT_EQ(m_doc.m_weatherTempUnits, 0);
    EXPECT_EQ(m_doc.m_weatherPressure, 1013.25);
    EXPECT_EQ(m_doc.m_weatherPressureUnits, 0);

    // U.S.: 59 °F and 29.92 inches; the pressure typed before stays.
    CWeatherDlg us(SWeather{10.0, 0, 1000.0, 0}, 1);
    us.PressureField()->setText(QStringLiteral("1001"));
    us.OnStandardTemperature();
    EXPECT_EQ(us.TemperatureField()->text(), QStringLiteral("59"));
    EXPECT_EQ(us.TemperatureUnitBox()->currentIndex(), 1);
    EXPECT_EQ(us.PressureField()->text(), QStringLiteral("1001"));
    us.OnStandardPressure();
    EXPECT_EQ(us.PressureField()->text(), QStringLiteral("29.92"));

    EXPECT_EQ(StandardWeather(0).temperature, 15.0);
    EXPECT_TRUE(messages.Messages().empty());

    // Cancel changes nothing.
    CModalScript cancel;
    cancel.Then<CWeatherDlg>([](CWeatherDlg& dlg) {
        dlg.OnStandardTemperature();
        dlg.reject();
    });
    EXPECT_FALSE(OnLocationWeather(m_host));
    EXPECT_EQ(m_doc.m_weatherTemp, -5.5);
}

// The temperature is read in the unit chosen beside it and refused at and
// below absolute zero (-273.15 °C, -459.67 °F) with the range message; the
// dialog then stays open, and the document keeps its weather. The message
// names the coldest hundredth of a degree the field takes, never absolute
// zero, which it refuses: the lower end it names is itself taken.
TEST_F(PlaceTimeTest, WeatherRefusesTemperaturesAtAndBelowAbsoluteZero)
{
    const QString celsiusRange = QStringLiteral("Enter a number between -273.14 and 999.");
    const QString fahrenheitRange = QStringLiteral("Enter a number between -459.66 and 999.");
    struct SOutcome {
        bool taken = false;
        bool stayedOpen = false;
        bool fieldHasFocus = false;
        std::vector<int> ids;
        QStringList texts;
    };
    // Types `typed` with `unit` chosen and presses OK, from a document whose
    // weather is 20 °C and 1000 mbar.
    const auto enter = [this](const QString& typed, int unit) {
        m_doc.m_weatherTemp = 20.0;
        m_doc.m_weatherTempUnits = 0;
        m_doc.m_weatherPressure = 1000.0;
        m_doc.m_weatherPressureUnits = 0;
        SOutcome outcome;
        CMessageRecorder messages;
        CModalScript script;
        script.Then<CWeatherDlg>([&](CWeatherDlg& dlg) {
            dlg.TemperatureField()->clear();
            QTest::keyClicks(dlg.TemperatureField(), typed);
            dlg.TemperatureUnitBox()->setCurrentIndex(unit);
            auto* buttons = dlg.findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            outcome.stayedOpen = dlg.isVisible();
            outcome.fieldHasFocus = QApplication::focusWidget() == dlg.TemperatureField();
            if (outcome.stayedOpen)
                dlg.reject();
        });
        outcome.taken = OnLocationWeather(m_host);
        EXPECT_TRUE(script.Done());
        outcome.ids = messages.Ids();
        for (const SMessage& message : messages.Messages())
            outcome.texts.push_back(message.text);
        return outcome;
    };

    struct SCase {
        const char* typed;
        int unit;
        QString refusal; // empty: taken
    };
    const SCase cases[] = {
        {"-300", 0, celsiusRange},      {"-273.15", 0, celsiusRange},    {"-1000", 0, celsiusRange},
        {"999.5", 0, celsiusRange},     {"-273.14", 0, {}},              {"-273.149", 0, {}},
        {"-500", 1, fahrenheitRange},   {"-459.67", 1, fahrenheitRange}, {"-460", 1, fahrenheitRange},
        {"-459.66", 1, {}},             {"-300", 1, {}},                 {"999", 1, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.unit == 1 ? " F" : " C"));
        const SOutcome outcome = enter(QString::fromLatin1(c.typed), c.unit);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(outcome.taken);
            EXPECT_FALSE(outcome.stayedOpen);
            EXPECT_TRUE(outcome.ids.empty());
            EXPECT_EQ(m_doc.m_weatherTemp, QString::fromLatin1(c.typed).toDouble());
            EXPECT_EQ(m_doc.m_weatherTempUnits, c.unit);
        } else {
            EXPECT_FALSE(outcome.taken);
            EXPECT_TRUE(outcome.stayedOpen);
            EXPECT_TRUE(outcome.fieldHasFocus);
            ASSERT_EQ(outcome.ids, std::vector<int>{61715});
            EXPECT_EQ(outcome.texts[0], c.refusal);
            EXPECT_EQ(m_doc.m_weatherTemp, 20.0);
            EXPECT_EQ(m_doc.m_weatherTempUnits, 0);
        }
    }

    // Both ends the message names, typed back as they stand in it, are taken.
    const QRegularExpression range(QStringLiteral("^Enter a number between (\\S+) and (\\S+)\\.$"));
    for (const int unit : {0, 1}) {
        SCOPED_TRACE(unit == 1 ? "F" : "C");
        const SOutcome refused = enter(QStringLiteral("-1000"), unit);
        ASSERT_EQ(refused.texts.size(), 1);
        const QRegularExpressionMatch match = range.match(refused.texts[0]);
        ASSERT_TRUE(match.hasMatch()) << qPrintable(refused.texts[0]);
        for (const QString& end : {match.captured(1), match.captured(2)}) {
            const SOutcome taken = enter(end, unit);
            EXPECT_TRUE(taken.taken) << qPrintable(end);
            EXPECT_TRUE(taken.ids.empty()) << qPrintable(end);
            EXPECT_EQ(m_doc.m_weatherTemp, end.toDouble());
        }
    }
}

TEST_F(PlaceTimeTest, LocalTimeTakesOverTheClockAndTheDaylightSavingFlag)
{
    m_doc.m_location = m_doc.m_sites[0]; // New York, five hours west
    m_doc.m_dst = true;
    m_doc.m_timeUseClock = true;
    SetLocal(2024, 7, 4, 21, 30, 0);
    EXPECT_EQ(m_doc.m_universalTime.m_hour, 1);

    // Cancel: nothing changes.
    CModalScript cancel;
    cancel.Then<CLocTimeDlg>([](CLocTimeDlg& dlg) { dlg.reject(); });
    EXPECT_FALSE(OnTimeLocalTime(m_host));
    EXPECT_TRUE(m_doc.m_timeUseClock);
    EXPECT_TRUE(m_animationButtons.empty());

    // Clearing daylight saving keeps the typed clock time and moves the
    // universal time by an hour; the panel's button follows.
    CModalScript script;
    script.Then<CLocTimeDlg>([](CLocTimeDlg& dlg) {
        int hour = 0;
        dlg.HourField()->Value(hour);
        EXPECT_EQ(hour, 21);
        EXPECT_TRUE(dlg.DaylightSavingBox()->isChecked());
        dlg.DaylightSavingBox()->setChecked(false);
        dlg.accept();
    });
    EXPECT_TRUE(OnTimeLocalTime(m_host));
    EXPECT_FALSE(m_doc.m_dst);
    EXPECT_EQ(m_doc.m_localTime.m_hour, 21);
    EXPECT_EQ(m_doc.m_localTime.m_minute, 30);
    EXPECT_EQ(m_doc.m_universalTime.m_hour, 2);
    EXPECT_FALSE(m_doc.m_timeUseClock);
    EXPECT_EQ(m_animationStops, 1);
    EXPECT_EQ(m_animationButtons, std::vector<int>{0});
    EXPECT_EQ(m_dstButton, std::vector<bool>{false});

    // On the 12-hour clock in year 1 BC: 12 AM is midnight of year 0.
    m_doc.m_prefsTimeFormat = 0;
    CModalScript twelve;
    twelve.Then<CLocTimeDlg>([](CLocTimeDlg& dlg) {
        EXPECT_EQ(dlg.AmPmBox()->currentIndex(), 1); // 9:30 PM
        dlg.YearField()->SetValue(1);
        dlg.EraBox()->setCurrentIndex(0);
        dlg.HourField()->SetValue(12);
        dlg.AmPmBox()->setCurrentIndex(0);
        dlg.accept();
    });
    EXPECT_TRUE(OnTimeLocalTime(m_host));
    EXPECT_EQ(m_doc.m_localTime.m_year, 0);
    EXPECT_EQ(m_doc.m_localTime.m_hour, 0);
}

TEST_F(PlaceTimeTest, UniversalJulianAndSiderealTimes)
{
    m_doc.m_location = m_doc.m_sites[1]; // London
    SetLocal(2000, 1, 1, 12, 0, 0);

    CModalScript universal;
    universal.Then<CUnivTimeDlg>([](CUnivTimeDlg& dlg) {
        dlg.MonthField()->SetValue(4);
        dlg.DayField()->SetValue(31); // carried into May
        dlg.HourField()->SetValue(6);
        dlg.accept();
    });
    EXPECT_TRUE(OnTimeUniversalTime(m_host));
    EXPECT_EQ(m_doc.m_universalTime.m_month, 5);
    EXPECT_EQ(m_doc.m_universalTime.m_day, 1);
    EXPECT_EQ(m_doc.m_universalTime.m_hour, 6);

    CModalScript julian;
    julian.Then<CJulDateDlg>([](CJulDateDlg& dlg) {
        dlg.Field()->setText(QStringLiteral("2451545.0"));
        dlg.accept();
    });
    EXPECT_TRUE(OnTimeJulianDate(m_host));
    EXPECT_EQ(m_doc.m_jd, 2451545.0);
    EXPECT_EQ(m_doc.m_universalTime.m_hour, 12);

    CModalScript sidereal;
    sidereal.Then<CSidTimeDlg>([](CSidTimeDlg& dlg) {
        dlg.HoursField()->SetValue(3);
        dlg.MinutesField()->SetValue(0);
        dlg.SecondsField()->SetValue(0);
        dlg.accept();
    });
    EXPECT_TRUE(OnTimeSiderealTime(m_host));
    // The clock time of that local date at which the sidereal time is 3h.
    EXPECT_NEAR(m_doc.m_siderealTime * 12.0 / kPi, 3.0, 1.0 / 3600.0);
    EXPECT_EQ(m_doc.m_localTime.m_day, 1);
    EXPECT_EQ(m_animationButtons, (std::vector<int>{0, 0, 0}));

    // The time step changes the step alone.
    m_doc.m_timeUseClock = true;
    CModalScript step;
    step.Then<CAnimTimeStepDlg>([](CAnimTimeStepDlg& dlg) {
        dlg.FactorField()->SetValue(7);
        dlg.accept();
    });
    EXPECT_TRUE(OnAnimationTimeStep(m_host));
    EXPECT_EQ(m_doc.m_animFactor, 7);
    EXPECT_TRUE(m_doc.m_timeUseClock);
}

TEST_F(PlaceTimeTest, TheLocationDialogSetsThePlacesAndSavesHomeAndSites)
{
    std::vector<SLocationRecord> records(2);
    records[0].SetName(QStringLiteral("Quito"));
    records[0].m_longitudeDegrees = 78;
    records[0].m_longitudeWest = 1;
    records[0].m_timeZoneHours = 5;
    records[0].m_timeZoneWest = 1;
    records[0].m_elevation = 2850.0;
    records[1].SetName(QStringLiteral("Reykjavik"));
    records[1].m_latitudeDegrees = 64;
    records[1].m_longitudeDegrees = 21;
    records[1].m_longitudeWest = 1;
    ASSERT_TRUE(WriteLocationsFile(records, 2));
    SetLocal(2024, 3, 1, 22, 15, 0);

    CModalScript script;
    script.Then<CLocationDlg>([](CLocationDlg& dlg) {
        dlg.List()->setCurrentRow(1); // Reykjavik
        dlg.OnSetPlace(0);
        dlg.List()->setCurrentRow(0); // Quito
        dlg.OnSetPlace(3);
        dlg.accept();
    });
    EXPECT_TRUE(OnLocationLocation(m_host));
    EXPECT_EQ(m_doc.m_home.m_name, "Reykjavik");
    EXPECT_EQ(m_doc.m_sites[2].m_name, "Quito");
    EXPECT_EQ(m_doc.m_location.m_name, "Quito");
    EXPECT_EQ(m_doc.m_localTime.m_hour, 22);
    EXPECT_EQ(m_doc.m_universalTime.m_hour, 3); // five hours west
    EXPECT_EQ(m_panes[StatusPaneName], QStringLiteral("Quito"));
    // Home and sites are in the settings now.
    COrbeluneDoc reloaded;
    reloaded.SetDefaults();
    reloaded.LoadSettings();
    EXPECT_EQ(reloaded.m_home.m_name, "Reykjavik");
    EXPECT_EQ(reloaded.m_sites[2].m_name, "Quito");
}
