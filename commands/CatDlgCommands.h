#pragma once

#include "CatalogDownload.h"
#include "DlgCommandHost.h"

#include <QStringList>

class CCommandTable;
class CFrameServices;
class COrbeluneDoc;
class COrbeluneView;

// The Catalogs menu: the asteroid, comet and meteor-shower editors and the
// download. After an editor's OK or a download that replaced a file, the
// document reads that catalogue again, the chart's hit list takes its new
// size, and every reference into the catalogue is checked: the centred,
// locked or marked object, the last object clicked or hovered and the object
// paths follow their object to its new place in the list (by name), and are
// cleared (paths removed) when it is gone. Paths that stay are computed again
// from the new elements over the same span of time.

// Runs the editor; after OK reloads and updates the positions (the Sun
// first) and renders. True after OK.
bool OnCatalogsAsteroidCatalog(const SDlgCommandHost& host);
bool OnCatalogsCometCatalog(const SDlgCommandHost& host);
bool OnCatalogsMeteorShowerCatalog(const SDlgCommandHost& host);
// Runs the download dialog and reloads what it replaced; renders when
// anything was reloaded (the render brings the new records to the date).
void OnCatalogsDownloadCatalogs(const SDlgCommandHost& host);

// Reads the user's catalogue again into the document and keeps the view's and
// the paths' references into it (see above). `view` may be null.
void ReloadUserCatalog(COrbeluneDoc& doc, COrbeluneView* view, DownloadCatalog catalog);

// The index in `newNames` of the entry that was `index` in `oldNames`: the
// entry of the same name (the k-th of several of that name stays the k-th);
// -1 when the name is gone or the index was not valid.
int RemapByName(const QStringList& oldNames, const QStringList& newNames, int index);

// Gives the command table the handlers of Catalogs > Asteroid catalog, Comet
// catalog, Meteor shower catalog and Download catalogs.
void RegisterCatalogCommands(CCommandTable& table, CFrameServices& frame);
