#include "WeatherDlg.h"

#include "DialogFields.h"
#include "SettingsTable.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr double kMaxTemperature = 999.0;
constexpr double kMaxPressure = 9999.0;

// "Enter a number.", "Enter a number between %1 and %2."
constexpr int kMessageEnterNumber = 61713;
constexpr int kMessageNumberRange = 61715;

// The standard atmosphere at sea level.
constexpr double kStandardCelsius = 15.0;
constexpr double kStandardFahrenheit = 59.0;
constexpr double kStandardMillibars = 1013.25;
constexpr double kStandardInchesOfMercury = 29.92;

constexpr int kMeasureUS = 1;

// The coldest temperature the range message names: absolute zero is given
// to hundredths of a degree, and the message names the first hundredth above
// it (-273.14 °C, -459.66 °F), a value the field takes, rather than absolute
// zero itself, which it refuses.
double ColdestNamed(int unit)
{
    return (std::round(AbsoluteZero(unit) * 100.0) + 1.0) / 100.0;
}

// The temperature field: a number above absolute zero in `unit` and at most
// 999.
bool CheckTemperatureField(QLineEdit* field, int unit, double& value)
{
    double entered = 0.0;
    if (!ParseFieldNumber(field->text(), entered)) {
        RefuseField(field, kMessageEnterNumber);
        return false;
    }
    if (entered <= AbsoluteZero(unit) || entered > kMaxTemperature) {
        RefuseField(field, kMessageNumberRange,
                    {FormatFieldNumber(ColdestNamed(unit)), FormatFieldNumber(kMaxTemperature)});
        return false;
    }
    value = entered;
    return true;
}

} // namespace

SWeather StandardWeather(int measureSystem)
{
    if (measureSystem == kMeasureUS)
        return {kStandardFahrenheit, 1, kStandardInchesOfMercury, 1};
    return {kStandardCelsius, 0, kStandardMillibars, 0};
}

CWeatherDlg::CWeatherDlg(const SWeather& weather, int measureSystem, QWidget* parent)
    : QDialog(parent), m_weather(weather), m_measureSystem(measureSystem)
{
    setWindowTitle(QStringLiteral("Weather"));
    m_temperature = new QLineEdit(FormatFieldNumber(weather.temperature), this);
    m_temperatureUnit = new QComboBox(this);
    FillComboBox(m_temperatureUnit, {QStringLiteral("degrees Celsius"), QStringLiteral("degrees Fahrenheit")},
                 weather.temperatureUnit);
    m_pressure = new QLineEdit(FormatFieldNumber(weather.pressure), this);
    m_pressureUnit = new QComboBox(this);
    FillComboBox(m_pressureUnit, {QStringLiteral("millibars"), QStringLiteral("inches of mercury")},
                 weather.pressureUnit);
    m_standardTemperature = new QPushButton(QStringLiteral("&Standard temperature"), this);
    m_standardPressure = new QPushButton(QStringLiteral("Sta&ndard pressure"), this);
    m_standardTemperature->setAutoDefault(false);
    m_standardPressure->setAutoDefault(false);
    connect(m_standardTemperature, &QPushButton::clicked, this, &CWeatherDlg::OnStandardTemperature);
    connect(m_standardPressure, &QPushButton::clicked, this, &CWeatherDlg::OnStandardPressure);

    // Both fields with their units, then the two Standard buttons below
    // them, in the order Tab visits them.
    auto* grid = new QGridLayout;
    auto* temperatureLabel = new QLabel(QStringLiteral("&Temperature:"), this);
    temperatureLabel->setBuddy(m_temperature);
    auto* pressureLabel = new QLabel(QStringLiteral("&Pressure:"), this);
    pressureLabel->setBuddy(m_pressure);
    grid->addWidget(temperatureLabel, 0, 0);
    grid->addWidget(m_temperature, 0, 1);
    grid->addWidget(m_temperatureUnit, 0, 2);
    grid->addWidget(pressureLabel, 1, 0);
    grid->addWidget(m_pressure, 1, 1);
    grid->addWidget(m_pressureUnit, 1, 2);
    auto* standards = new QHBoxLayout;
    standards->addWidget(m_standardTemperature);
    standards->addWidget(m_standardPressure);
    standards->addStretch();
    grid->addLayout(standards, 2, 1, 1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CWeatherDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CWeatherDlg::reject);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(buttons);
}

void CWeatherDlg::OnStandardTemperature()
{
    const SWeather standard = StandardWeather(m_measureSystem);
    m_temperature->setText(FormatFieldNumber(standard.temperature));
    m_temperatureUnit->setCurrentIndex(standard.temperatureUnit);
}

void CWeatherDlg::OnStandardPressure()
{
    const SWeather standard = StandardWeather(m_measureSystem);
    m_pressure->setText(FormatFieldNumber(standard.pressure));
    m_pressureUnit->setCurrentIndex(standard.pressureUnit);
}

void CWeatherDlg::accept()
{
    SWeather weather = m_weather;
    if (m_temperatureUnit->currentIndex() >= 0)
        weather.temperatureUnit = m_temperatureUnit->currentIndex();
    if (m_pressureUnit->currentIndex() >= 0)
        weather.pressureUnit = m_pressureUnit->currentIndex();
    // The temperature is read in the unit chosen beside it.
    if (!CheckTemperatureField(m_temperature, weather.temperatureUnit, weather.temperature)
        || !CheckDoubleField(m_pressure, 0.0, kMaxPressure, weather.pressure))
        return;
    m_weather = weather;
    QDialog::accept();
}
