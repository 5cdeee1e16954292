#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// The weather at the observing place that enters the refraction near the
// horizon: the temperature and the air pressure, each in its own unit.
struct SWeather {
    double temperature = 0.0;
    int temperatureUnit = 0; // 0 degrees Celsius, 1 degrees Fahrenheit
    double pressure = 0.0;
    int pressureUnit = 0;    // 0 millibars, 1 inches of mercury
};

// The standard atmosphere in the units of a measurement system (0 metric:
// 15 °C and 1013.25 mbar; 1 U.S.: 59 °F and 29.92 inHg).
SWeather StandardWeather(int measureSystem);

// Weather: temperature (above absolute zero in its unit, at most 999) and
// pressure (0 to 9999) with their units, and the Standard temperature and
// Standard pressure buttons. Each button sets only its own number and unit;
// whatever was typed into the other field stays.
class CWeatherDlg : public QDialog {
    Q_OBJECT
public:
    CWeatherDlg(const SWeather& weather, int measureSystem, QWidget* parent = nullptr);
    const SWeather& Weather() const { return m_weather; }

    void OnStandardTemperature();
    void OnStandardPressure();
    void accept() override;

    QLineEdit* TemperatureField() const { return m_temperature; }
    QComboBox* TemperatureUnitBox() const { return m_temperatureUnit; }
    QLineEdit* PressureField() const { return m_pressure; }
    QComboBox* PressureUnitBox() const { return m_pressureUnit; }
    QPushButton* StandardTemperatureButton() const { return m_standardTemperature; }
    QPushButton* StandardPressureButton() const { return m_standardPressure; }

private:
    SWeather m_weather;
    int m_measureSystem;
    QLineEdit* m_temperature = nullptr;
    QComboBox* m_temperatureUnit = nullptr;
    QLineEdit* m_pressure = nullptr;
    QComboBox* m_pressureUnit = nullptr;
    QPushButton* m_standardTemperature = nullptr;
    QPushButton* m_standardPressure = nullptr;
};
