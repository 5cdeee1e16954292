#include "CatalogUpdate.h"

#include <cmath>

int ScaledMagnitudeLimit(double limit, double unitsPerMagnitude)
{
    // Far beyond any stored magnitude, and well inside an int.
    constexpr double kBound = 1.0e6;
    // Rounding errors of a limit kept to thousandths stay far below this.
    constexpr double kRoundingGuard = 1.0e-6;
    const double scaled = limit * unitsPerMagnitude;
    if (std::isnan(scaled))
        return -static_cast<int>(kBound);
    if (scaled >= kBound)
        return static_cast<int>(kBound);
    if (scaled <= -kBound)
        return -static_cast<int>(kBound);
    return static_cast<int>(std::trunc(scaled + std::copysign(kRoundingGuard, scaled)));
}
