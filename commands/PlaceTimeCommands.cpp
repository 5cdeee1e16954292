#include "PlaceTimeCommands.h"

#include "CommandIds.h"
#include "CommandTable.h"
#include "FrameServices.h"
#include "LocationDlg.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "TimeDlgJulianDate.h"
#include "TimeDlgSiderealTime.h"

SDateTimeFormat DateTimeFormatOf(const COrbeluneDoc& doc)
{
    SDateTimeFormat format;
    format.dateFormat = doc.m_prefsDateFormat;
    format.dateSeparator = doc.m_dateSeparator;
    format.timeFormat = doc.m_prefsTimeFormat;
    format.timeSeparator = doc.m_timeSeparator;
    format.eraAbbrevs = doc.m_prefsEraAbbrevs != 0;
    return format;
}

// --- Dialogs --------------------------------------------------------------------

bool RunLocalTimeDialog(const COrbeluneDoc& doc, QWidget* parent, CDateTime& time, bool& dst)
{
    CLocTimeDlg dlg(DateTimeFormatOf(doc), parent);
    dlg.SetFields(FieldsFromTime(doc.m_localTime, dlg.IsTwelveHour()));
    dlg.SetDaylightSaving(doc.m_dst);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    time = TimeFromFields(dlg.Fields(), dlg.IsTwelveHour(), CDateTime::kLocal);
    dst = dlg.DaylightSaving();
    return true;
}

bool RunUniversalTimeDialog(const COrbeluneDoc& doc, QWidget* parent, CDateTime& time)
{
    CUnivTimeDlg dlg(DateTimeFormatOf(doc), parent);
    dlg.SetFields(FieldsFromTime(doc.m_universalTime, false));
    if (dlg.exec() != QDialog::Accepted)
        return false;
    time = TimeFromFields(dlg.Fields(), false, CDateTime::kUniversal);
    return true;
}

bool RunJulianDateDialog(const COrbeluneDoc& doc, QWidget* parent, double& jd)
{
    CJulDateDlg dlg(doc.m_jd, parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    jd = dlg.JulianDate();
    return true;
}

bool RunSiderealTimeDialog(const COrbeluneDoc& doc, QWidget* parent, double& siderealTime)
{
    CSidTimeDlg dlg(doc.m_siderealTime, parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    siderealTime = dlg.Radians();
    return true;
}

bool RunAnimTimeStepDialog(const COrbeluneDoc& doc, QWidget* parent, SAnimStep& step)
{
    CAnimTimeStepDlg dlg({doc.m_animFactor, doc.m_animUnits, doc.m_animUpdateType, doc.m_animUpdate}, parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    step = dlg.Step();
    return true;
}

bool RunLocationDialog(COrbeluneDoc& doc, QWidget* parent)
{
    SLocationSet places;
    places.home = doc.m_home;
    for (std::size_t i = 0; i < places.sites.size(); ++i)
        places.sites[i] = doc.m_sites[i];
    places.current = doc.m_location;
    CLocationDlg dlg(places, doc.m_prefsMeasureFormat, parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const SLocationSet& chosen = dlg.Places();
    doc.m_home = chosen.home;
    for (std::size_t i = 0; i < chosen.sites.size(); ++i)
        doc.m_sites[i] = chosen.sites[i];
    doc.m_location = chosen.current;
    return true;
}

bool RunWeatherDialog(COrbeluneDoc& doc, QWidget* parent)
{
    const SWeather weather{doc.m_weatherTemp, doc.m_weatherTempUnits, doc.m_weatherPressure,
                           doc.m_weatherPressureUnits};
    CWeatherDlg dlg(weather, doc.m_prefsMeasureFormat, parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const SWeather& entered = dlg.Weather();
    doc.m_weatherTemp = entered.temperature;
    doc.m_weatherTempUnits = entered.temperatureUnit;
    doc.m_weatherPressure = entered.pressure;
    doc.m_weatherPressureUnits = entered.pressureUnit;
    return true;
}

// --- Commands -------------------------------------------------------------------

bool OnTimeLocalTime(const SDlgCommandHost& host)
{
    CDateTime time;
    bool dst = false;
    if (!RunLocalTimeDialog(*host.doc, host.parent, time, dst))
        return false;
    host.TakeOverTime();
    // The flag first: the entered clock time is read with it.
    host.doc->m_dst = dst;
    host.doc->SetLocalTime(time);
    if (host.setDaylightSavingButton)
        host.setDaylightSavingButton(dst);
    host.RequestRender();
    return true;
}

bool OnTimeUniversalTime(const SDlgCommandHost& host)
{
    CDateTime time;
    if (!RunUniversalTimeDialog(*host.doc, host.parent, time))
        return false;
    host.TakeOverTime();
    host.doc->SetUniversalTime(time);
    host.RequestRender();
    return true;
}

bool OnTimeJulianDate(const SDlgCommandHost& host)
{
    double jd = 0.0;
    if (!RunJulianDateDialog(*host.doc, host.parent, jd))
        return false;
    host.TakeOverTime();
    host.doc->SetJulianDate(jd);
    host.RequestRender();
    return true;
}

bool OnTimeSiderealTime(const SDlgCommandHost& host)
{
    double siderealTime = 0.0;
    if (!RunSiderealTimeDialog(*host.doc, host.parent, siderealTime))
        return false;
    host.TakeOverTime();
    host.doc->SetSiderealTime(siderealTime);
    host.RequestRender();
    return true;
}

bool OnAnimationTimeStep(const SDlgCommandHost& host)
{
    SAnimStep step;
    if (!RunAnimTimeStepDialog(*host.doc, host.parent, step))
        return false;
    COrbeluneDoc& doc = *host.doc;
    doc.m_animFactor = step.factor;
    doc.m_animUnits = step.units;
    doc.m_animUpdateType = step.updateType;
    doc.m_animUpdate = step.update;
    host.RequestRender();
    return true;
}

void KeepClockTimeAtNewPlace(const SDlgCommandHost& host)
{
    if (host.view != nullptr)
        host.view->UpdateStatusPanes();
    const CDateTime clockTime = host.doc->m_localTime;
    host.doc->SetLocalTime(clockTime);
    host.RequestRender();
}

bool OnLocationLocation(const SDlgCommandHost& host)
{
    if (!RunLocationDialog(*host.doc, host.parent))
        return false;
    KeepClockTimeAtNewPlace(host);
    host.doc->SaveLocations();
    return true;
}

void OnLocationReturnHome(const SDlgCommandHost& host)
{
    host.doc->m_location = host.doc->m_home;
    KeepClockTimeAtNewPlace(host);
}

void OnLocationGoToSite(const SDlgCommandHost& host, int site)
{
    if (site < 0 || site >= 3)
        return;
    host.doc->m_location = host.doc->m_sites[site];
    KeepClockTimeAtNewPlace(host);
}

void OnLocationPole(const SDlgCommandHost& host, PolePlace place)
{
    static const char* const kNames[] = {"North Pole", "Equator", "South Pole"};
    static const int kLatitudes[] = {90, 0, -90};
    host.doc->m_location.SetFromDms(kNames[place], 0, 0, 0, kLatitudes[place], 0, 0, 0.0, 0.0, kElevationMetres);
    KeepClockTimeAtNewPlace(host);
}

bool OnLocationWeather(const SDlgCommandHost& host)
{
    if (!RunWeatherDialog(*host.doc, host.parent))
        return false;
    host.RequestRender();
    return true;
}

namespace {

// The commands' ids, as the menus and keys send them.
enum PlaceTimeCommand {
    kReturnHome = 32820,
    kGoToSite1 = 32821,
    kNorthPole = 32824,
    kEquator = 32825,
    kSouthPole = 32826,
    kWeather = 32827,
    kLocalTime = 32828,
    kUniversalTime = 32829,
};

} // namespace

void RegisterPlaceTimeCommands(CCommandTable& table, CFrameServices& frame)
{
    // The host is made at each command, from the frame as it is then.
    auto command = [&frame](auto handler) {
        return [&frame, handler] { handler(DlgCommandHostOf(frame)); };
    };
    table.SetHandler(kLocation, command([](const SDlgCommandHost& host) { OnLocationLocation(host); }));
    table.SetHandler(kReturnHome, command([](const SDlgCommandHost& host) { OnLocationReturnHome(host); }));
    for (int site = 0; site < 3; ++site) {
        table.SetHandler(kGoToSite1 + site,
                         command([site](const SDlgCommandHost& host) { OnLocationGoToSite(host, site); }));
    }
    const std::pair<int, PolePlace> poles[] = {
        {kNorthPole, PlaceNorthPole}, {kEquator, PlaceEquator}, {kSouthPole, PlaceSouthPole}};
    for (const auto& pole : poles) {
        const PolePlace place = pole.second;
        table.SetHandler(pole.first, command([place](const SDlgCommandHost& host) { OnLocationPole(host, place); }));
    }
    table.SetHandler(kWeather, command([](const SDlgCommandHost& host) { OnLocationWeather(host); }));
    table.SetHandler(kLocalTime, command([](const SDlgCommandHost& host) { OnTimeLocalTime(host); }));
    table.SetHandler(kUniversalTime, command([](const SDlgCommandHost& host) { OnTimeUniversalTime(host); }));
    table.SetHandler(kJulianDate, command([](const SDlgCommandHost& host) { OnTimeJulianDate(host); }));
    table.SetHandler(kSiderealTime, command([](const SDlgCommandHost& host) { OnTimeSiderealTime(host); }));
    table.SetHandler(kTimeStep, command([](const SDlgCommandHost& host) { OnAnimationTimeStep(host); }));
}
