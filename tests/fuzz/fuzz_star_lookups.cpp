// The on-demand lookups of catalogue numbers and spectral types, which open
// their file at each call: the input after a selector byte and a 32-bit star
// index becomes the looked-up file.

#include "FuzzSupport.h"

#include "CatalogFile.h"
#include "StarCatalog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir& DataFolder()
{
    static QTemporaryDir folder;
    return folder;
}

const char* const kFiles[] = {
    "Stars/Tycho-2 Numbers.dat",
    "Stars/Hipparcos Numbers.dat",
    "Stars/Henry Draper Numbers.dat",
    "Stars/ASCC-2.5 Numbers.dat",
    "Stars/Spectral Types.dat",
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceMessages();
    QDir(DataFolder().path()).mkpath(QStringLiteral("Stars"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    if (input.Bytes().size() < 5)
        return 0;
    const int which = input.Selector() % 5;
    const int star = GetI32(input.Bytes().constData() + 1);
    const QString folder = DataFolder().path() + u'/';
    {
        QFile file(folder + QLatin1String(kFiles[which]));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(input.Bytes().mid(5));
    }

    CStarCatalog catalog;
    catalog.Load(folder);
    QString text;
    switch (which) {
    case 0: text = catalog.GetTycho2Number(star); break;
    case 1: text = catalog.GetHipparcosNumber(star); break;
    case 2: text = catalog.GetHenryDraperNumber(star); break;
    case 3: text = catalog.GetAscc25Number(star); break;
    default: text = catalog.GetSpectralType(star); break;
    }
    KeepResult(static_cast<std::size_t>(text.size()));
    return 0;
}
