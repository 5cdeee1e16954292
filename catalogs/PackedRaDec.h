#pragma once

#include <QByteArray>

#include <cstdint>

// The 8-byte packed J2000.0 position of the fixed catalogue files: right
// ascension as hours, minutes and hundredths of a second of time, declination
// as degrees, arcminutes and hundredths of an arcsecond, all signed. A value
// is negative when any of its three parts is, which is how a declination
// between 0 and -1 degree is stored: the degrees are 0 and the arcminutes (or,
// below one arcminute, the hundredths of an arcsecond) carry the sign.
struct SPackedRaDec {
    static constexpr int kSize = 8;

    std::int8_t hours = 0;
    std::int8_t minutes = 0;
    std::int16_t secondsX100 = 0;
    std::int8_t degrees = 0;
    std::int8_t arcminutes = 0;
    std::int16_t arcsecondsX100 = 0;

    // Right ascension and declination in radians. Decoded as stored: a
    // damaged file may give values outside [0, 2 pi) and [-pi/2, pi/2].
    double RightAscension() const;
    double Declination() const;

    // The nearest packed position, right ascension in [0h, 24h): the writers
    // of the data files use it.
    static SPackedRaDec FromRadians(double ra, double dec);

    static SPackedRaDec Decode(const char* bytes);
    void Encode(QByteArray& out) const;
};

// A point of the outline and Milky Way files: a pen flag (0 starts a new line
// at the point, any other value draws to it) followed by its position.
struct SFlaggedPoint {
    static constexpr int kSize = 1 + SPackedRaDec::kSize;

    std::uint8_t penFlag = 0;
    SPackedRaDec position;

    static SFlaggedPoint Decode(const char* bytes);
    void Encode(QByteArray& out) const;
};

// |whole| + |minutes| / 60 + |seconds| / 3600, negative when any of the three
// is negative: the joining rule of the packed positions and the label files.
double JoinSexagesimal(double whole, double minutes, double seconds);
