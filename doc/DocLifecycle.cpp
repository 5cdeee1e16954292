// New, Open and Close of the one document. The document object lives for the
// whole run; New and Open reset it for another chart but never read the
// catalogues again.

#include "OrbeluneDoc.h"

#include "ChartFile.h"
#include "RegistryKey.h"

namespace {

// The value of m_prefsClockMode for a computer whose clock keeps universal
// time.
constexpr int kClockKeepsUniversalTime = 1;

} // namespace

void COrbeluneDoc::ResetForNewChart()
{
    PrepareCatalogues();
    CSettingsBatch batch; // the settings file is read once for all of it
    m_mapDesc.clear();
    m_mapDescPending = true;
    SetDefaults();
    LoadSettings();
    // Loaded by the first New or Open only: the dialogs that change them
    // keep them up to date afterwards, and a later New must not undo that.
    if (m_preferencesPending) {
        m_preferencesPending = false;
        SetDefaultPreferences();
        SetDefaultColors();
        SetDefaultFonts();
        LoadPreferences();
        LoadColors();
        LoadFonts();
    }
    RemoveAllPaths();
}

void COrbeluneDoc::SetTimeFromClock()
{
    CDateTime now { CDateTime::kLocal, 1, 1, 1, 0, 0, 0 };
    now.SetToClock();
    if (m_prefsClockMode == kClockKeepsUniversalTime)
        SetUniversalTime(now);
    else
        SetLocalTime(now);
}

bool COrbeluneDoc::OnNewDocument()
{
    ResetForNewChart();
    m_pathName.clear();
    SetTimeFromClock();
    return true;
}

bool COrbeluneDoc::OnOpenDocument(const QString& path)
{
    // The file is read and checked before anything is reset: a chart that
    // turns out short or damaged leaves the open chart as it was, instead of
    // a mixture of the defaults and what was read before the failure.
    SChartFile chart;
    if (!ReadChartFile(path, chart))
        return false;
    CheckChart(chart, CatalogueCounts(*this));
    ResetForNewChart();
    ApplyChart(*this, chart);
    m_pathName = path;
    return true;
}

void COrbeluneDoc::OnCloseDocument()
{
    // The chart view closes its legend and orrery windows itself, before the
    // document: the document does not reach the view.
    CSettingsBatch batch; // all of it goes to the settings file in one write
    if (m_prefsSaveOnExit)
        SaveSettings();
    SavePreferences();
    SaveColors();
    SaveFonts();
    RemoveAllPaths();
}
