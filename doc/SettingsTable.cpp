/*
 * Drives the document's settings from tables of rows, each naming a document member by member
 * pointer with its kind, default and allowed range. One pass sets the defaults, one reads values
 * from a registry key and one writes them back. Loading keeps a member's current value when a
 * number is missing or out of range, so the defaults must be applied before loading. Margins live
 * in the document as inches but in the key as whole thousandths of an inch.
 */
#include "SettingsTable.h"

#include "RegistryKey.h"

#include <cmath>

namespace {

// Margins are stored as whole thousandths of an inch.
constexpr double kMarginUnitsPerInch = 1000.0;

// The margin in its stored form: thousandths, truncated toward zero.
int MarginToStored(double inches)
{
    // For example, 0.5127 inches becomes 512 and -0.0009 becomes 0. A product beyond the int range
    // stores 0, and so does NaN, which fails both comparisons.
    const double thousandths = std::trunc(inches * kMarginUnitsPerInch);
    if (!(thousandths >= std::numeric_limits<int>::min()
          && thousandths <= std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(thousandths);
}

} // namespace

bool InRange(const SSetting& setting, double value)
{
    // Non-finite values are refused whatever the range; integer settings reach this check
    // converted to double.
    return std::isfinite(value) && value >= setting.minimum && value <= setting.maximum;
}

void ApplyDefaults(COrbeluneDoc& doc, std::span<const SSetting> values)
{
    for (const SSetting& row : values) {
        switch (row.kind) {
        case ESettingKind::Flag:
            // Any nonzero default turns a flag on.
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
    for (const SSetting& row : values) {
        const QString name = QString::fromLatin1(row.name);
        switch (row.kind) {
        case ESettingKind::Flag:
            key.Read(name, doc.*row.flag);
            break;
        case ESettingKind::Int: {
            int value = 0;
            // A value that is missing, unreadable or outside the row's range leaves the member as
            // it was.
            if (key.Read(name, value) && InRange(row, value))
                doc.*row.integer = value;
            break;
        }
        case ESettingKind::Double: {
            double value = 0.0;
            if (key.Read(name, value) && InRange(row, value))
                doc.*row.number = value;
            break;
        }
        case ESettingKind::Text:
            key.Read(name, doc.*row.text);
            break;
        case ESettingKind::Margin: {
            // A margin always comes out as whole thousandths, read or not, so
            // that what is on the screen is what the next save keeps.
            int stored = MarginToStored(doc.*row.number);
            int value = 0;
            // The range check is in inches: a stored 2500 is tested as 2.5 against the row's
            // limits. With nothing read, a current 1.23456 inches comes back as 1.234.
            if (key.Read(name, value) && InRange(row, value / kMarginUnitsPerInch))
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
    // The height holds the point size as given, unconverted.
    font.lfHeight = points;
    font.lfWeight = weight;
    font.lfFaceName = QStringLiteral("Tahoma");
    return font;
}
