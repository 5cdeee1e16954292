/*
 * Reads the names and label-position text files of the figure sets into caller arrays, one line
 * per entry, with no reads past the entry count. A parser turns a fixed-column coordinate line
 * into radians, and the formatter writes that same layout back.
 */
#include "LabelFiles.h"

#include "CatalogFile.h"
#include "Constants.h"
#include "PackedRaDec.h"

#include <cmath>

namespace {

// Two-column field starting at 1-based column `column`.
int ColumnField(QStringView line, int column)
{
    // Column 10 maps to index 9 and its following character; a start past the line gives an empty
    // view.
    return ParseLeadingInteger(line.mid(column - 1, 2));
}

} // namespace

int ReadLabelNames(QIODevice& file, QString* names, int count)
{
    CWideTextReader reader(file);
    int lines = 0;
    QString line;
    // The count is tested before reading, so no line beyond count is consumed.
    while (lines < count && reader.ReadLine(line, kLabelNameLength))
        names[lines++] = line;
    return lines;
}

int ReadLabelCoordinates(QIODevice& file, double* ra, double* dec, int count)
{
    CWideTextReader reader(file);
    int lines = 0;
    QString line;
    while (lines < count && reader.ReadLine(line, kLabelCoordinateLineLength)) {
        ParseLabelCoordinate(line, ra[lines], dec[lines]);
        ++lines;
    }
    return lines;
}

void ParseLabelCoordinate(QStringView line, double& ra, double& dec)
{
    // mid() past the end of the line gives an empty view, which reads as 0.
    constexpr int kSignColumn = 9;
    ra = JoinSexagesimal(ColumnField(line, 1), ColumnField(line, 5), 0) * kHourToRad;
    dec = JoinSexagesimal(ColumnField(line, 10), ColumnField(line, 14), 0) * kDegToRad;
    // The sign is applied after joining, so "-00 30" still gives a southern declination; index 8
    // is column 9.
    if (line.size() >= kSignColumn && line[kSignColumn - 1] == u'-')
        dec = -dec;
}

QString FormatLabelCoordinate(double ra, double dec)
{
    // fmod keeps the sign of its input, so a negative right ascension is folded into [0, 24)
    // hours.
    double hours = std::fmod(ra * kRadToHour, 24.0);
    if (hours < 0)
        hours += 24.0;
    // Rounding 23h 59.7m gives 1440 minutes, which the modulo wraps to 00h 00m.
    const long raMinutes = std::lround(hours * 60.0) % (24 * 60);
    const long decMinutes = std::lround(std::fabs(dec) * kRadToDeg * 60.0);
    // A small southern declination that rounds to 0 minutes prints as "+00° 00′", never "-00°
    // 00′".
    return QStringLiteral("%1h %2m %3%4\u00B0 %5\u2032")
        .arg(raMinutes / 60, 2, 10, QLatin1Char('0'))
        .arg(raMinutes % 60, 2, 10, QLatin1Char('0'))
        .arg(dec < 0 && decMinutes != 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(decMinutes / 60, 2, 10, QLatin1Char('0'))
        .arg(decMinutes % 60, 2, 10, QLatin1Char('0'));
}
