#include "CatDlgCommands.h"

#include "CommandTable.h"
#include "DownloadCatsDlg.h"
#include "FrameServices.h"
#include "MeteorShowerCatDlg.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "OrbitCatDlg.h"

#include <vector>

namespace {

QStringList CatalogNames(const COrbeluneDoc& doc, DownloadCatalog catalog)
{
    QStringList names;
    switch (catalog) {
    case DownloadCatalog::Asteroids:
        for (int i = 0; i < doc.m_asteroidCatalog.Count(); ++i)
            names.push_back(doc.m_asteroidCatalog.Name(i));
        break;
    case DownloadCatalog::Comets:
        for (int i = 0; i < doc.m_cometCatalog.Count(); ++i)
            names.push_back(doc.m_cometCatalog.Name(i));
        break;
    case DownloadCatalog::MeteorShowers:
        for (int i = 0; i < doc.m_meteorShowerCount && i < static_cast<int>(doc.m_meteorShowers.size()); ++i)
            names.push_back(doc.m_meteorShowers[static_cast<std::size_t>(i)].m_name);
        break;
    }
    return names;
}

int ObjectTypeOf(DownloadCatalog catalog)
{
    switch (catalog) {
    case DownloadCatalog::Asteroids: return ObjectAsteroid;
    case DownloadCatalog::Comets: return ObjectComet;
    case DownloadCatalog::MeteorShowers: return ObjectMeteorShower;
    }
    return ObjectNone;
}

void ReadCatalog(COrbeluneDoc& doc, DownloadCatalog catalog)
{
    switch (catalog) {
    case DownloadCatalog::Asteroids: doc.m_asteroidCatalog.Reload(); break;
    case DownloadCatalog::Comets: doc.m_cometCatalog.Reload(); break;
    case DownloadCatalog::MeteorShowers:
        ReadMeteorShowerFile(doc.m_meteorShowers, doc.m_meteorShowerCount, 0);
        break;
    }
}

// Follows one reference to its object's new index; false when it is gone.
bool Remap(SObjectRef& ref, int type, const QStringList& oldNames, const QStringList& newNames)
{
    if (ref.type != type)
        return true;
    ref.index = RemapByName(oldNames, newNames, ref.index);
    if (ref.index >= 0)
        return true;
    ref = SObjectRef{};
    return false;
}

void RemapViewReferences(COrbeluneView& view, int type, const QStringList& oldNames, const QStringList& newNames)
{
    SChartTarget& target = view.Target();
    if (!Remap(target.m_target, type, oldNames, newNames)) {
        // Nothing left to centre, follow or mark.
        target.m_centerPending = false;
        target.m_locked = false;
        target.m_marked = false;
    }
    Remap(target.m_clickObject, type, oldNames, newNames);
    Remap(target.m_tipObject, type, oldNames, newNames);
}

// Paths of the catalogue's objects follow them; each is computed again from
// the new elements, from the instant it started at.
void RemapPaths(COrbeluneDoc& doc, int type, const QStringList& oldNames, const QStringList& newNames)
{
    std::vector<const SPath*> gone;
    std::vector<SPath*> kept;
    for (const auto& path : doc.m_paths) {
        if (path->objectType != type)
            continue;
        const int index = RemapByName(oldNames, newNames, path->objectIndex);
        if (index < 0) {
            gone.push_back(path.get());
        } else {
            path->objectIndex = index;
            kept.push_back(path.get());
        }
    }
    for (const SPath* path : gone)
        doc.RemovePath(path);
    if (kept.empty())
        return;
    const CDateTime clockTime = doc.m_localTime;
    for (SPath* path : kept) {
        if (path->numPositions <= 0)
            continue;
        const SPathHeader header = *path;
        doc.SetJulianDate(path->posJd[0]);
        doc.AddPath(header);
    }
    doc.SetLocalTime(clockTime);
}

void ResizeHitList(COrbeluneView& view, DownloadCatalog catalog)
{
    if (catalog == DownloadCatalog::MeteorShowers)
        view.AllocateMeteorShowerHitList();
    else
        view.AllocateSolarSystemHitList();
}

void UpdatePositions(COrbeluneDoc& doc, DownloadCatalog catalog)
{
    doc.UpdateSun();
    switch (catalog) {
    case DownloadCatalog::Asteroids: doc.UpdateAsteroids(); break;
    case DownloadCatalog::Comets: doc.UpdateComets(); break;
    case DownloadCatalog::MeteorShowers: doc.UpdateMeteorShowers(); break;
    }
}

void AfterEditor(const SDlgCommandHost& host, DownloadCatalog catalog)
{
    ReloadUserCatalog(*host.doc, host.view, catalog);
    UpdatePositions(*host.doc, catalog);
    host.RequestRender();
}

} // namespace

int RemapByName(const QStringList& oldNames, const QStringList& newNames, int index)
{
    if (index < 0 || index >= oldNames.size())
        return -1;
    const QString& name = oldNames[index];
    int occurrence = 0;
    for (int i = 0; i < index; ++i) {
        if (oldNames[i] == name)
            ++occurrence;
    }
    for (int i = 0; i < newNames.size(); ++i) {
        if (newNames[i] == name && occurrence-- == 0)
            return i;
    }
    return -1;
}

void ReloadUserCatalog(COrbeluneDoc& doc, COrbeluneView* view, DownloadCatalog catalog)
{
    const QStringList oldNames = CatalogNames(doc, catalog);
    ReadCatalog(doc, catalog);
    const QStringList newNames = CatalogNames(doc, catalog);
    const int type = ObjectTypeOf(catalog);
    if (view != nullptr) {
        ResizeHitList(*view, catalog);
        RemapViewReferences(*view, type, oldNames, newNames);
    }
    if (catalog != DownloadCatalog::MeteorShowers)
        RemapPaths(doc, type, oldNames, newNames);
}

bool OnCatalogsAsteroidCatalog(const SDlgCommandHost& host)
{
    CAsteroidCatDlg dlg(host.parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    AfterEditor(host, DownloadCatalog::Asteroids);
    return true;
}

bool OnCatalogsCometCatalog(const SDlgCommandHost& host)
{
    CCometCatDlg dlg(host.parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    AfterEditor(host, DownloadCatalog::Comets);
    return true;
}

bool OnCatalogsMeteorShowerCatalog(const SDlgCommandHost& host)
{
    CMeteorShowerCatDlg dlg(host.parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    AfterEditor(host, DownloadCatalog::MeteorShowers);
    return true;
}

void OnCatalogsDownloadCatalogs(const SDlgCommandHost& host)
{
    const SDownloadResult result = RunDownloadCatsDialog(host.parent);
    const bool replaced[kDownloadCatalogCount] = {result.asteroids, result.comets, result.meteorShowers};
    bool any = false;
    for (int i = 0; i < kDownloadCatalogCount; ++i) {
        if (!replaced[i])
            continue;
        ReloadUserCatalog(*host.doc, host.view, static_cast<DownloadCatalog>(i));
        any = true;
    }
    if (any)
        host.RequestRender();
}

void RegisterCatalogCommands(CCommandTable& table, CFrameServices& frame)
{
    constexpr int kAsteroidCatalog = 32866;
    constexpr int kCometCatalog = 32867;
    constexpr int kMeteorShowerCatalog = 32868;
    constexpr int kDownloadCatalogs = 32869;
    table.SetHandler(kAsteroidCatalog, [&frame] { OnCatalogsAsteroidCatalog(DlgCommandHostOf(frame)); });
    table.SetHandler(kCometCatalog, [&frame] { OnCatalogsCometCatalog(DlgCommandHostOf(frame)); });
    table.SetHandler(kMeteorShowerCatalog, [&frame] { OnCatalogsMeteorShowerCatalog(DlgCommandHostOf(frame)); });
    table.SetHandler(kDownloadCatalogs, [&frame] { OnCatalogsDownloadCatalogs(DlgCommandHostOf(frame)); });
}
