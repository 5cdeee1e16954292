/*
 * Binds each Search command id on the command table to a handler and installs the search box's
 * find on the frame. Each handler builds a fresh CViewSearchActions through Actions(). It then
 * runs a list, coordinate, reference point or text search and hands the outcome to those actions.
 * Every handler captures the frame by reference, so the frame must outlive the table's handlers
 * and the installed find.
 */
#include "SearchRegistration.h"

#include "Animation.h"
#include "ChartTypes.h"
#include "CommandTable.h"
#include "CoordSearchDlg.h"
#include "FindByText.h"
#include "FrameServices.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "ReferencePoints.h"
#include "SearchCommands.h"
#include "SearchViewActions.h"
#include "ShowProperties.h"

#include <memory>

namespace {

// Command ids of the eight list searches, consecutive from constellation to meteor shower.
constexpr int kSearchConstellation = 32793;
constexpr int kSearchAsterism = 32794;
constexpr int kSearchStar = 32795;
constexpr int kSearchDeepSkyObject = 32796;
constexpr int kSearchPlanet = 32797;
constexpr int kSearchAsteroid = 32798;
constexpr int kSearchComet = 32799;
constexpr int kSearchMeteorShower = 32800;
// Equatorial, horizontal, ecliptic and galactic coordinates, in CoordSystem order.
constexpr int kFirstCoordinateSearch = 32801;
// Vernal equinox ... galactic centre, in kReferencePoints order.
constexpr int kFirstReferencePoint = 32805;
// Command ids of the pointer read-out's constellation and coordinates buttons.
constexpr int kPointerConstellation = 4215;
constexpr int kPointerCoordinates = 4228;

// The chart view's side of a search: the view's centring state, the search
// box's history and the object's properties dialog.
CViewSearchActions Actions(CFrameServices& frame)
{
    auto history = [&frame](const QString& text) { frame.AddSearchHistory(text); };
    // The properties dialog gets its own view actions with no properties callback, so its Center
    // and Lock move the chart without reopening the dialog.
    auto properties = [&frame, history](const SObjectRef& object) {
        // Held by shared_ptr so the copied lambdas below keep it alive after this lambda returns.
        auto chart = std::make_shared<CViewSearchActions>(frame.View(), history, nullptr);
        SChartActions actions;
        actions.center = [chart](const SObjectRef& o) { chart->CenterObject(o); };
        actions.lock = [chart](const SObjectRef& o) { chart->LockObject(o); };
        actions.requestRender = [&frame] { frame.View().RequestRender(); };
        ShowObjectProperties(frame.Document(), frame.View(), object, frame.Window(), actions);
    };
    return CViewSearchActions(frame.View(), history, properties);
}

using ListSearch = SSearchChoice (*)(COrbeluneDoc&, QWidget*);

void RunListSearch(CFrameServices& frame, ListSearch search)
{
    // The list dialog runs first; the view actions are built only once a choice has come back.
    const SSearchChoice choice = search(frame.Document(), frame.Window());
    CViewSearchActions actions = Actions(frame);
    ActOnSearchChoice(choice, actions);
}

void RunCoordinateSearchCommand(CFrameServices& frame, int system)
{
    // The chart's centre in that system, as the last render left it.
    const SCoordSpan& span = frame.View().Geometry().Span(system);
    CViewSearchActions actions = Actions(frame);
    SearchCoordinates(system, span.centerLon, span.centerLat, actions, frame.Window());
}

} // namespace

void RegisterSearchCommands(CCommandTable& table, CFrameServices& frame)
{
    const struct {
        int command;
        ListSearch search;
    } listSearches[] = {
        {kSearchConstellation, &RunConstellationSearch}, {kSearchAsterism, &RunAsterismSearch},
        {kSearchStar, &RunStarSearch},                   {kSearchDeepSkyObject, &RunDeepSkySearch},
        {kSearchPlanet, &RunPlanetSearch},               {kSearchAsteroid, &RunAsteroidSearch},
        {kSearchComet, &RunCometSearch},                 {kSearchMeteorShower, &RunMeteorShowerSearch},
    };
    for (const auto& entry : listSearches) {
        const ListSearch search = entry.search;
        // The pointer is copied out of the entry because listSearches is a local array that is
        // gone once registration returns.
        table.SetHandler(entry.command, [&frame, search] { RunListSearch(frame, search); });
    }
    // The constellation button runs the same list search as the Search menu's Constellation
    // command.
    table.SetHandler(kPointerConstellation, [&frame] { RunListSearch(frame, &RunConstellationSearch); });

    for (int system = CoordEquatorial; system <= CoordGalactic; ++system)
        table.SetHandler(kFirstCoordinateSearch + system, [&frame, system] { RunCoordinateSearchCommand(frame, system); });
    table.SetHandler(kPointerCoordinates, [&frame] {
        // The system the pointer read-out shows; any other value does nothing.
        const int system = frame.Document().m_prefsCoordsMode;
        if (system >= CoordEquatorial && system <= CoordGalactic)
            RunCoordinateSearchCommand(frame, system);
    });

    for (int point = 0; point < kReferencePointCount; ++point) {
        // Point 2, for example, gets id 32805 + 2 = 32807.
        table.SetHandler(kFirstReferencePoint + point, [&frame, point] {
            CViewSearchActions actions = Actions(frame);
            CenterReferencePoint(point, actions);
        });
    }

    // One finder for the run: its index is built at the first search.
    auto finder = std::make_shared<CObjectFinder>();
    // The closure holds the finder by shared_ptr, so one finder serves every text the search box
    // sends.
    frame.SetFindByText([&frame, finder](const QString& text) {
        CViewSearchActions actions = Actions(frame);
        FindAndCenterObject(frame.Document(), *finder, text, actions);
    });
}
