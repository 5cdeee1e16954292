// Stars.dat, the two designation side files and the name list, read into a
// star catalogue.

#include "FuzzSupport.h"

#include "BayerLetter.h"
#include "CatalogWriters.h"
#include "StarCatalog.h"

#include <vector>

namespace {

// A small catalogue for the side files to name stars in.
const CStarCatalog& BaseCatalog()
{
    static const CStarCatalog catalog = [] {
        CStarCatalog stars;
        QBuffer file;
        file.setData(EncodeStarsFile(std::vector<SStarFileRecord>(64)));
        file.open(QIODevice::ReadOnly);
        stars.ReadStars(file);
        return stars;
    }();
    return catalog;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    CStarCatalog catalog = BaseCatalog();
    switch (input.Selector() % 4) {
    case 0:
        catalog.ReadStars(input.Device(1));
        catalog.AssignSkyCells();
        break;
    case 1: catalog.ReadFlamsteedNumbers(input.Device(1)); break;
    case 2: catalog.ReadBayerLetters(input.Device(1)); break;
    default: catalog.ReadNames(input.Device(1)); break;
    }
    std::size_t total = 0;
    for (const SStar& star : catalog.m_stars) {
        total += static_cast<std::size_t>(FormatBayerLetter(star.BayerText(), 0).size());
        total += static_cast<std::size_t>(catalog.GetStarName(star.nameNumber).size());
    }
    KeepResult(total);
    return 0;
}
