// The chart view's input: the mouse (drag, wheel, double click, context menu,
// measuring), the scrolling of the keys, and the target rules applied to the
// view (centre once, lock, mark). Everything reads the state of the last
// render, so the pointer always acts on the chart the user sees.

#include "OrbeluneView.h"

#include "ChartMouse.h"
#include "Constants.h"
#include "OrbeluneDoc.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWheelEvent>

namespace {

// The double-click modes of the preferences.
constexpr int kDoubleClickCenter = 0;
constexpr int kDoubleClickLock = 1;
constexpr int kDoubleClickProperties = 2;

} // namespace

// --- The target --------------------------------------------------------------------

bool COrbeluneView::MarkPreference() const
{
    return m_doc != nullptr && m_doc->m_prefsMark != 0;
}

void COrbeluneView::CenterObject(const SObjectRef& object)
{
    CenterOnce(m_target, object, MarkPreference());
    RequestRender();
}

void COrbeluneView::LockObject(const SObjectRef& object)
{
    LockOn(m_target, object, MarkPreference());
    RequestRender();
}

void COrbeluneView::CenterFixedPoint(int type, double longitude, double latitude)
{
    if (StoreFixedPoint(m_target, type, longitude, latitude))
        CenterObject(SObjectRef{type, -1});
}

void COrbeluneView::OnContextCenter()
{
    SObjectRef object = m_target.m_clickObject;
    if (object.type == ObjectPointer) {
        double ra = 0.0;
        double dec = 0.0;
        const QPoint p = m_target.m_clickPoint;
        if (!PointToEquatorial(ra, dec, p.x(), p.y()))
            return;
        StoreFixedPoint(m_target, ObjectFixedEquatorial, ra, dec);
        object = {ObjectFixedEquatorial, -1};
        m_target.m_clickObject = object;
    }
    if (object.type == ObjectNone)
        return;
    CenterObject(object);
}

void COrbeluneView::OnContextLock()
{
    const SObjectRef object = m_target.m_clickObject;
    if (object.type == ObjectNone || object.type == ObjectPointer)
        return;
    if (LockOrUnlock(m_target, object, MarkPreference()))
        RequestRender();
}

void COrbeluneView::OnCenterAgain()
{
    CenterAgain(m_target, MarkPreference());
    RequestRender();
}

void COrbeluneView::OnToggleLock()
{
    if (ToggleLock(m_target, MarkPreference()))
        RequestRender();
}

void COrbeluneView::OnToggleMark()
{
    ToggleMark(m_target);
    RequestRender();
}

// --- The centre and scrolling --------------------------------------------------------

SChartCenter COrbeluneView::ChartCenter() const
{
    const SCoordSpan& span = m_projector.Setup().horizontal ? m_geometry.m_horSpan : m_geometry.m_equSpan;
    return {span.centerLon, span.centerLat};
}

void COrbeluneView::SetChartCenter(const SChartCenter& center)
{
    if (m_projector.Setup().horizontal)
        SetHorizontalCenter(center.lon, center.lat);
    else
        SetEquatorialCenter(center.lon, center.lat);
}

void COrbeluneView::Scroll(int direction, double fraction)
{
    if (m_doc == nullptr)
        return;
    const bool horizontal = m_doc->m_viewOrientation != 0;
    const SCoordSpan& span = horizontal ? m_geometry.m_horSpan : m_geometry.m_equSpan;
    const SChartCenter moved = ScrolledCenter({span.centerLon, span.centerLat}, horizontal, direction, fraction,
                                              span.lonStep, span.latStep);
    if (horizontal)
        SetHorizontalCenter(moved.lon, moved.lat);
    else
        SetEquatorialCenter(moved.lon, moved.lat);
    RequestViewRender();
}

bool COrbeluneView::CanScrollUp() const
{
    const bool horizontal = m_doc != nullptr && m_doc->m_viewOrientation != 0;
    return (horizontal ? m_geometry.m_horSpan : m_geometry.m_equSpan).centerLat < kHalfPi;
}

bool COrbeluneView::CanScrollDown() const
{
    const bool horizontal = m_doc != nullptr && m_doc->m_viewOrientation != 0;
    return (horizontal ? m_geometry.m_horSpan : m_geometry.m_equSpan).centerLat > -kHalfPi;
}

// --- Picking -------------------------------------------------------------------------

SObjectRef COrbeluneView::PickObject(int x, int y, bool skyPoint) const
{
    using HitTest = SObjectRef (COrbeluneView::*)(int, int) const;
    constexpr HitTest kOrder[] = {
        &COrbeluneView::HitTestSolarSystem,   &COrbeluneView::HitTestStars,   &COrbeluneView::HitTestMeteorShowers,
        &COrbeluneView::HitTestAntisolarPoint, &COrbeluneView::HitTestDeepSky, &COrbeluneView::HitTestEarthShadow,
    };
    for (HitTest test : kOrder) {
        const SObjectRef hit = (this->*test)(x, y);
        if (hit.type != ObjectNone)
            return hit;
    }
    if (skyPoint && IsPointOnSky(x, y))
        return {ObjectPointer, -1};
    return {};
}

std::vector<int> COrbeluneView::BuildContextMenu(int x, int y)
{
    m_target.m_clickPoint = QPoint(x, y);
    m_target.m_clickObject = {};
    m_target.m_clickPathTime = 0.0;
    if (m_doc == nullptr)
        return {};

    // The solar system first, then the path positions (which may lie on a
    // body's own path), then the rest of the pick order.
    SObjectRef hit = HitTestSolarSystem(x, y);
    bool pathPosition = false;
    if (hit.type == ObjectNone) {
        if (const SPathPositionHit position = HitTestPaths(x, y); position.object.type != ObjectNone) {
            hit = position.object;
            pathPosition = true;
            m_target.m_clickPathTime = position.jd;
        } else {
            hit = PickObject(x, y, true);
        }
    }
    m_target.m_clickObject = hit;
    const bool hasPath = hit.type != ObjectNone && m_doc->FindPath(hit.type, hit.index) != nullptr;
    return ContextMenuItems(hit, pathPosition, hasPath, !TimeRuns());
}

// --- Measuring -------------------------------------------------------------------------

bool COrbeluneView::TimeRuns() const
{
    return (m_doc != nullptr && m_doc->m_timeUseClock) || (m_animationRuns && m_animationRuns());
}

void COrbeluneView::StartMeasuring()
{
    if (TimeRuns() || m_dragging || m_target.m_clickObject.type == ObjectNone)
        return;
    m_measuring = true;
    m_measureStart = m_measureEnd = m_target.m_clickPoint;
    m_measureFrom = m_target.m_clickObject;
    setCursor(Qt::CrossCursor);
    // The next click anywhere in the window ends the measurement, with the
    // cross wherever the pointer goes: a click over the panel beside the
    // chart presses none of its buttons.
    HoldMouseForMeasuring(true);
    update();
}

void COrbeluneView::HoldMouseForMeasuring(bool hold)
{
    if (hold && mouseGrabber() != this)
        grabMouse(Qt::CrossCursor);
    else if (!hold && mouseGrabber() == this)
        releaseMouse();
}

bool COrbeluneView::MeasureEndAt(const SObjectRef& object, QPoint point, SMeasureEnd& end) const
{
    end.object = object;
    if (object.type != ObjectPointer && GetObjectPosition(object.type, object.index, end.ra, end.dec))
        return true;
    // An object without a place of its own (a moon's shadow on Jupiter) is
    // measured where it was clicked, as a point of the sky.
    end.object = {ObjectPointer, -1};
    return PointToEquatorial(end.ra, end.dec, point.x(), point.y());
}

void COrbeluneView::EndMeasuring(QPoint end)
{
    m_measureEnd = end;
    // While the time runs the line stays; the release that ends it comes
    // when the time stands still.
    if (TimeRuns())
        return;
    m_measuring = false;
    HoldMouseForMeasuring(false);
    setCursor(Qt::ArrowCursor);
    update();
    if (m_measureEnd == m_measureStart)
        return;
    const SObjectRef toObject = PickObject(end.x(), end.y(), true);
    if (toObject.type == ObjectNone)
        return;
    SMeasureEnd from;
    SMeasureEnd to;
    if (!MeasureEndAt(m_measureFrom, m_measureStart, from) || !MeasureEndAt(toObject, m_measureEnd, to))
        return;
    if (m_showSeparation)
        m_showSeparation(from, to);
}

void COrbeluneView::DrawMeasureLine(QPainter& painter) const
{
    if (!m_measuring)
        return;
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A dark line under a light one stays visible on any sky.
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(m_measureStart, m_measureEnd);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(m_measureStart, m_measureEnd);
    painter.restore();
}

// --- Mouse events -----------------------------------------------------------------------

void COrbeluneView::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || m_measuring)
        return;
    m_dragging = true;
    double lon = 0.0;
    double lat = 0.0;
    const CChartProjector probe = MovedProjector(m_projector, ChartCenter(), m_projector.Setup().scale);
    m_dragAnchorValid = SkyUnderPoint(probe, event->position().toPoint(), lon, lat);
    m_dragAnchor[0] = lon;
    m_dragAnchor[1] = lat;
    m_dragLast = event->position().toPoint();
}

void COrbeluneView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_measuring) {
        m_measureEnd = point;
        update();
    } else if (m_dragging && m_dragAnchorValid && m_doc != nullptr) {
        SChartCenter center = ChartCenter();
        const QPoint from = m_dragLast;
        m_dragLast = point;
        if (DragStep(m_projector, center, m_dragAnchor[0], m_dragAnchor[1], from, point)) {
            SetChartCenter(center);
            RequestViewRender();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void COrbeluneView::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (m_measuring)
            EndMeasuring(point);
        else
            m_dragging = false;
    } else if (event->button() == Qt::RightButton && IsPointerIdle()) {
        ShowContextMenu(point);
    }
}

void COrbeluneView::ShowContextMenu(QPoint point)
{
    const std::vector<int> items = BuildContextMenu(point.x(), point.y());
    if (!items.empty() && m_showMenu)
        m_showMenu(items, mapToGlobal(point));
}

void COrbeluneView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click comes here instead of to the press
    // handler, so it starts no drag.
    if (event->button() == Qt::LeftButton && IsPointerIdle())
        OnDoubleClick(event->position().toPoint());
}

void COrbeluneView::OnDoubleClick(QPoint point)
{
    if (m_doc == nullptr)
        return;
    m_target.m_clickPoint = point;
    m_target.m_clickObject = PickObject(point.x(), point.y(), true);
    if (m_target.m_clickObject.type == ObjectNone)
        return;
    switch (m_doc->m_prefsDoubleClickMode) {
    case kDoubleClickCenter:
        OnContextCenter();
        break;
    case kDoubleClickLock:
        OnContextLock();
        break;
    case kDoubleClickProperties:
        if (m_target.m_clickObject.type != ObjectPointer && m_showProperties)
            m_showProperties(m_target.m_clickObject);
        break;
    default:
        break;
    }
}

void COrbeluneView::wheelEvent(QWheelEvent* event)
{
    OnWheel(event->angleDelta().y());
    event->accept();
}

void COrbeluneView::OnWheel(int delta)
{
    if (m_doc == nullptr)
        return;
    // One step per turn of the wheel, whatever its size, as Zoom in and Zoom
    // out make it: the chart keeps its centre, wherever the pointer is.
    const int zoom = WheelZoomDirection(m_doc->m_prefsMouseWheelMode, delta);
    if (zoom == 0)
        return;
    COrbeluneDoc& doc = *m_doc;
    if (!StepFieldOfView(doc.m_viewFov, doc.m_viewFovMin, doc.m_viewFovMax, doc.m_viewFovFactor, zoom > 0))
        return;
    RequestViewRender();
}
