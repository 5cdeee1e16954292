#include "Kepler.h"

#include "Constants.h"

#include <cmath>
#include <limits>

namespace {

// Newton steps allowed before the solver settles for its best value. A step
// that would leave the bracket halves it instead, so this covers the full range
// of a double with room to spare; an ordinary orbit converges in under ten.
constexpr int kMaxIterations = 100;
// A Newton step this small relative to the root ends the iteration: the root is
// then as exact as a double holds it.
constexpr double kRelativeStep = 4.0 * std::numeric_limits<double>::epsilon();
// Below this size x - sin x and sinh x - x are summed as series, since the
// direct difference would cancel.
constexpr double kSeriesLimit = 0.5;

// x - sin x, accurate also for small x (series x^3/3! - x^5/5! + ...; eight
// terms reach double precision below kSeriesLimit).
double XMinusSin(double x)
{
    if (std::fabs(x) >= kSeriesLimit)
        return x - std::sin(x);
    const double x2 = x * x;
    double term = x * x2 / 6.0;
    double sum = 0.0;
    for (int k = 1; k <= 8; ++k) {
        sum += term;
        term *= -x2 / ((2.0 * k + 2.0) * (2.0 * k + 3.0));
    }
    return sum;
}

// sinh x - x, likewise (x^3/3! + x^5/5! + ...).
double SinhMinusX(double x)
{
    if (std::fabs(x) >= kSeriesLimit)
        return std::sinh(x) - x;
    const double x2 = x * x;
    double term = x * x2 / 6.0;
    double sum = 0.0;
    for (int k = 1; k <= 8; ++k) {
        sum += term;
        term *= x2 / ((2.0 * k + 2.0) * (2.0 * k + 3.0));
    }
    return sum;
}

// Finds the root of the increasing function f in [low, high] from `start`, by
// Newton steps that fall back to bisection whenever a step would leave the
// bracket. Stops on a zero residual, on a Newton step too small to matter, on
// a step back to a point already tried (the residual is then rounding noise and
// the steps only hop between neighbouring doubles), when the bracket cannot
// shrink, or after kMaxIterations.
template <typename Function, typename Derivative>
double SolveBracketed(Function f, Derivative derivative, double start, double low, double high)
{
    bool lowTried = false;
    bool highTried = false;
    double x = (start >= low && start <= high) ? start : 0.5 * (low + high);
    for (int i = 0; i < kMaxIterations; ++i) {
        const double value = f(x);
        if (!(value != 0.0))
            break;  // the root itself, or a NaN that no step can mend
        if (value > 0.0) {
            high = x;
            highTried = true;
        } else {
            low = x;
            lowTried = true;
        }
        const double newton = x - value / derivative(x);
        if (newton == x || (newton == low && lowTried) || (newton == high && highTried))
            break;
        if (newton >= low && newton <= high) {
            const bool settled = std::fabs(newton - x) <= kRelativeStep * std::fabs(newton);
            x = newton;
            if (settled)
                break;
        } else {
            const double middle = 0.5 * (low + high);
            if (middle == low || middle == high)
                break;
            x = middle;
        }
    }
    return x;
}

// The starting value for an anomaly m >= 0: m itself, or for a nearly parabolic
// orbit at small anomaly the cubic (far out on a hyperbola, the logarithmic)
// approximation of the root.
double StartingValue(double m, double e)
{
    const double gap = std::fabs(1.0 - e);
    if (!((e > 0.8 && m < kPi / 3.0) || e > 1.0))
        return m;
    double start = m / gap;
    if (start * start > 6.0 * gap)
        start = m < kPi ? std::cbrt(6.0 * m / e) : std::asinh(m / e);
    return start;
}

double SolveElliptic(double m, double e)
{
    // Solve within one turn and add the turns back: E - e sin E = M is
    // periodic in this way, and a huge anomaly would otherwise leave the
    // residual below the reach of a double.
    const double turns = std::floor(m / kTwoPi);
    const double within = m - turns * kTwoPi;
    // E - e sin E and its slope 1 - e cos E, written so that neither cancels
    // near perihelion of a nearly parabolic orbit.
    const double gap = 1.0 - e;
    // |E - M| = |e sin E| <= |e|. The bracket is kept a radian wider: where
    // the root lies near its edge, a Newton step that overshoots a little is
    // still a good step and should not be replaced by halving.
    const double spread = std::fabs(e) + 1.0;
    const double root = SolveBracketed(
        [=](double x) { return gap * x + e * XMinusSin(x) - within; },
        [=](double x) {
            const double s = std::sin(0.5 * x);
            return gap + 2.0 * e * s * s;
        },
        StartingValue(within, e), within - spread, within + spread);
    return root + turns * kTwoPi;
}

double SolveHyperbolic(double m, double e)
{
    // e sinh H - H >= (e - 1) sinh H, so the root lies below asinh(m / (e - 1)).
    // The bound is widened a little, since for a small anomaly the root lies
    // within rounding of it and Newton steps must not be thrown out for that.
    const double gap = e - 1.0;
    const double high = std::asinh(m / gap) * (1.0 + 1e-6);
    return SolveBracketed(
        [=](double x) { return gap * x + e * SinhMinusX(x) - m; },
        [=](double x) {
            const double s = std::sinh(0.5 * x);
            return gap + 2.0 * e * s * s;
        },
        StartingValue(m, e), 0.0, high);
}

} // namespace

double SolveKepler(double meanAnomaly, double eccentricity)
{
    if (meanAnomaly == 0.0)
        return 0.0;
    if (!std::isfinite(meanAnomaly))
        return meanAnomaly;
    if (std::isnan(eccentricity))
        return std::numeric_limits<double>::quiet_NaN();
    const double m = std::fabs(meanAnomaly);
    const double root = eccentricity > 1.0 ? SolveHyperbolic(m, eccentricity)
                                           : SolveElliptic(m, eccentricity);
    return meanAnomaly < 0.0 ? -root : root;
}

double SolveBarker(double w)
{
    // Solved to this change of s, relative to |s| beyond 1, in at most this
    // many Newton steps after the closed-form start.
    constexpr double kBarkerTolerance = 1e-8;
    constexpr int kBarkerIterations = 8;
    const double magnitude = std::fabs(w);
    const double y = std::cbrt(0.5 * magnitude + std::hypot(0.5 * magnitude, 1.0));
    double s = y - 1.0 / y;
    if (w < 0.0)
        s = -s;
    if (magnitude < 1.0) {
        for (int i = 0; i < kBarkerIterations; ++i) {
            const double next = (2.0 * s * s * s + w) / (3.0 * (s * s + 1.0));
            const bool settled = !(std::fabs(next - s) > kBarkerTolerance * std::fabs(s));
            s = next;
            if (settled)
                break;
        }
    }
    return s;
}
