#include "SettingsSheets.h"

#include "FixedPropertySheet.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "PrinterProbe.h"
#include "WindowUtilities.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <map>

namespace {

// The resolution Qt assumes for a screen it cannot ask.
constexpr int kFallbackDpi = 96;

// The three circles of a Telrad finder, as degrees and arcminutes: the
// document's built-in diameters too.
struct STelradCircle {
    int degreesId;
    int minutesId;
    int degrees;
    int minutes;
};
constexpr STelradCircle kTelradCircles[] = {
    {4183, 4185, 4, 0},
    {4187, 4189, 2, 0},
    {4191, 4193, 0, 30},
};

// The page each sheet opens on next: the one active when it last closed,
// by OK or Cancel, during this run of the program.
std::map<int, int>& NextPages()
{
    static std::map<int, int> pages; // by command id; a missing one is 0
    return pages;
}

int SheetIndex(int commandId)
{
    const std::span<const SSettingsSheet> sheets = SettingsSheets();
    for (size_t i = 0; i < sheets.size(); ++i) {
        if (sheets[i].commandId == commandId)
            return static_cast<int>(i);
    }
    return -1;
}

void RebuildImages(ESheetFollowUp followUp, COrbeluneView& view)
{
    switch (followUp) {
    case ESheetFollowUp::None:
        break;
    case ESheetFollowUp::StarImages:
        // Rebuilt on every OK: the star colours of any scheme may have changed.
        view.RebuildStarSprites();
        break;
    case ESheetFollowUp::PlanetImages:
        view.RebuildPlanetSprites();
        break;
    }
}

} // namespace

const SSettingsSheet* FindSettingsSheet(int commandId)
{
    const int index = SheetIndex(commandId);
    return index < 0 ? nullptr : &SettingsSheets()[static_cast<size_t>(index)];
}

SFontDevices CurrentFontDevices(const COrbeluneDoc&)
{
    SFontDevices devices;
    const QScreen* screen = QGuiApplication::primaryScreen();
    devices.screenDpi = screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : kFallbackDpi;
    if (devices.screenDpi <= 0)
        devices.screenDpi = kFallbackDpi;
    // Without a printer the printer's fonts are converted as the screen's.
    // The print service is asked here, when a sheet with fonts opens, not
    // when the program starts.
    const int printerDpi = DefaultPrinter().dotsPerInchY;
    devices.printerDpi = printerDpi > 0 ? printerDpi : devices.screenDpi;
    return devices;
}

bool RunSettingsSheet(int commandId, COrbeluneDoc& doc, COrbeluneView* view, QWidget* parent, bool nightVision)
{
    const SSettingsSheet* sheetDef = FindSettingsSheet(commandId);
    if (sheetDef == nullptr)
        return false;
    // Only a sheet with fonts needs to know the printer.
    const SFontDevices devices = sheetDef->fonts.empty() ? SFontDevices {} : CurrentFontDevices(doc);
    return RunSettingsSheet(commandId, SSheetHost {doc, view, parent, nightVision, devices});
}

bool RunSettingsSheet(int commandId, const SSheetHost& host)
{
    const int sheetIndex = SheetIndex(commandId);
    if (sheetIndex < 0)
        return false;
    const SSettingsSheet& def = SettingsSheets()[static_cast<size_t>(sheetIndex)];
    COrbeluneDoc& doc = host.doc;

    CFixedPropertySheet sheet(QString::fromUtf8(def.caption), host.parent);
    // The pages are the sheet's children once added; these pointers only
    // reach them.
    std::vector<CFixedPropertyPage*> pages;
    pages.push_back(new CFixedPropertyPage(QStringLiteral("Display"), def.display));
    if (!def.labels.empty())
        pages.push_back(new CFixedPropertyPage(QStringLiteral("Labels"), def.labels));
    auto* colors = new CColorsPage(def.colors, def.defaultColors);
    colors->SetScheme(host.nightVision ? ColorSchemeNightVision : ColorSchemeScreen);
    pages.push_back(colors);
    if (!def.fonts.empty()) {
        auto* fonts = new CFontsPage(def.fonts, def.defaultFonts, host.devices);
        fonts->SetScheme(FontSchemeScreen);
        pages.push_back(fonts);
    }
    for (CFixedPropertyPage* page : pages) {
        page->LoadFrom(doc);
        sheet.AddPage(page);
    }
    sheet.SetActivePage(NextPages()[commandId]);

    const int result = sheet.exec();
    NextPages()[commandId] = sheet.m_lastPage;
    if (result != QDialog::Accepted)
        return false;

    for (const CFixedPropertyPage* page : pages)
        page->StoreTo(doc);
    if (host.view != nullptr) {
        RebuildImages(def.followUp, *host.view);
        host.view->RequestRender();
    }
    return true;
}

int NextSheetPage(int commandId)
{
    const auto found = NextPages().find(commandId);
    return found == NextPages().end() ? 0 : found->second;
}

void ForgetSheetPages()
{
    NextPages().clear();
}

void ApplyTelradDiameters(CFixedPropertyPage& page)
{
    // Only the six diameters change: a box ticked or a number typed elsewhere
    // on the page since it opened stays as the user left it.
    for (const STelradCircle& circle : kTelradCircles) {
        page.SetFieldText(circle.degreesId, QString::number(circle.degrees));
        page.SetFieldText(circle.minutesId, QString::number(circle.minutes));
    }
}
