// The properties dialog on the offscreen screen: its caption, its buttons,
// Copy, a go-to button pressed in a dialog opened from a hit on a rendered
// chart, the texts of moons of planets and of an event at a day's end, and
// every row of every kind shown whole at several font sizes.

#include "PropertiesDlg.h"

#include "ChartTooltip.h"
#include "Constants.h"
#include "ObjectEvents.h"
#include "ObjectTestSupport.h"
#include "ShowProperties.h"
#include "ViewTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

SObjectProperties Fill(const COrbeluneDoc& doc, SObjectRef object)
{
    SObjectProperties p;
    EXPECT_TRUE(FillObjectProperties(doc, object, p));
    return p;
}

// The properties dialog that is running modally, once it shows.
CPropertiesDlg* RunningDialog()
{
    if (auto* dialog = qobject_cast<CPropertiesDlg*>(QApplication::activeModalWidget()))
        return dialog;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<CPropertiesDlg*>(widget); dialog != nullptr && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Runs `act` on the dialog as soon as it runs; closes it with Esc when
// `act` leaves it open.
void WhenTheDialogRuns(std::function<void(CPropertiesDlg&)> act)
{
    QTimer::singleShot(0, [act] {
        CPropertiesDlg* dialog = RunningDialog();
        ASSERT_NE(dialog, nullptr) << "the dialog runs";
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// The text the running dialog shows beside a label.
QString ValueOf(const CPropertiesDlg& dialog, const QString& label)
{
    const auto* value = dialog.findChild<QLabel*>(QStringLiteral("value:") + label);
    EXPECT_NE(value, nullptr) << label.toStdString();
    return value == nullptr ? QString() : value->text();
}

// Opens the properties of `object` through the chart's own entry and returns
// the texts beside `labels` as the dialog shows them.
std::vector<QString> ShownValues(COrbeluneDoc& doc, SObjectRef object, const std::vector<QString>& labels)
{
    std::vector<QString> values;
    WhenTheDialogRuns([&](CPropertiesDlg& dialog) {
        for (const QString& label : labels)
            values.push_back(ValueOf(dialog, label));
    });
    SChartActions none;
    ShowObjectProperties(doc, StartedChart().view, object, nullptr, none);
    values.resize(labels.size());
    return values;
}

// Midnight starting 2026-12-16 at Denver (39 44' N, 104 59' W, 1609 m, zone
// -7 h, no daylight saving), with refraction and the 12-hour clock, and the
// Sun, the Moon, the planets and their moons brought to that instant.
COrbeluneDoc& DenverMidnight()
{
    COrbeluneDoc& doc = ReferenceDocument();
    doc.m_location.Set("Denver", -(104.0 + 59.0 / 60.0) * kDegToRad, (39.0 + 44.0 / 60.0) * kDegToRad, -7.0, 1609.0,
                       kElevationMetres);
    doc.m_viewAtmRef = true;
    doc.m_prefsTimeFormat = 0;
    doc.SetLocalTime(CDateTime{CDateTime::kLocal, 2026, 12, 16, 0, 0, 0});
    doc.UpdateSun();
    doc.UpdateMoon();
    doc.UpdatePlanets();
    return doc;
}

// A moon where PyEphem puts it at the Denver midnight (JD 2461390.79167 UT):
// tests/fixtures/ephemeris/planet_moons.txt.
struct SMoonReference {
    double distanceKm = 0.0;
    double depthKm = 0.0;
    double earthAu = 0.0;
};

SMoonReference DenverMidnightReference(const std::string& moon)
{
    std::ifstream in(ORBELUNE_FIXTURES "/ephemeris/planet_moons.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string jd, planet, name;
        double east = 0.0, north = 0.0;
        SMoonReference ref;
        if (fields >> jd >> planet >> name >> east >> north >> ref.distanceKm >> ref.depthKm >> ref.earthAu
            && jd == "2461390.79167" && name == moon)
            return ref;
    }
    ADD_FAILURE() << moon << " is not in the fixture";
    return {};
}

} // namespace

TEST(PropertiesDialog, ShowsTheFormWithItsButtons)
{
    COrbeluneDoc& doc = ReferenceDocument();
    const SObjectProperties sirius = Fill(doc, {ObjectStar, StarIndex(doc, QStringLiteral("Sirius"))});
    CPropertiesDlg dialog(doc, sirius, false, true);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sirius Properties"));
    EXPECT_FALSE(dialog.CenterButton()->isEnabled()) << "nothing to centre with";
    EXPECT_TRUE(dialog.LockButton()->isEnabled());
    for (int event = 0; event < kEventCount; ++event) {
        ASSERT_NE(dialog.GoToButton(event), nullptr);
        EXPECT_TRUE(dialog.GoToButton(event)->isEnabled());
        EXPECT_FALSE(dialog.GoToButton(event)->icon().isNull()) << "the arrow";
    }
    const auto* name = dialog.findChild<QLabel*>(QStringLiteral("value:Name:"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("Sirius"));

    // The radiant of the Perseids never rises or sets here.
    const SObjectProperties perseids =
        Fill(doc, {ObjectMeteorShower, MeteorShowerIndex(doc, QStringLiteral("Perseids"))});
    CPropertiesDlg radiant(doc, perseids, true, true);
    EXPECT_FALSE(radiant.GoToButton(EventRise)->isEnabled());
    EXPECT_TRUE(radiant.GoToButton(EventTransit)->isEnabled());
    EXPECT_FALSE(radiant.GoToButton(EventSet)->isEnabled());
}

TEST(PropertiesDialog, CatalogueTextsAreShownAsTheyAre)
{
    COrbeluneDoc doc;
    CDsoEntry dso;
    dso.m_catalogNumber = QStringLiteral("<b>NGC</b> 1 & 2");
    dso.m_description = QStringLiteral("a <i>b</i> &c");
    doc.m_dsoCatalog.m_dsos = {dso};
    CPropertiesDlg dialog(doc, Fill(doc, {ObjectDeepSky, 0}), true, true);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("<b>NGC</b> 1 & 2 Properties"));
    const auto* description = dialog.findChild<QLabel*>(QStringLiteral("value:Description:"));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->textFormat(), Qt::PlainText);
    EXPECT_EQ(description->text(), QStringLiteral("a <i>b</i> &c"));
}

TEST(PropertiesDialog, CopyPutsTheReportUnderTheCaptionOnTheClipboardAndStaysOpen)
{
    COrbeluneDoc& doc = ReferenceDocument();
    StartedChart().view.resize(100, 100);
    const SObjectProperties moon = Fill(doc, {ObjectSolarSystem, 3});
    SChartActions none;
    int result = -1;
    WhenTheDialogRuns([&](CPropertiesDlg& dialog) {
        QGuiApplication::clipboard()->clear();
        dialog.CopyButton()->click();
        EXPECT_TRUE(dialog.isVisible()) << "Copy leaves the dialog open";
        EXPECT_EQ(QGuiApplication::clipboard()->text(), PropertiesReport(doc, moon, QStringLiteral("Moon Properties")));
        dialog.setWindowTitle(QStringLiteral("Another caption"));
        dialog.CopyButton()->click();
        EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Another caption\r\n\r\nName:")))
            << "the report's title is the caption as it stands";
    });
    const CDateTime before = doc.m_localTime;
    result = ShowObjectProperties(doc, StartedChart().view, {ObjectSolarSystem, 3}, nullptr, none);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(doc.m_localTime.GetJulianDate(), before.GetJulianDate()) << "Copy and Esc change nothing";
}

TEST(PropertiesDialog, NothingOpensForAnObjectWithoutProperties)
{
    COrbeluneDoc& doc = ReferenceDocument();
    COrbeluneView& view = StartedChart().view;
    for (const SObjectRef& object : {SObjectRef{ObjectAntisolarPoint, 0}, SObjectRef{ObjectStar, -2},
                                     SObjectRef{ObjectComet, doc.m_cometCatalog.Count()}, SObjectRef{ObjectNone, -1}})
        EXPECT_EQ(ShowObjectProperties(doc, view, object, nullptr), 0) << object.type << " " << object.index;
}

TEST(PropertiesDialog, AGoToButtonOfADialogOpenedFromAHitMovesTheDocumentsTime)
{
    SStartedChart& chart = StartedChart();
    COrbeluneDoc& doc = ReferenceDocument();
    COrbeluneView& view = chart.view;

    // The chart as it stands at 22:00 local time, looking south-west at the Moon.
    doc.m_viewOrientation = 1;
    doc.m_viewFov = 60.0 * kDegToRad;
    doc.m_showPlanets = true;
    doc.m_planetsMoon = true;
    view.Target().m_centerPending = false;
    view.Target().m_locked = false;
    view.SetHorizontalCenter(231.6 * kDegToRad, 10.0 * kDegToRad);
    view.resize(800, 600);
    QImage image(800, 600, QImage::Format_RGB32);
    view.RenderToImage(image);

    // Where the Moon was drawn, the chart's hit tests find it.
    QPoint point(-1, -1);
    for (int i = 0; i < view.Hits().m_solarHits.count; ++i) {
        const SDrawEntry& e = view.Hits().m_solarHits[i];
        if (e.kind == ObjectSolarSystem && e.index == 3)
            point = QPoint(e.x, e.y);
    }
    ASSERT_NE(point, QPoint(-1, -1)) << "the Moon is on the chart";
    const SObjectRef hit = TooltipObject(view, point.x(), point.y());
    ASSERT_EQ(hit.type, ObjectSolarSystem);
    ASSERT_EQ(hit.index, 3);

    doc.m_timeUseClock = true;
    ClearRenderRequest(view);
    std::vector<int> centred;
    SChartActions actions;
    actions.center = [&](const SObjectRef& object) { centred.push_back(object.type * 100 + object.index); };
    actions.lock = [](const SObjectRef&) { ADD_FAILURE() << "no lock"; };
    QString setText;
    WhenTheDialogRuns([&](CPropertiesDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Moon Properties"));
        ASSERT_TRUE(dialog.GoToButton(EventSet)->isEnabled());
        setText = dialog.findChild<QLabel*>(QStringLiteral("value:Set:"))->text();
        dialog.GoToButton(EventSet)->click();
        EXPECT_FALSE(dialog.isVisible()) << "a go-to button ends the dialog";
    });
    const int result = ShowObjectProperties(doc, view, hit, nullptr, actions);

    EXPECT_EQ(result, CPropertiesDlg::kGoToSet);
    const SPair set = ParseEvent(setText);
    EXPECT_NEAR(set.first, LocalMinutes(Reference("moon.set")), 0.6);
    EXPECT_EQ(doc.m_localTime.m_year, 2024);
    EXPECT_EQ(doc.m_localTime.m_month, 8);
    EXPECT_EQ(doc.m_localTime.m_day, 12);
    const double minutes = doc.m_localTime.m_hour * 60.0 + doc.m_localTime.m_minute + doc.m_localTime.m_second / 60.0;
    EXPECT_NEAR(minutes, LocalMinutes(Reference("moon.set")), 0.1) << "the time moved to the moonset";
    EXPECT_FALSE(doc.m_timeUseClock) << "the computer's clock no longer drives the chart";
    EXPECT_EQ(centred, (std::vector<int>{503})) << "centred once on the Moon";
    EXPECT_TRUE(view.NeedsRender()) << "a render was requested";
    ReferenceDocument();
}

// The moons' distance from their planet, their depth (Z) and their distance
// from the Earth as the dialog shows them, against PyEphem, at the Denver
// midnight: Mars stands at declination +12 degrees and Uranus at +21, where
// the offset's turn onto the line of sight shows whether it is a rotation.
// There Titania stands in front of Uranus and Oberon behind it.
TEST(PropertiesDialog, PlanetMoonsShowTheirDistancesFromThePlanetAndTheEarth)
{
    COrbeluneDoc& doc = DenverMidnight();
    struct Case {
        int index;
        const char* name;
        const char* planet;
        double radiusKm;   // the radius the dialog's Z is written in
        double toleranceKm;
    };
    const Case cases[] = {
        {12, "Phobos", "Mars", 3396.2, 200.0},
        {13, "Deimos", "Mars", 3396.2, 250.0},
        {28, "Titania", "Uranus", 25559.0, 2500.0},
        {29, "Oberon", "Uranus", 25559.0, 4500.0},
    };
    for (const Case& c : cases) {
        const SMoonReference ref = DenverMidnightReference(c.name);
        const QString lightTimeLabel = QString::fromLatin1(c.name) + QStringLiteral("-Earth light time:");
        const std::vector<QString> shown = ShownValues(doc, {ObjectPlanetMoon, c.index},
            {QStringLiteral("Distance from the planet:"), QStringLiteral("X, Y, Z:"),
             QStringLiteral("Distance from the Earth:"), lightTimeLabel});
        EXPECT_TRUE(shown[0].endsWith(QStringLiteral(" km"))) << shown[0].toStdString();
        EXPECT_NEAR(FirstNumber(shown[0]), ref.distanceKm, c.toleranceKm) << c.name;

        const QRegularExpressionMatch xyz = QRegularExpression(
            QStringLiteral(R"(^(-?\d+\.\d{4}), (-?\d+\.\d{4}), (-?\d+\.\d{4}) (\w+) radii$)")).match(shown[1]);
        ASSERT_TRUE(xyz.hasMatch()) << shown[1].toStdString();
        EXPECT_EQ(xyz.captured(4), QLatin1String(c.planet));
        EXPECT_NEAR(xyz.captured(3).toDouble() * c.radiusKm, ref.depthKm, c.toleranceKm) << c.name;

        // "%.4f AU": within half the last digit, the tolerance, and 0.00005 AU
        // for the planet's own distance, which the program takes at the
        // light's departure (Mars's changes by some 7,000 km in the light
        // time). A moon on the wrong side of Uranus is 0.001 AU off.
        EXPECT_TRUE(shown[2].endsWith(QStringLiteral(" AU"))) << shown[2].toStdString();
        EXPECT_NEAR(FirstNumber(shown[2]), ref.earthAu, 0.0001 + c.toleranceKm * 1000.0 / kMetresPerAu) << c.name;
        const double lightSeconds = ref.earthAu * kMetresPerAu / 299792458.0;
        EXPECT_NEAR(ParseLightTime(shown[3]), lightSeconds, 1.0) << c.name << " " << shown[3].toStdString();
    }
    ReferenceDocument();
}

// The Moon sets at 23:59:42 local time that day: the dialog shows 11:59 PM,
// not 12:00 AM, which would read as the start of the day, nearly 24 hours
// before the moonset.
TEST(PropertiesDialog, AMoonsetInTheDaysLastHalfMinuteShowsAsElevenFiftyNine)
{
    COrbeluneDoc& doc = DenverMidnight();
    const std::vector<QString> shown = ShownValues(doc, {ObjectSolarSystem, kSolarSystemMoon}, {QStringLiteral("Set:")});
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("11:59 PM, at azimuth "))) << shown[0].toStdString();
    // The search itself puts the moonset in the day's last half minute.
    CDateTime set = doc.m_localTime;
    ASSERT_TRUE(FindObjectEvent(doc, set, {ObjectSolarSystem, kSolarSystemMoon}, EventSet));
    EXPECT_EQ(set.m_day, 16);
    EXPECT_GE(set.m_hour * 3600 + set.m_minute * 60 + set.m_second, 23 * 3600 + 59 * 60 + 30)
        << set.m_hour << ":" << set.m_minute << ":" << set.m_second;
    ReferenceDocument();
}

namespace {

// The application's font scaled by `scale` while this lives; dialogs opened
// meanwhile take it.
class CScaledApplicationFont {
public:
    explicit CScaledApplicationFont(double scale)
        : m_saved(QApplication::font())
    {
        QFont font = m_saved;
        font.setPointSizeF(m_saved.pointSizeF() * scale);
        QApplication::setFont(font);
    }
    ~CScaledApplicationFont() { QApplication::setFont(m_saved); }
    CScaledApplicationFont(const CScaledApplicationFont&) = delete;
    CScaledApplicationFont& operator=(const CScaledApplicationFont&) = delete;

private:
    QFont m_saved;
};

// The scales of the application font the rows are checked at: the normal
// font, 1.5 times it (what 144 dpi makes of it) and about 16 points.
const double kFontScales[] = {1.0, 1.5, 16.0 / 9.0};

// The widgets of one row of the dialog's grid, in the rows' coordinates.
struct SShownRow {
    QLabel* label = nullptr;
    QLabel* value = nullptr;
    QWidget* button = nullptr;
    QRect Bounds() const
    {
        QRect bounds = label->geometry() | value->geometry();
        return button != nullptr ? bounds | button->geometry() : bounds;
    }
};

std::vector<SShownRow> ShownRows(const CPropertiesDlg& dialog)
{
    std::vector<SShownRow> rows;
    const auto* grid = qobject_cast<QGridLayout*>(dialog.RowsArea()->widget()->layout());
    if (grid == nullptr)
        return rows;
    auto widgetAt = [grid](int row, int column) -> QWidget* {
        QLayoutItem* item = grid->itemAtPosition(row, column);
        return item != nullptr ? item->widget() : nullptr;
    };
    for (int r = 0; r < grid->rowCount(); ++r) {
        SShownRow row;
        row.label = qobject_cast<QLabel*>(widgetAt(r, 0));
        row.value = qobject_cast<QLabel*>(widgetAt(r, 1));
        row.button = widgetAt(r, 2);
        if (row.label != nullptr && row.value != nullptr)
            rows.push_back(row);
    }
    return rows;
}

// Every row of the shown dialog whole: each value as high as its lines need
// at its width and no word of it wider than the column, each label at its
// size, no row over the next, every row where it can be seen (in the dialog,
// or in the scroll area's contents, which can be scrolled to the end), OK,
// Copy, Center and Lock below the rows inside the dialog, and the dialog on
// its screen. `what` names the case in failures. Returns whether the rows
// scroll.
bool ExpectEveryRowWhole(CPropertiesDlg& dialog, const std::vector<SPropertyRow>& filled, const std::string& what)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const std::string where = what + " at " + std::to_string(dialog.font().pointSizeF()) + " pt";
    const QScrollArea* area = dialog.RowsArea();
    const QWidget* contents = area->widget();
    const QWidget* viewport = area->viewport();
    const bool scrolls = area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0;
    EXPECT_TRUE(dialog.rect().contains(area->geometry())) << where;
    EXPECT_EQ(area->verticalScrollBar()->maximum(), std::max(0, contents->height() - viewport->height())) << where;
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), std::max(0, contents->width() - viewport->width())) << where;
    // What of the contents shows without scrolling, in the contents' coordinates.
    const QRect seen(contents->mapFrom(viewport, QPoint(0, 0)), viewport->size());
    const QRect visible = scrolls ? contents->rect() : seen;

    const std::vector<SShownRow> rows = ShownRows(dialog);
    EXPECT_EQ(rows.size(), filled.size()) << where;
    QRect above;
    for (std::size_t i = 0; i < rows.size() && i < filled.size(); ++i) {
        const SShownRow& row = rows[i];
        const std::string name = where + ", " + ReportLabel(filled[i].label).toStdString();
        EXPECT_EQ(row.value->text(), filled[i].value) << name;
        EXPECT_TRUE(row.value->isVisible()) << name;
        const QString text = row.value->text();
        if (!text.isEmpty()) {
            EXPECT_GE(row.value->height(), row.value->heightForWidth(row.value->width()))
                << name << ": \"" << text.toStdString() << "\" in " << row.value->width() << " pixels";
            const QFontMetricsF metrics(row.value->font());
            for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
                EXPECT_LE(metrics.horizontalAdvance(word), row.value->width()) << name << ": " << word.toStdString();
        }
        EXPECT_GE(row.label->width(), row.label->sizeHint().width()) << name;
        EXPECT_GE(row.label->height(), row.label->sizeHint().height()) << name;
        EXPECT_LT(row.label->geometry().right(), row.value->geometry().left()) << name;
        if (row.button != nullptr) {
            EXPECT_LT(row.value->geometry().right(), row.button->geometry().left()) << name;
        }
        const QRect bounds = row.Bounds();
        EXPECT_TRUE(visible.contains(bounds)) << name << ": row at y " << bounds.y() << ", height "
                                              << bounds.height() << ", in " << visible.height() << " pixels";
        if (!above.isNull()) {
            EXPECT_GT(bounds.top(), above.bottom()) << name << " overlaps the row above";
        }
        above = bounds;
    }

    int buttonsTop = dialog.height();
    for (const char* name : {"okButton", "copyButton", "centerButton", "lockButton"}) {
        const auto* button = dialog.findChild<QPushButton*>(QLatin1String(name));
        if (button == nullptr) {
            ADD_FAILURE() << where << ": no " << name;
            continue;
        }
        EXPECT_TRUE(button->isVisible()) << where << ", " << name;
        EXPECT_TRUE(dialog.rect().contains(button->geometry())) << where << ", " << name;
        EXPECT_GE(button->width(), button->minimumSizeHint().width()) << where << ", " << name;
        EXPECT_GT(button->geometry().top(), area->geometry().bottom()) << where << ", " << name;
        buttonsTop = std::min(buttonsTop, button->geometry().top());
    }
    const QScreen* screen = dialog.screen();
    EXPECT_TRUE(screen->availableGeometry().contains(dialog.frameGeometry()))
        << where << ": the dialog's frame " << dialog.frameGeometry().width() << " x "
        << dialog.frameGeometry().height() << " on a screen of " << screen->availableGeometry().width() << " x "
        << screen->availableGeometry().height();
    return scrolls;
}

// Opens the properties of `object` through the chart's own entry and checks
// every row of the dialog as it runs. Returns whether its rows scroll.
bool ExpectShownWhole(COrbeluneDoc& doc, SObjectRef object, const std::string& what)
{
    SObjectProperties filled;
    EXPECT_TRUE(FillObjectProperties(doc, object, filled)) << what;
    bool scrolls = false;
    bool ran = false;
    WhenTheDialogRuns([&](CPropertiesDlg& dialog) {
        ran = true;
        scrolls = ExpectEveryRowWhole(dialog, filled.rows, what);
    });
    SChartActions none;
    ShowObjectProperties(doc, StartedChart().view, object, nullptr, none);
    EXPECT_TRUE(ran) << what;
    return scrolls;
}

// The deep-sky record with the longest `text` among those `keep` accepts;
// -1 when none has any.
int LongestDeepSky(const COrbeluneDoc& doc, const std::function<QString(const CDsoEntry&)>& text,
                   const std::function<bool(const CDsoEntry&)>& keep)
{
    int longest = -1;
    qsizetype length = 0;
    for (int i = 0; i < doc.m_dsoCatalog.Count(); ++i) {
        const CDsoEntry& dso = doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(i)];
        if (keep(dso) && text(dso).size() > length) {
            longest = i;
            length = text(dso).size();
        }
    }
    return longest;
}

struct SRowsCase {
    std::string what;
    SObjectRef object;
};

// The objects whose dialogs are checked: deep-sky objects named in reports
// of cut rows, the shipped records with the longest texts with and without
// the cluster rows (found in the catalogue as it is now), and one object of
// every other kind.
std::vector<SRowsCase> RowsCases(const COrbeluneDoc& doc)
{
    std::vector<SRowsCase> cases;
    for (const char* number : {"M 16", "M 8", "M 17", "M 20", "M 42", "M 1", "NGC 1555", "NGC 7023"}) {
        const int index = DeepSkyIndex(doc, QLatin1String(number));
        EXPECT_GE(index, 0) << number;
        if (index >= 0)
            cases.push_back({number, {ObjectDeepSky, index}});
    }
    const auto notes = [](const CDsoEntry& dso) { return dso.m_notes; };
    const auto description = [](const CDsoEntry& dso) { return dso.m_description; };
    const auto number = [](const CDsoEntry& dso) {
        return dso.m_otherCatalogNumber.isEmpty() ? dso.m_catalogNumber
                                                  : dso.m_catalogNumber + dso.m_otherCatalogNumber;
    };
    const auto classification = [](const CDsoEntry& dso) { return dso.m_classification; };
    const auto any = [](const CDsoEntry&) { return true; };
    const auto clusters = [](const CDsoEntry& dso) { return dso.m_symbolClass == kSymbolOpenCluster; };
    const auto others = [](const CDsoEntry& dso) { return dso.m_symbolClass != kSymbolOpenCluster; };
    // (Only clusters have descriptions now; a record of another kind with
    // one is checked as soon as there is one.)
    const struct {
        const char* what;
        std::function<QString(const CDsoEntry&)> text;
        std::function<bool(const CDsoEntry&)> keep;
        bool always;
    } longest[] = {
        {"the longest notes", notes, any, true},
        {"the longest description", description, any, true},
        {"the longest notes with the cluster rows", notes, clusters, true},
        {"the longest description with the cluster rows", description, clusters, true},
        {"the longest notes without the cluster rows", notes, others, true},
        {"the longest description without the cluster rows", description, others, false},
        {"the longest catalogue numbers", number, any, true},
        {"the longest classification", classification, any, true},
    };
    for (const auto& pick : longest) {
        const int index = LongestDeepSky(doc, pick.text, pick.keep);
        EXPECT_TRUE(index >= 0 || !pick.always) << pick.what;
        if (index >= 0) {
            const CDsoEntry& dso = doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(index)];
            cases.push_back({std::string(pick.what) + " (" + dso.m_catalogNumber.toStdString() + ")",
                             {ObjectDeepSky, index}});
        }
    }
    cases.push_back({"Sirius", {ObjectStar, StarIndex(doc, QStringLiteral("Sirius"))}});
    cases.push_back({"the Sun", {ObjectSolarSystem, kSolarSystemSun}});
    cases.push_back({"the Moon", {ObjectSolarSystem, kSolarSystemMoon}});
    cases.push_back({"Jupiter", {ObjectSolarSystem, kPlanetJupiter}});
    cases.push_back({"Titania", {ObjectPlanetMoon, 28}});
    cases.push_back({"Ceres", {ObjectAsteroid, AsteroidIndex(doc, QStringLiteral("(1) Ceres"))}});
    cases.push_back({"Halley", {ObjectComet, CometIndex(doc, QStringLiteral("1P/Halley"))}});
    cases.push_back({"the Perseids", {ObjectMeteorShower, MeteorShowerIndex(doc, QStringLiteral("Perseids"))}});
    return cases;
}

} // namespace

// Every row of every kind of properties dialog whole, at the normal font, at
// 1.5 times it and at about 16 points: a wrapped value takes the lines it
// needs and the dialog grows to hold them, or its rows scroll where the
// screen is too small. (The notes of M 16, "Sharpless: irregular,
// filamentary, bright", lost their second line where the value column was
// wider than the notes' own width.)
TEST(PropertiesDialogRows, EveryRowOfEveryKindIsShownWhole)
{
    COrbeluneDoc& doc = ReferenceDocument();
    const std::vector<SRowsCase> cases = RowsCases(doc);
    // A screen of 600 pixels or more holds every dialog at the normal font
    // whole, without scrolling.
    const bool roomy = QGuiApplication::primaryScreen()->availableGeometry().height() >= 600;
    for (const double scale : kFontScales) {
        const CScaledApplicationFont font(scale);
        for (const SRowsCase& c : cases) {
            const bool scrolls = ExpectShownWhole(doc, c.object, c.what);
            EXPECT_FALSE(scrolls && roomy && scale == 1.0) << c.what << " scrolls";
        }
    }
}

// Every notes and description text the catalogue holds whole at the normal
// font and 1.5 times it: whether a text wraps depends on its width against
// the column's, so each is tried, in the first record that holds it.
TEST(PropertiesDialogRows, EveryShippedNotesAndDescriptionIsShownWhole)
{
    COrbeluneDoc& doc = ReferenceDocument();
    std::map<QString, int> notes;
    std::map<QString, int> descriptions;
    for (int i = 0; i < doc.m_dsoCatalog.Count(); ++i) {
        const CDsoEntry& dso = doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(i)];
        if (!dso.m_notes.isEmpty())
            notes.emplace(dso.m_notes, i);
        if (!dso.m_description.isEmpty())
            descriptions.emplace(dso.m_description, i);
    }
    ASSERT_FALSE(notes.empty());
    ASSERT_FALSE(descriptions.empty());
    auto expectWhole = [&doc](int index) {
        const SObjectProperties filled = Fill(doc, {ObjectDeepSky, index});
        CPropertiesDlg dialog(doc, filled, true, true);
        dialog.show();
        ExpectEveryRowWhole(dialog, filled.rows,
                            doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(index)].m_catalogNumber.toStdString());
    };
    for (const double scale : {1.0, 1.5}) {
        const CScaledApplicationFont font(scale);
        for (const auto& [text, index] : notes)
            expectWhole(index);
        for (const auto& [text, index] : descriptions)
            expectWhole(index);
    }
}

// Where the rows need more than the screen has, they scroll within the
// screen, the buttons stay in sight below them, and the last row's mnemonic
// brings its go-to button into view.
TEST(PropertiesDialogRows, RowsTooTallForTheScreenScrollAndTheButtonsStay)
{
    COrbeluneDoc& doc = ReferenceDocument();
    const SObjectRef sirius{ObjectStar, StarIndex(doc, QStringLiteral("Sirius"))};
    const CScaledApplicationFont font(2.0);
    bool ran = false;
    WhenTheDialogRuns([&](CPropertiesDlg& dialog) {
        ran = true;
        const SObjectProperties filled = Fill(doc, sirius);
        ASSERT_TRUE(ExpectEveryRowWhole(dialog, filled.rows, "Sirius at twice the font"))
            << "the rows need more than the screen";
        QScrollArea* area = dialog.RowsArea();
        QWidget* set = dialog.GoToButton(EventSet);
        ASSERT_NE(set, nullptr);
        const QRect seen(QPoint(0, 0), area->viewport()->size());
        EXPECT_FALSE(seen.contains(QRect(set->mapTo(area->viewport(), QPoint(0, 0)), set->size())))
            << "the last row is below the first view";
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(set->hasFocus()) << "Alt+S reaches the set's go-to button";
        EXPECT_TRUE(seen.contains(QRect(set->mapTo(area->viewport(), QPoint(0, 0)), set->size())))
            << "scrolled into view";
        EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->isVisible());
    });
    SChartActions none;
    ShowObjectProperties(doc, StartedChart().view, sirius, nullptr, none);
    EXPECT_TRUE(ran);
}
