/*
 * Keeps an asteroid ephemeris as parallel vectors of doubles, one per computed quantity, reached
 * through a table of member pointers so that sizing, indexed access and filling all walk the same
 * list. Resize gives every array the same length, Array hands one out by its table position, and
 * Store copies one computed apparent place into a single slot of each array through a second table
 * paired with the first by position. Store writes with operator[], so Resize must first have made
 * the arrays longer than any index it is given.
 */
#include "AsteroidResults.h"

#include "ApparentPlace.h"

#include <array>

namespace {

using Member = std::vector<double> SAsteroidResults::*;

// A member's position here is the index Array takes, and kPlaceFields is paired with it by
// position, so adding or moving an entry means doing the same there; the magnitude sits at
// position 32 counting from 0.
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

// The apparent place's field of each array, in the order of kArrays; the
// magnitude has none (its law is the catalogue's).
using PlaceField = double SApparentPlace::*;
// The null entry at the magnitude's position makes Store skip that array, so it keeps the zero
// from Resize or whatever the caller wrote.
constexpr std::array<PlaceField, SAsteroidResults::kArrayCount> kPlaceFields = {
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

// Sizes every array alike; for example Resize(10) leaves each one holding ten zeros, while
// Resize(0) or Resize(-3) empties them all.
void SAsteroidResults::Resize(int count)
{
    for (const Member array : kArrays) {
        std::vector<double>& values = this->*array;
        if (count > 0) {
            // Assigning replaces the old contents, so values from an earlier run never remain in
            // the new slots.
            values.assign(static_cast<std::size_t>(count), 0.0);
        } else {
            values.clear();
            // Clearing alone keeps the capacity; shrink_to_fit asks the vector to release it as
            // well.
            values.shrink_to_fit();
        }
    }
}

std::vector<double>& SAsteroidResults::Array(int index)
{
    // at() throws std::out_of_range for an index outside the table; a negative index becomes a
    // huge size_t through the cast and is rejected the same way.
    return this->*kArrays.at(static_cast<std::size_t>(index));
}

void SAsteroidResults::Store(std::size_t index, const SApparentPlace& place)
{
    for (std::size_t k = 0; k < kArrays.size(); ++k) {
        // Entries without a place field are skipped, so their slot at index is left untouched.
        if (kPlaceFields[k] != nullptr)
            (this->*kArrays[k])[index] = place.*kPlaceFields[k];
    }
}
