#include "MeteorShower.h"

#include "Constants.h"
#include "Precession.h"
#include "Rotation.h"
#include "TextFile.h"
#include "CatalogFile.h"
#include "UserFolder.h"

#include <algorithm>

namespace {

// What the writer puts on the first line; the reader skips that line unread.
constexpr char kHeader[] = "----";

// Columns of the fields, counted from 0 as the layout is usually given.
QByteArray Field(const QByteArray& line, int first, int width)
{
    return Columns(line, first + 1, first + width);
}

QString Text(const QByteArray& line, int first, int width)
{
    return DecodeAnsi(Field(line, first, width)).trimmed();
}

int Integer(const QByteArray& line, int first, int width)
{
    return ToInt(Field(line, first, width));
}

// The layout's columns, counted from 0: the writer fills all of them, so an
// edited shower keeps only what lies past them.
constexpr int kLineLength = 85;
constexpr SColumnRange kLayoutColumns[] = { { 1, kLineLength } };
// The whole-number fields (dates, radiant, velocity) and the decimal ones
// (solar longitude, population index) as first column and width.
constexpr int kIntegerFields[][2] = { { 37, 2 }, { 40, 2 }, { 43, 2 }, { 46, 2 }, { 49, 2 },
                                      { 52, 2 }, { 62, 3 }, { 66, 3 }, { 70, 2 } };
constexpr int kDecimalFields[][2] = { { 55, 6 }, { 73, 3 } };
// Where the last number of a line ends.
constexpr int kLastNumberEnd = 76;
// The blank columns between the fields (1-based), and the dates' strokes
// and dash ("04/13-04/30 04/22"), as the layout and the writer leave them.
constexpr SColumnRange kGaps[] = {
    { 33, 33 }, { 37, 37 }, { 49, 49 }, { 55, 55 }, { 62, 62 }, { 66, 66 }, { 70, 70 }, { 73, 73 },
};
constexpr struct {
    int column;
    char mark;
} kDateMarks[] = { { 40, '/' }, { 43, '-' }, { 46, '/' }, { 52, '/' } };

} // namespace

CMeteorShower ParseMeteorShowerLine(const QByteArray& fileLine)
{
    const QByteArray line = NulsAsBlanks(fileLine);
    CMeteorShower shower;
    shower.m_name = Text(line, 0, 32);
    shower.m_abbrev = Text(line, 33, 3);
    shower.m_beginMonth = Integer(line, 37, 2);
    shower.m_beginDay = Integer(line, 40, 2);
    shower.m_endMonth = Integer(line, 43, 2);
    shower.m_endDay = Integer(line, 46, 2);
    shower.m_maxMonth = Integer(line, 49, 2);
    shower.m_maxDay = Integer(line, 52, 2);
    shower.m_solarLongitude = ToDouble(Field(line, 55, 6));
    shower.m_ra = Integer(line, 62, 3);
    shower.m_dec = Integer(line, 66, 3);
    shower.m_velocity = Integer(line, 70, 2);
    shower.m_populationIndex = ToDouble(Field(line, 73, 3));
    shower.m_zhr = Text(line, 77, 8);
    shower.m_fileLine = fileLine;
    return shower;
}

bool IsMeteorShowerLine(const QByteArray& fileLine)
{
    const QByteArray line = NulsAsBlanks(fileLine);
    if (line.size() < kLastNumberEnd || !AreBlankColumns(line, kGaps))
        return false;
    for (const auto& mark : kDateMarks) {
        if (line[mark.column - 1] != mark.mark)
            return false;
    }
    for (const auto& field : kIntegerFields) {
        if (!IsIntegerField(Field(line, field[0], field[1])))
            return false;
    }
    for (const auto& field : kDecimalFields) {
        if (!IsNumberField(Field(line, field[0], field[1])))
            return false;
    }
    return true;
}

QByteArray FormatMeteorShowerLine(const CMeteorShower& shower)
{
    return FormatC("%-32s %-3s %02d/%02d-%02d/%02d %02d/%02d %06.2f %03d %+03d %02d %3.1f %-8s",
                   EncodeAnsi(shower.m_name, 32).constData(),
                   EncodeAnsi(shower.m_abbrev, 3).constData(),
                   FitInteger(shower.m_beginMonth, 2), FitInteger(shower.m_beginDay, 2),
                   FitInteger(shower.m_endMonth, 2), FitInteger(shower.m_endDay, 2),
                   FitInteger(shower.m_maxMonth, 2), FitInteger(shower.m_maxDay, 2),
                   FitFixed(shower.m_solarLongitude, 6, 2), FitInteger(shower.m_ra, 3),
                   std::clamp(shower.m_dec, -99, 99), // the sign is always written
                   FitInteger(shower.m_velocity, 2), FitFixed(shower.m_populationIndex, 3, 1),
                   EncodeAnsi(shower.m_zhr, 8).constData());
}

QByteArray MeteorShowerLineToWrite(const CMeteorShower& shower)
{
    if (!shower.m_fileLine.isEmpty()) {
        // The radiant of date is the document's, not the file's.
        CMeteorShower read = ParseMeteorShowerLine(shower.m_fileLine);
        read.m_raOfDate = shower.m_raOfDate;
        read.m_decOfDate = shower.m_decOfDate;
        if (read == shower)
            return shower.m_fileLine;
    }
    return KeepUnreadColumns(FormatMeteorShowerLine(shower), shower.m_fileLine, kLayoutColumns);
}

QString GetMeteorShowerFilePath(bool forWriting)
{
    return UserDataPath(QStringLiteral("Meteor Showers/Meteor Showers.txt"), forWriting);
}

bool ReadMeteorShowerFile(const QString& path, std::vector<CMeteorShower>& records, int& count,
                          int spare, int* unreadLines)
{
    records.clear();
    std::vector<bool> keep;
    const bool read = ReadUserCatalogueLines(path, 1, [&records](const QByteArray& line) {
        records.push_back(ParseMeteorShowerLine(line));
        return IsMeteorShowerLine(line);
    }, keep);
    if (!keep.empty())
        KeepHeldRecords(records, keep);
    if (unreadLines != nullptr)
        *unreadLines = UnreadLineCount(keep);
    count = static_cast<int>(records.size());
    if (read)
        records.resize(records.size() + static_cast<std::size_t>(std::max(spare, 0)));
    return read;
}

bool ReadMeteorShowerFile(std::vector<CMeteorShower>& records, int& count, int spare, int* unreadLines)
{
    return ReadMeteorShowerFile(GetMeteorShowerFilePath(false), records, count, spare, unreadLines);
}

bool WriteMeteorShowerFile(const QString& path, const std::vector<CMeteorShower>& records,
                           int count)
{
    const std::size_t n = std::min(records.size(), static_cast<std::size_t>(std::max(count, 0)));
    return WriteUserCatalogueLines(path, kHeader, n,
                                   [&records](std::size_t i) { return MeteorShowerLineToWrite(records[i]); });
}

bool WriteMeteorShowerFile(const std::vector<CMeteorShower>& records, int count)
{
    return WriteMeteorShowerFile(GetMeteorShowerFilePath(true), records, count);
}

void PrecessMeteorRadiants(std::vector<CMeteorShower>& showers, int count, double jde)
{
    const std::size_t n = std::min(showers.size(), static_cast<std::size_t>(std::max(count, 0)));
    if (n == 0)
        return;
    SRotation precession;
    PrecessionMatrix(precession, kJ2000, jde);
    for (std::size_t i = 0; i < n; ++i) {
        CMeteorShower& shower = showers[i];
        ApplyMatrixToRaDec(precession, shower.m_raOfDate, shower.m_decOfDate, shower.m_ra * kDegToRad,
                           shower.m_dec * kDegToRad);
    }
}
