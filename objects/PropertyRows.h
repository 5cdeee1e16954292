#pragma once

#include "ObjectProperties.h"

class COrbeluneDoc;

// The writer with which every kind's fill function builds its rows, and the
// fields that all kinds share. Angles are radians; a right ascension and
// declination is the object's place of date as its record holds it.
class CPropertyRows {
public:
    CPropertyRows(const COrbeluneDoc& doc, SObjectProperties& properties);

    void Row(const QString& label, const QString& value);
    void SpacedRow(const QString& label, const QString& value);
    void WrappedRow(const QString& label, const QString& value);
    // A blank line after the last row written.
    void EndBlock();

    // "Equatorial coordinates:" as right ascension and declination.
    void Equatorial(double ra, double dec);
    // "Horizontal coordinates:": the place turned to azimuth and altitude
    // for the document's place and sidereal time, the altitude refracted for
    // the document's weather when the chart applies refraction.
    void Horizontal(double ra, double dec);
    // "Galactic coordinates:": the place of date carried back to the equinox
    // of J2000.0, on which the galactic frame is defined.
    void Galactic(double ra, double dec);
    // "Ecliptic coordinates:" as longitude and latitude.
    void Ecliptic(double longitude, double latitude);
    // "Constellation:": the Latin name of the constellation holding the place.
    void Constellation(double ra, double dec);
    // "Hour angle:": the local sidereal time less the right ascension.
    void HourAngle(double ra);
    // "&Rise:", "&Transit:" and "&Set:" of the document's local date, each the
    // local time to the minute with ", at azimuth " or ", at altitude " and
    // the angle in degrees; empty when the event does not happen that day.
    // The block ends after them.
    void Events();

    // The caption: `name` + " Properties", or `fallback` for an empty name.
    void Caption(const QString& name, const QString& fallback);

private:
    const COrbeluneDoc& m_doc;
    SObjectProperties& m_properties;
};
