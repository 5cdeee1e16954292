// The places of date the chart keeps from one render to the next follow the
// chart's date through the main window: the Time menu, the animation's step
// key and its play driven by the idle timer, and File > New. After each, the
// chart that reaches the window holds the places computed afresh for its date.

#include "AnimationClocks.h"
#include "AppTestSupport.h"
#include "KeptPlaces.h"
#include "MainFrame.h"
#include "OrbeluneApp.h"
#include "OrbeluneView.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

constexpr int kShowBoundaries = 32899;
constexpr int kShowAsterismFigures = 32902;
constexpr int kShowMilkyWay = 32909;
constexpr int kFileNew = 57600;
constexpr int kPatienceMs = 5000;

// The shipped program, its animation on clocks that move only when the test
// moves them.
class KeptPlacesProgram : public CShippedProgramTest {
protected:
    void SetUp() override
    {
        CShippedProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        m_clocks.emplace(Doc().Animation());
    }

    COrbeluneDoc& Doc() { return m_frame->Document(); }

    // The chart the event loop paints after the last request, checked.
    void ExpectFreshChart(const char* after)
    {
        COrbeluneView& view = m_frame->View();
        ASSERT_TRUE(QTest::qWaitFor([&view] { return !view.NeedsRender(); }, kPatienceMs)) << after;
        const SKeptPlaces kept = CheckKeptPlaces(Doc());
        EXPECT_GT(kept.checked, 1000) << after;
        EXPECT_EQ(kept.stale, 0) << after << ": the first stale place is a " << kept.firstStale;
    }
    void ShowKeptLayers()
    {
        for (int command : {kShowMilkyWay, kShowBoundaries, kShowAsterismFigures})
            m_frame->Commands().Execute(command);
        ASSERT_TRUE(Doc().m_showMilkyWay && Doc().m_constelsBoundaries && Doc().m_asterismsFigures);
        ASSERT_TRUE(Doc().m_constelsFigures && Doc().m_dsosOutlines) << "shown on a new chart";
    }

    // The application's document outlives the test: its animation gets the
    // default clocks back when the fixture goes.
    std::optional<CAnimationClocksOverride> m_clocks;
};

} // namespace

TEST_F(KeptPlacesProgram, TheTimeMenuTheAnimationAndNewBringThemAlong)
{
    ShowKeptLayers();
    ExpectFreshChart("the first chart");

    QAction* noon = FindItem(FindMenu(*m_frame, {QStringLiteral("Time")}), QStringLiteral("Noon"));
    ASSERT_NE(noon, nullptr);
    const double before = Doc().m_jd;
    noon->trigger();
    ASSERT_NE(Doc().m_jd, before);
    ExpectFreshChart("Time > Noon");

    // A step of a year, by the key, then the animation played by the idle
    // timer, a step per pass while the clock moves.
    Doc().m_animFactor = 1;
    Doc().m_animUnits = AnimYears;
    Doc().m_animUpdateType = 0;
    m_frame->View().setFocus();
    QTest::keyClick(m_frame, Qt::Key_Insert);
    ExpectFreshChart("a step forward");
    QTest::keyClick(m_frame, Qt::Key_Return);
    ASSERT_EQ(m_frame->Animation().Direction(), 1);
    for (int pass = 0; pass < 3; ++pass) {
        const double jd = Doc().m_jd;
        m_clocks->clocks.Advance(1);
        m_frame->OnIdleTick();
        ASSERT_GT(Doc().m_jd, jd);
        ExpectFreshChart("an animation step");
    }
    QTest::keyClick(m_frame, Qt::Key_Return);
    ASSERT_EQ(m_frame->Animation().Direction(), 0);

    m_frame->Commands().Execute(kFileNew);
    ShowKeptLayers();
    ExpectFreshChart("File > New");
}
