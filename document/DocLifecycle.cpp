// New, Open and Close of the one document. The document object lives for the
// whole run; New and Open reset it for another chart but never read the
// catalogues again.

#include "OrbeluneDoc.h"

#include "ChartFile.h"
#include "RegistryKey.h"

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
    // The computer counts universal time whatever its own zone, so the
    // instant is the same for either setting of the clock-mode preference;
    // the place's zone and daylight-saving flag then give its local time.
    SetUniversalTime(m_animation.ClockUniversalTime());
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
    // A chart may name any star: the whole catalogue is checked against.
    TakeFaintStars();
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
