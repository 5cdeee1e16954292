#pragma once

#include "SearchActions.h"

class COrbeluneDoc;
class QWidget;

// The Search menu's list searches, one function per command. Each brings its
// object class to the document's time (the asteroid and comet lists do so
// row by row as rows are shown, or at once when a sort needs every place),
// builds the rows, runs its dialog or sheet modally and returns what the user
// chose, for ActOnSearchChoice (or the orrery) to act on. A search over an
// empty star, deep-sky, asteroid, comet or meteor-shower catalogue does
// nothing and shows nothing; rows that cannot be allocated are reported
// ("There isn’t enough memory …") and no dialog is shown. Either way the
// choice is SearchAction::None.
//
// The choice's object: constellation (type 1), asterism (2), star (3),
// deep-sky object (4), asteroid (10), comet (11), meteor shower (12) with its
// catalogue index; the planet search gives the Sun, the Moon and the planets
// as type 5 with their SolarSystemIndex, the antisolar point as type 8 and the
// Earth's shadow as type 9 (indices 10 and 11, their rows).
SSearchChoice RunConstellationSearch(COrbeluneDoc& doc, QWidget* parent = nullptr);
SSearchChoice RunAsterismSearch(COrbeluneDoc& doc, QWidget* parent = nullptr);
// The star sheet (Names, Bayer letters, Flamsteed numbers) and the deep-sky
// sheet (Names, Catalog numbers) open on the page that was shown when they
// last closed during this run.
SSearchChoice RunStarSearch(COrbeluneDoc& doc, QWidget* parent = nullptr);
SSearchChoice RunDeepSkySearch(COrbeluneDoc& doc, QWidget* parent = nullptr);
SSearchChoice RunPlanetSearch(COrbeluneDoc& doc, QWidget* parent = nullptr);
SSearchChoice RunAsteroidSearch(COrbeluneDoc& doc, QWidget* parent = nullptr);
SSearchChoice RunCometSearch(COrbeluneDoc& doc, QWidget* parent = nullptr);
SSearchChoice RunMeteorShowerSearch(COrbeluneDoc& doc, QWidget* parent = nullptr);

// The orrery's "Select..." lists: every asteroid (or comet) of the catalogue
// with its orbit. `selection` is the catalogue index of the body shown now,
// selected when the list opens whatever its sort; after OK it is the chosen
// body's index. False (selection unchanged) for Cancel and for an empty
// catalogue.
bool RunAsteroidPickList(const COrbeluneDoc& doc, int& selection, QWidget* parent = nullptr);
bool RunCometPickList(const COrbeluneDoc& doc, int& selection, QWidget* parent = nullptr);

// The remembered pages of the two sheets (process lifetime).
int StarSearchSheetPage();
int DeepSkySearchSheetPage();
