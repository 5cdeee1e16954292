#include "CatalogRecords.h"

#include "CatalogFile.h"

// Widths of the deep-sky record's text fields.
namespace {
constexpr int kClassificationWidth = 12;
constexpr int kDescriptionWidth = 56;
constexpr int kNotesWidth = 87;
constexpr int kCatalogNumberWidth = 19;
} // namespace

SStarFileRecord SStarFileRecord::Decode(const char* bytes)
{
    SStarFileRecord record;
    record.position = SPackedRaDec::Decode(bytes);
    record.parallax = GetF32(bytes + 8);
    record.pmRa = GetF32(bytes + 12);
    record.pmDec = GetF32(bytes + 16);
    record.b = GetI16(bytes + 20);
    record.v = GetI16(bytes + 22);
    return record;
}

void SStarFileRecord::Encode(QByteArray& out) const
{
    position.Encode(out);
    PutF32(out, parallax);
    PutF32(out, pmRa);
    PutF32(out, pmDec);
    PutI16(out, b);
    PutI16(out, v);
}

SFlamsteedFileRecord SFlamsteedFileRecord::Decode(const char* bytes)
{
    SFlamsteedFileRecord record;
    record.star = GetI32(bytes);
    record.number = GetU8(bytes + 4);
    record.constellation = GetU8(bytes + 5);
    return record;
}

void SFlamsteedFileRecord::Encode(QByteArray& out) const
{
    PutI32(out, star);
    PutU8(out, number);
    PutU8(out, constellation);
}

SBayerFileRecord SBayerFileRecord::Decode(const char* bytes)
{
    SBayerFileRecord record;
    record.star = GetI32(bytes);
    record.letter = static_cast<char16_t>(GetU16(bytes + 4));
    record.index = static_cast<char16_t>(GetU16(bytes + 6));
    record.constellation = GetU8(bytes + 8);
    return record;
}

void SBayerFileRecord::Encode(QByteArray& out) const
{
    PutI32(out, star);
    PutU16(out, letter);
    PutU16(out, index);
    PutU8(out, constellation);
}

STycho2FileRecord STycho2FileRecord::Decode(const char* bytes)
{
    STycho2FileRecord record;
    record.tyc1 = GetI16(bytes);
    record.tyc2 = GetI16(bytes + 2);
    record.tyc3 = GetI8(bytes + 4);
    return record;
}

void STycho2FileRecord::Encode(QByteArray& out) const
{
    PutI16(out, tyc1);
    PutI16(out, tyc2);
    PutI8(out, tyc3);
}

SSpectralTypeFileRecord SSpectralTypeFileRecord::Decode(const char* bytes)
{
    SSpectralTypeFileRecord record;
    record.star = GetI32(bytes);
    record.type = GetAnsiField(bytes + 4, kTypeWidth);
    return record;
}

void SSpectralTypeFileRecord::Encode(QByteArray& out) const
{
    PutI32(out, star);
    PutAnsiField(out, type, kTypeWidth, kTypeWidth);
}

SDsoFileRecord SDsoFileRecord::Decode(const char* bytes)
{
    SDsoFileRecord record;
    record.position = SPackedRaDec::Decode(bytes);
    record.magnitude = GetI16(bytes + 8);
    record.surfaceBrightness = GetI16(bytes + 10);
    record.majorAxis = GetI16(bytes + 12);
    record.majorAxisUnit = bytes[14];
    record.minorAxis = GetI16(bytes + 15);
    record.minorAxisUnit = bytes[17];
    record.positionAngle = GetI16(bytes + 18);
    record.type = GetI8(bytes + 20);
    record.classification = GetAnsiField(bytes + 21, kClassificationWidth);
    record.starCount = GetI16(bytes + 33);
    record.starMagnitude = GetI16(bytes + 35);
    record.description = GetAnsiField(bytes + 37, kDescriptionWidth);
    record.notes = GetAnsiField(bytes + 93, kNotesWidth);
    record.catalogNumber = GetAnsiField(bytes + 180, kCatalogNumberWidth);
    record.otherCatalogNumber = GetAnsiField(bytes + 199, kCatalogNumberWidth);
    return record;
}

void SDsoFileRecord::Encode(QByteArray& out) const
{
    position.Encode(out);
    PutI16(out, magnitude);
    PutI16(out, surfaceBrightness);
    PutI16(out, majorAxis);
    out.append(majorAxisUnit);
    PutI16(out, minorAxis);
    out.append(minorAxisUnit);
    PutI16(out, positionAngle);
    PutI8(out, type);
    PutAnsiField(out, classification, kClassificationWidth);
    PutI16(out, starCount);
    PutI16(out, starMagnitude);
    PutAnsiField(out, description, kDescriptionWidth);
    PutAnsiField(out, notes, kNotesWidth);
    PutAnsiField(out, catalogNumber, kCatalogNumberWidth);
    PutAnsiField(out, otherCatalogNumber, kCatalogNumberWidth);
}

std::int16_t SOutlineBlockHeader::Decode(const char* bytes)
{
    return GetI16(bytes + 3);
}

void SOutlineBlockHeader::Encode(QByteArray& out, std::int16_t value)
{
    out.append(3, '\0');
    PutI16(out, value);
    out.append(4, '\0');
}

SBoundarySegment SBoundarySegment::Decode(const char* bytes)
{
    SBoundarySegment segment;
    segment.ra1 = GetF64(bytes);
    segment.dec1 = GetF64(bytes + 8);
    segment.ra2 = GetF64(bytes + 16);
    segment.dec2 = GetF64(bytes + 24);
    segment.side1 = GetU8(bytes + 32);
    segment.side2 = GetU8(bytes + 33);
    return segment;
}

void SBoundarySegment::Encode(QByteArray& out) const
{
    PutF64(out, ra1);
    PutF64(out, dec1);
    PutF64(out, ra2);
    PutF64(out, dec2);
    PutU8(out, side1);
    PutU8(out, side2);
}

SFigureFileRecord SFigureFileRecord::Decode(const char* bytes)
{
    SFigureFileRecord record;
    record.end1 = SPackedRaDec::Decode(bytes);
    record.end2 = SPackedRaDec::Decode(bytes + SPackedRaDec::kSize);
    record.flag = GetU8(bytes + 2 * SPackedRaDec::kSize);
    return record;
}

void SFigureFileRecord::Encode(QByteArray& out) const
{
    end1.Encode(out);
    end2.Encode(out);
    PutU8(out, flag);
}

SAsterismFileRecord SAsterismFileRecord::Decode(const char* bytes)
{
    SAsterismFileRecord record;
    record.end1 = SPackedRaDec::Decode(bytes);
    record.end2 = SPackedRaDec::Decode(bytes + SPackedRaDec::kSize);
    return record;
}

void SAsterismFileRecord::Encode(QByteArray& out) const
{
    end1.Encode(out);
    end2.Encode(out);
}
