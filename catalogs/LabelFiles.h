#pragma once

#include <QString>
#include <QStringView>

class QIODevice;

// The text files of the constellations and asterisms: "Names.txt", one name
// per line, and "Coordinates.txt", one label position per line, both UTF-16
// text whose line k belongs to entry k.

// Longest name a names line may give, and longest coordinates line read.
inline constexpr int kLabelNameLength = 126;
inline constexpr int kLabelCoordinateLineLength = 255;

// Reads up to `count` lines into names[0..]; the lines present are stored
// and the rest of the array is left alone. Returns the number of lines read.
int ReadLabelNames(QIODevice& file, QString* names, int count);

// Reads up to `count` label positions into ra[0..] and dec[0..] (J2000.0,
// radians); entries past the last line keep what they held. Returns the
// number of lines read.
int ReadLabelCoordinates(QIODevice& file, double* ra, double* dec, int count);

// One coordinates line, in fixed columns counted from 1: right ascension
// hours in 1-2 and minutes in 5-6, the declination's sign in 9 ("-" south,
// anything else north), degrees in 10-11 and arcminutes in 14-15. Each
// two-column field is read as an integer (blanks skipped, optional sign,
// digits; no digit gives 0); missing columns read as empty.
void ParseLabelCoordinate(QStringView line, double& ra, double& dec);

// The line ParseLabelCoordinate reads back to the nearest minute, for the
// writers of the data files: "05h 35m -05° 23′".
QString FormatLabelCoordinate(double ra, double dec);
