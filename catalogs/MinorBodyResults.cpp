#include "MinorBodyResults.h"

#include "ApparentPlace.h"

#include <array>

namespace {

using Member = std::vector<double> SMinorBodyResults::*;

constexpr std::array<Member, SMinorBodyResults::kArrayCount> kArrays = {
    &SMinorBodyResults::m_raRate,            &SMinorBodyResults::m_decRate,
    &SMinorBodyResults::m_raLightTime,       &SMinorBodyResults::m_decLightTime,
    &SMinorBodyResults::m_raJ2000,           &SMinorBodyResults::m_decJ2000,
    &SMinorBodyResults::m_raB1950,           &SMinorBodyResults::m_decB1950,
    &SMinorBodyResults::m_raAberration,      &SMinorBodyResults::m_decAberration,
    &SMinorBodyResults::m_raNutation,        &SMinorBodyResults::m_decNutation,
    &SMinorBodyResults::m_raDeflection,      &SMinorBodyResults::m_decDeflection,
    &SMinorBodyResults::m_raApparent,        &SMinorBodyResults::m_decApparent,
    &SMinorBodyResults::m_raDiurnal,         &SMinorBodyResults::m_decDiurnal,
    &SMinorBodyResults::m_raParallax,        &SMinorBodyResults::m_decParallax,
    &SMinorBodyResults::m_raTopocentric,     &SMinorBodyResults::m_decTopocentric,
    &SMinorBodyResults::m_helioLongitude,    &SMinorBodyResults::m_helioLatitude,
    &SMinorBodyResults::m_radiusVector,
    &SMinorBodyResults::m_nutationLongitude, &SMinorBodyResults::m_nutationObliquity,
    &SMinorBodyResults::m_eclipticLongitude, &SMinorBodyResults::m_eclipticLatitude,
    &SMinorBodyResults::m_distance,
    &SMinorBodyResults::m_lightTime,
    &SMinorBodyResults::m_geometricDistance,
    &SMinorBodyResults::m_magnitude,
    &SMinorBodyResults::m_angularDiameter,
    &SMinorBodyResults::m_elongation,
    &SMinorBodyResults::m_phaseAngle,
    &SMinorBodyResults::m_illuminated,
    &SMinorBodyResults::m_brightLimb,
};

// The apparent place's field of each array, in the order of kArrays; the
// magnitude has none (its law is the catalogue's).
using PlaceField = double SApparentPlace::*;
constexpr std::array<PlaceField, SMinorBodyResults::kArrayCount> kPlaceFields = {
    &SApparentPlace::m_dailyMotionRa,         &SApparentPlace::m_dailyMotionDec,
    &SApparentPlace::m_lightTimeRa,           &SApparentPlace::m_lightTimeDec,
    &SApparentPlace::m_astrometricRa,         &SApparentPlace::m_astrometricDec,
    &SApparentPlace::m_astrometricRa1950,     &SApparentPlace::m_astrometricDec1950,
    &SApparentPlace::m_aberrationRa,          &SApparentPlace::m_aberrationDec,
    &SApparentPlace::m_nutationRa,            &SApparentPlace::m_nutationDec,
    &SApparentPlace::m_deflectionRa,          &SApparentPlace::m_deflectionDec,
    &SApparentPlace::m_ra,                    &SApparentPlace::m_dec,
    &SApparentPlace::m_diurnalRa,             &SApparentPlace::m_diurnalDec,
    &SApparentPlace::m_parallaxRa,            &SApparentPlace::m_parallaxDec,
    &SApparentPlace::m_topocentricRa,         &SApparentPlace::m_topocentricDec,
    &SApparentPlace::m_heliocentricLongitude, &SApparentPlace::m_heliocentricLatitude,
    &SApparentPlace::m_radiusVector,
    &SApparentPlace::m_nutationLongitude,     &SApparentPlace::m_nutationObliquity,
    &SApparentPlace::m_longitude,             &SApparentPlace::m_latitude,
    &SApparentPlace::m_distance,
    &SApparentPlace::m_lightTime,
    &SApparentPlace::m_geometricDistance,
    nullptr,
    &SApparentPlace::m_diameter,
    &SApparentPlace::m_elongation,
    &SApparentPlace::m_phaseAngle,
    &SApparentPlace::m_illumination,
    &SApparentPlace::m_brightLimb,
};

} // namespace

void SMinorBodyResults::Resize(int count)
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

std::vector<double>& SMinorBodyResults::Array(int index)
{
    return this->*kArrays.at(static_cast<std::size_t>(index));
}

void SMinorBodyResults::Store(std::size_t index, const SApparentPlace& place)
{
    for (std::size_t k = 0; k < kArrays.size(); ++k) {
        if (kPlaceFields[k] != nullptr)
            (this->*kArrays[k])[index] = place.*kPlaceFields[k];
    }
}
