// Deep-Sky Objects.dat and its name list, read into a deep-sky catalogue.

#include "FuzzSupport.h"

#include "CatalogWriters.h"
#include "DsoCatalog.h"

#include <vector>

namespace {

const CDsoCatalog& BaseCatalog()
{
    static const CDsoCatalog catalog = [] {
        CDsoCatalog dsos;
        QBuffer file;
        file.setData(EncodeDsoFile(std::vector<SDsoFileRecord>(64)));
        file.open(QIODevice::ReadOnly);
        dsos.ReadObjects(file);
        return dsos;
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
    CDsoCatalog catalog = BaseCatalog();
    if (input.Selector() % 2 == 0) {
        catalog.ReadObjects(input.Device(1));
        catalog.AssignSkyCells();
    } else {
        catalog.ReadNames(input.Device(1));
    }
    std::size_t total = 0;
    for (const CDsoEntry& entry : catalog.m_dsos) {
        total += static_cast<std::size_t>(GetDsoTypeName(entry.m_type).size());
        total += static_cast<std::size_t>(catalog.GetCommonName(entry.m_commonName).size());
    }
    KeepResult(total);
    return 0;
}
