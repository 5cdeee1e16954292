// Outlines.dat, read into the outline slots and linked to a deep-sky
// catalogue.

#include "FuzzSupport.h"

#include "DsoCatalog.h"
#include "DsoOutlines.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    CDsoOutlines outlines;
    outlines.Read(input.Device());
    outlines.AssignSkyCells();
    CDsoCatalog catalog;
    catalog.m_dsos.resize(64);
    outlines.LinkObjects(catalog);
    return 0;
}
