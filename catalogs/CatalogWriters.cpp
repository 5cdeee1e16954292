#include "CatalogWriters.h"

#include <limits>

namespace {

template<typename Record>
QByteArray EncodeRecords(const std::vector<Record>& records, bool counted)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(4 + records.size() * Record::kSize));
    if (counted)
        PutI32(bytes, static_cast<std::int32_t>(records.size()));
    for (const Record& record : records)
        record.Encode(bytes);
    return bytes;
}

void PutUtf16(QByteArray& out, const QString& text)
{
    for (QChar c : text)
        PutU16(out, c.unicode());
}

QByteArray EncodeUtf16Lines(const QStringList& lines)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString& line : lines) {
        PutUtf16(bytes, line);
        PutUtf16(bytes, QStringLiteral("\r\n"));
    }
    return bytes;
}

} // namespace

QByteArray EncodeStarsFile(const std::vector<SStarFileRecord>& records)
{
    return EncodeRecords(records, true);
}

QByteArray EncodeDsoFile(const std::vector<SDsoFileRecord>& records)
{
    return EncodeRecords(records, true);
}

QByteArray EncodeMilkyWayFile(const std::vector<SFlaggedPoint>& points)
{
    return EncodeRecords(points, true);
}

QByteArray EncodeBoundariesFile(const std::vector<SBoundarySegment>& segments)
{
    return EncodeRecords(segments, true);
}

QByteArray EncodeConstellationFiguresFile(const std::vector<SFigureFileRecord>& records)
{
    return EncodeRecords(records, true);
}

QByteArray EncodeAsterismFiguresFile(const std::vector<SAsterismFileRecord>& records)
{
    return EncodeRecords(records, true);
}

QByteArray EncodeFlamsteedFile(const std::vector<SFlamsteedFileRecord>& records)
{
    return EncodeRecords(records, false);
}

QByteArray EncodeBayerFile(const std::vector<SBayerFileRecord>& records)
{
    return EncodeRecords(records, false);
}

QByteArray EncodeSpectralTypesFile(const std::vector<SSpectralTypeFileRecord>& records)
{
    return EncodeRecords(records, false);
}

QByteArray EncodeTycho2NumbersFile(const std::vector<STycho2FileRecord>& records)
{
    return EncodeRecords(records, false);
}

QByteArray EncodeCatalogNumbersFile(const std::vector<std::int32_t>& numbers)
{
    QByteArray bytes;
    for (const std::int32_t number : numbers)
        PutI32(bytes, number);
    return bytes;
}

QByteArray EncodeOutlinesFile(const std::vector<SOutlineBlock>& blocks)
{
    QByteArray bytes;
    for (const SOutlineBlock& block : blocks) {
        if (block.points.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
            return QByteArray();
        SOutlineBlockHeader::Encode(bytes, block.object);
        SOutlineBlockHeader::Encode(bytes, static_cast<std::int16_t>(block.points.size()));
        for (const SFlaggedPoint& point : block.points)
            point.Encode(bytes);
    }
    return bytes;
}

QByteArray EncodeNameList(const std::vector<SNameListLine>& lines)
{
    QStringList text;
    for (const SNameListLine& line : lines)
        text << QStringLiteral("%1 %2").arg(line.index, 8).arg(line.name);
    return EncodeUtf16Lines(text);
}

QByteArray EncodeTextLines(const QStringList& lines)
{
    return EncodeUtf16Lines(lines);
}
