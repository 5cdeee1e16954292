#pragma once

#include "Animation.h"
#include "SystemClock.h"
#include "TestSupport.h"

// Clocks that stand still until the test moves them (`clocks`), read by a
// document's animation while the guard lives; afterwards the animation reads
// the default clocks again. For a document that outlives the test, as the
// application's does until the next start, its closed window's idle timer
// still ticking: it must not go on reading clocks that went with the test.
class CAnimationClocksOverride {
public:
    explicit CAnimationClocksOverride(CAnimation& animation)
        : m_animation(animation)
    {
        m_animation.SetClocks(clocks.Clocks());
    }
    ~CAnimationClocksOverride() { m_animation.SetClocks(DefaultClocks()); }
    CAnimationClocksOverride(const CAnimationClocksOverride&) = delete;
    CAnimationClocksOverride& operator=(const CAnimationClocksOverride&) = delete;

    STestClocks clocks;

private:
    CAnimation& m_animation;
};
