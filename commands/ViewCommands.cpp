#include "ViewCommands.h"

#include "Animation.h"
#include "ChartMouse.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "Constants.h"
#include "FovDlg.h"
#include "FrameServices.h"
#include "MagLimDlg.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

#include <array>

namespace {

// View menu.
constexpr int kViewZoomIn = 32771;
constexpr int kViewZoomOut = 32772;
// Map menu.
constexpr int kMapEquatorial = 32778;
constexpr int kMapHorizontal = 32779;
constexpr int kMapNorthHorizon = 32780; // then east, south and west
constexpr int kMapFullSky = 32784;
constexpr int kMapFlipHorizontally = 32785;
constexpr int kMapFlipVertically = 32786;
constexpr int kMapBelowHorizon = 32787;
constexpr int kMapRefraction = 32788;
// Search menu and toolbar.
constexpr int kSearchCenterAgain = 32816;
constexpr int kSearchLock = 32817;
constexpr int kSearchMarkObject = 32818;
constexpr int kCenterSun = 32889; // then Mercury ... Pluto, SolarSystemIndex order
constexpr int kCenterBodies = 10;
// The control panel's presets.
constexpr int kFirstFovPreset = 32931;
constexpr int kFirstMagLimitPreset = 32942;
constexpr int kMagLimitPresets = 10;
constexpr double kFirstMagLimitValue = 5.0;
// Scrolling: left, right, up, down, each small then large.
constexpr int kFirstScroll = 32989;
constexpr double kSmallScrollStep = 0.1;
constexpr double kLargeScrollStep = 0.5;

constexpr double kHorizonFov = 100.0 * kDegToRad;
constexpr double kHorizonAltitude = 42.5 * kDegToRad;
constexpr double kFullSkyFov = 200.0 * kDegToRad;

// The field-of-view presets, degrees, in command order.
constexpr std::array<double, 10> kFovPresets = {0.25, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 45.0, 90.0, 180.0};

// The azimuths of the horizon views, in command order.
constexpr std::array<double, 4> kHorizonAzimuths = {0.0, kHalfPi, kPi, 3.0 * kHalfPi};

void ToggleAndRender(bool& flag, COrbeluneView& view)
{
    flag = !flag;
    view.RequestRender();
}

void RegisterViewMenu(CCommandTable& table, CFrameServices& frame)
{
    COrbeluneDoc& doc = frame.Document();
    COrbeluneView& view = frame.View();
    table.SetHandler(kViewFieldOfView, [&doc, &view, &frame] { RunFieldOfViewDialog(doc, view, frame.Window()); });
    table.SetHandler(kViewMagnitudeLimit,
                     [&doc, &view, &frame] { RunMagnitudeLimitDialog(doc, view, frame.Window()); });
    for (const bool zoomIn : {true, false}) {
        const int id = zoomIn ? kViewZoomIn : kViewZoomOut;
        table.SetHandler(id, [&doc, &view, zoomIn] {
            if (StepFieldOfView(doc.m_viewFov, doc.m_viewFovMin, doc.m_viewFovMax, doc.m_viewFovFactor, zoomIn))
                view.RequestRender();
        });
        table.SetUpdate(id, [&doc, zoomIn](SCommandState& state) {
            state.enabled = zoomIn ? doc.m_viewFov > doc.m_viewFovMin : doc.m_viewFovMax > doc.m_viewFov;
        });
    }

    // The presets are exact and not held to the limits.
    for (int i = 0; i < static_cast<int>(kFovPresets.size()); ++i) {
        const double fov = kFovPresets[static_cast<std::size_t>(i)] * kDegToRad;
        table.SetHandler(kFirstFovPreset + i, [&doc, &view, fov] {
            doc.m_viewFov = fov;
            view.RequestRender();
        });
    }
    // Automatic turns over: chosen while automatic, it fixes the limit the
    // last render computed.
    table.SetHandler(kMagnitudeLimitAutomatic, [&doc, &view] {
        doc.m_viewMagLimMode = doc.m_viewMagLimMode == 0 ? 1 : 0;
        view.RequestRender();
    });
    for (int i = 0; i < kMagLimitPresets; ++i) {
        const double limit = kFirstMagLimitValue + i;
        table.SetHandler(kFirstMagLimitPreset + i, [&doc, &view, limit] {
            doc.m_viewMagLimMode = 1;
            doc.m_viewMagLim = limit;
            view.RequestRender();
        });
    }
}

void RegisterMapMenu(CCommandTable& table, CFrameServices& frame)
{
    COrbeluneDoc& doc = frame.Document();
    COrbeluneView& view = frame.View();
    for (const int orientation : {0, 1}) {
        const int id = orientation == 0 ? kMapEquatorial : kMapHorizontal;
        table.SetHandler(id, [&doc, &view, orientation] {
            doc.m_viewOrientation = orientation;
            view.RequestRender();
        });
        table.SetUpdate(id, [&doc, orientation](SCommandState& state) {
            state.checked = doc.m_viewOrientation == orientation;
        });
    }
    for (int i = 0; i < static_cast<int>(kHorizonAzimuths.size()); ++i) {
        const double azimuth = kHorizonAzimuths[static_cast<std::size_t>(i)];
        table.SetHandler(kMapNorthHorizon + i, [&doc, &view, azimuth] { ShowHorizon(doc, view, azimuth); });
        table.SetUpdate(kMapNorthHorizon + i, [&doc, &view, azimuth](SCommandState& state) {
            state.checked = IsHorizonShown(doc, view, azimuth);
        });
    }
    table.SetHandler(kMapFullSky, [&doc, &view] { ShowFullSky(doc, view); });
    table.SetUpdate(kMapFullSky, [&doc, &view](SCommandState& state) { state.checked = IsFullSkyShown(doc, view); });

    const struct {
        int id;
        bool COrbeluneDoc::*flag;
    } toggles[] = {
        {kMapFlipHorizontally, &COrbeluneDoc::m_viewFlipX},
        {kMapFlipVertically, &COrbeluneDoc::m_viewFlipY},
        {kMapBelowHorizon, &COrbeluneDoc::m_viewBelowHorizon},
        {kMapRefraction, &COrbeluneDoc::m_viewAtmRef},
    };
    for (const auto& toggle : toggles) {
        bool COrbeluneDoc::*flag = toggle.flag;
        table.SetHandler(toggle.id, [&doc, &view, flag] { ToggleAndRender(doc.*flag, view); });
        table.SetUpdate(toggle.id, [&doc, flag](SCommandState& state) { state.checked = doc.*flag; });
    }
}

void RegisterTargetCommands(CCommandTable& table, CFrameServices& frame)
{
    COrbeluneView& view = frame.View();
    table.SetHandler(kSearchCenterAgain, [&view] { view.OnCenterAgain(); });
    table.SetUpdate(kSearchCenterAgain, [&view](SCommandState& state) { state.enabled = HasTarget(view.Target()); });
    table.SetHandler(kSearchLock, [&view] { view.OnToggleLock(); });
    table.SetUpdate(kSearchLock, [&view](SCommandState& state) {
        state.enabled = CanLockTarget(view.Target());
        state.checked = view.Target().m_locked;
    });
    table.SetHandler(kSearchMarkObject, [&view] { view.OnToggleMark(); });
    table.SetUpdate(kSearchMarkObject, [&view](SCommandState& state) {
        state.enabled = HasTarget(view.Target());
        state.checked = IsMarkShown(view.Target());
    });
    for (int body = 0; body < kCenterBodies; ++body)
        table.SetHandler(kCenterSun + body, [&view, body] { view.CenterObject({ObjectSolarSystem, body}); });
}

void RegisterContextCommands(CCommandTable& table, CFrameServices& frame)
{
    COrbeluneDoc& doc = frame.Document();
    COrbeluneView& view = frame.View();
    table.SetHandler(kContextCenter, [&view] { view.OnContextCenter(); });
    table.SetHandler(kContextLock, [&view] { view.OnContextLock(); });
    table.SetUpdate(kContextLock, [&view](SCommandState& state) {
        state.checked = IsLockedOn(view.Target(), view.Target().m_clickObject);
    });
    table.SetHandler(kContextZoomToMoons, [&doc, &view] { ZoomToMoons(doc, view); });
    table.SetHandler(kContextMeasure, [&view] { view.StartMeasuring(); });
    table.SetUpdate(kContextMeasure, [&view](SCommandState& state) { state.enabled = !view.TimeRuns(); });
    view.SetMenuHook([&frame](const std::vector<int>& items, const QPoint& globalPos) {
        frame.ShowPopupMenu(items, globalPos);
    });
    // Measuring waits while the animation moves the time.
    view.SetAnimationQuery([&frame] { return frame.Animation().IsRunning(); });
}

void RegisterScrollCommands(CCommandTable& table, CFrameServices& frame)
{
    COrbeluneView& view = frame.View();
    for (int direction = ScrollLeft; direction <= ScrollDown; ++direction) {
        for (const bool large : {false, true}) {
            const int id = kFirstScroll + 2 * direction + (large ? 1 : 0);
            const double fraction = large ? kLargeScrollStep : kSmallScrollStep;
            table.SetHandler(id, [&view, direction, fraction] { view.Scroll(direction, fraction); });
            if (direction == ScrollUp)
                table.SetUpdate(id, [&view](SCommandState& state) { state.enabled = view.CanScrollUp(); });
            else if (direction == ScrollDown)
                table.SetUpdate(id, [&view](SCommandState& state) { state.enabled = view.CanScrollDown(); });
        }
    }
}

} // namespace

void RegisterViewCommands(CCommandTable& table, CFrameServices& frame)
{
    RegisterViewMenu(table, frame);
    RegisterMapMenu(table, frame);
    RegisterTargetCommands(table, frame);
    RegisterContextCommands(table, frame);
    RegisterScrollCommands(table, frame);
}

bool RunFieldOfViewDialog(COrbeluneDoc& doc, COrbeluneView& view, QWidget* parent)
{
    CFovDlg dialog(SplitFieldOfView(doc.m_viewFov), doc.m_viewFovFactor, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    doc.m_viewFov = JoinFieldOfView(dialog.Fov(), doc.m_viewFovMin, doc.m_viewFovMax);
    doc.m_viewFovFactor = dialog.ZoomFactor();
    view.RequestRender();
    return true;
}

bool RunMagnitudeLimitDialog(COrbeluneDoc& doc, COrbeluneView& view, QWidget* parent)
{
    CMagLimDlg dialog(doc.m_viewMagLimMode, doc.m_viewMagLim, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    doc.m_viewMagLimMode = dialog.Mode();
    doc.m_viewMagLim = dialog.Limit();
    view.RequestRender();
    return true;
}

void ShowHorizon(COrbeluneDoc& doc, COrbeluneView& view, double azimuth)
{
    doc.m_viewFov = kHorizonFov;
    doc.m_viewOrientation = 1;
    view.Target().m_locked = false;
    view.SetHorizontalCenter(azimuth, kHorizonAltitude);
    view.RequestRender();
}

bool IsHorizonShown(const COrbeluneDoc& doc, const COrbeluneView& view, double azimuth)
{
    const SCoordSpan& center = view.Geometry().m_horSpan;
    return doc.m_viewFov == kHorizonFov && doc.m_viewOrientation == 1 && center.centerLon == azimuth
        && center.centerLat == kHorizonAltitude;
}

void ShowFullSky(COrbeluneDoc& doc, COrbeluneView& view)
{
    doc.m_viewFov = kFullSkyFov;
    doc.m_viewOrientation = 1;
    view.Target().m_locked = false;
    view.SetHorizontalCenter(view.Geometry().m_horSpan.centerLon, kHalfPi);
    view.RequestRender();
}

bool IsFullSkyShown(const COrbeluneDoc& doc, const COrbeluneView& view)
{
    return doc.m_viewFov == kFullSkyFov && doc.m_viewOrientation == 1
        && view.Geometry().m_horSpan.centerLat == kHalfPi;
}

void ZoomToMoons(COrbeluneDoc& doc, COrbeluneView& view)
{
    const SObjectRef planet = view.Target().m_clickObject;
    if (planet.type != ObjectSolarSystem)
        return;
    view.CenterObject(planet);
    // Before the planets' first update the diameter is unknown; the field
    // then stays rather than collapsing to nothing.
    const double fov = MoonsFieldOfView(doc, planet.index);
    if (fov > 0.0)
        doc.m_viewFov = fov;
    view.RequestRender();
}
