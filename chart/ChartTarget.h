#pragma once

#include "ObjectRef.h"

#include <QPoint>

// The centred, locked and marked object of the chart, the fixed points that
// can be centred on, and the object last clicked or pointed at. Commands
// change it through the rules below (the view's CenterObject, LockObject and
// the like apply them and request the render); the render centres and marks
// by it, and a chart file keeps the first four.
struct SChartTarget {
    // The next render centres on m_target once; a locked chart at every render.
    bool m_centerPending = false;
    bool m_locked = false;
    SObjectRef m_target;
    // The mark (a cross-hair) on the target, at the place of the last render.
    bool m_marked = false;
    double m_markRa = 0.0;
    double m_markDec = 0.0;
    // The fixed points of the four systems (ObjectFixedEquatorial ...
    // ObjectFixedGalactic): longitude and latitude, radians; the horizontal
    // one's altitude is apparent.
    double m_fixedEqu[2] = {};
    double m_fixedHor[2] = {};
    double m_fixedEcl[2] = {};
    double m_fixedGal[2] = {};
    // The client point of the pointer object (ObjectPointer): where the last
    // right click or double click happened.
    QPoint m_clickPoint;
    // The object of the last right click or double click on the chart
    // (ObjectPointer for bare sky) and, when it was a path position, that
    // position's Julian date (universal time; 0 otherwise); the object under
    // the tooltip.
    SObjectRef m_clickObject;
    double m_clickPathTime = 0.0;
    SObjectRef m_tipObject;
};

// The rules of the target. It is in one of three states: none, centred once
// (m_centerPending: the next render moves the centre onto it, then the chart
// is free) and locked (m_locked: every render does). `mark` is the user's
// "Mark" preference; the mark follows it at every centring and locking.

// Centre once: the lock ends, the object becomes the target.
void CenterOnce(SChartTarget& target, const SObjectRef& object, bool mark);
// Lock: a pending centring ends, every render keeps the object in the middle.
void LockOn(SChartTarget& target, const SObjectRef& object, bool mark);
// Whether the chart is locked on this very object.
bool IsLockedOn(const SChartTarget& target, const SObjectRef& object);
// The Lock of the context menu and of a double click: unlocks when the chart
// is locked on this very object (the chart stays where it is), else locks on
// it. True when it locked, so that a render is due.
bool LockOrUnlock(SChartTarget& target, const SObjectRef& object, bool mark);
// Stores a fixed point's position in the slot of its system; false, with
// nothing changed, for any type but the four fixed points.
bool StoreFixedPoint(SChartTarget& target, int type, double longitude, double latitude);

// Search > Center again: the target once more, lock kept.
void CenterAgain(SChartTarget& target, bool mark);
// Search > Lock: the lock turns over. True when it has just turned on (the
// mark follows the preference and a render is due); turning off changes
// nothing else.
bool ToggleLock(SChartTarget& target, bool mark);
// Search > Mark object.
void ToggleMark(SChartTarget& target);

// The states the Search menu shows.
bool HasTarget(const SChartTarget& target);
// A fixed point can be centred on but not locked.
bool CanLockTarget(const SChartTarget& target);
bool IsMarkShown(const SChartTarget& target);
