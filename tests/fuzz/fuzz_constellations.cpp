// The four constellation files: boundaries, figures, names and label
// coordinates.

#include "FuzzSupport.h"

#include "Constellations.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    CConstellations constellations;
    switch (input.Selector() % 4) {
    case 0: constellations.ReadBoundaries(input.Device(1)); break;
    case 1: constellations.ReadFigures(input.Device(1)); break;
    case 2: constellations.ReadNames(input.Device(1)); break;
    default: constellations.ReadCoordinates(input.Device(1)); break;
    }
    std::size_t total = 0;
    for (const SBoundarySegment& segment : constellations.m_boundaries)
        total += static_cast<std::size_t>(GetConstellationName(segment.side1).size() + GetConstellationAbbrev(segment.side2).size());
    for (const QString& name : constellations.m_names)
        total += static_cast<std::size_t>(name.size());
    constellations.Free();
    KeepResult(total);
    return 0;
}
