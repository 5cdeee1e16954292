#pragma once

#include "PackedRaDec.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The records of the fixed catalogues' binary files, exactly as they lie in
// the files: little-endian, no padding, no alignment. Each knows its size and
// how to decode itself from, and encode itself to, its bytes; the readers and
// the writers (and so the data converter) share these, so the two sides
// cannot drift apart.

// "Stars/Stars.dat": a 32-bit count, then records sorted by V, brightest
// first.
struct SStarFileRecord {
    static constexpr int kSize = 24;
    // B magnitude of a star the catalogue gives none for.
    static constexpr std::int16_t kNoB = 32767;

    SPackedRaDec position;  // J2000.0
    float parallax = 0;     // arcseconds x 100000
    float pmRa = 0;         // arcseconds of right ascension per year x 100000
    float pmDec = 0;        // arcseconds per year x 100000
    std::int16_t b = kNoB;  // B magnitude x 1000
    std::int16_t v = 0;     // V magnitude x 1000

    static SStarFileRecord Decode(const char* bytes);
    void Encode(QByteArray& out) const;
};

// "Stars/Flamsteed Numbers.dat": records to the end of the file.
struct SFlamsteedFileRecord {
    static constexpr int kSize = 6;

    std::int32_t star = 0;  // record number in Stars.dat
    std::uint8_t number = 0;
    std::uint8_t constellation = 0;  // ConstellationIndex

    static SFlamsteedFileRecord Decode(const char* bytes);
    void Encode(QByteArray& out) const;
};

// "Stars/Bayer Letters.dat": records to the end of the file.
struct SBayerFileRecord {
    static constexpr int kSize = 9;

    std::int32_t star = 0;
    char16_t letter = 0;  // the Greek letter
    char16_t index = 0;   // the digit that follows it, or 0
    std::uint8_t constellation = 0;

    static SBayerFileRecord Decode(const char* bytes);
    void Encode(QByteArray& out) const;
};

// "Stars/Tycho-2 Numbers.dat": record i belongs to star i, no header.
struct STycho2FileRecord {
    static constexpr int kSize = 5;

    std::int16_t tyc1 = 0;
    std::int16_t tyc2 = 0;
    std::int8_t tyc3 = 0;

    static STycho2FileRecord Decode(const char* bytes);
    void Encode(QByteArray& out) const;
};

// "Stars/Hipparcos Numbers.dat", "Henry Draper Numbers.dat" and "ASCC-2.5
// Numbers.dat" hold one signed 32-bit number per star, record i for star i.
inline constexpr int kCatalogNumberRecordSize = 4;

// "Stars/Spectral Types.dat": records to the end of the file, each naming its
// star.
struct SSpectralTypeFileRecord {
    static constexpr int kSize = 24;
    static constexpr int kTypeWidth = 20;

    std::int32_t star = 0;
    QString type;  // up to 20 characters; a full field has no terminating zero

    static SSpectralTypeFileRecord Decode(const char* bytes);
    void Encode(QByteArray& out) const;
};

// "Deep-Sky Objects/Deep-Sky Objects.dat": a 32-bit count, then records.
struct SDsoFileRecord {
    static constexpr int kSize = 218;

    SPackedRaDec position;  // J2000.0
    std::int16_t magnitude = 0;          // x 10; 1000 or more: none
    std::int16_t surfaceBrightness = -1; // x 10; -1 none
    std::int16_t majorAxis = -1;         // x 10 in its unit; -1 none
    char majorAxisUnit = 0;              // 'd' degrees, 'm' arcminutes, else arcseconds
    std::int16_t minorAxis = -1;
    char minorAxisUnit = 0;
    std::int16_t positionAngle = -1;     // degrees; -1 none
    std::int8_t type = 0;                // DsoType
    QString classification;              // 12-byte field
    std::int16_t starCount = -1;
    std::int16_t starMagnitude = -1;     // x 10
    QString description;                 // 56-byte field
    QString notes;                       // 87-byte field
    QString catalogNumber;               // 19-byte field
    QString otherCatalogNumber;          // 19-byte field

    static SDsoFileRecord Decode(const char* bytes);
    void Encode(QByteArray& out) const;
};

// "Deep-Sky Objects/Outlines.dat" is a run of blocks: two 9-byte headers
// shaped like flagged points, of which only the signed 16-bit field at offset
// 3 counts (the first gives the deep-sky record index, the second the number
// of flagged points that follow), then the points.
struct SOutlineBlockHeader {
    static constexpr int kSize = SFlaggedPoint::kSize;

    // The field of a header that counts; its other bytes are written as 0.
    static std::int16_t Decode(const char* bytes);
    static void Encode(QByteArray& out, std::int16_t value);
};

// One side of a constellation boundary, "Constellations/Boundaries.dat"
// (after a 32-bit count); the file record and the record in memory are one.
// The corners are of the equinox B1875.0, along whose meridians and parallels
// every boundary runs.
struct SBoundarySegment {
    static constexpr int kSize = 34;

    double ra1 = 0;   // radians, B1875.0
    double dec1 = 0;
    double ra2 = 0;
    double dec2 = 0;
    std::uint8_t side1 = 0;  // ConstellationIndex on one side
    std::uint8_t side2 = 0;  // and on the other (their order means nothing)

    static SBoundarySegment Decode(const char* bytes);
    void Encode(QByteArray& out) const;
};

// A constellation figure line, "Constellations/Figures.dat" (after a count).
struct SFigureFileRecord {
    static constexpr int kSize = 2 * SPackedRaDec::kSize + 1;

    SPackedRaDec end1;  // J2000.0
    SPackedRaDec end2;
    std::uint8_t flag = 0;  // '0': hidden in zodiac-only mode

    static SFigureFileRecord Decode(const char* bytes);
    void Encode(QByteArray& out) const;
};

// An asterism figure line, "Asterisms/Figures.dat" (after a count).
struct SAsterismFileRecord {
    static constexpr int kSize = 2 * SPackedRaDec::kSize;

    SPackedRaDec end1;  // J2000.0
    SPackedRaDec end2;

    static SAsterismFileRecord Decode(const char* bytes);
    void Encode(QByteArray& out) const;
};
