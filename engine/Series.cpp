#include "Series.h"

#include "Constants.h"
#include "Obliquity.h"

#include <cmath>
#include <cstdlib>

namespace {

// Arcseconds in one turn.
constexpr double kTurnArcsec = 1296000.0;
// The lunar longitude is brought within this many arcseconds of 0 (about 179.2 deg).
constexpr double kLunarLongitudeLimit = 645000.0;

// Mean longitude of each planet at J2000.0 (arcseconds) and its rate
// (arcseconds per 10000 Julian years), the planet tables' own arguments.
struct SPlanetArgument {
    double rate;
    double phase;
};
constexpr SPlanetArgument kPlanetArguments[9] = {
    { 53810162868.8982, 908103.259872 },  // Mercury
    { 21066413643.3548, 655127.28306 },   // Venus
    { 12959774228.3429, 361679.244588 },  // Earth
    { 6890507749.3988, 1279558.798488 },  // Mars
    { 1092566037.7991, 123665.467464 },   // Jupiter
    { 439960985.5372, 180278.79948 },     // Saturn
    { 154248119.3933, 1130598.018396 },   // Uranus
    { 78655032.0744, 1095655.195728 },    // Neptune
    { 52272245.1795, 860492.1546 },       // Pluto
};

// The workspace shared by all evaluators (single user-interface thread).
SSeriesWorkspace g_workspace = { kEmptyCacheKey, {}, 0.0, {}, {} };

// x reduced to one turn, [0, 1296000) arcseconds.
double ReduceArcsec(double x)
{
    return x - kTurnArcsec * std::floor(x / kTurnArcsec);
}

// Fills the multiple-angle rows the table needs from the shared fundamental
// arguments, for the slots below `slots`.
void FillFromFundamentalArguments(const SSeriesTable& table, int slots)
{
    for (int slot = 0; slot < slots && slot < kSeriesSlots; ++slot) {
        const int highest = table.highestHarmonic[slot];
        if (highest > 0)
            SinCosMultiples(slot, highest, g_workspace.arguments[slot]);
    }
}

// Walks the term stream of a table and adds each term to the sums of the
// coordinates whose coefficient arrays are given, with t the series time.
// The multiple-angle rows must already hold the date's arguments. With
// reduceFirst the polynomial of coordinate 0 is reduced to one turn (the
// planets' longitude polynomial holds the whole mean motion).
// A table without a stream or without one of the arrays asked for adds nothing.
template <typename Coefficient, int Count>
void SumSeries(const std::int8_t* stream, const Coefficient* const (&coefficients)[Count],
               double t, bool reduceFirst, double (&sums)[Count])
{
    if (stream == nullptr)
        return;
    for (const Coefficient* array : coefficients) {
        if (array == nullptr)
            return;
    }
    const auto& sines = g_workspace.sinMultiple;
    const auto& cosines = g_workspace.cosMultiple;
    int next = 0;  // index of the next coefficient in every array
    for (;;) {
        const int pairs = *stream++;
        if (pairs < 0)
            break;
        if (pairs == 0) {
            const int degree = *stream++;
            for (int c = 0; c < Count; ++c) {
                const Coefficient* a = coefficients[c] + next;
                double value = 0.0;
                for (int k = 0; k <= degree; ++k)
                    value = value * t + static_cast<double>(a[k]);
                sums[c] += (reduceFirst && c == 0) ? ReduceArcsec(value) : value;
            }
            next += degree + 1;
            continue;
        }
        // The term's angle as sine and cosine, built from the multiple-angle
        // rows by the addition formulas; a pair with k = 0 adds nothing, and a
        // term whose pairs are all 0 keeps S = C = 0.
        double sinSum = 0.0;
        double cosSum = 0.0;
        bool first = true;
        for (int p = 0; p < pairs; ++p) {
            const int multiple = *stream++;
            const int slot = *stream++ - 1;
            if (multiple == 0)
                continue;
            const int entry = std::abs(multiple) - 1;
            double s = sines[slot][entry];
            const double c = cosines[slot][entry];
            if (multiple < 0)
                s = -s;
            if (first) {
                sinSum = s;
                cosSum = c;
                first = false;
            } else {
                const double sinNext = s * cosSum + c * sinSum;
                cosSum = c * cosSum - s * sinSum;
                sinSum = sinNext;
            }
        }
        const int degree = *stream++;
        for (int c = 0; c < Count; ++c) {
            const Coefficient* a = coefficients[c] + next;
            double cosPart = 0.0;
            double sinPart = 0.0;
            for (int k = 0; k <= degree; ++k) {
                cosPart = cosPart * t + static_cast<double>(a[2 * k]);
                sinPart = sinPart * t + static_cast<double>(a[2 * k + 1]);
            }
            sums[c] += cosPart * cosSum + sinPart * sinSum;
        }
        next += 2 * (degree + 1);
    }
}

double SeriesTime(const SSeriesTable& table, double jde)
{
    return (jde - kJ2000) / table.timeScale;
}

} // namespace

const SSeriesWorkspace& SeriesWorkspace()
{
    return g_workspace;
}

void SeriesMeanArguments(double jde)
{
    if (jde == g_workspace.date)
        return;
    g_workspace.date = jde;

    // Each argument is its linear part reduced to one turn plus the higher
    // terms, which stay below a turn over the span of the fits.
    const double t = (jde - kJ2000) / kDaysPerCentury;
    const double t2 = t * t;
    double arcsec[14];
    arcsec[0] = ReduceArcsec(538101628.6889819 * t + 908103.213) + (6.39e-6 * t - 0.0192789) * t2;
    arcsec[1] = ReduceArcsec(210664136.4335482 * t + 655127.236) + (0.0059381 - 6.27e-6 * t) * t2;
    arcsec[2] = ReduceArcsec(129597742.283429 * t + 361679.198) - (5.23e-6 * t + 0.0204411) * t2;
    arcsec[3] = ReduceArcsec(68905077.493988 * t + 1279558.751) + (0.0094264 - 1.043e-5 * t) * t2;
    arcsec[4] = ReduceArcsec(10925660.377991 * t + 123665.42)
        + ((((5.91e-8 - 3.4e-10 * t) * t + 4.667e-6) * t + 5.706e-5) * t - 0.3060378) * t2;
    arcsec[5] = ReduceArcsec(4399609.855372 * t + 180278.752)
        + ((((8.3e-10 * t - 1.452e-7) * t - 1.1484e-5) * t - 0.00016618) * t + 0.7561614) * t2;
    arcsec[6] = ReduceArcsec(1542481.193933 * t + 1130597.971) + (2.156e-5 * t - 0.0175083) * t2;
    arcsec[7] = ReduceArcsec(786550.320744 * t + 1095655.149) + (0.0021103 - 8.95e-6 * t) * t2;
    // Pluto's mean longitude is not a shared argument: no table uses slot 8.
    arcsec[8] = 0.0;
    // D, the Moon's mean elongation.
    arcsec[9] = ReduceArcsec(1602961600.9939659 * t + 1072261.2202445078)
        + (((((2.555243317839e-11 - 3.207663637426e-13 * t) * t + 2.560078201452e-9) * t
             - 3.702060118571e-5) * t + 0.006949274683605842) * t - 6.735220237445752) * t2;
    // F, the Moon's argument of latitude.
    arcsec[10] = ReduceArcsec(1739527262.8437717 * t + 335779.5141288474)
        + (((((4.474984866301e-13 * t + 4.189032191814e-11) * t - 2.790392351314e-9) * t
             - 2.165750777942e-6) * t - 0.0007531187848233799) * t - 13.117809789650071) * t2;
    // l', the Sun's mean anomaly.
    arcsec[11] = ReduceArcsec(129596581.0230432 * t + 1287102.7407441526)
        + ((((((((1.62e-20 * t - 1.039e-17) * t - 3.83508e-15) * t + 4.237343e-13) * t
                + 8.8555011e-11) * t - 4.77258489e-8) * t - 1.1297037031e-5) * t
            + 8.74737173673247e-5) * t - 0.5528130642178309) * t2;
    // l, the Moon's mean anomaly. The two innermost coefficients are each
    // multiplied by t once, as the published fit evaluates them; the
    // difference from a strict Horner form is far below a microarcsecond.
    arcsec[12] = ReduceArcsec(1717915922.8846793 * t + 485868.1746582533)
        + ((((3.452144225877e-11 * t - 1.755312760154e-12 * t - 2.506365935364e-8) * t
             - 0.0002536291235258) * t + 0.05209964130273582) * t + 31.501359071894147) * t2;
    // L, the Moon's mean longitude, mean equinox of date.
    arcsec[13] = ReduceArcsec(1732564372.0442266 * t + 785939.8092105242)
        + (((((7.200592540556e-14 * t + 2.235210987108e-10) * t - 1.024222633731e-8) * t
             - 6.073960534117e-5) * t + 0.006901724852838049) * t - 5.65504600274714) * t2;

    for (int slot = 0; slot < 14; ++slot)
        g_workspace.arguments[slot] = arcsec[slot] * kArcsecToRad;
    for (int slot = 14; slot < kSeriesSlots; ++slot)
        g_workspace.arguments[slot] = 0.0;
    g_workspace.moonMeanLongitude = arcsec[13];
}

void SinCosMultiples(int slot, int n, double angle)
{
    if (slot < 0 || slot >= kSeriesSlots)
        return;
    if (n > kSeriesMaxMultiple)
        n = kSeriesMaxMultiple;
    double* sines = g_workspace.sinMultiple[slot];
    double* cosines = g_workspace.cosMultiple[slot];
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    sines[0] = s;
    cosines[0] = c;
    sines[1] = 2.0 * s * c;
    cosines[1] = c * c - s * s;
    for (int j = 2; j < n; ++j) {
        sines[j] = sines[j - 1] * c + cosines[j - 1] * s;
        cosines[j] = cosines[j - 1] * c - sines[j - 1] * s;
    }
}

void PlanetSeries(const SSeriesTable& table, double out[3], double jde)
{
    const double t = SeriesTime(table, jde);
    for (int slot = 0; slot < table.argumentCount && slot < 9; ++slot) {
        const int highest = table.highestHarmonic[slot];
        if (highest <= 0)
            continue;
        const SPlanetArgument& argument = kPlanetArguments[slot];
        const double angle = (ReduceArcsec(argument.rate * t) + argument.phase) * kArcsecToRad;
        SinCosMultiples(slot, highest, angle);
    }
    const double* const coefficients[3] = { table.longitude, table.latitude, table.radius };
    double sums[3] = { 0.0, 0.0, 0.0 };
    SumSeries(table.arguments, coefficients, t, true, sums);
    out[0] = sums[0] * kArcsecToRad;
    out[1] = sums[1] * kArcsecToRad;
    out[2] = table.distance * (sums[2] * kArcsecToRad) + table.distance;
}

void EarthSeries(const SSeriesTable& table, double out[3], double jde)
{
    SeriesMeanArguments(jde);
    FillFromFundamentalArguments(table, table.argumentCount);
    const double t = SeriesTime(table, jde);
    const std::int32_t* const coefficients[3] = {
        table.longitudeScaled, table.latitudeScaled, table.radiusScaled
    };
    double sums[3] = { 0.0, 0.0, 0.0 };
    SumSeries(table.arguments, coefficients, t, false, sums);
    const double unit = table.coefficientUnit * kArcsecToRad;
    out[0] = g_workspace.arguments[2] + unit * sums[0];
    out[1] = unit * sums[1];
    out[2] = table.distance * (1.0 + unit * sums[2]);
}

void TwoCoordinateSeries(const SSeriesTable& table, double out[3], double jde)
{
    SeriesMeanArguments(jde);
    FillFromFundamentalArguments(table, table.argumentCount);
    const double t = SeriesTime(table, jde);
    const std::int32_t* const coefficients[2] = { table.longitudeScaled, table.radiusScaled };
    double sums[2] = { 0.0, 0.0 };
    SumSeries(table.arguments, coefficients, t, false, sums);
    out[0] = table.coefficientUnit * sums[0];
    out[2] = table.coefficientUnit * sums[1];
}

double MoonLatitudeSeries(double jde)
{
    const SSeriesTable& table = kMoonLatitudeSeries;
    SeriesMeanArguments(jde);
    FillFromFundamentalArguments(table, kSeriesSlots);
    const double t = SeriesTime(table, jde);
    const std::int32_t* const coefficients[1] = { table.longitudeScaled };
    double sums[1] = { 0.0 };
    SumSeries(table.arguments, coefficients, t, false, sums);
    return table.coefficientUnit * sums[0];
}

void MoonSeriesPosition(double equatorial[3], double polar[3], double jde)
{
    TwoCoordinateSeries(kMoonLongitudeDistanceSeries, polar, jde);

    double x = polar[0] + g_workspace.moonMeanLongitude;
    if (x < -kLunarLongitudeLimit)
        x += kTurnArcsec;
    if (x > kLunarLongitudeLimit)
        x -= kTurnArcsec;
    const double longitude = x * kArcsecToRad;
    const double latitude = MoonLatitudeSeries(jde) * kArcsecToRad;
    const double distance = (polar[2] * kArcsecToRad + 1.0) * kMoonLongitudeDistanceSeries.distance;
    const double obliquity = MeanObliquity(jde);

    const double cosLat = std::cos(latitude);
    const double sinLat = std::sin(latitude);
    const double sinLon = std::sin(longitude);
    const double cosEps = std::cos(obliquity);
    const double sinEps = std::sin(obliquity);
    equatorial[0] = distance * cosLat * std::cos(longitude);
    equatorial[1] = distance * (cosLat * cosEps * sinLon - sinLat * sinEps);
    equatorial[2] = distance * (cosLat * sinEps * sinLon + sinLat * cosEps);
    polar[0] = longitude;
    polar[1] = latitude;
    polar[2] = distance;
}
