#pragma once

#include <QString>

// The ten bodies of the almanac tables, in SolarSystemIndex order: the Sun,
// Mercury, Venus, the Moon, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto.
// Index k is also the PlanetNumber of a planet.
inline constexpr int kAlmanacBodyCount = 10;
inline constexpr int kAlmanacSun = 0;
inline constexpr int kAlmanacMoon = 3;

// "Sun" ... "Pluto"; empty outside 0 to 9.
QString AlmanacBodyName(int body);
