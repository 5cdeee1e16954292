#include "ObjectTestSupport.h"

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "Constants.h"
#include "MeteorShower.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

QString ShippedProgramFolder()
{
    return QStringLiteral(ORBELUNE_SOURCE_DIR "/");
}

// The first run's copy of one default user catalogue.
void InstallUserCatalogue(const QString& shipped, const QString& target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    QFile::copy(ShippedProgramFolder() + QStringLiteral("Data/") + shipped, target);
}

QString ProgramFolderWithUserCatalogues()
{
    InstallUserCatalogue(QStringLiteral("Asteroids/Asteroids.txt"), CAsteroidCatalog::GetPath(true));
    InstallUserCatalogue(QStringLiteral("Comets/Comets.txt"), CCometCatalog::GetPath(true));
    InstallUserCatalogue(QStringLiteral("Meteor Showers/Meteor Showers.txt"), GetMeteorShowerFilePath(true));
    return ShippedProgramFolder();
}

std::map<std::string, std::optional<double>> ReadReference()
{
    std::map<std::string, std::optional<double>> values;
    QFile file(FixturePath(QStringLiteral("objects/properties_reference.txt")));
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

double Sexagesimal(const QString& sign, double a, double b, double c)
{
    const double value = a + b / 60.0 + c / 3600.0;
    return sign == QLatin1String("-") ? -value : value;
}

} // namespace

SStartedChart::SStartedChart()
    : doc(ProgramFolderWithUserCatalogues())
{
    doc.OnNewDocument();
    view.SetDocument(&doc);
    view.OnInitialUpdate();
}

namespace {

std::unique_ptr<SStartedChart>& SharedChart()
{
    static std::unique_ptr<SStartedChart> chart;
    return chart;
}

// Ends the shared chart when the tests end, while the application object
// still lives: the view is a widget and must go before it.
class CSharedChartEnvironment : public ::testing::Environment {
public:
    void TearDown() override { SharedChart().reset(); }
};

[[maybe_unused]] ::testing::Environment* const kSharedChartEnvironment =
    ::testing::AddGlobalTestEnvironment(new CSharedChartEnvironment);

} // namespace

SStartedChart& StartedChart()
{
    std::unique_ptr<SStartedChart>& chart = SharedChart();
    if (!chart)
        chart = std::make_unique<SStartedChart>();
    return *chart;
}

COrbeluneDoc& ReferenceDocument()
{
    COrbeluneDoc& doc = StartedChart().doc;
    doc.m_location.Set("Reference place", -104.99 * kDegToRad, 39.74 * kDegToRad, -7.0, 0.0, kElevationMetres);
    doc.m_dst = false;
    doc.m_viewAtmRef = false;
    doc.m_prefsTimeFormat = 1;
    doc.m_timeSeparator = QStringLiteral(":");
    doc.m_prefsDateFormat = 0;
    doc.m_dateSeparator = QStringLiteral("/");
    doc.m_prefsDayOfWeek = 1;
    doc.m_prefsDayOfWeekFormat = 0;
    doc.m_prefsMeasureFormat = 0;
    doc.m_prefsBayerType = 0;
    doc.m_prefsTips = 1;
    doc.SetLocalTime(CDateTime{CDateTime::kLocal, 2024, 8, 12, 22, 0, 0});
    doc.UpdateSun();
    doc.UpdateMoon();
    doc.UpdatePlanets();
    doc.UpdateAsteroids();
    doc.UpdateComets();
    doc.UpdateMeteorShowers();
    doc.UpdateStars(UpdateAll);
    doc.UpdateDsos(UpdateAll);
    return doc;
}

int StarIndex(const COrbeluneDoc& doc, const QString& properName)
{
    for (int i = 0; i < doc.m_starCatalog.Count(); ++i) {
        const SStar& star = doc.m_starCatalog.m_stars[static_cast<std::size_t>(i)];
        if (star.nameNumber != 0 && doc.m_starCatalog.GetStarName(star.nameNumber) == properName)
            return i;
    }
    return -1;
}

int DeepSkyIndex(const COrbeluneDoc& doc, const QString& catalogNumber)
{
    for (int i = 0; i < doc.m_dsoCatalog.Count(); ++i) {
        if (doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(i)].m_catalogNumber == catalogNumber)
            return i;
    }
    return -1;
}

int AsteroidIndex(const COrbeluneDoc& doc, const QString& name)
{
    for (int i = 0; i < doc.m_asteroidCatalog.Count(); ++i) {
        if (doc.m_asteroidCatalog.Name(i) == name)
            return i;
    }
    return -1;
}

int CometIndex(const COrbeluneDoc& doc, const QString& name)
{
    for (int i = 0; i < doc.m_cometCatalog.Count(); ++i) {
        if (doc.m_cometCatalog.Name(i) == name)
            return i;
    }
    return -1;
}

int MeteorShowerIndex(const COrbeluneDoc& doc, const QString& name)
{
    for (int i = 0; i < doc.m_meteorShowerCount; ++i) {
        if (doc.m_meteorShowers[static_cast<std::size_t>(i)].m_name == name)
            return i;
    }
    return -1;
}

std::optional<double> ReferenceValue(const std::string& key)
{
    static const std::map<std::string, std::optional<double>> values = ReadReference();
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : found->second;
}

double Reference(const std::string& key)
{
    const std::optional<double> value = ReferenceValue(key);
    EXPECT_TRUE(value.has_value()) << "no reference value " << key;
    return value.value_or(0.0);
}

SPair ParseRaDec(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(RA: (\d+)h (\d+)m ([\d.]+)s, Dec: ([+-])(\d+)° (\d+)′ ([\d.]+)″)"));
    const QRegularExpressionMatch m = pattern.match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    const double hours = m.captured(1).toDouble() + m.captured(2).toDouble() / 60.0 + m.captured(3).toDouble() / 3600.0;
    return {hours * 15.0,
            Sexagesimal(m.captured(4), m.captured(5).toDouble(), m.captured(6).toDouble(), m.captured(7).toDouble())};
}

SPair ParseAngles(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(: ([+-]?)(\d+)° (\d+)′ ([\d.]+)″, \w+: ([+-]?)(\d+)° (\d+)′ ([\d.]+)″)"));
    const QRegularExpressionMatch m = pattern.match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    return {Sexagesimal(m.captured(1), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()),
            Sexagesimal(m.captured(5), m.captured(6).toDouble(), m.captured(7).toDouble(), m.captured(8).toDouble())};
}

double ParseHours(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(R"((\d+)h (\d+)m ([\d.]+)s)"));
    const QRegularExpressionMatch m = pattern.match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    return m.captured(1).toDouble() + m.captured(2).toDouble() / 60.0 + m.captured(3).toDouble() / 3600.0;
}

SPair ParseEvent(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d\d):(\d\d), at (?:azimuth|altitude) (-?[\d.]+)°$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    return {m.captured(1).toDouble() * 60.0 + m.captured(2).toDouble(), m.captured(3).toDouble()};
}

double FirstNumber(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(-?[\d,]*\.?\d+)"));
    const QRegularExpressionMatch m = pattern.match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    return m.captured(0).remove(u',').toDouble();
}

double ParseLightTime(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(R"((\d+)([hms]))"));
    double seconds = 0.0;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const double unit = m.captured(2) == QLatin1String("h") ? 3600.0 : m.captured(2) == QLatin1String("m") ? 60.0 : 1.0;
        seconds += m.captured(1).toDouble() * unit;
    }
    return seconds;
}

double SeparationArcsec(double lon1, double lat1, double lon2, double lat2)
{
    const double a1 = lon1 * kDegToRad, b1 = lat1 * kDegToRad, a2 = lon2 * kDegToRad, b2 = lat2 * kDegToRad;
    const double x = std::cos(b2) * std::sin(a2 - a1);
    const double y = std::cos(b1) * std::sin(b2) - std::sin(b1) * std::cos(b2) * std::cos(a2 - a1);
    const double z = std::sin(b1) * std::sin(b2) + std::cos(b1) * std::cos(b2) * std::cos(a2 - a1);
    return std::atan2(std::hypot(x, y), z) * kRadToArcsec;
}

double LocalMinutes(double jdUt)
{
    const double local = jdUt - 7.0 / 24.0 + 0.5;
    return (local - std::floor(local)) * 1440.0;
}
