#include "ObjectProperties.h"

#include "ObjectRecords.h"
#include "TextReport.h"

namespace {

// The report's label column, and the length after which a wrapped catalogue
// text may break.
constexpr int kReportLabelWidth = 30;
constexpr int kWrappedLineLength = 38;

} // namespace

QString ReportLabel(const QString& label)
{
    QString text = label;
    return text.remove(u'&');
}

QString SObjectProperties::Value(const QString& label) const
{
    const QString wanted = ReportLabel(label);
    for (const SPropertyRow& row : rows) {
        if (ReportLabel(row.label) == wanted)
            return row.value;
    }
    return QString();
}

QString SObjectProperties::EventText(int event) const
{
    for (const SPropertyRow& row : rows) {
        if (row.event == event)
            return row.value;
    }
    return QString();
}

bool FillObjectProperties(const COrbeluneDoc& doc, const SObjectRef& object, SObjectProperties& properties)
{
    if (!HasProperties(doc, object))
        return false;
    switch (object.type) {
    case ObjectStar:
        properties = StarProperties(doc, object.index);
        return true;
    case ObjectDeepSky:
        properties = DeepSkyProperties(doc, object.index);
        return true;
    case ObjectSolarSystem:
        properties = object.index == kSolarSystemSun    ? SunProperties(doc)
                     : object.index == kSolarSystemMoon ? MoonProperties(doc)
                                                  : PlanetProperties(doc, object.index);
        return true;
    case ObjectPlanetMoon:
        properties = PlanetMoonProperties(doc, object.index);
        return true;
    case ObjectAsteroid:
        properties = AsteroidProperties(doc, object.index);
        return true;
    case ObjectComet:
        properties = CometProperties(doc, object.index);
        return true;
    case ObjectMeteorShower:
        properties = MeteorShowerProperties(doc, object.index);
        return true;
    default:
        return false;
    }
}

QString PropertiesReport(const COrbeluneDoc& doc, const SObjectProperties& properties, const QString& caption)
{
    CTextReport report(kReportLabelWidth);
    report.AddTitle(caption);
    for (const SPropertyRow& row : properties.rows) {
        const QString label = ReportLabel(row.label);
        switch (row.style) {
        case ReportRowStyle::Padded:
            report.AddRow(label, row.value);
            break;
        case ReportRowStyle::Spaced:
            report.AddSpacedRow(label, row.value);
            break;
        case ReportRowStyle::Wrapped:
            report.AddWrappedRow(label, row.value, kWrappedLineLength);
            break;
        }
        if (row.endsBlock)
            report.EndBlock();
    }
    report.EndBlock();
    report.AddPlaceBlock(doc);
    report.EndBlock();
    report.AddTimeBlock(doc);
    return report.Text();
}
