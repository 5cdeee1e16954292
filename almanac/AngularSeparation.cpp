#include "AngularSeparation.h"

#include "AngSepDlg.h"
#include "AngleText.h"
#include "Angles.h"
#include "ObjectNames.h"
#include "ObjectText.h"
#include "OrbeluneView.h"
#include "TextReport.h"

namespace {

constexpr int kLabelWidth = 32;

} // namespace

bool SeparationEndOnObject(const COrbeluneDoc& doc, COrbeluneView& view, const SObjectRef& object,
                           SSeparationEnd& end)
{
    double ra = 0.0;
    double dec = 0.0;
    if (!view.GetObjectPosition(object.type, object.index, ra, dec))
        return false;
    end = {GetObjectName(doc, object.type, object.index), ra, dec};
    return true;
}

SSeparationEnd SeparationEndAt(double ra, double dec)
{
    return {Utf8(FormatRaDec(ra, dec)), ra, dec};
}

SSeparationEnd SeparationEndOf(const COrbeluneDoc& doc, const SMeasureEnd& end)
{
    if (end.object.type == ObjectPointer)
        return SeparationEndAt(end.ra, end.dec);
    return {GetObjectName(doc, end.object.type, end.object.index), end.ra, end.dec};
}

SAngularSeparation ComputeAngularSeparation(const SSeparationEnd& from, const SSeparationEnd& to)
{
    SAngularSeparation result;
    result.from = from.name;
    result.to = to.name;
    result.separation = Utf8(FormatDmsf(0, AngularDistance(from.ra, from.dec, to.ra, to.dec)));
    result.positionAngle = Utf8(FormatDmsf(0, NormalizeAngle(PositionAngle(from.ra, from.dec, to.ra, to.dec))));
    result.raDifference = Utf8(FormatHmsf(1, AngleDifference(NormalizeAngle(from.ra), NormalizeAngle(to.ra))));
    result.decDifference = Utf8(FormatDmsf(1, to.dec - from.dec));
    return result;
}

QString AngularSeparationReport(const COrbeluneDoc& doc, const SAngularSeparation& result)
{
    CTextReport report(kLabelWidth);
    report.AddTitle(QStringLiteral("Angular Separation"));
    report.AddRow(QStringLiteral("From object or point:"), result.from);
    report.AddRow(QStringLiteral("To object or point:"), result.to);
    report.EndBlock();
    report.AddRow(QStringLiteral("Angular separation:"), result.separation);
    report.AddRow(QStringLiteral("Position angle:"), result.positionAngle);
    report.EndBlock();
    report.AddRow(QStringLiteral("Difference in right ascension:"), result.raDifference);
    report.AddRow(QStringLiteral("Difference in declination:"), result.decDifference);
    report.EndBlock();
    report.AddPlaceBlock(doc);
    report.EndBlock();
    report.AddTimeBlock(doc);
    return report.Text();
}

void ShowAngularSeparation(const COrbeluneDoc& doc, const SSeparationEnd& from, const SSeparationEnd& to,
                           QWidget* parent)
{
    CAngSepDlg dialog(doc, ComputeAngularSeparation(from, to), parent);
    dialog.exec();
}
