/*
 * Applies the target rules by setting SChartTarget's flags directly: CenterOnce clears the lock
 * and LockOn clears a pending centring, so neither leaves both set. StoreFixedPoint writes a fixed
 * point's longitude and latitude into the slot of its system, and the query functions derive the
 * Search menu's states from the target's type and flags.
 */
#include "ChartTarget.h"

namespace {

bool IsFixedPoint(int type)
{
    // Relies on the four fixed-point types being consecutive, from ObjectFixedEquatorial to
    // ObjectFixedGalactic.
    return type >= ObjectFixedEquatorial && type <= ObjectFixedGalactic;
}

} // namespace

void CenterOnce(SChartTarget& target, const SObjectRef& object, bool mark)
{
    target.m_centerPending = true;
    target.m_locked = false;
    target.m_target = object;
    target.m_marked = mark;
}

void LockOn(SChartTarget& target, const SObjectRef& object, bool mark)
{
    target.m_target = object;
    target.m_centerPending = false;
    target.m_locked = true;
    target.m_marked = mark;
}

bool IsLockedOn(const SChartTarget& target, const SObjectRef& object)
{
    // Two references match on type and index alone.
    return target.m_locked && target.m_target.type == object.type && target.m_target.index == object.index;
}

bool LockOrUnlock(SChartTarget& target, const SObjectRef& object, bool mark)
{
    if (IsLockedOn(target, object)) {
        // Unlocking keeps m_target and the mark, so Center again still finds the object.
        target.m_locked = false;
        return false;
    }
    LockOn(target, object, mark);
    return true;
}

bool StoreFixedPoint(SChartTarget& target, int type, double longitude, double latitude)
{
    // Points at the two-entry array of the type's system; any other type returns before anything
    // is written.
    double* slot = nullptr;
    switch (type) {
    case ObjectFixedEquatorial:
        slot = target.m_fixedEqu;
        break;
    case ObjectFixedHorizontal:
        slot = target.m_fixedHor;
        break;
    case ObjectFixedEcliptic:
        slot = target.m_fixedEcl;
        break;
    case ObjectFixedGalactic:
        slot = target.m_fixedGal;
        break;
    default:
        return false;
    }
    slot[0] = longitude;
    slot[1] = latitude;
    return true;
}

void CenterAgain(SChartTarget& target, bool mark)
{
    target.m_centerPending = true;
    // m_locked is left as it is, so a locked chart stays locked.
    target.m_marked = mark;
}

bool ToggleLock(SChartTarget& target, bool mark)
{
    target.m_locked = !target.m_locked;
    if (target.m_locked)
        target.m_marked = mark;
    return target.m_locked;
}

void ToggleMark(SChartTarget& target)
{
    target.m_marked = !target.m_marked;
}

bool HasTarget(const SChartTarget& target)
{
    return target.m_target.type != ObjectNone;
}

bool CanLockTarget(const SChartTarget& target)
{
    // A fixed point has a target but is only ever centred once.
    return HasTarget(target) && !IsFixedPoint(target.m_target.type);
}

bool IsMarkShown(const SChartTarget& target)
{
    return target.m_marked && HasTarget(target);
}
