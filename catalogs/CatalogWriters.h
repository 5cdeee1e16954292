#pragma once

#include "CatalogFile.h"
#include "CatalogRecords.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <vector>

// The bytes of every fixed catalogue file, built from its records: the data
// converter writes the shipped files with these, and the tests build their
// fixtures with them. Write the result with WriteFileAtomically.

// Files that open with a 32-bit record count.
QByteArray EncodeStarsFile(const std::vector<SStarFileRecord>& records);
QByteArray EncodeDsoFile(const std::vector<SDsoFileRecord>& records);
QByteArray EncodeMilkyWayFile(const std::vector<SFlaggedPoint>& points);
QByteArray EncodeBoundariesFile(const std::vector<SBoundarySegment>& segments);
QByteArray EncodeConstellationFiguresFile(const std::vector<SFigureFileRecord>& records);
QByteArray EncodeAsterismFiguresFile(const std::vector<SAsterismFileRecord>& records);

// Files of records up to their end, without a header.
QByteArray EncodeFlamsteedFile(const std::vector<SFlamsteedFileRecord>& records);
QByteArray EncodeBayerFile(const std::vector<SBayerFileRecord>& records);
QByteArray EncodeSpectralTypesFile(const std::vector<SSpectralTypeFileRecord>& records);
// Record i belongs to star i.
QByteArray EncodeTycho2NumbersFile(const std::vector<STycho2FileRecord>& records);
QByteArray EncodeCatalogNumbersFile(const std::vector<std::int32_t>& numbers);

// One outline of "Outlines.dat": the deep-sky record it belongs to and its
// points.
struct SOutlineBlock {
    std::int16_t object = 0;
    std::vector<SFlaggedPoint> points;
};
// Empty when a block has more points than its 16-bit count can say (32767).
QByteArray EncodeOutlinesFile(const std::vector<SOutlineBlock>& blocks);

// A name list: UTF-16LE with a byte-order mark, CR LF line ends, each line the
// index right-aligned in columns 1 to 8, a blank, and the name.
QByteArray EncodeNameList(const std::vector<SNameListLine>& lines);

// Plain UTF-16LE lines with a byte-order mark and CR LF line ends, as the
// constellation and asterism names and coordinates files are.
QByteArray EncodeTextLines(const QStringList& lines);
