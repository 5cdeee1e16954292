// A Milky Way level file.

#include "FuzzSupport.h"

#include "MilkyWayLevel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    CMilkyWayLevel level(1);
    level.Read(input.Device());
    level.AssignSkyCells();
    return 0;
}
