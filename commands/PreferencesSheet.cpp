#include "PreferencesSheet.h"

#include "FixedPropertyPage.h"
#include "FixedPropertySheet.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

namespace {

using D = COrbeluneDoc;
using namespace PageField;

// Seconds between chart updates while the chart follows the computer's clock.
constexpr int kMinClockUpdate = 1;
constexpr int kMaxClockUpdate = 999;

constexpr SPageField kGeneral[] = {
    Label("Display Bayer letters as:"),
    Radio(4154, "Greek letter &names (Alpha, Beta, Gamma)", &D::m_prefsBayerType, 0),
    Radio(4155, "Greek letter &symbols (α, β, γ)", &D::m_prefsBayerType, 1),
    Check(4565, "&Mark objects when centering or locking them", &D::m_prefsMark).Gap(),
    Label("The computer’s clock is set to:").Gap(),
    Radio(4201, "&Local time", &D::m_prefsClockMode, 0),
    Radio(4202, "&Universal time", &D::m_prefsClockMode, 1),
    Label("When using the computer’s clock,").Gap(),
    Integer(4856, "update the map &every:", &D::m_prefsUseClockUpdate, kMinClockUpdate, kMaxClockUpdate)
        .Suffix("seconds"),
};

constexpr SPageField kFormat[] = {
    Check(4251, "&Include the day of the week in displayed dates", &D::m_prefsDayOfWeek),
    Radio(4252, "Three-letter &abbreviations (Sun, Mon, Tue)", &D::m_prefsDayOfWeekFormat, 0),
    Radio(4253, "Two-letter abbre&viations (Su, Mo, Tu)", &D::m_prefsDayOfWeekFormat, 1),
    Label("Date format:").Gap(),
    Radio(4244, "&Month/day/year", &D::m_prefsDateFormat, 0),
    Radio(4245, "&Day/month/year", &D::m_prefsDateFormat, 1),
    Radio(4246, "&Year/month/day", &D::m_prefsDateFormat, 2),
    Label("Era abbreviations:").Gap(),
    Radio(4349, "&BC/AD", &D::m_prefsEraAbbrevs, 0),
    Radio(4350, "B&CE/CE", &D::m_prefsEraAbbrevs, 1),
    Label("Time format:").Gap(),
    Radio(4801, "&12-hour (AM/PM)", &D::m_prefsTimeFormat, 0),
    Radio(4802, "&24-hour", &D::m_prefsTimeFormat, 1),
    Label("Measurement system:").Gap(),
    Radio(4573, "Me&tric (kilometers, meters, °C)", &D::m_prefsMeasureFormat, 0),
    Radio(4574, "&U.S. (miles, feet, °F)", &D::m_prefsMeasureFormat, 1),
};

constexpr SPageField kMouse[] = {
    Check(4818, "&Show information when hovering the pointer over objects", &D::m_prefsTips),
    Label("Double-clicking an object:").Gap(),
    Radio(4290, "&Moves the object to the center of the map", &D::m_prefsDoubleClickMode, 0),
    Radio(4291, "&Locks the object to the center of the map", &D::m_prefsDoubleClickMode, 1),
    Radio(4292, "Sho&ws the properties of the object", &D::m_prefsDoubleClickMode, 2),
    Label("Rotating the mouse wheel:").Gap(),
    Radio(4604, "&Up zooms in; down zooms out", &D::m_prefsMouseWheelMode, 0),
    Radio(4605, "&Down zooms in; up zooms out", &D::m_prefsMouseWheelMode, 1),
};

// The page the sheet opens on next; never saved.
int& NextPage()
{
    static int page = 0;
    return page;
}

} // namespace

bool RunPreferencesSheet(COrbeluneDoc& doc, COrbeluneView* view, QWidget* parent)
{
    CFixedPropertySheet sheet(QStringLiteral("Preferences"), parent);
    CFixedPropertyPage* pages[] = {
        new CFixedPropertyPage(QStringLiteral("General"), kGeneral),
        new CFixedPropertyPage(QStringLiteral("Format"), kFormat),
        new CFixedPropertyPage(QStringLiteral("Mouse"), kMouse),
    };
    for (CFixedPropertyPage* page : pages) {
        page->LoadFrom(doc);
        sheet.AddPage(page);
    }
    sheet.SetActivePage(NextPage());
    const int result = sheet.exec();
    NextPage() = sheet.m_lastPage;
    if (result != QDialog::Accepted)
        return false;
    for (const CFixedPropertyPage* page : pages)
        page->StoreTo(doc);
    // Dates, times, Bayer letters and units on the chart and in the panels
    // follow at the next render.
    if (view != nullptr)
        view->RequestRender();
    return true;
}

void ForgetPreferencesPage()
{
    NextPage() = 0;
}
