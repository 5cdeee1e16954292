#include "SettingsTable.h"

#include "Constants.h"
#include "RegistryKey.h"

#include <cmath>

namespace {

// Margins are stored as whole thousandths of an inch.
constexpr double kMarginUnitsPerInch = 1000.0;

// The margin in its stored form: thousandths, truncated toward zero.
int MarginToStored(double inches)
{
    const double thousandths = std::trunc(inches * kMarginUnitsPerInch);
    if (!(thousandths >= std::numeric_limits<int>::min()
          && thousandths <= std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(thousandths);
}

bool Within(double value, double minimum, double maximum)
{
    return std::isfinite(value) && value >= minimum && value <= maximum;
}

// The location dialog: degrees up to 180 and 90 with minutes and seconds up
// to 59, a time zone of up to 23 hours 59 minutes, an elevation of up to
// 99999 metres or feet.
constexpr double kMaxLongitude = (180.0 + 59.0 / 60.0 + 59.0 / 3600.0) * kDegToRad;
constexpr double kMaxTimeZone = 23.0 + 59.0 / 60.0;
constexpr double kMaxElevation = 99999.0;

// The weather dialog.
constexpr double kMaxTemperature = 999.0;
constexpr double kMaxPressure = 9999.0;
// Absolute zero: no air is that cold.
constexpr double kAbsoluteZeroCelsius = -273.15;
constexpr double kAbsoluteZeroFahrenheit = -459.67;

} // namespace

bool InRange(const SSetting& setting, double value)
{
    return Within(value, setting.minimum, setting.maximum);
}

bool IsUsableLongitude(double longitude)
{
    return Within(longitude, -kMaxLongitude, kMaxLongitude);
}

bool IsUsableLatitude(double latitude)
{
    return Within(latitude, -kHalfPi, kHalfPi);
}

bool IsUsableTimeZone(double hours)
{
    return Within(hours, -kMaxTimeZone, kMaxTimeZone);
}

bool IsUsableElevation(double elevation)
{
    return Within(elevation, 0.0, kMaxElevation);
}

bool IsUsableUnit(int unit)
{
    return unit == 0 || unit == 1;
}

double AbsoluteZero(int unit)
{
    return unit == 1 ? kAbsoluteZeroFahrenheit : kAbsoluteZeroCelsius;
}

bool IsUsableTemperature(double temperature, int unit)
{
    // Compared in the value's own unit, so that the stored value is refused
    // exactly where the dialog refuses the same number.
    return IsUsableUnit(unit) && Within(temperature, -kMaxTemperature, kMaxTemperature)
        && temperature > AbsoluteZero(unit);
}

bool IsUsablePressure(double pressure, int unit)
{
    return IsUsableUnit(unit) && Within(pressure, 0.0, kMaxPressure);
}

void ApplyDefaults(COrbeluneDoc& doc, std::span<const SSetting> values)
{
    for (const SSetting& row : values) {
        switch (row.kind) {
        case ESettingKind::Flag:
            doc.*row.flag = row.defaultValue != 0.0;
            break;
        case ESettingKind::Int:
            doc.*row.integer = static_cast<int>(row.defaultValue);
            break;
        case ESettingKind::Double:
        case ESettingKind::Margin:
            doc.*row.number = row.defaultValue;
            break;
        case ESettingKind::Text:
            (doc.*row.text).clear();
            break;
        }
    }
}

void LoadValues(COrbeluneDoc& doc, const CRegistryKey& key, std::span<const SSetting> values)
{
    // Each read starts from what the member holds, its built-in value, so
    // that the store knows it for a value that is missing (see
    // CRegistryKey::ReadOrDefault).
    for (const SSetting& row : values) {
        const QString name = QString::fromLatin1(row.name);
        switch (row.kind) {
        case ESettingKind::Flag:
            key.ReadOrDefault(name, doc.*row.flag);
            break;
        case ESettingKind::Int: {
            int value = doc.*row.integer;
            if (key.ReadOrDefault(name, value) && InRange(row, value))
                doc.*row.integer = value;
            break;
        }
        case ESettingKind::Double: {
            double value = doc.*row.number;
            if (key.ReadOrDefault(name, value) && InRange(row, value))
                doc.*row.number = value;
            break;
        }
        case ESettingKind::Text:
            key.ReadOrDefault(name, doc.*row.text);
            break;
        case ESettingKind::Margin: {
            // A margin always comes out as whole thousandths, read or not, so
            // that what is on the screen is what the next save keeps.
            int stored = MarginToStored(doc.*row.number);
            int value = stored;
            if (key.ReadOrDefault(name, value) && InRange(row, value / kMarginUnitsPerInch))
                stored = value;
            doc.*row.number = stored / kMarginUnitsPerInch;
            break;
        }
        }
    }
}

void SaveValues(const COrbeluneDoc& doc, CRegistryKey& key, std::span<const SSetting> values)
{
    for (const SSetting& row : values) {
        const QString name = QString::fromLatin1(row.name);
        switch (row.kind) {
        case ESettingKind::Flag:
            key.Write(name, doc.*row.flag);
            break;
        case ESettingKind::Int:
            key.Write(name, doc.*row.integer);
            break;
        case ESettingKind::Double:
            key.Write(name, doc.*row.number);
            break;
        case ESettingKind::Text:
            key.Write(name, doc.*row.text);
            break;
        case ESettingKind::Margin:
            key.Write(name, MarginToStored(doc.*row.number));
            break;
        }
    }
}

SLogFont DefaultFont(int points, int weight)
{
    SLogFont font;
    font.lfHeight = points;
    font.lfWeight = weight;
    font.lfFaceName = QStringLiteral("Tahoma");
    return font;
}
