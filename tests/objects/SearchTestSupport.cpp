/*
 * Builds the shared test document and the helpers around it. ShippedDocument first copies the
 * default asteroid, comet and meteor-shower catalogues into the user's folder, then makes the
 * document from the program folder once per test program. The Build functions make whole reference
 * rows from that document. ShownNames and SelectedName read a search page as the user sees it.
 */
#include "SearchTestSupport.h"

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "Angles.h"
#include "Constants.h"
#include "ConstellationZones.h"
#include "MeteorShower.h"
#include "SearchList.h"
#include "SearchListDlg.h"
#include "SearchListModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

// Makes the parent folders, then removes any old copy, since QFile::copy does not overwrite an
// existing file.
void InstallUserCatalogue(const QString& shipped, const QString& target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    QFile::copy(ShippedProgramFolder() + QStringLiteral("Data/") + shipped, target);
}

} // namespace

QString ShippedProgramFolder()
{
    return QStringLiteral(ORBELUNE_SOURCE_DIR "/");
}

void InstallDefaultUserCatalogues()
{
    InstallUserCatalogue(QStringLiteral("Asteroids/Asteroids.txt"), CAsteroidCatalog::GetPath(true));
    InstallUserCatalogue(QStringLiteral("Comets/Comets.txt"), CCometCatalog::GetPath(true));
    InstallUserCatalogue(QStringLiteral("Meteor Showers/Meteor Showers.txt"), GetMeteorShowerFilePath(true));
}

COrbeluneDoc& ShippedDocument()
{
    // Static, so the catalogues are copied and the document built only on the first call; every
    // later call returns the same document.
    static std::unique_ptr<COrbeluneDoc> doc = [] {
        InstallDefaultUserCatalogues();
        auto made = std::make_unique<COrbeluneDoc>(ShippedProgramFolder());
        made->OnNewDocument();
        // Daylight saving off and a fixed universal time, so every place a test checks is that of
        // one instant.
        made->m_dst = false;
        made->SetUniversalTime(CDateTime{CDateTime::kUniversal, 2024, 1, 15, 21, 0, 0});
        return made;
    }();
    return *doc;
}

CStarFixture::CStarFixture() = default;

void CStarFixture::Write(const QString& relative, const QByteArray& bytes) const
{
    const QString path = Path() + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A file that cannot be opened is left unwritten without any error.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

SStarFileRecord FixtureStar(double raHours, double decDegrees, int v)
{
    SStarFileRecord record;
    // Hours and degrees are turned into radians; v is narrowed to 16 bits, so it must lie within
    // that range.
    record.position = SPackedRaDec::FromRadians(raHours * kHourToRad, decDegrees * kDegToRad);
    record.v = static_cast<std::int16_t>(v);
    return record;
}

std::vector<SSearchRow> BuildAsteroidRows(COrbeluneDoc& doc)
{
    const CAsteroidCatalog& catalog = doc.m_asteroidCatalog;
    // An empty catalogue returns no rows and updates nothing.
    if (catalog.Count() == 0)
        return {};
    doc.UpdateSun();
    doc.UpdateAsteroids();
    const SMinorBodyResults& results = catalog.Results();
    std::vector<SSearchRow> rows;
    for (int i = 0; i < catalog.Count(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Right ascension is normalized before the zone lookup; each row's index is its catalogue
        // position.
        rows.push_back({i, catalog.Name(i),
                        GetConstellationNameAt(doc.m_jde, NormalizeAngle(results.m_raTopocentric[k]),
                                               results.m_decTopocentric[k]),
                        results.m_magnitude[k]});
    }
    return rows;
}

std::vector<SOrbitPickRow> BuildAsteroidPickRows(const COrbeluneDoc& doc)
{
    std::vector<SOrbitPickRow> rows;
    const CAsteroidCatalog& catalog = doc.m_asteroidCatalog;
    for (int i = 0; i < catalog.Count(); ++i) {
        const CAsteroidElems record = catalog.Elements(i);
        rows.push_back({i, record.m_name, record.m_semiMajorAxis, record.m_eccentricity});
    }
    return rows;
}

std::vector<SOrbitPickRow> BuildCometPickRows(const COrbeluneDoc& doc)
{
    std::vector<SOrbitPickRow> rows;
    const CCometCatalog& catalog = doc.m_cometCatalog;
    for (int i = 0; i < catalog.Count(); ++i) {
        const CCometElems record = catalog.Elements(i);
        rows.push_back({i, record.m_name, record.m_perihelionDistance, record.m_eccentricity});
    }
    return rows;
}

QStringList ShownNames(const CSearchListPage& page)
{
    QStringList names;
    const CSearchListModel& model = *page.Model();
    for (int position = 0; position < model.rowCount(); ++position)
        names << model.data(model.index(position, 0)).toString();
    return names;
}

QString SelectedName(const CSearchListPage& page)
{
    const int row = page.SelectedRow();
    // SelectedRow's -1 gives an empty name; otherwise its row is looked up in the list.
    return row < 0 ? QString() : page.Model()->List().Name(row);
}
