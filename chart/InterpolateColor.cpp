#include "InterpolateColor.h"

#include "Angles.h"

#include <cstdlib>

COLORREF InterpolateColor(COLORREF from, COLORREF to, double t, double total)
{
    const int dr = static_cast<int>(GetRValue(to)) - static_cast<int>(GetRValue(from));
    const int dg = static_cast<int>(GetGValue(to)) - static_cast<int>(GetGValue(from));
    const int db = static_cast<int>(GetBValue(to)) - static_cast<int>(GetBValue(from));
    int lead = std::abs(dg) <= std::abs(db) ? db : dg;
    if (std::abs(dr) > std::abs(lead))
        lead = dr;
    const int n = std::abs(lead);
    if (n == 0 || total == 0.0)
        return from;
    const int step = TruncToInt(n * t / total) & 0xFF;
    auto channel = [&](unsigned base, int d) {
        return static_cast<unsigned>(static_cast<int>(base) + TruncToInt(static_cast<double>(d) / n * step)) & 0xFFu;
    };
    return RGB(channel(GetRValue(from), dr), channel(GetGValue(from), dg), channel(GetBValue(from), db));
}
