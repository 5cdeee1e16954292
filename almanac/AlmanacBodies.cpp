#include "AlmanacBodies.h"

namespace {

const char* const kBodyNames[kAlmanacBodyCount] = {
    "Sun", "Mercury", "Venus", "Moon", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto",
};

} // namespace

QString AlmanacBodyName(int body)
{
    return body >= 0 && body < kAlmanacBodyCount ? QString::fromLatin1(kBodyNames[body]) : QString();
}
