#pragma once

#include "ChartTypes.h"

#include <QString>

class COrbeluneDoc;
class COrbeluneView;
struct SMeasureEnd;
class QWidget;

// The result of the chart's measuring drag: the great-circle distance between
// its two ends, the position angle of the end seen from the start, and their
// differences in right ascension and declination.

// One end of a measurement: its name and its place of date (radians).
struct SSeparationEnd {
    QString name;
    double ra = 0.0;
    double dec = 0.0;
};

// An end on an object of the chart: its name and its place of date as the
// view's last render has it. False when the view has no place for it.
bool SeparationEndOnObject(const COrbeluneDoc& doc, COrbeluneView& view, const SObjectRef& object,
                           SSeparationEnd& end);
// An end on a bare point of the sky, named by its place:
// "RA: 05h 55m 10.31s, Dec: +07° 24′ 25.4″".
SSeparationEnd SeparationEndAt(double ra, double dec);
// An end of the chart's measurement: a bare point of the sky (ObjectPointer)
// named by its place, an object by its name, at the place the chart gave it.
SSeparationEnd SeparationEndOf(const COrbeluneDoc& doc, const SMeasureEnd& end);

// The six texts the dialog shows and the report copies.
struct SAngularSeparation {
    QString from;
    QString to;
    // Unsigned degrees, arcminutes and arcseconds with one decimal.
    QString separation;
    // From the north (increasing declination) through the east (increasing
    // right ascension), 0° to below 360°, on the sphere: the angle at the
    // start between the great circle to the pole and the one to the end.
    QString positionAngle;
    // End minus start: right ascension between -12 h and +12 h as signed
    // hours, minutes and seconds with two decimals; declination as signed
    // degrees, arcminutes and arcseconds with one decimal.
    QString raDifference;
    QString decDifference;
};

SAngularSeparation ComputeAngularSeparation(const SSeparationEnd& from, const SSeparationEnd& to);

// The text report: the title, the six rows in three blocks, then the
// document's place and instant at the moment of the copy.
QString AngularSeparationReport(const COrbeluneDoc& doc, const SAngularSeparation& result);

// The measuring drag's result window: computes the texts and shows them in
// the modal "Angular Separation" dialog until OK.
void ShowAngularSeparation(const COrbeluneDoc& doc, const SSeparationEnd& from, const SSeparationEnd& to,
                           QWidget* parent = nullptr);
