// New, Open and Close of the one document. The document object lives for the
// whole run; New and Open reset it for another chart but never read the
// catalogues again.

#include "OrbeluneDoc.h"

#include "RegistryKey.h"

namespace {

// How the document learns whether printing is possible: printing belongs to
// the application's printing support, which installs the probe.
std::function<bool()>& DefaultPrinterProbe()
{
    static std::function<bool()> probe;
    return probe;
}

// The value of m_prefsClockMode for a computer whose clock keeps universal
// time.
constexpr int kClockKeepsUniversalTime = 1;

} // namespace

bool COrbeluneDoc::HasDefaultPrinter()
{
    const std::function<bool()>& probe = DefaultPrinterProbe();
    return probe && probe();
}

void COrbeluneDoc::SetDefaultPrinterProbe(std::function<bool()> probe)
{
    DefaultPrinterProbe() = std::move(probe);
}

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

bool COrbeluneDoc::OnNewDocument()
{
    ResetForNewChart();
    m_hasDefaultPrinter = HasDefaultPrinter();

    CDateTime now { CDateTime::kLocal, 1, 1, 1, 0, 0, 0 };
    now.SetToClock();
    if (m_prefsClockMode == kClockKeepsUniversalTime)
        SetUniversalTime(now);
    else
        SetLocalTime(now);
    return true;
}

bool COrbeluneDoc::OnOpenDocument(const QString& path)
{
    ResetForNewChart();
    // Gap: the chart file reader goes here; it overrides the settings just
    // loaded, sets the stored time and adds the stored paths. Until it
    // exists no chart can be opened, and saying so is better than showing
    // the defaults as if they were the chart.
    (void)path;
    return false;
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
