#include "PlanetBasicsTable.h"

#include "AngleText.h"
#include "ConstellationZones.h"
#include "Constants.h"
#include "ObjectText.h"
#include "OrbeluneDoc.h"
#include "TextReport.h"

namespace {

constexpr int kLabelWidth = 23;
constexpr int kColumnWidth = 16;

// What the table reads of one body's record.
struct SBodyState {
    double ra = 0.0;
    double dec = 0.0;
    double magnitude = 0.0;
    double diameter = 0.0;
    double illumination = 0.0;
};

SBodyState BodyState(const COrbeluneDoc& doc, int body)
{
    SBodyState state;
    if (body == kAlmanacSun) {
        const SSun& sun = doc.m_sun;
        state = {sun.m_topocentricRa, sun.m_topocentricDec, sun.m_magnitude, sun.m_diameter, 0.0};
    } else if (body == kAlmanacMoon) {
        const SMoon& moon = doc.m_moon;
        state = {moon.m_topocentricRa, moon.m_topocentricDec, moon.m_magnitude, moon.m_diameter,
                 moon.m_illumination};
    } else if (const SPlanet* planet = doc.GetPlanet(body)) {
        state = {planet->m_topocentricRa, planet->m_topocentricDec, planet->m_magnitude, planet->m_diameter,
                 planet->m_illumination};
    }
    return state;
}

} // namespace

SPlanetBasics ComputePlanetBasics(COrbeluneDoc& doc)
{
    doc.UpdateSun();
    doc.UpdateMoon();
    doc.UpdatePlanets();

    SPlanetBasics basics;
    for (int body = 0; body < kAlmanacBodyCount; ++body) {
        const std::size_t k = static_cast<std::size_t>(body);
        const SBodyState state = BodyState(doc, body);
        const bool sunOrMoon = body == kAlmanacSun || body == kAlmanacMoon;
        basics.rightAscension[k] = Utf8(FormatHmsf(0, state.ra));
        basics.declination[k] = Utf8(FormatDmsf(1, state.dec));
        basics.constellation[k] = GetConstellationNameAt(doc.m_jde, state.ra, state.dec);
        basics.magnitude[k] = QString::number(state.magnitude, 'f', sunOrMoon ? 2 : 1);
        basics.angularDiameter[k] = sunOrMoon
            ? QString::asprintf("%.1f", state.diameter * 10800.0 / kPi) + QChar(0x2032)
            : QString::asprintf("%.1f", state.diameter * kRadToArcsec) + QChar(0x2033);
        if (body != kAlmanacSun)
            basics.illuminatedFraction[k] = QString::asprintf("%.1f%%", state.illumination);
    }
    return basics;
}

QString PlanetBasicsReport(const COrbeluneDoc& doc, const SPlanetBasics& basics)
{
    // Pairs in the order of the dialog's columns: (Sun, Mercury), (Venus, Moon) ...
    const struct {
        const char* label;
        const SPlanetBasics::Row SPlanetBasics::*row;
    } kRows[] = {
        {"Right ascension:", &SPlanetBasics::rightAscension}, {"Declination:", &SPlanetBasics::declination},
        {"Constellation:", &SPlanetBasics::constellation},     {"Magnitude:", &SPlanetBasics::magnitude},
        {"Angular diameter:", &SPlanetBasics::angularDiameter},
        {"Illuminated fraction:", &SPlanetBasics::illuminatedFraction},
    };
    const std::vector<int> widths{kColumnWidth, kColumnWidth};

    CTextReport report(kLabelWidth);
    report.AddTitle(QStringLiteral("Planet Basics"));
    for (int left = 0; left < kAlmanacBodyCount; left += 2) {
        const std::size_t l = static_cast<std::size_t>(left);
        report.AddColumnHeadings({AlmanacBodyName(left), AlmanacBodyName(left + 1)}, widths);
        report.AddColumnUnderline(widths);
        for (const auto& row : kRows) {
            const SPlanetBasics::Row& texts = basics.*(row.row);
            report.AddColumnRow(QString::fromLatin1(row.label), {texts[l], texts[l + 1]}, widths);
        }
        report.EndBlock();
    }
    report.AddPlaceBlock(doc);
    report.EndBlock();
    report.AddTimeBlock(doc);
    return report.Text();
}
