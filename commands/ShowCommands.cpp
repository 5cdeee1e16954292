#include "ShowCommands.h"

#include "CommandTable.h"
#include "FrameServices.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

#include <iterator>

namespace {

using ShowFlag = bool COrbeluneDoc::*;

// The toggles in command-id order, 32899 to 32930: the "Objects" toolbar's
// twenty, then the "Lines" toolbar's twelve.
constexpr int kFirstShowCommand = 32899;
constexpr ShowFlag kShowFlags[] = {
    &COrbeluneDoc::m_constelsBoundaries,
    &COrbeluneDoc::m_constelsFigures,
    &COrbeluneDoc::m_constelsLabels,
    &COrbeluneDoc::m_asterismsFigures,
    &COrbeluneDoc::m_asterismsLabels,
    &COrbeluneDoc::m_showStars,
    &COrbeluneDoc::m_starsLabels,
    &COrbeluneDoc::m_starsVectors,
    &COrbeluneDoc::m_showDsos,
    &COrbeluneDoc::m_dsosLabels,
    &COrbeluneDoc::m_showMilkyWay,
    &COrbeluneDoc::m_showPlanets,
    &COrbeluneDoc::m_planetsLabels,
    &COrbeluneDoc::m_planetsEarthShadow,
    &COrbeluneDoc::m_showAsteroids,
    &COrbeluneDoc::m_asteroidsLabels,
    &COrbeluneDoc::m_showComets,
    &COrbeluneDoc::m_cometsLabels,
    &COrbeluneDoc::m_showMeteorShowers,
    &COrbeluneDoc::m_meteorShowersLabels,
    &COrbeluneDoc::m_linesEquGrid,
    &COrbeluneDoc::m_linesCelEqu,
    &COrbeluneDoc::m_linesHorGrid,
    &COrbeluneDoc::m_linesHor,
    &COrbeluneDoc::m_linesEclGrid,
    &COrbeluneDoc::m_linesEcl,
    &COrbeluneDoc::m_linesGalGrid,
    &COrbeluneDoc::m_linesGalEqu,
    &COrbeluneDoc::m_linesCompassPoints,
    &COrbeluneDoc::m_linesLabels,
    &COrbeluneDoc::m_showFinderCircles,
    &COrbeluneDoc::m_showCompassRose,
};
constexpr int kShowCommandCount = static_cast<int>(std::size(kShowFlags));

} // namespace

bool* ShowFlagOf(COrbeluneDoc& doc, int commandId)
{
    const int index = commandId - kFirstShowCommand;
    if (index < 0 || index >= kShowCommandCount)
        return nullptr;
    return &(doc.*kShowFlags[index]);
}

void RegisterShowCommands(CCommandTable& table, CFrameServices& frame)
{
    COrbeluneDoc& doc = frame.Document();
    for (int index = 0; index < kShowCommandCount; ++index) {
        bool* flag = &(doc.*kShowFlags[index]);
        table.SetHandler(kFirstShowCommand + index, [flag, &frame] {
            *flag = !*flag;
            frame.View().RequestRender();
        });
        table.SetUpdate(kFirstShowCommand + index, [flag](SCommandState& state) { state.checked = *flag; });
    }
}
