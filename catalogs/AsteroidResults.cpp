#include "AsteroidResults.h"

#include <array>

namespace {

using Member = std::vector<double> SAsteroidResults::*;

constexpr std::array<Member, SAsteroidResults::kArrayCount> kArrays = {
    &SAsteroidResults::m_raRate,            &SAsteroidResults::m_decRate,
    &SAsteroidResults::m_raLightTime,       &SAsteroidResults::m_decLightTime,
    &SAsteroidResults::m_raJ2000,           &SAsteroidResults::m_decJ2000,
    &SAsteroidResults::m_raB1950,           &SAsteroidResults::m_decB1950,
    &SAsteroidResults::m_raAberration,      &SAsteroidResults::m_decAberration,
    &SAsteroidResults::m_raNutation,        &SAsteroidResults::m_decNutation,
    &SAsteroidResults::m_raDeflection,      &SAsteroidResults::m_decDeflection,
    &SAsteroidResults::m_raApparent,        &SAsteroidResults::m_decApparent,
    &SAsteroidResults::m_raDiurnal,         &SAsteroidResults::m_decDiurnal,
    &SAsteroidResults::m_raParallax,        &SAsteroidResults::m_decParallax,
    &SAsteroidResults::m_raTopocentric,     &SAsteroidResults::m_decTopocentric,
    &SAsteroidResults::m_helioLongitude,    &SAsteroidResults::m_helioLatitude,
    &SAsteroidResults::m_radiusVector,
    &SAsteroidResults::m_nutationLongitude, &SAsteroidResults::m_nutationObliquity,
    &SAsteroidResults::m_eclipticLongitude, &SAsteroidResults::m_eclipticLatitude,
    &SAsteroidResults::m_distance,
    &SAsteroidResults::m_lightTime,
    &SAsteroidResults::m_geometricDistance,
    &SAsteroidResults::m_magnitude,
    &SAsteroidResults::m_angularDiameter,
    &SAsteroidResults::m_elongation,
    &SAsteroidResults::m_phaseAngle,
    &SAsteroidResults::m_illuminated,
    &SAsteroidResults::m_brightLimb,
};

} // namespace

void SAsteroidResults::Resize(int count)
{
    for (const Member array : kArrays) {
        std::vector<double>& values = this->*array;
        if (count > 0) {
            values.assign(static_cast<std::size_t>(count), 0.0);
        } else {
            values.clear();
            values.shrink_to_fit();
        }
    }
}

std::vector<double>& SAsteroidResults::Array(int index)
{
    return this->*kArrays.at(static_cast<std::size_t>(index));
}
