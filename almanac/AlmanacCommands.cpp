#include "AlmanacCommands.h"

#include "AlmanacGoTo.h"
#include "Animation.h"
#include "AngularSeparation.h"
#include "CommandTable.h"
#include "FrameServices.h"
#include "LunarPhasesDlg.h"
#include "ObjectEvents.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "OrreryDlg.h"
#include "PlanetBasicsDlg.h"
#include "PlanetEventsDlg.h"
#include "PlanetVisDlg.h"
#include "SearchViewActions.h"
#include "SeasonsDlg.h"
#include "TwilightDlg.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace {

constexpr int kViewOrrery = 32775;
constexpr int kDataSeasons = 32860;
constexpr int kDataTwilight = 32861;
constexpr int kDataPlanetBasics = 32862;
constexpr int kDataPlanetEvents = 32863;
constexpr int kDataPlanetVisibility = 32864;
constexpr int kDataLunarPhases = 32865;

// The frame's orrery window, while one is open: a child of the main window,
// so that it goes with it.
class COrreryHolder : public QObject {
public:
    using QObject::QObject;
    QPointer<COrreryDlg> m_orrery;
};

// What a go-to result does to the chart: stop the animation, centre once,
// render.
SChartActions ChartActions(CFrameServices& frame)
{
    auto chart = std::make_shared<CViewSearchActions>(frame.View(), nullptr, nullptr);
    SChartActions actions;
    actions.center = [chart](const SObjectRef& object) { chart->CenterObject(object); };
    actions.lock = [chart](const SObjectRef& object) { chart->LockObject(object); };
    actions.requestRender = [&frame] { frame.View().RequestRender(); };
    return actions;
}

// Runs a dialog with go-to rows and, when it ended with one, moves the chart
// to that event.
template <typename Dialog>
void RunGoToDialog(CFrameServices& frame, Dialog& dialog)
{
    const int result = dialog.exec();
    SAlmanacGoTo goTo;
    if (!dialog.GoToFor(result, goTo))
        return;
    GoToAlmanacEvent(frame.Document(), goTo, ChartActions(frame),
                     [&frame](bool on) { frame.SetDaylightSavingButton(on); });
}

void OnViewOrrery(CFrameServices& frame, COrreryHolder& holder)
{
    if (holder.m_orrery != nullptr) {
        holder.m_orrery->raise();
        holder.m_orrery->activateWindow();
        return;
    }
    auto* orrery = new COrreryDlg(frame.Document(), [&frame] { return frame.IsNightVision(); }, frame.Window());
    holder.m_orrery = orrery;
    orrery->SetDate(frame.Document().m_jde);
    orrery->UpdateCamera();
    orrery->show();
}

} // namespace

void RegisterAlmanacCommands(CCommandTable& table, CFrameServices& frame)
{
    table.SetHandler(kDataSeasons, [&frame] {
        CSeasonsDlg dialog(frame.Document(), frame.Window());
        RunGoToDialog(frame, dialog);
    });
    table.SetHandler(kDataTwilight, [&frame] {
        CTwilightDlg dialog(frame.Document(), frame.Window());
        RunGoToDialog(frame, dialog);
    });
    table.SetHandler(kDataLunarPhases, [&frame] {
        CLunarPhasesDlg dialog(frame.Document(), frame.Window());
        RunGoToDialog(frame, dialog);
    });
    table.SetHandler(kDataPlanetBasics, [&frame] {
        CPlanetBasicsDlg dialog(frame.Document(), frame.Window());
        dialog.exec();
    });
    table.SetHandler(kDataPlanetEvents, [&frame] {
        CPlanetEventsDlg dialog(frame.Document(), frame.Window());
        dialog.exec();
    });
    table.SetHandler(kDataPlanetVisibility, [&frame] {
        CPlanetVisDlg dialog(frame.Document(), frame.IsNightVision(), frame.Window());
        if (dialog.exec() != CPlanetVisDlg::kChooseTimeResult)
            return;
        // The picked time must stay: a followed clock would replace it at
        // its next update.
        frame.Document().Animation().TakeOverTime();
        frame.Document().SetLocalTime(dialog.ChosenTime());
        frame.View().RequestRender();
    });

    auto* holder = new COrreryHolder(frame.Window());
    table.SetHandler(kViewOrrery, [&frame, holder] { OnViewOrrery(frame, *holder); });
    // The orrery follows every new chart: the animation's steps included.
    frame.AddRenderListener([holder] {
        if (holder->m_orrery != nullptr)
            holder->m_orrery->FollowChart();
    });

    // The chart's measuring drag ends in the angular separation.
    frame.View().SetSeparationHook([&frame](const SMeasureEnd& from, const SMeasureEnd& to) {
        const COrbeluneDoc& doc = frame.Document();
        ShowAngularSeparation(doc, SeparationEndOf(doc, from), SeparationEndOf(doc, to), frame.Window());
    });
}
