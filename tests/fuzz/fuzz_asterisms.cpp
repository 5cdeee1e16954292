// The three asterism files: figures, names and label coordinates.

#include "FuzzSupport.h"

#include "Asterisms.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    CAsterisms asterisms;
    switch (input.Selector() % 3) {
    case 0: asterisms.ReadFigures(input.Device(1)); break;
    case 1: asterisms.ReadNames(input.Device(1)); break;
    default: asterisms.ReadCoordinates(input.Device(1)); break;
    }
    asterisms.Free();
    return 0;
}
