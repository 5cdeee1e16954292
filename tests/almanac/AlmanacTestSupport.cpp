#include "AlmanacTestSupport.h"

#include "Constants.h"
#include "TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

std::map<std::string, std::optional<double>> ReadReference()
{
    std::map<std::string, std::optional<double>> values;
    QFile file(FixturePath(QStringLiteral("almanac/almanac_reference.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        if (parts.size() != 2)
            continue;
        std::optional<double> value;
        if (parts[1] != QLatin1String("none"))
            value = parts[1].toDouble();
        values[parts[0].toStdString()] = value;
    }
    return values;
}

} // namespace

std::unique_ptr<COrbeluneDoc> MakeReferenceDocument()
{
    auto doc = std::make_unique<COrbeluneDoc>();
    doc->SetDefaults();
    doc->SetDefaultPreferences();
    doc->SetDefaultColors();
    doc->SetDefaultFonts();
    doc->m_location.Set("Reference place", -104.99 * kDegToRad, 39.74 * kDegToRad, -7.0, 0.0, kElevationMetres);
    doc->m_dst = false;
    doc->m_viewAtmRef = false;
    doc->m_prefsTimeFormat = 1;
    doc->m_timeSeparator = QStringLiteral(":");
    doc->m_prefsDateFormat = 0;
    doc->m_dateSeparator = QStringLiteral("/");
    doc->m_prefsDayOfWeek = 0;
    doc->m_prefsEraAbbrevs = 0;
    doc->SetLocalTime(CDateTime{CDateTime::kLocal, 2024, 8, 12, 22, 0, 0});
    return doc;
}

std::optional<double> AlmanacReference(const std::string& key)
{
    static const std::map<std::string, std::optional<double>> values = ReadReference();
    const auto found = values.find(key);
    if (found == values.end()) {
        ADD_FAILURE() << "no reference value " << key;
        return std::nullopt;
    }
    return found->second;
}

int TextMinutes(const QString& text)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(\\d\\d):(\\d\\d)")).match(text);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toInt() * 60 + match.captured(2).toInt();
}

double LocalMinutes(double jdUt, double zone)
{
    const double local = jdUt + zone / 24.0 + 0.5;
    return (local - std::floor(local)) * 1440.0;
}

double DateTimeTextJulianDate(const QString& text)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("(\\d+)/(\\d+)/(\\d+) (\\d\\d):(\\d\\d)")).match(text);
    if (!match.hasMatch())
        return 0.0;
    const CDateTime date{CDateTime::kUniversal, match.captured(3).toInt(), match.captured(1).toInt(),
                         match.captured(2).toInt(), match.captured(4).toInt(), match.captured(5).toInt(), 0};
    return date.GetJulianDate();
}
